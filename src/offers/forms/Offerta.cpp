#include "Offerta.h"

#include "Icone.h"
#include "VArk.h"

#include "offers/CalcoliOfferta.h"
#include "offers/MessaggiOfferte.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/frmPersonalizza.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QToolButton>
#include <QValidator>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace offers {

namespace {

// Window size of the design, in twips.
constexpr int kLarghezza = 7170, kAltezza = 4680;
constexpr int kIcona = 32;

QLabel* etichetta(QWidget* parent, int chiave, const QString& testo, bool titolo = false) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QStringLiteral("lblTesto_%1").arg(chiave));
    shell::setDataField(l, QStringLiteral("d%1").arg(chiave));
    if (titolo) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #1d3f5e;"));
    }
    return l;
}

// A box's length counted in characters as the user sees them: a text typed, pasted or set beyond
// it is cut on a character, never inside one (a length in UTF-16 units would split an emoji and
// leave half of it, stored as "?").
class LunghezzaInCaratteri : public QValidator {
public:
    LunghezzaInCaratteri(int caratteri, QObject* parent) : QValidator(parent), m_caratteri(caratteri) {}
    State validate(QString& testo, int& cursore) const override {
        const QString tagliato = tagliaACaratteri(testo, m_caratteri);
        if (tagliato.size() != testo.size()) {
            testo = tagliato;
            cursore = std::min(cursore, int(testo.size()));
        }
        return Acceptable;
    }

private:
    int m_caratteri;
};

QLineEdit* casella(QWidget* parent, const QString& nome, const QString& tag, int lunghezza) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    shell::setTag(e, tag);
    e->setValidator(new LunghezzaInCaratteri(lunghezza, e));
    return e;
}

// The width a box needs to show `testo` whole, without scrolling it: the text and the cursor, the
// two pixels a box keeps from each side, and its frame.
int larghezzaPer(const QLineEdit* e, const QString& testo) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    const int cornice = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    const QMargins margini = e->textMargins();
    return e->fontMetrics().horizontalAdvance(testo) + 1 + 2 * 2 + 2 * cornice + margini.left() + margini.right();
}

QLabel* nascosta(QWidget* parent, const QString& nome, const QString& tag) {
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    shell::setTag(l, tag);
    l->hide();
    return l;
}

