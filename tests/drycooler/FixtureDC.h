#pragma once
// Test fixtures of the dry coolers: a program folder with the build's fluid archive and a
// catalogue and price list built from rows the test gives, and a round model for the rating.

#include <QString>
#include <QTemporaryDir>

#include "drycooler/RatingDC.h"
#include "platform/AppContext.h"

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

}  // namespace testdc
