#include "ListaOff.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <iterator>

#include "Riaperture.h"
#include "offers/Anagrafe.h"
#include "offers/Arkoff.h"
#include "offers/MessaggiOfferte.h"
#include "offers/stampa/forms/StampaReport.h"
#include "offers/stampa/modStampa.h"
#include "shell/Messaggi.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"

// The resource file of a static library is registered by name before its first use.
static void registraRisorseLista() {
    static const bool fatto = [] {
        Q_INIT_RESOURCE(offers_lista_forms);
        return true;
    }();
    (void)fatto;
}

namespace offers {

namespace {

// Layout of the design, in twips (15 to a pixel).
constexpr int kMargine = 120;
// "Discount", "Descuento" whole beside the indent a bordered title keeps from its right edge; the
// model column the widest model text an offer holds (a sea-water shell-and-tube condenser with every
// accessory's suffix, "CFG 1000L2 1P/M/VS/RL/AZ/CF/P"); the customer column at least as the design
// has it, wider as its font needs (larghezzaColonnaCliente)
constexpr int kLarghezzeTitoli[5] = {840, 4500, 3150, 1350, 1500};
constexpr int kColonnaCliente = 1;
constexpr int kAltezzaTitoli = 300;
constexpr int kLarghezzaGriglia = 11640;  // the five columns of the design and a vertical scroll bar
constexpr int kAltezzaGriglia = 3600;
constexpr int kAltezzaGruppi = 1980;
constexpr int kSpazio = 150;
constexpr int kLarghezzaPulsante = 1500, kAltezzaPulsante = 840;  // "Pré-visualizar" whole
constexpr int kTopGriglia = kMargine + kAltezzaTitoli;
constexpr int kTopGruppi = kTopGriglia + kAltezzaGriglia + kSpazio;
constexpr int kAltezza = kTopGruppi + kAltezzaGruppi + kMargine;

void posiziona(QWidget* w, int left, int top, int width, int height) {
    const auto px = [](int twips) { return shell::Griglia::twipsToPixels(twips); };
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// The capitals of the six languages' company names: A to Z, the accented capitals and Æ, Ø, Þ of
// Latin-1, and Œ.
bool maiuscolaDeiNomi(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || c == 0x0152;
}

// The customer column's title width, in twips: a name of the field's 50 characters, each as wide
// as the widest capital of the names the grid's font has, shown whole in a cell of the grid (its
// item's margins and the grid line; the column is its title less 15 twips). Company names are
// often typed in capitals, which are wider than the mixed-case letters the design was sized for
// ("IMPIANTI FRIGORIFERI INDUSTRIALI LOMBARDI S.P.A. 1" needs 333 px where the design's column
// has 298).
int larghezzaColonnaCliente(const QTableView& griglia) {
    const QFontMetrics fm(griglia.font());
    QChar larga(u'W');
    for (char16_t c = u'A'; c <= 0x0152; ++c)
        if (maiuscolaDeiNomi(c) && fm.inFont(QChar(c)) && fm.horizontalAdvance(QChar(c)) > fm.horizontalAdvance(larga))
            larga = QChar(c);
    QStyleOptionViewItem opt;
    opt.initFrom(&griglia);
    opt.font = griglia.font();
    opt.fontMetrics = fm;
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = QString(kCaratteriCliente, larga);
    const int cella = griglia.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &griglia).width();
    const int titolo = cella + 1 /* grid line */ + 1 /* the column is its title less 15 twips */;
    return std::max(kLarghezzeTitoli[kColonnaCliente], shell::Griglia::pixelsToTwips(titolo));
}

QIcon icona(const QString& nome) {
    registraRisorseLista();
    return shell::iconaSvg(QStringLiteral(":/listaoff/icone/%1.svg").arg(nome));  // drawn sharp at any size
}

// One family group: a sunken frame headed by its label lbDescr_<indice>, with its boxes below.
struct Gruppo {
    int indiceEtichetta;
    const char* titolo;
    const char* chiave;
    std::vector<int> box;
};

struct Box {
    const char* testo;
    const char* chiave;
};
// Design texts and text keys of the boxes tipo_0 .. tipo_11.
constexpr Box kBox[kNumeroFamiglie] = {
    {"Evaporatori", "d5"},
    {"Dry coolers", "d6"},
    {"Condensatori", "d7"},
    {"Aeroevaporatori", "d8"},
    {"Evaporatori", "d5"},
    {"Condensatori", "d9"},
    {"Desurriscaldatori", "d14"},
    {"Scambiatori acqua/acqua", "d15"},
    {"Condensatori", "d9"},
    {"Desurriscaldatori", "d14"},
    {"Scambiatori acqua/acqua", "d15"},
    {"Economizzatori", "d18"},
};

}  // namespace

ListaOff::ListaOff(platform::AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_scheda(schedaOffertaArchiviata) {
    setObjectName(QStringLiteral("ListaOff"));
    setWindowTitle(QStringLiteral("OFFERTE ARCHIVIATE"));
    // Fixed border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    costruisci();
    setFixedSize(shell::Griglia::twipsToPixels(m_larghezza), shell::Griglia::twipsToPixels(kAltezza));
    shell::traduciForm(m_ctx, m_ctx.lingua, this);
    shell::centraForm(*this);
}

ListaOff::~ListaOff() = default;

void ListaOff::costruisci() {
    // One row per offer, all of one height, so the view lays out any number of them at once.
    m_modello = new ModelloOfferte(this);
    m_griglia = new QTableView(this);
    m_griglia->setObjectName(QStringLiteral("grOff"));
    m_griglia->setModel(m_modello);
    m_griglia->horizontalHeader()->hide();
    m_griglia->verticalHeader()->hide();
    m_griglia->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_griglia->verticalHeader()->setMinimumSectionSize(1);
    m_griglia->verticalHeader()->setDefaultSectionSize(18);
    m_griglia->horizontalHeader()->setMinimumSectionSize(0);
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    m_griglia->setWordWrap(false);
    m_griglia->setAlternatingRowColors(true);
    m_griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_griglia, &QTableView::clicked, this, &ListaOff::grOff_Click);

    // The customer column as wide as its font needs; the grid, the buttons beside it and the window
    // grow by as much.
    int larghezzeTitoli[5];
    std::copy(std::begin(kLarghezzeTitoli), std::end(kLarghezzeTitoli), larghezzeTitoli);
    larghezzeTitoli[kColonnaCliente] = larghezzaColonnaCliente(*m_griglia);
    const int larghezzaGriglia = kLarghezzaGriglia + larghezzeTitoli[kColonnaCliente] - kLarghezzeTitoli[kColonnaCliente];
    const int leftPulsanti = kMargine + larghezzaGriglia + kSpazio;
    m_larghezza = leftPulsanti + kLarghezzaPulsante + kMargine;

    // Titles over the grid: their widths give the columns' widths.
    const char* titoli[5] = {" Nr.", " Cliente", " Modello", "Sconto", "Totale netto"};
    int left = kMargine;
    for (int c = 0; c < 5; ++c) {
        auto* t = new QLabel(QString::fromUtf8(titoli[c]), this);
        t->setObjectName(QStringLiteral("Titolo_%1").arg(c));
        shell::setDataField(t, QStringLiteral("d%1").arg(c));
        t->setAlignment((c >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);  // as the column below
        t->setStyleSheet(
            QStringLiteral("QLabel { background: #dfe6ee; color: #1d3f5e; font-weight: bold;"
                           " border: 1px solid #a9b6c3; padding: 0 4px 0 2px; }"));
        posiziona(t, left, kMargine, larghezzeTitoli[c], kAltezzaTitoli);
        left += larghezzeTitoli[c];
    }

    // The heading row goes on over the grid's scroll bar.
    auto* coda = new QLabel(this);
    coda->setObjectName(QStringLiteral("TitoloCoda"));
    coda->setStyleSheet(QStringLiteral("QLabel { background: #dfe6ee; border: 1px solid #a9b6c3; }"));
    posiziona(coda, left, kMargine, kMargine + larghezzaGriglia - left, kAltezzaTitoli);
    posiziona(m_griglia, kMargine, kTopGriglia, larghezzaGriglia, kAltezzaGriglia);

    // Family groups: remote units, shell-and-tube, plates.
    const Gruppo gruppi[3] = {
        {1, "Remoti", "d16", {1, 2, 3}},
        {0, "Fasci tubieri", "d17", {4, 5, 6, 7}},
        {2, "Piastre", "d19", {0, 8, 9, 10, 11}},
    };
    // The remote units' names are the shortest: the two other groups take the room their
    // water/water boxes need in every language. The three end short of the grid's right edge by
    // about the width of a button.
    const int larghezze[3] = {3060, 3790, 3790};
    int leftGruppo = kMargine;
    for (int g = 0; g < 3; ++g) {
        const int larghezzaGruppo = larghezze[g];
        auto* cornice = new QFrame(this);
        cornice->setObjectName(QStringLiteral("Cornice_%1").arg(g));
        cornice->setFrameShape(QFrame::StyledPanel);
        cornice->setFrameShadow(QFrame::Sunken);
        posiziona(cornice, leftGruppo, kTopGruppi, larghezzaGruppo, kAltezzaGruppi);
        leftGruppo += larghezzaGruppo + kSpazio;
        auto* titolo = new QLabel(QString::fromUtf8(gruppi[g].titolo), cornice);
        titolo->setObjectName(QStringLiteral("lbDescr_%1").arg(gruppi[g].indiceEtichetta));
        shell::setDataField(titolo, QString::fromLatin1(gruppi[g].chiave));
        titolo->setStyleSheet(QStringLiteral("QLabel { color: #1d3f5e; font-weight: bold; }"));
        posiziona(titolo, 120, 60, larghezzaGruppo - 240, 285);
        int top = 390;
        for (int i : gruppi[g].box) {
            auto* b = new QCheckBox(QString::fromUtf8(kBox[i].testo), cornice);
            b->setObjectName(QStringLiteral("tipo_%1").arg(i));
            shell::setDataField(b, QString::fromLatin1(kBox[i].chiave));
            b->setChecked(true);
            posiziona(b, 120, top, larghezzaGruppo - 180, 285);
            top += 300;
            // Every change refills the list, whether the user or the code sets the box.
            connect(b, &QCheckBox::toggled, this, &ListaOff::tipo_Click);
            m_tipo[std::size_t(i)] = b;
        }
    }

    // Picture buttons: caption and tool tip from their text keys.
    struct Pulsante {
        const char* nome;
        const char* chiave;
        const char* icona;
        int top;
        void (ListaOff::*azione)();
    };
    const Pulsante pulsanti[4] = {
        {"Apri", "d10", "apri", kTopGriglia, &ListaOff::Apri_Click},
        {"Anteprima", "d11", "anteprima", kTopGriglia + kAltezzaPulsante + kSpazio, &ListaOff::Anteprima_Click},
        {"Elimina", "d12", "elimina", kTopGriglia + 2 * (kAltezzaPulsante + kSpazio), &ListaOff::Elimina_Click},
        {"Annulla", "d13", "annulla", kTopGruppi + kAltezzaGruppi - kAltezzaPulsante, &ListaOff::Annulla_Click},
    };
    for (const Pulsante& p : pulsanti) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(p.nome));
        shell::setTag(b, QString::fromLatin1(p.chiave));
        b->setText(QString::fromLatin1(p.nome));
        b->setToolTip(QString::fromLatin1(p.nome));
        b->setIcon(icona(QString::fromLatin1(p.icona)));
        b->setIconSize(QSize(28, 28));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFocusPolicy(Qt::StrongFocus);
        posiziona(b, leftPulsanti, p.top, kLarghezzaPulsante, kAltezzaPulsante);
        connect(b, &QToolButton::clicked, this, p.azione);
        if (p.azione == &ListaOff::Apri_Click) m_apri = b;
    }
}

