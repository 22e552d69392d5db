#pragma once
// The input checks of the condenser form, without the form, and the fluid check the desuperheater
// form shares: the values as the run reads them come in, the texts of the failing checks and
// whether one of them blocks the run come out, in the order the form's box lists them.

#include "SelezioneCondFT.h"

#include "shelltube/comune/FluidiFT.h"

namespace shelltube::condensatori {

/** With an outlet typed, the water temperature rise; then subcooling, discharge and condensing
 *  temperature ranges; with an outlet, the condensing temperature's excess over it and the
 *  fluid check at the outlet. Needs the texts database and the fluid database open. */
comune::RiscontriFT controlliCondFT(platform::AppContext& ctx, const InputCondensatore& in);

/** When fluid `fluido`'s table does not reach the water outlet `Tw2`: the blocking "CFTGlic"
 *  text followed by the fluid to use instead, added to `r`. */
void controlloFluidoCondFT(platform::AppContext& ctx, int fluido, float Tw2, comune::RiscontriFT& r);

}  // namespace shelltube::condensatori
