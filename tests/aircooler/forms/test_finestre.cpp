// The unit-air-cooler windows offscreen, as a user drives them on a started copy of the program:
// the family entry, the catalogue panels, the re-opening of an archived offer from the offer list,
// its calculation, the new offer printed to a PDF that adds up and re-opens unchanged, the three
// offer kinds, and an offer refused for a model without price.

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <optional>

#include "Cattura.h"
#include "Pilota.h"
#include "Regionale.h"
#include "ProgrammaAvviato.h"
#include "aircooler/forms/AeroEvaporatori.h"
#include "aircooler/forms/DatiAE.h"
#include "aircooler/forms/RegistrazioneAeroevaporatori.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Formato.h"
#include "shell/Pincipale.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

namespace {

using testsupport::scrivi;

// What the form shows: the inputs an offer stores.
struct Ingressi {
    // -1 is a placeholder for "not read"; leggi sets every field.
    int catalogo = -1, serie = -1, tol = -1;
    // These are kept as the text the form shows, so comparisons include the regional decimal
    // format.
    QString t1, potenza, te, refrigerante;
    // Only the number of selected models is compared, not which ones are selected.
    int modelliScelti = 0;
    // The defaulted comparison checks every field, so QCOMPARE on two Ingressi fails on any single
    // difference.
    bool operator==(const Ingressi&) const = default;
};

// This looks up a child widget by its Latin-1 object name. It gives null when no child has that
// name.
template <class T>
T* figlio(QWidget* w, const char* nome) {
    return w->findChild<T*>(QString::fromLatin1(nome));
}

// w must be the AeroEvaporatori form, because it is cast without a check.
Ingressi leggi(QWidget* w) {
    auto* f = static_cast<aircooler::AeroEvaporatori*>(w);
    Ingressi i;
    i.catalogo = f->catalogo();
    i.serie = figlio<QListWidget>(w, "serie")->currentRow();
    i.tol = figlio<QComboBox>(w, "tol")->currentIndex();
    i.t1 = figlio<QLineEdit>(w, "t1")->text();
    i.potenza = figlio<QLineEdit>(w, "potenza")->text();
    // The temperature box depends on the panel the current catalogue shows, so it is taken from
    // the form and not by a fixed name.
    i.te = f->casellaTemperatura()->text();
    i.refrigerante = figlio<QComboBox>(w, "cboRefr")->currentText();
    i.modelliScelti = int(figlio<QListWidget>(w, "lstModelli")->selectedItems().size());
    return i;
}

// QtTest finds this overload by argument lookup and uses it to print two Ingressi when a QCOMPARE
// fails. The qstrdup buffer is freed by QtTest.
char* toString(const Ingressi& i) {
    return qstrdup(qPrintable(QStringLiteral("cat %1 serie %2 tol %3 t1 %4 pot %5 te %6 refr %7 models %8")
                                  .arg(i.catalogo).arg(i.serie).arg(i.tol).arg(i.t1, i.potenza, i.te, i.refrigerante)
                                  .arg(i.modelliScelti)));
}

// The offer window: PDF output, or its exit button.
void passoOfferta(testsupport::Pilota& p, bool esci = false) {
    // esci is captured by value because the step is stored in the driver and runs after this
    // function has returned.
    p.passi[QStringLiteral("Offerta")] = [esci](QWidget* w, int) {
        // The first offer field gets a customer name, typed key by key as a user would type it.
        auto* c = figlio<QLineEdit>(w, "DatoOfferta_0");
        c->setFocus();
        QTest::keyClicks(c, QStringLiteral("Celle Frigo Emiliane S.r.l."));
        // cmdAnteprima_1 produces the PDF, while mEsci leaves the offer window without printing.
        testsupport::clickDopo(figlio<QToolButton>(w, esci ? "mEsci" : "cmdAnteprima_1"));
    };
}

// pdftotext -layout writes the PDF text to standard output ("-"). If the tool does not start or
// does not finish within 30 s, the result is empty, and the callers then skip the test.
QString testoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

}  // namespace

// Each case starts its own program copy and registry and drives the windows through a Pilota of
// per-window steps.
class TestFinestreAE : public QObject {
    Q_OBJECT

private slots:
    void theFamilyEntryOpensTheFormOnItsDefaults();
    void anArchivedOfferReopensCalculatesAndPrintsAnOfferThatReopensUnchanged();
    void eachCatalogueGroupPrintsItsOwnKind();
    void theOfferHoldsTheRunsInputsWhateverTheFormHoldsLater();
    void aModelWithoutPriceMakesNoOffer();
    void everyPanelHasOneNumberCheckAndOneWidth();
    void emptyNeededBoxesAreNamed();
    // This data function supplies the rows; the test of the same name reads them with QFETCH.
    void whatTheChecksLeaveToTheRun_data();
    void whatTheChecksLeaveToTheRun();
};

