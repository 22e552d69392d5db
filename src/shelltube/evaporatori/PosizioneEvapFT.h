#pragma once
// The evaporator run as its result window DatiFT takes it (IngressiEvapFT), and the offer position
// posEvaporatoriFT built from it: the named columns the print step writes after the Tag binding
// has stored the input form's tagged controls and the window's model panel, computed without a
// window from the run's record, the chosen row of the run's list and the model's catalogue row.

#include "SelezioneEvapFT.h"

#include "shell/clsSel.h"
#include "famiglia/Posizione.h"

#include <QStringList>

namespace dao {
class Recordset;
}

namespace shelltube::evaporatori {

class ArchivioEvapFT;

/** What an evaporator run hands its result window. */
struct IngressiEvapFT {
    CaselleEvapFT caselle;   // the boxes as the run read them
    bool colonnaTw2 = true;  // grid column 3 holds outlet temperatures (false: flows)
    QStringList vociSetti;   // the baffle-pitch list's texts as the form shows them (0: every pitch)
    /** The archive the run rated from (the window's model panel and the position's catalogue
     *  row); it stays open while the input form is. Null: no model data. */
    ArchivioEvapFT* archivio = nullptr;
};

/** The named columns of the position for the chosen row `riga`: the row's code, series, model and
 *  numbers as rated (its water outlet or flow under the column grid column 3 held), its baffle
 *  pitch in the words of the form's list, no required capacity when the run had none, and from
 *  `modello` (the catalogue row of the model; null: left out) dimensions, weight, volumes,
 *  connections and drawing. */
famiglia::ColonnePosizione valoriPosizioneFT(const IngressiEvapFT& ingressi, const shell::RigaSelezione& riga,
                                          const dao::Recordset* modello);

}  // namespace shelltube::evaporatori
