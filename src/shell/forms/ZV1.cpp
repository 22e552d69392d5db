#include "ZV1.h"

#include "platform/Firma.h"

#include "Documenti.h"
#include "Finestre.h"
#include "Immagine.h"
#include "Password.h"
#include "RegistroAperture.h"
#include "RoutineGriglia.h"
#include "frmFasciTubieri.h"
#include "frmPrincipale.h"

#include "shell/forms/Controls.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/Moduli.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/TraduzioniQt.h"

#include "platform/AppContext.h"
#include "platform/Paths.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <optional>

namespace shell {

namespace {
// Pictures of the seven families, tile i standing for family i + 1.
constexpr const char* kFamiglie[7] = {
    ":/shell/famiglie/fasciotubiero.svg",          ":/shell/famiglie/condensatore_assiale.svg",
    ":/shell/famiglie/drycooler.svg",              ":/shell/famiglie/condensatore_evaporativo.svg",
    ":/shell/famiglie/aeroevaporatore.svg",        ":/shell/famiglie/ricevitore.svg",
    ":/shell/famiglie/piastre.svg",
};
constexpr const char* kChiaviDescr[7] = {"d2", "d3", "d5", "d4", "d6", "d0", "d7"};
// Design names of the families (Italian), shown until the window is translated.
constexpr const char* kNomiDescr[7] = {
    "Scambiatori a fascio tubiero", "Condensatori ad aria", "Dry cooler", "Condensatori evaporativi",
    "Aeroevaporatori", "Ricevitori di liquido", "Scambiatori a piastre",
};
constexpr const char* kModi[3] = {":/shell/modi/catalogo.svg", ":/shell/modi/video.svg", ":/shell/modi/selezione.svg"};
constexpr const char* kChiaviModi[3] = {"d11", "d10", "d12"};
constexpr const char* kBandiere[6] = {":/shell/bandiere/it.svg", ":/shell/bandiere/en.svg", ":/shell/bandiere/fr.svg",
                                      ":/shell/bandiere/es.svg", ":/shell/bandiere/de.svg", ":/shell/bandiere/pt.svg"};
constexpr const char* kLingue[6] = {"Italiano", "English", "Français", "Español", "Deutch", ""};

// Catalogue codes of families 1 to 8; family 8 is the general catalogue and has no tile.
constexpr const char* kCataloghi[8] = {"FASTU", "CNDAX", "DRYCO", "CNDEV", "AEROE", "RICEV", "PIAST", "GENER"};

const QString kUpgrade = QStringLiteral("upgrade.exe");

// Shows the address without its scheme, as the button's caption.
QString senzaSchema(QString indirizzo) {
    for (const char* s : {"https://", "http://"})
        if (indirizzo.startsWith(QLatin1String(s), Qt::CaseInsensitive)) return indirizzo.mid(int(qstrlen(s)));
    return indirizzo;
}

QLabel* etichettaNascosta(QWidget* parent, const QString& nome, const QString& chiave, const QString& testo) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(nome);
    setDataField(l, chiave);
    l->hide();
    return l;
}

QPushButton* pulsante(QWidget* parent, const QString& nome, const QString& chiaveTesto, const QString& testo,
                      const QString& icona, PulsanteFinestra::Aspetto aspetto = PulsanteFinestra::Riquadro) {
    auto* b = new PulsanteFinestra(aspetto, testo, parent);
    b->setObjectName(nome);
    if (!chiaveTesto.isEmpty()) chiave(b, chiaveTesto);
    if (!icona.isEmpty()) b->setIcon(iconaSvg(icona));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
}  // namespace

QColor coloreBase() { return QColor(0xEA, 0xF0, 0xF6); }

ZV1::ZV1(platform::AppContext& ctx, QWidget* parent) : ZV1(ctx, SoloControlli, parent) { carica(); }

ZV1::ZV1(platform::AppContext& ctx, SoloControlli_t, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    inizializzaRisorse();
    setObjectName(QStringLiteral("ZV1"));
    // Fixed border, no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("PROGRAMMA DI SELEZIONE COMPONENTI - rev. 5.0"));
    costruisci();
}

void ZV1::prepara() {
    m_modo = -1;
    m_operator[Selezione]->setChecked(true);
    adattaFinestra(*this);
    for (auto* b : findChildren<QPushButton*>()) b->setIconSize(QSize(b->height(), b->height()) * 0.5);
    centraForm(*this);
    m_preparata = true;
}

void ZV1::carica() {
    if (!m_preparata) prepara();
    traduciForm(m_ctx, m_ctx.lingua, this);
    m_famiglia = 0;
    if (m_ctx.avvisoAggiornamento) mostraAvviso(m_ctx, this);
}

ZV1::~ZV1() {
    if (m_inet) m_inet->cancel();
}

FinestraPrincipale ZV1::principale() {
    // Built, fitted to the screen and drawn once off screen while the archives open.
    return {[](platform::AppContext& c) -> std::unique_ptr<QWidget> {
                auto finestra = std::make_unique<ZV1>(c, SoloControlli);
                finestra->prepara();
                preparaDisegno(*finestra);
                return finestra;
            },
            [](QWidget& w) { static_cast<ZV1&>(w).carica(); }};
}

void ZV1::costruisci() {
    finestraBianca(*this, 8.5);
    setMouseTracking(true);
    posiziona(this, 0, 0, 9600, 7200);

    // Decorative panels: the banner, the family area, the bar of the buttons, the modes' card.
    QWidget* banner = pannello(this, QStringLiteral("picBanner"), {sfumatura(0, 0, 1, 1, QColor(0x15, 0x36, 0x54), QColor(0x2f, 0x6d, 0xb5))},
                               0, 0, 9600, 1560);
    QWidget* fondo = pannello(this, QStringLiteral("picFondo"), {sfumatura(0, 0, 0, 1, QColor(0xf7, 0xf9, 0xfb), QColor(0xe4, 0xea, 0xf0))},
                              0, 1560, 9600, 4560);
    QWidget* barra = pannello(this, QStringLiteral("picBarra"), {QColor(0xdd, 0xe5, 0xed), QColor(0xb8, 0xc4, 0xd0), 1, true},
                              0, 6120, 9600, 1080);
    QWidget* pannelloModi = pannello(this, QStringLiteral("picModi"), {Qt::white, QColor(0xc3, 0xcc, 0xd6), 1, false, 8},
                                     300, 1860, 1380, 3840);

    // Logo, with the hidden access to the word-export form laid over it.
    auto* logo = new Immagine(this);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setSvg(QStringLiteral(":/shell/logo.svg"));
    posiziona(logo, 300, 180, 4500, 1200);
    auto* lblWord = new Immagine(this);
    lblWord->setObjectName(QStringLiteral("lblWord"));
    lblWord->setAttribute(Qt::WA_TranslucentBackground);
    posiziona(lblWord, 300, 180, 4500, 1200);
    connect(lblWord, &Immagine::pressed, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers m) {
        // Left button with exactly Ctrl and Alt held (shift state 6).
        const auto tasti = m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (b == Qt::LeftButton && tasti == (Qt::ControlModifier | Qt::AltModifier)) {
            Password p(m_ctx, this);
            p.exec();
        }
    });

