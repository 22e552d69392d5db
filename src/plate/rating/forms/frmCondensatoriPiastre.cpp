#include "frmCondensatoriPiastre.h"

namespace piastre {

frmCondensatoriPiastre::frmCondensatoriPiastre(platform::AppContext& ctx, QWidget* parent)
    : FormEvapCond(ctx, parent, DovereEvapCond::Condensatore) {
    carica();
}

}  // namespace piastre
