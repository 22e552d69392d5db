#pragma once
// The plate condenser input form: refrigerant side, secondary-fluid side, required condenser
// capacity and margin, models to try; its calculate button starts the selection run whose sorted
// list goes to the condenser result window DatiCP.
// Its design is the one it shares with the other of the pair (FormEvapCond.ui).

#include "FormEvapCond.h"

namespace plate {

class frmCondensatoriPiastre : public FormEvapCond {
    Q_OBJECT

public:
    /** Builds the window and runs its load step (lists filled, refrigerant loaded, translated). */
    explicit frmCondensatoriPiastre(platform::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace plate
