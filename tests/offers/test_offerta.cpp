// The offer window and the registry list as a user drives them: totals, the quantity, discount and
// transport boxes (either decimal separator, refusals naming the box, prices stored as numbers under
// every regional setting), the outcomes and output modes, a second offer finding the first one's customer, failed saves,
// the registry pictures.

#include "OffersFixture.h"

#include "offers/forms/Offerta.h"
#include "offers/forms/VArk.h"
#include "shell/Formato.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "ArchivioInUso.h"
#include "Pilota.h"

#include <cmath>
#include <functional>
#include <optional>

using offerstest::Programma;

namespace {

using testsupport::allaFinestra;

// Looks a child up by object name and type; a missing control ends the whole run through qFatal
// rather than failing one row, so a renamed control in the window shows up at once instead of as a
// null dereference later.
template <class T>
T* figlio(QWidget* w, const char* nome) {
    T* c = w->findChild<T*>(QString::fromUtf8(nome));
    if (!c) qFatal("no control %s in %s", nome, qPrintable(w->objectName()));
    return c;
}

// Types `testo` over the box's whole text, as a user who selects it all and types.
void scrivi(QLineEdit* e, const QString& testo) {
    e->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, testo);
}

// Clicks the widget's centre, so the click lands on the control and reaches whatever handler the
// window binds to it, including QLabel pictures such as SalvaAnag and ApriAnag.
void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// A customer block, quantity and transport typed box after box.
void compila(QWidget* w) {
    // Order matters: focus moves box to box as a user tabs, so each box's focus-out handling runs
    // before the next box is typed; the quantity 3 and transport 150 are what later amounts in the
    // file are worked from.
    const std::pair<const char*, const char*> campi[] = {
        {"DatoOfferta_0", "Termoidraulica Veneta S.r.l."}, {"Indirizzo", "Via dell'Industria 27"},
        {"Città", "35129 Padova"}, {"Attenzione", "Ing. Marco Zanon"}, {"Text1", "Vs. richiesta 118/26"},
        {"Molt", "3"}, {"Trasporto", "150"}};
    // Focus is set before typing so the box that loses it gets written as on leaving it, e.g. the
    // transport in "#,##0".
    for (const auto& [nome, testo] : campi) {
        auto* e = figlio<QLineEdit>(w, nome);
        e->setFocus();
        scrivi(e, QString::fromUtf8(testo));
    }
}

// A print step's first half: operation opened, number given, window filled.
struct Stampa {
    // Opens the offers operation before asking for the window, takes the shared Offerta instance,
    // gives it a fresh offer number and then the discount and the list and net prices, which is
    // the print step's setup before showing. The defaults give a net of 900 from 1000 less 10 %.
    explicit Stampa(Programma& p, float listino = 1000, float sconto = 10.0f) : p(p) {
        QVERIFY(offers::apriDBOfferte(p.ctx));
        f = &offers::Offerta::istanza(p.ctx);
        f->impostaCodice(offers::nuovoCodiceOfferta(p.ctx));
        f->impostaSconto(sconto);
        f->impostaPrezzi(listino, listino);
    }
    /** Shows the window and lets `utente` act on it; returns the outcome. */
    int mostra(const std::function<void(QWidget*)>& utente) {
        int esito = 0;
        allaFinestra(QStringLiteral("Offerta"), utente, [&] { esito = f->mostra(); });
        return esito;
    }
    // Shared with the test so the context, database and message record of Programma are read after
    // the window closes.
    Programma& p;
    // The window is a single instance per context, so every Stampa on the same Programma points at
    // the same object and sees boxes left by the previous one.
    offers::Offerta* f = nullptr;
};

}  // namespace

// Each slot drives the offer window as a user would and then checks its boxes, the outcome of
// mostra, the messages recorded in p.ui->boxes and the rows left in the archive.
class TestOfferta : public QObject {
    Q_OBJECT

    std::optional<shell::LocaleRegionaleDiProva> m_locale;

private slots:
    // Every row starts under the Italian setting, so the expected texts such as "2.750" and "5,00"
    // use "." for thousands and "," for decimals; rows that need another setting replace it with
    // emplace.
    void init() { m_locale.emplace(QLocale(QLocale::Italian, QLocale::Italy)); }
    // Resetting the optional ends the regional override after each row, so the next row starts
    // from init again.
    void cleanup() { m_locale.reset(); }

    void totali_data();
    void totali();
    void caselleRifiutateNominate_data();
    void caselleRifiutateNominate();
    void entrambiISeparatoriDecimali_data();
    void entrambiISeparatoriDecimali();
    void numeriSottoOgniImpostazioneRegionale_data();
    void numeriSottoOgniImpostazioneRegionale();
    void migliaiaCheSiLeggonoInDueModiRifiutate_data();
    void migliaiaCheSiLeggonoInDueModiRifiutate();
    void prezziConSeparatoreDelleMigliaiaConservati_data();
    void prezziConSeparatoreDelleMigliaiaConservati();
    void importiOltreLaPrecisioneSingola_data();
    void importiOltreLaPrecisioneSingola();
    void quantitaVuotaOZeroDiventaUno_data();
    void quantitaVuotaOZeroDiventaUno();
    void quantitaDigitataSopraIlPrimoUno_data();
    void quantitaDigitataSopraIlPrimoUno();
    void trasportoScrittoLasciandoLaCasella_data();
    void trasportoScrittoLasciandoLaCasella();
    void esitiEModi();
    void pulsanteWordSoloConEsportazione();
    void secondaOffertaTrovaIlClientePrecedente();
    void clienteTagliatoSuUnCarattere();
    void archivioCheRifiutaNonSalvaLOfferta();
    void archivioDiSolaLetturaNominatoNelMessaggio();
    void offertaCompilataComeUnUtente();
    void anagrafeVuotaSoloUnBip();
    void anagrafeSceltaEAnnullo();
    void anagrafeEliminaConferma();
    void anagrafeNomeVuotoRifiutato();
    void anagrafeTenutaODanneggiata_data();
    void anagrafeTenutaODanneggiata();
    void datiAziendaliLascianoLoSconto();
    void schermate();
};

// Amounts are in whole units with Italian grouping; each row's importo is the net times the
// quantity plus the transport.
void TestOfferta::totali_data() {
    QTest::addColumn<float>("listino");
    QTest::addColumn<float>("sconto");
    QTest::addColumn<QString>("quantita");
    QTest::addColumn<QString>("trasporto");
    QTest::addColumn<QString>("netto");
    QTest::addColumn<QString>("importo");
    // Whole units (Arrotondamento 0, "#,##0"), Italian separators.
    QTest::newRow("sconto 10, quantità 3, trasporto 50") << 1000.0f << 10.0f << "3" << "50" << "900" << "2.750";
    // An empty transport adds nothing: 1234 times 1 stays 1234.
    QTest::newRow("senza sconto") << 1234.0f << 0.0f << "1" << "" << "1.234" << "1.234";
    // A net of 1000.5 is expected as "1.000": the half goes to the even whole, and the amount is
    // that shown net times 2, 2000, not 2001.
    QTest::newRow("metà al pari") << 1000.5f << 0.0f << "2" << "0" << "1.000" << "2.000";
    // 12.5 % of 2000 is 250, so the net is 1750; times 2 is 3500, plus 1500 transport is 5000.
    QTest::newRow("sconto decimale") << 2000.0f << 12.5f << "2" << "1500" << "1.750" << "5.000";
}

