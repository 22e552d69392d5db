#include "FormPiastre.h"

#include <QLineEdit>

#include "ControlliPiastre.h"
#include "plate/rating/clsScambiatoriPiastre.h"

static void initRisorsePiastre() { Q_INIT_RESOURCE(piastre_forms); }

namespace piastre {

FormPiastre::FormPiastre(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati)
    : FormSelezione(ctx, parent, finestraRisultati) {
    static const bool risorse = (initRisorsePiastre(), true);
    Q_UNUSED(risorse);
}

FormPiastre::~FormPiastre() = default;

void FormPiastre::carica(const std::function<void()>& passi) {
    FormSelezione::carica([&] {
        m_motore = std::make_unique<clsScambiatoriPiastre>(m_ctx, freonCondiviso(m_ctx));
        m_motore->initClasse();
        passi();
    });
    if (!caricato()) m_motore.reset();
}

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

}  // namespace piastre