QToolButton* pulsante(QWidget* parent, const QString& nome, const QString& tag, const QString& icona) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    shell::setTag(b, tag);
    b->setToolTip(QStringLiteral("*"));  // replaced by the text of the key
    b->setIcon(iconaOfferte(icona));
    b->setIconSize(QSize(kIcona, kIcona));
    b->setAutoRaise(true);
    b->setFixedSize(kIcona + 14, kIcona + 14);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QLabel* immagine(QWidget* parent, const QString& nome, const QString& icona, const QString& suggerimento) {
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    l->setPixmap(immagineOfferte(icona, 26));
    l->setToolTip(suggerimento);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QFrame* riquadro(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

Offerta& Offerta::istanza(platform::AppContext& ctx) {
    ARKOFF& a = arkoff(ctx);
    if (!a.finestraOfferta) a.finestraOfferta = std::make_unique<Offerta>(ctx);
    return *static_cast<Offerta*>(a.finestraOfferta.get());
}

Offerta::Offerta(platform::AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("Offerta"));
    setWindowTitle(QStringLiteral("GESTORE OFFERTE"));
    // A fixed dialog without a close button: it is left through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    costruisci();
    // Load step: the date of the first use in the run; the window is then only hidden.
    m_data->setText(shell::formattaData(ctx.ui->now(), QStringLiteral("dd/mm/yy")));
    adattaDimensioni();
}

Offerta::~Offerta() = default;

void Offerta::costruisci() {
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(10, 8, 10, 8);
    radice->setSpacing(6);

    // Title, number and date.
    auto* testa = new QHBoxLayout;
    auto* titolo = etichetta(this, 0, QStringLiteral("OFFERTA"), true);
    QFont grande = titolo->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.35);
    titolo->setFont(grande);
    testa->addWidget(titolo);
    testa->addStretch(1);
    testa->addWidget(etichetta(this, 1, QStringLiteral("Numero")));
    m_codice = casella(this, QStringLiteral("Codice"), QStringLiteral("Codice"), 15);
    m_codice->setEnabled(false);
    m_codice->setAlignment(Qt::AlignRight);
    m_codice->setFixedWidth(70);
    testa->addWidget(m_codice);
    testa->addSpacing(10);
    testa->addWidget(etichetta(this, 2, QStringLiteral("Data")));
    m_data = casella(this, QStringLiteral("DatoOfferta_5"), QStringLiteral("Data"), 15);
    m_data->setFixedWidth(80);
    testa->addWidget(m_data);
    radice->addLayout(testa);

    // Customer block, with the two registry pictures.
    auto* intestazioneCliente = new QHBoxLayout;
    intestazioneCliente->addWidget(etichetta(this, 8, QStringLiteral("DATI CLIENTE"), true));
    intestazioneCliente->addStretch(1);
    m_apriAnag = immagine(this, QStringLiteral("ApriAnag"), QStringLiteral("anagrafe_apri"), QStringLiteral("Anagrafe clienti"));
    m_salvaAnag = immagine(this, QStringLiteral("SalvaAnag"), QStringLiteral("anagrafe_salva"), QStringLiteral("Registra il cliente in anagrafe"));
    m_apriAnag->installEventFilter(this);
    m_salvaAnag->installEventFilter(this);
    intestazioneCliente->addWidget(m_apriAnag);
    intestazioneCliente->addWidget(m_salvaAnag);
    radice->addLayout(intestazioneCliente);

    auto* clienteBox = riquadro(this);
    auto* gc = new QGridLayout(clienteBox);
    gc->setContentsMargins(8, 6, 8, 6);
    gc->setVerticalSpacing(4);
    m_ragioneSociale = casella(clienteBox, QStringLiteral("DatoOfferta_0"), QStringLiteral("Cliente"), kCaratteriCliente);
    m_indirizzo = casella(clienteBox, QStringLiteral("Indirizzo"), QStringLiteral("Indirizzo"), kCaratteriCliente);
    m_citta = casella(clienteBox, QStringLiteral("Città"), QStringLiteral("CAP-Città"), kCaratteriCliente);
    m_attenzione = casella(clienteBox, QStringLiteral("Attenzione"), QStringLiteral("attenzione"), kCaratteriCliente);
    m_riferimento = casella(clienteBox, QStringLiteral("Text1"), QStringLiteral("Riferimento"), 30);
    const std::pair<int, const char*> righe[] = {{9, "Ragione sociale"}, {10, "Indirizzo"}, {11, "CAP - Città"}, {12, "attenzione"}, {13, "Riferimento"}};
    QLineEdit* caselle[] = {m_ragioneSociale, m_indirizzo, m_citta, m_attenzione, m_riferimento};
    for (int i = 0; i < 5; ++i) {
        gc->addWidget(etichetta(clienteBox, righe[i].first, QString::fromUtf8(righe[i].second)), i, 0);
        gc->addWidget(caselle[i], i, 1);
    }
    // The customer's boxes show a text of their full length whole (a name of 50 characters).
    for (QLineEdit* e : {m_ragioneSociale, m_indirizzo, m_citta, m_attenzione})
        e->setMinimumWidth(larghezzaPer(e, QString(kCaratteriCliente, QLatin1Char('n'))));
    gc->setColumnStretch(1, 1);
    radice->addWidget(clienteBox);

    // Conditions of sale and the amount.
    radice->addWidget(etichetta(this, 3, QStringLiteral("CONDIZIONI DI VENDITA"), true));
    auto* condizioni = riquadro(this);
    auto* gv = new QGridLayout(condizioni);
    gv->setContentsMargins(8, 6, 8, 6);
    gv->setVerticalSpacing(4);
    // The numbers of these boxes and of the hidden prices are stored by salvaOfferta itself, from
    // the values read: they carry no Tag.
    m_molt = casella(condizioni, QStringLiteral("Molt"), QString(), 3);
    m_molt->setText(QStringLiteral("1"));
    m_molt->setFixedWidth(44);
    m_sconto = casella(condizioni, QStringLiteral("Sconto"), QString(), 15);
    m_sconto->setFixedWidth(64);
    m_trasporto = casella(condizioni, QStringLiteral("Trasporto"), QString(), 15);
    // The largest transport taken, as the regional setting writes it with its groups and decimals.
    QLocale regionale;
    regionale.setNumberOptions(QLocale::DefaultNumberOptions);
    m_trasporto->setFixedWidth(larghezzaPer(m_trasporto, regionale.toString(999999999.99, 'f', 2)));
    for (QLineEdit* e : {m_molt, m_sconto, m_trasporto}) e->setAlignment(Qt::AlignRight);
    m_nomeMolt = etichetta(condizioni, 4, QStringLiteral("Quantità"));
    m_nomeSconto = etichetta(condizioni, 5, QStringLiteral("Sconto"));
    m_nomeTrasporto = etichetta(condizioni, 6, QStringLiteral("Trasporto"));
    gv->addWidget(m_nomeMolt, 0, 0);
    gv->addWidget(m_molt, 0, 1);
    gv->addWidget(m_nomeSconto, 0, 2, Qt::AlignRight);
    gv->addWidget(m_sconto, 0, 3);
    gv->addWidget(m_nomeTrasporto, 0, 4, Qt::AlignRight);
    gv->addWidget(m_trasporto, 0, 5);
    gv->addWidget(etichetta(condizioni, 7, QStringLiteral("Totale Netto"), true), 1, 0, 1, 2);
    m_importoTotale = new QLabel(condizioni);
    m_importoTotale->setObjectName(QStringLiteral("ImportoTotale"));
    m_importoTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_importoTotale->setFrameShape(QFrame::Panel);
    m_importoTotale->setFrameShadow(QFrame::Sunken);
    QFont importo = m_importoTotale->font();
    importo.setBold(true);
    m_importoTotale->setFont(importo);
    // Room for the largest amount an offer reaches (ten digits with their groups: the largest
    // transport and a unit of the price list times the largest quantity), so that the window keeps
    // its size as the amount changes.
    const QFontMetrics cifre(importo);
    m_importoTotale->setMinimumWidth(cifre.horizontalAdvance(regionale.toString(9999999999.0, 'f', 0)) +
                                     2 * m_importoTotale->frameWidth() + cifre.horizontalAdvance(QLatin1Char('x')));
    gv->addWidget(m_importoTotale, 1, 2, 1, 4);
    gv->setColumnStretch(2, 1);
    gv->setColumnStretch(4, 1);
    radice->addWidget(condizioni);

    m_totaleListino = nascosta(this, QStringLiteral("TotaleListino"), QString());
    m_przMak = nascosta(this, QStringLiteral("PrzMak"), QString());
    m_totaleNetto = nascosta(this, QStringLiteral("TotaleNetto"), QString());

    // Outputs, company data, exit.
    auto* comandi = new QHBoxLayout;
    comandi->setSpacing(2);
    const char* icone[] = {"anteprima", "pdf", "word"};
    for (int i = 0; i < 3; ++i) {
        m_anteprima[i] = pulsante(this, QStringLiteral("cmdAnteprima_%1").arg(i), QStringLiteral("d14"), QLatin1String(icone[i]));
        comandi->addWidget(m_anteprima[i]);
        connect(m_anteprima[i], &QToolButton::clicked, this, [this, i] { uscita(i); });
    }
    m_anteprima[2]->hide();
    auto* stampa = pulsante(this, QStringLiteral("cmdStampa"), QStringLiteral("d15"), QStringLiteral("stampa"));
    comandi->addWidget(stampa);
    comandi->addSpacing(12);
    auto* azienda = pulsante(this, QStringLiteral("SSCommand1"), QStringLiteral("d17"), QStringLiteral("azienda"));
    comandi->addWidget(azienda);
    comandi->addStretch(1);
    auto* esciBtn = pulsante(this, QStringLiteral("mEsci"), QStringLiteral("d16"), QStringLiteral("esci"));
    comandi->addWidget(esciBtn);
    radice->addLayout(comandi);

    connect(stampa, &QToolButton::clicked, this, [this] { uscita(-1); });
    connect(esciBtn, &QToolButton::clicked, this, &Offerta::esci);
    connect(azienda, &QToolButton::clicked, this, &Offerta::datiAziendali);
    // Change handlers run for the user's typing and for texts set by code alike.
    connect(m_sconto, &QLineEdit::textChanged, this, &Offerta::scontoCambiato);
    connect(m_molt, &QLineEdit::textChanged, this, &Offerta::quantitaCambiata);
    connect(m_trasporto, &QLineEdit::textChanged, this, &Offerta::aggiornaImporto);
    connect(m_trasporto, &QLineEdit::editingFinished, this, &Offerta::trasportoLasciato);
    connect(m_codice, &QLineEdit::textChanged, this, &Offerta::codiceCambiato);

    setTabOrder(m_data, m_ragioneSociale);
    setTabOrder(m_ragioneSociale, m_indirizzo);
    setTabOrder(m_indirizzo, m_citta);
    setTabOrder(m_citta, m_attenzione);
    setTabOrder(m_attenzione, m_riferimento);
    setTabOrder(m_riferimento, m_molt);
    setTabOrder(m_molt, m_sconto);
    setTabOrder(m_sconto, m_trasporto);
}

