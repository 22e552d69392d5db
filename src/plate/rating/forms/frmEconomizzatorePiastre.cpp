#include "frmEconomizzatorePiastre.h"

#include "ControlliPiastre.h"
#include "properties/clsFluidi.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/forms/Immagine.h"
#include "ui_frmEconomizzatorePiastre.h"

namespace plate {

frmEconomizzatorePiastre::frmEconomizzatorePiastre(platform::AppContext& ctx, QWidget* parent)
    : FormPiastre(ctx, parent, finestre::DatiEP), ui(std::make_unique<Ui::frmEconomizzatorePiastre>()) {
    ui->setupUi(this);
    ui->cmdCalcolo->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/calcola.svg")));
    ui->cmdEsci->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/esci.svg")));
    famiglia::pannelloSopra(ui->picTempVapore, ui->txtTe, false);
    famiglia::pannelloSopra(ui->picTempLiquido, ui->txtTc, false);

    // Paired inputs: a capacity or a plate count, an evaporating temperature or pressure, a
    // liquid flow or a subcooled temperature. The subcooled temperature takes its keys as typed.
    const bool virgola = puntoInVirgola();
    famiglia::svuotaDigitando(ui->txtCap, {ui->txtNPiastre}, virgola);
    famiglia::svuotaDigitando(ui->txtNPiastre, {ui->txtCap}, virgola);
    famiglia::svuotaDigitando(ui->txtPe, {ui->txtTeMedia, ui->txtTeDew, ui->txtTe}, virgola);
    for (QLineEdit* casella : {ui->txtTe, ui->txtTeMedia, ui->txtTeDew})
        famiglia::svuotaDigitando(casella, {ui->txtPe}, virgola);
    famiglia::svuotaDigitando(ui->txtql, {ui->txtTSub}, virgola);
    famiglia::svuotaDigitando(ui->txtTSub, {ui->txtql});
    for (QLineEdit* casella : {ui->txtTcMedia, ui->txtTcBubble}) famiglia::svuotaDigitando(casella, {}, virgola);
    famiglia::selezionaTestoAlFuoco(ui->txtTe);
    // The rating takes the dew temperature too: for a single refrigerant it is the evaporating
    // temperature typed, whenever it changes.
    connect(ui->txtTe, &QLineEdit::textChanged, this, [this](const QString& testo) {
        if (!famiglia::isMiscela(ui->cmbGas->currentText())) ui->txtTeDew->setText(testo);
    });

    // Cleared, the plate count is enabled with the text it had.
    connect(ui->chkSTDOnly, &QCheckBox::toggled, this, [this](bool spuntato) { sceltaSoloStandard(spuntato, {}); });
    connect(ui->cmdCalcolo, &QToolButton::clicked, this, [this] { cmdCalcolo_Click(); });
    connect(ui->cmdEsci, &QToolButton::clicked, this, &QDialog::reject);

    carica([this] {
        ui->cboMargineFT->setCurrentIndex(1);
        famiglia::CaselleTemperatura caselle;
        caselle.Te = ui->txtTe;
        caselle.TeMedia = ui->txtTeMedia;
        caselle.TeDew = ui->txtTeDew;
        caselle.Tc = ui->txtTc;
        caselle.TcMedia = ui->txtTcMedia;
        caselle.TcBubble = ui->txtTcBubble;
        // Both sides of a blend: the condensing boxes set the condensing temperature the rating
        // takes and recompute the mean evaporating one. No subcooling box: 5 K when a blend is
        // chosen, 0 K when its boxes are synchronised.
        m_miscela = new famiglia::MiscelaForm(this, caselle, famiglia::freonCondiviso(m_ctx), true, true);
        m_miscela->setSottoraffreddamento(QStringLiteral("5"), QStringLiteral("0"));

        connect(ui->cmbGas, &QComboBox::currentIndexChanged, this, [this] { cmbGas_Click(); });
        properties::clsFluidi liste(m_ctx);
        properties::forms::loadRefrigerantiEco(liste, m_ctx.dataFile(QStringLiteral("Piastre.mdb")), *ui->cmbGas,
                                               m_ctx.lingua);
        m_miscela->setAttiva(true);
    });
}

frmEconomizzatorePiastre::~frmEconomizzatorePiastre() = default;

void frmEconomizzatorePiastre::cmbGas_Click() {
    m_refrigerante = famiglia::sceltaRefrigerante(m_ctx, ui->cmbGas, ui->lbMessaggio, ui->picTempVapore, *m_miscela);
    const bool miscela = famiglia::isMiscela(m_refrigerante);
    if (miscela) {
        // The panels cover the evaporating and condensing boxes the rating takes: they take the
        // mean temperatures the panels show.
        ui->txtTe->setText(ui->txtTeMedia->text());
        ui->txtTc->setText(ui->txtTcMedia->text());
    } else {
        ui->txtTeDew->setText(ui->txtTe->text());
    }
    famiglia::pannelloSopra(ui->picTempVapore, ui->txtTe, miscela);
    famiglia::pannelloSopra(ui->picTempLiquido, ui->txtTc, miscela);
}

IngressiEconomizzatore frmEconomizzatorePiastre::ingressi() const {
    IngressiEconomizzatore in;
    in.refrigerante = m_refrigerante;
    in.cap = valore("txtCap");
    in.ql = valore("txtql");
    in.Te = valore("txtTe");
    in.TeDew = valore("txtTeDew");
    in.Pe = valore("txtPe");
    in.Tc = valore("txtTc");
    in.TSub = valore("txtTSub");
    in.nPiastre = valore("txtNPiastre");
    in.margine = ui->cboMargineFT->currentText();
    in.soloStandard = ui->chkSTDOnly->checkState() != Qt::Unchecked;
    in.modelli = famiglia::modelliScelti(ui->lstModelli);
    in.TcMedia = valore("txtTcMedia");
    in.TcBubble = valore("txtTcBubble");
    using C = CasellaOfferta;
    for (const auto& [casella, nome] :
         {std::pair{C::Tc, "txtTc"}, {C::TcMedia, "txtTcMedia"}, {C::TcBubble, "txtTcBubble"}, {C::Capacita, "txtCap"}})
        segnaData(in.date, casella, nome);
    return in;
}

void frmEconomizzatorePiastre::cmdCalcolo_Click() {
    calcola([this] {
        SelezioneEconomizzatore selezione(m_ctx, *motore());
        if (const auto corsa = selezione.corsa(ingressi())) eseguiCorsa(*corsa);
    });
}

}  // namespace plate
