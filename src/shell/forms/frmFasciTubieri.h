#pragma once
// The shell-and-tube sub-menu: the evaporator and condenser buttons run the family's opening
// procedures (registered in RegistroAperture); the desuperheater and water/water buttons exist but
// stay hidden (those products are reached through the offer list).

#include "SottoMenu.h"

namespace shell {

class frmFasciTubieri : public SottoMenu {
    Q_OBJECT

public:
    explicit frmFasciTubieri(platform::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace shell
