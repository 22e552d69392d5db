#include "frmEvaporatorePiastre.h"

namespace piastre {

frmEvaporatorePiastre::frmEvaporatorePiastre(platform::AppContext& ctx, QWidget* parent)
    : FormEvapCond(ctx, parent, DovereEvapCond::Evaporatore) {
    carica();
}

}  // namespace piastre
