#pragma once
// What the five plate input forms share around their .ui designs:
// the form's rating engine, the hand-off to the result window registered under the window's
// name, the load step (engine, lists, defaults, translation) with a failing archive reported and
// the form closed, the calculate button with database failures as a message box, and the boxes
// that stand in one place (a blend panel over the temperature box it replaces).
// The selection logic is in the plain classes SelezioneWW, SelezioneDesurriscaldatore and
// SelezioneEconomizzatore; the widget behaviours in ControlliPiastre.h.

#include <QDialog>
#include <functional>
#include <memory>

#include "FinestraRisultatiPiastre.h"
#include "shell/forms/Controls.h"

class QLineEdit;

namespace piastre {

class FormPiastre : public QDialog {
    Q_OBJECT

public:
    ~FormPiastre() override;

    /** The form's rating engine (null when the load failed). */
    clsScambiatoriPiastre* motore() const { return m_motore.get(); }
    /** Where the runs hand their sorted list: the result window registered under the form's
     *  window name unless set otherwise (tests). */
    void setConsegna(ConsegnaRisultati* consegna) { m_consegna = consegna; }
    ConsegnaFinestra& consegnaFinestra() const { return *m_finestra; }

protected:
    /** `finestraRisultati`: the name under which the form's result window registers. */
    FormPiastre(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati);

    /** The load step, once the design is built: creates and opens the engine, runs `passi`
     *  (lists, defaults, handlers), translates the window and centres it. A missing or damaged
     *  archive is a message box, and the form closes as soon as it shows. */
    void carica(const std::function<void()>& passi);
    /** The calculate button: runs `calcolo` unless the load failed; a database failure (or a
     *  failing result window) is a message box. */
    void calcola(const std::function<void()>& calcolo);

    /** The control named `nome`. */
    template <class T>
    T* c(const char* nome) const {
        return shell::findControlAs<T>(this, QString::fromLatin1(nome));
    }
    /** The control's number as the control reader gives it (0 when it holds none). */
    float valore(const char* nome) const;

    /** The boxes that clear others when typed into turn a typed "." into the regional decimal
     *  separator where that is ",". */
    bool puntoInVirgola() const;

    /** The standard-only box of the desuperheater and economizer forms: ticked, the plate count
     *  is emptied and disabled; cleared, coded check "8" is shown and the plate count enabled,
     *  with `proposta` written into it when that is not empty (50 plates for desuperheaters). */
    void sceltaSoloStandard(bool spuntato, const QString& proposta);

    platform::AppContext& m_ctx;
    ConsegnaRisultati* m_consegna = nullptr;

private:
    std::unique_ptr<clsScambiatoriPiastre> m_motore;
    std::unique_ptr<ConsegnaFinestra> m_finestra;
};

/** A blend panel stands over the box it replaces: shown, the box is hidden, and the other way
 *  round. The panel keeps its room when hidden, so the window keeps its size. */
void pannelloSopra(QWidget* pannello, QWidget* casella, bool miscela);

}  // namespace piastre