void TestFinestreAE::theFamilyEntryOpensTheFormOnItsDefaults() {
    // The started copy records message boxes in run.ui().boxes instead of showing them, and the
    // assertions read them from there.
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    // ZV1 is the entry window; apriFamiglia(5) is the family entry this case checks.
    shell::ZV1 zv1(ctx);

    Ingressi aperto;
    QStringList pannelli, temperature;
    bool etichetteSenzaModelli = true;
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int) {
        // This reads the defaults before the step changes anything.
        aperto = leggi(w);
        auto* f = static_cast<aircooler::AeroEvaporatori*>(w);
        // Catalogues 0, 4 and 6 are expected to show the refrigerant, brine and ammonia panels, in
        // that order.
        for (int c : {0, 4, 6}) {
            f->impostaCatalogo(c);
            // picUC is checked first, then PicBrine; if neither is visible, the panel counts as
            // NH3.
            pannelli << (figlio<QWidget>(w, "picUC")->isVisible() ? "UC" : figlio<QWidget>(w, "PicBrine")->isVisible() ? "BRINE" : "NH3");
            temperature << figlio<QLabel>(w, "lbTe")->text();
        }
        // A series without models hides the refrigerant boxes.
        f->impostaCatalogo(0);
        figlio<QListWidget>(w, "lstModelli")->clear();
        // Emptying both the model list and the first series' codes makes the series empty before
        // serie_Click re-evaluates it.
        f->modulo().codiciSerie[0].clear();
        f->serie_Click();
        etichetteSenzaModelli = figlio<QWidget>(w, "tevap")->isVisible() || figlio<QWidget>(w, "cboRefr")->isVisible();
        // An empty model list stops at the first check.
        f->Tasti_Click(0);
        testsupport::chiudiDopo(w);
    };
    p.esegui([&] { zv1.apriFamiglia(5); });
    // A single visit shows that neither the empty-series click nor anything else opened a result
    // window.
    QCOMPARE(p.visite, QStringList({"AeroEvaporatori:1"}));
    QCOMPARE(aperto.catalogo, 0);
    QCOMPARE(aperto.serie, 0);
    QCOMPARE(aperto.tol, 0);
    QCOMPARE(aperto.refrigerante, QStringLiteral("R22"));
    QCOMPARE(aperto.te, QStringLiteral("-8"));
    QVERIFY(aperto.modelliScelti >= 4);
    QCOMPARE(pannelli, QStringList({"UC", "BRINE", "NH3"}));
    QCOMPARE(temperature, QStringList({"-8", "-10", "-8"}));
    QVERIFY(!etichetteSenzaModelli);
    QCOMPARE(run.ui().boxes.size(), 1);
    QVERIFY(run.ui().boxes[0].text.startsWith(QStringLiteral("Nessun modello")));
    // No model was taken into the selection by the refused run.
    QCOMPARE(ctx.objSel->nSel, 0);
}

