#pragma once
// What the five plate input forms store in an offer's position (posEvaporatoriPT):
// - every input box is bound (Tag binding) to the column the data sheet prints it from, and also
//   keeps what was typed in a column of its own ("...Dig"): the print step writes rated values
//   (the grid's flows, a computed outlet) over the sheet's columns and leaves out the boxes the form
//   hides;
// - lists are stored by position (fluids, fouling factors, margin), the refrigerant by its name;
// - the boxes with no column on the sheet (plate count, standard-only box, chosen models, the
//   water/water pressure-drop limits, the economizer's pressure, liquid flow and subcooled
//   temperature) have columns of their own.

#include "platform/AppContext.h"

class QWidget;

namespace plate {

/** Binds the input boxes of plate form `form` to the position's columns; done once, when the form
 *  is created. */
void legaPosizione(platform::AppContext& ctx, QWidget& form);

}  // namespace plate
