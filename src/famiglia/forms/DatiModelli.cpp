#include "DatiModelli.h"

#include "famiglia/Controlli.h"

#include "ui_DatiModelli.h"

#include "DisegnoModello.h"
#include "ScritturaPosizione.h"

#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StampaReport.h"
#include "offers/stampa/forms/StepStampa.h"
#include "platform/AppContext.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Finestre.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/TestiInteri.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"

#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

static void initRisorseFamiglia() { Q_INIT_RESOURCE(famiglia_forms); }

namespace famiglia {

namespace {

constexpr int kTitoloH = 420;  // title labels above the grid (two lines when needed), twips
constexpr int kBarra = 255;    // room for the grid's vertical scroll bar

int px(int twips) { return shell::Griglia::twipsToPixels(twips); }

}  // namespace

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

void stilePannello(QFrame* f) {
    f->setFrameShape(QFrame::StyledPanel);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: #e8ecf1; border: 1px solid #a9b3bf; border-radius: 3px; }")
                         .arg(f->objectName()));
}

DatiModelli::DatiModelli(platform::AppContext& ctx, const ConfigurazioneRisultati& conf, QWidget* formIngresso)
    : QDialog(formIngresso), m_ctx(ctx), ui(std::make_unique<Ui::DatiModelli>()), m_conf(conf),
      m_formIngresso(formIngresso) {
    initRisorseFamiglia();
    ui->setupUi(this);
    setObjectName(m_conf.finestra);
    setWindowTitle(m_conf.titolo);
    // Fixed border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QFont f = font();
    f.setPointSizeF(8);
    setFont(f);
    setStyleSheet(QStringLiteral("QDialog { background: #f3f5f8; }"));

    // The drawing of the model, when the family shows one.
    ui->picDisegno->setStyleSheet(QStringLiteral("QFrame#picDisegno { background: white; border: 1px solid #a9b3bf; }"));
    if (m_conf.disegnoLarghezza > 0 && m_conf.disegnoAltezza > 0)
        ui->picDisegno->setFixedSize(px(m_conf.disegnoLarghezza), px(m_conf.disegnoAltezza));
    else
        ui->picDisegno->hide();

    // The grid under its title labels; the labels are laid out whenever their row is resized.
    stilePannello(ui->SSPanel4);
    ui->titoli->setFixedHeight(px(kTitoloH) - 1);
    const int n = int(m_conf.colonne.size());
    for (int i = 0; i < n; ++i) {
        const TitoloColonna& t = m_conf.colonne[size_t(i)];
        etichetta(ui->titoli, QStringLiteral("Titolo_%1").arg(i), t.testo, t.chiave, kBluTitoli, false);
    }
    ui->titoli->installEventFilter(this);
    ui->grModelli->setRows(0);
    ui->grModelli->setCols(n);
    ui->grModelli->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; gridline-color: #c9d1da; border: 1px solid #a9b3bf; }"
                       "QTableWidget::item:selected { background: #cfe0f5; color: black; }"));

    // Picture buttons without captions: print, copy, accessories, exit.
    stilePannello(ui->SSPanel2);
    const struct {
        QToolButton* b;
        const char* icona;
    } pulsanti[] = {{ui->cmdStampa, "stampa"}, {ui->cmdCopia, "copia"}, {ui->cmdAccessori, "accessori"}, {ui->mEsci, "esci"}};
    for (int i = 0; i < 4; ++i) {
        QToolButton* b = pulsanti[i].b;
        shell::immaginePulsante(b, QStringLiteral(":/famiglia/risultati/%1.svg").arg(QLatin1String(pulsanti[i].icona)),
                                0.8);
        shell::chiave(b, m_conf.chiaviPulsanti[i]);
        b->setFixedSize(36, 36);
        b->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 4px; }"
                           "QToolButton:hover { border: 1px solid #5b8fd0; background: #dde8f6; }"));
    }

    // The report timer of the print step: one shot, restarted by a new print, gone with the window.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { stampa::stampaReport(m_ctx, this); });

    connect(ui->grModelli, &shell::Griglia::click, this, &DatiModelli::grModelli_Click);
    // The panel follows the grid's current row however it changes (keyboard included). The
    // refill runs after the event that moved the row, never inside the grid's own update.
    connect(ui->grModelli, &QTableWidget::currentCellChanged, this,
            [this] { QMetaObject::invokeMethod(this, &DatiModelli::allineaPannello, Qt::QueuedConnection); });
    connect(ui->cmdStampa, &QToolButton::clicked, this, &DatiModelli::cmdStampa_Click);
    connect(ui->cmdCopia, &QToolButton::clicked, this, &DatiModelli::cmdCopia_Click);
    connect(ui->cmdAccessori, &QToolButton::clicked, this, &DatiModelli::cmdAccessori_Click);
    connect(ui->mEsci, &QToolButton::clicked, this, &DatiModelli::mEsci_Click);

    if (m_conf.larghezza > 0 && m_conf.altezza > 0) setFixedSize(px(m_conf.larghezza), px(m_conf.altezza));
}

