/*
 * Builds the water/water input form and turns its boxes into a selection run. The constructor
 * pairs each capacity or plate-count box, and each flow or outlet box, with its partner through
 * svuotaDigitando. It wires the standard-only box, the calculate button and the exit button, then
 * fills defaults and lists in the load step. ingressi() collects the current box contents into
 * IngressiWW. cmdCalcolo_Click feeds those inputs to a fresh SelezioneWW and runs only the run it
 * returns.
 */
#include "frmScambiatoriPWW.h"

#include "ControlliPiastre.h"
#include "properties/clsFluidi.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/forms/Immagine.h"
#include "ui_frmScambiatoriPWW.h"

namespace plate {

frmScambiatoriPWW::frmScambiatoriPWW(platform::AppContext& ctx, QWidget* parent)
    : FormPiastre(ctx, parent, finestre::DatiSP), ui(std::make_unique<Ui::frmScambiatoriPWW>()) {
    ui->setupUi(this);
    ui->cmdCalcolo->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/calcola.svg")));
    ui->Tasti->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/esci.svg")));

    // Paired inputs: a capacity or a plate count, and on each side a flow or an outlet
    // temperature. Every numeric box takes a typed "." as the decimal separator.
    const bool virgola = puntoInVirgola();
    famiglia::svuotaDigitando(ui->txtCap, {ui->txtNPiastre}, virgola);
    famiglia::svuotaDigitando(ui->txtNPiastre, {ui->txtCap}, virgola);
    famiglia::svuotaDigitando(ui->txtqwPri, {ui->txtTwuPri}, virgola);
    famiglia::svuotaDigitando(ui->txtTwuPri, {ui->txtqwPri}, virgola);
    famiglia::svuotaDigitando(ui->txtqwSec, {ui->txtTwuSec}, virgola);
    famiglia::svuotaDigitando(ui->txtTwuSec, {ui->txtqwSec}, virgola);
    for (QLineEdit* casella : {ui->txtTwiPri, ui->txtTwiSec, ui->txtDpwMaxF, ui->txtDpwMaxC})
        famiglia::svuotaDigitando(casella, {}, virgola);

    // Each toggle hands cambioSoloStandard the new state together with both the plate-count and
    // the capacity box.
    connect(ui->chkSTDOnly, &QCheckBox::toggled, this,
            [this](bool spuntato) { cambioSoloStandard(m_ctx, spuntato, ui->txtNPiastre, ui->txtCap); });
    connect(ui->cmdCalcolo, &QToolButton::clicked, this, [this] { cmdCalcolo_Click(); });
    // The exit button closes the form as a rejected dialog.
    connect(ui->Tasti, &QToolButton::clicked, this, &QDialog::reject);

    // The lambda is this form's own part of the load step; per the header, carica also translates
    // the window.
    carica([this] {
        // No margin is chosen: the runs take none from the list.
        ui->cboMargineFT->setCurrentIndex(-1);
        // The defaults raise the primary from 25 to 30 and bring the secondary down from 35 to 30,
        // each shown with one decimal through the "0.0" pattern.
        const QString p = QStringLiteral("0.0");
        ui->txtTwiPri->setText(shell::formatta(25.0, p));
        ui->txtTwuPri->setText(shell::formatta(30.0, p));
        ui->txtTwiSec->setText(shell::formatta(35.0, p));
        ui->txtTwuSec->setText(shell::formatta(30.0, p));
        riempiFattoriSporcamento(ui->cmbFSPri);
        riempiFattoriSporcamento(ui->cmbFSSec);
        // One clsFluidi and one archive file from the data folder serve both fluid lists, read in
        // the user's language.
        properties::clsFluidi fluidi(m_ctx);
        const QString archivio = m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb"));
        properties::forms::loadFluidiArchiviati(fluidi, archivio, *ui->cmbFluidiPri, m_ctx.lingua);
        properties::forms::loadFluidiArchiviati(fluidi, archivio, *ui->cmbFluidiSec, m_ctx.lingua);
    });
}

frmScambiatoriPWW::~frmScambiatoriPWW() = default;

// Temperatures and pressure drops are taken as raw text. Flows, fouling, capacity and plate count
// go through valore() by object name. Each fluid is kept both as an index and as its shown name,
// so an unchosen list gives -1 and its current text.
IngressiWW frmScambiatoriPWW::ingressi() const {
    IngressiWW in;
    in.TwiPri = ui->txtTwiPri->text();
    in.TwuPri = ui->txtTwuPri->text();
    in.TwiSec = ui->txtTwiSec->text();
    in.TwuSec = ui->txtTwuSec->text();
    in.qwPri = valore("txtqwPri");
    in.qwSec = valore("txtqwSec");
    in.fluidoPri = ui->cmbFluidiPri->currentIndex();
    in.fluidoSec = ui->cmbFluidiSec->currentIndex();
    in.nomeFluidoPri = ui->cmbFluidiPri->currentText();
    in.nomeFluidoSec = ui->cmbFluidiSec->currentText();
    in.FSPri = valore("cmbFSPri");
    in.FSSec = valore("cmbFSSec");
    in.dpMaxF = ui->txtDpwMaxF->text();
    in.dpMaxC = ui->txtDpwMaxC->text();
    in.cap = valore("txtCap");
    in.nPiastre = valore("txtNPiastre");
    // A partially checked box counts as checked.
    in.soloStandard = ui->chkSTDOnly->checkState() != Qt::Unchecked;
    in.modelli = famiglia::modelliScelti(ui->lstModelli);
    // The capacity box is marked in in.date as the offer's capacity field.
    segnaData(in.date, CasellaOfferta::Capacita, "txtCap");
    return in;
}

void frmScambiatoriPWW::cmdCalcolo_Click() {
    // Each click builds a new selection on the current engine. When corsa() returns nothing, no
    // run is executed.
    calcola([this] {
        SelezioneWW selezione(m_ctx, *motore());
        if (const auto corsa = selezione.corsa(ingressi())) eseguiCorsa(*corsa);
    });
}

}  // namespace plate
