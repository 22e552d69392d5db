/*
 * Drives the water/water exchanger input form and its entry points from the menu and the offer
 * list. The load step fills the series list, and a series choice refills the pass options and the
 * model list through serieScelta, which in turn fires passiScelti, so the two handlers always run
 * in that order. m_caricamento stops the pass handler from writing defaults while a stored
 * position is being loaded. The calculate button checks the inputs, then runs the selection one
 * row at a time, keeping each run's input in m_corsa. The result window reads that input through
 * ingressiRisultati together with a pointer to the archive.
 */
#include "frmScambiatoriWW.h"
#include "ui_frmScambiatoriWW.h"

#include "DatiCFTWW.h"
#include "SessioneCondensatori.h"

#include "shelltube/condensatori/ControlliWWFT.h"

#include "famiglia/Corsa.h"
#include "famiglia/forms/Caselle.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "famiglia/forms/Riapertura.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "properties/Interpolazioni.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"

#include <QListWidget>
#include <QShowEvent>
#include <tuple>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped here at file scope; the
// constructor calls it before the icons of ":/condensatoriFT/" are loaded.
static void initRisorseScambiatoriWW() { Q_INIT_RESOURCE(condensatori_forms); }

namespace shelltube::condensatori {

namespace {

namespace Fl = properties::Interpolazioni;

// Position of sea water in the fluid lists that caricaFluidi fills; removing it shifts every later
// fluid down by one.
constexpr int kAcquaDiMare = 18;

// Whitespace-only text counts as not typed; the conXxx flags of input() and the pass default both
// depend on this test.
bool digitata(const QLineEdit* e) { return !e->text().trimmed().isEmpty(); }

}  // namespace

frmScambiatoriWW::frmScambiatoriWW(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent)
    : FormSelezione(ctx, parent, "DatiCFTWW"), m_ft(ft), ui(std::make_unique<Ui::frmScambiatoriWW>()) {
    // Must come before the icons below, which are read from this resource.
    initRisorseScambiatoriWW();
    ui->setupUi(this);
    ui->Tasti_0->setIcon(shell::iconaSvg(QStringLiteral(":/condensatoriFT/calcola.svg")));
    ui->Tasti_1->setIcon(shell::iconaSvg(QStringLiteral(":/condensatoriFT/esci.svg")));
    // Only a title and a close button, with no minimize or maximize, and a fixed-size dialog
    // border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Each of these boxes selects its whole text when it gets focus, so typing replaces the old
    // value.
    for (QLineEdit* e : {ui->txtIAFT, ui->txtUAFT, ui->txtPAFT, ui->txt_qwM, ui->txtTwoutM, ui->txtTwinM, ui->txtFSporc,
                         ui->txtFSporcM, ui->txtPRFT})
        famiglia::selezionaTestoAlFuoco(e);
    // A flow typed on a side clears that side's outlet, and the reverse.
    famiglia::svuotaDigitando(ui->txtPAFT, {ui->txtUAFT}, puntoInVirgola());
    // Together with the line above, typing in either the tube flow or the tube outlet clears the
    // other, so at most one of them stays typed.
    famiglia::svuotaDigitando(ui->txtUAFT, {ui->txtPAFT}, puntoInVirgola());
    famiglia::svuotaDigitando(ui->txt_qwM, {ui->txtTwoutM}, puntoInVirgola());
    famiglia::svuotaDigitando(ui->txtTwoutM, {ui->txt_qwM}, puntoInVirgola());
    // The inlets are needed by every rating; an outlet, a flow, the capacity and the foulings (they
    // open empty: no fouling) may be left empty.
    using shell::Grandezza;
    constexpr auto R = famiglia::Vuota::Rifiutata;
    constexpr auto A = famiglia::Vuota::Ammessa;
    // Each entry pairs a box with its quantity and with whether an empty box is accepted; only the
    // two inlets reject an empty value.
    for (auto [casella, g, vuota] : {std::tuple<QWidget*, Grandezza, famiglia::Vuota>{ui->txtIAFT, Grandezza::Temperatura, R},
                                     {ui->txtUAFT, Grandezza::Temperatura, A},
                                     {ui->txtTwinM, Grandezza::Temperatura, R},
                                     {ui->txtTwoutM, Grandezza::Temperatura, A},
                                     {ui->txtPAFT, Grandezza::Portata, A},
                                     {ui->txt_qwM, Grandezza::Portata, A},
                                     {ui->txtPRFT, Grandezza::Potenza, A},
                                     {ui->txtFSporc, Grandezza::Sporcamento, A},
                                     {ui->txtFSporcM, Grandezza::Sporcamento, A}})
        famiglia::dichiaraGrandezza(casella, g, vuota);
    // What an offer stores to come back as it was made, in any language: both fluids by their
    // codes, outlets and flows as typed (the print step writes the rated ones in their columns).
    auto fluido = [this](const QString& t) { return properties::forms::codiceFluido(m_ctx, t); };
    shell::dichiaraChiave(ui->cboFluido, QStringLiteral("FluidoCod"), fluido);
    shell::dichiaraChiave(ui->cmbFluidoMantello, QStringLiteral("FluidoMantelloCod"), fluido);
    for (auto [casella, colonna] : {std::pair<QWidget*, const char*>{ui->txtUAFT, "Tt2Dig"},
                                    {ui->txtPAFT, "MtDig"},
                                    {ui->txtTwoutM, "Tm2Dig"},
                                    {ui->txt_qwM, "MmDig"}})
        shell::dichiaraDigitato(casella, QString::fromLatin1(colonna));
    // Both buttons go through Tasti_Click, with index 0 for calculate and 1 for exit.
    connect(ui->Tasti_0, &QToolButton::clicked, this, [this] { Tasti_Click(0); });
    connect(ui->Tasti_1, &QToolButton::clicked, this, [this] { Tasti_Click(1); });
    connect(ui->cmbSerie, &QComboBox::currentIndexChanged, this, [this] { serieScelta(); });
    connect(ui->cmbPassi, &QComboBox::currentIndexChanged, this, [this] { passiScelti(); });

    // Inside the blocker, addItems would select index 0 silently; resetting to -1 and then
    // choosing 0 outside the blocker makes currentIndexChanged fire exactly once, which runs
    // serieScelta. With no "R" series, only the last line runs, on whatever the design list holds.
    carica([this] {
        // The series of the archive whose names start with "R" (RK, RL); the first one chosen lists
        // its models and passes, and the pass handler derives the tube outlet (40 - 6 = 34).
        const QStringList serie = m_ft.serie(QStringLiteral("R"));
        if (!serie.isEmpty()) {
            const QSignalBlocker b(ui->cmbSerie);
            ui->cmbSerie->clear();
            ui->cmbSerie->addItems(serie);
            ui->cmbSerie->setCurrentIndex(-1);
        }
        ui->cmbSerie->setCurrentIndex(0);
    });
}

frmScambiatoriWW::~frmScambiatoriWW() = default;

void frmScambiatoriWW::riempiListe() {
    ui->cboFluido->clear();
    properties::forms::caricaFluidi(m_ctx, *ui->cboFluido);
    ui->cmbFluidoMantello->clear();
    properties::forms::caricaFluidi(m_ctx, *ui->cmbFluidoMantello);
    // Sea water is offered in the tubes only.
    if (ui->cmbFluidoMantello->count() > kAcquaDiMare) ui->cmbFluidoMantello->removeItem(kAcquaDiMare);
    // Index 1 of the margin list is the opening margin, which input() reads through
    // valoreControllo.
    ui->cboMargineFT->setCurrentIndex(1);
    ui->cboFluido->setCurrentIndex(0);
    // The shell side opens with a fluid chosen (water), like the tube side.
    ui->cmbFluidoMantello->setCurrentIndex(0);
    try {
        // Translation runs only when the texts table is open; a DaoError leaves the design texts
        // in place.
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
        // no texts for the language: the design texts stay
    }
}

void frmScambiatoriWW::showEvent(QShowEvent* e) {
    // Sea water (the 19th fluid) is not offered in the tubes either.
    if (ui->cboFluido->count() == 19) ui->cboFluido->removeItem(kAcquaDiMare);
    FormSelezione::showEvent(e);
}

// --- series, passes, models ----------------------------------------------------------------------

void frmScambiatoriWW::elencaModelli() {
    QStringList modelli;
    // The list's current texts go in as the starting list; whatever caricaModelliCondFT leaves in
    // it replaces the list, and every model starts selected.
    for (int i = 0; i < ui->lstModelli->count(); ++i) modelli << ui->lstModelli->item(i)->text();
    m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), ui->cmbPassi->currentIndex(), 0);
    ui->lstModelli->clear();
    ui->lstModelli->addItems(modelli);
    ui->lstModelli->selectAll();
}

