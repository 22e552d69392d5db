// The outputs of a report as the user meets them: the preview window and its printout, the
// exported files shown by the desktop, the failures told instead of a window; and the print step
// of a result window with its offer window, its writes and its 500 ms report timer.

#include "FixtureStampa.h"

#include "offers/Arkoff.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/stampa/forms/StampaReport.h"
#include "offers/stampa/forms/StepStampa.h"
#include "offers/stampa/forms/frmStampa.h"
#include "offers/stampa/modStampa.h"
#include "shell/Formato.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TagBinding.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Pilota.h"

#include <functional>

using stampatest::ProgrammaStampa;
using stampatest::RigaOfferta;

namespace {

using testsupport::allaFinestra;

}  // namespace

// Stands in for the desktop: records the documents it is asked to show.
class Desktop : public QObject {
    Q_OBJECT
public:
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "apri"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList aperti;
    QElapsedTimer orologio;
    qint64 quando = -1;  // ms on `orologio` when the first document was shown
public slots:
    void apri(const QUrl& url) {
        if (aperti.isEmpty() && orologio.isValid()) quando = orologio.elapsed();
        aperti << QFileInfo(url.toLocalFile()).canonicalFilePath();
    }
};

class TestFrmStampa : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgrammaStampa> prog;
    std::unique_ptr<shell::LocaleRegionaleDiProva> locale;

    // An offer printed and prepared for the report, as the print step leaves it.
    void preparaOfferta(int modo, const QString& modello = QStringLiteral("7_PT.rpt")) {
        prog->scriviOfferta(RigaOfferta{});
        QVERIFY(stampa::preparaStampa(prog->ctx, 12, QStringLiteral("PT"), 1330.0f));
        offers::ARKOFF& a = offers::arkoff(prog->ctx);
        a.fileReport = prog->ctx.dataFile(modello);
        a.formulaSelezione = offers::formulaOfferta(12);
        a.modoStampa = qint16(modo);
    }