    // Language buttons: flags in the banner. The flags and the modes are two sets of options, each
    // with one chosen: choosing a mode leaves the language chosen, and the other way round.
    auto* lingue = new QButtonGroup(this);
    auto* modi = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* b = pulsanteColorato(this, QStringLiteral("RLingua_%1").arg(i), QString::fromLatin1(kBandiere[i]), 0.82);
        b->setCheckable(true);
        lingue->addButton(b);
        b->setToolTip(QString::fromUtf8(kLingue[i]));
        setBackColor(b, grigioChiaro());
        posiziona(b, 4815 + i * (660 + 105), 360, 660, 480);
        connect(b, &QToolButton::toggled, this, [this, i](bool on) {
            if (on) sceltaLingua(i);
        });
        m_lingua[i] = b;
    }

    // Operator modes.
    for (int i = 0; i < 3; ++i) {
        auto* b = pulsanteColorato(this, QStringLiteral("ROperator_%1").arg(i), QString::fromLatin1(kModi[i]), 0.8);
        b->setCheckable(true);
        modi->addButton(b);
        b->setToolTip(QStringLiteral("*"));
        chiave(b, QString::fromLatin1(kChiaviModi[i]));
        setBackColor(b, grigioChiaro());
        posiziona(b, 450, 2010 + i * 1230, 1080, 1080);
        connect(b, &QToolButton::toggled, this, [this, i](bool on) {
            if (on) sceltaModo(i);
        });
        m_operator[i] = b;
    }

    // Families: icons 0 and 6 in view, the others (reached through the offer list) hidden; the
    // tiles take an icon's place while the pointer is on it.
    for (int i = 0; i < 7; ++i) {
        const bool grande = i == 0 || i == 6;
        const int x = grande ? (i == 0 ? 2160 : 5880) : 2160 + (i - 1) * 1440;
        const int y = grande ? 1860 : 5160;
        const int w = grande ? 3420 : 1260, h = grande ? 2760 : 900;

        auto* ico = new Immagine(this);
        ico->setObjectName(QStringLiteral("PicIco_%1").arg(i));
        ico->setSvg(QString::fromLatin1(kFamiglie[i]), Immagine::Cornice::Scheda, 0.09);
        posiziona(ico, x, y, w, h);
        ico->setVisible(grande);
        ico->setTrattieniMovimenti(true);
        connect(ico, &Immagine::mouseMoved, this, [this, i] { sopraIcona(i); });
        m_ico[i] = ico;

        auto* img = new Immagine(this);
        img->setObjectName(QStringLiteral("PicImg_%1").arg(i));
        img->setSvg(QString::fromLatin1(kFamiglie[i]), Immagine::Cornice::SchedaAttiva, 0.09);
        img->setCursor(Qt::PointingHandCursor);
        posiziona(img, x, y, w, h);
        img->hide();
        img->setTrattieniMovimenti(true);
        connect(img, &Immagine::clicked, this, [this, i] { clickTile(i); });
        m_img[i] = img;

        auto* d = new QLabel(QString::fromUtf8(kNomiDescr[i]), this);
        d->setObjectName(QStringLiteral("lblDescr_%1").arg(i));
        setDataField(d, QString::fromLatin1(kChiaviDescr[i]));
        d->setAlignment(Qt::AlignCenter);
        d->setWordWrap(true);
        QFont f = d->font();
        f.setBold(true);
        f.setPointSizeF(grande ? 10.5 : 8);
        d->setFont(f);
        QPalette pal = d->palette();
        pal.setColor(QPalette::WindowText, QColor(0x1d, 0x3b, 0x5c));
        d->setPalette(pal);
        posiziona(d, x, y + h + 60, w, grande ? 480 : 300);
        d->setVisible(grande);
        m_descr[i] = d;
    }

    // The bar: offers, update with its status line, web site, exit.
    auto* off = pulsante(this, QStringLiteral("cmdOfferte"), QStringLiteral("d8"), QStringLiteral("Archivio offerte"),
                         QStringLiteral(":/shell/archivio.svg"));
    posiziona(off, 300, 6270, 2400, 510);
    connect(off, &QPushButton::clicked, this, &ZV1::cmdOfferte_Click);

    m_cmdApriURL = pulsante(this, QStringLiteral("cmdApriURL"), QStringLiteral("d13"),
                            QStringLiteral("Scarica l'aggiornamento"), QStringLiteral(":/shell/scarica.svg"));
    posiziona(m_cmdApriURL, 2820, 6270, 3000, 510);
    connect(m_cmdApriURL, &QPushButton::clicked, this, &ZV1::cmdApriURL_Click);

    m_sitoWeb = m_ctx.settings.text(QLatin1String(platform::Settings::WebSite)).trimmed();
    m_cmdExplorer = pulsante(this, QStringLiteral("cmdExplorer"), QString(), senzaSchema(m_sitoWeb),
                             QStringLiteral(":/shell/web.svg"), PulsanteFinestra::Collegamento);
    posiziona(m_cmdExplorer, 5400, 1020, 3900, 420);
    m_cmdExplorer->setVisible(!m_sitoWeb.isEmpty());
    connect(m_cmdExplorer, &QPushButton::clicked, this, &ZV1::cmdExplorer_Click);

    auto* fine = pulsante(this, QStringLiteral("cmdFine"), QStringLiteral("d9"), QStringLiteral("Esci"),
                          QStringLiteral(":/shell/esci.svg"));
    posiziona(fine, 7800, 6270, 1500, 510);
    connect(fine, &QPushButton::clicked, this, &QWidget::close);
    // The status line's place: the line itself, a text box, is made at the first status shown
    // (nothing shows there until then), in the place and font the window's scaling gave this one.
    m_postoStato = new QWidget(this);
    m_postoStato->setObjectName(QStringLiteral("postoStato"));
    posiziona(m_postoStato, 2820, 6810, 4860, 330);

    // Hidden texts: the status sentences, the update address and the messages.
    // Hidden labels: they only hold texts, and a label lays out its text only when it is shown.
    m_txtMess = etichettaNascosta(this, QStringLiteral("txtMess"), QStringLiteral("d48"), QString());
    m_txtURL = new QLabel(m_ctx.settings.text(QLatin1String(platform::Settings::UpdateUrl)).trimmed(), this);
    m_txtURL->setObjectName(QStringLiteral("txtURL"));
    m_txtURL->hide();
    etichettaNascosta(this, QStringLiteral("lbAvviso"), QStringLiteral("d50"), QString());
    etichettaNascosta(this, QStringLiteral("lbErroreAgg"), QStringLiteral("d14"),
                      QStringLiteral("Lo scaricamento dell'aggiornamento non è riuscito."));
    etichettaNascosta(this, QStringLiteral("lbNonVerificato"), QStringLiteral("d15"),
                      QStringLiteral("Il file scaricato non corrisponde all'impronta pubblicata."));
    etichettaNascosta(this, QStringLiteral("lbIndirizzoAgg"), QStringLiteral("d16"),
                      QStringLiteral("L'indirizzo dell'aggiornamento non è un indirizzo https."));
    etichettaNascosta(this, QStringLiteral("lbAvvioAgg"), QStringLiteral("d17"),
                      QStringLiteral("Non è stato possibile avviare l'aggiornamento."));
    etichettaNascosta(this, QStringLiteral("lbVersioneAgg"), QStringLiteral("d18"),
                      QStringLiteral("L'aggiornamento non è più recente di questo programma."));

    // The panels and labels cover the window's background: a pointer move over them counts as a
    // move over the window (they pass it on), which puts the icons back in place of the tiles.
    for (QWidget* w : {banner, fondo, barra, pannelloModi, static_cast<QWidget*>(logo), static_cast<QWidget*>(lblWord)})
        w->setMouseTracking(true);
    for (QLabel* d : m_descr) d->setMouseTracking(true);

    // The colour swatch of the input forms' background.
    auto* base = new QLabel(this);
    base->setObjectName(QStringLiteral("picBase"));
    QPixmap pm(1, 1);
    pm.fill(coloreBase());
    base->setPixmap(pm);
    base->setEnabled(false);
    posiziona(base, 9585, 7185, 15, 15);
}

