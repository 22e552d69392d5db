#pragma once
// A started run on a copy of the program folder whose axial-condenser and price-list archives
// are small fixtures with round numbers (see FixtureCondensatori.cpp), for the engine tests.

#include "ProgrammaAvviato.h"
#include "aircondenser/StatoRunCA.h"

#include "aircondenser/CondAssiali.h"
#include "shell/clsSel.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>

namespace testcnd {

class ProgrammaCondensatori {
public:
    /** `modifiche`: CSV text per table that replaces the fixture's rows of that table. */
    explicit ProgrammaCondensatori(const QMap<QString, QString>& modifiche = {});
    platform::AppContext& ctx() { return m_run.ctx(); }
    testsupport::FakeUi& ui() { return m_run.ui(); }

private:
    testsupport::ProgrammaAvviato m_run{true, 1, aircondenser::apriDistanze};
};

inline const QString kErmetico = QStringLiteral("Hermetic reciprocating");
inline const QString kVite = QStringLiteral("Screw");

/** One circuit of `qcKW` kW heat to reject. */
inline aircondenser::RigaCircuito circuito(float qcKW, float tc = 40, float ts = 65,
                                           const QString& ref = QStringLiteral("R22"), const QString& comp = kErmetico)
{
    return aircondenser::RigaCircuito{.compressore = comp, .refrigerante = ref, .tc = tc, .ts = ts, .qcKW = qcKW};
}

/** A single-circuit request over every type. */
inline aircondenser::IngressoCA singolo(float qcKW)
{
    aircondenser::IngressoCA in;
    in.singolo = circuito(qcKW);
    in.tipi = {true, true, true, true, true};
    return in;
}

/** The engine open on the fixture archives (`modifiche` as for ProgrammaCondensatori). */
class Motore : public ::testing::Test {
protected:
    explicit Motore(const QMap<QString, QString>& modifiche = {}) : programma(modifiche) { motore.apriDB_CND(); }
    ProgrammaCondensatori programma;
    aircondenser::CondAssiali motore{programma.ctx()};
    shell::clsSel& sel() { return *programma.ctx().objSel; }

    /** The listed models in grid order as "code price". */
    QStringList elenco()
    {
        QStringList l;
        for (int i = 0; i < sel().nSel; ++i) {
            sel().CurIndex = i;
            l << sel().iSiglaCompleta() + QLatin1Char(' ') + QString::number(sel().iListino());
        }
        return l;
    }
};

}  // namespace testcnd
