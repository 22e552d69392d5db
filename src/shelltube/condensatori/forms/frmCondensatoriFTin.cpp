#include "frmCondensatoriFTin.h"

#include "DatiCFT.h"
#include "ui_frmCondensatoriFTin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "famiglia/forms/Caselle.h"
#include "properties/Interpolazioni.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Controls.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/RegistroAperture.h"

static void initCondensatoriFormsResources() { Q_INIT_RESOURCE(condensatori_forms); }

namespace shelltube {

namespace {

shell::clsSel& selezione(platform::AppContext& ctx) {
    if (!ctx.objSel) ctx.objSel = std::make_shared<shell::clsSel>();
    return *ctx.objSel;
}

}  // namespace

frmCondensatoriFTin::frmCondensatoriFTin(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_ft(ft), ui(std::make_unique<Ui::frmCondensatoriFTin>()) {
    initCondensatoriFormsResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->cboSetti->hide();

    for (QLineEdit* e : {ui->txtIAFT, ui->txtUAFT, ui->txtPAFT, ui->txtTC, ui->txtSottoRFR, ui->txtFSporc, ui->txtPRFT})
        famiglia::selezionaTestoAlFuoco(e);
    famiglia::svuotaDigitando(ui->txtPAFT, {ui->txtUAFT});
    famiglia::svuotaDigitando(ui->txtUAFT, {ui->txtPAFT});

    // The series offered are those of the archive whose names start with the condensers' "CF".
    const QStringList serie = m_ft.serie(QStringLiteral("CF"));
    if (!serie.isEmpty()) {
        ui->cmbSerie->clear();
        ui->cmbSerie->addItems(serie);
    }
    connect(ui->cmbSerie, &QComboBox::currentIndexChanged, this, [this] { serieScelta(); });
    connect(ui->cmbPassi, &QComboBox::currentIndexChanged, this, [this] { passiScelti(); });
    const QRadioButton* lunghezze[] = {ui->optLung_0, ui->optLung_1, ui->optLung_2};
    for (int i = 0; i < 3; ++i)
        connect(lunghezze[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) lunghezzaScelta(2 * i);
        });
    connect(ui->cboRefFT, &QComboBox::currentIndexChanged, this, [this] {
        if (m_caricamento || ui->cboRefFT->currentIndex() < 0) return;
        ui->txtTSurr->setText(ui->cboRefFT->currentText() == QLatin1String("R22") ? QStringLiteral("90")
                                                                                    : QStringLiteral("80"));
    });
    connect(ui->cboFluido, &QComboBox::currentIndexChanged, this, [this](int pos) {
        if (m_caricamento || pos != 18) return;
        ui->txtFSporc->setText(shell::formatta(0.000086, QStringLiteral("0.000000")));
    });
    connect(ui->Tasti_0, &QToolButton::clicked, this, [this] { Tasti_Click(0); });
    connect(ui->Tasti_1, &QToolButton::clicked, this, [this] { Tasti_Click(1); });

    // Load step.
    ui->cmbSerie->setCurrentIndex(-1);
    ui->cmbSerie->setCurrentIndex(0);
    ui->cmbPassi->setCurrentIndex(0);
    ui->txtIAFT->setText(shell::formatta(29.4, QStringLiteral("0.0")));
    ui->txtFSporc->setText(shell::formatta(0.000043, QStringLiteral("0.000000")));
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
        // no texts for the language: the design texts stay
    }
}

frmCondensatoriFTin::~frmCondensatoriFTin() = default;

void frmCondensatoriFTin::riempiListe() {
    ui->cboRefFT->clear();
    int scelto = 0;
    for (const RefrigeranteFT& r : m_ft.caricaRefrigerantiCondFT(&scelto)) ui->cboRefFT->addItem(r.nome, r.codice);
    if (ui->cboRefFT->count() > 0) ui->cboRefFT->setCurrentIndex(scelto);
    ui->cboFluido->clear();
    properties::forms::caricaFluidi(m_ctx, *ui->cboFluido);
    ui->cboMargineFT->setCurrentIndex(1);
    ui->cboFluido->setCurrentIndex(0);
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
    }
}

