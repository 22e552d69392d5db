#include "frmDesurriscaldatori.h"

#include "ui_frmDesurriscaldatori.h"

#include "shelltube/condensatori/ControlliDesFT.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "famiglia/forms/Caselle.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/TagBinding.h"

namespace shelltube::condensatori {

frmDesurriscaldatori::frmDesurriscaldatori(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent)
    : FormCondensatoriFT(ctx, ft, parent), ui(std::make_unique<Ui::frmDesurriscaldatori>()) {
    ui->setupUi(this);
    ui->Tasti_0->setIcon(shell::iconaSvg(QStringLiteral(":/condensatoriFT/calcola.svg")));
    ui->Tasti_1->setIcon(shell::iconaSvg(QStringLiteral(":/condensatoriFT/esci.svg")));
    preparaControlli();
    // The gas flow is the compressor's heat to reject, its capacity plus its absorbed power: both
    // are needed, an empty one would silently shrink the gas flow.
    famiglia::dichiaraGrandezza(ui->txtPfCompr, shell::Grandezza::Potenza, famiglia::Vuota::Rifiutata);
    famiglia::dichiaraGrandezza(ui->txtPaCompr, shell::Grandezza::Potenza, famiglia::Vuota::Rifiutata);

    // Neither the refrigerant nor the fluid list has a handler: the discharge temperature and the
    // fouling stay as typed.
    connect(ui->cmbSerie, &QComboBox::currentIndexChanged, this, [this] { serieScelta(); });
    connect(ui->cmbPassi, &QComboBox::currentIndexChanged, this, [this] { passiScelti(); });

    carica([this] {
        // The desuperheater series of the archive (the design's "CK", "CL" when it has none).
        const QStringList serie = m_ft.serie(QStringLiteral("CK")) + m_ft.serie(QStringLiteral("CL"));
        if (!serie.isEmpty()) {
            const QSignalBlocker blocco(ui->cmbSerie);
            ui->cmbSerie->clear();
            ui->cmbSerie->addItems(serie);
        }
        ui->cmbSerie->setCurrentIndex(-1);
        ui->cmbSerie->setCurrentIndex(0);
        ui->txtTSurr->setText(QStringLiteral("90"));
        ui->txtPfCompr->setText(QStringLiteral("300"));
        ui->txtPaCompr->setText(QStringLiteral("100"));
        ui->txtFSporc->clear();
        riempiListe(ui->cboRefFT, ui->cboFluido, ui->cboMargineFT);
    });
}

frmDesurriscaldatori::~frmDesurriscaldatori() = default;

// --- model list and passes ---------------------------------------------------------------------

void frmDesurriscaldatori::serieScelta() {
    if (ui->cmbSerie->currentIndex() < 0) return;
    QStringList modelli;
    const int tipo = m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), ui->cmbPassi->currentIndex(), 0);
    riempiPassi(ui->cmbPassi, tipo);
    ui->cmbPassi->setCurrentIndex(-1);
    ui->cmbPassi->setCurrentIndex(0);  // the pass handler: defaults and the model list
}

void frmDesurriscaldatori::passiScelti() {
    if (ui->cmbPassi->currentIndex() < 0) return;
    impostaCondizioniPassi();
    elencaModelli(0);
}

void frmDesurriscaldatori::impostaCondizioniPassi() {
    leggiPassi(ui->cmbPassi);
    if (m_caricamento || ui->cmbPassi->currentIndex() != 0) return;
    // Each from the value just written: 40.0, 45.0, 50.0.
    ui->txtIAFT->setText(shell::formatta(40.0, QStringLiteral("0.0")));
    ui->txtUAFT->setText(shell::formatta(double(valore(ui->txtIAFT)) + 5, QStringLiteral("0.0")));
    ui->txtTC->setText(shell::formatta(double(valore(ui->txtUAFT)) + 5, QStringLiteral("0.0")));
}

void frmDesurriscaldatori::caricaPosizione(const dao::Recordset& posizione) {
    m_caricamento = true;
    shell::caricaForm(m_ctx, posizione, this);
    // The series and pass option the offer was rated with, without any default.
    ripristinaPassi(posizione, 0);
    m_caricamento = false;
}

// --- checks and run ----------------------------------------------------------------------------

float frmDesurriscaldatori::valore(const QLineEdit* casella) const {
    return shell::getValoreControllo(m_ctx, casella);
}

bool frmDesurriscaldatori::controlliDFT() {
    const comune::RiscontriFT r = controlliDesFT(m_ctx, input());
    return shell::ControlloIngressi::esito(m_ctx, r.testo, r.stile);
}

InputDesurriscaldatore frmDesurriscaldatori::input() const {
    InputDesurriscaldatore in;
    leggiComuni(in);
    in.Tsurr = valore(ui->txtTSurr);
    in.potenzaFrigorifera = valore(ui->txtPfCompr);
    in.potenzaAssorbita = valore(ui->txtPaCompr);
    in.Tin = valore(ui->txtIAFT);
    in.Tout = valore(ui->txtUAFT);
    return in;
}

void frmDesurriscaldatori::Tasti_Click(int indice) {
    nuovaSelezione();
    if (indice == 1) {
        accept();
        return;
    }
    calcola([this] {
        if (!controlliDFT()) return;
        corsaCondensatori(ui->cmbPassi, QStringLiteral("DFTNoScelt"), [this](shell::clsSel& sel) {
            m_densitaGas = calcoloDesurriscaldatori(m_ft, sel, input()).densitaGas;
        });
    });
}

void apriSelezioneDesFT(platform::AppContext& ctx, QWidget* parent) {
    apriFormCondensatoriFT(ctx, [&](CondensatoriFT& ft) { return std::make_unique<frmDesurriscaldatori>(ctx, ft, parent); });
}

}  // namespace shelltube::condensatori
