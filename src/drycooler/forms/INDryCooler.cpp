#include "INDryCooler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>

#include "DatiDC.h"
#include "drycooler/ControlliDC.h"
#include "drycooler/SuonoDC.h"
#include "drycooler/StatoRunDC.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "platform/AppContext.h"
#include "properties/Interpolazioni.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/ZV1.h"
#include "ui_INDryCooler.h"

static void initDryCoolerResources() { Q_INIT_RESOURCE(drycooler_forms); }

namespace drycooler {

namespace {

/** Swallows Enter with a beep (the boxes of the form take no Enter) and reports the other keys
 *  pressed down, so that typing into one of a pair of boxes empties the other. */
class FiltroTasti : public QObject {
public:
    FiltroTasti(platform::AppContext& ctx, QLineEdit* altra, QObject* parent)
        : QObject(parent), m_ctx(ctx), m_altra(altra) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (m_ctx.ui) m_ctx.ui->beep();
            return true;
        }
        if (m_altra) m_altra->clear();
        return false;
    }

private:
    platform::AppContext& m_ctx;
    QLineEdit* m_altra;
};

// The typed boxes: the quantity each holds, the caption that names it, and whether it may stay
// empty (capacity and flow: an empty one is the other's turn).
using G = shell::Grandezza;
struct Casella {
    QLineEdit* Ui::INDryCooler::*casella;
    QLabel* Ui::INDryCooler::*didascalia;
    G grandezza;
    bool vuotaAmmessa;
};
using U = Ui::INDryCooler;
const Casella kCaselle[] = {
    {&U::QRichDc, &U::lblQRich, G::Potenza, true},     {&U::QwDc, &U::lblQw, G::Portata, true},
    {&U::TWidc, &U::lblTwi, G::Temperatura, false},    {&U::Twudc, &U::lblTwu, G::Temperatura, false},
    {&U::DTWDc, &U::lblDp, G::PerditaCarico, false},   {&U::Tadc, &U::lblTa, G::Temperatura, false},
    {&U::Altdc, &U::lblAlt, G::Altitudine, false},     {&U::LsDc_1, &U::lblLs, G::LivelloSonoro, false},
    {&U::LsDc_0, &U::lblTol, G::LivelloSonoro, false}, {&U::DistDC, &U::lblDist, G::Distanza, false},
};

QPixmap disegnoSvg(const QString& risorsa, QSize dim) {
    QPixmap p(dim);
    p.fill(Qt::transparent);
    QSvgRenderer r(risorsa);
    QPainter pt(&p);
    QSizeF s = r.defaultSize();
    s.scale(dim, Qt::KeepAspectRatio);
    r.render(&pt, QRectF(QPointF((dim.width() - s.width()) / 2, (dim.height() - s.height()) / 2), s));
    return p;
}

}  // namespace

INDryCooler::INDryCooler(platform::AppContext& ctx, ArchivioDC& archivio, QWidget* parent)
    : FormSelezione(ctx, parent, "DatiDC"), m_archivio(archivio), ui(std::make_unique<Ui::INDryCooler>()) {
    initDryCoolerResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Capacity and flow exclude each other; every box swallows Enter.
    ui->QRichDc->installEventFilter(new FiltroTasti(m_ctx, ui->QwDc, this));
    ui->QwDc->installEventFilter(new FiltroTasti(m_ctx, ui->QRichDc, this));
    for (QLineEdit* b : {ui->TWidc, ui->Twudc, ui->DTWDc, ui->Tadc, ui->Altdc, ui->LsDc_1, ui->LsDc_0, ui->DistDC})
        b->installEventFilter(new FiltroTasti(m_ctx, nullptr, this));
    // Each typed box declares its quantity and is named by its caption when refused.
    for (const Casella& c : kCaselle) {
        famiglia::dichiaraGrandezza(ui.get()->*c.casella, c.grandezza);
        (ui.get()->*c.didascalia)->setBuddy(ui.get()->*c.casella);
    }
    // A recalculation's offer stores the conditions it rated in these boxes' columns: the form
    // keeps what was typed into it beside them, and re-opens with that.
    for (auto [casella, colonna] : {std::pair{ui->TWidc, "TwiDCDig"}, std::pair{ui->Twudc, "TwoDCDig"},
                                    std::pair{ui->Tadc, "TiDCDig"}, std::pair{ui->Altdc, "AltDCDig"}})
        shell::dichiaraDigitato(casella, QLatin1String(colonna), true);
    shell::dichiaraChiave(ui->LFluidoDc, QStringLiteral("FluidoDCCod"));

    const QList<QCheckBox*> tipi{ui->chkTipo_0, ui->chkTipo_1, ui->chkTipo_2};
    for (int i = 0; i < tipi.size(); ++i) connect(tipi[i], &QCheckBox::toggled, this, [this, i] { chkTipo_Click(i); });
    connect(ui->Tasti_0, &QPushButton::clicked, this, [this] {
        if (m_ctx.objSel) m_ctx.objSel->ClearSel();
        calcola([this] { Calcolo(); });
    });
    connect(ui->Tasti_1, &QPushButton::clicked, this, [this] {
        if (m_ctx.objSel) m_ctx.objSel->ClearSel();
        reject();
    });

    correzione = [this](const ModelloDC& m) {
        return correzioneSonora(m_archivio, m, riverbero() ? 1 : 0, shell::valoreControllo(ui->DistDC), orizzontale());
    };
    disegnoTipi();
    carica([this] {
        properties::forms::caricaFluidi(m_ctx, *ui->LFluidoDc);
        if (ui->LFluidoDc->count() > 7) ui->LFluidoDc->setCurrentIndex(7);
        ui->CMargineDC->setCurrentIndex(0);
        sfondoColoreBase();
    });
}