// --- model list, lengths, passes ---------------------------------------------------------------

void frmCondensatoriFTin::elencaModelli() {
    QStringList modelli;
    for (int i = 0; i < ui->lstModelli->count(); ++i) modelli << ui->lstModelli->item(i)->text();
    const int tipo = m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), ui->cmbPassi->currentIndex(),
                                              m_codAllung);
    (void)tipo;
    ui->lstModelli->clear();
    ui->lstModelli->addItems(modelli);
    ui->lstModelli->selectAll();
}

void frmCondensatoriFTin::riempiPassi(int tipo) {
    const QSignalBlocker blocco(ui->cmbPassi);
    ui->cmbPassi->clear();
    if (tipo == 0)
        ui->cmbPassi->addItems({QStringLiteral("1"), QStringLiteral("2")});
    else
        ui->cmbPassi->addItems({QStringLiteral("2"), QStringLiteral("4")});
}

void frmCondensatoriFTin::serieScelta() {
    if (ui->cmbSerie->currentIndex() < 0) return;
    m_codAllung = ui->optLung_2->isChecked() ? 4 : (ui->optLung_1->isChecked() ? 2 : 0);
    QStringList modelli;
    for (int i = 0; i < ui->lstModelli->count(); ++i) modelli << ui->lstModelli->item(i)->text();
    const int tipo = m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), ui->cmbPassi->currentIndex(),
                                              m_codAllung);
    ui->lstModelli->clear();
    ui->lstModelli->addItems(modelli);
    ui->lstModelli->selectAll();
    riempiPassi(tipo);
    ui->cmbPassi->setCurrentIndex(-1);
    ui->cmbPassi->setCurrentIndex(0);  // the pass handler: defaults and the model list
}

void frmCondensatoriFTin::lunghezzaScelta(int codice) {
    m_codAllung = codice;
    if (!m_caricamento) elencaModelli();
}

void frmCondensatoriFTin::passiScelti() {
    if (ui->cmbPassi->currentIndex() < 0) return;
    impostaCondizioniPassi();
    elencaModelli();
}

void frmCondensatoriFTin::impostaCondizioniPassi() {
    m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(ui->cmbPassi))));
    if (m_caricamento) return;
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
    const QString npassi = shell::getCampoTesto(posizione, QStringLiteral("NPassi"));
    shell::caricaForm(m_ctx, posizione, this);
    // The series, tube length and pass option the offer was rated with, without any default.
    const int allung = posizione.hasField(QStringLiteral("CodAllung"))
                           ? int(shell::getCampoNumero(posizione, QStringLiteral("CodAllung")))
                           : 0;
    {
        const QSignalBlocker b0(ui->optLung_0), b1(ui->optLung_1), b2(ui->optLung_2);
        ui->optLung_0->setChecked(allung == 0);
        ui->optLung_1->setChecked(allung == 2);
        ui->optLung_2->setChecked(allung == 4);
    }
    m_codAllung = allung == 2 || allung == 4 ? allung : 0;
    QStringList modelli;
    const int tipo = m_ft.caricaModelliCondFT(&modelli, ui->cmbSerie->currentText(), 0, m_codAllung);
    riempiPassi(tipo);
    const int pos = ui->cmbPassi->findText(npassi.trimmed());
    ui->cmbPassi->setCurrentIndex(pos >= 0 ? pos : 0);
    m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(ui->cmbPassi))));
    elencaModelli();
    m_caricamento = false;
}

// --- checks and run ----------------------------------------------------------------------------

float frmCondensatoriFTin::valore(const QLineEdit* casella) const { return shell::getValoreControllo(m_ctx, casella); }

