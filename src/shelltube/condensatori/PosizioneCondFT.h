#pragma once
// The condenser archive's runs as their result windows take them (IngressiCFT for the condenser
// and desuperheater window DatiCFT, IngressiCFTWW for the water/water window DatiCFTWW), and the
// offer position posCondensatoriFT built from them: the named columns the print step writes after
// the Tag binding has stored the input form's tagged controls and the window's model panel,
// computed without a window from the run's record and the chosen row of the run's list.

#include "AcquaAcquaFT.h"
#include "CondensatoriFT.h"

#include "shell/clsSel.h"
#include "famiglia/Posizione.h"

namespace shelltube::condensatori {

/** What a condenser or desuperheater run hands its result window. */
struct IngressiCFT {
    bool desurriscaldatore = false;  // rows "... P H": desuperheaters
    int posPassi = 0;                // position of the chosen pass option (0 or 1)
    int codAllung = 0;               // tube-length code of the listed models: 0, 2 or 4
    /** The run was given a required capacity (the desuperheater form has no such box: true). */
    bool conRichiesta = true;
    double densitaGas = 0;           // desuperheater: vapour density of the run, kg/m3 (gas connections)
    /** The archive the run rated from (the window's model panel and price list); it stays open
     *  while the input form is. Null: no model data. */
    CondensatoriFT* archivio = nullptr;
};

/** What a water/water run hands its result window. */
struct IngressiCFTWW {
    InputAcquaAcqua input;           // the boxes as the run read them
    int posPassi = 0;                // position of the chosen pass option (0 or 1)
    CondensatoriFT* archivio = nullptr;  // as IngressiCFT::archivio
};

/** The named columns of a condenser or desuperheater position for the chosen row `riga`: the
 *  row's code and catalogue model, its numbers as rated, the refrigerant drop 0, the tube-length
 *  code, no required capacity when the run had none. */
famiglia::ColonnePosizione valoriPosizioneCFT(const IngressiCFT& ingressi, const shell::RigaSelezione& riga);

/** The named columns of a water/water position for the chosen row `riga`: the row's code, the
 *  series and catalogue model as they are (the re-opening selects them again), both sides'
 *  numbers as rated, the baffle count, no required capacity when the run had none. */
famiglia::ColonnePosizione valoriPosizioneCFTWW(const IngressiCFTWW& ingressi, const shell::RigaSelezione& riga);

}  // namespace shelltube::condensatori
