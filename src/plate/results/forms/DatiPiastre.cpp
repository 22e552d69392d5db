#include "DatiPiastre.h"

#include "ui_PannelloPiastre.h"

#include <QFrame>
#include <QLabel>

#include "plate/results/PannelloModello.h"
#include "famiglia/Controlli.h"
#include "shell/Messaggi.h"
#include "offers/Arkoff.h"
#include "platform/AppContext.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Finestre.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"

namespace piastre {

namespace {

// Layout of the model panel, twips (15 to a pixel).
constexpr int kConnessioniW = 2400;
constexpr int kDimensioniW = 2010;  // two columns of letters (one in DatiSP: kDimensioniStrettaW)
constexpr int kDimensioniStrettaW = 1500;
constexpr int kRiga = 225;        // one line of the panel
constexpr int kLettera = 240;     // letter caption beside a dimension box
constexpr int kCasellaDim = 660;  // dimension box

// Indexes of the block headers in the caption array lbldati (the captions of the boxes carry the
// index of their box).
constexpr int kIntestazioneAttacchi = 30, kIntestazioneVolume = 31, kIntestazioneDimensioni = 32,
              kIntestazionePeso = 33;

}  // namespace

DatiPiastre::DatiPiastre(platform::AppContext& ctx, ProdottoPiastre prodotto, QWidget* formIngresso)
    : DatiModelli(ctx, piastre::configurazione(prodotto), formIngresso),
      m_conf(piastre::configurazione(prodotto)),
      m_archivio(ctx) {
    Ui::PannelloPiastre pannello;
    pannello.setupUi(pannelloModello());
    for (QFrame* f : {pannello.SSPanel1, pannello.SSPanel3}) famiglia::stilePannello(f);
    pannello.SSPanel1->setFixedWidth(shell::Griglia::twipsToPixels(kConnessioniW));
    pannello.SSPanel3->setFixedWidth(
        shell::Griglia::twipsToPixels(m_conf.haDimensioniEstese ? kDimensioniW : kDimensioniStrettaW));
    costruisciPannello(pannello.SSPanel1, pannello.SSPanel3);
    caricaFinestra();
}

DatiPiastre::~DatiPiastre() { m_archivio.chiudi(); }

std::unique_ptr<DatiPiastre> creaDatiPiastre(platform::AppContext& ctx, ProdottoPiastre p, QWidget* formIngresso) {
    switch (p) {
        case ProdottoPiastre::Evaporatore:
            return std::make_unique<DatiPT>(ctx, formIngresso);
        case ProdottoPiastre::Condensatore:
            return std::make_unique<DatiCP>(ctx, formIngresso);
        case ProdottoPiastre::Desurriscaldatore:
            return std::make_unique<DatiDesP>(ctx, formIngresso);
        case ProdottoPiastre::AcquaAcqua:
            return std::make_unique<DatiSP>(ctx, formIngresso);
        case ProdottoPiastre::Economizzatore:
            return std::make_unique<DatiEP>(ctx, formIngresso);
    }
    return nullptr;
}

void DatiPiastre::costruisciPannello(QWidget* connessioni, QWidget* dimensioni) {
    m_caselle.assign(24, nullptr);
    auto casellaValore = [this](QWidget* parent, int i, int x, int y, int w) {
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("txtFT_%1").arg(i));
        shell::setTag(l, tagCasella(i));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { background: white; color: #111; border: 1px solid #7d8a99; }"));
        shell::posiziona(l, x, y, w, kRiga - 15);
        m_caselle[size_t(i)] = l;
    };
    auto didascalia = [](QWidget* parent, int i, const QString& testo, const QString& chiave, int x, int y, int w) {
        QLabel* l = famiglia::etichetta(parent, QStringLiteral("lbldati_%1").arg(i), testo, chiave, famiglia::kRossoDidascalie, false);
        shell::posiziona(l, x, y, w, kRiga - 15);
    };
    auto intestazione = [](QWidget* parent, int i, const QString& testo, const QString& chiave, int y, int w) {
        QLabel* l = famiglia::etichetta(parent, QStringLiteral("lbldati_%1").arg(i), testo, chiave, famiglia::kBluTitoli, true);
        shell::posiziona(l, 45, y, w - 90, kRiga);
    };

    // Connections and volumes: the standard connection sizes, then the channel volumes of the
    // two sides.
    const int wc = kConnessioniW;
    const int didW = 1500, valX = 45 + didW + 30, valW = wc - valX - 45;
    int y = 60;
    intestazione(connessioni, kIntestazioneAttacchi, QStringLiteral("ATTACCHI"), QStringLiteral("d5"), y, wc);
    y += kRiga + 45;
    const struct {
        int casella;
        const char* testo;
        const char* chiave;
    } righeAttacchi[] = {{casella::STDSald, "STD a saldare", "d21"},
                         {casella::STDEVs, "STD EV-system", "d22"},
                         {casella::STDFil, "STD filettate", "d23"}};
    for (const auto& r : righeAttacchi) {
        didascalia(connessioni, r.casella, QString::fromUtf8(r.testo), QLatin1String(r.chiave), 45, y, didW);
        casellaValore(connessioni, r.casella, valX, y, valW);
        y += kRiga + 30;
    }
    y += 90;
    intestazione(connessioni, kIntestazioneVolume, QStringLiteral("VOLUME"), QStringLiteral("d6"), y, wc);
    y += kRiga + 45;
    didascalia(connessioni, casella::V1, QStringLiteral("V1 [dm³]"), QStringLiteral("d26"), 45, y, didW);
    casellaValore(connessioni, casella::V1, valX, y, valW);
    y += kRiga + 30;
    didascalia(connessioni, casella::V2, QStringLiteral("V2 [dm³]"), QStringLiteral("d27"), 45, y, didW);
    casellaValore(connessioni, casella::V2, valX, y, valW);

    // Dimensions: A to F and H down the left column, L to T down the right one, the weight below.
    const int wd = dimensioni->width() * 15;
    y = 60;
    intestazione(dimensioni, kIntestazioneDimensioni, m_conf.intestazioneDimensioni, QStringLiteral("d11"), y, wd);
    y += kRiga + 30;
    // One column is centred in the narrow block of DatiSP.
    const int colonna1 = m_conf.haDimensioniEstese ? 45 : (wd - kLettera - 15 - kCasellaDim) / 2;
    const int colonna2 = 45 + kLettera + kCasellaDim + 75;
    const struct {
        int casella;
        const char* lettera;
    } sinistra[] = {{casella::A, "A"}, {casella::B, "B"}, {casella::C, "C"}, {casella::D, "D"},
                    {casella::E, "E"}, {casella::F, "F"}, {casella::H, "H"}},
      destra[] = {{casella::L, "L"}, {casella::M, "M"}, {casella::N, "N"}, {casella::O, "O"},
                  {casella::R, "R"}, {casella::S, "S"}, {casella::T, "T"}};
    for (int k = 0; k < 7; ++k) {
        const int yy = y + k * kRiga;
        didascalia(dimensioni, sinistra[k].casella, QLatin1String(sinistra[k].lettera), QString(), colonna1, yy,
                   kLettera);
        casellaValore(dimensioni, sinistra[k].casella, colonna1 + kLettera + 15, yy, kCasellaDim);
        if (m_conf.haDimensioniEstese) {
            didascalia(dimensioni, destra[k].casella, QLatin1String(destra[k].lettera), QString(), colonna2, yy,
                       kLettera);
            casellaValore(dimensioni, destra[k].casella, colonna2 + kLettera + 15, yy, kCasellaDim);
        }
    }
    y += 7 * kRiga + 45;
    intestazione(dimensioni, kIntestazionePeso, QStringLiteral("PESO"), QStringLiteral("d9"), y, wd);
    y += kRiga + 30;
    const int pesoW = m_conf.haDimensioniEstese ? kCasellaDim : 540;
    const int pesoDidW = wd - 90 - pesoW - 15;
    didascalia(dimensioni, casella::Peso, QStringLiteral("Peso [kg]"), QStringLiteral("d28"), 45, y, pesoDidW);
    casellaValore(dimensioni, casella::Peso, 45 + pesoDidW + 15, y, pesoW);
}

void DatiPiastre::initDB() {
    try {
        m_archivio.apri();
        m_erroreArchivio.clear();
    } catch (const dao::DaoError& e) {
        // The plate archive went missing or was damaged after the input form rated from it: the
        // panel cannot be filled, nor the data sheet: say so now, and make no offer later.
        segnalaArchivio(e);
    }
}

void DatiPiastre::segnalaArchivio(const dao::DaoError& e) {
    if (!m_erroreArchivio.isEmpty()) return;  // told once
    m_erroreArchivio = shell::testoErroreArchivio(m_ctx, e);
    m_ctx.ui->beep();
    m_ctx.ui->msgBox(m_erroreArchivio, platform::vbOKOnly + platform::vbCritical, QString::fromLatin1(famiglia::kTitoloApplicazione));
}

QString DatiPiastre::casella(int i) const {
    return i >= 0 && i < int(m_caselle.size()) && m_caselle[size_t(i)] ? m_caselle[size_t(i)]->text() : QString();
}

void DatiPiastre::svuotaPannello() {
    for (QLabel* l : m_caselle)
        if (l) l->clear();
    OLE1().setDisegno({});
}

void DatiPiastre::mostraModello(int riga) {
    const QString modello = cella(riga, 0);
    std::optional<RigaModello> r;
    try {
        r = m_archivio.modello(modello);
    } catch (const dao::DaoError& e) {
        svuotaPannello();
        segnalaArchivio(e);
        return;
    }
    if (!r) {
        // A model the table does not hold: an empty panel rather than another model's data.
        svuotaPannello();
        return;
    }
    if (m_conf.caricaTag) {
        try {
            shell::caricaForm(m_ctx, *m_archivio.tabellaModelli(), this);
        } catch (const dao::DaoError&) {
            // a value a box refuses: the boxes written below still show the model
        }
    }
    const TestiPannello testi = calcolaPannello(m_conf, modello, *r, piastreDaTesto(cella(riga, 1)));
    for (const auto& [i, t] : testi)
        if (QLabel* l = m_caselle[size_t(i)]) l->setText(t);
    OLE1().setDisegno(m_archivio.disegno(modello));
}

QString DatiPiastre::baseAccessori() const {
    const shell::clsSel& sel = *m_ctx.objSel;
    return sel.iSerie() + QLatin1Char(' ') + sel.iModello() + QLatin1Char('-') + QString::number(sel.iPiastre());
}

QString DatiPiastre::codiceBase() const {
    const shell::clsSel& sel = *m_ctx.objSel;
    return sel.iModello() + QLatin1Char('-') + QString::number(sel.iPiastre());
}

bool DatiPiastre::completaPosizione(offers::ScritturaOfferta& s) {
    // The input form's tagged controls, then the named columns as the row, the panel and the
    // input form stand when the offer is written. The tagged save may fail on a list left without
    // a choice (the water/water margin, which no run reads): its columns (Margine, qw) are
    // written again by the named values, so the offer goes on with them, as the step always did.
    if (formIngresso()) shell::salvaForm(m_ctx, s.posizione, formIngresso());
    s.posizione.edit();
    for (const auto& [colonna, valore] : valoriPosizioneCorrente()) s.posizione.setValue(colonna, valore);
    s.posizione.update();
    return true;
}

ValoriPosizione DatiPiastre::valoriPosizioneCorrente() const {
    FontiPosizione f;
    const int riga = grModelli().row();
    for (int c = 0; c < grModelli().cols(); ++c) f.griglia << cella(riga, c);
    f.pannello = [this](int i) { return casella(i); };
    QPointer<QWidget> form = formIngresso();
    f.controllo = [form](const QString& nome) -> std::optional<QString> {
        const QWidget* w = form ? shell::findControl(form, nome) : nullptr;
        if (!w || !w->isVisibleTo(form)) return std::nullopt;
        return shell::mainValue(w).toString();
    };
    if (m_ctx.objSel && riga >= 0 && riga < shell::clsSel::kRighe) {
        const shell::RigaSelezione& r = m_ctx.objSel->rigaN(riga);
        f.pe = r.Pe;
        f.teMid = r.TeMid;
        f.teDew = r.TeDew;
        if (m_conf.prodotto == ProdottoPiastre::Evaporatore || m_conf.prodotto == ProdottoPiastre::Condensatore ||
            m_conf.prodotto == ProdottoPiastre::Desurriscaldatore)
            f.tuFluido = r.Tu1;
    }
    return valoriPosizione(m_conf, f);
}

}  // namespace piastre

namespace piastre {

void registraFinestreRisultati(shell::RegistroAperture& registro) {
    for (ProdottoPiastre p : prodottiPiastre())
        registro.registraForm(configurazione(p).finestra,
                              [p](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
                                  return creaDatiPiastre(ctx, p, parent);
                              });
}

}  // namespace piastre
