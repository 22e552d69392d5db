#include "frmEvaporatoriFTin.h"
#include "ui_frmEvaporatoriFTin.h"

#include "DatiFT.h"

#include "shelltube/evaporatori/ControlliEvapFT.h"

#include "famiglia/Corsa.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "famiglia/forms/Riapertura.h"
#include "shell/Formato.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <tuple>

#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "properties/Interpolazioni.h"
#include "properties/clsFreon.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/forms/Controls.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/RegistroAperture.h"

namespace shelltube::evaporatori {

namespace {

namespace Fl = properties::Interpolazioni;

bool vuoto(const QLineEdit* e) { return e->text().trimmed().isEmpty(); }
float numero(const QWidget* w) { return shell::valoreControllo(w); }

// The run's refrigerant object, kept so the next selection finds its tables loaded.
properties::clsFreon& freon(platform::AppContext& ctx) {
    if (!ctx.objFreon) ctx.objFreon = std::make_shared<properties::clsFreon>(ctx);
    return *ctx.objFreon;
}

}  // namespace

frmEvaporatoriFTin::frmEvaporatoriFTin(platform::AppContext& ctx, ArchivioEvapFT& archivio, QWidget* parent)
    : FormSelezione(ctx, parent, "DatiFT"), m_archivio(archivio), ui(std::make_unique<Ui::frmEvaporatoriFTin>()) {
    ui->setupUi(this);
    // Load step: the fouling factor in the regional notation.
    ui->txtFSporc->setText(QLocale().toString(0.000043, 'f', 6));
    connect(ui->Tasti_0, &QPushButton::clicked, this, [this] { Tasti_Click(0); });
    connect(ui->Tasti_1, &QPushButton::clicked, this, [this] { Tasti_Click(1); });
    connect(ui->cboRefFT, qOverload<int>(&QComboBox::activated), this, [this](int) { cboRefFT_Click(); });
    connect(ui->cboCircuiti, qOverload<int>(&QComboBox::activated), this, [this](int) { cboCircuiti_Click(); });
    connect(ui->cmbSerie, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbSerie_Click(); });
    // Typing a flow clears the outlet temperature and the reverse; emptying the capacity clears
    // a flow derived from it.
    ui->txtPAFT->installEventFilter(this);
    ui->txtUAFT->installEventFilter(this);
    connect(ui->txtPRFT, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) ui->txtPAFT->clear();
    });
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    // What each box holds, for the check of typed numbers before a run. The refrigerant's
    // temperatures, the inlet and the fouling are needed by every rating; the outlet, the flow
    // (both empty: each model's nominal flow) and the capacity (empty: no window) may be empty.
    using shell::Grandezza;
    constexpr auto R = famiglia::Vuota::Rifiutata;
    constexpr auto A = famiglia::Vuota::Ammessa;
    for (auto [casella, g, vuota] : {std::tuple<QWidget*, Grandezza, famiglia::Vuota>{ui->txtTEFT, Grandezza::Temperatura, R},
                                     {ui->txtTC, Grandezza::Temperatura, R},
                                     {ui->txtIAFT, Grandezza::Temperatura, R},
                                     {ui->txtUAFT, Grandezza::Temperatura, A},
                                     {ui->txtSurr, Grandezza::DifferenzaTemperatura, R},
                                     {ui->txtSottoRFR, Grandezza::DifferenzaTemperatura, R},
                                     {ui->txtPAFT, Grandezza::Portata, A},
                                     {ui->txtPRFT, Grandezza::Potenza, A},
                                     {ui->txtFSporc, Grandezza::Sporcamento, R}})
        famiglia::dichiaraGrandezza(casella, g, vuota);
    // What an offer stores to come back as it was made, in any language: the lists by key, the
    // outlet and flow as typed (the print step writes the rated ones in their columns).
    shell::dichiaraChiave(ui->cboFluido, QStringLiteral("FluidoCod"),
                          [&ctx](const QString& t) { return properties::forms::codiceFluido(ctx, t); });
    shell::dichiaraChiave(ui->cboSetti, QStringLiteral("DistSettiCod"));
    shell::dichiaraDigitato(ui->txtUAFT, QStringLiteral("twoutDig"));
    shell::dichiaraDigitato(ui->txtPAFT, QStringLiteral("qwDig"));
    carica([this] {
        caricaListe();
        sfondoColoreBase();
    });
    // The translation fills the pitch list: every pitch.
    ui->cboSetti->setCurrentIndex(0);
}