shell::Grandezza Offerta::grandezza(const QLineEdit* casella) const {
    return casella == m_molt ? shell::Grandezza::Pezzi : casella == m_sconto ? shell::Grandezza::Sconto : shell::Grandezza::Prezzo;
}

void Offerta::scriviNumero(QLineEdit* casella, double valore, int decimali, const QString& pattern) {
    const double scala = std::pow(10.0, decimali);
    const double mostrato = std::round(valore * scala) / scala;  // the figure the pattern shows
    const QString testo = shell::formatta(mostrato, pattern);
    std::erase_if(m_scritti, [casella](const NumeroScritto& n) { return n.casella == casella; });
    m_scritti.push_back({casella, testo, mostrato});
    casella->setText(testo);
}

shell::EsitoCasella Offerta::lettura(const QLineEdit* casella, double* valore) const {
    for (const NumeroScritto& n : m_scritti)
        if (n.casella == casella && n.testo == casella->text()) {
            *valore = n.valore;
            return shell::EsitoCasella::Valida;
        }
    const shell::EsitoCasella esito = shell::leggiCasella(casella->text(), grandezza(casella), valore);
    if (esito != shell::EsitoCasella::Vuota) return esito;
    *valore = 0;
    return casella == m_molt ? shell::EsitoCasella::NonNumero : shell::EsitoCasella::Valida;
}

