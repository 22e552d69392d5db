// Form translation by the text keys the controls carry, and the utility object's twin.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "FakeUi.h"
#include "TestSupport.h"
#include "platform/ArchiveBuilder.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/clsUtilities.h"

using shell::setDataField;
using shell::setTag;

namespace {

// Schema for the TestiVideo table: the row key is the pair Lingua and Form, and each MEMO column
// holds the text for the controls whose key names it. The fixture archive and the archive built in
// the last test both use it, so the two translators read the same data.
const char* kSchema = R"(
table TestiVideo
  Lingua  SHORT  key
  Form    TEXT   key
  d3  MEMO
  d5  MEMO
  d11 MEMO
  d16 MEMO
  d20 MEMO
  d21 MEMO
  d22 MEMO
  d23 MEMO
  d24 MEMO
  d25 MEMO
  d26 MEMO
  d27 MEMO
  d70 MEMO
)";

// Two CSV rows for frmProva, one for Lingua 0 and one for Lingua 1. The quoted cells use CRLF to
// break lines and become list items: d20 gives four lines, "a\r\n\r\nb" gives three items with an
// empty middle one, and "a\r\n" gives one item, because the final break adds none. d25 is empty.
// d70 becomes the window title.
QString righe() {
    return QStringLiteral(
        "Lingua,Form,d3,d5,d11,d16,d20,d21,d22,d23,d24,d25,d26,d27,d70\n"
        "0,frmProva,Portata,Esci,Immagine,Sedici,\"Acqua\r\nGlicole 10%\r\nGlicole 20%\r\nGlicole "
        "30%\",\"a\r\n\r\nb\",\"a\r\n\",2,Solo standard,,Griglia,Archivio,Prova\n"
        "1,frmProva,Flow,Exit,Picture,Sixteen,\"Water\r\nGlycol 10%\r\nGlycol 20%\r\nGlycol "
        "30%\",\"a\r\n\r\nb\",\"a\r\n\",2,Standard only,,Grid,File,Test\n");
}

// A window with one control of each kind, carrying Italian design texts.
struct Finestra {
    // The object name matches the Form key, which is how the row is chosen.
    QWidget form;
    QLabel* lblPortata = new QLabel(QStringLiteral("Disegno"), &form);
    // Same key as lblPortata, but traduciForm leaves it as "M 30" and the utility object turns it
    // into "Flow".
    QLabel* txtFT = new QLabel(QStringLiteral("M 30"), &form);
    QLabel* lblMaiuscolo = new QLabel(QStringLiteral("Disegno16"), &form);
    // d25 exists but is empty, and d40 is not a column, so the two labels test emptying against
    // leaving the text unchanged.
    QLabel* lblVuota = new QLabel(QStringLiteral("Disegno25"), &form);
    QLabel* lblSenzaColonna = new QLabel(QStringLiteral("Disegno40"), &form);
    QPushButton* cmdEsci = new QPushButton(QStringLiteral("Esci"), &form);
    // With traduciForm this button ends up with no caption and the translation in its tool tip.
    // With the utility object the "*" tool tip stays.
    QRadioButton* optImmagine = new QRadioButton(&form);
    // Five design items against four translated lines, with item 2 selected. The later tests use
    // this to check what happens to the selection when the list shrinks.
    QComboBox* cmbFluidi = new QComboBox(&form);
    QComboBox* cmbDoppio = new QComboBox(&form);
    QComboBox* cmbUno = new QComboBox(&form);
    QLineEdit* txtN = new QLineEdit(QStringLiteral("1"), &form);
    QCheckBox* chkSTD = new QCheckBox(QStringLiteral("Solo STD"), &form);
    // Its key is d3, but the assertions show its item stays "P30".
    QListWidget* lstModelli = new QListWidget(&form);
    // Keyed by Tag only. traduciForm leaves its tool tip empty, while the utility object sets it
    // to "Grid".
    QTableWidget* grModelli = new QTableWidget(&form);
    // traduciForm keeps "Archivio"; the utility object writes "File".
    QAction* mArchivio = new QAction(QStringLiteral("Archivio"), &form);

