/*
 * The desuperheater plate form builds its window, pairs the inputs that exclude each other and, in
 * its load step, sets defaults and fills the refrigerant, fouling and fluid lists. Choosing a
 * refrigerant (cmbGas_Click) records it and, for a blend, copies the mean condensing temperature
 * into txtTc and lays the blend panel over it. The calculate button gathers the boxes into
 * IngressiDesurriscaldatore, and SelezioneDesurriscaldatore turns them into a run that eseguiCorsa
 * carries out.
 */
#include "frmDesurriscaldatorePiastre.h"

#include "ControlliPiastre.h"
#include "properties/clsFluidi.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/forms/Immagine.h"
#include "ui_frmDesurriscaldatorePiastre.h"

namespace plate {

frmDesurriscaldatorePiastre::frmDesurriscaldatorePiastre(platform::AppContext& ctx, QWidget* parent)
    : FormPiastre(ctx, parent, finestre::DatiDesP), ui(std::make_unique<Ui::frmDesurriscaldatorePiastre>()) {
    ui->setupUi(this);
    ui->cmdCalcolo->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/calcola.svg")));
    ui->Tasti->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/esci.svg")));
    // The panel starts off txtTc, and cmbGas_Click sets it again for every refrigerant chosen.
    famiglia::pannelloSopra(ui->picDatiMiscela, ui->txtTc, false);

    // Paired inputs: the absorbed power is the capacity, so typing it drops a plate count (a
    // typed plate count keeps the absorbed power); a flow or an outlet temperature.
    famiglia::svuotaDigitando(ui->txtPa, {ui->txtNPiastre});
    // Each box of the pair empties the other when typed, so the rating gets a flow or an outlet
    // temperature, not a stale mix of both.
    famiglia::svuotaDigitando(ui->txtqw, {ui->txtTwu});
    famiglia::svuotaDigitando(ui->txtTwu, {ui->txtqw});
    for (QLineEdit* casella : {ui->txtqw, ui->txtTwi, ui->txtTwu}) famiglia::selezionaTestoAlFuoco(casella);

    connect(ui->chkSTDOnly, &QCheckBox::toggled, this,
            [this](bool spuntato) { sceltaSoloStandard(spuntato, QStringLiteral("50")); });
    connect(ui->cmdCalcolo, &QToolButton::clicked, this, [this] { cmdCalcolo_Click(); });
    connect(ui->Tasti, &QToolButton::clicked, this, &QDialog::reject);

    // Defaults: the second margin, and water from 40 °C in to 45 °C out, written with the "0.0"
    // pattern.
    carica([this] {
        ui->cboMargineFT->setCurrentIndex(1);
        ui->txtTwi->setText(shell::formatta(40.0, QStringLiteral("0.0")));
        ui->txtTwu->setText(shell::formatta(45.0, QStringLiteral("0.0")));

        famiglia::CaselleTemperatura caselle;
        caselle.Tc = ui->txtTc;
        caselle.TcMedia = ui->txtTcMedia;
        caselle.TcBubble = ui->txtTcBubble;
        // The condensing side alone: its mean and bubble boxes set the condensing temperature.
        m_miscela = new famiglia::MiscelaForm(this, caselle, famiglia::freonCondiviso(m_ctx), false, true);

        // The handler is connected before the refrigerant list is filled, and m_miscela is created
        // just above it, because cmbGas_Click dereferences m_miscela. Connecting first also lets
        // the filling's index change apply the first refrigerant.
        connect(ui->cmbGas, &QComboBox::currentIndexChanged, this, [this] { cmbGas_Click(); });
        properties::clsFluidi liste(m_ctx);
        properties::forms::loadRefrigerantiDes(liste, m_ctx.dataFile(QStringLiteral("Piastre.mdb")), *ui->cmbGas,
                                               m_ctx.lingua);
        riempiFattoriSporcamento(ui->cmbFS);
        properties::forms::loadFluidiArchiviati(liste, m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), *ui->cmbFluidi,
                                                m_ctx.lingua);
    });
}

frmDesurriscaldatorePiastre::~frmDesurriscaldatorePiastre() = default;

void frmDesurriscaldatorePiastre::cmbGas_Click() {
    m_refrigerante = famiglia::sceltaRefrigerante(m_ctx, ui->cmbGas, ui->lbMessaggio, ui->picDatiMiscela, *m_miscela);
    const bool miscela = famiglia::isMiscela(m_refrigerante);
    // The rating takes the condensing temperature box, which the blend panel covers: it takes
    // the mean temperature the panel shows, so what is rated is what the user sees.
    if (miscela) ui->txtTc->setText(ui->txtTcMedia->text());
    // The panel covers txtTc only for a blend. For a single refrigerant the box stays in view.
    famiglia::pannelloSopra(ui->picDatiMiscela, ui->txtTc, miscela);
}

IngressiDesurriscaldatore frmDesurriscaldatorePiastre::ingressi() const {
    IngressiDesurriscaldatore in;
    in.refrigerante = m_refrigerante;
    in.Pf = valore("txtPf");
    in.Pa = valore("txtPa");
    in.Tc = valore("txtTc");
    in.TScarico = valore("txtTScarico");
    in.Twi = valore("txtTwi");
    in.Twu = valore("txtTwu");
    in.qw = valore("txtqw");
    // The fluid is passed by list position together with its shown name.
    in.fluido = ui->cmbFluidi->currentIndex();
    in.nomeFluido = ui->cmbFluidi->currentText();
    in.FSporc = valore("cmbFS");
    in.nPiastre = valore("txtNPiastre");
    in.margine = ui->cboMargineFT->currentText();
    // A partially checked box counts as standard-only too.
    in.soloStandard = ui->chkSTDOnly->checkState() != Qt::Unchecked;
    in.modelli = famiglia::modelliScelti(ui->lstModelli);
    in.TcMedia = valore("txtTcMedia");
    in.TcBubble = valore("txtTcBubble");
    using C = CasellaOfferta;
    // Only the temperature boxes and txtPa, which stands as the capacity, are passed to segnaData.
    for (const auto& [casella, nome] : {std::pair{C::Tc, "txtTc"}, {C::TcMedia, "txtTcMedia"}, {C::TcBubble, "txtTcBubble"},
                                        {C::TScarico, "txtTScarico"}, {C::Twi, "txtTwi"}, {C::Twu, "txtTwu"},
                                        {C::Capacita, "txtPa"}})
        segnaData(in.date, casella, nome);
    return in;
}

void frmDesurriscaldatorePiastre::cmdCalcolo_Click() {
    calcola([this] {
        SelezioneDesurriscaldatore selezione(m_ctx, *motore());
        // When the inputs give no run, the result is empty and eseguiCorsa is not called.
        if (const auto corsa = selezione.corsa(ingressi())) eseguiCorsa(*corsa);
    });
}

}  // namespace plate