void TestFinestreAE::anArchivedOfferReopensCalculatesAndPrintsAnOfferThatReopensUnchanged() {
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    offers::registraListaOfferte(*ctx.aperture);
    aircooler::registraAeroevaporatori(*ctx.aperture);
    {
        // An archived offer: industrial cubic, second series, R507, T1 1 °C, Te -6.5 °C, 11 kW +-20 %.
        auto db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        // A 10 % discount makes the new offer's net total the list price times 0.9, checked at
        // TotaleNetto.
        db.execute(QStringLiteral("UPDATE \"Default\" SET Sconto = 10"));
        // Offer 7 is the only one in the archive here, so the offer printed later is expected
        // under code 8.
        db.execute(QStringLiteral("INSERT INTO Offerte (Codice, Cliente, Selezione, CodDescr, Report, Modello, PrzMak, Lingua) "
                                  "VALUES (7, 'Archivio', 'AE', 'AE', '7_AE.rpt', 'INB 2-450', 2000, 0)"));
        // Posizione 2, serieIndex 1 and Margine 2 should come back as catalogue 2, series row 1
        // and tolerance index 2, as atteso spells out.
        db.execute(QStringLiteral("INSERT INTO posAeroevaporatori (Offerta, TCella, PotRic, Margine, serieIndex, RefIndex, TE, "
                                  "Serie, Modello, PotCalc, Riserva, Posizione, Refrigerante) "
                                  "VALUES (7, 1, 11, 2, 1, 6, -6.5, 'INB', '2-450', 11.1, 0.9, 2, 'R507')"));
    }
    shell::caricaCambioValuta(ctx);
    testsupport::DocumentiAperti documenti;

    // Entry 0 is the form as opened from offer 7; entry 1 is the form as opened from offer 8 at
    // the end.
    QList<Ingressi> riaperti;
    QString modelloRiga0, prezzoRiga0;
    // The list's open button on the row of offer `numero`.
    auto passoLista = [](testsupport::Pilota& p, int numero) {
        // numero is captured by value because passoLista returns long before the step runs.
        p.passi[QStringLiteral("ListaOff")] = [numero](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            auto* l = static_cast<offers::ListaOff*>(w);
            QTableView& g = l->grOff();
            // The row is looked up through the list's model by offer code, so the position of the
            // row in the grid does not matter.
            const QModelIndex riga = g.model()->index(l->modello().riga(numero), 1);
            g.setCurrentIndex(riga);
            // The clicked signal stands in for a user's click and selects the offer. Apri_Click is
            // queued so that this step returns before the form opens modally.
            emit g.clicked(riga);
            QMetaObject::invokeMethod(l, [l] { l->Apri_Click(); }, Qt::QueuedConnection);
        };
    };
    testsupport::Pilota p;
    passoLista(p, 7);
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
        // A second visit comes after the result window has closed, and it closes the form.
        if (n > 1) return testsupport::chiudiDopo(w);
        riaperti << leggi(w);
        // The calculation runs in the click and shows its result window modally. Back from a click
        // that showed none, the form is closed: the test then fails below.
        QMetaObject::invokeMethod(
            w,
            [&p, w] {
                figlio<QToolButton>(w, "Tasti_0")->click();
                // Visits ListaOff:1 and AeroEvaporatori:1 with no DatiAE after them mean that the
                // click opened no result window.
                if (p.visite.size() == 2) testsupport::chiudiDopo(w);
            },
            Qt::QueuedConnection);
    };
    p.passi[QStringLiteral("DatiAE")] = [&](QWidget* w, int n) {
        auto* d = static_cast<aircooler::DatiAE*>(w);
        if (n == 1) {
            // Column 0 holds the model and column 6 the list price of the first row; both are
            // compared with the stored offer afterwards.
            modelloRiga0 = d->grModelli().item(0, 0)->text();
            prezzoRiga0 = d->grModelli().item(0, 6)->text();
            testsupport::clickDopo(figlio<QToolButton>(w, "cmdStampa"));
        } else {
            // After the offer window, the result window stays open until the PDF has been opened,
            // so the document exists when the chain ends.
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    passoOfferta(p);
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::ListaOff), ctx, nullptr); });
    // The list closes itself once the form it re-opened has returned; the driver sees it active in
    // that moment only when one of its looks falls in between (on a busy machine it does): no
    // window of the chain.
    if (p.visite.size() > 2 && p.visite.last() == QLatin1String("ListaOff:2")) p.visite.removeLast();
    // Joined, so that a failure shows which window came in between.
    QCOMPARE(p.visite.join(u' '), QStringLiteral("ListaOff:1 AeroEvaporatori:1 DatiAE:1 Offerta:1 DatiAE:2 AeroEvaporatori:2"));
    using testsupport::regionale;
    // Catalogue, series and tolerance come from Posizione, serieIndex and Margine. The numbers go
    // through regionale because the form shows them in the regional format. The model count is
    // taken from the reading itself and bounded separately.
    const Ingressi atteso{2, 1, 2, regionale(QStringLiteral("1.0")), regionale(QStringLiteral("11.0")),
                          regionale(QStringLiteral("-6.5")), QStringLiteral("R507"),
                          riaperti.value(0).modelliScelti};
    QCOMPARE(riaperti.value(0), atteso);
    QVERIFY(atteso.modelliScelti >= 4);
    QVERIFY2(modelloRiga0.startsWith(QStringLiteral("INB ")), qPrintable(modelloRiga0));

    // The new offer and its position.
    auto db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte WHERE Codice = 8"));
    QCOMPARE(o->recordCount(), 1);
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("AE"));
    QCOMPARE(o->value(QStringLiteral("CodDescr")).toString(), QStringLiteral("AE"));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_AE.rpt"));
    QCOMPARE(o->value(QStringLiteral("NF")).toString(), QStringLiteral("STAMPA_DATIAE"));
    QCOMPARE(o->value(QStringLiteral("Modello")).toString(), modelloRiga0);
    const double listino = prezzoRiga0.toDouble();
    QVERIFY(listino > 0);
    // The net total is the list price less 10 %, rounded. For example, a price of 1234 gives
    // round(1110.6) = 1111.
    QCOMPARE(o->value(QStringLiteral("TotaleNetto")).toDouble(), std::round(listino * 0.9));
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posAeroevaporatori WHERE Offerta = 8"));
    QCOMPARE(pos->recordCount(), 1);
    // Serie and Modello, joined with a space, give the text shown in grid column 0, for example
    // "INB " followed by the model.
    QCOMPARE(pos->value(QStringLiteral("Serie")).toString() + QLatin1Char(' ') + pos->value(QStringLiteral("Modello")).toString(),
             modelloRiga0);
    QCOMPARE(pos->value(QStringLiteral("TCella")).toFloat(), 1.0f);
    QCOMPARE(pos->value(QStringLiteral("PotRic")).toFloat(), 11.0f);
    QCOMPARE(pos->value(QStringLiteral("Margine")).toInt(), 2);
    QCOMPARE(pos->value(QStringLiteral("serieIndex")).toInt(), 1);
    QCOMPARE(pos->value(QStringLiteral("Posizione")).toInt(), 2);
    QCOMPARE(pos->value(QStringLiteral("TE")).toFloat(), -6.5f);
    QCOMPARE(pos->value(QStringLiteral("Refrigerante")).toString(), QStringLiteral("R507"));
    QVERIFY(pos->value(QStringLiteral("PotCalc")).toFloat() > 0);
    QVERIFY(!pos->value(QStringLiteral("Fluido")).toString().isEmpty());

    // The data sheet adds up: list price less 10 %, one unit, no transport.
    QCOMPARE(documenti.aperti.size(), 1);
    const QString testo = testoPdf(documenti.aperti.first().toLocalFile());
    // An empty text, whether from a missing tool or a timeout, skips the PDF checks instead of
    // failing them.
    if (testo.isEmpty()) QSKIP("pdftotext is not available");
    QVERIFY2(testo.contains(modelloRiga0), qPrintable(testo));
    // The list price and the net total are searched for with the "#,##0" thousands grouping the
    // sheet uses.
    QVERIFY2(testo.contains(shell::formatta(listino, QStringLiteral("#,##0"))), qPrintable(testo));
    QVERIFY2(testo.contains(shell::formatta(std::round(listino * 0.9), QStringLiteral("#,##0")) + QStringLiteral(" EUR")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("R507")), qPrintable(testo));
    // A required capacity was asked: the sheet prints it and the margin.
    QVERIFY2(testo.contains(QStringLiteral("Potenza richiesta")) && testo.contains(QStringLiteral("Margine")), qPrintable(testo));

    // The new offer re-opens from the list with the same inputs.
    testsupport::Pilota p2;
    // The same list step now opens offer 8, the one just printed.
    passoLista(p2, 8);
    p2.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int) {
        riaperti << leggi(w);
        testsupport::chiudiDopo(w);
    };
    p2.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::ListaOff), ctx, nullptr); });
    QCOMPARE(riaperti.size(), 2);
    // Every field matches, including the model count, so the print stored what the form was opened
    // with.
    QCOMPARE(riaperti[1], riaperti[0]);
}