QString ZV1::codiceCatalogo(int famiglia) {
    return famiglia >= 1 && famiglia <= 8 ? QString::fromLatin1(kCataloghi[famiglia - 1]) : QString();
}

QString ZV1::fileCatalogo(int famiglia) const {
    const QString nome = codiceCatalogo(famiglia) + (m_ctx.lingua == 0 ? QStringLiteral("ITA.pdf") : QStringLiteral("ING.pdf"));
    return platform::resolvePath(m_ctx.catalogueFolder, nome);
}

QString ZV1::fraseStato(const QString& testo, int stato) {
    qsizetype inizio = 0;
    for (int n = 1; n <= stato; ++n) {
        const qsizetype punto = testo.indexOf(QLatin1Char('.'), inizio);
        if (punto < 0) return {};
        if (n == stato) return testo.mid(inizio, punto - inizio + 1);
        inizio = punto + 1;
    }
    return {};
}

void ZV1::mouseMoveEvent(QMouseEvent* e) {
    ripristinaIcone();
    QWidget::mouseMoveEvent(e);
}

void ZV1::ripristinaIcone() {
    for (int i = 0; i < 7; ++i) {
        m_ico[i]->setVisible(i == 0 || i == 6);
        m_img[i]->hide();
    }
}

void ZV1::sopraIcona(int i) {
    ripristinaIcone();
    m_ico[i]->hide();
    m_img[i]->show();
}

