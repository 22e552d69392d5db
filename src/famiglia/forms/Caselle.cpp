/*
 * Attaches behaviours to a form's line edits through event filters: select-all on focus, clearing
 * paired boxes when a character is typed, and keeping the blend temperature boxes in step.
 * MiscelaForm watches focus on its mean, dew and bubble boxes. When one is left with new text
 * while sync is on, it reads every box into a TestiMiscela, lets CaselleMiscela recompute it and
 * writes the result back with sync off. sceltaRefrigerante loads the chosen refrigerant into the
 * shared freon object, sets a blend's starting values and only then turns sync on.
 */
#include "Caselle.h"

#include "famiglia/Controlli.h"

#include "properties/clsFreon.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace famiglia {

namespace {

// A zero-delay timer runs after the pending events. Because the box is the timer's context object,
// the call is dropped if the box is destroyed first.
void selezionaDopo(QLineEdit* casella) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, casella, [casella] { casella->selectAll(); });
}

class SelezionaAlFuoco : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // The static_cast holds because selezionaTestoAlFuoco installs this filter on line edits
        // only. Returning false lets the box still take the focus.
        if (e->type() == QEvent::FocusIn) selezionaDopo(static_cast<QLineEdit*>(o));
        return false;
    }
};

class SvuotaDigitando : public QObject {
public:
    // The filter is parented to the box it watches, so it is deleted together with the box.
    SvuotaDigitando(QLineEdit* casella, QList<QLineEdit*> svuota, bool puntoInVirgola)
        : QObject(casella), m_svuota(std::move(svuota)), m_puntoInVirgola(puntoInVirgola) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // A typed character, Backspace included; Enter and Esc type nothing into the box.
        const bool carattere = k->key() == Qt::Key_Backspace ||
                               (!k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter &&
                                k->key() != Qt::Key_Escape && k->key() != Qt::Key_Tab);
        // Text set by code sends no KeyPress, so it never clears the paired boxes.
        if (!carattere) return false;
        // The paired boxes are cleared before the key reaches the box, even for a Backspace on an
        // empty box.
        for (QLineEdit* s : m_svuota) s->clear();
        // The "." is replaced by "," and the event is consumed so that no "." follows. For
        // example, typing 3 then . gives "3,".
        if (m_puntoInVirgola && k->text() == QLatin1String(".")) {
            static_cast<QLineEdit*>(o)->insert(QStringLiteral(","));
            return true;
        }
        return false;
    }

private:
    QList<QLineEdit*> m_svuota;
    bool m_puntoInVirgola;
};

}  // namespace

void selezionaTestoAlFuoco(QLineEdit* casella) {
    // A null box is ignored. The filter is owned by the box.
    if (casella) casella->installEventFilter(new SelezionaAlFuoco(casella));
}

void svuotaDigitando(QLineEdit* casella, const QList<QLineEdit*>& svuota, bool puntoInVirgola) {
    if (casella) casella->installEventFilter(new SvuotaDigitando(casella, svuota, puntoInVirgola));
}

// The list must not be null, unlike the boxes the other helpers take.
QStringList modelliScelti(const QListWidget* lista) {
    QStringList modelli;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) modelli << lista->item(i)->text();
    return modelli;
}

void pannelloSopra(QWidget* pannello, QWidget* casella, bool miscela) {
    QSizePolicy sp = pannello->sizePolicy();
    // Without keeping its size when hidden, the panel's room would collapse and the window would
    // change size.
    sp.setRetainSizeWhenHidden(true);
    pannello->setSizePolicy(sp);
    pannello->setVisible(miscela);
    casella->setVisible(!miscela);
}

// --- blend boxes -------------------------------------------------------------------------------

MiscelaForm::MiscelaForm(QObject* parent, const CaselleTemperatura& caselle, properties::clsFreon& freon,
                         bool ricalcolaEvaporazione, bool scriviTc)
    : QObject(parent), m_caselle(caselle), m_calcolo(freon, ricalcolaEvaporazione, scriviTc) {
    // Te, Tc and DTSub get no filter: edits there start no synchronisation. Null boxes are
    // skipped.
    for (QLineEdit* c : {caselle.TeMedia, caselle.TeDew, caselle.TcMedia, caselle.TcBubble})
        if (c) c->installEventFilter(this);
}

void MiscelaForm::setSottoraffreddamento(const QString& allaScelta, const QString& sincronizzando) {
    m_dtSubScelta = allaScelta;
    m_dtSubSincronizza = sincronizzando;
}

