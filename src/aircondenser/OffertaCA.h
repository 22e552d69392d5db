#pragma once
// The position row of an axial-condenser offer (posCNDAssiali), apart from the input form's boxes
// and the circuits: the picked model's catalogue row, the request as the run read it and the
// shown row's rating, all as numbers (the result panel shows them rounded for reading).
// Units: kW, degC, m, dB(A), catalogue units (m3/h, rpm, kg, m2, dm3, mm).

#include "ControlliCA.h"
#include "SelezioneCA.h"

#include <QString>

namespace dao {
class Recordset;
}

namespace aircondenser {

/** What the position takes from the run and the window for the shown row. */
struct PosizioneCA {
    IngressoCA richiesta;        // the request as the run read it
    float tcRichiesta = 0;       // condensing temperature weighted by the circuits' heat, degC
    float potenzaRichiesta = 0;  // heat to reject, kW
    QString refrigerante;        // refrigerant of circuit 0 ("-" is stored for several)
    float potenzaEffettiva = 0;  // the row's effective capacity, kW
    float tcEffettiva = 0;       // condensing temperature the unit settles at, degC
    float lp = 0, lw = 0;        // the row's sound pressure and power as listed, dB(A)
    float lpDistanza = 0;        // the model's sound pressure at the listening distance, dB(A)
    int circuiti = 1;
    bool piuCircuiti = false;    // the unit serves several refrigerant circuits
    int tipoModello = 0;         // catalogue type 0..4
    QString modello;             // model text with the accessories' suffixes
    QString mod;                 // model code with the installation suffix " H" / " V"
    QString disegno;             // drawing code; empty: none
};

/** Writes (edit ... update) the columns of `p` and of the catalogue row `catalogo` (DatiTec of the
 *  model) into the position row. Connection sizes are texts, none for several circuits, whose
 *  connections are each circuit's; a dimension or connection the model has none of (0 in the
 *  catalogue) is stored as none. Throws dao::DaoError. */
void scriviPosizioneCA(dao::Recordset& pos, const dao::Recordset& catalogo, const PosizioneCA& p);

}  // namespace aircondenser