void TestFinestreAE::eachCatalogueGroupPrintsItsOwnKind() {
    struct Caso {
        int catalogo;
        const char* codDescr;
        const char* refrigerante;  // stored
        bool esci;                 // leave the offer window instead
    };
    // The last case leaves the offer window; its empty codDescr and refrigerant are never
    // compared, because only three rows are checked.
    const Caso casi[] = {{1, "AE", "R404A", false}, {5, "AEBRINE", "R404A", false}, {7, "AENH3", "NH3", false}, {0, "", "", true}};
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    testsupport::DocumentiAperti documenti;
    // attese counts the PDFs printed so far, so each case waits for one more document than the one
    // before.
    int attese = 0;
    for (const Caso& c : casi) {
        testsupport::Pilota p;
        // c is captured by reference. This holds because esegui finishes within the same loop
        // pass.
        p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            static_cast<aircooler::AeroEvaporatori*>(w)->impostaCatalogo(c.catalogo);
            figlio<QComboBox>(w, "cboRefr")->setCurrentIndex(1);
            scrivi(w, "t1", QStringLiteral("0"));
            // Each panel names its temperature box differently, so the name is taken from the box
            // the form reports.
            scrivi(w, static_cast<aircooler::AeroEvaporatori*>(w)->casellaTemperatura()->objectName().toLatin1().constData(),
                   QStringLiteral("-7,5"));  // a decimal comma
            testsupport::clickDopo(figlio<QToolButton>(w, "Tasti_0"));
        };
        p.passi[QStringLiteral("DatiAE")] = [&](QWidget* w, int n) {
            // The first visit prints; the next visit, after the offer window, either closes at
            // once (esci) or waits for the new PDF.
            if (n == 1) return testsupport::clickDopo(figlio<QToolButton>(w, "cmdStampa"));
            if (c.esci) return testsupport::chiudiDopo(w);
            testsupport::chiudiQuando(w, [&] { return documenti.aperti.size() > attese; });
        };
        passoOfferta(p, c.esci);
        p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
        // Every case, including the one that leaves, has to reach the offer window.
        QVERIFY2(p.visite.contains(QStringLiteral("Offerta:1")), qPrintable(p.visite.join(' ')));
        if (!c.esci) ++attese;
    }
    QCOMPARE(int(documenti.aperti.size()), attese);
    auto db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT o.CodDescr, p.Refrigerante, p.Posizione, p.TE, p.PotRic, p.Riserva "
                                         "FROM Offerte o JOIN posAeroevaporatori p ON p.Offerta = o.Codice ORDER BY o.Codice"));
    QCOMPARE(o->recordCount(), 3);  // the offer left at the offer window wrote nothing
    // The rows are ordered by Codice and follow the order of casi. Posizione holds the catalogue
    // index (1, 5, 7).
    for (int i = 0; i < 3; ++i, o->moveNext()) {
        QCOMPARE(o->value(0).toString(), QString::fromLatin1(casi[i].codDescr));
        QCOMPARE(o->value(1).toString(), QString::fromLatin1(casi[i].refrigerante));
        QCOMPARE(o->value(2).toInt(), casi[i].catalogo);
        // The "-7,5" typed with a decimal comma is stored as -7.5.
        QCOMPARE(o->value(3).toFloat(), -7.5f);
        // The capacity box was left empty (every model): no required capacity and no margin.
        QVERIFY(o->value(4).isNull());
        QVERIFY(o->value(5).isNull());
    }
    // ... and the customer's sheet prints neither.
    for (const QUrl& documento : documenti.aperti) {
        const QString testo = testoPdf(documento.toLocalFile());
        if (testo.isEmpty()) QSKIP("pdftotext is not available");
        QVERIFY2(!testo.contains(QStringLiteral("Potenza richiesta")), qPrintable(testo));
        QVERIFY2(!testo.contains(QStringLiteral("Margine")), qPrintable(testo));
    }
}

