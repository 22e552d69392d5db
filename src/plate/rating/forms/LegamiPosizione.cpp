#include "LegamiPosizione.h"

#include "plate/rating/MacchinaPiastre.h"

#include "shell/forms/Controls.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace plate {

namespace {

// Text boxes: the column the sheet prints the value from (the print step rewrites it) and the
// column of the typed value; boxes the sheet does not print have one column of their own. The
// names are those of all five forms (water/water: primary = cold side, secondary = hot side).
struct Casella {
    const char* nome;
    const char* colonna;
    const char* digitato;
};
const Casella kCaselle[] = {
    {"txtCap", "QtRic", "QtRicDig"},  // required capacity, kW
    {"txtPa", "QtRic", "QtRicDig"},   // desuperheater: absorbed power, kW
    {"txtPf", "PfRic", nullptr},      // desuperheater: refrigerating capacity, kW
    {"txtNPiastre", "NPRic", nullptr},
    {"txtTe", "TE", "TEDig"},
    {"txtTeMedia", "TEMedia", "TEMediaDig"},
    {"txtTeDew", "TEDew", "TEDewDig"},
    {"txtTc", "TC", "TCDig"},
    {"txtTcMedia", "TCMedia", "TCMediaDig"},
    {"txtTcBubble", "TCBubble", "TCBubbleDig"},
    {"txtDTSurr", "DTSurr", "DTSurrDig"},
    {"txtDTSub", "DTSott", "DTSottDig"},
    {"txtTScarico", "TScarico", "TScaricoDig"},
    {"txtTwi", "Twin", "TwinDig"},
    {"txtTwu", "Twout", "TwoutDig"},
    {"txtqw", "qw:0.00", "qwDig"},
    {"txtTwiPri", "Twin", "TwinDig"},
    {"txtTwuPri", "Twout", "TwoutDig"},
    {"txtqwPri", "qw:0.00", "qwDig"},
    {"txtTwiSec", "TwinCaldo", "TwinCaldoDig"},
    {"txtTwuSec", "TwoutCaldo", "TwoutCaldoDig"},
    {"txtqwSec", "QWC:0.00", "QWCDig"},
    {"txtDpwMaxF", "DpwMaxF", nullptr},  // water/water: pressure-drop limits, kPa
    {"txtDpwMaxC", "DpwMaxC", nullptr},
    {"txtPe", "PeRic", nullptr},      // economizer: evaporating pressure, bar
    {"txtql", "qlRic", nullptr},      // economizer: liquid flow, m³/h
    {"txtTSub", "TSubRic", nullptr},  // economizer: subcooled liquid temperature
};

// Lists: the column of the sheet (a text, or the number an item shows) and the key column.
struct Lista {
    const char* nome;
    const char* colonna;
    const char* chiave;
};
const Lista kListe[] = {
    {"cboMargineFT", "Margine", "MargineCod"},
    {"cmbFluidi", nullptr, "FluidoCod"},  // its Tag: "Fluido", the desuperheater's "Fluidi"
    {"cmbFluidiPri", "Fluido", "FluidoCod"},
    {"cmbFluidiSec", "FluidoCaldo", "FluidoCaldoCod"},
    {"cmbFS", "FSporc", "FSporcCod"},
    {"cmbFSSec", "FSporc", "FSporcCod"},
    {"cmbFSPri", "FSporcPri", "FSporcPriCod"},
};

const QChar kSeparatoreModelli = QLatin1Char(';');

// The chosen models ("P15;P25") and the standard-only box are stored through hidden text boxes
// bound to columns of their own, which follow the control.
void specchio(QWidget& form, const QString& colonna, QObject* controllo, std::function<QString()> stato) {
    auto* s = new QLineEdit(&form);
    s->setObjectName(QStringLiteral("txt") + colonna);
    s->hide();
    shell::setTag(s, colonna);
    auto segui = [s, stato = std::move(stato)] { s->setText(stato()); };
    if (auto* c = qobject_cast<QCheckBox*>(controllo)) QObject::connect(c, &QCheckBox::toggled, s, segui);
    if (auto* l = qobject_cast<QListWidget*>(controllo)) QObject::connect(l, &QListWidget::itemSelectionChanged, s, segui);
    QObject::connect(s, &QLineEdit::textChanged, s, [segui](const QString& t) {
        if (t.isEmpty()) segui();
    });
    segui();
}

QStringList scelti(const QListWidget* lista) {
    QStringList m;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) m << lista->item(i)->text();
    return m;
}

}  // namespace

void legaPosizione(platform::AppContext& ctx, QWidget& form) {
    for (const Casella& c : kCaselle)
        if (auto* w = form.findChild<QLineEdit*>(QLatin1String(c.nome))) {
            shell::setTag(w, QLatin1String(c.colonna));
            if (c.digitato) shell::dichiaraDigitato(w, QLatin1String(c.digitato));
        }
    // Fluids are listed in code order, the same in every language: the position is the code, and
    // an archived name of any language gives it.
    auto fluido = [&ctx](const QString& testo) { return codiceFluido(ctx, testo, false); };
    for (const Lista& l : kListe)
        if (auto* w = form.findChild<QComboBox*>(QLatin1String(l.nome))) {
            if (l.colonna) shell::setTag(w, QLatin1String(l.colonna));
            if (QLatin1String(l.nome) == QLatin1String("cmbFluidi") && shell::tagOf(w).isEmpty())
                shell::setTag(w, QStringLiteral("Fluido"));
            const bool listaFluidi = QLatin1String(l.nome).startsWith(QLatin1String("cmbFluidi"));
            shell::dichiaraChiave(w, QLatin1String(l.chiave), listaFluidi ? std::function<int(const QString&)>(fluido)
                                                                         : std::function<int(const QString&)>());
        }
    if (auto* gas = form.findChild<QComboBox*>(QStringLiteral("cmbGas")))
        shell::setTag(gas, QStringLiteral("Refrigerante"));
    if (auto* standard = form.findChild<QCheckBox*>(QStringLiteral("chkSTDOnly")))
        specchio(form, QStringLiteral("SoloStandard"), standard,
                 [standard] { return standard->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); });
    if (auto* lista = form.findChild<QListWidget*>(QStringLiteral("lstModelli")))
        specchio(form, QStringLiteral("ModelliScelti"), lista, [lista] { return scelti(lista).join(kSeparatoreModelli); });
}

}  // namespace plate
