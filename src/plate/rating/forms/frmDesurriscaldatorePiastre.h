#pragma once
// The plate desuperheater input form: the compressor (delivered capacity, absorbed power,
// margin), the refrigerant side (refrigerant, condensing and discharge temperatures; a blend's
// mean and bubble temperatures), the fluid side and the models to try. Its calculate button runs
// the selection (SelezioneDesurriscaldatore), whose sorted list goes to the desuperheater result
// window DatiDesP with the inputs it rated (the offer position is built from them); the print
// step saves the tagged controls (cboMargineFT "Margine", txtqw "qw:0.00", cmbFluidi "Fluidi").

#include "FormPiastre.h"
#include "plate/rating/SelezioneDesurriscaldatore.h"

namespace Ui {
class frmDesurriscaldatorePiastre;
}

namespace plate {

class frmDesurriscaldatorePiastre : public FormPiastre {
    Q_OBJECT

public:
    /** Builds the window and runs its load step (lists filled, refrigerant loaded, translated). */
    explicit frmDesurriscaldatorePiastre(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~frmDesurriscaldatorePiastre() override;

    /** The inputs of the calculation as the boxes hold them now. */
    IngressiDesurriscaldatore ingressi() const;
    /** The calculate button. */
    void cmdCalcolo_Click();

    /** The blend boxes (tests drive their focus handling through it). */
    famiglia::MiscelaForm& miscela() const { return *m_miscela; }
    /** The refrigerant chosen last. */
    QString refrigerante() const { return m_refrigerante; }

private:
    void cmbGas_Click();

    std::unique_ptr<Ui::frmDesurriscaldatorePiastre> ui;
    famiglia::MiscelaForm* m_miscela = nullptr;
    QString m_refrigerante;
};

}  // namespace plate