frmEvaporatoriFTin::~frmEvaporatoriFTin() = default;

bool frmEvaporatoriFTin::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty()) {
            if (o == ui->txtPAFT) ui->txtUAFT->clear();
            if (o == ui->txtUAFT) ui->txtPAFT->clear();
        }
    } else if (e->type() == QEvent::FocusIn) {
        if (auto* l = qobject_cast<QLineEdit*>(o)) l->selectAll();
    }
    return QDialog::eventFilter(o, e);
}

void frmEvaporatoriFTin::showEvent(QShowEvent* e) {
    // The sea-water entry (position 18 of a 19-item list) is not offered to the evaporators.
    if (ui->cboFluido->count() == 19) ui->cboFluido->removeItem(18);
    QDialog::showEvent(e);
}

void frmEvaporatoriFTin::caricaListe() {
    int r22 = -1;
    for (const RefrigeranteEvap& r : m_archivio.refrigeranti(&r22)) ui->cboRefFT->addItem(r.nome, r.codice);
    if (r22 >= 0) ui->cboRefFT->setCurrentIndex(r22);
    cboRefFT_Click();
    properties::forms::caricaFluidi(m_ctx, *ui->cboFluido);
    ui->cboCircuiti->setCurrentIndex(0);
    cboCircuiti_Click();
    ui->cboMargineFT->setCurrentIndex(1);
    ui->cboFluido->setCurrentIndex(0);
}

void frmEvaporatoriFTin::cboRefFT_Click() {
    ui->txtSurr->setText(ui->cboRefFT->currentText() == QLatin1String("R407C") ? QStringLiteral("8")
                                                                               : QStringLiteral("4"));
}

void frmEvaporatoriFTin::cboCircuiti_Click() {
    const ListaScelta s = m_archivio.serieEvap(int(numero(ui->cboCircuiti)));
    if (s.scelta < 0) return;  // no model with that many circuits: the list stays
    ui->cmbSerie->clear();
    ui->cmbSerie->addItems(s.voci);
    ui->cmbSerie->setCurrentIndex(s.scelta);
    cmbSerie_Click();
}

void frmEvaporatoriFTin::cmbSerie_Click() {
    const QStringList m = m_archivio.modelliEvap(ui->cmbSerie->currentText());
    if (m.isEmpty()) return;
    ui->lstModelli->clear();
    ui->lstModelli->addItems(m);
    ui->lstModelli->selectAll();
}

CaselleEvapFT frmEvaporatoriFTin::caselle() const {
    CaselleEvapFT d;
    d.refrigerante = ui->cboRefFT->currentText();
    d.codiceRefrigerante = ui->cboRefFT->currentData().toInt();
    d.Te = numero(ui->txtTEFT);
    d.dTsurr = numero(ui->txtSurr);
    d.Tc = numero(ui->txtTC);
    d.sottoraffreddamento = numero(ui->txtSottoRFR);
    d.circuiti = qint16(qRound(numero(ui->cboCircuiti)));
    d.fluido = qint16(ui->cboFluido->currentIndex());
    d.Tw1 = numero(ui->txtIAFT);
    d.uscitaData = !vuoto(ui->txtUAFT);
    d.Tw2 = numero(ui->txtUAFT);
    d.setti = qint16(qMax(0, ui->cboSetti->currentIndex()));
    d.portata = numero(ui->txtPAFT);
    d.Rf = double(numero(ui->txtFSporc));
    d.Qrichiesta = numero(ui->txtPRFT);
    d.conRichiesta = !vuoto(ui->txtPRFT);
    d.margine = numero(ui->cboMargineFT);
    d.serie = ui->cmbSerie->currentText();
    for (int i = 0; i < ui->lstModelli->count(); ++i)
        if (ui->lstModelli->item(i)->isSelected()) d.modelli << ui->lstModelli->item(i)->text();
    return d;
}

bool frmEvaporatoriFTin::controlliFT() {
    const comune::RiscontriFT r = controlliEvapFT(m_ctx, caselle());
    return shell::ControlloIngressi::esito(m_ctx, r.testo, r.stile);
}