void frmScambiatoriWW::serieScelta() {
    if (ui->cmbSerie->currentIndex() < 0) return;
    QStringList modelli;
    // The returned type decides the pass options: 0 gives "1" and "2", anything else gives "2" and
    // "4".
    const int tipo = m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), ui->cmbPassi->currentIndex(), 0);
    ui->lstModelli->clear();
    ui->lstModelli->addItems(modelli);
    ui->lstModelli->selectAll();
    {
        const QSignalBlocker b(ui->cmbPassi);
        ui->cmbPassi->clear();
        if (tipo == 0)
            ui->cmbPassi->addItems({QStringLiteral("1"), QStringLiteral("2")});
        else
            ui->cmbPassi->addItems({QStringLiteral("2"), QStringLiteral("4")});
        // Same pattern as the load step: -1 under the blocker, then 0 outside it, so passiScelti
        // runs once even when the index was already 0.
        ui->cmbPassi->setCurrentIndex(-1);
    }
    ui->cmbPassi->setCurrentIndex(0);  // the pass handler: defaults and the model list
}

void frmScambiatoriWW::passiScelti() {
    if (ui->cmbPassi->currentIndex() < 0) return;
    impostaCondizioniPassi();
    elencaModelli();
}

void frmScambiatoriWW::impostaCondizioniPassi() {
    // nPassi is the chosen option's value rounded to an integer, not the combo position; for
    // example, option "4" at position 1 gives 4.
    m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(ui->cmbPassi))));
    // No default is written during a load or when the outlet is empty, that is, when the tube flow
    // drives the rating.
    if (m_caricamento || !digitata(ui->txtUAFT)) return;
    // The tube outlet follows the inlet in the direction the two typed values have.
    const double tin = famiglia::valoreCasella(ui->txtIAFT), tout = famiglia::valoreCasella(ui->txtUAFT);
    const bool primo = ui->cmbPassi->currentIndex() == 0;
    // Example: inlet 40 and outlet 45 (rising) give 45 with the first pass option and 50 with the
    // second; inlet 40 and outlet 34 (falling) give 34 and 30.
    const double uscita = tout >= tin ? tin + (primo ? 5 : 10) : tin - (primo ? 6 : 10);
    ui->txtUAFT->setText(shell::formatta(uscita, QStringLiteral("0")));
}

