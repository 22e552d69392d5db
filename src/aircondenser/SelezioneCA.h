#pragma once
// The result of an axial-condenser selection run and the columns of its result grid.

#include "famiglia/Corsa.h"

#include <QString>

namespace aircondenser {

/** The selection list holds 501 candidates. */
constexpr int kMaxCandidati = 501;

/** Result of a selection run. */
struct EsitoSelezione {
    int n = 0;          // candidates written into ctx.objSel
    int messaggio = 0;  // numbered message that ended the run without candidates (0: none)
    float Q = 0;        // total heat to reject, W
    float tcm = 0;      // condensing temperature weighted by the circuits' heat
    float tsm = 0;
    QString refrigerante;  // refrigerant of circuit 0
    famiglia::RisultatoSelezione risultato;  // the result grid's rows, cheapest first
};

/** The columns of the result grid: model, effective capacity, reserve, Lp, Lw, list price. */
const famiglia::ColonneGriglia& colonneCA();

}  // namespace aircondenser
