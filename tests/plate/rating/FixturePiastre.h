#pragma once
// Test fixtures of the plate rating: a program folder with the build's refrigerant and fluid
// archives and plate-model and price-list archives built from rows the test gives.

#include <QString>
#include <QTemporaryDir>

#include "platform/AppContext.h"

namespace testpiastre {

/** A program folder whose "Piastre.mdb" holds the given ScambiatoriPiastre rows and whose
 *  "Listino.mdb" the given Listino rows (CSV text with header; empty: the bundled archive). */
class ProgrammaPiastre {
public:
    ProgrammaPiastre(const QString& modelliCsv, const QString& listinoCsv = QString());
    platform::AppContext context() const;

private:
    QTemporaryDir m_dir;
};

/** Models with round numbers for the engine tests: "P7" (kCorr 1.05), "P15" and "P30"
 *  (kCorr 1), "PX" (no pressure-drop law, a flow window of 1 l/h per channel) and "PS" (a P15
 *  with a 20 mm connection). */
QString modelliDiProva();

}  // namespace testpiastre