INDryCooler::~INDryCooler() = default;

IngressiSelezioneDC INDryCooler::ingressi() const {
    auto valore = [](const QWidget* b) { return shell::valoreControllo(b); };
    IngressiSelezioneDC in;
    in.Twi = valore(ui->TWidc);
    in.Two = valore(ui->Twudc);
    const float capacita = valore(ui->QRichDc);
    in.Q = capacita * 1000;
    in.Qw = capacita > 0 ? 0 : valore(ui->QwDc);
    in.altitudine = valore(ui->Altdc);
    in.Ta = valore(ui->Tadc);
    in.dpMax = valore(ui->DTWDc);
    in.riverbero = riverbero() ? 1 : 0;
    in.distanza = valore(ui->DistDC);
    in.fluido = qint16(ui->LFluidoDc->currentIndex());
    in.nomeFluido = ui->LFluidoDc->currentText();
    in.tipi = qint16((ui->chkTipo_0->isChecked() ? 1 : 0) + (ui->chkTipo_1->isChecked() ? 10 : 0) +
                     (ui->chkTipo_2->isChecked() ? 100 : 0));
    in.orizzontale = orizzontale();
    in.LsMax = valore(ui->LsDc_1) + valore(ui->LsDc_0);
    in.margine = valore(ui->CMargineDC);
    return in;
}

void INDryCooler::caricaPosizione(const dao::Recordset& pos) {
    shell::caricaForm(m_ctx, pos, this);
    const bool orizzontale = shell::getCampoNumero(pos, QStringLiteral("insDC")) != 0;
    (orizzontale ? ui->InstDc_0 : ui->InstDc_1)->setChecked(true);
}

bool INDryCooler::orizzontale() const { return ui->InstDc_0->isChecked(); }
bool INDryCooler::riverbero() const { return ui->RivDC->isChecked(); }

void INDryCooler::showEvent(QShowEvent* e) {
    // Form_Activate: the 19th fluid (sea water) is not offered for dry coolers.
    if (ui->LFluidoDc->count() == 19) ui->LFluidoDc->removeItem(18);
    QDialog::showEvent(e);
}

void INDryCooler::chkTipo_Click(int i) {
    if (m_tipiInCorso) {
        disegnoTipi();
        return;
    }
    m_tipiInCorso = true;
    QCheckBox* box[] = {ui->chkTipo_0, ui->chkTipo_1, ui->chkTipo_2};
    if (box[i]->isChecked()) {
        if (i == 2) {
            box[0]->setChecked(false);
            box[1]->setChecked(false);
        } else {
            box[2]->setChecked(false);
        }
    }
    if (!box[0]->isChecked() && !box[1]->isChecked() && !box[2]->isChecked()) box[i]->setChecked(true);
    m_tipiInCorso = false;
    disegnoTipi();
}

void INDryCooler::disegnoTipi() {
    const int k =
        ((ui->chkTipo_0->isChecked() || ui->chkTipo_2->isChecked()) ? 1 : 0) + (ui->chkTipo_1->isChecked() ? 2 : 0);
    const QSize dim(300, 110);
    ui->Picture1->setVisible(k == 1);
    ui->Picture3->setVisible(k == 2);
    ui->Picture4->setVisible(k == 3);
    if (k == 1 && ui->Picture1->pixmap().isNull())
        ui->Picture1->setPixmap(disegnoSvg(QStringLiteral(":/drycooler/tipo-w.svg"), dim));
    if (k == 2 && ui->Picture3->pixmap().isNull())
        ui->Picture3->setPixmap(disegnoSvg(QStringLiteral(":/drycooler/tipo-g.svg"), dim));
    if (k == 3 && ui->Picture4->pixmap().isNull())
        ui->Picture4->setPixmap(disegnoSvg(QStringLiteral(":/drycooler/tipo-wg.svg"), dim));
}