bool Offerta::controllaCondizioni() {
    const std::pair<QLineEdit*, QLabel*> caselle[] = {{m_molt, m_nomeMolt}, {m_sconto, m_nomeSconto}, {m_trasporto, m_nomeTrasporto}};
    for (const auto& [casella, nome] : caselle) {
        double v = 0;
        const shell::EsitoCasella esito = lettura(casella, &v);
        if (esito == shell::EsitoCasella::Valida) continue;
        const shell::Grandezza g = grandezza(casella);
        QString testoNome = nome->text().trimmed();
        if (testoNome.endsWith(QLatin1Char(':'))) testoNome.chop(1);
        shell::mostraTesto(m_ctx, shell::messaggioCasella(m_ctx, esito, testoNome, g),
                           {platform::vbOKOnly + platform::vbCritical, windowTitle(), {}, true});
        casella->setFocus();
        casella->selectAll();
        return false;
    }
    return true;
}

void Offerta::impostaCodice(qint32 codice) {
    arkoff(m_ctx).codiceOfferta = codice;
    // Only the number is new: the customer block, quantity, transport and reference stay as the
    // previous offer of the run left them.
    m_codice->setText(shell::formatta(double(codice), QStringLiteral("0")));
}

void Offerta::impostaSconto(float sconto) { scriviNumero(m_sconto, double(sconto), 2, QStringLiteral("0.00")); }

void Offerta::impostaPrezzi(double totaleListino, double przMak) {
    m_listino = shell::Importo::daValore(totaleListino);
    m_prezzoProdotto = shell::Importo::daValore(przMak);
    m_totaleListino->setText(shell::testoNumero(m_listino.valore()));
    m_przMak->setText(shell::testoNumero(m_prezzoProdotto.valore()));
    scontoCambiato();
}

int Offerta::mostra() {
    attiva();
    exec();
    return arkoff(m_ctx).esitoOfferta;
}

