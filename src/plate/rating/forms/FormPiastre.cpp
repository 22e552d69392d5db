#include "FormPiastre.h"

#include <QLineEdit>

#include "ControlliPiastre.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "plate/rating/clsScambiatoriPiastre.h"

static void initRisorsePiastre() { Q_INIT_RESOURCE(piastre_forms); }

namespace plate {

FormPiastre::FormPiastre(platform::AppContext& ctx, QWidget* parent, const char* finestraRisultati)
    : FormSelezione(ctx, parent, finestraRisultati) {
    static const bool risorse = (initRisorsePiastre(), true);
    Q_UNUSED(risorse);
}

FormPiastre::~FormPiastre() = default;

namespace {

// The quantities of the plate forms' boxes, for the check of typed numbers before a rating. The
// economizer's "txtTSub" is the subcooled liquid temperature, not a subcooling.
void dichiaraGrandezzePiastre(QWidget* form) {
    using shell::Grandezza;
    struct Regola {
        const char* nome;
        bool prefisso;
        Grandezza g;
    };
    static const Regola regole[] = {
        {"txtCap", false, Grandezza::Potenza},         {"txtPf", false, Grandezza::Potenza},
        {"txtPa", false, Grandezza::Potenza},          {"txtDTSurr", false, Grandezza::DifferenzaTemperatura},
        {"txtDTSub", false, Grandezza::DifferenzaTemperatura},
        {"txtTw", true, Grandezza::Temperatura},       {"txtTe", true, Grandezza::Temperatura},
        {"txtTc", true, Grandezza::Temperatura},       {"txtTScarico", false, Grandezza::Temperatura},
        {"txtTSub", false, Grandezza::Temperatura},    {"txtqw", true, Grandezza::Portata},
        {"txtql", false, Grandezza::Portata},          {"txtPe", false, Grandezza::Pressione},
        {"txtDpwMax", true, Grandezza::PerditaCarico}, {"txtNPiastre", false, Grandezza::Conteggio},
    };
    for (QLineEdit* casella : form->findChildren<QLineEdit*>()) {
        const QString nome = casella->objectName();
        for (const Regola& r : regole)
            if (r.prefisso ? nome.startsWith(QLatin1String(r.nome)) : nome == QLatin1String(r.nome)) {
                famiglia::dichiaraGrandezza(casella, r.g);
                break;
            }
    }
}

}  // namespace

void FormPiastre::carica(const std::function<void()>& passi) {
    dichiaraGrandezzePiastre(this);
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

void FormPiastre::segnaData(CaselleDate& date, CasellaOfferta casella, const char* nome) const {
    const auto* w = c<QLineEdit>(nome);
    date.segna(casella, w && w->isVisibleTo(this) && !w->text().trimmed().isEmpty());
}

}  // namespace plate
