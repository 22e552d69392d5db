#include "DatiPiastre.h"

#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

#include "DisegnoModello.h"
#include "PannelloModello.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "platform/AppContext.h"
#include "shell/forms/Controls.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/Finestre.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"

static void initPlateResultsResources() { Q_INIT_RESOURCE(plate_results); }

namespace piastre {

namespace {

// Layout, twips (15 to a pixel).
constexpr int kMargine = 105;     // window edge to the drawing and the panels
constexpr int kSpazio = 90;       // between panels
constexpr int kDisegnoW = 11655;  // drawing area
constexpr int kDisegnoH = 5055;
constexpr int kTitoloH = 420;  // title labels above the grid (two lines when needed)
constexpr int kBarra = 255;    // room for the grid's vertical scroll bar
constexpr int kConnessioniW = 2400;
constexpr int kDimensioniW = 2010;  // two columns of letters (one in DatiSP: kDimensioniStrettaW)
constexpr int kDimensioniStrettaW = 1500;
constexpr int kPulsantiH = 630;
constexpr int kRiga = 225;        // one line of the panel
constexpr int kLettera = 240;     // letter caption beside a dimension box
constexpr int kCasellaDim = 660;  // dimension box

const char* const kNavy = "#17326b";
const char* const kRosso = "#a32a2a";

// Indexes of the block headers in the caption array lbldati (the captions of the boxes carry the
// index of their box).
constexpr int kIntestazioneAttacchi = 30, kIntestazioneVolume = 31, kIntestazioneDimensioni = 32,
              kIntestazionePeso = 33;

QFrame* pannello(QWidget* parent, const QString& nome) {
    auto* f = new QFrame(parent);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::StyledPanel);
    f->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: #e8ecf1; border: 1px solid #a9b3bf; border-radius: 3px; }").arg(nome));
    return f;
}

QLabel* etichetta(QWidget* parent, const QString& nome, const QString& testo, const QString& chiave, const char* sfondo,
                  bool grassetto) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(nome);
    if (!chiave.isEmpty()) shell::setDataField(l, chiave);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: %1; border: 1px solid #0b1a3a; %2 padding: 0 1px; }")
            .arg(QLatin1String(sfondo), grassetto ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

}  // namespace

DatiPiastre::DatiPiastre(platform::AppContext& ctx, ProdottoPiastre prodotto, QWidget* formIngresso)
    : QDialog(formIngresso),
      m_ctx(ctx),
      m_conf(piastre::configurazione(prodotto)),
      m_formIngresso(formIngresso),
      m_archivio(ctx) {
    initPlateResultsResources();
    costruisci();
    // Load step: the window's texts, the (empty) grid's row, a fresh accessory selection.
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
        // the form texts cannot be read: the design texts stay
    }
    shell::selezionaRiga(*m_grid, m_grid->row());
    m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
}

DatiPiastre::~DatiPiastre() {
    m_archivio.chiudi();
    // The run's current selection is released only when it is this window's: a window loaded
    // after this one keeps its own.
    if (m_ctx.objAccessori == m_accessori) m_ctx.objAccessori.reset();
    m_accessori.reset();
}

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