IngressiEvapFT frmEvaporatoriFTin::ingressiRisultati() const {
    IngressiEvapFT r;
    r.caselle = m_corsa;
    r.colonnaTw2 = m_esito.colonnaTw2;
    for (int i = 0; i < ui->cboSetti->count(); ++i) r.vociSetti << ui->cboSetti->itemText(i);
    r.archivio = &m_archivio;
    return r;
}

bool frmEvaporatoriFTin::calcoloFasciTubieri() {
    SelezioneEvapFT s(m_ctx, m_archivio, freon(m_ctx), famiglia::selezioneCondivisa(m_ctx));
    m_corsa = caselle();
    m_esito = s.calcola(m_corsa);
    if (m_esito.portataDerivata > 0) ui->txtPAFT->setText(QLocale().toString(m_esito.portataDerivata, 'f', 1));
    return m_esito.righe >= 1;
}

void frmEvaporatoriFTin::Tasti_Click(int indice) {
    if (m_ctx.objSel) m_ctx.objSel->ClearSel();
    if (indice == 1) {
        reject();
        return;
    }
    calcola([this] {
        if (!controlliFT()) return;
        const CaselleEvapFT d = caselle();
        if (d.serie.size() > 1 && d.serie.at(1) == QLatin1Char('F') && d.refrigerante == QLatin1String("R134a"))
            shell::mostraMessaggio(m_ctx, QStringLiteral("23"), {platform::vbExclamation, QString()});
        // Water evaporated below its freezing limit: the warning goes with the rows, and takes
        // the place of "no evaporator" when the water cannot be rated at all.
        const QString gelo = avvisoGeloEvapFT(m_ctx, d);
        famiglia::CorsaForm corsa;
        corsa.colonne = colonneEvapFT();
        corsa.righe = [&](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
            if (calcoloFasciTubieri() && !gelo.isEmpty()) {
                c.fineAttesa();
                shell::mostraTesto(m_ctx, gelo, {platform::vbExclamation, QString()});
            }
            return famiglia::IngressiCorsa::di(ingressiRisultati());  // goes with the list
        };
        corsa.nessuna = [&] {
            if (gelo.isEmpty()) {
                shell::mostraMessaggio(m_ctx, QStringLiteral("FTNoScelta"), {platform::vbExclamation, QString(), {}, true});
            } else {
                shell::mostraTesto(m_ctx, gelo, {platform::vbExclamation, QString(), {}, true});
            }
        };
        eseguiCorsa(corsa);
    });
}

namespace {

// The evaporator archive and the fluid tables, open while the input form is: opened by the entry
// and by the re-opening of an offer, closed when the form has closed. An archive that cannot be
// opened is named in a message box and leaves nothing open.
std::unique_ptr<ArchivioEvapFT> apriArchivi(platform::AppContext& ctx) {
    try {
        auto archivio = std::make_unique<ArchivioEvapFT>(ctx);
        Fl::apriFluidi(ctx);
        return archivio;
    } catch (const dao::DaoError& e) {
        shell::mostraErroreArchivio(ctx, e);
        return nullptr;
    }
}

void chiudiArchivi(platform::AppContext& ctx, std::unique_ptr<ArchivioEvapFT>& archivio) {
    archivio.reset();
    Fl::chiudiFluidi(ctx);
}

}  // namespace

void apriSelezioneEvapFT(platform::AppContext& ctx, QWidget* parent) {
    std::unique_ptr<ArchivioEvapFT> archivio = apriArchivi(ctx);
    if (!archivio) return;
    {
        frmEvaporatoriFTin form(ctx, *archivio, parent);
        form.exec();
    }
    chiudiArchivi(ctx, archivio);
}

void riapriFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
    std::unique_ptr<ArchivioEvapFT> archivio = apriArchivi(ctx);
    if (!archivio) return;
    {
        frmEvaporatoriFTin form(ctx, *archivio, lista);
        famiglia::riapriPosizione(ctx, {numero, apriScheda, lista}, form, QStringLiteral("posEvaporatoriFT"),
                                  [&](QDialog&, dao::Recordset& pos) {
                                      // The circuits list the series, the series its models; then
                                      // every stored box as it was stored.
                                      shell::caricaForm(ctx, pos, &form);
                                      form.cboCircuiti_Click();
                                      shell::caricaForm(ctx, pos, &form);
                                      form.cmbSerie_Click();
                                      shell::caricaForm(ctx, pos, &form);
                                  });
    }
    chiudiArchivi(ctx, archivio);
}

}  // namespace shelltube::evaporatori
