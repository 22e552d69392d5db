#include "FormPiastre.h"

#include <QLineEdit>
#include <QTimer>

#include "ControlliPiastre.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/RoutineGriglia.h"

static void initRisorsePiastre() { Q_INIT_RESOURCE(piastre_forms); }

namespace piastre {

FormPiastre::FormPiastre(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati)
    : QDialog(parent), m_ctx(ctx) {
    static const bool risorse = (initRisorsePiastre(), true);
    Q_UNUSED(risorse);
    m_finestra = std::make_unique<ConsegnaFinestra>(ctx, this, QString::fromLatin1(finestraRisultati));
    m_consegna = m_finestra.get();
}

FormPiastre::~FormPiastre() = default;

void FormPiastre::carica(const std::function<void()>& passi) {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    try {
        m_motore = std::make_unique<clsScambiatoriPiastre>(m_ctx, freonCondiviso(m_ctx));
        m_motore->initClasse();
        passi();
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const std::exception& e) {
        // A missing or damaged archive: say so and close the form as soon as it shows.
        mostraErrore(m_ctx, e);
        m_motore.reset();
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    adjustSize();
    shell::centraForm(*this);
}

void FormPiastre::calcola(const std::function<void()>& calcolo) {
    if (!m_motore) {
        m_ctx.ui->beep();
        return;
    }
    try {
        calcolo();
    } catch (const std::exception& e) {
        mostraErrore(m_ctx, e);
    }
}

float FormPiastre::valore(const char* nome) const { return shell::getValoreControllo(m_ctx, c<QWidget>(nome)); }

void FormPiastre::sceltaSoloStandard(bool spuntato, const QString& proposta) {
    auto* txtNPiastre = c<QLineEdit>("txtNPiastre");
    if (spuntato) {
        txtNPiastre->clear();
        txtNPiastre->setEnabled(false);
        return;
    }
    messaggioControllo(m_ctx, QStringLiteral("8"));
    if (!proposta.isEmpty()) txtNPiastre->setText(proposta);
    txtNPiastre->setEnabled(true);
}

bool FormPiastre::puntoInVirgola() const { return shell::localeRegionale().decimalPoint() == QLatin1Char(','); }

void pannelloSopra(QWidget* pannello, QWidget* casella, bool miscela) {
    QSizePolicy sp = pannello->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    pannello->setSizePolicy(sp);
    pannello->setVisible(miscela);
    casella->setVisible(!miscela);
}

}  // namespace piastre
