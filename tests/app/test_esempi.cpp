// The example offers of a new installation, each taken as a new user takes it: main window ->
// offers button -> the example's row -> "Apri" -> its family's input form, filled with the
// example's duty -> run button -> result window listing models -> print -> offer window -> PDF.
// The plates have no example offer (the offer list never lists a plate offer): their forms are
// taken through the plate tile and its sub-menu, with the form's opening duty.
// Every kind of the offer kinds' table has a row (a kind without one fails): a kind with no example
// offer takes its family's example and is typed what makes the run list models of that kind (an
// axial condenser series, sea water); the recalculated dry cooler is printed from its
// recalculation window. The figures are the families' own, the road is what is checked: the form
// the kind opens, models listed, a new offer of the kind written and its data sheet complete
// (customer, model, prices), and the new offer deleted as the offer list deletes it, leaving no
// row of it in any table of the offers archive.

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "Famiglie.h"
#include "FakeUi.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "offers/Arkoff.h"
#include "offers/TipiOfferta.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/ZV1.h"

class TestEsempi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyExampleOpensItsFormListsModelsAndPrints_data();
    void everyExampleOpensItsFormListsModelsAndPrints();
    void cleanupTestCase();

private:
    std::unique_ptr<testsupport::CopiedProgram> m_copia;
    platform::AppContext m_ctx;
    std::shared_ptr<testsupport::FakeUi> m_ui = std::make_shared<testsupport::FakeUi>();
    std::unique_ptr<QWidget> m_finestra;
};

namespace {

QString testoPdf(const QUrl& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.toLocalFile(), QStringLiteral("-")});
    return pdftotext.waitForFinished(30000) ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
}

// Where the offers archive holds rows of offer `numero`, as "<table> (<rows>)": every table with
// a column Offerta, whichever family or module made it, and Offerte itself by its Codice. The
// tables are read from the archive, so a table added to it is looked at too.
QStringList righeDellOfferta(const dao::Database& db, qint32 numero) {
    QStringList dove;
    for (const QString& tabella : db.tableNames()) {
        const QString nome = QLatin1Char('"') + QString(tabella).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        const bool offerte = tabella.compare(QLatin1String("Offerte"), Qt::CaseInsensitive) == 0;
        const auto colonne = db.openQuery(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(nome));
        for (int i = 0; i < colonne->fieldCount(); ++i) {
            const QString colonna = colonne->fieldName(i);
            if (colonna.compare(QLatin1String(offerte ? "Codice" : "Offerta"), Qt::CaseInsensitive) != 0) continue;
            const int righe =
                db.openQuery(QStringLiteral("SELECT count(*) FROM %1 WHERE \"%2\" = ?").arg(nome, colonna), {numero})
                    ->value(0)
                    .toInt();
            if (righe > 0) dove << QStringLiteral("%1 (%2)").arg(tabella).arg(righe);
        }
    }
    return dove;
}

// The road to a new offer of a kind: the example offer whose "Apri" opens the form (none for the
// plates, reached through their tile and sub-menu), what is typed into the form before its run,
// the form's run button and the result window.
struct Strada {
    const char* selezione;  // the kind of the new offer
    const char* esempio;    // Selezione of the example offer; none for the plates
    const char* codDescr;   // the example's CodDescr (the plates': the one no example may have)
    const char* form;
    const char* pulsante;   // the form's run button
    const char* risultati;  // the result window
    const char* sottomenu;  // plates: the sub-menu's button of the form
    std::function<void(QWidget*)> compila = {};
};

void scrivi(QWidget* w, const char* casella, const char* testo) {
    auto* e = w->findChild<QLineEdit*>(QLatin1String(casella));
    QVERIFY2(e, casella);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QLatin1String(testo));
}

// The axial condensers of one series only (their kinds follow the model's series) for `kw` kW.
std::function<void(QWidget*)> serieCA(int serie, const char* kw) {
    return [serie, kw](QWidget* w) {
        // ticked first: the form keeps one series ticked
        const auto box = [w](int k) { return w->findChild<QAbstractButton*>(QStringLiteral("Cond_%1").arg(k)); };
        box(serie)->setChecked(true);
        for (int k = 0; k < 5; ++k)
            if (k != serie) box(k)->setChecked(false);
        scrivi(w, "Pc", kw);
    };
}

