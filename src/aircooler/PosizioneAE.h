#pragma once
// The offer position of a unit air cooler, without the window: the columns of table
// posAeroevaporatori that the print step writes over the input form's tagged controls, built from
// the run's inputs, the chosen row of the selection list and the model's catalogue row only.
//
//     sel.CurIndex = row;                                  // the chosen row
//     auto m = rigaModelloAE(catalogue, sel.iSerie(), sel.iModello());
//     return colonnePosizioneAE(ingressi, sel, m->eof() ? nullptr : m.get());   // to the print step's write

#include "CalcoloAE.h"

#include "famiglia/Posizione.h"

#include "platform/Dao.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace shell {
class clsSel;
}

namespace aircooler {


/** The model's row of the catalogue's model table (read on the connection `catalogo`). */
std::unique_ptr<dao::Recordset> rigaModelloAE(const dao::Database& catalogo, const QString& serie, const QString& modello);

/** The position's columns for the selection row sel.CurIndex:
 *  - Serie, Modello, PotCalc (Qt) of the row; Riserva (its margin) when a capacity was asked,
 *    otherwise PotRic and Riserva Null (every model was listed: nothing was required);
 *  - Posizione (catalogue), Fluido (its name, Null without one), Refrigerante ("NH3" for the
 *    ammonia panel, the refrigerant list's text otherwise);
 *  - the request's temperature as TIngresso (brine inlet) for the brine panel, TEvap otherwise;
 *  - with the catalogue row `modello` (null: the model is not in the catalogue, none of these):
 *    de, du, Volume, Peso1, Peso2, Disegno as the catalogue holds them, PortataAria, Superficie
 *    as a number (0 for a text that is none) and the row's FrecciaAria. */
famiglia::ColonnePosizione colonnePosizioneAE(const IngressiAE& in, const shell::clsSel& sel,
                                              const dao::Recordset* modello);

}  // namespace aircooler
