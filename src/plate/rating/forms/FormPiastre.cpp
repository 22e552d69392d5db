#include "FormPiastre.h"

#include <QLineEdit>
#include <QStringList>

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
// economizer's "txtTSub" is the subcooled liquid temperature, not a subcooling. Every temperature
// and power is needed by the rating and may not be left empty, nor may a largest pressure drop; a
// capacity or a plate count (the run tells which it has, or computes the capacity), a flow paired
// with an outlet temperature and the economizer's evaporating pressure paired with its
// temperatures may.
void dichiaraGrandezzePiastre(QWidget* form) {
    using shell::Grandezza;
    constexpr auto R = famiglia::Vuota::Rifiutata;
    constexpr auto A = famiglia::Vuota::Ammessa;
    struct Regola {
        const char* nome;
        bool prefisso;
        Grandezza g;
        famiglia::Vuota vuota;
    };
    static const Regola regole[] = {
        {"txtCap", false, Grandezza::Potenza, A},
        {"txtPf", false, Grandezza::Potenza, R},
        {"txtPa", false, Grandezza::Potenza, R},
        {"txtDTSurr", false, Grandezza::DifferenzaTemperatura, R},
        {"txtDTSub", false, Grandezza::DifferenzaTemperatura, R},
        {"txtTw", true, Grandezza::Temperatura, R},
        {"txtTe", true, Grandezza::Temperatura, R},
        {"txtTc", true, Grandezza::Temperatura, R},
        {"txtTScarico", false, Grandezza::Temperatura, R},
        {"txtTSub", false, Grandezza::Temperatura, R},
        {"txtqw", true, Grandezza::Portata, A},
        {"txtql", false, Grandezza::Portata, A},
        {"txtPe", false, Grandezza::Pressione, A},
        {"txtDpwMax", true, Grandezza::PerditaCarico, R},
        {"txtNPiastre", false, Grandezza::Conteggio, A},
    };
    for (QLineEdit* casella : form->findChildren<QLineEdit*>()) {
        const QString nome = casella->objectName();
        for (const Regola& r : regole)
            if (r.prefisso ? nome.startsWith(QLatin1String(r.nome)) : nome == QLatin1String(r.nome)) {
                famiglia::dichiaraGrandezza(casella, r.g, r.vuota);
                break;
            }
    }
    // One box of each group is enough; a group applies to the forms that have its first box.
    static const QStringList alternative[] = {
        {"txtqw", "txtTwu"},
        {"txtqwPri", "txtTwuPri"},
        {"txtqwSec", "txtTwuSec"},
        {"txtql", "txtTSub"},
    };
    for (const QStringList& gruppo : alternative) {
        if (!form->findChild<QLineEdit*>(gruppo.first())) continue;
        QList<QWidget*> caselle;
        for (const QString& nome : gruppo)
            if (auto* w = form->findChild<QLineEdit*>(nome)) caselle << w;
        famiglia::dichiaraAlternative(caselle);
    }
    // The economizer's evaporating pressure stands in for its evaporating temperatures: without
    // it, every temperature box shown is needed (with a blend both the mean and the dew one).
    if (auto* pe = form->findChild<QLineEdit*>(QStringLiteral("txtPe"))) {
        QList<QWidget*> temperature;
        for (const char* nome : {"txtTe", "txtTeMedia", "txtTeDew"})
            if (auto* w = form->findChild<QLineEdit*>(QLatin1String(nome))) temperature << w;
        famiglia::dichiaraSostituta(temperature, pe);
    }
}

}  // namespace

void FormPiastre::carica(const std::function<void()>& passi) {
    dichiaraGrandezzePiastre(this);
    FormSelezione::carica([&] {
        m_motore = std::make_unique<clsScambiatoriPiastre>(m_ctx, famiglia::freonCondiviso(m_ctx));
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
    famiglia::messaggioControllo(m_ctx, QStringLiteral("8"));
    if (!proposta.isEmpty()) txtNPiastre->setText(proposta);
    txtNPiastre->setEnabled(true);
}

void FormPiastre::segnaData(CaselleDate& date, CasellaOfferta casella, const char* nome) const {
    const auto* w = c<QLineEdit>(nome);
    date.segna(casella, w && w->isVisibleTo(this) && !w->text().trimmed().isEmpty());
}

}  // namespace plate