bool frmCondensatoriFTin::controlliCFT() {
    int stile = 1;
    QString testo;
    const bool uscita = !ui->txtUAFT->text().trimmed().isEmpty();
    const float twin = valore(ui->txtIAFT), tc = valore(ui->txtTC), twout = valore(ui->txtUAFT);
    if (uscita) testo += shell::controllaValore(m_ctx, stile, twout - twin, QStringLiteral("CFTDtw"));
    testo += shell::controllaValore(m_ctx, stile, valore(ui->txtSottoRFR), QStringLiteral("CFTSott"));
    testo += shell::controllaValore(m_ctx, stile, valore(ui->txtTSurr), QStringLiteral("CFTSurr"));
    testo += shell::controllaValore(m_ctx, stile, tc, QStringLiteral("CFTTe"));
    if (uscita) testo += shell::controllaValore(m_ctx, stile, tc - twout, QStringLiteral("CFTTc"));
    if (uscita) {
        // The fluid's property table must reach the outlet temperature (the warm end of the
        // water); otherwise the next fluid that does is suggested.
        auto& s = properties::Interpolazioni::stato(m_ctx);
        auto minimo = [&](int codice, bool* trovato) -> float {
            *trovato = false;
            if (!s.rsCoeffFluidi) return 0;
            s.rsCoeffFluidi->seek(QStringLiteral("="), QVariantList{codice, QStringLiteral("F")});
            if (s.rsCoeffFluidi->noMatch()) return 0;
            *trovato = true;
            return shell::getCampoNumero(*s.rsCoeffFluidi, QStringLiteral("0"));
        };
        bool trovato = false;
        const int f = ui->cboFluido->currentIndex();
        if (minimo(f, &trovato) > twout && trovato) {
            QString nome;
            for (int g = f + 1;; ++g) {
                const float t = minimo(g, &trovato);
                if (!trovato) break;
                if (t <= twout) {
                    if (s.rsFluidi) {
                        s.rsFluidi->seek(QStringLiteral("="), QVariantList{m_ctx.lingua, g});
                        if (!s.rsFluidi->noMatch()) nome = shell::getCampoTesto(*s.rsFluidi, QStringLiteral("Fluido"));
                    }
                    break;
                }
            }
            stile = 0;
            int st = 1;
            testo += shell::getMessaggio(m_ctx, st, QStringLiteral("CFTGlic")) + QLatin1Char(' ') + nome;
        }
    }
    if (testo.isEmpty()) return true;
    m_ctx.ui->beep();
    if (stile == 0) {
        m_ctx.ui->msgBox(testo, platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "));
        return false;
    }
    return m_ctx.ui->msgBox(testo, platform::vbExclamation | platform::vbOKCancel, QStringLiteral(" ")) ==
           platform::vbOK;
}

InputCondensatore frmCondensatoriFTin::input() const {
    InputCondensatore in;
    in.refrigerante = ui->cboRefFT->currentText();
    in.Tc = valore(ui->txtTC);
    in.sottoraffreddamento = valore(ui->txtSottoRFR);
    in.Tgas = valore(ui->txtTSurr);
    in.QtRichiesta = valore(ui->txtPRFT);
    in.margine = float(shell::valoreControllo(ui->cboMargineFT));
    in.fluido = short(ui->cboFluido->currentIndex());
    in.Tw1 = valore(ui->txtIAFT);
    in.conUscita = !ui->txtUAFT->text().trimmed().isEmpty();
    in.Tw2 = valore(ui->txtUAFT);
    in.portata = valore(ui->txtPAFT);
    in.Rf = double(valore(ui->txtFSporc));
    in.modelli = famiglia::modelliScelti(ui->lstModelli);
    in.serie = ui->cmbSerie->currentText();
    in.posPassi = ui->cmbPassi->currentIndex();
    return in;
}

std::vector<QStringList> frmCondensatoriFTin::calcoloCondFasciTubieri() {
    platform::BusyGuard attesa(m_ctx.ui.get());
    shell::clsSel& sel = selezione(m_ctx);
    m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(ui->cmbPassi))));
    const EsitoSelezione e = shelltube::calcoloCondFasciTubieri(m_ft, sel, input());
    if (e.portataDerivata) ui->txtPAFT->setText(shell::formatta(double(*e.portataDerivata), QStringLiteral("0.0")));
    if (e.righe == 0) return {};
    return riempiGrigliaCondFT(sel);
}

