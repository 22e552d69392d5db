/*
 * Builds the shared evaporator and condenser plate input form from one design. The constructor
 * picks the result window and, for the evaporator, rewrites captions and widens the refrigerant
 * list. carica() wires the paired boxes, the standard-only tick and the buttons, then, inside the
 * plate load step, writes defaults, builds the blend boxes and fills the refrigerant, fouling and
 * fluid lists. Choosing a refrigerant stores it in m_refrigerante, ingressi() reads every box into
 * one input record, and the calculate button hands that record to a fresh selection whose run, if
 * any, is executed.
 */
#include "FormEvapCond.h"

#include "ControlliPiastre.h"
#include "ui_FormEvapCond.h"

#include "shell/forms/RegistroAperture.h"

#include "plate/rating/clsScambiatoriPiastre.h"

#include "properties/clsFluidi.h"
#include "properties/forms/ListeProprieta.h"

#include "shell/forms/Controls.h"
#include "shell/forms/Immagine.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace plate {

// The duty picks the name the base registers the result window under: DatiCP for the condenser,
// DatiPT for the evaporator.
FormEvapCond::FormEvapCond(platform::AppContext& ctx, QWidget* parent, DovereEvapCond dovere)
    : FormPiastre(ctx, parent, dovere == DovereEvapCond::Condensatore ? finestre::DatiCP : finestre::DatiPT),
      ui(std::make_unique<Ui::FormEvapCond>()),
      m_dovere(dovere) {
    ui->setupUi(this);
    ui->cmdCalcolo->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/calcola.svg")));
    ui->Tasti_1->setIcon(shell::iconaSvg(QStringLiteral(":/piastre/esci.svg")));
    // The condenser uses the design as drawn apart from its object name, so it returns before any
    // of the evaporator's changes.
    if (dovere == DovereEvapCond::Condensatore) {
        setObjectName(QString::fromLatin1(shell::aperture::frmCondensatoriPiastre));
        return;
    }
    // The evaporator: its captions, the refrigerant list over the whole row, the plate count open.
    setObjectName(QString::fromLatin1(shell::aperture::frmEvaporatorePiastre));
    setWindowTitle(QStringLiteral("EVAPORATORI A PIASTRE"));
    ui->lblCap->setText(QStringLiteral("Capacità frigorifera [kW]"));
    ui->lblFluido->setText(QStringLiteral("Fluido"));
    ui->lblqw->setText(QStringLiteral("Portata Acqua [m³/h]"));
    ui->lblRefrigerante->setText(QStringLiteral("Refrigerante"));
    shell::setDataField(ui->lblRefrigerante, QStringLiteral("Descrizione"));
    // The gas caption is deleted and its pointer nulled so nothing reaches a freed widget; the
    // list then fills grid row 1 from column 0 across three columns.
    delete ui->lblGas;
    ui->lblGas = nullptr;
    ui->layRefrigerante->addWidget(ui->cmbGas, 1, 0, 1, 3);
    ui->txtNPiastre->setEnabled(true);
}

FormEvapCond::~FormEvapCond() = default;

void FormEvapCond::carica() {
    const bool condensatore = m_dovere == DovereEvapCond::Condensatore;
    // The blend panel keeps its room when hidden, so the window does not change size.
    QWidget* pannello = c<QWidget>("picDatiMiscela");
    QSizePolicy sp = pannello->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    pannello->setSizePolicy(sp);
    pannello->hide();

    auto* txtCap = c<QLineEdit>("txtCap");
    auto* txtNPiastre = c<QLineEdit>("txtNPiastre");
    auto* txtqw = c<QLineEdit>("txtqw");
    auto* txtTwu = c<QLineEdit>("txtTwu");
    // Paired inputs: the form carries a capacity or a plate count, a flow or an outlet temperature.
    famiglia::svuotaDigitando(txtCap, {txtNPiastre});
    famiglia::svuotaDigitando(txtNPiastre, {txtCap});
    famiglia::svuotaDigitando(txtqw, {txtTwu});
    famiglia::svuotaDigitando(txtTwu, {txtqw});
    // Only the evaporator selects txtTe's text on focus; the three water boxes below do so for
    // both duties.
    if (!condensatore) famiglia::selezionaTestoAlFuoco(c<QLineEdit>("txtTe"));
    for (const char* n : {"txtTwi", "txtTwu", "txtqw"}) famiglia::selezionaTestoAlFuoco(c<QLineEdit>(n));

    // The lambda keeps the two box pointers found here, so a toggle does not search for them by
    // name again.
    connect(c<QCheckBox>("chkSTDOnly"), &QCheckBox::toggled, this,
            [this, txtNPiastre, txtCap](bool spuntato) { cambioSoloStandard(m_ctx, spuntato, txtNPiastre, txtCap); });
    connect(c<QToolButton>("cmdCalcolo"), &QToolButton::clicked, this, [this] { cmdCalcolo_Click(); });
    // The exit button rejects the dialog, so it ends with a cancelled result.
    connect(c<QToolButton>("Tasti_1"), &QToolButton::clicked, this, &QDialog::reject);

    // Load step.
    c<QComboBox>("cboMargineFT")->setCurrentIndex(1);
    // The margin list is set before the load step runs. Inside, the water temperatures default to
    // 30.0 and 35.0 for the condenser and 12.0 and 7.0 for the evaporator, written with one
    // decimal.
    FormPiastre::carica([&] {
        properties::clsFreon& freon = famiglia::freonCondiviso(m_ctx);
        c<QLineEdit>("txtTwi")->setText(shell::formatta(condensatore ? 30.0 : 12.0, QStringLiteral("0.0")));
        txtTwu->setText(shell::formatta(condensatore ? 35.0 : 7.0, QStringLiteral("0.0")));

        // The seven temperature boxes go to the blend helper together with the shared property
        // object from the context.
        famiglia::CaselleTemperatura caselle;
        caselle.Te = c<QLineEdit>("txtTe");
        caselle.TeMedia = c<QLineEdit>("txtTeMedia");
        caselle.TeDew = c<QLineEdit>("txtTeDew");
        caselle.Tc = c<QLineEdit>("txtTc");
        caselle.TcMedia = c<QLineEdit>("txtTcMedia");
        caselle.TcBubble = c<QLineEdit>("txtTcBubble");
        caselle.DTSub = c<QLineEdit>("txtDTSub");
        // The condenser's condensing side leaves the evaporating temperatures as they are.
        m_miscela = new famiglia::MiscelaForm(this, caselle, freon, !condensatore);

        auto* cmbGas = c<QComboBox>("cmbGas");
        // This is connected before the list is filled, so filling it already calls cmbGas_Click,
        // which needs m_miscela, created just above.
        connect(cmbGas, &QComboBox::currentIndexChanged, this, [this] { cmbGas_Click(); });
        properties::clsFluidi liste(m_ctx);
        // Refrigerants come from Piastre.mdb through a condenser or evaporator loader chosen by
        // duty; archived fluids come from Fluidi2000.mdb, both in the context's language.
        const QString piastre = m_ctx.dataFile(QStringLiteral("Piastre.mdb"));
        if (condensatore)
            properties::forms::loadRefrigerantiCond(liste, piastre, *cmbGas, m_ctx.lingua);
        else
            properties::forms::loadRefrigerantiEvap(liste, piastre, *cmbGas, m_ctx.lingua);
        riempiFattoriSporcamento(c<QComboBox>("cmbFS"));
        properties::forms::loadFluidiArchiviati(liste, m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")),
                                                *c<QComboBox>("cmbFluidi"), m_ctx.lingua);
        // The blend helper is switched on last, after every list is filled and the first
        // refrigerant choice has run.
        m_miscela->setAttiva(true);
    });
}

