#pragma once
// What the five plate input forms share around their .ui designs: the input-form base of every
// family (famiglia/forms/FormSelezione.h: hand-off, load step, calculate button, control readers)
// with the form's plate rating engine and the standard-only box.
// The selection logic is in the plain classes SelezioneWW, SelezioneDesurriscaldatore and
// SelezioneEconomizzatore; the widget behaviours in ControlliPiastre.h.

#include <functional>
#include <memory>

#include "plate/results/forms/FinestrePiastre.h"
#include "famiglia/forms/FormSelezione.h"

namespace famiglia {
class MiscelaForm;
}

namespace plate {

class FormPiastre : public famiglia::FormSelezione {
    Q_OBJECT

public:
    ~FormPiastre() override;

    /** The form's rating engine (null when the load failed). */
    clsScambiatoriPiastre* motore() const { return m_motore.get(); }

protected:
    /** `finestraRisultati`: the name under which the form's result window registers. */
    FormPiastre(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati);

    /** The load step of the input-form base with the plate engine created and opened first. */
    void carica(const std::function<void()>& passi);

    /** The standard-only box of the desuperheater and economizer forms: ticked, the plate count is
     *  emptied and disabled; cleared, coded check "8" is shown and the plate count enabled,
     *  with `proposta` written into it when that is not empty (50 plates for desuperheaters). */
    void sceltaSoloStandard(bool spuntato, const QString& proposta);

    /** Marks in `date` the box `nome` when the form shows it with something in it. */
    void segnaData(CaselleDate& date, CasellaOfferta casella, const char* nome) const;

private:
    std::unique_ptr<clsScambiatoriPiastre> m_motore;
};

}  // namespace plate