void frmCondensatoriFTin::Tasti_Click(int indice) {
    m_ft.formChiamante = QStringLiteral("frmCondensatoriFTin");
    selezione(m_ctx).ClearSel();
    if (indice == 1) {
        accept();
        return;
    }
    if (!controlliCFT()) return;
    std::vector<QStringList> righe;
    try {
        righe = calcoloCondFasciTubieri();
    } catch (const dao::DaoError& e) {
        m_ctx.ui->beep();
        m_ctx.ui->msgBox(e.message(), platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "));
        return;
    }
    if (righe.empty()) {
        m_ctx.ui->beep();
        int stile = 1;
        m_ctx.ui->msgBox(shell::getMessaggio(m_ctx, stile, QStringLiteral("CFTNoScelt")),
                         platform::vbExclamation | platform::vbOKOnly, QString());
        return;
    }
    if (m_risultati) {
        m_risultati(*this, righe);
        return;
    }
    DatiCFT finestra(m_ctx, m_ft, this);
    finestra.riempi(righe);
    finestra.exec();
}

// --- entry and registration --------------------------------------------------------------------

namespace {

// Opens the archive and the fluid database for the form's life and closes them after it.
class SessioneCondensatori {
public:
    explicit SessioneCondensatori(platform::AppContext& ctx) : m_ctx(ctx), m_ft(ctx) {
        m_ft.apriDB_CondFT();
        properties::Interpolazioni::apriFluidi(ctx);
    }
    ~SessioneCondensatori() {
        m_ft.chiudiDB_CondFT();
        try {
            properties::Interpolazioni::chiudiFluidi(m_ctx);
        } catch (...) {
        }
    }
    CondensatoriFT& ft() { return m_ft; }

private:
    platform::AppContext& m_ctx;
    CondensatoriFT m_ft;
};

void erroreArchivio(platform::AppContext& ctx, const dao::DaoError& e) {
    ctx.ui->beep();
    ctx.ui->msgBox(e.message(), platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "));
}

}  // namespace

void apriSelezioneCondFT(platform::AppContext& ctx, QWidget* parent) {
    try {
        SessioneCondensatori sessione(ctx);
        frmCondensatoriFTin form(ctx, sessione.ft(), parent);
        form.riempiListe();
        form.exec();
    } catch (const dao::DaoError& e) {
        erroreArchivio(ctx, e);
    }
}

void riapriCondensatoreFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
    try {
        SessioneCondensatori sessione(ctx);
        frmCondensatoriFTin form(ctx, sessione.ft(), lista);
        form.riempiListe();
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto pos = db.openTable(QStringLiteral("posCondensatoriFT"));
        pos->setIndex(QStringLiteral("PrimaryKey"));
        pos->seek(QStringLiteral("="), numero);
        if (!pos->noMatch()) form.caricaPosizione(*pos);
        pos->close();
        db.close();
        if (apriScheda) form.exec();
    } catch (const dao::DaoError& e) {
        erroreArchivio(ctx, e);
    }
}

void registraCondensatoriFT(platform::AppContext& ctx) {
    if (!ctx.aperture) return;
    ctx.aperture->registra(QString::fromLatin1(shell::aperture::frmCondensatoriFTin),
                           [](platform::AppContext& c, QWidget* parent) { apriSelezioneCondFT(c, parent); });
    offers::registraRiapertura(*ctx.aperture, QString::fromLatin1(offers::riaperture::apriCFT), riapriCondensatoreFT);
}

}  // namespace shelltube
