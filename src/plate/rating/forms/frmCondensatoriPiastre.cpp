#include "frmCondensatoriPiastre.h"

#include "ui_frmCondensatoriPiastre.h"

namespace piastre {

frmCondensatoriPiastre::frmCondensatoriPiastre(platform::AppContext& ctx, QWidget* parent)
    : FormEvapCond(ctx, parent, DovereEvapCond::Condensatore), ui(std::make_unique<Ui::frmCondensatoriPiastre>()) {
    ui->setupUi(this);
    carica();
}

frmCondensatoriPiastre::~frmCondensatoriPiastre() = default;

}  // namespace piastre