std::optional<shell::Importo> Offerta::importo() const {
    double quantita = 0, trasporto = 0;
    if (!m_netto || lettura(m_molt, &quantita) != shell::EsitoCasella::Valida ||
        lettura(m_trasporto, &trasporto) != shell::EsitoCasella::Valida)
        return std::nullopt;
    try {
        return importoTotale(*m_netto, quantita, shell::Importo::daValore(trasporto));
    } catch (const dao::DaoError&) {
        return std::nullopt;  // beyond what cents count: no amount, as for an unsound box
    }
}

shell::Importo Offerta::getImportoTot() const { return importo().value_or(shell::Importo{}); }

double Offerta::sconto() const {
    double v = 0;
    return lettura(m_sconto, &v) == shell::EsitoCasella::Valida ? v : 0.0;
}

double Offerta::totaleNetto() const { return m_netto.value_or(shell::Importo{}).valore(); }

Cliente Offerta::cliente() const {
    return Cliente{m_ragioneSociale->text(), m_indirizzo->text(), m_citta->text(), m_attenzione->text()};
}

void Offerta::adattaDimensioni() {
    // The design's size, or what the layout needs for the texts of the window's language (its
    // captions beside boxes that take a customer's name of 50 characters whole), centred.
    ensurePolished();        // the fonts and style the window is shown with
    layout()->invalidate();  // the captions' new texts
    const QSize dimensioni = layout()->totalSizeHint().expandedTo(
        QSize(kLarghezza / shell::kTwipsPerPixel, kAltezza / shell::kTwipsPerPixel));
    if (dimensioni == size() && minimumSize() == maximumSize()) return;
    setFixedSize(dimensioni);
    shell::centraForm(*this);
}

void Offerta::showEvent(QShowEvent* e) {
    adattaDimensioni();
    QDialog::showEvent(e);
}

void Offerta::attiva() {
    shell::traduciForm(m_ctx, m_ctx.lingua, this);  // the window takes its size as it shows
    m_anteprima[2]->setVisible(m_ctx.esportaWord);
    trasportoLasciato();
    aggiornaImporto();
    // The discount handler runs once without and once with the discount shown, so the net price
    // and the amount end computed from the discount the box keeps.
    const QString sconto = m_sconto->text();
    m_sconto->setText(QString());
    m_sconto->setText(sconto);
}

void Offerta::scontoCambiato() {
    m_netto.reset();
    m_totaleNetto->clear();
    double sconto = 0;
    if (lettura(m_sconto, &sconto) == shell::EsitoCasella::Valida) {
        shell::Importo netto = listinoScontato(m_listino, sconto);
        try {
            m_totaleNetto->setText(shell::formattaPrezzo(m_ctx, netto));
            m_netto = netto;
        } catch (const dao::DaoError&) {
            // A price beyond what the price rule can round: no net price.
        }
    }
    aggiornaImporto();
}

// An empty quantity, or one of 0, becomes "1" (which runs this handler again), left selected: the
// next key the user types replaces it, so that Backspace and "3" give 3, not 13. Any other
// quantity that is no whole number of at least one is left as typed: the amount shows nothing
// until it is corrected, and the offer is not stored with it.
void Offerta::quantitaCambiata() {
    double quantita = 0;
    if (m_molt->text().trimmed().isEmpty() || (shell::leggiNumero(m_molt->text(), &quantita) && quantita == 0)) {
        m_molt->setText(QStringLiteral("1"));
        m_molt->selectAll();
        return;
    }
    aggiornaImporto();
}

// The transport as the window writes it, "#,##0": what the amount adds is what the box shows and
// what the offer stores. A transport that is no sound number is left as typed, for the output
// buttons to name it.
void Offerta::trasportoLasciato() {
    double trasporto = 0;
    if (lettura(m_trasporto, &trasporto) != shell::EsitoCasella::Valida) return;
    scriviNumero(m_trasporto, trasporto, 0, QStringLiteral("#,##0"));
}

void Offerta::aggiornaImporto() {
    const std::optional<shell::Importo> i = importo();
    m_importoTotale->setText(i ? shell::formatta(i->valore(), QStringLiteral("#,##0")) : QString());
}

void Offerta::codiceCambiato() {
    double n = 0;
    if (!shell::leggiNumero(m_codice->text(), &n)) return;
    try {
        arkoff(m_ctx).codiceOfferta = shell::lungoArrotondato(n);
    } catch (const dao::DaoError&) {
    }
}

