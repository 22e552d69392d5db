// The whole road of a shell-and-tube water/water exchanger on a started copy of the program: main
// window -> shell-and-tube sub-menu -> "Scambiatori acqua/acqua" -> calculate by flows ->
// result window -> offer window (a 5 % discount) -> PDF, the offer row keeping the prices the offer
// window saved; then the offer list re-opens the "WWS" offer with every stored input as stored,
// the form calculates again and a second offer is printed from it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "Cattura.h"
#include "FakeUi.h"
#include "Percorso.h"
#include "Regionale.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Formato.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shelltube/condensatori/forms/DatiCFTWW.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"

class TestPercorsoAcquaAcqua : public QObject {
    Q_OBJECT

private slots:
    void acquaAcquaDallaFinestraPrincipaleAlPdfEDiNuovoAperta();
};

namespace {

using testsupport::scrivi;

QString testo(QWidget* form, const char* nome) { return form->findChild<QLineEdit*>(QLatin1String(nome))->text(); }

// The boxes an offer stores and the offer list loads back.
const char* const kCaselle[] = {"txtIAFT", "txtUAFT", "txtPAFT", "txtTwinM", "txtTwoutM", "txt_qwM", "txtFSporc",
                                "txtFSporcM", "txtPRFT"};

}  // namespace

