#pragma once
// The unit-air-cooler logic tests' started program: a run on the program folder (or on a copy of
// it, for a test that adds rows to the archives) with the catalogue module and the run's
// selection list; and the copy with a test series of chosen models.

#include "aircooler/Aeroevap.h"
#include "shell/clsSel.h"

#include "ProgrammaAvviato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace testae {

class ProgrammaAE : public ::testing::Test {
protected:
    /** The catalogue open at once; with `copia`, a copy of the folder whose archives the test
     *  changes, and the catalogue left for the test to open after its changes. */
    explicit ProgrammaAE(bool copia = false) : run(copia) {
        if (!copia) modulo.apriDB_AE();
    }

    testsupport::ProgrammaAvviato run;
    shell::clsSel& sel = *run.ctx().objSel;
    aircooler::Aeroevap modulo{run.ctx()};
};

struct ModelloProva {
    const char* modello;
    double potenza;
    double maxCoeff;
    double prezzo;  // NAN: no price row
};

// A copy of the program whose archives carry a test series "TST" besides the catalogue.
class Selezione : public ProgrammaAE {
protected:
    Selezione() : ProgrammaAE(true) {}
    void aggiungi(const std::vector<ModelloProva>& modelli) {
        auto db = run.ctx().openArchive(QStringLiteral("Aeroevaporatori2000.mdb"));
        auto listino = run.ctx().openArchive(QStringLiteral("Listino.mdb"));
        for (const auto& m : modelli) {
            const QString codice = QStringLiteral("A-TST") + QString::fromUtf8(m.modello);
            db.execute(QStringLiteral("insert into AeroEvaporatori (Serie, Modello, Potenza, MaxCoeff, codProdotto, "
                                      "\"Portata aria\", Superficie, \"Freccia aria\") values ('TST', ?, ?, ?, ?, 1234.5, '7,5', '12')"),
                       {QString::fromUtf8(m.modello), m.potenza, m.maxCoeff, codice});
            if (!std::isnan(m.prezzo))
                listino.execute(QStringLiteral("insert into Listino (CodiceProdotto, CodDescrizione, Prezzo) values (?, 'AE', ?)"),
                                {codice, m.prezzo});
        }
        db.close();
        listino.close();
        modulo.apriDB_AE();
    }
    QStringList scelti() {
        QStringList out;
        for (const auto& r : modulo.griglia()) out << r[0];
        return out;
    }
};

}  // namespace testae