// The run hands the result window its inputs, typed; the input form changed while the window is
// open (another catalogue, refrigerant, temperatures and tolerance) changes nothing of the offer.
void TestFinestreAE::theOfferHoldsTheRunsInputsWhateverTheFormHoldsLater() {
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    testsupport::DocumentiAperti documenti;
    // This is empty until the result window's first visit, which stores the inputs it was handed.
    std::optional<aircooler::IngressiAE> consegnati;
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        // The brine panel's temperature box is txtTwin; -6 is expected back both in TE and in
        // TIngresso.
        static_cast<aircooler::AeroEvaporatori*>(w)->impostaCatalogo(4);  // brine
        figlio<QComboBox>(w, "cboRefr")->setCurrentIndex(2);
        scrivi(w, "t1", QStringLiteral("2"));
        scrivi(w, "potenza", QStringLiteral("3"));
        scrivi(w, "txtTwin", QStringLiteral("-6"));
        // Tolerance index 3 is expected in the stored Margine.
        figlio<QComboBox>(w, "tol")->setCurrentIndex(3);
        testsupport::clickDopo(figlio<QToolButton>(w, "Tasti_0"));
    };
    p.passi[QStringLiteral("DatiAE")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiQuando(w, [&] { return !documenti.aperti.isEmpty(); });
        consegnati = static_cast<aircooler::DatiAE*>(w)->ingressi();
        // The result window's parent is the input form, which is changed here while the result
        // window is still open.
        auto* f = static_cast<aircooler::AeroEvaporatori*>(w->parentWidget());
        f->impostaCatalogo(6);  // ammonia
        figlio<QComboBox>(f, "cboRefr")->setCurrentIndex(0);
        figlio<QComboBox>(f, "tol")->setCurrentIndex(0);
        figlio<QLineEdit>(f, "t1")->setText(QStringLiteral("-1"));
        figlio<QLineEdit>(f, "potenza")->setText(QStringLiteral("7"));
        f->casellaTemperatura()->setText(QStringLiteral("-9"));
        // The print comes after every change to the form, so anything the offer took from the form
        // would show below.
        testsupport::clickDopo(figlio<QToolButton>(w, "cmdStampa"));
    };
    passoOfferta(p);
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    QCOMPARE(p.visite.join(u' '), QStringLiteral("AeroEvaporatori:1 DatiAE:1 Offerta:1 DatiAE:2 AeroEvaporatori:2"));
    QVERIFY(consegnati.has_value());
    QCOMPARE(consegnati->catalogo, 4);
    // These are the values typed before the changes: brine panel, 2, -6 and 3.
    QVERIFY(consegnati->richiesta == (aircooler::RichiestaAE{aircooler::Pannello::Brine, 2, -6, 3, 30}));
    QCOMPARE(consegnati->refrigerante, QStringLiteral("R507"));
    QCOMPARE(consegnati->fluido, 6);
    QVERIFY(!consegnati->nomeFluido.isEmpty());

    auto db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    // AEBRINE follows the brine catalogue of the run, even though the form shows ammonia by the
    // time the offer is printed.
    QCOMPARE(db.openQuery(QStringLiteral("SELECT CodDescr FROM Offerte"))->value(0).toString(), QStringLiteral("AEBRINE"));
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posAeroevaporatori"));
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(QStringLiteral("Posizione")).toInt(), 4);
    QCOMPARE(pos->value(QStringLiteral("Refrigerante")).toString(), QStringLiteral("R507"));
    QCOMPARE(pos->value(QStringLiteral("Fluido")).toString(), consegnati->nomeFluido);
    QCOMPARE(pos->value(QStringLiteral("TCella")).toFloat(), 2.f);
    QCOMPARE(pos->value(QStringLiteral("PotRic")).toFloat(), 3.f);
    QCOMPARE(pos->value(QStringLiteral("Margine")).toInt(), 3);
    QCOMPARE(pos->value(QStringLiteral("TE")).toFloat(), -6.f);
    QCOMPARE(pos->value(QStringLiteral("TIngresso")).toFloat(), -6.f);
    // The brine run fills TIngresso and leaves TEvap empty.
    QVERIFY(pos->value(QStringLiteral("TEvap")).isNull());
}