    Finestra() {
        form.setObjectName(QStringLiteral("frmProva"));
        form.setWindowTitle(QStringLiteral("Progetto"));
        txtFT->setObjectName(QStringLiteral("txtFT"));
        setDataField(lblPortata, QStringLiteral("d3"));
        setDataField(txtFT, QStringLiteral("d3"));
        setDataField(lblMaiuscolo, QStringLiteral("D16"));  // the column is "d16"
        setDataField(lblVuota, QStringLiteral("d25"));
        setDataField(lblSenzaColonna, QStringLiteral("d40"));
        setTag(cmdEsci, QStringLiteral("d5"));
        optImmagine->setToolTip(QStringLiteral("*"));
        setTag(optImmagine, QStringLiteral("d11"));
        cmbFluidi->addItems({QStringLiteral("Acqua"), QStringLiteral("G10"), QStringLiteral("G20"),
                             QStringLiteral("G30"), QStringLiteral("G40")});
        // Index 2 still exists among the four translated items, so it survives translation.
        cmbFluidi->setCurrentIndex(2);
        setDataField(cmbFluidi, QStringLiteral("d20"));
        setDataField(cmbDoppio, QStringLiteral("d21"));
        setDataField(cmbUno, QStringLiteral("d22"));
        setDataField(txtN, QStringLiteral("d23"));
        setDataField(chkSTD, QStringLiteral("d24"));
        lstModelli->addItem(QStringLiteral("P30"));
        setDataField(lstModelli, QStringLiteral("d3"));
        setTag(grModelli, QStringLiteral("d26"));
        setTag(mArchivio, QStringLiteral("d27"));
    }
};

}  // namespace

// Members are built in declaration order: the archive, then the database opened from it, then the
// table. Moving db above archivio would open a database that does not exist yet.
class TestTraduzione : public QObject {
    Q_OBJECT
    testsupport::TempArchive archivio{QString::fromUtf8(kSchema), {{QStringLiteral("TestiVideo"), righe()}}};
    dao::Database db = archivio.open();
    std::unique_ptr<dao::Recordset> testi = db.openTable(QStringLiteral("TestiVideo"));
    testsupport::FakeUi ui;

private slots:
    // ui is shared by every test, so its beep count is reset before each one.
    void init() { ui.beeps = 0; }

    void traduceOgniTipoDiControllo() {
        Finestra f;
        QVERIFY(shell::traduciForm(*testi, &ui, 1, &f.form));
        QCOMPARE(ui.beeps, 0);
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Test"));
        QCOMPARE(f.lblPortata->text(), QStringLiteral("Flow"));
        QCOMPARE(f.txtFT->text(), QStringLiteral("M 30"));              // model data are never translated
        QCOMPARE(f.lblMaiuscolo->text(), QStringLiteral("Disegno16"));  // keys match letter case exactly
        QCOMPARE(f.lblVuota->text(), QString());                        // an empty column empties
        QCOMPARE(f.lblSenzaColonna->text(), QStringLiteral("Disegno40"));
        QCOMPARE(f.cmdEsci->text(), QStringLiteral("Exit"));
        QCOMPARE(f.cmdEsci->toolTip(), QString());   // no design tool tip, none given
        QCOMPARE(f.optImmagine->text(), QString());  // picture button: no caption
        QCOMPARE(f.optImmagine->toolTip(), QStringLiteral("Picture"));
        QCOMPARE(f.cmbFluidi->count(), 4);
        QCOMPARE(f.cmbFluidi->itemText(3), QStringLiteral("Glycol 30%"));
        QCOMPARE(f.cmbFluidi->currentIndex(), 2);
        QCOMPARE(f.cmbDoppio->count(), 3);
        QCOMPARE(f.cmbDoppio->itemText(1), QString());
        QCOMPARE(f.cmbDoppio->itemText(2), QStringLiteral("b"));
        QCOMPARE(f.cmbUno->count(), 1);
        QCOMPARE(f.cmbDoppio->currentIndex(), -1);  // nothing was selected before
        QCOMPARE(f.txtN->text(), QStringLiteral("2"));
        QCOMPARE(f.chkSTD->text(), QStringLiteral("Standard only"));
        QCOMPARE(f.lstModelli->item(0)->text(), QStringLiteral("P30"));
        QCOMPARE(f.grModelli->toolTip(), QString());
        QCOMPARE(f.mArchivio->text(), QStringLiteral("Archivio"));
    }