void ZV1::clickTile(int i) {
    m_famiglia = i + 1;
    switch (m_modo) {
    case Catalogo: CatalogoZV1(); break;
    case Video: FilmatoZV1(); break;
    case Selezione: apriFamiglia(m_famiglia); break;
    default: break;
    }
}

void ZV1::sceltaModo(int i) {
    for (int k = 0; k < 3; ++k) setBackColor(m_operator[k], k == i ? QColor(Qt::white) : grigioChiaro());
    m_modo = i;
}

bool ZV1::linguaGiaRegistrata(int i) const {
    try {
        const QVariant v = m_ctx.rsDefault->value(QStringLiteral("Lingua"));
        return v.isValid() && !v.isNull() && v.toInt() == i;
    } catch (const dao::DaoError&) {
        return false;
    }
}

void ZV1::sceltaLingua(int i) {
    for (int k = 0; k < 6; ++k) setBackColor(m_lingua[k], k == i ? QColor(Qt::white) : grigioChiaro());
    m_ctx.lingua = i;
    // Stored at once: the language of the next start. Start-up selects the stored one: no write then.
    std::optional<dao::DaoError> nonMemorizzata;
    if (m_ctx.rsDefault && !linguaGiaRegistrata(i)) {
        try {
            m_ctx.rsDefault->edit();
            m_ctx.rsDefault->setValue(QStringLiteral("Lingua"), i);
            m_ctx.rsDefault->update();
        } catch (const dao::DaoError& e) {
            if (m_ctx.rsDefault->editing()) m_ctx.rsDefault->cancelUpdate();
            nonMemorizzata = e;
        }
    }
    m_ctx.linguaOfferta = m_ctx.lingua;
    impostaTraduzioniQt(m_ctx.lingua);
    traduciForm(m_ctx, m_ctx.lingua, this);
    // The windows speak the language chosen all the same; the user is told, in it, that the next
    // start will not, and why (the offers archive in use, read-only, ...), naming the archive.
    if (nonMemorizzata)
        mostraMessaggio(m_ctx, QStringLiteral("LINGUA1"),
                        Riquadro(platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" "),
                                 QStringLiteral("\r\n\r\n") + testoErroreArchivio(m_ctx, *nonMemorizzata, m_ctx.dataFile(QStringLiteral("Offerte2000.mdb"))),
                                 true, nonMemorizzata->message()));
}

