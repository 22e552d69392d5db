#pragma once
// What the five plate input forms store in an offer's position (posEvaporatoriPT) so that the offer
// re-opens as it was made, in any language, and runs again to the same models:
// - every input box is bound (Tag binding) to the column the data sheet prints it from, and also
//   keeps what was typed in a column of its own ("...Dig"): the print step writes rated values
//   (the grid's flows, a computed outlet) over the sheet's columns and leaves out the boxes the form
//   hides, while the box must get back what the user typed;
// - lists are stored by position (fluids, fouling factors, margin), the refrigerant by its name,
//   which is the same in every language; fluids archived as a text of any language are matched;
// - the boxes with no column on the sheet (plate count, standard-only box, chosen models, the
//   water/water pressure-drop limits, the economizer's pressure, liquid flow and subcooled
//   temperature) have columns of their own.
// Positions stored before these columns existed come back from the sheet's columns.

#include "platform/AppContext.h"

class QWidget;

namespace dao {
class Recordset;
}

namespace plate {

/** Binds the input boxes of plate form `form` to the position's columns; done once, when the form
 *  is created (from the sub-menu as when an offer is re-opened). */
void legaPosizione(platform::AppContext& ctx, QWidget& form);

/** Before the Tag binding loads position `pos` into `form`: every model chosen (as the sub-menu
 *  opens the form), then the refrigerant and the standard-only box set first and without their
 *  side effects, so that a blend's initial temperatures or the plate-count message do not replace
 *  what the binding then loads. */
void primaDiCaricare(QWidget& form, const dao::Recordset& pos);

}  // namespace plate