bool INDryCooler::caselleRiempite() {
    for (const Casella& c : kCaselle) {
        QLineEdit* casella = ui.get()->*c.casella;
        if (c.vuotaAmmessa || !casella->text().trimmed().isEmpty()) continue;
        shell::mostraMessaggio(m_ctx, kValoreNonNumerico, QLatin1Char(' ') + (ui.get()->*c.didascalia)->text());
        casella->setFocus();
        return false;
    }
    return true;
}

void INDryCooler::Calcolo() {
    if (!m_ctx.objSel || !m_archivio.aperto()) return;
    // The typed numbers were read, or their box named, by the calculate button (the form base's
    // check of the quantities declared above); what is left is a box left empty.
    if (!caselleRiempite()) return;
    auto valore = [](const QWidget* b) { return shell::valoreControllo(b); };
    const IngressiControlliDC v{.Twi = valore(ui->TWidc), .Two = valore(ui->Twudc), .Ta = valore(ui->Tadc),
                                .distanza = valore(ui->DistDC), .capacita = valore(ui->QRichDc),
                                .portata = valore(ui->QwDc)};
    float dMin = 0, dMax = 0;
    m_archivio.limitiDistanza(&dMin, &dMax);
    const QList<int> falliti = controlliDC(v, dMin, dMax, m_archivio.maxTwin);
    if (!falliti.isEmpty()) {
        const shell::MessaggioNumerato m12 = shell::messaggioNumerato(m_ctx, kCapacitaOPortata);
        shell::mostraTesto(m_ctx, testoControlliDC(m_ctx, falliti, m_archivio.maxTwin), shell::Riquadro(m12.stile, m12.titolo));
        return;
    }

    IngressiSelezioneDC in = ingressi();

    famiglia::CorsaForm corsa;
    corsa.colonne = colonneDC();
    corsa.apriArchivio = true;
    // The result window is loaded only for a list to show, so that no hidden window lies among
    // the form's controls when the next run saves them.
    corsa.preparaSubito = false;
    corsa.righe = [&](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
        // The last inputs: row 0 of AppDc, which the result window loads its echo from.
        if (const auto& appDc = statoRunDC(m_ctx).rsAppDc) {
            dao::Recordset& rs = *appDc;
            rs.seek(QStringLiteral("="), 0);
            if (rs.noMatch()) {
                rs.addNew();
                rs.setValue(QStringLiteral("Offerta"), 0);
                rs.update();
                rs.seek(QStringLiteral("="), 0);
            }
            shell::salvaSoloForm(m_ctx, rs, this);  // the boxes, not a result window's labels
        }
        if (selezioneDC(m_ctx, m_archivio, in, c.selezione(), correzione) == EsitoSelezioneDC::FluidoFuoriCampo) {
            c.fineAttesa();
            shell::mostraMessaggio(m_ctx, kFluidoFuoriCampo);
            return std::nullopt;
        }
        m_richiesta = in;
        // The run's record, its capacity and flow completed: what the result window, its
        // recalculation and the offer position take.
        return famiglia::IngressiCorsa::di(in);
    };
    corsa.nessuna = [&] { shell::mostraMessaggio(m_ctx, kNessunModello); };
    eseguiCorsa(corsa);
    // the result window has been shown and closed: the input form stays
}

bool apriArchiviDC(platform::AppContext& ctx, ArchivioDC& archivio) {
    try {
        apriDB_DC(ctx, archivio);
        properties::Interpolazioni::apriFluidi(ctx);
    } catch (const dao::DaoError& e) {
        chiudiDB_DC(archivio);
        shell::mostraErroreArchivio(ctx, e);
        return false;
    }
    return true;
}

void apriSelezioneDC(platform::AppContext& ctx, QWidget* parent) {
    ArchivioDC archivio;
    if (!apriArchiviDC(ctx, archivio)) return;
    {
        INDryCooler form(ctx, archivio, parent);
        if (ctx.ui) ctx.ui->setBusy(false);
        form.exec();
    }
    chiudiDB_DC(archivio);
    properties::Interpolazioni::chiudiFluidi(ctx);
}

}  // namespace drycooler