void DatiPiastre::costruisci() {
    setObjectName(m_conf.finestra);
    setWindowTitle(m_conf.titolo);
    // Fixed border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QFont f = font();
    f.setPointSizeF(8);
    setFont(f);
    setStyleSheet(QStringLiteral("QDialog { background: #f3f5f8; }"));

    // Upper area: the drawing of the model.
    auto* picDisegno = new QFrame(this);
    picDisegno->setObjectName(QStringLiteral("picDisegno"));
    picDisegno->setStyleSheet(QStringLiteral("QFrame#picDisegno { background: white; border: 1px solid #a9b3bf; }"));
    shell::posiziona(picDisegno, kMargine, 60, kDisegnoW, kDisegnoH);
    m_disegno = new DisegnoModello(picDisegno);
    m_disegno->setObjectName(QStringLiteral("OLE1"));
    m_disegno->setGeometry(1, 1, picDisegno->width() - 2, picDisegno->height() - 2);

    // Lower area: grid, connections and volumes, dimensions and weight, buttons.
    const int alto = 60 + kDisegnoH + kSpazio;
    const int altezza = m_conf.altezza - alto - kSpazio;
    const int dimensioniW = m_conf.haDimensioniEstese ? kDimensioniW : kDimensioniStrettaW;
    const int grigliaW = m_conf.larghezza - 2 * kMargine - 2 * kSpazio - kConnessioniW - dimensioniW;

    auto* ssPanel4 = pannello(this, QStringLiteral("SSPanel4"));
    shell::posiziona(ssPanel4, kMargine, alto, grigliaW, altezza);
    // Title labels side by side, each overlapping the next by 15 twips; the last one takes what
    // is left up to the scroll bar.
    const int n = int(m_conf.colonne.size());
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const TitoloColonna& t = m_conf.colonne[size_t(i)];
        int w = t.larghezza;
        if (i == n - 1) w = std::max(w, grigliaW - kBarra - x);
        auto* titolo = etichetta(ssPanel4, QStringLiteral("Titolo_%1").arg(i), t.testo, t.chiave, kNavy, false);
        shell::posiziona(titolo, x, 0, w, kTitoloH);
        x += w - 15;
    }
    m_grid = new shell::Griglia(ssPanel4);
    m_grid->setObjectName(QStringLiteral("grModelli"));
    m_grid->setRows(0);
    m_grid->setCols(n);
    m_grid->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; gridline-color: #c9d1da; border: 1px solid #a9b3bf; }"
                       "QTableWidget::item:selected { background: #cfe0f5; color: black; }"));
    shell::posiziona(m_grid, 0, kTitoloH - 15, grigliaW, altezza - kTitoloH + 15);

    auto* ssPanel1 = pannello(this, QStringLiteral("SSPanel1"));
    const int x1 = kMargine + grigliaW + kSpazio;
    const int altezzaPannelli = altezza - kPulsantiH - 60;
    shell::posiziona(ssPanel1, x1, alto, kConnessioniW, altezzaPannelli);
    auto* ssPanel3 = pannello(this, QStringLiteral("SSPanel3"));
    const int x3 = x1 + kConnessioniW + kSpazio;
    shell::posiziona(ssPanel3, x3, alto, dimensioniW, altezzaPannelli);
    costruisciPannello(ssPanel1, ssPanel3);

    // Picture buttons without captions: print, copy, accessories, exit.
    auto* ssPanel2 = pannello(this, QStringLiteral("SSPanel2"));
    const int pulsantiW = kConnessioniW + kSpazio + dimensioniW;
    shell::posiziona(ssPanel2, x1, alto + altezzaPannelli + 60, pulsantiW, kPulsantiH);
    const struct {
        const char* nome;
        const char* icona;
        const char* chiave;
    } pulsanti[] = {{"cmdStampa", "stampa", "d12"},
                    {"cmdCopia", "copia", "d13"},
                    {"cmdAccessori", "accessori", "d14"},
                    {"mEsci", "esci", "d15"}};
    const int lato = kPulsantiH - 90;
    const int passo = (pulsantiW - 4 * lato) / 5;
    for (int i = 0; i < 4; ++i) {
        QToolButton* b = shell::pulsanteImmagine(
            ssPanel2, QLatin1String(pulsanti[i].nome),
            QStringLiteral(":/piastre/risultati/%1.svg").arg(QLatin1String(pulsanti[i].icona)), 0.8);
        b->setToolTip(QStringLiteral("*"));
        shell::chiave(b, QLatin1String(pulsanti[i].chiave));
        b->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 4px; }"
                           "QToolButton:hover { border: 1px solid #5b8fd0; background: #dde8f6; }"));
        shell::posiziona(b, passo + i * (lato + passo), 45, lato, lato);
    }

    connect(m_grid, &shell::Griglia::click, this, &DatiPiastre::grModelli_Click);
    // The panel follows the grid's current row however it changes (keyboard included). The
    // refill runs after the event that moved the row, never inside the grid's own update.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this] { QMetaObject::invokeMethod(this, &DatiPiastre::allineaPannello, Qt::QueuedConnection); });
    connect(findChild<QToolButton*>(QStringLiteral("cmdStampa")), &QToolButton::clicked, this,
            &DatiPiastre::cmdStampa_Click);
    connect(findChild<QToolButton*>(QStringLiteral("cmdCopia")), &QToolButton::clicked, this,
            &DatiPiastre::cmdCopia_Click);
    connect(findChild<QToolButton*>(QStringLiteral("cmdAccessori")), &QToolButton::clicked, this,
            &DatiPiastre::cmdAccessori_Click);
    connect(findChild<QToolButton*>(QStringLiteral("mEsci")), &QToolButton::clicked, this, &DatiPiastre::mEsci_Click);

    setFixedSize(shell::Griglia::twipsToPixels(m_conf.larghezza), shell::Griglia::twipsToPixels(m_conf.altezza));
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
        QLabel* l = etichetta(parent, QStringLiteral("lbldati_%1").arg(i), testo, chiave, kRosso, false);
        shell::posiziona(l, x, y, w, kRiga - 15);
    };
    auto intestazione = [](QWidget* parent, int i, const QString& testo, const QString& chiave, int y, int w) {
        QLabel* l = etichetta(parent, QStringLiteral("lbldati_%1").arg(i), testo, chiave, kNavy, true);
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
    didascalia(dimensioni, casella::Peso, QStringLiteral("Peso [kg]"), QString(), 45, y, pesoDidW);
    casellaValore(dimensioni, casella::Peso, 45 + pesoDidW + 15, y, pesoW);
}