// Two driven passes share this one slot: p follows the first route and q the reopening, and each
// Pilota maps a window's object name to a handler called with n, the count of that window's
// showings, so n == 1 acts on the first showing and later ones close the window.
void TestPercorsoAcquaAcqua::acquaAcquaDallaFinestraPrincipaleAlPdfEDiNuovoAperta() {
    // The route's settings pick language 1 and a discount of 5, which the stored offer's Sconto
    // field must later equal.
    testsupport::Percorso percorso(QStringLiteral("Lingua = 1, Sconto = 5"));
    platform::AppContext& ctx = percorso.ctx;
    const auto ui = percorso.ui;
    // The shell-and-tube forms are registered in the context's opening registry before avvia
    // starts the main window, so the windows this route reaches can be opened by name.
    shelltube::condensatori::registraCondensatoriFT(*ctx.aperture);
    // Records each document the program opens; its count is what lets the result window close
    // after the PDF exists, and what tells the first and second offers apart.
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = percorso.avvia();
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));

    const QString cliente = QStringLiteral("Teleriscaldamento Alto Adige S.p.A.");
    QString modelloRiga0, prezzoRiga0, passi, fluidoMantello, d3;
    bool pulsanteVisibile = false, disegno = false;
    int righeGriglia = 0;
    testsupport::Pilota p;
    // The sub-menu's button visibility is read before any press; the first showing presses it to
    // reach the water/water form, a later showing (after the result window closes) closes the
    // sub-menu.
    p.passi[QStringLiteral("frmFasciTubieri")] = [&](QWidget* w, int n) {
        auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdAltriScambiatori"));
        pulsanteVisibile = b && b->isVisible();
        if (n == 1 && b)
            testsupport::clickDopo(b);
        else
            testsupport::chiudiDopo(w);
    };
    // Later showings of the form only close it; the shell fluid is read on the first showing
    // before any box or list is changed.
    p.passi[QStringLiteral("frmScambiatoriWW")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        fluidoMantello = w->findChild<QComboBox*>(QStringLiteral("cmbFluidoMantello"))->currentText();
        // The second series and pass option; glycol in the tubes; both flows typed (the outlets
        // clear), fouling on both sides.
        w->findChild<QComboBox*>(QStringLiteral("cmbSerie"))->setCurrentIndex(1);
        auto* cmbPassi = w->findChild<QComboBox*>(QStringLiteral("cmbPassi"));
        // With series RL at index 1 the second pass option reads "2", since RL offers 1 or 2
        // passes; passi is read after the change so it holds the shown text.
        cmbPassi->setCurrentIndex(1);
        passi = cmbPassi->currentText();
        w->findChild<QComboBox*>(QStringLiteral("cboFluido"))->setCurrentIndex(3);
        scrivi(w, "txtIAFT", QStringLiteral("70"));
        // The tube flow of 40 and shell flow of 60 m3/h come back from the position as Mt and Mm.
        scrivi(w, "txtPAFT", QStringLiteral("40"));
        scrivi(w, "txtTwinM", QStringLiteral("30"));
        scrivi(w, "txt_qwM", QStringLiteral("60"));
        scrivi(w, "txtFSporc", QStringLiteral("0.000050"));
        scrivi(w, "txtFSporcM", QStringLiteral("0.000080"));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    // The first showing keeps row 0 of the model grid (column 0 the model, column 12 its price)
    // and cell 20's text, later matched to the stored AttMantello; a later showing closes only
    // once a document has opened.
    p.passi[QStringLiteral("DatiCFTWW")] = [&](QWidget* w, int n) {
        auto* d = static_cast<shelltube::condensatori::DatiCFTWW*>(w);
        if (n == 1) {
            righeGriglia = d->grModelli().rows();
            modelloRiga0 = d->cella(0, 0);
            prezzoRiga0 = d->cella(0, 12);
            disegno = d->haDisegno();
            d3 = d->cella(20)->text();
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    // The accessories step with 0 and the offer step with the customer name fill the offer window
    // that prints the PDF.
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(0);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    auto* zv1 = finestra.get();
    // Main window tile 0 opens the shell-and-tube sub-menu that starts this route; p.visite
    // records each step as name:count.
    p.esegui([&] { testsupport::apriTessera(zv1, 0); });
    // Only the first three visits are checked in order, each at its first showing; the joined
    // visit list is printed on failure.
    QVERIFY2(p.visite.mid(0, 3) == (QStringList{"frmFasciTubieri:1", "frmScambiatoriWW:1", "DatiCFTWW:1"}),
             qPrintable(p.visite.join(QLatin1Char(' '))));
    QVERIFY(!pulsanteVisibile);  // hidden as designed; pressed here as the route the form has in the code
    QCOMPARE(fluidoMantello, QStringLiteral("Water"));  // the shell side opens with a fluid chosen
    QCOMPARE(passi, QStringLiteral("2"));
    QVERIFY(righeGriglia > 0);
    // Series RL and 2 passes shape every listed row as "RL <model> 2P"; only row 0 is checked.
    QVERIFY2(modelloRiga0.startsWith(QLatin1String("RL ")) && modelloRiga0.endsWith(QLatin1String(" 2P")),
             qPrintable(modelloRiga0));
    QVERIFY(disegno);
    QVERIFY(!d3.isEmpty() && d3 != QLatin1String("-"));

    // The offer, its position and the data sheet.
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    // Exactly one offer must exist, the one just printed; its Codice selects the position rows
    // below.
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte"));
    QCOMPARE(o->recordCount(), 1);
    const int codice = o->value(QStringLiteral("Codice")).toInt();
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("WWS"));
    QCOMPARE(o->value(QStringLiteral("CodDescr")).toString(), QStringLiteral("CFTWW"));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_FTSWW.rpt"));
    QCOMPARE(o->value(QStringLiteral("NF")).toString(), QStringLiteral("STAMPA_DATIFTww"));
    QVERIFY(o->value(QStringLiteral("TotaleNetto")).toDouble() > 0);  // priced, never a misleading 0
    // The prices as the offer window saved them: the product's own list price (which the data
    // sheet prints again when the offer is shown from the list), not the discounted total.
    double listino = 0;
    // The row's price text is parsed with the program's number reader, so a locale decimal
    // separator is accepted; PrzMak must equal it as float.
    QVERIFY2(shell::leggiNumero(prezzoRiga0, &listino) && listino > 0, qPrintable(prezzoRiga0));
    QCOMPARE(o->value(QStringLiteral("PrzMak")).toFloat(), float(listino));
    QCOMPARE(o->value(QStringLiteral("Sconto")).toFloat(), 5.0f);
    QCOMPARE(o->value(QStringLiteral("Trasporto")).toFloat(), 0.0f);
    // Sconto 5 with Trasporto 0 must leave the net total below the list total.
    QVERIFY(o->value(QStringLiteral("TotaleNetto")).toFloat() < o->value(QStringLiteral("TotaleListino")).toFloat());
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posCondensatoriFT WHERE Offerta = ?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(QStringLiteral("Condensatore")).toString(), modelloRiga0);
    QCOMPARE(pos->value(QStringLiteral("Serie")).toString(), QStringLiteral("RL"));
    // Modello is the row text's middle word: "RL 520 2P" gives "520".
    QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), modelloRiga0.section(QLatin1Char(' '), 1, 1));
    QCOMPARE(pos->value(QStringLiteral("NPassi")).toInt(), 2);
    QCOMPARE(pos->value(QStringLiteral("Tt1")).toFloat(), 70.0f);
    QCOMPARE(pos->value(QStringLiteral("Mt")).toFloat(), 40.0f);
    QCOMPARE(pos->value(QStringLiteral("Mm")).toFloat(), 60.0f);
    QCOMPARE(pos->value(QStringLiteral("FSporcM")).toFloat(), 0.00008f);
    // Both outlets were rated, not typed, so only bounds are checked: each lies between the shell
    // inlet 30 and the tube inlet 70.
    const float Tt2 = pos->value(QStringLiteral("Tt2")).toFloat(), Tm2 = pos->value(QStringLiteral("Tm2")).toFloat();
    QVERIFY2(Tt2 < 70 && Tt2 > 30 && Tm2 > 30 && Tm2 < 70, qPrintable(QStringLiteral("%1 %2").arg(Tt2).arg(Tm2)));
    QVERIFY(pos->value(QStringLiteral("NSetti")).toInt() >= 3);
    QVERIFY(pos->value(QStringLiteral("Dpm")).toFloat() > 0);
    QCOMPARE(pos->value(QStringLiteral("AttMantello")).toString(), d3);
    QVERIFY(pos->value(QStringLiteral("A")).toFloat() > 1000);
    QVERIFY(pos->value(QStringLiteral("Vw")).toFloat() > 0);
    QCOMPARE(documenti.aperti.size(), 1);
    // pdftotext writes the PDF's text in layout mode to standard output ("-"); simplified()
    // collapses its whitespace runs so phrases split by layout still match.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), documenti.aperti.first().toLocalFile(), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString t = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(t.contains(cliente), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("WATER/WATER HEAT")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Shell side")), qPrintable(t));
    QVERIFY2(t.contains(modelloRiga0), qPrintable(t));
    // The query objects are released before their database is closed.
    pos.reset();
    o.reset();
    db.close();

    // The offer list re-opens the offer in the form with every value as typed (the flows; the
    // outlets were left empty, their rated values stay the data sheet's); the form rates it again
    // and prints a second offer.
    QString riaperti[9], serie, passiRiaperti, fluido, fluidoM;
    // riaperti holds the nine boxes of kCaselle, in that order, as the reopened form shows them.
    int righeDiNuovo = 0;
    testsupport::Pilota q;
    // The first showing of the offer list presses Apri to load the offer into the form; a later
    // showing closes the list.
    q.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n == 1) testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
        else testsupport::chiudiDopo(w);
    };
    q.passi[QStringLiteral("frmScambiatoriWW")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        // The boxes are read before calculating, so they show what the offer list loaded and not
        // what the new rating writes.
        for (int i = 0; i < 9; ++i) riaperti[i] = testo(w, kCaselle[i]);
        serie = w->findChild<QComboBox*>(QStringLiteral("cmbSerie"))->currentText();
        passiRiaperti = w->findChild<QComboBox*>(QStringLiteral("cmbPassi"))->currentText();
        fluido = w->findChild<QComboBox*>(QStringLiteral("cboFluido"))->currentText();
        fluidoM = w->findChild<QComboBox*>(QStringLiteral("cmbFluidoMantello"))->currentText();
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    q.passi[QStringLiteral("DatiCFTWW")] = [&](QWidget* w, int n) {
        auto* d = static_cast<shelltube::condensatori::DatiCFTWW*>(w);
        if (n == 1) {
            righeDiNuovo = d->grModelli().rows();
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            // This time the window waits for a second opened document, the second offer's PDF.
            testsupport::chiudiQuando(w, [&documenti] { return documenti.aperti.size() >= 2; });
        }
    };
    q.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(0);
    q.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    q.esegui([&] {
        testsupport::clickDopo(zv1->findChild<QPushButton*>(QStringLiteral("cmdOfferte")));
        // Waits up to kScadenzaMs for the reopened form's first showing, keeping the drive running
        // until the list has opened it.
        QTRY_VERIFY_WITH_TIMEOUT(q.visite.contains(QStringLiteral("frmScambiatoriWW:1")), testsupport::kScadenzaMs);
    });
    QCOMPARE(serie, QStringLiteral("RL"));
    QCOMPARE(passiRiaperti, QStringLiteral("2"));
    // The fluid is checked only for containing "20", the same text read from the entry at index 3
    // chosen earlier.
    QVERIFY2(fluido.contains(QLatin1String("20")), qPrintable(fluido));
    QCOMPARE(fluidoM, QStringLiteral("Water"));
    QCOMPARE(riaperti[0], QStringLiteral("70"));
    // Indexes 1 and 4 are txtUAFT and txtTwoutM, never typed in the first pass, so they reopen
    // empty; the fouling boxes are compared in the run's locale format through regionale.
    QCOMPARE(riaperti[1], QString());
    QCOMPARE(riaperti[2], QStringLiteral("40"));
    QCOMPARE(riaperti[3], QStringLiteral("30"));
    QCOMPARE(riaperti[4], QString());
    QCOMPARE(riaperti[5], QStringLiteral("60"));
    QCOMPARE(riaperti[6], testsupport::regionale(QStringLiteral("0.000050")));
    QCOMPARE(riaperti[7], testsupport::regionale(QStringLiteral("0.000080")));
    QVERIFY(righeDiNuovo > 0);
    QTRY_COMPARE_WITH_TIMEOUT(documenti.aperti.size(), 2, testsupport::kScadenzaMs);
    // The second offer keeps every input of the first (the rated outlets and flows are rated again).
    {
        dao::Database d2 = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        // Ordered by Offerta, the first row is the first offer's position; the nine fields
        // compared are inputs, while rated outlets and flows may differ.
        auto righe = d2.openQuery(QStringLiteral("SELECT * FROM posCondensatoriFT ORDER BY Offerta"));
        QCOMPARE(righe->recordCount(), 2);
        QStringList prima, seconda;
        for (const char* c : {"Serie", "NPassi", "Fluido", "FluidoMantello", "Tt1", "Tm1", "FSporc", "FSporcM", "Margine"})
            prima << righe->value(QLatin1String(c)).toString();
        righe->moveNext();
        for (const char* c : {"Serie", "NPassi", "Fluido", "FluidoMantello", "Tt1", "Tm1", "FSporc", "FSporcM", "Margine"})
            seconda << righe->value(QLatin1String(c)).toString();
        QCOMPARE(seconda, prima);
        auto offerte = d2.openQuery(QStringLiteral("SELECT Selezione FROM Offerte ORDER BY Codice"));
        // The first moveNext passes the first offer, so the Selezione read belongs to the second
        // one, which must also be "WWS".
        offerte->moveNext();
        QCOMPARE(offerte->value(QStringLiteral("Selezione")).toString(), QStringLiteral("WWS"));
    }

    // The main window is closed before the databases, and busyDepth 0 shows every busy state the
    // route raised was ended.
    finestra.reset();
    shell::chiudiDatabase(ctx);
    QCOMPARE(ui->busyDepth, 0);
}

QTEST_MAIN(TestPercorsoAcquaAcqua)
#include "test_percorso_acquaacqua.moc"