private slots:
    void init() {
        locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::Italian, QLocale::Italy));
        prog = std::make_unique<ProgrammaStampa>();
    }
    void cleanup() {
        prog.reset();
        locale.reset();
    }

    void viewerShowsTheSheetAndPrintsIt() {
        prog->ctx.lingua = 1;
        preparaOfferta(stampa::UscitaVideo);
        QTemporaryDir dir;
        const QString stampato = dir.filePath(QStringLiteral("stampante.pdf"));
        bool vista = false, mostrato = false;
        allaFinestra(QStringLiteral("frmStampa"), [&](QWidget* w) {
            vista = true;
            auto* f = qobject_cast<stampa::frmStampa*>(w);
            QVERIFY(f);
            QCOMPARE(f->windowTitle(), QStringLiteral("Print preview"));  // in the language of the program
            QCOMPARE(f->findChild<QToolButton*>(QStringLiteral("cmdStampa"))->text(), QStringLiteral("Print"));
            QCOMPARE(f->Rep9()->pageCount(), 1);
            QCOMPARE(f->printer().pageLayout().pageSize().id(), QPageSize::A4);
            // What the print dialog hands over: a printer with its page range.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(stampato);
            QVERIFY(f->stampa(printer));
            f->grab().save(QStringLiteral("stampa-anteprima.png"));  // for the documentation
            f->findChild<QToolButton*>(QStringLiteral("mEsci"))->click();
        }, [&] { mostrato = stampa::stampaReport(prog->ctx); });
        QVERIFY(mostrato);
        QVERIFY(vista);
        QCOMPARE(prog->ui->beeps, 0);
        const QString testo = stampatest::testoPdf(stampato);
        if (testo.isEmpty()) QSKIP("pdftotext is not installed");
        QVERIFY2(testo.contains(QStringLiteral("Frigoimpianti Bassi S.p.A.")), qPrintable(testo));
        QVERIFY(testo.contains(QStringLiteral("QUOTATION TOTAL")));
        QVERIFY(testo.contains(QStringLiteral("2.738 EUR")));
    }

    void exportsAreWrittenAndShown_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("file");
        QTest::newRow("pdf") << int(stampa::UscitaPdf) << QStringLiteral("pdf_report.pdf");
        QTest::newRow("word") << int(stampa::UscitaWord) << QStringLiteral("word_report.doc");
    }
    void exportsAreWrittenAndShown() {
        QFETCH(int, modo);
        QFETCH(QString, file);
        preparaOfferta(modo);
        Desktop desktop;
        QWidget finestra;  // the window that exported
        QVERIFY(stampa::stampaReport(prog->ctx, &finestra));
        const QString percorso = QFileInfo(QDir(prog->folder()).filePath(file)).canonicalFilePath();
        QVERIFY(!percorso.isEmpty());
        QCOMPARE(desktop.aperti, QStringList{percorso});
        QVERIFY(prog->messaggi().isEmpty());
        // The user is told where the file went, in the language of the program.
        QCOMPARE(prog->ui->notizie.size(), 1);
        QVERIFY2(prog->ui->notizie[0].startsWith(QStringLiteral("La scheda tecnica è stata salvata nel file: /")), qPrintable(prog->ui->notizie[0]));
        QVERIFY(prog->ui->notizie[0].endsWith(QLatin1Char('/') + file));
        QCOMPARE(prog->ui->finestreNotizie, QList<QObject*>{&finestra});  // told over that window
        if (modo == stampa::UscitaPdf) QVERIFY(stampatest::testoPdf(percorso).contains(QStringLiteral("Frigoimpianti")) ||
                                               QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    }

    void anExportNoProgramCanShowIsNewsNotAFailure() {
        preparaOfferta(stampa::UscitaPdf);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), nullptr, nullptr);
        const bool mostrato = QDesktopServices::openUrl(QUrl::fromLocalFile(prog->ctx.dataFile(QStringLiteral("7_PT.rpt"))));
        if (mostrato) QSKIP("this desktop has a program for every file");
        QVERIFY(stampa::stampaReport(prog->ctx));
        QVERIFY(QFileInfo::exists(QDir(prog->folder()).filePath(QStringLiteral("pdf_report.pdf"))));
        QCOMPARE(prog->ui->boxes.size(), 1);
        QCOMPARE(prog->ui->boxes[0].style & 0xF0, int(platform::vbInformation));
        QVERIFY(prog->ui->boxes[0].text.contains(QStringLiteral("pdf_report.pdf")));
    }

    void failuresAreToldWithoutWindowOrFile() {
        preparaOfferta(stampa::UscitaPdf, QStringLiteral("7_XX.rpt"));
        Desktop desktop;
        QVERIFY(!stampa::stampaReport(prog->ctx));
        QVERIFY(desktop.aperti.isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(prog->folder()).filePath(QStringLiteral("pdf_report.pdf"))));
        QCOMPARE(prog->messaggi().size(), 1);
        QVERIFY(prog->messaggi()[0].startsWith(QStringLiteral("Il modello di stampa")));

        // Nothing prepared (an archived offer that does not exist): nothing happens.
        offers::arkoff(prog->ctx).fileReport.clear();
        QVERIFY(!stampa::stampaReport(prog->ctx));
        QCOMPARE(prog->messaggi().size(), 1);
    }

    void printStepWritesTheOfferAndReportsAfterTheHandler();
    void leavingTheOfferWindowWritesNothing();
    void theTransportIsOneFigureInTheBoxTheOfferAndTheSheet_data();
    void theTransportIsOneFigureInTheBoxTheOfferAndTheSheet();

private:
    struct Finestra;
};

// A plate evaporator result window as the print step sees it: its grid with one row, the selection
// row under it, the input form with one tagged box, and the accessory selection.
struct TestFrmStampa::Finestra {
    QWidget finestra;
    shell::Griglia* griglia = new shell::Griglia(&finestra);
    QWidget ingresso;
    stampa::ConfigStampa config;

    explicit Finestra(platform::AppContext& ctx) {
        griglia->setCols(8);
        griglia->setRows(0);
        griglia->addItem(QStringLiteral("P15\t40\t52,3\t6,2\t260\t8,99\t28\t1330"));
        griglia->setRow(0);
        ctx.objSel = std::make_shared<shell::clsSel>();
        ctx.objSel->PutSel(QStringLiteral("E"), QStringLiteral("P15"), QString());
        ctx.objSel->CurIndex = 0;
        ctx.objSel->oPiastre(40);
        ctx.objAccessori = std::make_shared<offers::ClsAccessori>(ctx);
        auto* margine = new QLineEdit(QStringLiteral("5"), &ingresso);
        margine->setProperty("Tag", QStringLiteral("Margine"));
        config.tabellaPosizione = QStringLiteral("posEvaporatoriPT");
        config.colonnaPrezzo = 7;
        config.selezione = QStringLiteral("PT");
        config.codDescr = QStringLiteral("PT");
        config.fileReport = QStringLiteral("7_PT.rpt");
        config.nf = QStringLiteral("STAMPA_DATIPT");
        config.codiceStampa = QStringLiteral("PT");
        config.codiceBase = [&ctx] { return ctx.objSel->iModello() + QLatin1Char('-') + QString::number(ctx.objSel->iPiastre()); };
        // The window's write: the input form's tagged box, and named columns over it.
        config.scriviPosizione = [&ctx, this](offers::ScritturaOfferta& s) {
            return shell::salvaFoto(ctx, s.posizione, shell::fotografaForm(&ingresso, false), [](dao::Recordset& p) {
                p.setValue(QStringLiteral("Modello"), QStringLiteral("W-P15"));
                p.setValue(QStringLiteral("NP"), 40);
                p.setValue(QStringLiteral("Qt"), 52.3f);
            });
        };
        finestra.show();
    }
};

