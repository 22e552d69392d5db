#pragma once
// The plate evaporator input form: refrigerant side, secondary-fluid side, required capacity
// and margin, models to try; its calculate button starts the selection run whose sorted list
// goes to the evaporator result window DatiPT.
// Its design is the one it shares with the other of the pair (FormEvapCond.ui).

#include "FormEvapCond.h"

namespace plate {

class frmEvaporatorePiastre : public FormEvapCond {
    Q_OBJECT

public:
    /** Builds the window and runs its load step (lists filled, refrigerant loaded, translated). */
    explicit frmEvaporatorePiastre(platform::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace plate
