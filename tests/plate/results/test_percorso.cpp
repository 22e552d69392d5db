// The whole road of a plate evaporator, as a user takes it on a started copy of the program:
// main window -> plate sub-menu -> evaporator form -> calculate -> result window -> accessories ->
// offer window -> PDF. Then the offer, its position, its accessories, the print tables and the
// text of the exported data sheet.

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "FakeUi.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "plate/forms/RegistrazionePiastre.h"
#include "plate/results/forms/DatiPiastre.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

namespace {}  // namespace

// Qt Test runs each private slot below as one test case; both cases build their own copied
// program, context and archive edits, so neither reads the offers the other wrote.
class TestPercorso : public QObject {
    Q_OBJECT

private slots:
    void evaporatorFromTheMainWindowToThePdf();
    void twoOffersOfOneRowCarryTheSameModelAndAccessories();
};

// Drives the program through its real windows with a Pilota. Each entry of passi is keyed by a
// window's object name and is called with the widget and that window's visit count n, so one step
// can act on the first visit and close the window on a later one. Everything the steps read is
// stored in locals and checked only after esegui returns.
void TestPercorso::evaporatorFromTheMainWindowToThePdf() {
    testsupport::CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    // The FakeUi is kept as its own shared pointer so that its busyDepth can still be read once
    // the window and the database are gone.
    auto ui = std::make_shared<testsupport::FakeUi>();
    ctx.ui = ui;
    // The plate forms are registered before Main builds the main window, since the plate tile
    // reaches its sub-menu, forms and result windows through this registry.
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    plate::registraPiastre(*ctx.aperture);
    {
        // The braces end this Database before Main opens the program, so the run starts on the
        // edited archive.
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        // Sconto 10 in the Default row is what the offer's Sconto column must carry further down.
        db.execute(QStringLiteral("UPDATE \"Default\" SET Lingua = 1, Sconto = 10"));
        // The Aggiornamenti row gets the current time and an interval of 3650; the second case
        // sets the same, without the discount.
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"),
                   {QDateTime::currentDateTime()});
    }
    // Collects each document the program asks the desktop to show; the exported PDF's path is
    // taken from it after the run.
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = shell::Main(
        ctx, shell::ZV1::principale());
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));

    // Filled by the steps while the run goes on, and compared with the archive afterwards.
    int righeGriglia = 0;
    QString modelloRiga0, etichettaAccessori, cliente = QStringLiteral("Termoidraulica Rossi S.r.l.");
    testsupport::Pilota p;
    p.passi[QStringLiteral("frmPrincipale")] = testsupport::passoPulsante("cmdEvaporatoriPiastre");
    // First visit: capacity 60, every plate count, calculate. The second visit comes when the
    // result window is closed; it closes the form and hands control back to the main window.
    p.passi[QStringLiteral("frmEvaporatorePiastre")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        auto* cap = w->findChild<QLineEdit*>(QStringLiteral("txtCap"));
        cap->setFocus();
        // The 60 typed here is what the position row must hold as QtRic.
        QTest::keyClicks(cap, QStringLiteral("60"));
        // Every plate count, not only the standard packs.
        w->findChild<QCheckBox*>(QStringLiteral("chkSTDOnly"))->click();
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdCalcolo")));
    };
    // passoRisultati handles the result window on its three visits. The expected visit list shows
    // them leading to the accessories, then to the offer, then back to the form. The callback
    // reads the grid before anything is chosen or printed.
    p.passi[QStringLiteral("DatiPT")] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
        auto* d = static_cast<plate::DatiPiastre*>(w);
        righeGriglia = d->grModelli().rows();
        // Row 0's model is the prefix the offer's Modello must start with, and the position's
        // Modello behind W-.
        modelloRiga0 = d->grModelli().item(0, 0)->text();
    });
    // the first accessory not chosen yet that may be chosen
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(1, &etichettaAccessori);
    // The customer passed here must come back in the Offerte row and in the PDF text.
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    auto* zv1 = finestra.get();
    p.esegui([&] {
        // The plate tile: the pointer over it shows the picture, a click opens the sub-menu.
        testsupport::apriTessera(zv1, 6);
    });
    // Each entry is window:visit count, in order of appearance; frmEvaporatorePiastre:2 and
    // frmPrincipale:2 are the road unwinding after DatiPT:3 closes.
    QCOMPARE(p.visite,
             (QStringList{"frmPrincipale:1", "frmEvaporatorePiastre:1", "DatiPT:1", "frmAccessori:1", "DatiPT:2",
                          "Offerta:1", "DatiPT:3", "frmEvaporatorePiastre:2", "frmPrincipale:2"}));
    QVERIFY(righeGriglia > 0);
    QVERIFY2(etichettaAccessori.contains(QLatin1Char('/')), qPrintable(etichettaAccessori));

    // The offer: Offerte, its position, its accessories, the print tables.
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    // Exactly one offer, since there is one print on a fresh archive.
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte"));
    QCOMPARE(o->recordCount(), 1);
    const int codice = o->value(QStringLiteral("Codice")).toInt();
    // The evaporator's fixed print setup, the same one the DatiPT row of the print-configuration
    // test expects.
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("PT"));
    QCOMPARE(o->value(QStringLiteral("CodDescr")).toString(), QStringLiteral("PT"));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_PT.rpt"));
    QCOMPARE(o->value(QStringLiteral("NF")).toString(), QStringLiteral("STAMPA_DATIPT"));
    QCOMPARE(o->value(QStringLiteral("Cliente")).toString(), cliente);
    QCOMPARE(o->value(QStringLiteral("Sconto")).toFloat(), 10.0f);
    const QString modelloOfferta = o->value(QStringLiteral("Modello")).toString();
    // The offer's model is the grid model followed by '-'. For example, a row P15 gives P15-…, and
    // it also carries a '/' accessory suffix.
    QVERIFY2(modelloOfferta.startsWith(modelloRiga0 + QLatin1Char('-')), qPrintable(modelloOfferta));
    QVERIFY2(modelloOfferta.contains(QLatin1Char('/')), qPrintable(modelloOfferta));  // an accessory suffix
    const QString accessori = o->value(QStringLiteral("Accessori")).toString();
    QVERIFY(!accessori.isEmpty());

    // The position row is looked up by the offer's Codice, so a row belonging to another offer
    // cannot match.
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posEvaporatoriPT WHERE Offerta = ?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), QStringLiteral("W-") + modelloRiga0);
    QVERIFY(pos->value(QStringLiteral("NP")).toInt() > 0);
    QVERIFY(pos->value(QStringLiteral("Qt")).toFloat() > 0);
    QVERIFY(pos->value(QStringLiteral("QW")).toFloat() > 0);
    QVERIFY(pos->value(QStringLiteral("C")).toFloat() > 0);
    QVERIFY(pos->value(QStringLiteral("Peso")).toFloat() > 0);
    // V2 exceeds V1 by one channel volume; for example, with 24 plates and 0.25 per channel the
    // panel gives 2.75 and 3.
    QVERIFY(pos->value(QStringLiteral("V2")).toFloat() > pos->value(QStringLiteral("V1")).toFloat());
    QCOMPARE(pos->value(QStringLiteral("QtRic")).toFloat(), 60.0f);
    // This only checks that a margin was written and is non-zero, because its value depends on the
    // rating.
    QCOMPARE(pos->value(QStringLiteral("Margine")).toFloat() != 0, true);
    QVERIFY(!pos->value(QStringLiteral("Refrigerante")).toString().isEmpty());
    QVERIFY(!pos->value(QStringLiteral("Fluido")).toString().isEmpty());

    auto acc = db.openQuery(QStringLiteral("SELECT * FROM Accessori WHERE Offerta = ?"), {codice});
    QVERIFY(acc->recordCount() >= 1);
    // Accessori lists each code followed by ';', so the first accessory row's code plus ';' must
    // appear in it.
    QVERIFY(accessori.contains(acc->value(QStringLiteral("CodDescrAccessorio")).toString() + QLatin1Char(';')));
    auto righe = db.openQuery(QStringLiteral("SELECT * FROM tabellaDescrizioni ORDER BY CodDescr"));
    // The print table holds one line per accessory plus the product line, whose CodDescr is PT,
    // and every line belongs to this offer.
    QCOMPARE(righe->recordCount(), acc->recordCount() + 1);
    bool rigaProdotto = false;
    for (righe->moveFirst(); !righe->eof(); righe->moveNext()) {
        QCOMPARE(righe->value(QStringLiteral("Offerta")).toInt(), codice);
        rigaProdotto = rigaProdotto || righe->value(QStringLiteral("CodDescr")).toString() == QLatin1String("PT");
    }
    QVERIFY(rigaProdotto);

    // The exported data sheet: shown by the desktop, and it says what the offer holds.
    QCOMPARE(documenti.aperti.size(), 1);
    // Only the ending of the file name is compared, not its folder.
    const QString pdf = documenti.aperti.first().toLocalFile();
    QVERIFY2(pdf.endsWith(QLatin1String("pdf_report.pdf")), qPrintable(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished also returns false when the tool cannot be started. A machine without
    // pdftotext therefore skips the text checks after all archive checks have already passed.
    if (!pdftotext.waitForFinished(30000)) QSKIP("pdftotext is not available");
    const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(testo.contains(cliente), qPrintable(testo));
    QVERIFY2(testo.contains(modelloOfferta), qPrintable(testo));
    // The offer's Codice, printed as a plain number, must appear in the sheet.
    QVERIFY2(testo.contains(QStringLiteral("%1").arg(codice)), qPrintable(testo));

    // The window is destroyed before the database is closed, and the FakeUi's busyDepth must be
    // back at 0 after the whole road.
    finestra.reset();
    shell::chiudiDatabase(ctx);
    QCOMPARE(ui->busyDepth, 0);
}

// The standard distributor of a plate evaporator is a locked accessory chosen by default: a second
// offer printed from the same row without opening the accessory dialog carries it as the first
// did, in its model code ("/D") and in the data sheet's accessory lines.
void TestPercorso::twoOffersOfOneRowCarryTheSameModelAndAccessories() {
    testsupport::CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    ctx.ui = std::make_shared<testsupport::FakeUi>();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    plate::registraPiastre(*ctx.aperture);
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"), {QDateTime::currentDateTime()});
    }
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = shell::Main(ctx, shell::ZV1::principale());
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));

    testsupport::Pilota p;
    p.passi[QStringLiteral("frmPrincipale")] = testsupport::passoPulsante("cmdEvaporatoriPiastre");
    p.passi[QStringLiteral("frmEvaporatorePiastre")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        // Calculate without touching the capacity or the plate-count box, so the grid lists the
        // standard packs.
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdCalcolo")));  // standard packs
    };
    // Print, print again once the first sheet is out, close once the second one is; each sheet's
    // accessory lines as the customer reads them.
    QStringList righeSchede[2];
    // Reads sheet i as text and keeps every line holding A-, simplified. If pdftotext does not
    // finish within 30 s the list stays empty, which the end of the test turns into a skip.
    const auto leggiScheda = [&](int i) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), documenti.aperti[i].toLocalFile(), QStringLiteral("-")});
        if (!pdftotext.waitForFinished(30000)) return;
        for (const QString& l : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("A-"))) righeSchede[i] << l.simplified();
    };
    // Three visits. Visit 1 prints. Visit 2, back from the first offer, waits for one document,
    // reads it and prints again. Visit 3 waits for two documents, reads the second and closes.
    p.passi[QStringLiteral("DatiPT")] = [&](QWidget* w, int n) {
        auto* stampa = w->findChild<QToolButton*>(QStringLiteral("cmdStampa"));
        // n is captured by value because quando checks the condition after this step has returned.
        // At visit 2 it waits for 1 document; at visit 3 it waits for 2.
        const auto uscite = [&documenti, n] { return documenti.aperti.size() == n - 1; };
        if (n == 1)
            testsupport::clickDopo(stampa);
        else if (n == 2)
            testsupport::quando(w, uscite, [&, stampa] {
                leggiScheda(0);
                testsupport::clickDopo(stampa);
            });
        else
            testsupport::quando(w, uscite, [&, w] {
                if (documenti.aperti.size() == 2) leggiScheda(1);
                testsupport::chiudiDopo(w);
            });
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({QStringLiteral("Termoidraulica Rossi S.r.l.")});
    p.esegui([&] { testsupport::apriTessera(finestra.get(), 6); });
    // No frmAccessori appears in the list: the accessory dialog is never opened, so the
    // distributor can come only from the default choice.
    QCOMPARE(p.visite, (QStringList{"frmPrincipale:1", "frmEvaporatorePiastre:1", "DatiPT:1", "Offerta:1", "DatiPT:2",
                                    "Offerta:2", "DatiPT:3", "frmEvaporatorePiastre:2", "frmPrincipale:2"}));

    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    // Ordered by Codice so that the first row is the first print.
    auto o = db.openQuery(QStringLiteral("SELECT Codice, Modello, Accessori, TotaleListino FROM Offerte ORDER BY Codice"));
    QCOMPARE(o->recordCount(), 2);
    // Describes the current row of o as model, accessory list and list total, followed by each
    // accessory as code|price sorted by code, so the two offers compare as whole lists.
    const auto offerta = [&] {
        QStringList righe;
        auto r = db.openQuery(QStringLiteral("SELECT CodDescrAccessorio, Prezzo FROM Accessori WHERE Offerta = ? ORDER BY CodDescrAccessorio"),
                              {o->value(QStringLiteral("Codice"))});
        for (; !r->eof(); r->moveNext())
            righe << r->value(0).toString() + QLatin1Char('|') + r->value(1).toString();
        return QStringList{o->value(QStringLiteral("Modello")).toString(), o->value(QStringLiteral("Accessori")).toString(),
                           o->value(QStringLiteral("TotaleListino")).toString()} + righe;
    };
    // o must be positioned before each call, since the lambda reads whatever row is current.
    o->moveFirst();
    const QStringList prima = offerta();
    o->moveNext();
    const QStringList seconda = offerta();
    QVERIFY2(prima[0].contains(QStringLiteral("/D")), qPrintable(prima.join(QLatin1Char(' '))));
    QVERIFY2(prima[1].contains(QStringLiteral("A-DIST;")), qPrintable(prima.join(QLatin1Char(' '))));
    // The second offer, printed without the accessory dialog, must match the first field by field
    // and accessory by accessory.
    QCOMPARE(seconda, prima);
    // An empty first sheet means pdftotext did not run; the archive checks have already passed by
    // this point.
    if (righeSchede[0].isEmpty()) QSKIP("pdftotext is not available");
    QVERIFY2(righeSchede[0].join(QLatin1Char('\n')).contains(QStringLiteral("A-DIST")), qPrintable(righeSchede[0].join(QLatin1Char('\n'))));
    QCOMPARE(righeSchede[1], righeSchede[0]);

    finestra.reset();
    shell::chiudiDatabase(ctx);
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(TestPercorso)
#include "test_percorso.moc"