void TestFrmStampa::printStepWritesTheOfferAndReportsAfterTheHandler() {
    Finestra r(prog->ctx);
    Desktop desktop;
    bool stampato = false;
    allaFinestra(QStringLiteral("Offerta"), [](QWidget* w) {
        auto* cliente = w->findChild<QLineEdit*>(QStringLiteral("DatoOfferta_0"));
        QVERIFY(cliente);
        cliente->setText(QStringLiteral("Frigoimpianti Bassi S.p.A."));
        w->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_1"))->click();  // PDF file
    }, [&] { stampato = stampa::stampaRisultato(prog->ctx, r.finestra, *r.griglia, r.config); });
    QVERIFY(stampato);
    // The handler has returned; the report has not been produced yet: it comes when the timer
    // the handler started has run its 500 ms, however long the handler took to return since.
    auto* timer = r.finestra.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), stampa::kRitardoReport);
    desktop.orologio.start();
    const int resta = timer->remainingTime();
    QVERIFY(desktop.aperti.isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(prog->folder()).filePath(QStringLiteral("pdf_report.pdf"))));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.aperti.size(), 1, testsupport::kScadenzaMs);
    // A coarse timer may end a little early (Qt keeps it within 5 %).
    QVERIFY2(desktop.quando >= resta - stampa::kRitardoReport / 10,
             qPrintable(QStringLiteral("%1 ms, %2 ms left").arg(desktop.quando).arg(resta)));
    QVERIFY(!timer->isActive());  // stopped until the next print
    QVERIFY(desktop.aperti[0].endsWith(QStringLiteral("/pdf_report.pdf")));
    QVERIFY2(prog->messaggi().isEmpty(), qPrintable(prog->messaggi().join(QLatin1Char('\n'))));

    // The offer, its position and the print tables.
    dao::Database db = prog->offerte();
    auto o = db.openQuery(QStringLiteral("select * from Offerte where Codice = 1"));
    QVERIFY(!o->eof());
    QCOMPARE(o->value(QStringLiteral("Cliente")).toString(), QStringLiteral("Frigoimpianti Bassi S.p.A."));
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("PT"));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_PT.rpt"));
    QCOMPARE(o->value(QStringLiteral("NF")).toString(), QStringLiteral("STAMPA_DATIPT"));
    QCOMPARE(o->value(QStringLiteral("Modello")).toString(), QStringLiteral("P15-40/D/I/F"));
    QCOMPARE(o->value(QStringLiteral("Accessori")).toString(), QStringLiteral("A-DIST;A-ISO19;A-FILTRO;"));
    QCOMPARE(o->value(QStringLiteral("TotaleListino")).toFloat(), 1477.0f);  // 1330 + 86 + 61
    QCOMPARE(o->value(QStringLiteral("PrzMak")).toFloat(), 1477.0f);         // no default discount
    auto p = db.openQuery(QStringLiteral("select * from posEvaporatoriPT where Offerta = 1"));
    QVERIFY(!p->eof());
    QCOMPARE(p->value(QStringLiteral("Margine")).toFloat(), 5.0f);  // from the input form's Tag
    QCOMPARE(p->value(QStringLiteral("Modello")).toString(), QStringLiteral("W-P15"));
    QCOMPARE(prog->righeStampa(), (QStringList{QStringLiteral("PT|1330|0|1"), QStringLiteral("A-DIST|58|0|1"),
                                               QStringLiteral("A-ISO19|86|0|1"), QStringLiteral("A-FILTRO|61|0|1")}));
    auto d = db.openTable(QStringLiteral("Default"));
    d->moveFirst();
    QCOMPARE(d->value(QStringLiteral("curOffer")).toInt(), 1);
    QVERIFY(stampatest::testoPdf(desktop.aperti[0]).contains(QStringLiteral("P15-40/D/I/F")) ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    QVERIFY(r.griglia->isVisible());
    QCOMPARE(r.griglia->col(), 0);
}

