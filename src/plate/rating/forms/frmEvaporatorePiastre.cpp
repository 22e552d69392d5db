#include "frmEvaporatorePiastre.h"

#include "ui_frmEvaporatorePiastre.h"

namespace piastre {

frmEvaporatorePiastre::frmEvaporatorePiastre(platform::AppContext& ctx, QWidget* parent)
    : FormEvapCond(ctx, parent, DovereEvapCond::Evaporatore), ui(std::make_unique<Ui::frmEvaporatorePiastre>()) {
    ui->setupUi(this);
    carica();
}

frmEvaporatorePiastre::~frmEvaporatorePiastre() = default;

}  // namespace piastre
