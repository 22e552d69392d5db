#pragma once
// The plate condenser input form: refrigerant side, secondary-fluid side, required condenser
// capacity and margin, models to try; its calculate button starts the selection run whose sorted
// list goes to the condenser result window DatiCP.

#include "FormEvapCond.h"

namespace Ui {
class frmCondensatoriPiastre;
}

namespace piastre {

class frmCondensatoriPiastre : public FormEvapCond {
    Q_OBJECT

public:
    /** Builds the window and runs its load step (lists filled, refrigerant loaded, translated). */
    explicit frmCondensatoriPiastre(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~frmCondensatoriPiastre() override;

private:
    std::unique_ptr<Ui::frmCondensatoriPiastre> ui;
};

}  // namespace piastre