void DatiPiastre::impostaGriglia() { shell::impostaGriglia(*m_grid, *this); }

void DatiPiastre::initDB() {
    try {
        m_archivio.apri();
    } catch (const dao::DaoError&) {
        // No plate database: the panel stays empty. The input form has rated the same models
        // from it, so this happens only when the file went missing in between.
    }
}

void DatiPiastre::initDati(int) {
    initDB();
    m_pronto = true;
    caricaDatiModello();
}

void DatiPiastre::riempi(const std::vector<QStringList>& righe, int colore) {
    // Cell by cell through the current cell, as the input forms write a grid.
    m_grid->setRows(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        m_grid->setRow(r);
        const QStringList& celle = righe[size_t(r)];
        for (int c = 0; c < m_grid->cols() && c < celle.size(); ++c) {
            m_grid->setCol(c);
            m_grid->setText(celle[c]);
        }
    }
    if (!righe.empty()) {
        m_grid->setRow(0);
        m_grid->setCol(0);
    }
    m_grid->setForeColor(colore);
}

QString DatiPiastre::cella(int riga, int colonna) const {
    const QTableWidgetItem* it = m_grid->item(riga, colonna);
    return it ? it->text() : QString();
}

QString DatiPiastre::casella(int i) const {
    return i >= 0 && i < int(m_caselle.size()) && m_caselle[size_t(i)] ? m_caselle[size_t(i)]->text() : QString();
}

void DatiPiastre::svuotaPannello() {
    for (QLabel* l : m_caselle)
        if (l) l->clear();
    m_disegno->setDisegno({});
}

