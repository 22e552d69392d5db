// A catalogue connection of 1¼" (1.25 in the catalogue) reaches the offer and its data sheet as
// 1.25, although the result window's panel shows it with one decimal ("1.3"): the condenser, the
// lengthened condenser, the desuperheater and the water/water exchanger, each run for that model
// alone from its form (opened as the sub-menu opens it) through the result window, the offer
// window and the PDF.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaCondensatori.h"
#include "Regionale.h"
#include "shell/forms/RegistroAperture.h"

class TestAttacchiCatalogo : public QObject {
    Q_OBJECT

private slots:
    void laConnessioneDelCatalogoArrivaAllaScheda_data();
    void laConnessioneDelCatalogoArrivaAllaScheda();
};

void TestAttacchiCatalogo::laConnessioneDelCatalogoArrivaAllaScheda_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("serie");
    QTest::addColumn<QString>("modello");   // as the model list begins it
    QTest::addColumn<int>("allungamento");  // optLung_i of the condenser form, -1 none
    QTest::addColumn<QStringList>("caselle");  // boxes typed: "name=text"
    QTest::addColumn<QString>("finestra");  // the result window
    QTest::newRow("CF 90") << "frmCondensatoriFTin" << "CF" << "90" << 0 << QStringList() << "DatiCFT";
    QTest::newRow("CF 70L2") << "frmCondensatoriFTin" << "CF" << "70L2" << 1 << QStringList() << "DatiCFT";
    QTest::newRow("CL 40") << "frmDesurriscaldatori" << "CL" << "40" << -1 << QStringList{"txtTC=45", "txtUAFT=50", "txtPfCompr=150", "txtPaCompr=40"} << "DatiCFT";
    QTest::newRow("RK 45") << "frmScambiatoriWW" << "RK" << "45" << -1 << QStringList() << "DatiCFTWW";
}

void TestAttacchiCatalogo::laConnessioneDelCatalogoArrivaAllaScheda() {
    QFETCH(QString, form);
    QFETCH(QString, serie);
    QFETCH(QString, modello);
    QFETCH(int, allungamento);
    QFETCH(QStringList, caselle);
    QFETCH(QString, finestra);
    testsupport::ProgrammaCondensatori programma;
    QVERIFY(programma.avviato());
    platform::AppContext& ctx = programma.ctx;

    bool scelto = false;
    QString pannello;
    testsupport::Pilota p;
    p.passi[form] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        w->findChild<QComboBox*>(QStringLiteral("cmbSerie"))->setCurrentText(serie);
        if (allungamento >= 0) w->findChild<QRadioButton*>(QStringLiteral("optLung_%1").arg(allungamento))->click();
        // The second pass option, whose connection is d2.
        w->findChild<QComboBox*>(QStringLiteral("cmbPassi"))->setCurrentIndex(1);
        for (const QString& c : caselle)
            testsupport::scrivi(w, qPrintable(c.section(QLatin1Char('='), 0, 0)), c.section(QLatin1Char('='), 1));
        // The model alone, whatever capacity it reaches.
        if (auto* richiesta = w->findChild<QLineEdit*>(QStringLiteral("txtPRFT"))) richiesta->clear();
        auto* lista = w->findChild<QListWidget*>(QStringLiteral("lstModelli"));
        for (int i = 0; i < lista->count(); ++i) {
            const bool questo = lista->item(i)->text().section(QLatin1Char(' '), 0, 0) == modello;
            lista->item(i)->setSelected(questo);
            scelto = scelto || questo;
        }
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
        QTimer::singleShot(testsupport::kScadenzaMs, w, [w] { testsupport::chiudiDopo(w); });  // a run that lists nothing
    };
    p.passi[finestra] = [&](QWidget* w, int n) {
        if (n == 1) return testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        pannello = w->findChild<QLabel*>(QStringLiteral("txtFT_19"))->text();
        testsupport::chiudiQuando(w, [&] { return !programma.documenti.aperti.isEmpty(); });
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({QStringLiteral("Impianti Bianchi S.p.A.")});
    p.esegui([&] { ctx.aperture->apri(form, ctx, programma.finestra.get()); });
    QVERIFY2(scelto, qPrintable(serie + QLatin1Char(' ') + modello));
    QStringList messaggi;
    for (const auto& b : programma.ui->boxes) messaggi << b.text;
    QVERIFY2(messaggi.isEmpty(), qPrintable(messaggi.join(QLatin1Char('\n'))));
    QCOMPARE(p.visite, (QStringList{form + QStringLiteral(":1"), finestra + QStringLiteral(":1"), QStringLiteral("Offerta:1"),
                                    finestra + QStringLiteral(":2"), form + QStringLiteral(":2")}));

    // The panel shows the catalogue's number with its pattern; the position and the sheet the
    // catalogue's number.
    QCOMPARE(pannello, testsupport::regionale(QStringLiteral("1.3")));
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto pos = db.openQuery(QStringLiteral("SELECT d2 FROM posCondensatoriFT"));
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(0).toDouble(), 1.25);
    const QString testo = programma.testoScheda();
    if (testo.isEmpty()) QSKIP("pdftotext is not available");
    QVERIFY2(testo.contains(testsupport::regionale(QStringLiteral("1.25"))), qPrintable(testo));
    QVERIFY2(!testo.contains(testsupport::regionale(QStringLiteral("1.30"))), qPrintable(testo));
    programma.chiudi();
}

QTEST_MAIN(TestAttacchiCatalogo)
#include "test_attacchi_catalogo.moc"