DatiModelli::~DatiModelli() {
    // The run's current selection is released only when it is this window's: a window loaded
    // after this one keeps its own.
    if (m_ctx.objAccessori == m_accessori) m_ctx.objAccessori.reset();
    m_accessori.reset();
}

shell::Griglia& DatiModelli::grModelli() { return *ui->grModelli; }
const shell::Griglia& DatiModelli::grModelli() const { return *ui->grModelli; }
QWidget* DatiModelli::pannelloModello() const { return ui->pannelloModello; }
DisegnoModello& DatiModelli::OLE1() const { return *ui->OLE1; }

void DatiModelli::caricaFinestra() {
    // The grid and its titles at least as wide as the columns and the scroll bar, so that no
    // column is left beyond the grid's edge.
    int colonne = kBarra;
    for (const TitoloColonna& c : m_conf.colonne) colonne += c.larghezza - 15;
    ui->titoli->setMinimumWidth(px(colonne));
    ui->grModelli->setMinimumWidth(px(colonne) + 2 * ui->grModelli->frameWidth());
    // A window of the design's size grows to what its layout needs (the grid beside the panels).
    if (m_conf.larghezza <= 0 || m_conf.altezza <= 0)
        setFixedSize(sizeHint());
    else
        setFixedSize(std::max(px(m_conf.larghezza), layout()->totalMinimumSize().width()), px(m_conf.altezza));
    // The layout places the title labels now, so that a run can lay the grid out before showing.
    layout()->activate();
    posizionaTitoli();
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
        // the form texts cannot be read: the design texts stay
    }
    shell::adattaTesti(this);  // a longer language's captions whole
    shell::selezionaRiga(*ui->grModelli, ui->grModelli->row());
    m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
}

bool DatiModelli::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == ui->titoli && evento->type() == QEvent::Resize) posizionaTitoli();
    return QDialog::eventFilter(oggetto, evento);
}

void DatiModelli::posizionaTitoli() {
    // Side by side, each overlapping the next by 15 twips; the last one takes what is left up to
    // the scroll bar.
    const int larghezza = ui->titoli->width() * shell::kTwipsPerPixel;
    const int n = int(m_conf.colonne.size());
    int x = 0;
    for (int i = 0; i < n; ++i) {
        auto* titolo = ui->titoli->findChild<QLabel*>(QStringLiteral("Titolo_%1").arg(i), Qt::FindDirectChildrenOnly);
        int w = m_conf.colonne[size_t(i)].larghezza;
        if (i == n - 1) w = std::max(w, larghezza - kBarra - x);
        shell::posiziona(titolo, x, 0, w, kTitoloH);
        x += w - 15;
        // The last column as wide as its title: the title stands over its own column only.
        if (i == n - 1 && i < ui->grModelli->cols()) ui->grModelli->setColWidth(i, w - 15);
    }
    shell::adattaTesti(ui->titoli);
}

void DatiModelli::impostaGriglia() { shell::impostaGriglia(*ui->grModelli, *this); }

void DatiModelli::initDati(int) {
    initDB();
    m_pronto = true;
    caricaDatiModello();
}