void frmScambiatoriWW::caricaPosizione(const dao::Recordset& posizione) {
    m_caricamento = true;
    shell::caricaForm(m_ctx, posizione, this);
    // The stored series lists its models and passes; then every stored value again, as stored.
    const QString npassi = shell::getCampoTesto(posizione, QStringLiteral("NPassi")).trimmed();
    // Lists the stored series' models and pass options; its pass handler writes no defaults
    // because m_caricamento is set.
    serieScelta();
    const int pos = ui->cmbPassi->findText(npassi);
    // A stored pass count that is not among the options falls back to the first one.
    ui->cmbPassi->setCurrentIndex(pos >= 0 ? pos : 0);
    // Loaded a second time because serieScelta and the pass change have rebuilt the lists and may
    // have replaced stored values.
    shell::caricaForm(m_ctx, posizione, this);
    // Set again from the restored combo, because the second load may have changed the pass option.
    m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(ui->cmbPassi))));
    elencaModelli();
    m_caricamento = false;
}

// --- checks and run --------------------------------------------------------------------------------

InputAcquaAcqua frmScambiatoriWW::input() const {
    InputAcquaAcqua in;
    auto v = [](const QLineEdit* e) { return famiglia::valoreCasella(e); };
    // The fluids go by list position; showEvent and riempiListe remove sea water, which moves the
    // positions after it.
    in.fluidoTubi = short(ui->cboFluido->currentIndex());
    in.fluidoMantello = short(ui->cmbFluidoMantello->currentIndex());
    in.Tt1 = v(ui->txtIAFT);
    in.conTt2 = digitata(ui->txtUAFT);
    in.Tt2 = v(ui->txtUAFT);
    in.Mt = v(ui->txtPAFT);
    in.Tm1 = v(ui->txtTwinM);
    in.conTm1 = digitata(ui->txtTwinM);
    in.conTm2 = digitata(ui->txtTwoutM);
    in.Tm2 = v(ui->txtTwoutM);
    in.Mm = v(ui->txt_qwM);
    in.QtRichiesta = v(ui->txtPRFT);
    in.conRichiesta = digitata(ui->txtPRFT);
    in.margine = double(shell::valoreControllo(ui->cboMargineFT));
    in.RfTubi = v(ui->txtFSporc);
    in.RfMantello = v(ui->txtFSporcM);
    // Only the models still selected in the list are rated.
    in.modelli = famiglia::modelliScelti(ui->lstModelli);
    in.serie = ui->cmbSerie->currentText();
    // Taken from the archive, so it holds whatever value the last pass change or load stored
    // there.
    in.passi = m_ft.nPassi;
    return in;
}