    void senzaRigaBeepETestiDiProgetto() {
        Finestra f;
        // Lingua 5 has no row: the call returns false, beeps once, and every design text stays,
        // including all five combo items.
        QVERIFY(!shell::traduciForm(*testi, &ui, 5, &f.form));
        QCOMPARE(ui.beeps, 1);
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Progetto"));
        QCOMPARE(f.lblPortata->text(), QStringLiteral("Disegno"));
        QCOMPARE(f.cmbFluidi->count(), 5);
    }

    void traduzioneSuccessivaSulTestoCorrente() {
        // A caption translated to an empty text stays empty at later translations; a shorter list
        // leaves no item selected where the old position no longer exists.
        Finestra f;
        // Index 4 exists only in the five-item design list. After translation to four items,
        // currentIndex drops to -1.
        f.cmbFluidi->setCurrentIndex(4);
        QVERIFY(shell::traduciForm(*testi, &ui, 0, &f.form));
        QCOMPARE(f.cmbFluidi->currentIndex(), -1);
        // Empty the caption on purpose, then translate again.
        f.cmdEsci->setText(QString());
        QVERIFY(shell::traduciForm(*testi, &ui, 1, &f.form));
        QCOMPARE(f.cmdEsci->text(), QString());
        // "x\r\ny" splits into two items. The count is 2 and not 1 + 2, so the combo's earlier
        // item is replaced rather than appended to. resto is emptied, which shows the call
        // consumes the string.
        QString resto = QStringLiteral("x\r\ny");
        shell::caricaComboTesto(f.cmbUno, resto);
        QCOMPARE(resto, QString());
        QCOMPARE(f.cmbUno->count(), 2);
    }

    void gemelloDellOggettoUtilita() {
        // The utility object reads its own TestiVideo in the data folder.
        QTemporaryDir programma;
        // The utility object gets its context from this folder, so selezione.ini is copied next to
        // the built archive.
        QFile::copy(QDir(testsupport::programDir()).filePath(QStringLiteral("selezione.ini")),
                    programma.filePath(QStringLiteral("selezione.ini")));
        const QString sorgente = programma.filePath(QStringLiteral("src"));
        testsupport::writeFile(sorgente + QStringLiteral("/schema.txt"), QString::fromUtf8(kSchema));
        testsupport::writeFile(sorgente + QStringLiteral("/TestiVideo.csv"), righe());
        // Builds Archivi/Testi2000.mdb from schema.txt and TestiVideo.csv with the test password.
        // This is the TestiVideo the utility object reads.
        platform::buildArchive(sorgente, programma.filePath(QStringLiteral("Archivi/Testi2000.mdb")),
                               testsupport::password());
        auto ctx = platform::AppContext::forProgramFolder(programma.path());
        auto fake = std::make_shared<testsupport::FakeUi>();
        // Swap in a recording UI so the beep at the end can be counted.
        ctx.ui = fake;
        shell::clsUtilities u(ctx);
        // linguavideo starts at 0 and is set to 1 to pick the Lingua 1 row.
        QCOMPARE(u.linguavideo, 0);
        u.linguavideo = 1;
        Finestra f;
        // Start from an empty tool tip, so "Grid" can only come from the translation.
        f.grModelli->setToolTip(QString());
        QVERIFY(u.Traduzioni(&f.form));
        QCOMPARE(f.txtFT->text(), QStringLiteral("Flow"));         // translated too
        QCOMPARE(f.optImmagine->toolTip(), QStringLiteral("*"));   // option buttons: caption only
        QCOMPARE(f.cmbFluidi->count(), 5);                         // lists are left alone
        QCOMPARE(f.grModelli->toolTip(), QStringLiteral("Grid"));  // grids by Tag, always
        QCOMPARE(f.mArchivio->text(), QStringLiteral("File"));     // menu items by Tag
        QCOMPARE(f.cmdEsci->text(), QStringLiteral("Exit"));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Test"));
        // No row exists for Lingua 3: Traduzioni returns false and the fake records exactly one
        // beep.
        u.linguavideo = 3;
        QVERIFY(!u.Traduzioni(&f.form));
        QCOMPARE(fake->beeps, 1);
    }
};

QTEST_MAIN(TestTraduzione)
#include "test_traduzione.moc"