void TestFrmStampa::leavingTheOfferWindowWritesNothing() {
    Finestra r(prog->ctx);
    Desktop desktop;
    for (int volta = 0; volta < 2; ++volta) {
        bool stampato = true;
        allaFinestra(QStringLiteral("Offerta"), [](QWidget* w) {
            // The number proposed again, since the offer left before was not kept.
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Codice"))->text(), QStringLiteral("1"));
            w->findChild<QToolButton*>(QStringLiteral("mEsci"))->click();
        }, [&] { stampato = stampa::stampaRisultato(prog->ctx, r.finestra, *r.griglia, r.config); });
        QVERIFY(!stampato);
    }
    QTest::qWait(stampa::kRitardoReport + 200);
    QVERIFY(desktop.aperti.isEmpty());
    dao::Database db = prog->offerte();
    QCOMPARE(db.openQuery(QStringLiteral("select count(*) from Offerte"))->value(0).toInt(), 0);
    QCOMPARE(db.openQuery(QStringLiteral("select count(*) from posEvaporatoriPT"))->value(0).toInt(), 0);
    QVERIFY(prog->righeStampa().isEmpty());
    QVERIFY(r.griglia->isVisible());
}

// The transport typed in the offer window is written "#,##0" when the box loses the focus: the
// box, the amount, the stored offer and the data sheet's transport line show one figure.
void TestFrmStampa::theTransportIsOneFigureInTheBoxTheOfferAndTheSheet_data() {
    QTest::addColumn<QLocale>("regionale");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<double>("valore");
    const QLocale it(QLocale::Italian, QLocale::Italy), en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("it_IT 2,5") << it << "2,5" << 3.0;
    QTest::newRow("it_IT 1.000") << it << "1.000" << 1000.0;
    QTest::newRow("en_US 2,5") << en << "2,5" << 3.0;
    QTest::newRow("en_US 1.000") << en << "1.000" << 1.0;
}

void TestFrmStampa::theTransportIsOneFigureInTheBoxTheOfferAndTheSheet() {
    QFETCH(QLocale, regionale);
    QFETCH(QString, digitato);
    QFETCH(double, valore);
    prog.reset();
    locale.reset();  // the setting of init() given back before this row's
    locale = std::make_unique<shell::LocaleRegionaleDiProva>(regionale);
    prog = std::make_unique<ProgrammaStampa>();
    Finestra r(prog->ctx);
    Desktop desktop;
    QString lasciato, importo;
    bool stampato = false;
    allaFinestra(QStringLiteral("Offerta"), [&](QWidget* w) {
        auto* trasporto = w->findChild<QLineEdit*>(QStringLiteral("Trasporto"));
        trasporto->setFocus();
        trasporto->selectAll();
        QTest::keyClicks(trasporto, digitato);
        w->findChild<QLineEdit*>(QStringLiteral("Attenzione"))->setFocus();  // leaving the box
        lasciato = trasporto->text();
        importo = w->findChild<QLabel*>(QStringLiteral("ImportoTotale"))->text();
        w->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_1"))->click();  // PDF file
    }, [&] { stampato = stampa::stampaRisultato(prog->ctx, r.finestra, *r.griglia, r.config); });
    QVERIFY(stampato);
    const QString figura = shell::formatta(valore, QStringLiteral("#,##0"));
    QCOMPARE(lasciato, figura);
    QCOMPARE(importo, shell::formatta(1477.0 + valore, QStringLiteral("#,##0")));  // 1330 + 86 + 61
    auto o = prog->offerte().openQuery(QStringLiteral("select Trasporto from Offerte where Codice = 1"));
    QCOMPARE(o->value(0).toDouble(), valore);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.aperti.size(), 1, testsupport::kScadenzaMs);
    const QString testo = stampatest::testoPdf(desktop.aperti[0]);
    if (testo.isEmpty()) QSKIP("pdftotext is not installed");
    QString riga;
    for (const QString& l : testo.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("Trasporto"))) riga = l.simplified();
    QCOMPARE(riga, QStringLiteral("Trasporto ") + figura);
}

QTEST_MAIN(TestFrmStampa)
#include "test_frmStampa.moc"
