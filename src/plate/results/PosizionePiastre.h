#pragma once
// The position row of a plate offer (posEvaporatoriPT): the named columns the print step writes
// after the Tag binding has saved the input form's tagged controls, column by column for each of
// the five windows, computed without a window from
//   - the chosen grid row (numbers as the grid shows them),
//   - the model-data panel (pack length, weight, channel volumes),
//   - the controls of the input form that produced the grid (by name),
//   - the selection row (the economizer's evaporating pressure and temperatures).
// Numbers are read as the control reader reads them: regional settings, 0 for a text that is no
// number. A control written "as text" into a numeric column (fouling factor, required capacity)
// stores the number its text shows, or nothing when it shows none. An empty box, and a control the
// input form does not show (the blend temperatures of a refrigerant that is no blend), write
// nothing: the data sheet leaves out what the user did not give.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ConfigurazioniPiastre.h"

namespace plate {

/** Where the values of a position come from. */
struct FontiPosizione {
    QStringList griglia;                   // cells of the chosen grid row
    std::function<QString(int)> pannello;  // text of box txtFT_i
    std::function<std::optional<QString>(const QString&)>
        controllo;  // text of a shown input-form control; nothing when the form has none or hides it
    double pe = 0, teMid = 0, teDew = 0;  // the selection row's iPe, iTeMid, iTeDew
    std::optional<float> tuFluido;        // the row's fluid outlet as rated (iTu1): evaporators,
                                          // condensers and desuperheaters with a typed flow
};

/** Column name and value, in the order they are written. A text column gets a QString, a number
 *  column a float (a double for PEvap and the economizer's evaporating temperatures). Columns the
 *  window does not write are left out. */
using ValoriPosizione = std::vector<std::pair<QString, QVariant>>;

ValoriPosizione valoriPosizione(const ConfigurazionePiastre& c, const FontiPosizione& f);

/** The columns valoriPosizione may take from input-form controls. The print step empties them
 *  first: the input form's Tag binding also stores its boxes there, hidden or not, and a box the
 *  form hides must stay off the data sheet. */
const QStringList& colonneDaiControlli();

/** The number a text shows as the control reader reads it: regional settings, 0 when it is no
 *  number or beyond the single range. */
float numeroLetto(const QString& testo);

}  // namespace plate
