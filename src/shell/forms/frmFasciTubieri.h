#pragma once
// The shell-and-tube sub-menu: the evaporator, condenser, desuperheater and water/water buttons
// run the family's opening procedures (registered in RegistroAperture).

#include "SottoMenu.h"

namespace shell {

class frmFasciTubieri : public SottoMenu {
    Q_OBJECT

public:
    explicit frmFasciTubieri(platform::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace shell