FiltroFamiglie ListaOff::filtro() const {
    FiltroFamiglie f{};
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = m_tipo[i]->isChecked();
    return f;
}

bool ListaOff::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && m_apri) m_apri->setFocus();
    return QDialog::event(e);
}

int ListaOff::rigaCorrente() const {
    const QModelIndex i = m_griglia->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void ListaOff::selezionaRiga(int riga) {
    if (riga < 0 || riga >= m_modello->rowCount()) return;
    const QModelIndex i = m_modello->index(riga, 0);
    m_griglia->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_griglia->scrollTo(i);
}

void ListaOff::impostaEvidenziazione(bool on) {
    m_evidenzia = on;
    // Off, the selected row looks like any other.
    QPalette p = m_griglia->palette();
    const QPalette normale = m_griglia->style()->standardPalette();
    p.setColor(QPalette::Highlight, on ? normale.color(QPalette::Highlight) : normale.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText, on ? normale.color(QPalette::HighlightedText) : normale.color(QPalette::Text));
    m_griglia->setPalette(p);
}

std::optional<qint32> ListaOff::numeroRigaCorrente() const {
    const int riga = rigaCorrente();
    if (riga < 0) return std::nullopt;
    return m_modello->codice(riga);
}

void ListaOff::tipo_Click() {
    // The offers were read when the list was filled: the boxes only choose among them.
    m_modello->filtra(filtro());
    selezionaRiga(m_modello->rigaDaSelezionare(arkoff(m_ctx).codiceOfferta));
}

void ListaOff::grOff_Click() {
    if (m_apri) m_apri->setFocus();
    selezionaRiga(rigaCorrente());
}

void ListaOff::Anteprima_Click() {
    const int riga = rigaCorrente();
    const std::optional<qint32> numero = numeroRigaCorrente();
    if (anteprimaPossibile(m_ctx, numero) && m_scheda) m_scheda(m_ctx, *numero, this);
    selezionaRiga(riga);
}

void ListaOff::Elimina_Click() {
    const std::optional<qint32> numero = numeroRigaCorrente();
    // An empty list names no offer: nothing to ask, nothing to delete.
    if (!numero) return;
    const int riga = rigaCorrente();
    if (eliminaOffertaArchiviata(m_ctx, *numero) != EsitoEliminazione::Eliminata) return;
    m_modello->togliRiga(riga);
    if (m_modello->rowCount() == 0) {
        // The list is empty; the highlight stays off until the window is opened again.
        impostaEvidenziazione(false);
        return;
    }
    // The row that took its place, or the new last row.
    selezionaRiga(std::min(riga, m_modello->rowCount() - 1));
    grOff_Click();
}

void ListaOff::Apri_Click() {
    std::optional<QString> routine;
    std::optional<qint32> numero;
    {
        platform::BusyGuard attesa(m_ctx.ui.get());
        numero = numeroRigaCorrente();
        if (numero) {
            try {
                if (const std::optional<QString> selezione = selezioneOfferta(m_ctx, *numero))
                    routine = routineRiapertura(*selezione);
            } catch (const dao::DaoError& e) {
                mostraErrore(m_ctx, ErrArchivioOfferte, e, QStringLiteral("Offerte2000.mdb"));
            }
        }
    }
    // The family routine shows its input form without the busy pointer; the list closes after it,
    // as after a kind that no routine re-opens (every listed kind has one).
    if (routine && !routine->isEmpty()) apriOfferta(*routine, *numero, true);
    accept();
}

bool ListaOff::apriOfferta(const QString& routine, qint32 numero, bool apriScheda) {
    return riapriOfferta(m_ctx, routine, numero, apriScheda, this);
}

void ListaOff::Annulla_Click() { reject(); }

void caricaListaOfferte(platform::AppContext& ctx, ListaOff& lista) {
    QTableView& grid = lista.grOff();
    for (int c = 0; c < ModelloOfferte::kColonne; ++c) {
        const auto* titolo = shell::findControlAs<QLabel>(&lista, QStringLiteral("Titolo"), c);
        if (!titolo) throw shell::GrigliaError("Titolo_" + std::to_string(c) + " missing");
        grid.setColumnWidth(c, shell::Griglia::twipsToPixels(shell::Griglia::pixelsToTwips(titolo->width()) - 15));
    }
    lista.modello().riempi(ctx.dbOfferte, lista.filtro());
    lista.selezionaRiga(lista.modello().rigaDaSelezionare(arkoff(ctx).codiceOfferta));
}

void schedaOffertaArchiviata(platform::AppContext& ctx, qint32 numero, QWidget* parent) {
    if (stampa::preparaStampaOfferta(ctx, numero)) stampa::stampaReport(ctx, parent);
}

void apriListaOfferte(platform::AppContext& ctx, QWidget* parent) {
    std::optional<platform::BusyGuard> attesa(std::in_place, ctx.ui.get());
    // The offer databases, closed when the list has closed; the list reads Offerte by queries only.
    OperazioneOfferte operazione(ctx, TabellaOfferte::Chiusa);
    if (!operazione.aperta()) return;
    ListaOff lista(ctx, parent);
    try {
        caricaListaOfferte(ctx, lista);
    } catch (const dao::DaoError& e) {
        attesa.reset();
        mostraErrore(ctx, ErrArchivioOfferte, e, QStringLiteral("Offerte2000.mdb"));
        return;
    }
    attesa.reset();
    lista.exec();
}

void registraListaOfferte(shell::RegistroAperture& registro) {
    registro.registra(QString::fromLatin1(shell::aperture::ListaOff), apriListaOfferte);
}

}  // namespace offers
