#pragma once
// The plate economizer input form: the refrigerant, the required capacity and margin, the
// vapour side (evaporating temperature or pressure; a blend's mean and dew temperatures), the
// liquid side (condensing temperature, subcooled liquid temperature or liquid flow; a blend's
// mean and bubble temperatures) and the models to try. Its calculate button runs the selection
// (SelezioneEconomizzatore), whose sorted list goes to the economizer result window DatiEP with
// the inputs it rated (the offer position is built from them); the print step saves the tagged
// control (cboMargineFT "Margine").

#include "FormPiastre.h"
#include "plate/rating/SelezioneEconomizzatore.h"

namespace Ui {
class frmEconomizzatorePiastre;
}

namespace plate {

class frmEconomizzatorePiastre : public FormPiastre {
    Q_OBJECT

public:
    /** Builds the window and runs its load step (refrigerant loaded, translated). */
    explicit frmEconomizzatorePiastre(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~frmEconomizzatorePiastre() override;

    /** The inputs of the calculation as the boxes hold them now. */
    IngressiEconomizzatore ingressi() const;
    /** The calculate button. */
    void cmdCalcolo_Click();

    /** The blend boxes (tests drive their focus handling through it). */
    famiglia::MiscelaForm& miscela() const { return *m_miscela; }
    /** The refrigerant chosen last. */
    QString refrigerante() const { return m_refrigerante; }

private:
    void cmbGas_Click();

    std::unique_ptr<Ui::frmEconomizzatorePiastre> ui;
    famiglia::MiscelaForm* m_miscela = nullptr;
    QString m_refrigerante;
};

}  // namespace plate
