/*
 * Builds the evaporator input form on the design it shares with the condenser form, then runs its
 * load step at once.
 */
#include "frmEvaporatorePiastre.h"

namespace plate {

frmEvaporatorePiastre::frmEvaporatorePiastre(platform::AppContext& ctx, QWidget* parent)
    : FormEvapCond(ctx, parent, DovereEvapCond::Evaporatore) {
    carica();
}

}  // namespace plate
