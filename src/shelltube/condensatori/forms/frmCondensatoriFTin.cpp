/*
 * Implements the condenser input form. The constructor sets up the design, the number checks and
 * the handlers, then the load step picks the first "CF" series, whose handler chain fills the
 * passes, defaults and models. A series change reloads models and passes; a pass change writes
 * per-pass water defaults, then lists models; a length change relists. m_caricamento, set
 * throughout caricaPosizione, keeps handlers from writing defaults over stored values. Calculate
 * checks the inputs, keeps them in m_corsa and rates through the base's run.
 */
#include "frmCondensatoriFTin.h"

#include "ui_frmCondensatoriFTin.h"

#include "frmDesurriscaldatori.h"

#include "shelltube/condensatori/ControlliCondFT.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "famiglia/forms/Caselle.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"

namespace shelltube::condensatori {

frmCondensatoriFTin::frmCondensatoriFTin(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent)
    : FormCondensatoriFT(ctx, ft, parent), ui(std::make_unique<Ui::frmCondensatoriFTin>()) {
    ui->setupUi(this);
    ui->Tasti_0->setIcon(shell::iconaSvg(QStringLiteral(":/condensatoriFT/calcola.svg")));
    ui->Tasti_1->setIcon(shell::iconaSvg(QStringLiteral(":/condensatoriFT/esci.svg")));
    preparaControlli();
    for (QLineEdit* e : {ui->txtSottoRFR, ui->txtPRFT}) famiglia::selezionaTestoAlFuoco(e);
    famiglia::dichiaraGrandezza(ui->txtSottoRFR, shell::Grandezza::DifferenzaTemperatura, famiglia::Vuota::Rifiutata);
    // The condenser opens with a fouling factor, which its rating needs.
    famiglia::dichiaraGrandezza(ui->txtFSporc, shell::Grandezza::Sporcamento, famiglia::Vuota::Rifiutata);
    famiglia::dichiaraGrandezza(ui->txtPRFT, shell::Grandezza::Potenza);

    connect(ui->cmbSerie, &QComboBox::currentIndexChanged, this, [this] { serieScelta(); });
    connect(ui->cmbPassi, &QComboBox::currentIndexChanged, this, [this] { passiScelti(); });
    const QRadioButton* lunghezze[] = {ui->optLung_0, ui->optLung_1, ui->optLung_2};
    for (int i = 0; i < 3; ++i)
        connect(lunghezze[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) lunghezzaScelta(2 * i);
        });
    connect(ui->cboRefFT, &QComboBox::currentIndexChanged, this, [this] {
        // Skipped while loading and while the list is empty. "R22" sets a gas temperature of 90,
        // any other refrigerant 80.
        if (m_caricamento || ui->cboRefFT->currentIndex() < 0) return;
        ui->txtTSurr->setText(ui->cboRefFT->currentText() == QLatin1String("R22") ? QStringLiteral("90")
                                                                                    : QStringLiteral("80"));
    });
    connect(ui->cboFluido, &QComboBox::currentIndexChanged, this, [this](int pos) {
        // Only the fluid at position 18 writes a fouling factor. Every other position leaves the
        // box as it is.
        if (m_caricamento || pos != 18) return;
        ui->txtFSporc->setText(shell::formatta(0.000086, QStringLiteral("0.000000")));
    });

    // Load step: the condenser series ("CF..."), the first one with its passes and defaults, then
    // the refrigerant and fluid lists.
    carica([this] {
        riempiSerie(ui->cmbSerie, QStringLiteral("CF"));
        // Setting -1 and then 0 makes the second call a real change, so serieScelta runs even when
        // the design's own items were kept.
        ui->cmbSerie->setCurrentIndex(-1);
        ui->cmbSerie->setCurrentIndex(0);
        ui->cmbPassi->setCurrentIndex(0);
        ui->txtIAFT->setText(shell::formatta(29.4, QStringLiteral("0.0")));
        ui->txtFSporc->setText(shell::formatta(0.000043, QStringLiteral("0.000000")));
        riempiListe(ui->cboRefFT, ui->cboFluido, ui->cboMargineFT);
    });
}

frmCondensatoriFTin::~frmCondensatoriFTin() = default;

// --- model list, lengths, passes ---------------------------------------------------------------

void frmCondensatoriFTin::serieScelta() {
    if (ui->cmbSerie->currentIndex() < 0) return;
    // The length code comes from the radio buttons: 4, 2, or 0 when neither of those two is
    // checked.
    m_codAllung = ui->optLung_2->isChecked() ? 4 : (ui->optLung_1->isChecked() ? 2 : 0);
    QStringList modelli;
    for (int i = 0; i < ui->lstModelli->count(); ++i) modelli << ui->lstModelli->item(i)->text();
    // Returns the series type, which decides whether the pass list is "1", "2" or "2", "4".
    const int tipo = m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), ui->cmbPassi->currentIndex(),
                                              m_codAllung);
    ui->lstModelli->clear();
    ui->lstModelli->addItems(modelli);
    ui->lstModelli->selectAll();
    riempiPassi(ui->cmbPassi, tipo);
    // The blocked refill leaves the pass list at 0 without a signal. Stepping through -1 makes
    // passiScelti run.
    ui->cmbPassi->setCurrentIndex(-1);
    ui->cmbPassi->setCurrentIndex(0);  // the pass handler: defaults and the model list
}

void frmCondensatoriFTin::lunghezzaScelta(int codice) {
    m_codAllung = codice;
    // While loading, the lists are restored by ripristinaPassi instead.
    if (!m_caricamento) elencaModelli(m_codAllung);
}

