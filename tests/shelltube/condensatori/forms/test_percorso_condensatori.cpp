// The whole road of a shell-and-tube condenser on a started copy of the program: main window ->
// shell-and-tube sub-menu -> "Condensatori" -> calculate -> result window -> accessories -> offer
// window -> PDF; then the offer list re-opens the offer with every stored input as it was typed
// (non-default fouling and discharge temperature, the second pass option), also where the form's
// own handlers would set their defaults.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "Cattura.h"
#include "Pilota.h"
#include "Regionale.h"
#include "ProgrammaCondensatori.h"
#include "TestSupport.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shelltube/condensatori/forms/DatiCFT.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"

class TestPercorsoCondensatori : public QObject {
    Q_OBJECT

private slots:
    void condensatoreDallaFinestraPrincipaleAlPdfEDiNuovoAperto();
};

namespace {

using testsupport::scrivi;

// Returns the text of the form's QLineEdit with this object name; the name must match such a
// child, since the findChild result is used without a check.
QString testo(QWidget* form, const char* nome) { return form->findChild<QLineEdit*>(QLatin1String(nome))->text(); }

}  // namespace

void TestPercorsoCondensatori::condensatoreDallaFinestraPrincipaleAlPdfEDiNuovoAperto() {
    testsupport::ProgrammaCondensatori programma;
    // Every later step needs the started program, so the test stops here if the start failed.
    QVERIFY(programma.avviato());
    platform::AppContext& ctx = programma.ctx;
    testsupport::DocumentiAperti& documenti = programma.documenti;

    const QString cliente = QStringLiteral("Impianti Frigoriferi Bianchi S.p.A.");
    QString modelloRiga0, etichettaAccessori, passi, allungati;
    int righeGriglia = 0;
    bool disegno = false;
    // Each handler is keyed by a form's object name and receives the form and how many times it
    // has appeared, so n == 1 is the first visit; p.visite records each visit as "name:n".
    testsupport::Pilota p;
    p.passi[QStringLiteral("frmFasciTubieri")] = [&](QWidget* w, int n) {
        // On the first visit the sub-menu opens the condenser form; on the second, reached once
        // that form closes, the sub-menu is closed and the road ends.
        if (n == 1)
            testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdCondensatori")));
        else
            testsupport::chiudiDopo(w);
    };
    p.passi[QStringLiteral("frmCondensatoriFTin")] = [&](QWidget* w, int n) {
        // The second visit follows the results window closing at DatiCFT:3, so the form is just
        // closed.
        if (n > 1) return testsupport::chiudiDopo(w);
        // The +200 mm tubes and the second pass option (its defaults: well water 15, condensing 35),
        // then a discharge temperature and a fouling of the user's own.
        w->findChild<QRadioButton*>(QStringLiteral("optLung_1"))->click();
        auto* cmbPassi = w->findChild<QComboBox*>(QStringLiteral("cmbPassi"));
        // Index 1 is the second pass option, whose text is checked at 97 to be "4".
        cmbPassi->setCurrentIndex(1);
        passi = cmbPassi->currentText();
        scrivi(w, "txtTSurr", QStringLiteral("75"));
        scrivi(w, "txtFSporc", QStringLiteral("0.000050"));
        // Read after the +200 mm option is clicked, so the first model listed must already carry
        // the "L2" suffix checked at 98.
        allungati = w->findChild<QListWidget*>(QStringLiteral("lstModelli"))->item(0)->text();
        // Tasti_0 starts the calculation, which opens the result window as DatiCFT:1.
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    // The row count, the first row's model and the drawing flag are kept for the checks after the
    // run; row 0's name is later matched against the stored offer and position.
    p.passi[QStringLiteral("DatiCFT")] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
        auto* d = static_cast<shelltube::condensatori::DatiCFT*>(w);
        righeGriglia = d->grModelli().rows();
        modelloRiga0 = d->grModelli().item(0, 0)->text();
        disegno = d->haDisegno();
    });
    // the first accessory not chosen yet that may be chosen
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(1, &etichettaAccessori);
    // The customer is typed into the first offer field, then the PDF button is pressed, which
    // leads back to the result window as DatiCFT:3.
    p.passi[QStringLiteral("Offerta")] = [&](QWidget* w, int) {
        auto* c = w->findChild<QLineEdit*>(QStringLiteral("DatoOfferta_0"));
        c->setFocus();
        QTest::keyClicks(c, cliente);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_1")));  // PDF
    };
    auto* zv1 = programma.finestra.get();
    p.esegui([&] {
        testsupport::apriTessera(zv1, 0);
    });
    // The exact order proves the road: the result window shows three times, after the calculation,
    // after the accessories and after the offer.
    QCOMPARE(p.visite, (QStringList{"frmFasciTubieri:1", "frmCondensatoriFTin:1", "DatiCFT:1", "frmAccessori:1",
                                    "DatiCFT:2", "Offerta:1", "DatiCFT:3", "frmCondensatoriFTin:2",
                                    "frmFasciTubieri:2"}));
    QCOMPARE(passi, QStringLiteral("4"));
    QVERIFY2(allungati.endsWith(QLatin1String("L2")), qPrintable(allungati));
    QVERIFY(righeGriglia > 0);
    // The row name starts with the "CF" series and ends with the length code and pass count, for
    // example "CF x L2 4P".
    QVERIFY2(modelloRiga0.startsWith(QLatin1String("CF ")) && modelloRiga0.endsWith(QLatin1String("L2 4P")),
             qPrintable(modelloRiga0));
    QVERIFY(disegno);
    QVERIFY2(etichettaAccessori.contains(QLatin1Char('/')), qPrintable(etichettaAccessori));

    // The offer, its position and the print tables.
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte"));
    // Exactly one offer must have been written by this run; its Codice selects the position below.
    QCOMPARE(o->recordCount(), 1);
    const int codice = o->value(QStringLiteral("Codice")).toInt();
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("CFT"));
    QCOMPARE(o->value(QStringLiteral("CodDescr")).toString(), QStringLiteral("CFT"));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_FTcnd.rpt"));
    QCOMPARE(o->value(QStringLiteral("NF")).toString(), QStringLiteral("STAMPA_DATIFTcnd"));
    const QString modelloOfferta = o->value(QStringLiteral("Modello")).toString();
    // The offer's model may extend the grid name, so only the prefix is compared.
    QVERIFY2(modelloOfferta.startsWith(modelloRiga0), qPrintable(modelloOfferta));
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posCondensatoriFT WHERE Offerta = ?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(QStringLiteral("Condensatore")).toString(), modelloRiga0);
    // The second space-separated word of the row name: "CF x L2 4P" gives "x".
    QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), modelloRiga0.section(QLatin1Char(' '), 1, 1));
    QCOMPARE(pos->value(QStringLiteral("Serie")).toString(), QStringLiteral("CF"));
    // CodAllung 2 matches the "L2" suffix that the +200 mm option produced.
    QCOMPARE(pos->value(QStringLiteral("CodAllung")).toInt(), 2);
    QCOMPARE(pos->value(QStringLiteral("NPassi")).toInt(), 4);
    // The typed discharge temperature and fouling are stored as typed, while TC keeps 35, the
    // second pass option's condensing default.
    QCOMPARE(pos->value(QStringLiteral("DTSurr")).toFloat(), 75.0f);
    QCOMPARE(pos->value(QStringLiteral("FSporc")).toFloat(), 0.00005f);
    QCOMPARE(pos->value(QStringLiteral("TC")).toFloat(), 35.0f);
    QCOMPARE(pos->value(QStringLiteral("dpf")).toInt(), 0);
    QVERIFY(pos->value(QStringLiteral("Qt")).toFloat() > 0);
    QVERIFY(pos->value(QStringLiteral("qw")).toFloat() > 0);
    // The water outlet must be above the 15 °C well-water inlet.
    QVERIFY(pos->value(QStringLiteral("twout")).toFloat() > 15);
    QVERIFY(pos->value(QStringLiteral("A")).toFloat() > 1000);
    QVERIFY(pos->value(QStringLiteral("Peso")).toFloat() > 0);
    // The connections of the first pass option were left out (the second was chosen).
    QVERIFY(!pos->value(QStringLiteral("d1")).isValid() || pos->value(QStringLiteral("d1")).toString().isEmpty());
    QVERIFY(pos->value(QStringLiteral("d2")).toFloat() > 0);
    QVERIFY(pos->value(QStringLiteral("d3")).toFloat() >= 16);  // copper sizes, not a text key's 0
    QCOMPARE(pos->value(QStringLiteral("Selezione")).toString(), QStringLiteral("FT"));
    // The print table holds exactly one description row for the "CFT" kind.
    auto righe = db.openQuery(QStringLiteral("SELECT * FROM tabellaDescrizioni WHERE CodDescr = 'CFT'"));
    QCOMPARE(righe->recordCount(), 1);

    // The data sheet says what the offer holds.
    QCOMPARE(documenti.aperti.size(), 1);
    {
        // The opened document's text must carry the customer, the stored model and the condenser's
        // captions.
        const QString t = programma.testoScheda();
        QVERIFY2(t.contains(cliente), qPrintable(t));
        QVERIFY2(t.contains(modelloOfferta), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("WATER-COOLED SHELL-AND-TUBE CONDENSER")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Number of water passes")), qPrintable(t));
    }

    // The offer list lists the offer and re-opens it in the condenser form, every input as stored.
    QString riaperti[6], passiRiaperti, refrigerante;
    bool allungamento = false;
    testsupport::Pilota q;
    q.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        // Only the first list visit presses Apri; the list's later visits do nothing.
        if (n == 1) testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
    };
    q.passi[QStringLiteral("frmCondensatoriFTin")] = [&](QWidget* w, int) {
        const char* caselle[] = {"txtFSporc", "txtTSurr", "txtIAFT", "txtTC", "txtSottoRFR", "txtUAFT"};
        // riaperti follows the order of caselle: fouling, discharge, inlet, condensing,
        // subcooling, outlet.
        for (int i = 0; i < 6; ++i) riaperti[i] = testo(w, caselle[i]);
        passiRiaperti = w->findChild<QComboBox*>(QStringLiteral("cmbPassi"))->currentText();
        refrigerante = w->findChild<QComboBox*>(QStringLiteral("cboRefFT"))->currentText();
        allungamento = w->findChild<QRadioButton*>(QStringLiteral("optLung_1"))->isChecked();
        // Closing the form ends the re-opening, so no new offer is written.
        testsupport::chiudiDopo(w);
    };
    q.esegui([&] {
        testsupport::clickDopo(zv1->findChild<QPushButton*>(QStringLiteral("cmdOfferte")));
        // The wait runs inside esegui so the list and the re-opened form get their events, failing
        // after kScadenzaMs if the form never shows.
        QTRY_VERIFY_WITH_TIMEOUT(q.visite.contains(QStringLiteral("frmCondensatoriFTin:1")), testsupport::kScadenzaMs);
    });
    // The fouling comes back in the regional number format, so it is compared with the same text
    // passed through regionale.
    QCOMPARE(riaperti[0], testsupport::regionale(QStringLiteral("0.000050")));
    QCOMPARE(riaperti[1], QStringLiteral("75"));
    // Inlet 15 and condensing 35 were never typed; they must come back as stored even where the
    // form's handlers would set defaults.
    QCOMPARE(riaperti[2], QStringLiteral("15"));
    QCOMPARE(riaperti[3], QStringLiteral("35"));
    QCOMPARE(riaperti[4], QStringLiteral("3"));
    QCOMPARE(passiRiaperti, QStringLiteral("4"));
    // The refrigerant was never changed on the road, so the stored R22 must be re-selected.
    QCOMPARE(refrigerante, QStringLiteral("R22"));
    // The +200 mm length option must be checked again from the stored CodAllung.
    QVERIFY(allungamento);

    programma.chiudi();
    // After closing, the UI's busy depth must be back to zero.
    QCOMPARE(programma.ui->busyDepth, 0);
}

// The test class is declared in this .cpp, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestPercorsoCondensatori)
#include "test_percorso_condensatori.moc"
