#pragma once
// Test fixtures of the dry coolers: a program folder with the build's fluid archive and a
// catalogue and price list built from rows the test gives, a round model for the rating, and a
// started program with the offers archive, the fluids and the bundled catalogue open.

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "ProgrammaAvviato.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/RatingDC.h"
#include "platform/AppContext.h"
#include "shell/Formato.h"

namespace testdc {

/** A program folder whose "DryCoolers2000.mdb" holds the given DatiTec rows (CSV with header;
 *  the bundled Distanza, Default and TDisegno) and whose "Listino.mdb" the given Listino rows
 *  (empty: the bundled archive). */
class ProgrammaDC {
public:
    ProgrammaDC(const QString& modelliCsv, const QString& listinoCsv = QString());
    platform::AppContext context() const;
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

/** One fan of 800 mm, 3 rows of 34 tubes of 11.9 mm, 1250 mm long, 8 passes: about 31 kW at
 *  fluid 40 -> 35 degC and air 25 degC. */
drycooler::ModelloDC modelloTipo();

/** Water at 37.5 degC. */
drycooler::ProprietaFluido acqua();

/** A started copy of the program in the Italian notation (labels read "123,4") with the offers
 *  archive, the fluid database and the bundled catalogue open: what an offer's rows are written
 *  with. */
struct OfferteDC : ::testing::Test {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    testsupport::ProgrammaAvviato programma{true, 0};
    platform::AppContext& ctx = programma.ctx();
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    drycooler::ArchivioDC archivio;

    void SetUp() override;
    void TearDown() override;
    /** The stored row of `tabella` of offer `codice`. */
    std::unique_ptr<dao::Recordset> riga(const QString& tabella, qint32 codice);
    /** A new position row of offer `codice`. */
    std::unique_ptr<dao::Recordset> nuovaPosizione(qint32 codice);
};

}  // namespace testdc
