#pragma once
// The position row of a plate offer (posEvaporatoriPT): the named columns the print step writes
// after the Tag binding has saved the input form's tagged controls, column by column for each of
// the five windows, computed without a window from
//   - the chosen row of the run's selection list (the numbers the grid shows rounded),
//   - the model-data panel (pack length, weight, channel volumes),
//   - the inputs the run rated (the selection's Ingressi record, handed over with the list).
// A box the input form hides (the blend temperatures of a refrigerant that is no blend) or the
// user left empty writes nothing: the data sheet leaves out what the user did not give.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "ConfigurazioniPiastre.h"
#include "famiglia/Posizione.h"
#include "plate/rating/SelezioneDesurriscaldatore.h"
#include "plate/rating/SelezioneEconomizzatore.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "plate/rating/SelezioneWW.h"
#include "shell/clsSel.h"

namespace plate {

/** The inputs a plate run rated: the record of the form's kind, or none. */
using IngressiPiastre =
    std::variant<std::monostate, IngressiEvapCond, IngressiDesurriscaldatore, IngressiWW, IngressiEconomizzatore>;

/** Where the values of a position come from. */
struct FontiPosizione {
    shell::RigaSelezione riga;             // the chosen row of the run's list
    std::function<QString(int)> pannello;  // text of box txtFT_i
    /** The inputs the run rated: IngressiEvapCond (evaporators, condensers), IngressiWW,
     *  IngressiDesurriscaldatore or IngressiEconomizzatore. Without them (or with the record of
     *  another kind) the position has no column of the input form. */
    IngressiPiastre ingressi;
};

/** The position's values for the chosen row: column name and value, a text column a QString, a
 *  number column a float (a double for PEvap and the economizer's evaporating temperatures).
 *  Columns the window does not write are left out. */
famiglia::ColonnePosizione valoriPosizione(const ConfigurazionePiastre& c, const FontiPosizione& f);

/** The columns valoriPosizione may take from the input form's values. The input form's Tag
 *  binding names them too, hidden boxes included, and a box the form hides must stay off the data
 *  sheet: they are the window's, never the boxes'. */
const QStringList& colonneDaiControlli();

/** The named columns the print step writes: valoriPosizione, and every column of
 *  colonneDaiControlli it gives no value empty; those, the row's margin, its flows and its hot
 *  outlet are declared over the input form's boxes, the panel's over the window's labels. */
famiglia::ColonnePosizione colonnePosizionePiastre(const ConfigurazionePiastre& c, const FontiPosizione& f);

/** The number a text shows as the control reader reads it: regional settings, 0 when it is no
 *  number or beyond the single range. */
float numeroLetto(const QString& testo);

}  // namespace plate
