/*
 * The condenser plate form: the shared evaporator/condenser form in condenser duty, loaded on
 * construction.
 */
#include "frmCondensatoriPiastre.h"

namespace plate {

frmCondensatoriPiastre::frmCondensatoriPiastre(platform::AppContext& ctx, QWidget* parent)
    : FormEvapCond(ctx, parent, DovereEvapCond::Condensatore) {
    carica();
}

}  // namespace plate