void TestFinestreAE::aModelWithoutPriceMakesNoOffer() {
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        // The form's default inputs are calculated.
        testsupport::clickDopo(figlio<QToolButton>(w, "Tasti_0"));
    };
    p.passi[QStringLiteral("DatiAE")] = [&](QWidget* w, int) {
        auto* d = static_cast<aircooler::DatiAE*>(w);
        // The price row goes away between the selection and the print.
        ctx.objSel->CurIndex = d->grModelli().row();
        ctx.openArchive(QStringLiteral("Listino.mdb"))
            .execute(QStringLiteral("DELETE FROM Listino WHERE CodiceProdotto = ?"),
                     {QStringLiteral("A-") + ctx.objSel->iSerie() + ctx.objSel->iModello()});
        // A direct click is enough here, because the refusal opens no modal window and the click
        // returns at once.
        figlio<QToolButton>(d, "cmdStampa")->click();  // refused: no offer window
        testsupport::chiudiDopo(w);
    };
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    // No Offerta visit is expected: the print was refused before the offer window opened.
    QCOMPARE(p.visite, QStringList({"AeroEvaporatori:1", "DatiAE:1", "AeroEvaporatori:2"}));
    QVERIFY(!run.ui().boxes.isEmpty());
    QVERIFY2(run.ui().boxes.last().text.startsWith(QStringLiteral("Il modello non ha un prezzo")), qPrintable(run.ui().boxes.last().text));
    // The refused print stored no offer.
    QCOMPARE(ctx.openArchive(QStringLiteral("Offerte2000.mdb")).openQuery(QStringLiteral("SELECT * FROM Offerte"))->recordCount(), 0);
}

void TestFinestreAE::everyPanelHasOneNumberCheckAndOneWidth() {
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    QList<int> larghezze;
    QStringList testi, didascalie;
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int) {
        auto* f = static_cast<aircooler::AeroEvaporatori*>(w);
        // Refrigerant, brine and ammonia panels: letters in the panel's temperature box.
        for (int c : {0, 4, 6}) {
            f->impostaCatalogo(c);
            // Activating the layout makes width() reflect the panel just shown rather than the
            // previous one.
            w->layout()->activate();
            larghezze << w->width();
            f->casellaTemperatura()->setText(QStringLiteral("abc"));
            // The count is taken first, so a click that shows no message adds an empty text and
            // the caption check fails.
            const int prima = int(run.ui().boxes.size());
            f->Tasti_Click(0);
            testi << (run.ui().boxes.size() > prima ? run.ui().boxes.last().text : QString());
            const char* etichetta = c == 0 ? "Label1_29" : c == 4 ? "Label1_31" : "Label1_32";
            // The colon is removed and the caption trimmed so that it can be searched for inside
            // the message.
            didascalie << figlio<QLabel>(w, etichetta)->text().remove(QLatin1Char(':')).trimmed();
            // -8 is put back so that the next panel's letters are the only fault in the form.
            f->casellaTemperatura()->setText(QStringLiteral("-8"));
        }
        // Letters in the room temperature, the capacity: the same check.
        for (const char* nome : {"t1", "potenza"}) {
            // The box's text is kept and restored, so that each check finds only its own box at
            // fault.
            const QString prima = figlio<QLineEdit>(w, nome)->text();
            figlio<QLineEdit>(w, nome)->setText(QStringLiteral("x1"));
            f->Tasti_Click(0);
            testi << run.ui().boxes.last().text;
            // Comparing through QByteArray compares the text of the names and not the pointers.
            didascalie << figlio<QLabel>(w, nome == QByteArray("t1") ? "Label1_0" : "Label1_1")->text().remove(QLatin1Char(':')).trimmed();
            figlio<QLineEdit>(w, nome)->setText(prima);
        }
        testsupport::chiudiDopo(w);
    };
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    QCOMPARE(larghezze.size(), 3);
    QCOMPARE(larghezze[1], larghezze[0]);
    QCOMPARE(larghezze[2], larghezze[0]);
    // There are five messages: one for each of the three panel boxes, plus t1 and potenza.
    QCOMPARE(testi.size(), 5);
    // One message for every box, the box named by its caption.
    for (int i = 0; i < testi.size(); ++i) {
        QVERIFY2(testi[i].contains(didascalie[i]), qPrintable(testi[i] + QStringLiteral(" / ") + didascalie[i]));
        QString senzaNome = testi[i];
        QString primo = testi[0];
        // With its caption removed, every message equals the first, so all five come from one
        // message text.
        QCOMPARE(senzaNome.remove(didascalie[i]), primo.remove(didascalie[0]));
    }
    // None of the refused runs selected a model.
    QCOMPARE(ctx.objSel->nSel, 0);
}