TestiMiscela MiscelaForm::leggi(const QString& dtSubFisso) const {
    const auto testo = [](const QLineEdit* c) { return c ? c->text() : QString(); };
    // An absent box reads as empty. An absent DTSub box reads as the fixed subcooling passed in.
    return {testo(m_caselle.Te),      testo(m_caselle.TeMedia),  testo(m_caselle.TeDew),
            testo(m_caselle.Tc),      testo(m_caselle.TcMedia),  testo(m_caselle.TcBubble),
            m_caselle.DTSub ? m_caselle.DTSub->text() : dtSubFisso};
}

void MiscelaForm::scrivi(const TestiMiscela& t) {
    const auto metti = [](QLineEdit* c, const QString& s) {
        // Only changed texts are written, so unchanged boxes keep their cursor and emit no change
        // signal.
        if (c && c->text() != s) c->setText(s);
    };
    metti(m_caselle.Te, t.Te);
    metti(m_caselle.TeMedia, t.TeMedia);
    metti(m_caselle.TeDew, t.TeDew);
    metti(m_caselle.Tc, t.Tc);
    metti(m_caselle.TcMedia, t.TcMedia);
    metti(m_caselle.TcBubble, t.TcBubble);
}

void MiscelaForm::valoriIniziali() {
    // The previous flag is restored rather than forced on, so during the form's load sync stays
    // off until sceltaRefrigerante enables it.
    const bool prima = m_attiva;
    m_attiva = false;
    TestiMiscela t = leggi(m_dtSubScelta);
    m_calcolo.valoriIniziali(t);
    scrivi(t);
    m_attiva = prima;
}

void MiscelaForm::sincronizza(CasellaMiscela lasciata) {
    // If the computation throws, the flag stays off here; eventFilter's catch turns it back on.
    m_attiva = false;
    TestiMiscela t = leggi(m_dtSubSincronizza);
    m_calcolo.sincronizza(lasciata, t);
    scrivi(t);
    m_attiva = true;
}

bool MiscelaForm::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut) return false;
    // A box that is being destroyed loses the focus from QWidget's destructor, when it is no longer
    // a text box: qobject_cast sees that, and nothing is read from it or synchronised.
    auto* casella = qobject_cast<QLineEdit*>(oggetto);
    if (!casella) return false;
    if (evento->type() == QEvent::FocusIn) {
        // The remembered text lets a focus pass without edits start nothing.
        m_ricordato = casella->text();
        selezionaDopo(casella);
    } else if (evento->type() == QEvent::FocusOut && m_attiva && casella->text() != m_ricordato) {
        // Only the four filtered boxes reach here, so any box that is not one of the first three
        // is TcBubble.
        const CasellaMiscela lasciata = casella == m_caselle.TeMedia   ? CasellaMiscela::TeMedia
                                        : casella == m_caselle.TeDew   ? CasellaMiscela::TeDew
                                        : casella == m_caselle.TcMedia ? CasellaMiscela::TcMedia
                                                                       : CasellaMiscela::TcBubble;
        m_ricordato = casella->text();
        try {
            sincronizza(lasciata);
        } catch (const std::exception&) {
            // The refrigerant's tables could not be read: the boxes keep what the user typed.
            m_attiva = true;
        }
    }
    // Focus events are always passed on to the box.
    return false;
}

// --- refrigerant choice ------------------------------------------------------------------------

QString sceltaRefrigerante(platform::AppContext& ctx, const QComboBox* cmbGas, QLabel* lbMessaggio,
                           QWidget* pannelloMiscela, MiscelaForm& miscela) {
    const QString refrigerante = cmbGas->currentText();
    // The error is kept and shown after the busy guard ends, so the message box appears with the
    // waiting label already hidden.
    std::optional<std::runtime_error> errore;
    {
        platform::BusyGuard attesa(ctx.ui.get());
        if (lbMessaggio) lbMessaggio->show();
        QCoreApplication::processEvents();  // paint the waiting label before the tables load
        try {
            freonCondiviso(ctx).setFreon(refrigerante);
            if (isMiscela(refrigerante)) {
                if (pannelloMiscela) pannelloMiscela->show();
                miscela.valoriIniziali();
                // Sync is turned on only after valoriIniziali, whose own writes must not trigger
                // it.
                miscela.setAttiva(true);
            } else if (pannelloMiscela) {
                pannelloMiscela->hide();
            }
        } catch (const std::exception& e) {
            errore.emplace(e.what());
        }
        if (lbMessaggio) lbMessaggio->hide();
    }
    // Lets the label's hiding be painted before a possible modal message box.
    QCoreApplication::processEvents();
    if (errore) mostraErrore(ctx, *errore);
    return refrigerante;
}

}  // namespace famiglia