void DatiModelli::riempi(const std::vector<QStringList>& righe, int colore) {
    RisultatoSelezione r;
    r.righe = righe;
    r.colore = colore;
    scriviGriglia(*ui->grModelli, r);
}

QString DatiModelli::cella(int riga, int colonna) const {
    const QTableWidgetItem* it = ui->grModelli->item(riga, colonna);
    return it ? it->text() : QString();
}

void DatiModelli::caricaDatiModello() {
    shell::Griglia& g = *ui->grModelli;
    if (g.rows() == 0) return;
    const int riga = g.row();
    m_rigaPannello = riga;
    // Drawn once at the end (the grid keeps the focus, so keyboard moves go on working).
    g.setUpdatesEnabled(false);
    if (!cella(riga, 0).isEmpty()) {
        mostraModello(riga);
        shell::adattaTesti(ui->pannelloModello);
        shell::selezionaRiga(g, riga);
    }
    g.setUpdatesEnabled(true);
}

void DatiModelli::allineaPannello() {
    if (m_pronto && ui->grModelli->rows() > 0 && ui->grModelli->row() != m_rigaPannello) caricaDatiModello();
}

void DatiModelli::grModelli_Click() {
    if (m_pronto) caricaDatiModello();
}

void DatiModelli::copiaGrid() { shell::copiaGriglia(*ui->grModelli, ultimaColonnaCopiata()); }

void DatiModelli::attivaAccessori() {
    if (!m_accessori) m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
}

void DatiModelli::showEvent(QShowEvent* e) {
    // A window left hidden by a run without candidates may have lost the run's current selection
    // to another result window in between: it always works on its own when shown.
    attivaAccessori();
    if (!e->spontaneous()) shell::centraForm(*this);
    QDialog::showEvent(e);
    shell::adattaTesti(this);  // laid out at its final size now
}

QString DatiModelli::baseAccessori() const {
    const shell::clsSel& sel = *m_ctx.objSel;
    return sel.iSerie() + QLatin1Char(' ') + sel.iModello();
}

QString DatiModelli::codiceBase() const { return baseAccessori(); }

bool DatiModelli::scriviPosizioneOfferta(offers::ScritturaOfferta& s) {
    const std::optional<ColonnePosizione> colonne = colonnePosizione(s);
    if (!colonne) return false;
    const shell::FotoForm finestra = m_conf.controlliFinestra ? shell::fotografaForm(this, true) : shell::FotoForm{};
    return scriviPosizione(m_ctx, s.posizione, m_fotoIngresso, finestra, *colonne) && scriviTabelleOfferta(s);
}

int DatiModelli::ultimaColonnaCopiata() const { return ui->grModelli->cols() - 1; }

void DatiModelli::cmdAccessori_Click() {
    if (ui->grModelli->rows() == 0 || !m_ctx.objSel) return;
    allineaPannello();
    attivaAccessori();
    m_ctx.objSel->CurIndex = ui->grModelli->row();
    offers::frmAccessori dlg(m_ctx, this);
    dlg.modBase = baseAccessori();
    dlg.Inizio();
    dlg.exec();
    accessoriScelti(dlg);
}

void DatiModelli::cmdStampa_Click() {
    if (ui->grModelli->rows() == 0 || !m_ctx.objSel) return;
    if (const QString motivo = motivoSenzaOfferta(); !motivo.isEmpty()) {
        // No offer whose data sheet could not be read.
        shell::mostraTesto(m_ctx, motivo, {platform::vbOKOnly + platform::vbCritical, QString::fromLatin1(famiglia::kTitoloApplicazione), {}, true});
        return;
    }
    if (!stampaPossibile()) return;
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
    c.codiceBase = [this] { return codiceBase(); };
    c.scriviPosizione = [this](offers::ScritturaOfferta& s) { return scriviPosizioneOfferta(s); };
    adattaStampa(c);
    stampa::stampaRisultato(m_ctx, *this, *ui->grModelli, c);
}

void DatiModelli::mEsci_Click() { done(QDialog::Rejected); }

}  // namespace famiglia
