#pragma once
// The input checks of the desuperheater form, without the form: the values as the run reads them
// come in, the texts of the failing checks and whether one of them blocks the run come out, in the
// order the form's box lists them.

#include "DesurriscaldatoriFT.h"

#include "shelltube/comune/FluidiFT.h"

namespace shelltube::condensatori {

/** With an outlet typed, the water temperature rise; with neither an outlet nor a flow, the
 *  request for one of them; then discharge and condensing temperature ranges, and with an outlet
 *  the fluid check at it. Needs the texts database and the fluid database open. */
comune::RiscontriFT controlliDesFT(platform::AppContext& ctx, const InputDesurriscaldatore& in);

}  // namespace shelltube::condensatori