// The labels are read while the window is still up, right after typing, so the totals must already
// follow each keystroke without any output button.
void TestOfferta::totali() {
    QFETCH(float, listino);
    QFETCH(float, sconto);
    QFETCH(QString, quantita);
    QFETCH(QString, trasporto);
    Programma p;
    Stampa s(p, listino, sconto);
    QString netto, importo, testoSconto;
    s.mostra([&](QWidget* w) {
        scrivi(figlio<QLineEdit>(w, "Molt"), quantita);
        scrivi(figlio<QLineEdit>(w, "Trasporto"), trasporto);
        netto = figlio<QLabel>(w, "TotaleNetto")->text();
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        testoSconto = figlio<QLineEdit>(w, "Sconto")->text();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    // The discount box shows the discount given by impostaSconto in the "0.00" pattern under the
    // current setting, e.g. 10 as "10,00" in Italian.
    QCOMPARE(testoSconto, shell::formatta(double(sconto), QStringLiteral("0.00")));
    QTEST(netto, "netto");
    QTEST(importo, "importo");
}

// A box that holds no quantity (whole, at least 1), discount (0-100 %) or transport (not
// negative) is named in a message when an output is chosen; its text stays as typed, the window
// stays open and no offer is stored.
void TestOfferta::caselleRifiutateNominate_data() {
    // casella is the control's object name, nome the word the message must use for it, which
    // differs for the quantity box ("Molt" shown as "Quantità").
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("nome");
    QTest::newRow("sconto oltre 100") << "Sconto" << "150" << "Sconto";
    QTest::newRow("sconto negativo") << "Sconto" << "-5" << "Sconto";
    // 1E40 is out of range for a float and must be refused by name like any other bad discount.
    QTest::newRow("sconto enorme") << "Sconto" << "1E40" << "Sconto";
    QTest::newRow("sconto con lettere") << "Sconto" << "dieci" << "Sconto";
    // A thousands group is no discount, even where "1.000,5" reads as a number.
    QTest::newRow("sconto con migliaia") << "Sconto" << "1.000,5" << "Sconto";
    QTest::newRow("quantità negativa") << "Molt" << "-5" << "Quantità";
    QTest::newRow("quantità con lettere") << "Molt" << "ab" << "Quantità";
    // The quantity must be whole: 2,5 is refused, not rounded.
    QTest::newRow("quantità decimale") << "Molt" << "2,5" << "Quantità";
    QTest::newRow("trasporto negativo") << "Trasporto" << "-100" << "Trasporto";
    QTest::newRow("trasporto con lettere") << "Trasporto" << "100 EUR" << "Trasporto";
}

// The refusal happens on choosing an output (cmdAnteprima_1), not while typing; afterwards the
// window is closed with mEsci, which gives -1.
void TestOfferta::caselleRifiutateNominate() {
    QFETCH(QString, casella);
    QFETCH(QString, digitato);
    QFETCH(QString, nome);
    Programma p;
    Stampa s(p);
    bool aperta = false;
    QString testo, importo, focus;
    const int esito = s.mostra([&](QWidget* w) {
        // The refused box gets the focus first so the check after the click proves the focus was
        // sent back to it.
        auto* e = figlio<QLineEdit>(w, casella.toUtf8().constData());
        e->setFocus();
        scrivi(e, digitato);
        // Read before the click: the amount must already be empty while the box holds no number.
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
        aperta = w->isVisible();
        testo = e->text();
        // focusWidget may be null when no window is active, so an empty name stands in for no
        // focus.
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    // -1 is the outcome of leaving with mEsci; an output would have given 0 or 1.
    QCOMPARE(esito, -1);
    QVERIFY(aperta);
    QCOMPARE(testo, digitato);  // never changed behind the user's back
    QCOMPARE(focus, casella);
    QVERIFY2(importo.isEmpty(), qPrintable(importo));  // no amount from a value that is not one
    // Exactly one message: the refusal, nothing more from the output step.
    QCOMPARE(p.ui->boxes.size(), 1);
    QVERIFY2(p.ui->boxes[0].text.contains(nome), qPrintable(p.ui->boxes[0].text));
    // Nothing was inserted into the Offerte table, so a refused box never reaches the archive.
    QCOMPARE(p.conta(QStringLiteral("Offerte")), 0);
}

// "2,5" and "2.5" are the same discount under any regional setting, and so stored; "12,5" and
// "12.5" the same transport, stored as the box writes it when the offer is made ("13").
void TestOfferta::entrambiISeparatoriDecimali_data() {
    // Every setting gets the same texts with a comma and with a point, so neither sign depends on
    // the regional choice.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("sconto");
    QTest::addColumn<QString>("trasporto");
    const std::pair<const char*, QLocale> locali[] = {{"inglese", QLocale(QLocale::English, QLocale::UnitedStates)},
                                                      {"italiano", QLocale(QLocale::Italian, QLocale::Italy)},
                                                      {"spagnolo", QLocale(QLocale::Spanish, QLocale::Spain)},
                                                      {"C", QLocale::c()}};
    for (const auto& [nome, locale] : locali) {
        QTest::addRow("%s, virgola", nome) << locale << "2,5" << "12,5";
        QTest::addRow("%s, punto", nome) << locale << "2.5" << "12.5";
    }
}

// The amount is not checked here: the net and the stored row are, and the transport is stored
// rounded to 13.
void TestOfferta::entrambiISeparatoriDecimali() {
    QFETCH(QLocale, locale);
    QFETCH(QString, sconto);
    QFETCH(QString, trasporto);
    // Replaces the Italian setting from init for this row only.
    m_locale.emplace(locale);
    Programma p;
    // No discount given at setup, so the 2.5 % must come from the typed box: 1000 less 2.5 % is
    // 975.
    Stampa s(p, 1000, 0.0f);
    QString netto;
    const int esito = s.mostra([&](QWidget* w) {
        scrivi(figlio<QLineEdit>(w, "Sconto"), sconto);
        scrivi(figlio<QLineEdit>(w, "Trasporto"), trasporto);
        netto = figlio<QLabel>(w, "TotaleNetto")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    // 0 is the outcome of an output button (here cmdAnteprima_1), after which the offer row is
    // written.
    QCOMPARE(esito, 0);
    QCOMPARE(netto, QStringLiteral("975"));
    QVERIFY(p.ui->boxes.isEmpty());
    // The window's own value must be the parsed number, not a text compare, under each setting.
    QCOMPARE(s.f->sconto(), 2.5f);
    QCOMPARE(s.f->totaleNetto(), 975.0f);
    // rigaOfferta gives the offer row written for this print step; its columns hold the numbers,
    // so the test reads them as floats.
    dao::Recordset& riga = offers::rigaOfferta(p.ctx);
    QCOMPARE(riga.value(QStringLiteral("Sconto")).toFloat(), 2.5f);
    QCOMPARE(riga.value(QStringLiteral("Trasporto")).toFloat(), 13.0f);  // as the box shows it, "#,##0"
    QCOMPARE(riga.value(QStringLiteral("TotaleNetto")).toFloat(), 975.0f);
}

// Under every regional setting: the discount the window writes itself ("10٫00" under Arabic
// settings) is the discount read; a typed transport is stored as the shared reader reads it,
// whole as the box writes it ("1.000" a thousand where "." groups thousands, "2,5" three), or
// refused naming the box ("1.000" where a blank groups: a thousand or one); a quantity with
// decimals is refused as no whole number.
void TestOfferta::numeriSottoOgniImpostazioneRegionale_data() {
    // C, the Latin-script settings with "." or "," for decimals and blanks or apostrophes for
    // thousands, and three settings with their own digits and signs.
    QTest::addColumn<QLocale>("locale");
    for (const char* nome : {"C", "en_US", "it_IT", "de_DE", "de_CH", "fr_FR", "es_ES", "pt_PT", "pl_PL", "ru_RU", "hi_IN",
                             "ar_EG", "fa_IR"})
        QTest::newRow(nome) << (qstrcmp(nome, "C") == 0 ? QLocale::c() : QLocale(QString::fromLatin1(nome)));
}

// Two parts: first the window's own writing must read back under the setting, then typed
// transports are checked against the shared reader leggiNumero.
void TestOfferta::numeriSottoOgniImpostazioneRegionale() {
    QFETCH(QLocale, locale);
    m_locale.emplace(locale);
    Programma p;
    {
        // Scope ends the first Stampa before the loop reuses the same window instance.
        Stampa s(p, 1000, 10.0f);
        QString importo;
        s.mostra([&](QWidget* w) {
            // "2.5" is a quantity with decimals under any setting, so the output click must refuse
            // it with a message that says "intero".
            scrivi(figlio<QLineEdit>(w, "Molt"), QStringLiteral("2.5"));
            clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
            // After the refusal the window is still open, so the quantity can be corrected to 3 in
            // the same show.
            scrivi(figlio<QLineEdit>(w, "Molt"), QStringLiteral("3"));
            // As the program writes it, in the setting's own signs (which keyClicks cannot type).
            figlio<QLineEdit>(w, "Trasporto")->setText(shell::formatta(1234.0, QStringLiteral("#,##0")));
            // 1000 less 10 % is 900, times 3 is 2700, plus 1234 is 3934; the label is read back
            // through leggiNumero so the check holds whatever digits the setting uses.
            importo = figlio<QLabel>(w, "ImportoTotale")->text();
            clic(figlio<QToolButton>(w, "mEsci"));
        });
        QCOMPARE(p.ui->boxes.size(), 1);
        QVERIFY2(p.ui->boxes[0].text.contains(QStringLiteral("intero")), qPrintable(p.ui->boxes[0].text));
        QCOMPARE(s.f->sconto(), 10.0f);
        QCOMPARE(s.f->totaleNetto(), 900.0f);
        double letto = 0;
        QVERIFY2(shell::leggiNumero(importo, &letto), qPrintable(importo));
        QCOMPARE(letto, 3934.0);
    }
    // Each text is checked against the shared reader under the current setting; the window must
    // agree with it: stored rounded where it reads, refused by name where it does not.
    for (const char* digitato : {"1.000", "1,000", "2,5", "2.5", "39.6", "1.234,5", "1,234.5"}) {
        const QString testo = QString::fromLatin1(digitato);
        double atteso = 0;
        const bool numero = shell::leggiNumero(testo, &atteso);
        // Cleared per text so the one-message check below counts only this text's messages.
        p.ui->boxes.clear();
        // A new print step per text, so each readable transport writes its own offer row.
        Stampa s(p, 1000, 0.0f);
        const int esito = s.mostra([&](QWidget* w) {
            scrivi(figlio<QLineEdit>(w, "Trasporto"), testo);
            clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
            // On a successful output the window has already closed; mEsci is clicked only when the
            // refusal left it open.
            if (w->isVisible()) clic(figlio<QToolButton>(w, "mEsci"));
        });
        if (numero) {
            QCOMPARE(esito, 0);
            // The stored transport is the read value rounded to a whole, as the "#,##0" box writes
            // it: 2,5 or 2.5 becomes 3.
            QCOMPARE(offers::rigaOfferta(p.ctx).value(QStringLiteral("Trasporto")).toFloat(), float(std::round(atteso)));
        } else {
            QCOMPARE(esito, -1);
            QCOMPARE(p.ui->boxes.size(), 1);
            QVERIFY2(p.ui->boxes[0].text.contains(QStringLiteral("Trasporto")), qPrintable(p.ui->boxes[0].text));
        }
    }
}

// Where the setting groups thousands with a blank, an apostrophe or an Arabic sign, a transport
// typed as a thousand grouped by the other sign ("1.000", "12.500"; "1,000" where "." is the
// decimal sign) would read as a thousand and as one: it is refused naming the box, and no offer is
// made. A decimal number in either writing, or grouped as the setting groups, is read.
void TestOfferta::migliaiaCheSiLeggonoInDueModiRifiutate_data() {
    // rifiutati are transports that must be refused naming the box; letti are "text=stored value"
    // pairs that must be read.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("rifiutati");
    QTest::addColumn<QStringList>("letti");  // "text=value as stored"
    // For settings that group with a blank: "1.000" could be a thousand or one, so it is refused;
    // 0.125 rounds to 0 and "1 000" is the setting's own grouping, a thousand.
    const QStringList spazio{"1.000", "12.500", "1.000.000"}, letteSpazio{"2.5=3", "2,5=3", "0.125=0", "1 000=1000"};
    for (const char* nome : {"fr_FR", "fr_CH", "fr_CA", "pt_PT", "pl_PL", "ru_RU", "uk_UA", "sv_SE", "nb_NO", "cs_CZ",
                             "fi_FI", "de_AT"})
        QTest::newRow(nome) << QLocale(QString::fromLatin1(nome)) << spazio << letteSpazio;
    // In de_CH "." is the decimal sign and the apostrophe groups, so "1.000" is one and "1,000" is
    // the one refused.
    QTest::newRow("de_CH") << QLocale(QStringLiteral("de_CH")) << QStringList{"1,000", "12,500"}
                           << QStringList{"1.000=1", "2,5=3", "1'000=1000"};
    // Arabic-script settings refuse both Latin groupings; only single-decimal writings are read,
    // both as 3.
    for (const char* nome : {"ar_EG", "ar_SA", "fa_IR"})
        QTest::newRow(nome) << QLocale(QString::fromLatin1(nome)) << QStringList{"1.000", "1,000", "12.500"}
                            << QStringList{"2.5=3", "2,5=3"};
}

void TestOfferta::migliaiaCheSiLeggonoInDueModiRifiutate() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, rifiutati);
    QFETCH(QStringList, letti);
    m_locale.emplace(locale);
    Programma p;
    // The refused texts all share one Programma; the count after the loop proves none of them
    // stored an offer.
    for (const QString& testo : rifiutati) {
        p.ui->boxes.clear();
        Stampa s(p, 1000, 0.0f);
        QString lasciato;
        const int esito = s.mostra([&](QWidget* w) {
            auto* t = figlio<QLineEdit>(w, "Trasporto");
            t->setFocus();
            scrivi(t, testo);
            clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
            // Read after the click so the text is proven left as typed after the refusal, not
            // rewritten.
            lasciato = t->text();
            if (w->isVisible()) clic(figlio<QToolButton>(w, "mEsci"));
        });
        QCOMPARE(esito, -1);
        QCOMPARE(lasciato, testo);
        QCOMPARE(p.ui->boxes.size(), 1);
        QVERIFY2(p.ui->boxes[0].text.contains(QStringLiteral("Trasporto")), qPrintable(p.ui->boxes[0].text));
    }
    // Checked before the accepted texts, which do store rows.
    QCOMPARE(p.conta(QStringLiteral("Offerte")), 0);
    for (const QString& caso : letti) {
        // section splits "2.5=3" into the typed "2.5" and the stored 3.
        const QString testo = caso.section(QLatin1Char('='), 0, 0);
        p.ui->boxes.clear();
        Stampa s(p, 1000, 0.0f);
        const int esito = s.mostra([&](QWidget* w) {
            scrivi(figlio<QLineEdit>(w, "Trasporto"), testo);
            clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
        });
        QCOMPARE(esito, 0);
        QVERIFY(p.ui->boxes.isEmpty());
        QCOMPARE(offers::rigaOfferta(p.ctx).value(QStringLiteral("Trasporto")).toFloat(),
                 caso.section(QLatin1Char('='), 1).toFloat());
    }
}

// Prices of four digits and more are shown with the regional grouping ("1.272", "2 500"); what is
// stored are the numbers, under every regional setting.
void TestOfferta::prezziConSeparatoreDelleMigliaiaConservati_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("spagnolo") << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("portoghese") << QLocale(QLocale::Portuguese, QLocale::Portugal);
    QTest::newRow("polacco") << QLocale(QLocale::Polish, QLocale::Poland);
    QTest::newRow("tedesco") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("inglese") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestOfferta::prezziConSeparatoreDelleMigliaiaConservati() {
    QFETCH(QLocale, locale);
    m_locale.emplace(locale);
    Programma p;
    // 1272 has four digits, so the net shows grouped; with no discount the list, net and PrzMak
    // columns all keep 1272.
    Stampa s(p, 1272, 0.0f);
    QString importo;
    const int esito = s.mostra([&](QWidget* w) {
        scrivi(figlio<QLineEdit>(w, "Trasporto"), QStringLiteral("2500"));
        scrivi(figlio<QLineEdit>(w, "Molt"), QStringLiteral("2"));
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    QCOMPARE(esito, 0);
    // 1272 times 2 is 2544, plus 2500 is 5044, written with the setting's grouping.
    QCOMPARE(importo, shell::formatta(5044.0, QStringLiteral("#,##0")));
    dao::Recordset& riga = offers::rigaOfferta(p.ctx);
    QCOMPARE(riga.value(QStringLiteral("TotaleListino")).toFloat(), 1272.0f);
    QCOMPARE(riga.value(QStringLiteral("TotaleNetto")).toFloat(), 1272.0f);
    QCOMPARE(riga.value(QStringLiteral("PrzMak")).toFloat(), 1272.0f);
    QCOMPARE(riga.value(QStringLiteral("Trasporto")).toFloat(), 2500.0f);
    QCOMPARE(riga.value(QStringLiteral("Quantità")).toFloat(), 2.0f);
    // getImportoTot holds the exact amount as an Importo, compared against the whole 5044.
    QCOMPARE(s.f->getImportoTot(), shell::Importo::daValore(5044));
}

// The amount is summed to the cent and shown in the regional writing, past the 16,777,216 from
// which a single holds only some whole numbers: a unit of 5,936 with a transport of 1,000,000,000
// is 1,000,005,936 (1,000,005,952 in single precision). The stored row keeps each figure.
void TestOfferta::importiOltreLaPrecisioneSingola_data() {
    // importo is the expected label text; netto the stored net, which stays below 2^24 in every
    // row except the 2^24 one, which holds 16,777,216 exactly in single precision.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("listino");
    QTest::addColumn<float>("sconto");
    QTest::addColumn<QString>("quantita");
    QTest::addColumn<QString>("trasporto");
    QTest::addColumn<QString>("importo");
    QTest::addColumn<float>("netto");
    const QLocale it(QLocale::Italian, QLocale::Italy), es(QLocale::Spanish, QLocale::Spain);
    // 5936 plus 1,000,000,000 is 1,000,005,936, which a single cannot hold; the label must still
    // show every digit.
    QTest::newRow("it_IT") << it << 5936.0f << 0.0f << "1" << "1000000000" << "1.000.005.936" << 5936.0f;
    QTest::newRow("es_ES") << es << 5936.0f << 0.0f << "1" << "1000000000" << "1.000.005.936" << 5936.0f;
    QTest::newRow("C") << QLocale::c() << 5936.0f << 0.0f << "1" << "1000000000" << "1,000,005,936" << 5936.0f;
    // 45663 times 999 is 45,617,337, plus 1,000,000,000 is 1,045,617,337.
    QTest::newRow("quantità 999") << it << 45663.0f << 0.0f << "999" << "1000000000" << "1.045.617.337" << 45663.0f;
    // 16,777,217 is no single: the net price is rounded on its exact figure, then summed.
    QTest::newRow("netto oltre 2^24") << it << 16777216.0f << 0.0f << "3" << "1" << "50.331.649" << 16777216.0f;
    // 9,999,999 less 12.5 % is 8,749,999.125, net 8,749,999; times 100 is 874,999,900, plus
    // 999,999,999 is 1,874,999,899.
    QTest::newRow("sconto su un listino grande") << it << 9999999.0f << 12.5f << "100" << "999999999" << "1.874.999.899" << 8749999.0f;
}

void TestOfferta::importiOltreLaPrecisioneSingola() {
    QFETCH(QLocale, locale);
    QFETCH(float, listino);
    QFETCH(float, sconto);
    QFETCH(QString, quantita);
    QFETCH(QString, trasporto);
    QFETCH(float, netto);
    m_locale.emplace(locale);
    Programma p;
    Stampa s(p, listino, sconto);
    QString importo;
    const int esito = s.mostra([&](QWidget* w) {
        scrivi(figlio<QLineEdit>(w, "Molt"), quantita);
        scrivi(figlio<QLineEdit>(w, "Trasporto"), trasporto);
        // Moving the focus off the transport box makes the window write it in "#,##0", which is
        // where the amount is taken from.
        figlio<QLineEdit>(w, "Molt")->setFocus();  // the transport box written as it is left
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    QCOMPARE(esito, 0);
    QTEST(importo, "importo");
    double atteso = 0;
    // The label is read back through leggiNumero and must match the exact amount held by the
    // window, to the unit.
    QVERIFY(shell::leggiNumero(importo, &atteso));
    QCOMPARE(s.f->getImportoTot(), shell::Importo::daValore(atteso));
    dao::Recordset& riga = offers::rigaOfferta(p.ctx);
    QCOMPARE(riga.value(QStringLiteral("TotaleNetto")).toFloat(), netto);
    // Both sides go through toFloat, so the stored transport is checked only to single precision,
    // as the column is read.
    QCOMPARE(riga.value(QStringLiteral("Trasporto")).toFloat(), trasporto.toFloat());
    QCOMPARE(riga.value(QStringLiteral("Quantità")).toFloat(), quantita.toFloat());
}

// Emptying the quantity, or typing 0, turns it into "1"; the amount follows.
void TestOfferta::quantitaVuotaOZeroDiventaUno_data() {
    // Three ways of holding no quantity: empty, 0 and 0 with decimals written the Italian way.
    QTest::addColumn<QString>("digitato");
    QTest::newRow("vuota") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("zero con decimali") << "0,0";
}

void TestOfferta::quantitaVuotaOZeroDiventaUno() {
    QFETCH(QString, digitato);
    Programma p;
    Stampa s(p, 1000, 10.0f);
    QString quantita, importo;
    const int esito = s.mostra([&](QWidget* w) {
        auto* molt = figlio<QLineEdit>(w, "Molt");
        // Typing 3 first makes sure the box changed from the starting "1", so the later "1" comes
        // from the empty or zero value.
        scrivi(molt, QStringLiteral("3"));
        // setText sets the text directly, so the change to "1" must come from the box's own change
        // handling, not from a key handler.
        molt->setText(digitato);
        quantita = molt->text();
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    QCOMPARE(quantita, QStringLiteral("1"));
    // With the quantity at 1 the amount is the net alone: 1000 less 10 % is 900, no transport.
    QCOMPARE(importo, QStringLiteral("900"));
    QCOMPARE(esito, 0);
    QCOMPARE(offers::rigaOfferta(p.ctx).value(QStringLiteral("Quantità")).toFloat(), 1.0f);
    QVERIFY(p.ui->boxes.isEmpty());
}

// The "1" an emptied box gets is left selected, so the key typed next replaces it: keys typed on
// the box as a user types them (the caret at the end of the "1" the window starts with).
void TestOfferta::quantitaDigitataSopraIlPrimoUno_data() {
    // false: Backspace from the caret after the starting "1"; true: Ctrl+A first, so Backspace
    // clears the selection.
    QTest::addColumn<bool>("tuttoSelezionato");  // Ctrl+A first
    QTest::addColumn<QString>("digitato");       // typed after Backspace
    QTest::addColumn<QString>("quantita");
    QTest::addColumn<QString>("importo");
    QTest::newRow("Backspace, 3") << false << "3" << "3" << "2.700";
    QTest::newRow("select all, Backspace, 12") << true << "12" << "12" << "10.800";
    // "0" then "4": the expected "4" shows that the 0 is not kept ahead of the 4, so the quantity
    // is never 04 or 0.
    QTest::newRow("Backspace, 0, 4") << false << "04" << "4" << "3.600";
}

// The amounts are 900 times the quantity: 2700 for 3, 10,800 for 12, 3600 for 4.
void TestOfferta::quantitaDigitataSopraIlPrimoUno() {
    QFETCH(bool, tuttoSelezionato);
    QFETCH(QString, digitato);
    QFETCH(QString, quantita);
    Programma p;
    Stampa s(p, 1000, 10.0f);
    QString vuota, mostrata, importo;
    const int esito = s.mostra([&](QWidget* w) {
        auto* molt = figlio<QLineEdit>(w, "Molt");
        molt->setFocus();
        // Puts the caret at the end without selecting, as a user clicking after the "1".
        molt->end(false);
        if (tuttoSelezionato) QTest::keyClick(molt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(molt, Qt::Key_Backspace);
        // Read between the keys: the emptied box must already hold "1" before anything is typed.
        vuota = molt->text();
        QTest::keyClicks(molt, digitato);
        mostrata = molt->text();
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    QCOMPARE(vuota, QStringLiteral("1"));
    QCOMPARE(mostrata, quantita);
    QTEST(importo, "importo");
    QCOMPARE(esito, 0);
    QCOMPARE(offers::rigaOfferta(p.ctx).value(QStringLiteral("Quantità")).toFloat(), quantita.toFloat());
    QVERIFY(p.ui->boxes.isEmpty());
}

// The transport is written "#,##0" when it loses the focus: the box, the amount and the stored
// offer carry one figure ("2,5" becomes 3, as the pattern rounds a half away from zero).
void TestOfferta::trasportoScrittoLasciandoLaCasella_data() {
    // mostrato is the text after leaving the box, valore the number stored and added to the net of
    // 1000.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("mostrato");
    QTest::addColumn<float>("valore");
    const QLocale it(QLocale::Italian, QLocale::Italy), en(QLocale::English, QLocale::UnitedStates);
    // "2,5" read as 2.5 is written 3: half rounds away from zero.
    QTest::newRow("it 2,5") << it << "2,5" << "3" << 3.0f;
    QTest::newRow("it 1.000") << it << "1.000" << "1.000" << 1000.0f;
    // 1234.4 rounds to 1234, written with the Italian grouping.
    QTest::newRow("it 1234,4") << it << "1234,4" << "1.234" << 1234.0f;
    // An empty transport is written 0 and stored as 0.
    QTest::newRow("it vuoto") << it << "" << "0" << 0.0f;
    QTest::newRow("en 2,5") << en << "2,5" << "3" << 3.0f;
    // Under English "." is the decimal sign, so "1.000" is one and stays one.
    QTest::newRow("en 1.000") << en << "1.000" << "1" << 1.0f;
    QTest::newRow("en 1,000") << en << "1,000" << "1,000" << 1000.0f;
}

void TestOfferta::trasportoScrittoLasciandoLaCasella() {
    QFETCH(QLocale, locale);
    QFETCH(QString, digitato);
    QFETCH(QString, mostrato);
    QFETCH(float, valore);
    m_locale.emplace(locale);
    Programma p;
    Stampa s(p, 1000, 0.0f);
    QString lasciato, importo;
    const int esito = s.mostra([&](QWidget* w) {
        auto* t = figlio<QLineEdit>(w, "Trasporto");
        t->setFocus();
        scrivi(t, digitato);
        // Moving the focus to another box triggers the write, as a user tabbing away would.
        figlio<QLineEdit>(w, "Attenzione")->setFocus();  // leaving the box
        lasciato = t->text();
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    QCOMPARE(lasciato, mostrato);
    // The amount follows the written figure, not the typed one: 1000 plus 3 is 1003 for "2,5".
    QCOMPARE(importo, shell::formatta(1000.0 + valore, QStringLiteral("#,##0")));
    QCOMPARE(esito, 0);
    QCOMPARE(offers::rigaOfferta(p.ctx).value(QStringLiteral("Trasporto")).toFloat(), valore);
}

// A customer's name pasted longer than its box is cut on a character: 49 letters and an emoji
// fit whole, and so they go into the registry.
void TestOfferta::clienteTagliatoSuUnCarattere() {
    // The name ends in the emoji: a single character that takes two QChars, so a cut by code units
    // could split it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString lettere49(49, QLatin1Char('a'));
    Programma p;
    Stampa s(p);
    QString nome, indirizzo;
    s.mostra([&](QWidget* w) {
        // setText behaves as a paste past the keyboard; the box's length rule still applies.
        figlio<QLineEdit>(w, "DatoOfferta_0")->setText(lettere49 + emoji);
        figlio<QLineEdit>(w, "Indirizzo")->setText(lettere49 + QStringLiteral("b") + emoji);
        nome = figlio<QLineEdit>(w, "DatoOfferta_0")->text();
        indirizzo = figlio<QLineEdit>(w, "Indirizzo")->text();
        // SalvaAnag stores the customer block in the registry's Cliente table as shown in the
        // boxes.
        clic(figlio<QLabel>(w, "SalvaAnag"));
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QCOMPARE(nome, lettere49 + emoji);
    // 50 letters and the emoji are cut before the emoji, never through it, so the address keeps
    // only the letters.
    QCOMPARE(indirizzo, lettere49 + QStringLiteral("b"));
    // The stored name matches the shown one exactly, the emoji included, found by a bound
    // parameter.
    QCOMPARE(p.conta(QStringLiteral("Cliente"), QStringLiteral("RagioneSociale = ?"), {lettere49 + emoji}), 1);
}

// Walks the output buttons in order on one context, checking the outcome, the print mode left in
// arkoff and the offer number each time.
void TestOfferta::esitiEModi() {
    Programma p;
    // esportaWord must be on for the cmdAnteprima_2 button to be shown.
    p.ctx.esportaWord = true;
    QVERIFY(offers::apriDBOfferte(p.ctx));
    dao::Database posizioni = p.apri();
    // confermaOfferta writes a position row for each offer into the named table, so the table must
    // exist with Offerta as key.
    posizioni.execute(QStringLiteral("create table posProva (Offerta LONG, PRIMARY KEY (Offerta))"));
    posizioni.close();
    struct Passo {
        const char* pulsante;
        int esito;
        int modo;
    };
    // The print button keeps the mode of the output button used last, the viewer before any.
    const Passo passi[] = {{"cmdStampa", 1, 0}, {"cmdAnteprima_1", 0, 3}, {"cmdStampa", 1, 3},
                           {"cmdAnteprima_2", 0, 1}, {"cmdAnteprima_0", 0, 0}, {"mEsci", -1, 0}};
    qint32 ultimo = 0;
    for (const Passo& passo : passi) {
        // The same instance comes back each time, fed a fresh code and prices as the print step
        // does.
        auto& f = offers::Offerta::istanza(p.ctx);
        const qint32 codice = offers::nuovoCodiceOfferta(p.ctx);
        f.impostaCodice(codice);
        f.impostaPrezzi(500, 500);
        int esito = 0;
        allaFinestra(QStringLiteral("Offerta"), [&](QWidget* w) { clic(figlio<QToolButton>(w, passo.pulsante)); },
                     [&] { esito = f.mostra(); });
        QCOMPARE(esito, passo.esito);
        QCOMPARE(int(offers::arkoff(p.ctx).modoStampa), passo.modo);
        // Whichever button was pressed, the window is closed once mostra returns.
        QVERIFY(!f.isVisible());
        // Only an outcome of 0 or 1 is an offer; these are confirmed into the positions table.
        if (esito >= 0) {
            QCOMPARE(offers::arkoff(p.ctx).numeroOfferta, codice);
            QVERIFY(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), {}));
            ultimo = codice;
        }
    }
    // Five offers stored, numbered 1 to 5; leaving stored none and the number stays free.
    QCOMPARE(p.conta(QStringLiteral("Offerte")), 5);
    QCOMPARE(p.conta(QStringLiteral("posProva")), 5);
    QCOMPARE(ultimo, 5);
    // mEsci stored nothing, so the sixth step's code was not used and comes back as 6.
    QCOMPARE(offers::nuovoCodiceOfferta(p.ctx), 6);
    QVERIFY(p.ui->boxes.isEmpty());
}

// Same window reused across three shows: the Word button must follow the current flag each time,
// both on and off.
void TestOfferta::pulsanteWordSoloConEsportazione() {
    Programma p;
    Stampa s(p);
    for (bool esporta : {false, true, false}) {
        p.ctx.esportaWord = esporta;
        // Starts opposite to the expected value, so a callback that never ran fails the compare.
        bool visibile = !esporta;
        s.mostra([&](QWidget* w) {
            visibile = figlio<QToolButton>(w, "cmdAnteprima_2")->isVisible();
            clic(figlio<QToolButton>(w, "mEsci"));
        });
        QCOMPARE(visibile, esporta);
    }
}

// The window is kept between the offers of a run: a second offer finds the previous customer
// block, quantity, transport and reference, and the date of the first use; the print step gives it
// its own number, discount and prices, and the amount is computed from those and the kept boxes.
void TestOfferta::secondaOffertaTrovaIlClientePrecedente() {
    // The clock is set so the date box has a known day, and moved a day later before the second
    // offer.
    Programma p;
    QDateTime ieri(QDate(2026, 3, 9), QTime(17, 45));
    p.ui->clock = ieri;
    const char* caselle[] = {"DatoOfferta_0", "Indirizzo", "Città", "Attenzione", "Text1", "Molt", "Trasporto"};
    QStringList primi, secondi;
    QString dataPrima, dataDopo, numeroPrima, numeroDopo, sconto, importo;
    // The positions table confermaOfferta needs, created before the first offer.
    p.apri().execute(QStringLiteral("create table posProva (Offerta LONG, PRIMARY KEY (Offerta))"));
    {
        Stampa s(p);
        s.mostra([&](QWidget* w) {
            compila(w);
            // A discount typed by hand; the second print step must replace it with its own.
            scrivi(figlio<QLineEdit>(w, "Sconto"), QStringLiteral("15"));
            for (const char* nome : caselle) primi << figlio<QLineEdit>(w, nome)->text();
            dataPrima = figlio<QLineEdit>(w, "DatoOfferta_5")->text();
            numeroPrima = figlio<QLineEdit>(w, "Codice")->text();
            // cmdAnteprima_0 is an output, so the first offer is stored with number 1 and then
            // confirmed.
            clic(figlio<QToolButton>(w, "cmdAnteprima_0"));
        });
        QVERIFY(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), {}));
        // Closing the operation between offers; the window instance stays with the context.
        offers::chiudiDBOfferte(p.ctx);
    }
    p.ui->clock = ieri.addDays(1);
    Stampa s(p, 800, 5.0f);
    // The second print step gets the very same window object as the first.
    QCOMPARE(s.f, &offers::Offerta::istanza(p.ctx));
    s.mostra([&](QWidget* w) {
        for (const char* nome : caselle) secondi << figlio<QLineEdit>(w, nome)->text();
        sconto = figlio<QLineEdit>(w, "Sconto")->text();
        importo = figlio<QLabel>(w, "ImportoTotale")->text();
        numeroDopo = figlio<QLineEdit>(w, "Codice")->text();
        dataDopo = figlio<QLineEdit>(w, "DatoOfferta_5")->text();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QCOMPARE(primi, (QStringList{QStringLiteral("Termoidraulica Veneta S.r.l."), QStringLiteral("Via dell'Industria 27"),
                                 QStringLiteral("35129 Padova"), QStringLiteral("Ing. Marco Zanon"),
                                 QStringLiteral("Vs. richiesta 118/26"), QStringLiteral("3"), QStringLiteral("150")}));
    QCOMPARE(secondi, primi);
    QCOMPARE(dataPrima, QStringLiteral("09/03/26"));
    // The date box is not refilled on the later day; it keeps the first use's text.
    QCOMPARE(dataDopo, dataPrima);  // the day of the first use in the run
    QCOMPARE(numeroPrima, QStringLiteral("1"));
    QCOMPARE(numeroDopo, QStringLiteral("2"));
    QCOMPARE(sconto, QStringLiteral("5,00"));     // the print step puts in a new discount
    // The amount uses the new 800 and 5 % with the kept quantity 3 and transport 150.
    QCOMPARE(importo, QStringLiteral("2.430"));  // 800 less 5 % = 760, times 3, plus 150
}

void TestOfferta::archivioCheRifiutaNonSalvaLOfferta() {
    Programma p;
    // The trigger makes every insert into Offerte abort with an engine message, as a full disk
    // would.
    p.apri().execute(QStringLiteral("create trigger blocca before insert on Offerte begin select raise(abort, 'disk full'); end"));
    Stampa s(p);
    bool aperta = false;
    const int esito = s.mostra([&](QWidget* w) {
        // cmdStampa tries to write the offer; the failure keeps the window open instead of closing
        // with 1.
        clic(figlio<QToolButton>(w, "cmdStampa"));
        aperta = w->isVisible();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QVERIFY(aperta);
    QCOMPARE(esito, -1);  // no offer: the print step writes no position and prints nothing
    QCOMPARE(p.ui->boxes.size(), 1);
    // Why, in the user's language and naming the archive; the engine's own words stay out.
    const QString testo = p.ui->boxes[0].text;
    QVERIFY2(testo.startsWith(QStringLiteral("L'offerta non è stata salvata: l'archivio delle offerte ha rifiutato la scrittura.")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("Un archivio del programma ha rifiutato l'operazione")), qPrintable(testo));
    // The message ends with the archive's path in the platform's separators, so the user can find
    // the file.
    QVERIFY2(testo.endsWith(QDir::toNativeSeparators(p.ctx.dataFile(QStringLiteral("Offerte2000.mdb")))), qPrintable(testo));
    // The engine's own text is kept out of the message shown.
    QVERIFY2(!testo.contains(QStringLiteral("disk full")), qPrintable(testo));
    QCOMPARE(p.conta(QStringLiteral("Offerte")), 0);
    // A failed save leaves busyDepth back at 0.
    QCOMPARE(p.ui->busyDepth, 0);
}

void TestOfferta::archivioDiSolaLetturaNominatoNelMessaggio() {
    Programma p;
    Stampa s(p);
    p.ctx.dbOfferte.execute(QStringLiteral("PRAGMA query_only = 1"));  // writes fail as on a protected file
    bool aperta = false;
    const int esito = s.mostra([&](QWidget* w) {
        clic(figlio<QToolButton>(w, "cmdStampa"));
        aperta = w->isVisible();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QVERIFY(aperta);
    QCOMPARE(esito, -1);
    QCOMPARE(p.ui->boxes.size(), 1);
    const QString testo = p.ui->boxes[0].text;
    QVERIFY2(testo.contains(QStringLiteral("sola lettura")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("Offerte2000.mdb")), qPrintable(testo));
    // The message blames the archive, not the values typed in the window.
    QVERIFY2(!testo.contains(QStringLiteral("sconto")), qPrintable(testo));  // the values are not to blame
    // 0xF0 keeps only the icon part of the style flags, which must be vbCritical.
    QCOMPARE(p.ui->boxes[0].style & 0xF0, int(platform::vbCritical));
}

void TestOfferta::offertaCompilataComeUnUtente() {
    Programma p;
    // Fixed clock so the stored date text is known.
    p.ui->clock = QDateTime(QDate(2026, 11, 4), QTime(9, 30));
    p.apri().execute(QStringLiteral("create table posProva (Offerta LONG, Modello TEXT, PRIMARY KEY (Offerta))"));
    // An offer 41 already in the archive makes the next number 42, with a Selezione value the new
    // row must not inherit.
    p.aggiungiOfferta(41, {{QStringLiteral("Selezione"), QStringLiteral("PT")}});
    Stampa s(p, 1334, 10.0f);
    const int esito = s.mostra([&](QWidget* w) {
        compila(w);
        // cmdAnteprima_1 gives outcome 0 and mode 3.
        clic(figlio<QToolButton>(w, "cmdAnteprima_1"));
    });
    QCOMPARE(esito, 0);
    QCOMPARE(int(offers::arkoff(p.ctx).modoStampa), 3);
    // The callback runs while the offer is confirmed and edits the position row to add a Modello.
    QVERIFY(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), [](offers::ScritturaOfferta& o) {
        o.posizione.edit();
        o.posizione.setValue(QStringLiteral("Modello"), QStringLiteral("W-P15"));
        return true;
    }));
    offers::chiudiDBOfferte(p.ctx);

    // Reads the stored row back after closing the operation, through a fresh connection.
    auto rs = p.apri().openQuery(QStringLiteral("select * from Offerte where Codice = 42"));
    QVERIFY(!rs->eof());
    QCOMPARE(rs->value(QStringLiteral("Data")).toString(), QStringLiteral("04/11/26"));
    QCOMPARE(rs->value(QStringLiteral("Cliente")).toString(), QStringLiteral("Termoidraulica Veneta S.r.l."));
    QCOMPARE(rs->value(QStringLiteral("Indirizzo")).toString(), QStringLiteral("Via dell'Industria 27"));
    QCOMPARE(rs->value(QStringLiteral("CAP-Città")).toString(), QStringLiteral("35129 Padova"));
    QCOMPARE(rs->value(QStringLiteral("attenzione")).toString(), QStringLiteral("Ing. Marco Zanon"));
    QCOMPARE(rs->value(QStringLiteral("Riferimento")).toString(), QStringLiteral("Vs. richiesta 118/26"));
    QCOMPARE(rs->value(QStringLiteral("Quantità")).toFloat(), 3.0f);
    QCOMPARE(rs->value(QStringLiteral("Sconto")).toFloat(), 10.0f);
    QCOMPARE(rs->value(QStringLiteral("Trasporto")).toFloat(), 150.0f);
    QCOMPARE(rs->value(QStringLiteral("TotaleListino")).toFloat(), 1334.0f);
    QCOMPARE(rs->value(QStringLiteral("PrzMak")).toFloat(), 1334.0f);
    // 1334 less 10 % is 1200.6, stored as 1201.
    QCOMPARE(rs->value(QStringLiteral("TotaleNetto")).toFloat(), 1201.0f);  // 1200.6 rounded to whole units
    QVERIFY(!rs->value(QStringLiteral("Selezione")).isValid());  // the print step's to write
    QCOMPARE(p.conta(QStringLiteral("posProva"), QStringLiteral("Offerta = 42 and Modello = 'W-P15'")), 1);
    QVERIFY(p.ui->boxes.isEmpty());
}

// With no customer in the registry, opening it shows no list and no message, only one beep.
void TestOfferta::anagrafeVuotaSoloUnBip() {
    Programma p;
    Stampa s(p);
    QString modale;
    s.mostra([&](QWidget* w) {
        clic(figlio<QLabel>(w, "ApriAnag"));
        // The active modal widget is still the offer window, so the list never opened.
        modale = QApplication::activeModalWidget()->objectName();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QCOMPARE(modale, QStringLiteral("Offerta"));
    QCOMPARE(p.ui->beeps, 1);
    QVERIFY(p.ui->boxes.isEmpty());
}

// Saving two names, picking one from the list and cancelling a second pick.
void TestOfferta::anagrafeSceltaEAnnullo() {
    Programma p;
    Stampa s(p);
    QString primo, preso, dopoAnnullo, indirizzo;
    s.mostra([&](QWidget* w) {
        auto* nome = figlio<QLineEdit>(w, "DatoOfferta_0");
        // Two customers typed and stored through the save picture.
        for (const char* n : {"Zanetti Refrigerazione", "Alpi Clima S.p.A."}) {
            scrivi(nome, QString::fromUtf8(n));
            // The address is "Via " and the name's first four letters, so the picked customer's
            // address can be told apart.
            scrivi(figlio<QLineEdit>(w, "Indirizzo"), QStringLiteral("Via %1").arg(QString::fromUtf8(n).left(4)));
            clic(figlio<QLabel>(w, "SalvaAnag"));
        }
        // The name typed before opening the list is replaced by the pick.
        scrivi(nome, QStringLiteral("Nuovo cliente"));
        // The list opens on the first name in key order; Seleziona takes it at once.
        allaFinestra(QStringLiteral("VArk"), [&](QWidget* v) {
            // The list's current item when it opens is the name that sorts first among the two
            // saved.
            primo = figlio<QListWidget>(v, "Gr")->currentItem()->text();
            clic(figlio<QPushButton>(v, "Seleziona"));
        }, [&] { clic(figlio<QLabel>(w, "ApriAnag")); });
        preso = nome->text();
        indirizzo = figlio<QLineEdit>(w, "Indirizzo")->text();
        // Annulla changes nothing.
        scrivi(nome, QStringLiteral("Altro"));
        allaFinestra(
            QStringLiteral("VArk"), [&](QWidget* v) { clic(figlio<QPushButton>(v, "Annulla")); },
            [&] { clic(figlio<QLabel>(w, "ApriAnag")); });
        dopoAnnullo = nome->text();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QCOMPARE(primo, QStringLiteral("Alpi Clima S.p.A."));
    QCOMPARE(preso, primo);
    // Picking a customer fills the address box as well as the name.
    QCOMPARE(indirizzo, QStringLiteral("Via Alpi"));
    QCOMPARE(dopoAnnullo, QStringLiteral("Altro"));
    // Only the two saves reached the registry; the typed names that were never saved did not.
    QCOMPARE(p.conta(QStringLiteral("Cliente")), 2);
}

void TestOfferta::anagrafeEliminaConferma() {
    Programma p;
    QVERIFY(offers::apriDBOfferte(p.ctx));
    // Two customers stored straight through salvaCliente, before any window opens.
    for (const char* n : {"Bora Impianti", "Scirocco Frigo"})
        QCOMPARE(offers::salvaCliente(p.ctx, QStringLiteral("Cliente"), offers::Cliente{QString::fromUtf8(n), {}, {}, {}}),
                 offers::EsitoCliente::Registrato);
    // Cleared so only the delete questions are counted.
    p.ui->boxes.clear();
    Stampa s(p);
    bool apertaDopoNo = false;
    QString cliente;
    s.mostra([&](QWidget* w) {
        scrivi(figlio<QLineEdit>(w, "DatoOfferta_0"), QStringLiteral("Cliente in corso"));
        allaFinestra(QStringLiteral("VArk"), [&](QWidget* v) {
            auto* lista = figlio<QListWidget>(v, "Gr");
            // Row 1 is the second name in the list's order.
            lista->setCurrentRow(1);
            // The first question gets No, so the list stays open and nothing is deleted.
            p.ui->answers = {platform::vbNo};
            clic(figlio<QPushButton>(v, "Elimina"));
            apertaDopoNo = v->isVisible();
            // The second question gets Yes and the chosen customer is deleted.
            p.ui->answers = {platform::vbYes};
            clic(figlio<QPushButton>(v, "Elimina"));
        }, [&] { clic(figlio<QLabel>(w, "ApriAnag")); });
        cliente = figlio<QLineEdit>(w, "DatoOfferta_0")->text();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QVERIFY(apertaDopoNo);
    QCOMPARE(p.ui->boxes.size(), 2);
    // The first message is a yes/no question with the question icon.
    QCOMPARE(p.ui->boxes[0].style, platform::vbYesNo + platform::vbQuestion);  // numbered message 7
    // Deleting from the list leaves the name typed in the offer window as it was.
    QCOMPARE(cliente, QStringLiteral("Cliente in corso"));
    QCOMPARE(p.conta(QStringLiteral("Cliente")), 1);
    // The name left is the one on row 0, so the deleted row was the one selected.
    QCOMPARE(p.conta(QStringLiteral("Cliente"), QStringLiteral("RagioneSociale = 'Bora Impianti'")), 1);
}

void TestOfferta::anagrafeNomeVuotoRifiutato() {
    Programma p;
    Stampa s(p);
    s.mostra([&](QWidget* w) {
        // An empty QString goes through scrivi's Delete branch and clears the name.
        scrivi(figlio<QLineEdit>(w, "DatoOfferta_0"), QString());
        scrivi(figlio<QLineEdit>(w, "Indirizzo"), QStringLiteral("Via senza nome 1"));
        clic(figlio<QLabel>(w, "SalvaAnag"));
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QCOMPARE(p.ui->boxes.size(), 1);
    // The one message is not the save question, so an empty name is refused before asking to store
    // it.
    QVERIFY(!p.ui->boxes[0].text.startsWith(QStringLiteral("Vuoi registrare")));
    QCOMPARE(p.conta(QStringLiteral("Cliente")), 0);
}

// The registry's pictures with the registry held by another program past the wait (once the offer
// operation opened it), or with a damaged page: the registry's message (105 not available, 106 not
// changed) and then what happened, in the user's language, naming the registry; the registry and
// the offer window stay as they were.
void TestOfferta::anagrafeTenutaODanneggiata_data() {
    // save uses SalvaAnag; delete uses Elimina in the list, which asks first.
    QTest::addColumn<QString>("azione");  // save: the save picture; delete: Elimina in the registry list
    QTest::addColumn<QString>("guasto");
    // lingua is the program's language index, here 0 Italian, 1 English, 5 Portuguese; atteso is
    // the start of the message in that language.
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("save held, Italian") << "save" << "held" << 0
                                        << "L'anagrafe clienti non è disponibile.\r\n\r\nUn archivio del programma è in uso";
    QTest::newRow("save held, English") << "save" << "held" << 1
                                        << "The customer register is not available.\r\n\r\nAn archive of the program is in use";
    QTest::newRow("save held, Portuguese") << "save" << "held" << 5
                                           << "O registo de clientes não está disponível.\r\n\r\nUm arquivo do programa está a ser usado";
    QTest::newRow("delete held, Italian") << "delete" << "held" << 0
                                          << "Non è stato possibile modificare l'anagrafe clienti.\r\n\r\nUn archivio del programma è in uso";
    QTest::newRow("delete held, Portuguese") << "delete" << "held" << 5
                                             << "Não foi possível alterar o registo de clientes.\r\n\r\nUm arquivo do programa está a ser usado";
    QTest::newRow("save damaged, English") << "save" << "damaged" << 1 << "An archive of the program is damaged";
    QTest::newRow("save damaged, Portuguese") << "save" << "damaged" << 5 << "Um arquivo do programa está danificado";
}

// Holds or damages the registry file after one customer has been stored, then tries the action and
// checks the message, the window and the folder.
void TestOfferta::anagrafeTenutaODanneggiata() {
    QFETCH(QString, azione);
    QFETCH(QString, guasto);
    QFETCH(int, lingua);
    QFETCH(QString, atteso);
    // Keeps the wait for a held archive short for this row, so the held case ends quickly.
    const testsupport::AttesaBreve attesa(200);
    Programma p;
    const QString file = p.ctx.dataFile(QStringLiteral("Anagrafe2000.mdb"));
    {
        // The customer is stored and the operation closed first so the file exists with one row
        // before it is held or damaged.
        QVERIFY(offers::apriDBOfferte(p.ctx));
        QCOMPARE(offers::salvaCliente(p.ctx, QStringLiteral("Cliente"), offers::Cliente{QStringLiteral("Bora Impianti"), {}, {}, {}}),
                 offers::EsitoCliente::Registrato);
        offers::chiudiDBOfferte(p.ctx);
    }
    // Damages a page of the Cliente table in the file before the window opens.
    if (guasto == QLatin1String("damaged")) testsupport::danneggiaPagina(file, QStringLiteral("Cliente"));
    p.ctx.lingua = lingua;
    p.ui->boxes.clear();
    Stampa s(p);
    std::optional<testsupport::ArchivioTenuto> tenuto;
    QByteArray prima;
    // Holds the file and snapshots the data folder only once the offer operation has opened, so
    // the window's own open is not blocked.
    const auto tieni = [&] {
        if (guasto == QLatin1String("held")) tenuto.emplace(file, p.ctx.connectString());
        prima = testsupport::contenutoCartella(p.ctx.dataFolder);
    };
    QString cliente;
    s.mostra([&](QWidget* w) {
        scrivi(figlio<QLineEdit>(w, "DatoOfferta_0"), QStringLiteral("Cliente in corso"));
        if (azione == QLatin1String("save")) {
            // Holding happens after typing the name and just before the save picture is clicked.
            tieni();
            clic(figlio<QLabel>(w, "SalvaAnag"));
        } else {
            allaFinestra(QStringLiteral("VArk"), [&](QWidget* v) {
                // For delete the file is held once the list is already shown, so the list opens
                // and Elimina fails.
                tieni();
                clic(figlio<QPushButton>(v, "Elimina"));  // the fake answers Yes to the question
            }, [&] { clic(figlio<QLabel>(w, "ApriAnag")); });
        }
        cliente = figlio<QLineEdit>(w, "DatoOfferta_0")->text();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    const QString testo = p.ui->boxes.isEmpty() ? QString() : p.ui->boxes.last().text;
    // Held messages start with the registry's message; damaged ones may put the archive's text
    // after another line, so containing it is enough there.
    QVERIFY2(testo.startsWith(atteso) || (guasto == QLatin1String("damaged") && testo.contains(atteso)), qPrintable(testo));
    QVERIFY2(testo.endsWith(QDir::toNativeSeparators(file)), qPrintable(testo));
    for (const char* motore : {"' is in use", "failed", "malformed"})
        QVERIFY2(!testo.contains(QLatin1String(motore)), qPrintable(testo));
    QCOMPARE(cliente, QStringLiteral("Cliente in corso"));
    // While held, nothing was created or changed in the data folder.
    if (tenuto) QCOMPARE(testsupport::contenutoCartella(p.ctx.dataFolder), prima);
    // Releases the file so the row count below can open it.
    tenuto.reset();
    // The held registry still holds its one customer; a failed delete removed nothing.
    if (guasto == QLatin1String("held")) QCOMPARE(p.conta(QStringLiteral("Cliente")), 1);
}

void TestOfferta::datiAziendaliLascianoLoSconto() {
    Programma p;
    Stampa s(p);
    QString sconto, netto;
    bool aperta = false;
    s.mostra([&](QWidget* w) {
        // The discount is typed before the company data window opens.
        scrivi(figlio<QLineEdit>(w, "Sconto"), QStringLiteral("7"));
        allaFinestra(QStringLiteral("frmPersonalizza"), [&](QWidget* d) {
            aperta = true;
            scrivi(figlio<QLineEdit>(d, "Dato_0"), QStringLiteral("Scambiatori Nord S.r.l."));
            clic(figlio<QToolButton>(d, "cmdSalva"));
        }, [&] { clic(figlio<QToolButton>(w, "SSCommand1")); });
        sconto = figlio<QLineEdit>(w, "Sconto")->text();
        netto = figlio<QLabel>(w, "TotaleNetto")->text();
        clic(figlio<QToolButton>(w, "mEsci"));
    });
    QVERIFY(aperta);
    // The typed discount text and the net are kept as typed, not redone from the saved data.
    QCOMPARE(sconto, QStringLiteral("7"));
    // 1000 less 7 % is 930.
    QCOMPARE(netto, QStringLiteral("930"));
    // The company name is saved in the Default table's first row.
    auto rs = p.apri().openTable(QStringLiteral("Default"));
    rs->moveFirst();
    QCOMPARE(rs->value(QStringLiteral("RagioneSoc")).toString(), QStringLiteral("Scambiatori Nord S.r.l."));
}

// With OFFERS_SCREENSHOT_DIR set (run under xvfb-run), saves pictures of the two windows.
void TestOfferta::schermate() {
    const QString cartella = qEnvironmentVariable("OFFERS_SCREENSHOT_DIR");
    // Without the variable there is nowhere to save pictures, so the test is skipped.
    if (cartella.isEmpty()) QSKIP("OFFERS_SCREENSHOT_DIR not set");
    Programma p;
    p.ctx.esportaWord = true;
    QVERIFY(offers::apriDBOfferte(p.ctx));
    // Four customers so the list picture shows entries.
    for (const char* n : {"Alpi Clima S.p.A.", "Frigotecnica Sarda S.n.c.", "Termoidraulica Veneta S.r.l.", "Zanetti Refrigerazione"})
        offers::salvaCliente(p.ctx, QStringLiteral("Cliente"), offers::Cliente{QString::fromUtf8(n), {}, {}, {}});
    Stampa s(p, 1334, 10.0f);
    s.mostra([&](QWidget* w) {
        compila(w);
        figlio<QLineEdit>(w, "DatoOfferta_0")->setFocus();
        // Lets the window paint before it is grabbed.
        QTest::qWait(200);
        w->grab().save(QDir(cartella).filePath(QStringLiteral("offers-offerta.png")));
        allaFinestra(QStringLiteral("VArk"), [&](QWidget* v) {
            QTest::qWait(200);
            // The list is grabbed while open, then closed with Annulla so the offer window can be
            // left.
            v->grab().save(QDir(cartella).filePath(QStringLiteral("offers-vark.png")));
            clic(figlio<QPushButton>(v, "Annulla"));
        }, [&] { clic(figlio<QLabel>(w, "ApriAnag")); });
        clic(figlio<QToolButton>(w, "mEsci"));
    });
}

QTEST_MAIN(TestOfferta)
#include "test_offerta.moc"