// The room temperature and each panel's temperature box, left empty, are named by their caption
// and nothing is rated (an empty capacity means "any capacity" and is not in the table).
void TestFinestreAE::emptyNeededBoxesAreNamed() {
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    QStringList testi, didascalie;
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int) {
        auto* f = static_cast<aircooler::AeroEvaporatori*>(w);
        for (int c : {0, 4, 6}) {
            f->impostaCatalogo(c);
            const QString prima = f->casellaTemperatura()->text();
            f->casellaTemperatura()->clear();
            // Only exactly one new box counts; otherwise an empty text goes in, and the check
            // below fails.
            const int n = int(run.ui().boxes.size());
            f->Tasti_Click(0);
            testi << (run.ui().boxes.size() == n + 1 ? run.ui().boxes.last().text : QString());
            didascalie << figlio<QLabel>(w, c == 0 ? "Label1_29" : c == 4 ? "Label1_31" : "Label1_32")
                              ->text().remove(QLatin1Char(':')).trimmed();
            f->casellaTemperatura()->setText(prima);
        }
        // The room temperature is checked on the refrigerant panel alone, after the panel boxes
        // have been restored.
        f->impostaCatalogo(0);
        figlio<QLineEdit>(w, "t1")->clear();
        const int n = int(run.ui().boxes.size());
        f->Tasti_Click(0);
        testi << (run.ui().boxes.size() == n + 1 ? run.ui().boxes.last().text : QString());
        didascalie << figlio<QLabel>(w, "Label1_0")->text().remove(QLatin1Char(':')).trimmed();
        testsupport::chiudiDopo(w);
    };
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    // There are four messages: the three panel boxes and the room temperature.
    QCOMPARE(testi.size(), 4);
    for (int i = 0; i < testi.size(); ++i)
        QVERIFY2(!didascalie[i].isEmpty() && testi[i].contains(didascalie[i]), qPrintable(testi[i] + QStringLiteral(" / ") + didascalie[i]));
    QCOMPARE(ctx.objSel->nSel, 0);
}

// Each request beside its reference, typed into the form and calculated: the tolerance holds the
// margin as it is (BRA 2-500, 14.4 kW at the rating condition: +5.033 % for 13.71 kW, shown
// "5.0" as +4.956 % for 13.72 kW is); a brine room below the table's first column (-25 degC) is
// rated by its extrapolation (BRB 1-400, 3.67 kW at the rating condition: 3.1, 3.0 and 2.8 kW at
// -25, -30 and -35 degC), the series' advice passed with OK; a capacity no model meets lists
// none and says so; the series' advice stays beside an error in the one box.
void TestFinestreAE::whatTheChecksLeaveToTheRun_data() {
    QTest::addColumn<int>("catalogo");
    QTest::addColumn<QString>("serie");  // series code
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("te");
    QTest::addColumn<QString>("potenza");
    QTest::addColumn<int>("tol");       // list position
    QTest::addColumn<QStringList>("box");  // pieces of the one box shown, in order; none: no box
    // The fields are split at "|"; the model count is the grid's row count.
    QTest::addColumn<QString>("primo");    // the first row listed "model|Qt|margin|rows"; empty: none
    const QString nessuno = QStringLiteral("Nessun aeroevaporatore soddisfa");
    const QString consiglioBRB = QStringLiteral("Serie BRB");
    // The rows come in pairs: a request just past the limit, then, indented, the reference that
    // passes next to it.
    QTest::newRow("BRA 13.71 kW tolerance 5: +5.033 %") << 4 << "BRA" << "0" << "-8" << "13.71" << 0 << QStringList{nessuno} << "";
    QTest::newRow("  reference 13.72 kW: +4.956 %") << 4 << "BRA" << "0" << "-8" << "13.72" << 0 << QStringList{}
                                                    << "BRA 2-500|14.4|5.0|1";
    // An empty capacity means any capacity, so the series' models are listed with "-" as their
    // margin.
    QTest::newRow("brine room -30 degC") << 4 << "BRB" << "-30" << "-38" << "" << 0 << QStringList{consiglioBRB} << "BRB 1-400|3|-|6";
    QTest::newRow("brine room -35 degC") << 4 << "BRB" << "-35" << "-43" << "" << 0 << QStringList{consiglioBRB} << "BRB 1-400|2.8|-|6";
    QTest::newRow("  reference -25 degC") << 4 << "BRB" << "-25" << "-33" << "" << 0 << QStringList{consiglioBRB} << "BRB 1-400|3.1|-|6";
    QTest::newRow("3000 kW") << 0 << "CMB" << "0" << "-8" << "3000" << 0 << QStringList{nessuno} << "";
    QTest::newRow("  reference 5.92 kW") << 0 << "CMB" << "0" << "-8" << "5.92" << 0 << QStringList{} << "CMB 2-350|5.9|0.0|1";
    // A room 1 K above the evaporation temperature gives the temperature-difference message first
    // and the series advice after it, in one box.
    QTest::newRow("dT1 1 K at -15 degC on CMA")
        << 0 << "CMA" << "-15" << "-16" << "" << 0
        << QStringList{QStringLiteral("La differenza tra temperatura cella ed evaporazione"), QStringLiteral("Serie CMA")} << "";
    QTest::newRow("  reference dT1 8 K") << 0 << "CMA" << "-15" << "-23" << "" << 0 << QStringList{QStringLiteral("Serie CMA")}
                                         << "CMA 1-200|0.7|-|6";
}