void frmCondensatoriFTin::passiScelti() {
    if (ui->cmbPassi->currentIndex() < 0) return;
    impostaCondizioniPassi();
    elencaModelli(m_codAllung);
}

void frmCondensatoriFTin::impostaCondizioniPassi() {
    // The pass count is read even while loading, so that stored positions rate with their own
    // passes.
    leggiPassi(ui->cmbPassi);
    if (m_caricamento) return;
    // The first pass option writes water inlet 29.4, condensing 40.6 and gas 90; the second writes
    // 15, 35 and 70. Both write subcooling 3.
    if (ui->cmbPassi->currentIndex() == 0) {
        ui->txtIAFT->setText(shell::formatta(29.4, QStringLiteral("0.0")));
        ui->txtTC->setText(shell::formatta(40.6, QStringLiteral("0.0")));
        ui->txtTSurr->setText(QStringLiteral("90"));
    } else {
        ui->txtIAFT->setText(QStringLiteral("15"));
        ui->txtTC->setText(QStringLiteral("35"));
        ui->txtTSurr->setText(QStringLiteral("70"));
    }
    ui->txtSottoRFR->setText(QStringLiteral("3"));
}

void frmCondensatoriFTin::caricaPosizione(const dao::Recordset& posizione) {
    m_caricamento = true;
    // Filling the tagged controls can fire handlers, so m_caricamento is set before this and
    // cleared only at the end.
    shell::caricaForm(m_ctx, posizione, this);
    // The series, tube length and pass option the offer was rated with, without any default.
    const int allung = posizione.hasField(QStringLiteral("CodAllung"))
                           ? int(shell::getCampoNumero(posizione, QStringLiteral("CodAllung")))
                           : 0;
    {
        // Signals are blocked so that lunghezzaScelta does not run; the code is set explicitly
        // below instead.
        const QSignalBlocker b0(ui->optLung_0), b1(ui->optLung_1), b2(ui->optLung_2);
        ui->optLung_0->setChecked(allung == 0);
        ui->optLung_1->setChecked(allung == 2);
        ui->optLung_2->setChecked(allung == 4);
    }
    // Any stored value other than 2 or 4 counts as 0.
    m_codAllung = allung == 2 || allung == 4 ? allung : 0;
    ripristinaPassi(posizione, m_codAllung);
    m_caricamento = false;
}

// --- checks and run ----------------------------------------------------------------------------

float frmCondensatoriFTin::valore(const QLineEdit* casella) const { return shell::getValoreControllo(m_ctx, casella); }

bool frmCondensatoriFTin::controlliCFT() {
    // The checks read the same input() the run will read.
    const comune::RiscontriFT r = controlliCondFT(m_ctx, input());
    return shell::ControlloIngressi::esito(m_ctx, r.testo, r.stile);
}

InputCondensatore frmCondensatoriFTin::input() const {
    InputCondensatore in;
    leggiComuni(in);
    in.sottoraffreddamento = valore(ui->txtSottoRFR);
    in.Tgas = valore(ui->txtTSurr);
    in.QtRichiesta = valore(ui->txtPRFT);
    // Presence of a required capacity is judged on the text. senzaRichiesta reports it after the
    // run through m_corsa.
    in.conRichiesta = !ui->txtPRFT->text().trimmed().isEmpty();
    in.Tw1 = valore(ui->txtIAFT);
    in.Tw2 = valore(ui->txtUAFT);
    return in;
}

void frmCondensatoriFTin::Tasti_Click(int indice) {
    // Even the exit button clears the shared selection and marks this form as the caller.
    nuovaSelezione();
    if (indice == 1) {
        accept();
        return;
    }
    calcola([this] {
        // Failed checks end the calculation before any rating or result window.
        if (!controlliCFT()) return;
        corsaCondensatori(ui->cmbPassi, QStringLiteral("CFTNoScelt"), [this](shell::clsSel& sel) {
            // Stored before rating, so that the run record built afterwards sees these values.
            m_corsa = input();
            const EsitoSelezione e = calcoloCondFasciTubieri(m_ft, sel, m_corsa);
            // When the rating derived the water flow, it is written back into the flow box with
            // one decimal.
            if (e.portataDerivata)
                ui->txtPAFT->setText(shell::formatta(double(*e.portataDerivata), QStringLiteral("0.0")));
        });
    });
}

// --- entry and registration --------------------------------------------------------------------

namespace {

std::unique_ptr<FormCondensatoriFT> creaForm(CondensatoriFT& ft, platform::AppContext& ctx, QWidget* parent) {
    return std::make_unique<frmCondensatoriFTin>(ctx, ft, parent);
}

}  // namespace

void apriSelezioneCondFT(platform::AppContext& ctx, QWidget* parent) {
    // A fresh selection opens with no offer number and is always shown.
    apriFormCondensatoriFT(ctx, [&](CondensatoriFT& ft) { return creaForm(ft, ctx, parent); });
}

void riapriCFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
    // Reopens offer `numero` in the condenser form, shown over the offer list only when
    // `apriScheda` is set.
    apriFormCondensatoriFT(ctx, [&](CondensatoriFT& ft) { return creaForm(ft, ctx, lista); }, numero, apriScheda);
}

void riapriDFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
    // The same opening path, but built on the desuperheater form.
    apriFormCondensatoriFT(
        ctx, [&](CondensatoriFT& ft) { return std::make_unique<frmDesurriscaldatori>(ctx, ft, lista); }, numero,
        apriScheda);
}

}  // namespace shelltube::condensatori
