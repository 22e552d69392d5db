#pragma once
// What frmEvaporatorePiastre and frmCondensatoriPiastre share: the load step, the refrigerant
// choice, the blend boxes, the paired inputs, the standard-only box and the calculate button.
// Both are one .ui design (FormEvapCond.ui, drawn as the condenser); the evaporator changes the few
// captions that differ and lets its refrigerant list span the row. A thin class per form calls
// carica().
// The controls are found by name.

#include "FormPiastre.h"
#include "plate/rating/SelezioneEvapCond.h"

#include <memory>

namespace Ui {
class FormEvapCond;
}

namespace plate {

class FormEvapCond : public FormPiastre {
    Q_OBJECT

public:
    ~FormEvapCond() override;

    /** The inputs of the calculation as the control readers read them now. */
    IngressiEvapCond ingressi() const;
    /** The calculate button: checks, then one of the three selection runs; a database failure
     *  is a message box. */
    void cmdCalcolo_Click();

    /** The blend boxes (tests drive their focus handling through it). */
    famiglia::MiscelaForm& miscela() const { return *m_miscela; }
    /** The refrigerant chosen last. */
    QString refrigerante() const { return m_refrigerante; }

protected:
    FormEvapCond(platform::AppContext& ctx, QWidget* parent, DovereEvapCond dovere);
    /** The load step, once the design is built: lists, defaults, translation. */
    void carica();

private:
    void cmbGas_Click();

    std::unique_ptr<Ui::FormEvapCond> ui;
    DovereEvapCond m_dovere;
    famiglia::MiscelaForm* m_miscela = nullptr;
    QString m_refrigerante;
};

}  // namespace plate