void FormEvapCond::cmbGas_Click() {
    // Clearing the list reports index -1; returning here leaves m_refrigerante at its last choice.
    if (c<QComboBox>("cmbGas")->currentIndex() < 0) return;  // the list being emptied
    // The family helper gets the list, the message label, the blend panel and the blend boxes; its
    // result is the refrigerant that ingressi() passes on.
    m_refrigerante = famiglia::sceltaRefrigerante(m_ctx, c<QComboBox>("cmbGas"), c<QLabel>("lbMessaggio"),
                                                  c<QWidget>("picDatiMiscela"), *m_miscela);
}

// Reads every box at call time, so the record reflects edits made since the load step.
IngressiEvapCond FormEvapCond::ingressi() const {
    IngressiEvapCond in;
    in.refrigerante = m_refrigerante;
    in.Te = valore("txtTe");
    in.Tc = valore("txtTc");
    in.DTSurr = valore("txtDTSurr");
    in.DTSub = valore("txtDTSub");
    in.TeDew = valore("txtTeDew");
    in.TcBubble = valore("txtTcBubble");
    in.Twi = valore("txtTwi");
    in.Twu = valore("txtTwu");
    in.qw = valore("txtqw");
    const auto* fluidi = c<QComboBox>("cmbFluidi");
    // The fluid is carried both as its list index and as the text shown.
    in.fluido = fluidi->currentIndex();
    in.nomeFluido = fluidi->currentText();
    in.FSporc = valore("cmbFS");
    in.cap = valore("txtCap");
    in.nPiastre = valore("txtNPiastre");
    in.margine = c<QComboBox>("cboMargineFT")->currentText();
    // Any state but Unchecked, a partial tick included, counts as standard-only.
    in.soloStandard = c<QCheckBox>("chkSTDOnly")->checkState() != Qt::Unchecked;
    in.modelli = famiglia::modelliScelti(c<QListWidget>("lstModelli"));
    in.TeMedia = valore("txtTeMedia");
    in.TcMedia = valore("txtTcMedia");
    using C = CasellaOfferta;
    // Each of these eleven boxes is marked in in.date only when the form shows it and it holds
    // non-blank text, so a hidden box never counts as given even with text left in it.
    for (const auto& [casella, nome] : {std::pair{C::Te, "txtTe"}, {C::TeMedia, "txtTeMedia"}, {C::TeDew, "txtTeDew"},
                                        {C::Tc, "txtTc"}, {C::TcMedia, "txtTcMedia"}, {C::TcBubble, "txtTcBubble"},
                                        {C::DTSurr, "txtDTSurr"}, {C::DTSub, "txtDTSub"}, {C::Twi, "txtTwi"},
                                        {C::Twu, "txtTwu"}, {C::Capacita, "txtCap"}})
        segnaData(in.date, casella, nome);
    return in;
}

void FormEvapCond::cmdCalcolo_Click() {
    calcola([this] {
        // A new selection is built on each click from the engine and the duty; when corsa() yields
        // no run, nothing is executed.
        SelezioneEvapCond selezione(m_ctx, *motore(), m_dovere);
        if (const auto corsa = selezione.corsa(ingressi())) eseguiCorsa(*corsa);
    });
}

}  // namespace plate
