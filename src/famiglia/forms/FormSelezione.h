#pragma once
// The input-form base every family's selection forms derive from, around their .ui designs: the
// hand-off to the result window registered under the window's name, the load step (the family's
// lists, defaults and handlers, then translation) with a failing archive reported and the form
// closed, the calculate button with database failures as a message box, and the readers of the
// form's controls by name.
//
// A family's form, in short:
//     class frmX : public famiglia::FormSelezione {
//         frmX(ctx, parent) : FormSelezione(ctx, parent, "DatiX") {
//             ui.setupUi(this);
//             carica([&] { ... fill lists, defaults; may throw dao::DaoError ... });
//             connect(cmdCalcolo, clicked, [this] {
//                 calcola([&] {                                  // boxes checked first
//                     if (!controlliX(ingressi())) return;        // the family's checks (logic)
//                     eseguiCorsa(corsaX(ingressi()));            // a famiglia::CorsaForm (Corsa.h)
//                 });
//             });
//         }
//     };

#include "ConsegnaFinestra.h"

#include "shell/forms/Controls.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace famiglia {

class FormSelezione : public QDialog {
    Q_OBJECT

public:
    ~FormSelezione() override;

    /** Where the runs hand their sorted list: the result window registered under the form's
     *  window name unless set otherwise (tests). */
    void setConsegna(ConsegnaRisultati* consegna) { m_consegna = consegna; }
    /** The load step succeeded: the calculate button works. */
    bool caricato() const { return m_caricato; }

protected:
    /** `finestraRisultati`: the name under which the form's result window registers. */
    FormSelezione(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati);

    /** The load step, once the design is built: runs `passi` (lists, defaults, handlers),
     *  translates the window and centres it. A failure (a missing or damaged archive) is a
     *  message box, and the form closes as soon as it shows. */
    void carica(const std::function<void()>& passi);
    /** The calculate button: runs `calcolo` unless the load failed (a beep then) or a numeric box
     *  holds no number or one its quantity cannot take (the box is named, see NumeriCaselle.h);
     *  a database failure (or a failing result window) is a message box. */
    void calcola(const std::function<void()>& calcolo);
    /** The form's selection run (famiglia::eseguiCorsa, Corsa.h) handing its list to the form's
     *  result window: busy pointer, the window prepared, the family's rows into the run's list
     *  (ctx.objSel), the grid filled from its columns (cheapest first), the hand-off. Returns the
     *  rows the run listed (0: nothing listed). */
    int eseguiCorsa(const CorsaForm& corsa);
    /** The form's background: the colour of the main window's swatch at its top-left point, as
     *  the shell-and-tube evaporator, axial-condenser and dry-cooler forms show it. */
    void sfondoColoreBase();

    /** The control named `nome`. */
    template <class T>
    T* c(const char* nome) const {
        return shell::findControlAs<T>(this, QString::fromLatin1(nome));
    }
    /** The control's number: a text box with either decimal separator, other controls as the
     *  control reader gives them (0 when it holds none). */
    float valore(const char* nome) const;

    /** The boxes that clear others when typed into turn a typed "." into the regional decimal
     *  separator where that is ",". */
    bool puntoInVirgola() const;

    platform::AppContext& m_ctx;
    ConsegnaRisultati* m_consegna = nullptr;

private:
    std::unique_ptr<ConsegnaFinestra> m_finestra;
    bool m_caricato = false;
};

}  // namespace famiglia