void DatiPiastre::caricaDatiModello() {
    if (m_grid->rows() == 0) return;
    const int riga = m_grid->row();
    m_rigaPannello = riga;
    // Drawn once at the end (the grid keeps the focus, so keyboard moves go on working).
    m_grid->setUpdatesEnabled(false);
    const QString modello = cella(riga, 0);
    if (!modello.isEmpty()) {
        const std::optional<RigaModello> r = m_archivio.modello(modello);
        if (!r) {
            // A model the table does not hold: an empty panel rather than another model's data.
            svuotaPannello();
        } else {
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
            m_disegno->setDisegno(m_archivio.disegno(modello));
        }
        shell::selezionaRiga(*m_grid, riga);
    }
    m_grid->setUpdatesEnabled(true);
}

void DatiPiastre::allineaPannello() {
    if (m_pronto && m_grid->rows() > 0 && m_grid->row() != m_rigaPannello) caricaDatiModello();
}

void DatiPiastre::grModelli_Click() {
    if (m_pronto) caricaDatiModello();
}

void DatiPiastre::copiaGrid() { shell::copiaGriglia(*m_grid, m_grid->cols() - 1); }

void DatiPiastre::attivaAccessori() {
    if (!m_accessori) m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
}

void DatiPiastre::showEvent(QShowEvent* e) {
    // A window left hidden by a run without candidates may have lost the run's current selection
    // to another result window in between: it always works on its own when shown.
    attivaAccessori();
    if (!e->spontaneous()) shell::centraForm(*this);
    QDialog::showEvent(e);
}

void DatiPiastre::cmdAccessori_Click() {
    if (m_grid->rows() == 0 || !m_ctx.objSel) return;
    allineaPannello();
    attivaAccessori();
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = m_grid->row();
    offers::frmAccessori dlg(m_ctx, this);
    dlg.modBase = sel.iSerie() + QLatin1Char(' ') + sel.iModello() + QLatin1Char('-') + QString::number(sel.iPiastre());
    dlg.Inizio();
    dlg.exec();
}

ValoriPosizione DatiPiastre::valoriPosizioneCorrente() const {
    FontiPosizione f;
    const int riga = m_grid->row();
    for (int c = 0; c < m_grid->cols(); ++c) f.griglia << cella(riga, c);
    f.pannello = [this](int i) { return casella(i); };
    QPointer<QWidget> form = m_formIngresso;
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
    }
    return valoriPosizione(m_conf, f);
}

void DatiPiastre::cmdStampa_Click() {
    if (m_grid->rows() == 0 || !m_ctx.objSel) return;
    // The offer takes the grid's current row and the panel together: both on the same row.
    allineaPannello();
    attivaAccessori();
    stampa::ConfigStampa c;
    c.tabellaPosizione = m_conf.tabellaPosizione;
    c.colonnaPrezzo = m_conf.colonnaPrezzo;
    c.selezione = m_conf.selezione;
    c.codDescr = m_conf.codDescr;
    c.fileReport = m_conf.report;
    c.nf = m_conf.nf;
    c.codiceStampa = m_conf.codiceStampa;
    c.codiceBase = [this] {
        const shell::clsSel& sel = *m_ctx.objSel;
        return sel.iModello() + QLatin1Char('-') + QString::number(sel.iPiastre());
    };
    // The input form's tagged controls, then the named columns as the row, the panel and the
    // input form stand when the offer is written. The tagged save may fail on a list left without
    // a choice (the water/water margin, which no run reads): its columns (Margine, qw) are
    // written again by the named values, so the offer goes on with them, as the step always did.
    c.completaPosizione = [this](offers::ScritturaOfferta& s) {
        if (m_formIngresso) shell::salvaForm(m_ctx, s.posizione, m_formIngresso);
        s.posizione.edit();
        for (const auto& [colonna, valore] : valoriPosizioneCorrente()) s.posizione.setValue(colonna, valore);
        s.posizione.update();
        return true;
    };
    stampa::stampaRisultato(m_ctx, *this, *m_grid, c);
}

void DatiPiastre::mEsci_Click() { done(QDialog::Rejected); }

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