void TestFinestreAE::whatTheChecksLeaveToTheRun() {
    QFETCH(int, catalogo);
    QFETCH(QString, serie);
    QFETCH(QString, t1);
    QFETCH(QString, te);
    QFETCH(QString, potenza);
    QFETCH(int, tol);
    QFETCH(QStringList, box);
    QFETCH(QString, primo);
    testsupport::ProgrammaAvviato run(true, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    QStringList elencato;
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        auto* f = static_cast<aircooler::AeroEvaporatori*>(w);
        // The series row is chosen by code. If no item matches, the row the catalogue left
        // selected stays.
        f->impostaCatalogo(catalogo);
        auto* lista = figlio<QListWidget>(w, "serie");
        for (int i = 0; i < lista->count(); ++i)
            if (aircooler::codiceSerie(lista->item(i)->text()) == serie) lista->setCurrentRow(i);
        scrivi(w, "t1", t1);
        f->casellaTemperatura()->setText(te);
        scrivi(w, "potenza", potenza);
        figlio<QComboBox>(w, "tol")->setCurrentIndex(tol);
        testsupport::clickDopo(figlio<QToolButton>(w, "Tasti_0"));
        // After the click's run: a run that opened no result window leaves the form to close.
        QMetaObject::invokeMethod(w, [w] { if (QApplication::activeModalWidget() == w) w->close(); }, Qt::QueuedConnection);
    };
    p.passi[QStringLiteral("DatiAE")] = [&](QWidget* w, int) {
        const shell::Griglia& g = static_cast<aircooler::DatiAE*>(w)->grModelli();
        // The first row's model, capacity and margin are read, followed by the number of rows.
        elencato = QStringList{g.item(0, 0)->text(), g.item(0, 1)->text(), g.item(0, 2)->text(), QString::number(g.rows())};
        testsupport::chiudiDopo(w);
    };
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    if (box.isEmpty()) {
        QVERIFY2(run.ui().boxes.isEmpty(), qPrintable(run.ui().boxes.isEmpty() ? QString() : run.ui().boxes[0].text));
    } else {
        QCOMPARE(run.ui().boxes.size(), 1);
        const QString& testo = run.ui().boxes[0].text;
        qsizetype dove = 0;
        for (const QString& pezzo : box) {
            // Each search starts at the previous match, so the pieces have to appear in the listed
            // order.
            dove = testo.indexOf(pezzo, dove);
            QVERIFY2(dove >= 0, qPrintable(pezzo + QStringLiteral(" / ") + testo));
        }
    }
    // When no row is expected, no result window may have opened and no model may be selected.
    if (primo.isEmpty()) {
        QVERIFY(elencato.isEmpty());
        QCOMPARE(ctx.objSel->nSel, 0);
        return;
    }
    QStringList atteso = primo.split(QLatin1Char('|'));
    // Capacity and margin are shown in the regional decimal format, so the expected values are
    // converted the same way.
    atteso[1] = testsupport::regionale(atteso[1]);
    atteso[2] = testsupport::regionale(atteso[2]);
    QCOMPARE(elencato, atteso);
}

// QTEST_MAIN supplies main, creates the application and runs every private slot.
QTEST_MAIN(TestFinestreAE)
#include "test_finestre.moc"