void Offerta::uscita(int indice) {
    ARKOFF& a = arkoff(m_ctx);
    {
        platform::BusyGuard attesa(m_ctx.ui.get());
        trasportoLasciato();  // a button takes the focus from the transport box first
        double n = 0;
        shell::leggiNumero(m_codice->text(), &n);
        try {
            a.numeroOfferta = shell::lungoArrotondato(n);
        } catch (const dao::DaoError&) {
            a.numeroOfferta = 0;
        }
        if (!controllaCondizioni() || !salvaOfferta(indice < 0 ? OffertaStampa : OffertaUscita))
            return;  // the window stays open
    }
    done(QDialog::Accepted);
    QCoreApplication::processEvents();
    if (indice >= 0) {
        static const qint16 modi[] = {StampaVideo, StampaPdf, StampaWord};
        a.modoStampa = modi[indice];
    }
}

bool Offerta::salvaOfferta(int esito) {
    try {
        dao::Recordset& rs = rigaOfferta(m_ctx);
        // The number actually stored: another writer may have taken the one shown.
        m_codice->setText(shell::formatta(double(arkoff(m_ctx).codiceOfferta), QStringLiteral("0")));
        double quantita = 0, trasporto = 0;
        lettura(m_molt, &quantita);
        lettura(m_trasporto, &trasporto);
        if (!rs.editing()) rs.edit();
        // Numbers as the window holds them; the columns keep their single-precision type.
        rs.setValue(QStringLiteral("Quantità"), quantita);
        rs.setValue(QStringLiteral("Sconto"), sconto());
        rs.setValue(QStringLiteral("Trasporto"), trasporto);
        rs.setValue(QStringLiteral("TotaleListino"), totaleListino());
        rs.setValue(QStringLiteral("PrzMak"), prezzoProdotto());
        rs.setValue(QStringLiteral("TotaleNetto"), totaleNetto());
        if (!shell::salvaForm(m_ctx, rs, this)) {  // the texts of the tagged boxes, in the same edit
            // Not stored: the offer is not made, the window stays open for the user to correct it.
            annullaScrittura(m_ctx);
            mostraErrore(m_ctx, ErrOffertaNonSalvata, {});
            return false;
        }
    } catch (const dao::DaoError& e) {
        annullaScrittura(m_ctx);
        if (e.code() == dao::ErrTypeMismatch || e.code() == dao::ErrOverflow)
            mostraErrore(m_ctx, ErrOffertaNonSalvata, e.message());  // a box's value does not fit
        else
            mostraErroreArchivioOfferte(m_ctx, e);  // the archive refused: say which and why
        return false;
    }
    arkoff(m_ctx).esitoOfferta = qint16(esito);
    return true;
}

void Offerta::esci() {
    arkoff(m_ctx).esitoOfferta = OffertaAbbandonata;
    done(QDialog::Rejected);
}

void Offerta::reject() { esci(); }

void Offerta::datiAziendali() {
    shell::frmPersonalizza dati(m_ctx, this);
    shell::traduciForm(m_ctx, m_ctx.lingua, &dati);
    dati.exec();
    attiva();
}

bool Offerta::eventFilter(QObject* o, QEvent* e) {
    if ((o == m_apriAnag || o == m_salvaAnag) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        m_ragioneSociale->setFocus();
        if (o == m_apriAnag)
            apriAnagrafe();
        else
            registraCliente();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Offerta::apriAnagrafe() {
    const QString tabella = QStringLiteral("Cliente");
    auto rs = apriTabellaClienti(m_ctx, tabella);
    if (!rs) return;
    if (!caricaListaClienti(m_ctx, *rs, this)) return;
    if (auto c = eseguiSceltaAnagrafe(m_ctx, *rs)) impostaCliente(*c);
    rs->close();
    attiva();  // the offer window is active again
}

void Offerta::registraCliente() { salvaCliente(m_ctx, QStringLiteral("Cliente"), cliente()); }

void Offerta::impostaCliente(const Cliente& c) {
    m_ragioneSociale->setText(c.nome);
    m_indirizzo->setText(c.indirizzo);
    m_citta->setText(c.capCitta);
    m_attenzione->setText(c.attenzione);
}

}  // namespace offers
