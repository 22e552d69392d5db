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

/** Column name and value, in the order they are written. A text column gets a QString, a number
 *  column a float (a double for PEvap and the economizer's evaporating temperatures). Columns the
 *  window does not write are left out. */
using ValoriPosizione = std::vector<std::pair<QString, QVariant>>;

ValoriPosizione valoriPosizione(const ConfigurazionePiastre& c, const FontiPosizione& f);

/** The columns valoriPosizione may take from the input form's values. The print step empties
 *  them first: the input form's Tag binding also stores its boxes there, hidden or not, and a box
 *  the form hides must stay off the data sheet. */
const QStringList& colonneDaiControlli();

/** The number a text shows as the control reader reads it: regional settings, 0 when it is no
 *  number or beyond the single range. */
float numeroLetto(const QString& testo);

}  // namespace plate