void ZV1::CatalogoZV1() {
    if (m_famiglia == 0) {
        if (m_ctx.ui) m_ctx.ui->beep();
        return;
    }
    const QString file = fileCatalogo(m_famiglia);
    if (esisteFile(file)) apriDocumento(m_ctx, file);
    else if (m_ctx.ui) m_ctx.ui->beep();
}

void ZV1::apriFamiglia(int famiglia) {
    switch (famiglia) {
    case 1: {
        std::unique_ptr<frmFasciTubieri> f;
        {
            platform::BusyGuard busy(m_ctx.ui.get());  // while the sub-menu loads
            f = std::make_unique<frmFasciTubieri>(m_ctx, this);
        }
        f->exec();
        break;
    }
    case 7: {
        std::unique_ptr<frmPrincipale> f;
        {
            platform::BusyGuard busy(m_ctx.ui.get());
            f = std::make_unique<frmPrincipale>(m_ctx, this);
        }
        f->exec();
        break;
    }
    case 2:
    case 3:
    case 5: {
        const char* nome = famiglia == 2 ? aperture::inCND : famiglia == 3 ? aperture::INDryCooler : aperture::AeroEvaporatori;
        if (m_ctx.aperture) m_ctx.aperture->apri(QString::fromLatin1(nome), m_ctx, this);
        break;
    }
    default: break;
    }
}

void ZV1::cmdOfferte_Click() {
    if (m_ctx.aperture) m_ctx.aperture->apri(QString::fromLatin1(aperture::ListaOff), m_ctx, this);
}

