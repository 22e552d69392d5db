// The accessory dialog on the fixture price list: marks at start, the user's marks under the
// category and locked-accessory rules, the price labels, Salva and Annulla.
//
// With SELEZIONE_SCREENSHOT=<file.png> the test "screenshot" saves the dialog as the user sees it
// (run under xvfb-run with QT_QPA_PLATFORM=xcb for real fonts).

#include "AccessoriFixture.h"

#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "shell/clsSel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using accessoritest::ProgrammaAccessori;
using offers::ClsAccessori;
using offers::frmAccessori;

namespace {

enum { TEC, ISO, ISO32, ISO50, PIEDI, FLUX, SFIATO, MISSING };

// A run with one selection row (series, model, implied codes) and a fresh accessory selection.
struct Scena {
    explicit Scena(const QString& serie = QStringLiteral("E"), const QString& modello = QStringLiteral("P15"),
                   const QString& codAuto = {}) {
        ctx().objSel->PutSel(serie, modello, codAuto);
        ctx().objSel->CurIndex = 0;
        ctx().objAccessori = std::make_shared<ClsAccessori>(ctx());
    }
    platform::AppContext& ctx() { return prog.ctx(); }
    ClsAccessori& acc() { return *ctx().objAccessori; }
    ProgrammaAccessori prog;
};

QListWidget* lista(frmAccessori& f) { return f.findChild<QListWidget*>(QStringLiteral("lstAccessori")); }
QString etichetta(frmAccessori& f, const char* nome) { return f.findChild<QLabel*>(QString::fromLatin1(nome))->text(); }

QList<int> segnati(frmAccessori& f) {
    QList<int> l;
    for (int i = 0; i < lista(f)->count(); ++i)
        if (lista(f)->item(i)->checkState() == Qt::Checked) l << i;
    return l;
}

}  // namespace

class TestFrmAccessori : public QObject {
    Q_OBJECT

private slots:
    void inizioMarksChosenAndImpliedAccessories();
    void translatedOnLoad();
    void userMarksFollowTheRules();
    void clickShowsUnitPriceAndTotal();
    void salvaStoresTheSelectionAnnullaDoesNot();
    void noCurrentRowListsNothing();
    void unreadablePriceListIsReported();
    void screenshot();
};

void TestFrmAccessori::inizioMarksChosenAndImpliedAccessories() {
    Scena s(QStringLiteral("E"), QStringLiteral("P15"), QStringLiteral("piedi;"));
    frmAccessori f(s.ctx());
    f.modBase = QStringLiteral("E P15-24");
    f.Inizio();
    QCOMPARE(f.serie, QStringLiteral("E"));
    QCOMPARE(f.Modello, QStringLiteral("P15"));
    QCOMPARE(lista(f)->count(), 8);
    QCOMPARE(lista(f)->item(ISO)->text(), QStringLiteral("Isolamento 19 mm"));
    // Both category-1 defaults come from the first load: the first keeps its mark, the second is
    // refused with message "9"; PIEDI is implied by the row (lower case).
    QCOMPARE(segnati(f), (QList<int>{TEC, ISO, PIEDI}));
    QCOMPARE(s.prog.ui().boxes.size(), 1);
    QCOMPARE(s.prog.ui().boxes[0].text, s.prog.messaggio9());
    QCOMPARE(lista(f)->currentRow(), int(PIEDI));
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-24/D/I/P"));
    // Inizio does not write the price labels.
    QVERIFY(etichetta(f, "lblPrezzoUnitario").isEmpty());
    QVERIFY(etichetta(f, "lbTot").isEmpty());
}

void TestFrmAccessori::translatedOnLoad() {
    Scena s;
    frmAccessori italiano(s.ctx());
    QCOMPARE(italiano.windowTitle(), QStringLiteral("ACCESSORI"));
    s.ctx().lingua = 4;
    frmAccessori tedesco(s.ctx());
    QCOMPARE(tedesco.windowTitle(), QStringLiteral("ZUBEHÖR"));
    QCOMPARE(tedesco.findChild<QPushButton*>(QStringLiteral("cmdConferma"))->text(), QStringLiteral("Speichern"));
    QCOMPARE(tedesco.findChild<QPushButton*>(QStringLiteral("cmdAnnulla"))->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(etichetta(tedesco, "Label1_1"), QStringLiteral("Zubehörpreis"));
    QCOMPARE(etichetta(tedesco, "Label1_3"), QStringLiteral("Gesamtpreis"));
}

void TestFrmAccessori::userMarksFollowTheRules() {
    Scena s;
    frmAccessori f(s.ctx());
    f.modBase = QStringLiteral("E P15-24");
    f.Inizio();
    auto& boxes = s.prog.ui().boxes;
    boxes.clear();

    // A second accessory of a taken category: one message, the mark goes back.
    lista(f)->item(ISO50)->setCheckState(Qt::Checked);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(lista(f)->item(ISO50)->checkState(), Qt::Unchecked);
    QVERIFY(!s.acc().getAccessori(ISO50).selezionato);
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-24/D/I"));

    // Unmarking is always accepted and drops the suffix; then the category is free.
    lista(f)->item(ISO)->setCheckState(Qt::Unchecked);
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-24/D"));
    lista(f)->item(ISO50)->setCheckState(Qt::Checked);
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-24/D/I50"));
    QCOMPARE(boxes.size(), 1);

    // A locked accessory, marked or not: message "9", the mark stays.
    lista(f)->item(TEC)->setCheckState(Qt::Unchecked);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text, s.prog.messaggio9());
    QCOMPARE(lista(f)->item(TEC)->checkState(), Qt::Checked);
    QVERIFY(s.acc().getAccessori(TEC).selezionato);
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-24/D/I50"));
}