// One road per kind at least; a kind with no example offer takes the example of its form's family
// with what makes the form's run list models of that kind.
const std::vector<Strada>& strade() {
    static const std::vector<Strada> s = {
        {"PT", nullptr, "PT", "frmEvaporatorePiastre", "cmdCalcolo", "DatiPT", "cmdEvaporatoriPiastre"},
        {"PT", nullptr, "CP", "frmCondensatoriPiastre", "cmdCalcolo", "DatiCP", "cmdCondensatoriPiastre"},
        {"PT", nullptr, "SP", "frmScambiatoriPWW", "cmdCalcolo", "DatiSP", "cmdScambiatoriWW"},
        {"DES", nullptr, "DES", "frmDesurriscaldatorePiastre", "cmdCalcolo", "DatiDesP", "cmdDesurriscaldatori"},
        {"EP", nullptr, "EP", "frmEconomizzatorePiastre", "cmdCalcolo", "DatiEP", "cmdSottoraffreddatori"},
        {"FT", "FT", "FT", "frmEvaporatoriFTin", "Tasti_0", "DatiFT", ""},
        {"CFT", "CFT", "CFT", "frmCondensatoriFTin", "Tasti_0", "DatiCFT", ""},
        // sea water in the tubes
        {"CFTM", "CFT", "CFT", "frmCondensatoriFTin", "Tasti_0", "DatiCFT", "",
         [](QWidget* w) { w->findChild<QComboBox*>(QStringLiteral("cboFluido"))->setCurrentIndex(18); }},
        {"DFT", "DFT", "DFT", "frmDesurriscaldatori", "Tasti_0", "DatiCFT", ""},
        {"WWS", "WWS", "CFTWW", "frmScambiatoriWW", "Tasti_0", "DatiCFTWW", ""},
        {"CA", "CA", "CA", "inCND", "Tasti_0", "DatiCA", ""},
        {"CAE", "CAE", "CAE", "inCND", "Tasti_0", "DatiCA", ""},
        {"CAD", "CA", "CA", "inCND", "Tasti_0", "DatiCA", "", serieCA(2, "150")},
        {"CAT", "CA", "CA", "inCND", "Tasti_0", "DatiCA", "", serieCA(3, "85")},
        {"CAM", "CA", "CA", "inCND", "Tasti_0", "DatiCA", "", serieCA(4, "20")},
        {"DC", "DC", "DC", "INDryCooler", "Tasti_0", "DatiDC", ""},
        // The recalculation offer re-opens its recalculation window over the form; closed, the
        // form runs the catalogue again, and the new offer is printed from the recalculation of
        // the model the example offered.
        {"DCR", "DCR", "DCR", "INDryCooler", "Tasti_0", "DatiDC", ""},
        {"AE", "AE", "AE", "AeroEvaporatori", "Tasti_0", "DatiAE", ""},
    };
    return s;
}

}  // namespace

void TestEsempi::initTestCase() {
    m_copia = std::make_unique<testsupport::CopiedProgram>(testsupport::CopiedProgram::Offerte::Esempi);
    m_ctx = m_copia->context();
    m_ctx.ui = m_ui;
    programma::registraFamiglie(m_ctx);
    {
        // The installation's own language (the examples' one), no update reminder.
        dao::Database db = m_ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"), {QDateTime::currentDateTime()});
    }
    m_finestra = shell::Main(m_ctx, shell::ZV1::principale());
    QVERIFY(m_finestra);
    QVERIFY(QTest::qWaitForWindowExposed(m_finestra.get()));
}

void TestEsempi::cleanupTestCase() {
    m_finestra.reset();
    shell::chiudiDatabase(m_ctx);
}

void TestEsempi::everyExampleOpensItsFormListsModelsAndPrints_data() {
    QTest::addColumn<int>("strada");  // in strade(); -1: a kind of the offer kinds' table without one
    for (std::size_t i = 0; i < strade().size(); ++i)
        QTest::addRow("%s/%s", strade()[i].selezione, strade()[i].codDescr) << int(i);
    for (const offers::TipoOfferta& t : offers::tipiOfferta())
        if (std::none_of(strade().begin(), strade().end(), [&t](const Strada& s) { return qstrcmp(s.selezione, t.selezione) == 0; }))
            QTest::addRow("%s/none", t.selezione) << -1;
}

