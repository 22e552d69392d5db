#pragma once
// The plate water/water input form: a cold primary side (fluid, inlet, outlet or flow, fouling
// factor, largest pressure drop) and a hot secondary side, the required capacity or a plate
// count, the models to try. Its calculate button runs the selection (SelezioneWW), whose sorted
// list goes to the water/water result window DatiSP with the inputs it rated (the offer position
// is built from them); the print step saves the tagged controls (cboMargineFT "Margine", the flow
// boxes "qw:0.00").

#include "FormPiastre.h"
#include "plate/rating/SelezioneWW.h"

namespace Ui {
class frmScambiatoriPWW;
}

namespace plate {

class frmScambiatoriPWW : public FormPiastre {
    Q_OBJECT

public:
    /** Builds the window and runs its load step (lists filled, defaults, translated). */
    explicit frmScambiatoriPWW(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~frmScambiatoriPWW() override;

    /** The inputs of the calculation as the boxes hold them now. */
    IngressiWW ingressi() const;
    /** The calculate button. */
    void cmdCalcolo_Click();

private:
    std::unique_ptr<Ui::frmScambiatoriPWW> ui;
};

}  // namespace plate
