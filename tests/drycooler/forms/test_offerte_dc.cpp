// The offers of the dry coolers on a started copy of the program, from the main window: the family's
// entry -> calculate -> result window -> recalculation at another fluid inlet, air temperature and
// altitude -> offer window -> PDF; the offer row, its position, its print texts and the data sheet
// that adds up and states the altitude the model was rated at; then the offer list lists the offer
// and re-opens it in the recalculation window with what it was offered with.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "FakeUi.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RiaperturaDC.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Pincipale.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

class TestOfferteDC : public QObject {
    Q_OBJECT

private slots:
    void ricalcoloAlPdfEAllaRiapertura();
};

namespace {

QString testo(QWidget* w, const char* nome) {
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(nome))) return l->text();
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nome))) return e->text();
    return {};
}

void scrivi(QWidget* w, const char* nome, const QString& valore) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nome));
    e->selectAll();
    QTest::keyClicks(e, valore);
}

}  // namespace

void TestOfferteDC::ricalcoloAlPdfEAllaRiapertura() {
    shell::LocaleRegionaleDiProva locale(QLocale(QLocale::Italian, QLocale::Italy));
    testsupport::CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    auto ui = std::make_shared<testsupport::FakeUi>();
    ctx.ui = ui;
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    offers::registraListaOfferte(*ctx.aperture);
    drycooler::registraDryCooler(*ctx.aperture);
    drycooler::registraRiaperturaDC(*ctx.aperture);
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE \"Default\" SET Lingua = 0, Sconto = 10"));
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"), {QDateTime::currentDateTime()});
        // the print texts of an earlier offer
        db.execute(QStringLiteral("INSERT INTO Descr (Offerta, T1) VALUES (999, 'earlier')"));
    }
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = shell::Main(
        ctx, [](platform::AppContext& c) -> std::unique_ptr<QWidget> { return std::make_unique<shell::ZV1>(c); });
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    auto* zv1 = static_cast<shell::ZV1*>(finestra.get());

    QString mod, pc, tau, alt, lp;
    const QString cliente = QStringLiteral("Termotecnica Rossi S.r.l.");
    testsupport::Pilota p;
    p.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        scrivi(w, "QRichDc", QStringLiteral("100"));
        scrivi(w, "Altdc", QStringLiteral("500"));
        testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdRicalcolo")));
    };
    p.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int n) {
        if (n > 1) return;  // active again under the closing offer window: it closes by itself
        scrivi(w, "Tif", QStringLiteral("50"));
        scrivi(w, "Tain", QStringLiteral("28"));
        scrivi(w, "Alt", QStringLiteral("1000"));
        mod = testo(w, "Mod");
        pc = testo(w, "PC");
        tau = testo(w, "Tau");
        alt = testo(w, "Alt");
        lp = testo(w, "d_0");
        testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdStampa")));
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    p.esegui([&] { zv1->apriFamiglia(3); });
    QVERIFY2(p.visite.contains(QStringLiteral("Offerta:1")) && !p.visite.contains(QStringLiteral("Offerta:2")) &&
                 p.visite.endsWith(QStringLiteral("INDryCooler:2")),
             qPrintable(p.visite.join(' ')));
    QVERIFY2(ui->boxes.isEmpty(), ui->boxes.isEmpty() ? "" : qPrintable(ui->boxes[0].text));
    QVERIFY2(pc.toInt() > 0, qPrintable(pc));

    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte WHERE Codice > 0"));
    QCOMPARE(o->recordCount(), 1);
    const int codice = o->value(QStringLiteral("Codice")).toInt();
    const QMap<QString, QString> riga = {{"Selezione", "DCR"}, {"CodDescr", "DCR"}, {"Report", "7_DC_Ric.rpt"},
                                          {"NFDescr", "STAMPADESCR"}, {"Modello", mod}, {"Cliente", cliente}};
    for (auto it = riga.begin(); it != riga.end(); ++it) QCOMPARE(o->value(it.key()).toString(), it.value());
    // the same totals as every offer: the list price less 10 %, rounded by the price rule
    const float listino = o->value(QStringLiteral("TotaleListino")).toFloat();
    const float netto = o->value(QStringLiteral("TotaleNetto")).toFloat();
    QVERIFY(listino > 0);
    float atteso = listino * 0.9f;
    shell::formattaPrezzo(ctx, atteso);
    QCOMPARE(netto, atteso);

    // the recalculated conditions and results, the altitude it was rated at
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posDrycoolers WHERE Offerta = ?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(QStringLiteral("AltDC")).toFloat(), 1000.0f);
    QCOMPARE(pos->value(QStringLiteral("TwiDC")).toFloat(), 50.0f);
    QCOMPARE(pos->value(QStringLiteral("TiDC")).toFloat(), 28.0f);
    QCOMPARE(pos->value(QStringLiteral("PotCalc")).toFloat(), float(pc.toInt()));
    QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), mod);
    QVERIFY(!pos->value(QStringLiteral("DenomFluido")).toString().isEmpty());
    QVERIFY(pos->value(QStringLiteral("Mrpm")).toFloat() > 0);

    // the offer's print texts, and the earlier offer's kept
    auto descr = db.openQuery(QStringLiteral("SELECT Offerta, T1 FROM Descr ORDER BY Offerta"));
    QCOMPARE(descr->recordCount(), 2);
    QCOMPARE(descr->value(0).toInt(), codice);
    QCOMPARE(descr->value(1).toString(), QStringLiteral("DRY COOLER"));

    QCOMPARE(documenti.aperti.size(), 1);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), documenti.aperti.first().toLocalFile(), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString scheda = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(scheda.contains(cliente), qPrintable(scheda));
    QVERIFY2(scheda.contains(mod), qPrintable(scheda));
    QVERIFY2(scheda.contains(QStringLiteral("Altitudine")) && scheda.contains(QStringLiteral("1000")), qPrintable(scheda));
    QVERIFY2(scheda.contains(tau), qPrintable(scheda));
    float l = listino, n = netto;
    QVERIFY2(scheda.contains(shell::formattaPrezzo(ctx, l)), qPrintable(scheda));
    QVERIFY2(scheda.contains(shell::formattaPrezzo(ctx, n)), qPrintable(scheda));

    // The offer list lists it and re-opens it in the recalculation window over the input form.
    QString modRiaperto, altRiaperto, tifRiaperto, pcRiaperto, altForm;
    testsupport::Pilota r;
    r.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n == 1) testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
        else testsupport::chiudiDopo(w);
    };
    r.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int) {
        modRiaperto = testo(w, "Mod");
        altRiaperto = testo(w, "Alt");
        tifRiaperto = testo(w, "Tif");
        pcRiaperto = testo(w, "PC");
        testsupport::chiudiDopo(w);
    };
    r.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int) {
        altForm = testo(w, "Altdc");
        testsupport::chiudiDopo(w);
    };
    r.esegui([&] { zv1->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
    QVERIFY2(r.visite.contains(QStringLiteral("RicDC:1")), qPrintable(r.visite.join(' ')));
    QCOMPARE(modRiaperto, mod);
    QCOMPARE(altRiaperto, QStringLiteral("1000"));
    QCOMPARE(tifRiaperto, QStringLiteral("50"));
    QCOMPARE(pcRiaperto, pc);
    QCOMPARE(altForm, QStringLiteral("1000"));

    finestra.reset();
    shell::chiudiDatabase(ctx);
}

QTEST_MAIN(TestOfferteDC)
#include "test_offerte_dc.moc"
