#include "FormSelezione.h"

#include "NumeriCaselle.h"

#include "famiglia/Controlli.h"

#include "shell/Formato.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/ZV1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace famiglia {

FormSelezione::FormSelezione(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati)
    : QDialog(parent), m_ctx(ctx) {
    m_finestra = std::make_unique<ConsegnaFinestra>(ctx, this, QString::fromLatin1(finestraRisultati));
    m_consegna = m_finestra.get();
}

FormSelezione::~FormSelezione() = default;

void FormSelezione::carica(const std::function<void()>& passi) {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    try {
        passi();
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
        m_caricato = true;
    } catch (const std::exception& e) {
        // A missing or damaged archive: say so and close the form as soon as it shows.
        mostraErrore(m_ctx, e);
        m_caricato = false;
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    adjustSize();
    shell::centraForm(*this);
}

int FormSelezione::eseguiCorsa(const CorsaForm& c) { return famiglia::eseguiCorsa(m_ctx, m_consegna, c); }

void FormSelezione::sfondoColoreBase() {
    // The palette of the form's class, made once for the run, not one set on every form opened: a
    // palette set on a form is resolved into a new palette for each of its controls, and the style
    // keeps the pictures it draws for each palette (buttons, lists, frames), so every opening
    // would add to what the run keeps. The controls share the class's palette instead.
    const QColor colore = shell::coloreBase();
    if (QApplication::palette(this).color(QPalette::Window) != colore) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, colore);
        p.setResolveMask(0);  // taken whole by the form and shared by its controls
        QApplication::setPalette(p, metaObject()->className());
    }
    if (palette().color(QPalette::Window) != colore) setPalette(QApplication::palette(this));
    setAutoFillBackground(true);
}

void FormSelezione::calcola(const std::function<void()>& calcolo) {
    if (!m_caricato) {
        m_ctx.ui->beep();
        return;
    }
    // Every number typed into the form is read, or its box is named, before anything is rated.
    if (!controllaCaselleNumeriche(m_ctx, this)) return;
    try {
        calcolo();
    } catch (const std::exception& e) {
        mostraErrore(m_ctx, e);
    }
}

float FormSelezione::valore(const char* nome) const {
    // Typed boxes take either decimal separator; lists and labels are read by the regional rules.
    QWidget* w = c<QWidget>(nome);
    if (qobject_cast<QLineEdit*>(w)) return float(valoreCasella(w));
    return shell::getValoreControllo(m_ctx, w);
}

bool FormSelezione::puntoInVirgola() const { return shell::localeRegionale().decimalPoint() == QLatin1Char(','); }

}  // namespace famiglia