void TestEsempi::everyExampleOpensItsFormListsModelsAndPrints() {
    QFETCH(int, strada);
    if (strada < 0) QFAIL("no road to an offer of this kind");
    const Strada& s = strade()[std::size_t(strada)];
    const QString selezione = QLatin1String(s.selezione), form = QLatin1String(s.form),
                  pulsante = QLatin1String(s.pulsante), risultati = QLatin1String(s.risultati),
                  sottomenu = QLatin1String(s.sottomenu);
    QVERIFY2(offers::tipoOfferta(selezione), "a kind not in the offer kinds' table");
    const bool piastre = !sottomenu.isEmpty();

    qint32 esempio = 0, ultima = 0;
    {
        dao::Database db = m_ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto rs = db.openQuery(QStringLiteral("SELECT Codice, Cliente FROM Offerte WHERE Selezione = ? AND CodDescr = ?"),
                               {QLatin1String(s.esempio ? s.esempio : s.selezione), QLatin1String(s.codDescr)});
        if (piastre) {
            QVERIFY2(rs->eof(), "an example plate offer");
        } else {
            QVERIFY2(!rs->eof(), "no example offer of this kind");
            esempio = rs->value(0).toInt();
            QVERIFY2(rs->value(1).toString().contains(QLatin1String("esempio"), Qt::CaseInsensitive),
                     qPrintable(rs->value(1).toString()));
        }
        ultima = db.openQuery(QStringLiteral("SELECT coalesce(max(Codice), 0) FROM Offerte"))->value(0).toInt();
    }
    // The recalculation offer re-opens the form as it was typed: run again, it lists the model
    // offered at the capacity offered (the recalculation rated it at the form's conditions).
    const bool ricalcolo = selezione == QLatin1String("DCR");
    QString chiaveOfferta, capacitaListata, uscitaForm;
    double capacitaOfferta = 0;
    if (ricalcolo) {
        dao::Database db = m_ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto pos = db.openQuery(QStringLiteral("SELECT Modello, PotCalc FROM posDrycoolers WHERE Offerta = ?"), {esempio});
        QVERIFY(!pos->eof());
        chiaveOfferta = pos->value(0).toString().section(QLatin1Char(' '), 0, 0);
        capacitaOfferta = pos->value(1).toDouble();
    }

    testsupport::DocumentiAperti documenti;
    const QString cliente = QStringLiteral("Road Test Refrigeration Ltd");
    int modelli = -1;
    bool trovata = false;
    m_ui->boxes.clear();
    testsupport::Pilota p;
    p.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        auto* l = static_cast<offers::ListaOff*>(w);
        const int riga = l->modello().riga(esempio);
        trovata = riga >= 0;
        if (!trovata) return testsupport::chiudiDopo(w);
        QTableView& g = l->grOff();
        const QModelIndex indice = g.model()->index(riga, 1);
        g.setCurrentIndex(indice);
        emit g.clicked(indice);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
    };
    // The recalculation window the example re-opens over the form is closed; the one the result
    // window opens prints the recalculation, and closes itself.
    p.passi[QStringLiteral("RicDC")] = [](QWidget* w, int n) {
        if (n == 1) testsupport::chiudiDopo(w);
        else if (n == 2) testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdStampa")));
    };
    p.passi[form] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        if (ricalcolo) uscitaForm = w->findChild<QLineEdit*>(QStringLiteral("Twudc"))->text();
        if (s.compila) s.compila(w);
        testsupport::clickDopo(w->findChild<QAbstractButton*>(pulsante));
        // A run that shows no result window leaves the form: the test fails below.
        QTimer::singleShot(testsupport::kScadenzaMs, w, [&p, w, risultati] {
            if (!p.visite.contains(risultati + QStringLiteral(":1"))) testsupport::chiudiDopo(w);
        });
    };
    p.passi[risultati] = [&](QWidget* w, int n) {
        if (n == 1) {
            const auto* g = w->findChild<shell::Griglia*>(QStringLiteral("grModelli"));
            modelli = g->rows() > 0 && !g->item(0, 0)->text().trimmed().isEmpty() ? g->rows() : 0;
            for (int r = 0; ricalcolo && r < g->rows(); ++r)
                if (g->item(r, 0)->text().trimmed() == chiaveOfferta) capacitaListata = g->item(r, 1)->text();
            if (modelli > 0)
                testsupport::clickDopo(w->findChild<QAbstractButton*>(QLatin1String(ricalcolo ? "cmdRicalcolo" : "cmdStampa")));
            else testsupport::chiudiDopo(w);
        } else {
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    if (piastre) {
        p.passi[QStringLiteral("frmPrincipale")] = [&sottomenu](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            testsupport::clickDopo(w->findChild<QAbstractButton*>(sottomenu));
        };
        p.esegui([&] { testsupport::apriTessera(m_finestra.get(), 6); });
        trovata = true;
    } else {
        p.esegui([&] { m_finestra->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
    }

    const QString visite = p.visite.join(QLatin1Char(' '));
    QVERIFY2(trovata, qPrintable(visite));
    QVERIFY2(p.visite.contains(form + QStringLiteral(":1")), qPrintable(visite));
    QVERIFY2(p.visite.contains(QStringLiteral("RicDC:2")) == ricalcolo, qPrintable(visite));
    QVERIFY2(modelli > 0, qPrintable(visite + QStringLiteral(" | ") + (m_ui->boxes.isEmpty() ? QString() : m_ui->boxes.first().text)));
    QVERIFY2(m_ui->boxes.isEmpty(), qPrintable(m_ui->boxes.value(0).text));
    QCOMPARE(documenti.aperti.size(), 1);
    if (ricalcolo) {
        QCOMPARE(uscitaForm, QStringLiteral("40"));
        double listata = 0;
        QVERIFY2(shell::leggiNumero(capacitaListata, &listata), qPrintable(chiaveOfferta + QLatin1Char(' ') + capacitaListata));
        QCOMPARE(std::round(listata * 10) / 10, std::round(capacitaOfferta * 10) / 10);
    }

    // The new offer: the kind of the example, its own number, and a data sheet that prints its
    // customer, model and prices.
    dao::Database db = m_ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte WHERE Codice > ?"), {ultima});
    QCOMPARE(o->recordCount(), 1);
    const QString kind = o->value(QStringLiteral("Selezione")).toString();
    QCOMPARE(kind, selezione);
    const QString modello = o->value(QStringLiteral("Modello")).toString().section(QLatin1Char(' '), 0, 0);
    QVERIFY(!modello.isEmpty());
    QCOMPARE(o->value(QStringLiteral("Cliente")).toString(), cliente);
    float netto = o->value(QStringLiteral("TotaleNetto")).toFloat();
    QVERIFY(netto > 0);
    const QString scheda = testoPdf(documenti.aperti.first());
    QVERIFY2(scheda.contains(cliente), qPrintable(scheda));
    QVERIFY2(scheda.contains(modello), qPrintable(modello + QLatin1Char('\n') + scheda));
    QVERIFY2(scheda.contains(shell::formattaPrezzo(m_ctx, netto)), qPrintable(scheda));

    // Deleted, the offer takes every row of it along, in its family's tables and the offer
    // module's alike; its number is kept among the deleted ones.
    const qint32 nuova = o->value(QStringLiteral("Codice")).toInt();
    o->close();
    const QStringList prima = righeDellOfferta(db, nuova);
    const QString posizione = offers::tabellaPosizione(kind);
    QVERIFY2(!posizione.isEmpty() && prima.filter(posizione + QStringLiteral(" (")).size() == 1,
             qPrintable(prima.join(QStringLiteral(", "))));
    QVERIFY(offers::apriDBOfferte(m_ctx));
    const offers::EsitoEliminazione esito = offers::eliminaOffertaArchiviata(m_ctx, nuova);
    offers::chiudiDBOfferte(m_ctx);
    QCOMPARE(esito, offers::EsitoEliminazione::Eliminata);
    const QStringList dopo = righeDellOfferta(db, nuova);
    QVERIFY2(dopo.isEmpty(), qPrintable(QStringLiteral("before: %1; after: %2")
                                            .arg(prima.join(QStringLiteral(", ")), dopo.join(QStringLiteral(", ")))));
    QCOMPARE(db.openQuery(QStringLiteral("SELECT count(*) FROM OfferteEliminate WHERE Codice = ?"), {nuova})->value(0).toInt(), 1);
}

QTEST_MAIN(TestEsempi)
#include "test_esempi.moc"
