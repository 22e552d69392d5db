#pragma once
// The rows of the condenser and desuperheater runs in the selection list, and the result grid's
// columns that show them.

#include "famiglia/Corsa.h"

#include <QString>

namespace shell {
class clsSel;
}

namespace shelltube::condensatori {

class CondensatoriFT;

/** Writes one condenser or desuperheater row into row nSel of `sel`, each number cut to the
 *  decimals it is shown with. Returns false, writing nothing, when the list is full. */
bool salvaSelezioneCondFT(CondensatoriFT& ft, shell::clsSel& sel, const QString& serie, const QString& modello,
                          float Tw2, float Q, float portata, float v, float dpw, float Mf, float prezzo,
                          float QtRichiesta);

/** The nine result-grid columns of a condenser or desuperheater row (famiglia::riempiGriglia):
 *  full code, capacity, margin, water outlet, flow, pressure drop, velocity, refrigerant flow,
 *  list price (thousands grouped); the numbers as the row writer cut them. */
const famiglia::ColonneGriglia& colonneCondFT();

}  // namespace shelltube::condensatori