void TestFrmAccessori::clickShowsUnitPriceAndTotal() {
    Scena s;
    frmAccessori f(s.ctx());
    f.Inizio();
    lista(f)->setCurrentRow(PIEDI);
    QCOMPARE(etichetta(f, "lblPrezzoUnitario"), QStringLiteral("56"));
    QCOMPARE(etichetta(f, "lbTot"), QStringLiteral("141"));  // TEC 55 + ISO 86
    lista(f)->item(PIEDI)->setCheckState(Qt::Checked);
    QTest::mouseClick(lista(f)->viewport(), Qt::LeftButton, {},
                      lista(f)->visualItemRect(lista(f)->item(PIEDI)).center());
    QCOMPARE(etichetta(f, "lbTot"), QStringLiteral("197"));
}

void TestFrmAccessori::salvaStoresTheSelectionAnnullaDoesNot() {
    Scena s;
    {
        frmAccessori f(s.ctx());
        f.Inizio();
        QCOMPARE(s.acc().getAccessoriSelezionati(), QStringLiteral("TEC;ISO;ISO32;"));  // the first load's save
        lista(f)->item(PIEDI)->setCheckState(Qt::Checked);
        f.show();
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("cmdAnnulla")), Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(f.isHidden());
        QCOMPARE(s.acc().getAccessoriSelezionati(), QStringLiteral("TEC;ISO;ISO32;"));
        QVERIFY(s.acc().getAccessori(PIEDI).selezionato);  // the flag keeps the user's change
        QCOMPARE(s.acc().getTotaleAccessori(), 86.0f + 128.0f);
    }
    {
        // The next Inizio derives the marks from the saved string again (ISO: ISO32 was refused at
        // the first dialog but stayed in the string until a save), and the locked default TEC.
        frmAccessori f(s.ctx());
        f.Inizio();
        QCOMPARE(segnati(f), (QList<int>{TEC, ISO}));
        lista(f)->item(ISO)->setCheckState(Qt::Unchecked);
        lista(f)->item(SFIATO)->setCheckState(Qt::Checked);
        f.show();
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("cmdConferma")), Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(s.acc().getAccessoriSelezionati(), QStringLiteral("TEC;SFIATO;"));
    }
}

void TestFrmAccessori::noCurrentRowListsNothing() {
    Scena s;
    frmAccessori f(s.ctx());
    f.modBase = QStringLiteral("E P15-24");
    f.Inizio();
    s.ctx().objSel->CurIndex = -1;
    f.modBase = QStringLiteral("E P15-30");
    f.Inizio();
    QCOMPARE(lista(f)->count(), 0);
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-30/D/I"));  // still chosen from the earlier load

    Scena nuova;
    nuova.ctx().objSel->CurIndex = -1;
    nuova.ctx().objAccessori.reset();  // no selection yet: the dialog makes one
    frmAccessori g(nuova.ctx());
    g.modBase = QStringLiteral("E P7-10");
    g.Inizio();
    QCOMPARE(g.lbModelloText(), QStringLiteral("E P7-10"));
    QVERIFY(nuova.ctx().objAccessori);
}

void TestFrmAccessori::unreadablePriceListIsReported() {
    Scena s;
    s.ctx().objAccessori.reset();
    QVERIFY(QFile::remove(QDir(s.prog.folder()).filePath(QStringLiteral("Archivi/Listino.mdb"))));
    s.ctx().lingua = 1;
    frmAccessori f(s.ctx());
    f.modBase = QStringLiteral("E P15-24");
    f.Inizio();
    QCOMPARE(lista(f)->count(), 0);
    QCOMPARE(f.lbModelloText(), QStringLiteral("E P15-24"));
    QCOMPARE(s.prog.ui().boxes.size(), 1);
    QVERIFY(s.prog.ui().boxes[0].text.startsWith(QStringLiteral("The price list (Listino.mdb) cannot be read")));
}

void TestFrmAccessori::screenshot() {
    const QString file = qEnvironmentVariable("SELEZIONE_SCREENSHOT");
    if (file.isEmpty()) QSKIP("set SELEZIONE_SCREENSHOT to save the dialog");
    // The bundled price list, a plate evaporator row.
    testsupport::ProgrammaAvviato run(false, 0);
    platform::AppContext& ctx = run.ctx();
    ctx.objSel->PutSel(QStringLiteral("E"), QStringLiteral("P15"), QString());
    ctx.objSel->CurIndex = 0;
    ctx.objAccessori = std::make_shared<ClsAccessori>(ctx);
    frmAccessori f(ctx);
    f.modBase = QStringLiteral("E P15-24");
    f.Inizio();
    lista(f)->item(8)->setCheckState(Qt::Checked);  // support feet
    lista(f)->setCurrentRow(8);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::qWait(200);
    QVERIFY(f.grab().save(file));
}

QTEST_MAIN(TestFrmAccessori)
#include "test_frmAccessori.moc"