IngressiCFTWW frmScambiatoriWW::ingressiRisultati() const {
    IngressiCFTWW r;
    // A copy of the last run's input, not of the form as it is now.
    r.input = m_corsa;
    r.posPassi = ui->cmbPassi->currentIndex();
    // The result window keeps a pointer to the archive, which must outlive it; the openers keep
    // the session alive around exec.
    r.archivio = &m_ft;
    return r;
}

bool frmScambiatoriWW::controlliSWWFT() {
    const comune::RiscontriFT r = controlliWWFT(m_ctx, input());
    return shell::ControlloIngressi::esito(m_ctx, r.testo, r.stile);
}

void frmScambiatoriWW::Tasti_Click(int indice) {
    // Both buttons record the caller and clear the shared selection, so a previous run's rows
    // never carry over, even on exit.
    m_ft.formChiamante = QStringLiteral("frmScambiatoriWW");
    famiglia::selezioneCondivisa(m_ctx).ClearSel();
    if (indice == 1) {
        accept();
        return;
    }
    calcola([this] {
        if (!controlliSWWFT()) return;
        famiglia::CorsaForm corsa;
        corsa.colonne = colonneWWFT();
        corsa.righe = [this](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
            // Read again for each run, so a pass change since the last run takes effect.
            m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(ui->cmbPassi))));
            m_corsa = input();
            const EsitoAcquaAcqua e = calcoloScambiatoriWW(m_ft, c.selezione(), m_corsa);
            // When the run derives the tube flow, it is written back with one decimal, so the form
            // shows the flow the rows were rated with.
            if (e.portataTubiDerivata)
                ui->txtPAFT->setText(shell::formatta(*e.portataTubiDerivata, QStringLiteral("0.0")));
            return famiglia::IngressiCorsa::di(ingressiRisultati());  // goes with the list
        };
        // Shown when the run yields no model.
        corsa.nessuna = [this] {
            shell::mostraMessaggio(m_ctx, QStringLiteral("SWWFTNoSce"),
                                   {platform::vbExclamation | platform::vbOKOnly, QString(), {}, true});
        };
        eseguiCorsa(corsa);
    });
}

// --- entry, re-opening, registration ------------------------------------------------------------

void riapriWWS(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
    try {
        // The session owns the archive; the form is declared after it, so the form is destroyed
        // first while ft() is still valid.
        SessioneCondensatori sessione(ctx);
        frmScambiatoriWW form(ctx, sessione.ft(), lista);
        // The fluid lists must be filled before the stored position is loaded, or the stored
        // fluids would find no items to select.
        form.riempiListe();
        famiglia::riapriPosizione(ctx, {numero, apriScheda, lista}, form, QStringLiteral("posCondensatoriFT"),
                                  [&](QDialog&, dao::Recordset& pos) { form.caricaPosizione(pos); });
    } catch (const dao::DaoError& e) {
        // A missing or damaged archive becomes a message instead of an exception escaping to the
        // caller.
        erroreArchivio(ctx, e);
    }
}

void apriSelezioneWW(platform::AppContext& ctx, QWidget* parent) {
    try {
        SessioneCondensatori sessione(ctx);
        frmScambiatoriWW form(ctx, sessione.ft(), parent);
        form.riempiListe();
        form.exec();
    } catch (const dao::DaoError& e) {
        erroreArchivio(ctx, e);
    }
}

}  // namespace shelltube::condensatori