void ZV1::cmdExplorer_Click() {
    // Only a web address: the setting never opens a local file or another kind of link.
    const QString schema = QUrl(m_sitoWeb).scheme();
    if (schema == QLatin1String("https") || schema == QLatin1String("http")) apriDocumento(m_ctx, m_sitoWeb);
}

QTextEdit* ZV1::lineaStato() {
    if (m_txtStato) return m_txtStato;
    m_txtStato = new QTextEdit(this);
    m_txtStato->setObjectName(QStringLiteral("txtStato"));
    m_txtStato->setEnabled(false);
    m_txtStato->setFrameShape(QFrame::NoFrame);
    m_txtStato->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtStato->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // On the bar's colour, in the same colour whether enabled or not.
    QPalette pal = m_txtStato->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, Qt::transparent);
        pal.setColor(g, QPalette::Text, QColor(0x33, 0x47, 0x5b));
    }
    m_txtStato->setPalette(pal);
    m_txtStato->setFont(m_postoStato->font());
    m_txtStato->setGeometry(m_postoStato->geometry());
    m_txtStato->show();
    return m_txtStato;
}

void ZV1::mostraStato(int stato) {
    lineaStato()->clear();
    m_txtStato->setPlainText(fraseStato(m_txtMess->text(), stato));
    m_txtStato->setAlignment(Qt::AlignCenter);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ZV1::messaggio(const char* etichetta) {
    const auto* l = findControlAs<QLabel>(this, QString::fromLatin1(etichetta));
    mostraTesto(m_ctx, l ? l->text() : QString(), Riquadro(platform::vbOKOnly + platform::vbExclamation, QString()));
}

bool ZV1::prova() {
    const QUrl indirizzo(m_txtURL->text().trimmed());
    if (!m_inet) {
        auto* fabbrica = moduloProgramma<FabbricaScaricamento>(m_ctx, kModuloRete);
        if (!fabbrica) return false;  // the user has been told which file is missing
        m_inet = fabbrica->crea();
        m_inet->seguiStati([this](int stato) { mostraStato(stato); });
    }
    m_inet->setRequestTimeout(120);
    m_inet->setVersioneProgramma(kVersioneProgramma);
    // Only what the maker signed runs: the key is the settings', never the server's.
    m_inet->setVerificaFirma([chiave = m_ctx.settings.text(QLatin1String(platform::Settings::UpdateKey)).toLatin1()](
                                 const QByteArray& riga, QIODevice& file, const QByteArray& firma) {
        return platform::firmaValida(riga, file, firma, chiave);
    });
    bool avviato = false;
    if (!m_inet->stillExecuting()) {
        Scaricamento::Esito esito;
        const QString file = m_ctx.dataFile(kUpgrade);
        {
            platform::BusyGuard busy(m_ctx.ui.get());
            m_cmdApriURL->setEnabled(false);
            esito = m_inet->scaricaVerificato(indirizzo, file);
            m_cmdApriURL->setEnabled(true);
            QCoreApplication::processEvents();
        }
        using E = Scaricamento::Esito;
        switch (esito) {
        case E::Verificato:
            avviato = QProcess::startDetached(file, {}, m_ctx.dataFolder);
            if (!avviato) messaggio("lbAvvioAgg");
            break;
        case E::NonSicuro: messaggio("lbIndirizzoAgg"); break;
        case E::NonVerificato: messaggio("lbNonVerificato"); break;
        case E::NonPiuRecente: messaggio("lbVersioneAgg"); break;
        case E::Fallito:
        case E::Scaduto: messaggio("lbErroreAgg"); break;
        case E::Occupato:
        case E::Annullato: break;
        }
        if (esito == E::Verificato) {
            // The notice interval starts again only from a download that was checked.
            try {
                registraAggiornamento(m_ctx);
            } catch (const dao::DaoError&) {
                if (m_ctx.ui) m_ctx.ui->beep();
            }
        }
    }
    m_inet->cancel();
    return avviato;
}

void ZV1::cmdApriURL_Click() {
    lineaStato()->clear();
    prova();
}

void ZV1::closeEvent(QCloseEvent* e) {
    if (m_inet) m_inet->cancel();
    chiudiProgramma(m_ctx);
    e->accept();
}

}  // namespace shell
