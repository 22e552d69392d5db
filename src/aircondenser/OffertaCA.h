#pragma once
// The kind of an axial-condenser offer by the catalogue type of its model (0 certified units,
// 1 high efficiency, 2 double pack, 3 low noise, 4 single phase): the offer kind the offer list
// and the re-opening know it by, and the type code its data sheet reads.

#include <QString>

namespace aircondenser {

/** Offer kind (Offerte.Selezione and CodDescr) of a model type: "CA", "CAE", "CAD", "CAT", "CAM";
 *  a type outside 0..4 is taken as the nearest one. */
QString selezioneTipo(int tipo);
/** Type code of the data sheet (posCNDAssiali.Tipo): certified units "1", high efficiency and
 *  double pack "0", low noise and single phase "2". */
QString codiceTipoScheda(int tipo);

}  // namespace aircondenser
