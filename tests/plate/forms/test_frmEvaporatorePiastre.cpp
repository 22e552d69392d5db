// The plate evaporator form filled as a user would: its load step, paired boxes, the
// standard-only box, a blend's boxes, and the calculate button handing the sorted list to a
// result window registered under "DatiPT". The condenser form's differences at load.
#include "ProgrammaAvviato.h"

#include "plate/rating/forms/ControlliPiastre.h"
#include "plate/rating/forms/FormRegistrati.h"
#include "plate/rating/forms/frmCondensatoriPiastre.h"
#include "plate/rating/forms/frmEvaporatorePiastre.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A result window as the plate results library provides it: grid, title labels, the hand-off
// operations. It records what the run gave it and closes as soon as it is shown.
class FintaDatiPT : public QDialog,
                    public famiglia::FinestraRisultati,
                    public famiglia::RiceveIngressiDi<plate::IngressiEvapCond> {
public:
    // Fills the window the way the form expects to find it: eight labels named Titolo_0 to
    // Titolo_7 and a grid named grModelli. Each label is 10 wider than the one before it, starting
    // at 60. So Titolo_0 is 60 wide at x 0, and Titolo_7 is 130 wide at x 560.
    explicit FintaDatiPT(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("DatiPT"));
        for (int i = 0; i < 8; ++i) {
            auto* t = new QLabel(QStringLiteral("T%1").arg(i), this);
            t->setObjectName(QStringLiteral("Titolo_%1").arg(i));
            t->setGeometry(i * 80, 0, 60 + 10 * i, 20);
        }
        m_griglia = new shell::Griglia(this);
        m_griglia->setObjectName(QStringLiteral("grModelli"));
        // Eight columns: the tests read the model from column 0 and the list price from column 7.
        m_griglia->setCols(8);
        m_griglia->setGeometry(0, 20, 640, 300);
    }
    shell::Griglia& grModelli() override { return *m_griglia; }
    // Keeps only the capacity from the typed inputs. calculateHandsTheSortedListToTheResultWindow
    // expects the 100 typed into txtCap.
    void impostaIngressi(const plate::IngressiEvapCond& in) override { capacita = in.cap; }
    // Counts database openings: a capacity run leaves this at 0, and a plate-count run raises it
    // to 1.
    void initDB() override { ++aperture; }
    // Records the grid's current row at the moment the run initialises the data. The test expects
    // row 0.
    void initDati(int) override {
        ++inizializzazioni;
        rigaCorrente = m_griglia->row();
    }
    // Does not call QDialog::exec, so no modal loop runs and the test goes on straight after the
    // run shows the window.
    int exec() override {
        ++mostrate;
        // Cleared on every show, so righe holds only the latest run's rows; the plate-count run
        // after the capacity run expects exactly 3.
        righe.clear();
        for (int r = 0; r < m_griglia->rows(); ++r) {
            QStringList celle;
            // An empty cell becomes an empty string, so every row keeps all eight columns and
            // indexes 0 to 7 stay valid.
            for (int c = 0; c < m_griglia->cols(); ++c) celle << (m_griglia->item(r, c) ? m_griglia->item(r, c)->text() : QString());
            righe << celle;
        }
        colore = m_griglia->foreColor();
        larghezza0 = m_griglia->colWidth(0);
        return QDialog::Accepted;
    }

    // Static because the registry's factory builds the window and the run disposes of it; the
    // counts outlive it. init resets aperture, inizializzazioni, mostrate, capacita and righe.
    // rigaCorrente, colore and larghezza0 carry over from earlier tests, so each is checked only
    // after a run has set it.
    inline static int aperture = 0, inizializzazioni = 0, mostrate = 0, rigaCorrente = -1, colore = -1, larghezza0 = 0;
    inline static float capacita = -1;  // the capacity of the record the run handed over
    inline static QList<QStringList> righe;
    // Counts the factory's calls. init never resets it, so the test compares it with a value saved
    // just before a run.
    inline static int create = 0;

private:
    shell::Griglia* m_griglia;
};

}  // namespace

// Each test slot starts from init: an English locale, a fresh program context and its own
// registry, and the evaporator form shown with every model selected.
class TestFrmEvaporatorePiastre : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadStepAndTranslation();
    void pairedInputsClearEachOther();
    void standardOnlyBox();
    void blendBoxes();
    void calculateHandsTheSortedListToTheResultWindow();
    void calculateWithoutResultWindowEndsWithTheList();
    void waterEnteringBelowTheEvaporatingTemperatureStopsTheCalculation();
    void condenserLoad();

private:
    // Looks up a control of m_form by object name. It aborts the run with the name when the
    // control is missing, so a renamed control is reported by name instead of surfacing as a null
    // pointer.
    template <class T>
    T* c(const char* nome) const {
        T* w = m_form->findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("control %s missing", nome);
        return w;
    }
    // A click on the check box's indicator.
    static void spunta(QCheckBox* casella) { QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2)); }
    // Sends a synthetic focus event straight to the box. Its focus-in and focus-out handling then
    // runs without the window needing real keyboard focus, which is how blendBoxes simulates
    // entering and leaving a blend box.
    static void fuoco(QLineEdit* casella, QEvent::Type tipo) {
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QCoreApplication::sendEvent(casella, &e);
    }

    std::unique_ptr<shell::LocaleRegionaleDiProva> m_locale;
    std::unique_ptr<testsupport::ProgrammaAvviato> m_programma;
    std::unique_ptr<plate::frmEvaporatorePiastre> m_form;
};

void TestFrmEvaporatorePiastre::init() {
    m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::English, QLocale::UnitedStates));
    m_programma = std::make_unique<testsupport::ProgrammaAvviato>(false, 1);
    // A new registry for each test, so the DatiPT window registered by one test is absent in the
    // others.
    m_programma->ctx().aperture = std::make_shared<shell::RegistroAperture>();
    plate::registraFormPiastre(*m_programma->ctx().aperture);
    // The sub-menu's way: create the registered form, select every model, show it.
    std::unique_ptr<QDialog> form =
        m_programma->ctx().aperture->creaForm(QStringLiteral("frmEvaporatorePiastre"), m_programma->ctx(), nullptr);
    QVERIFY(form);
    // The registry returns a QDialog; the cast holds only because the name "frmEvaporatorePiastre"
    // creates that form. Ownership passes from the local pointer to m_form.
    m_form.reset(static_cast<plate::frmEvaporatorePiastre*>(form.release()));
    auto* modelli = c<QListWidget>("lstModelli");
    for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
    m_form->show();
    // Clears what a previous test's result window recorded, so counts such as mostrate start from
    // 0.
    FintaDatiPT::aperture = FintaDatiPT::inizializzazioni = FintaDatiPT::mostrate = 0;
    FintaDatiPT::capacita = -1;
    FintaDatiPT::righe.clear();
}

// Tears down in the reverse order of init: the form first, then the program whose context it was
// built with, then the locale.
void TestFrmEvaporatorePiastre::cleanup() {
    m_form.reset();
    m_programma.reset();
    m_locale.reset();
}

void TestFrmEvaporatorePiastre::loadStepAndTranslation() {
    QVERIFY(m_form->motore());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("PLATE EVAPORATORS"));
    QCOMPARE(c<QLabel>("lblCap")->text(), QStringLiteral("Cooling capacity [kW]"));
    QCOMPARE(c<QLabel>("lblRefrigerante")->text(), QStringLiteral("Refrigerant"));
    QCOMPARE(c<QCheckBox>("chkSTDOnly")->text(), QStringLiteral("Select standard models only"));
    QCOMPARE(c<QToolButton>("cmdCalcolo")->toolTip(), QStringLiteral("Calculate"));
    QVERIFY(c<QToolButton>("cmdCalcolo")->text().isEmpty());
    // The margin starts at "10"; calculateHandsTheSortedListToTheResultWindow picks index 2 for 20
    // %.
    QCOMPARE(c<QComboBox>("cboMargineFT")->currentText(), QStringLiteral("10"));
    QCOMPARE(c<QLineEdit>("txtTwi")->text(), QStringLiteral("12.0"));
    QCOMPARE(c<QLineEdit>("txtTwu")->text(), QStringLiteral("7.0"));
    QCOMPARE(c<QComboBox>("cmbGas")->currentText(), QStringLiteral("R22"));
    QCOMPARE(m_form->refrigerante(), QStringLiteral("R22"));
    QCOMPARE(c<QComboBox>("cmbFS")->count(), 5);
    QCOMPARE(c<QComboBox>("cmbFS")->itemText(1), QStringLiteral("0.000043"));
    QCOMPARE(c<QComboBox>("cmbFluidi")->currentIndex(), 0);
    QCOMPARE(c<QComboBox>("cmbFluidi")->currentText(), QStringLiteral("Water"));
    QVERIFY(c<QWidget>("picDatiMiscela")->isHidden());
    QVERIFY(c<QLabel>("lbMessaggio")->isHidden());
    // The Tags the print step saves: margin and flow.
    QCOMPARE(c<QComboBox>("cboMargineFT")->property("Tag").toString(), QStringLiteral("Margine"));
    QCOMPARE(c<QLineEdit>("txtqw")->property("Tag").toString(), QStringLiteral("qw:0.00"));
    QCOMPARE(c<QLineEdit>("txtqw")->maxLength(), 6);
    // Loading must not beep.
    QCOMPARE(m_programma->ui().beeps, 0);
}

void TestFrmEvaporatorePiastre::pairedInputsClearEachOther() {
    auto* cap = c<QLineEdit>("txtCap");
    auto* np = c<QLineEdit>("txtNPiastre");
    auto* qw = c<QLineEdit>("txtqw");
    auto* twu = c<QLineEdit>("txtTwu");
    np->setText(QStringLiteral("30"));  // set by code: clears nothing
    QCOMPARE(np->text(), QStringLiteral("30"));
    QTest::keyClicks(cap, QStringLiteral("100"));
    QCOMPARE(cap->text(), QStringLiteral("100"));
    QVERIFY(np->text().isEmpty());
    // Typing a plate count empties the capacity, just as typing a capacity emptied the plate
    // count.
    QTest::keyClicks(np, QStringLiteral("4"));
    QVERIFY(cap->text().isEmpty());
    QCOMPARE(np->text(), QStringLiteral("4"));

    // Flow and outlet temperature are the second pair: typing the flow empties txtTwu.
    QTest::keyClicks(qw, QStringLiteral("12.5"));
    QVERIFY(twu->text().isEmpty());
    QCOMPARE(qw->text(), QStringLiteral("12.5"));
    twu->setText(QStringLiteral("7"));
    QTest::keyClick(twu, Qt::Key_Backspace);  // Backspace counts as typing
    QVERIFY(qw->text().isEmpty());
    QVERIFY(twu->text().isEmpty());
}

// The box starts ticked. Clearing it shows message "8" each time, while ticking shows none. That
// is why the box count goes from 1 to 2 only at the second clearing.
void TestFrmEvaporatorePiastre::standardOnlyBox() {
    auto& ui = m_programma->ui();
    auto* chk = c<QCheckBox>("chkSTDOnly");
    auto* np = c<QLineEdit>("txtNPiastre");
    QVERIFY(chk->isChecked());
    spunta(chk);  // cleared with no capacity: 50 plates proposed
    QVERIFY(!chk->isChecked());
    QCOMPARE(ui.boxes.size(), 1);
    int stile = 0;
    // The expected text comes from the same lookup as the form's, so the test holds whatever the
    // message table says.
    QCOMPARE(ui.boxes[0].text, shell::controllaValore(m_programma->ctx(), stile, 1, QStringLiteral("8")));
    QCOMPARE(ui.boxes[0].style, 0);
    QCOMPARE(np->text(), QStringLiteral("50"));
    QVERIFY(np->isEnabled());

    spunta(chk);  // ticked: emptied and disabled
    QVERIFY(np->text().isEmpty());
    QVERIFY(!np->isEnabled());

    QTest::keyClicks(c<QLineEdit>("txtCap"), QStringLiteral("80"));
    // Once a capacity is typed, no 50-plate proposal is made and the plate count stays locked.
    spunta(chk);  // cleared with a capacity: stays empty and disabled
    QVERIFY(np->text().isEmpty());
    QVERIFY(!np->isEnabled());
    QCOMPARE(ui.boxes.size(), 2);
}

// txtTe is set by code to "3", yet the blend panel shows its own mean temperatures, 2.0 and 40.0;
// the rating boxes txtTe and txtTc keep their texts until a panel box changes.
void TestFrmEvaporatorePiastre::blendBoxes() {
    auto* gas = c<QComboBox>("cmbGas");
    auto* te = c<QLineEdit>("txtTe");
    auto* teMedia = c<QLineEdit>("txtTeMedia");
    auto* teDew = c<QLineEdit>("txtTeDew");
    auto* tcBubble = c<QLineEdit>("txtTcBubble");
    auto* tc = c<QLineEdit>("txtTc");
    te->setText(QStringLiteral("3"));
    gas->setCurrentIndex(gas->findText(QStringLiteral("R407C")));
    QCOMPARE(m_form->refrigerante(), QStringLiteral("R407C"));
    QVERIFY(!c<QWidget>("picDatiMiscela")->isHidden());
    QCOMPARE(teMedia->text(), QStringLiteral("2.0"));
    QCOMPARE(c<QLineEdit>("txtTcMedia")->text(), QStringLiteral("40.0"));
    QVERIFY(!teDew->text().isEmpty());
    QVERIFY(!tcBubble->text().isEmpty());
    QCOMPARE(te->text(), QStringLiteral("3"));  // the rating's boxes keep their texts
    QCOMPARE(tc->text(), QStringLiteral("40"));

    // Leaving a box unchanged writes nothing.
    fuoco(teDew, QEvent::FocusIn);
    fuoco(teDew, QEvent::FocusOut);
    QCOMPARE(te->text(), QStringLiteral("3"));
    // A new dew temperature gives the mean one in txtTe and txtTeMedia.
    fuoco(teDew, QEvent::FocusIn);
    teDew->setText(QStringLiteral("6"));
    fuoco(teDew, QEvent::FocusOut);
    QVERIFY(te->text() != QStringLiteral("3"));
    QCOMPARE(teMedia->text(), te->text());
    // The test only bounds the result: the mean evaporating temperature lies below the typed dew
    // of 6.
    QVERIFY(te->text().toDouble() < 6);
    // The bubble temperature moves the condensing and, in the evaporator, the evaporating side.
    const QString prima = te->text();
    fuoco(tcBubble, QEvent::FocusIn);
    tcBubble->setText(QStringLiteral("30"));
    fuoco(tcBubble, QEvent::FocusOut);
    QVERIFY(tc->text().toDouble() > 30);
    QCOMPARE(c<QLineEdit>("txtTcMedia")->text(), tc->text());
    QVERIFY(te->text() != prima);

    // A single refrigerant hides the blend panel again.
    gas->setCurrentIndex(gas->findText(QStringLiteral("R134a")));
    QVERIFY(c<QWidget>("picDatiMiscela")->isHidden());
}

// Registered only in this test's registry, so only this test's runs reach FintaDatiPT.
void TestFrmEvaporatorePiastre::calculateHandsTheSortedListToTheResultWindow() {
    auto& ctx = m_programma->ctx();
    ctx.aperture->registraForm(QStringLiteral("DatiPT"), [](platform::AppContext&, QWidget* parent) {
        ++FintaDatiPT::create;
        return std::make_unique<FintaDatiPT>(parent);
    });
    spunta(c<QCheckBox>("chkSTDOnly"));
    QTest::keyClicks(c<QLineEdit>("txtCap"), QStringLiteral("100"));
    c<QComboBox>("cboMargineFT")->setCurrentIndex(2);  // 20 %
    QTest::mouseClick(c<QToolButton>("cmdCalcolo"), Qt::LeftButton);

    const shell::clsSel& sel = *ctx.objSel;
    QVERIFY(sel.nSel > 0);
    QCOMPARE(FintaDatiPT::mostrate, 1);
    QCOMPARE(FintaDatiPT::capacita, 100.0f);  // the window got the run's typed inputs
    QCOMPARE(FintaDatiPT::inizializzazioni, 1);
    QCOMPARE(FintaDatiPT::aperture, 0);  // only the plate-count run opens the window's database first
    QCOMPARE(FintaDatiPT::rigaCorrente, 0);
    QCOMPARE(FintaDatiPT::righe.size(), sel.nSel);
    QCOMPARE(FintaDatiPT::colore, 0);
    // With Titolo_0 60 wide this is 885.
    QCOMPARE(FintaDatiPT::larghezza0, 60 * 15 - 15);  // widths from the Titolo labels, in twips
    for (int i = 0; i < sel.nSel; ++i) {
        const shell::RigaSelezione& r = sel.rigaN(i);
        QCOMPARE(FintaDatiPT::righe[i][0], r.Modello);
        QCOMPARE(FintaDatiPT::righe[i][7], shell::testoNumero(r.Listino));
        QVERIFY(r.Qt >= 80 && r.Qt <= 120);
        // Rows arrive sorted by ascending list price.
        if (i > 0) QVERIFY(sel.rigaN(i - 1).Listino <= r.Listino);
    }
    // The busy indicator is balanced once the run ends.
    QCOMPARE(m_programma->ui().busyDepth, 0);

    // The window was closed: the next run loads a fresh one; a plate-count run opens its
    // database first.
    const int prima = FintaDatiPT::create;
    // Typing a plate count empties the capacity, turning the next click into a plate-count run.
    QTest::keyClicks(c<QLineEdit>("txtNPiastre"), QStringLiteral("30"));
    QVERIFY(c<QLineEdit>("txtCap")->text().isEmpty());
    QTest::mouseClick(c<QToolButton>("cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(FintaDatiPT::create, prima + 1);
    QCOMPARE(FintaDatiPT::aperture, 1);
    QCOMPARE(sel.nSel, 3);
    QCOMPARE(FintaDatiPT::righe.size(), 3);
    QCOMPARE(FintaDatiPT::righe[0][1], QStringLiteral("30"));
    QCOMPARE(FintaDatiPT::righe[0][3], QStringLiteral("-"));
}

// No DatiPT is registered here, so the standard run ends with the list in objSel, with no window
// and no box.
void TestFrmEvaporatorePiastre::calculateWithoutResultWindowEndsWithTheList() {
    QTest::mouseClick(c<QToolButton>("cmdCalcolo"), Qt::LeftButton);  // standard run, no capacity
    const shell::clsSel& sel = *m_programma->ctx().objSel;
    QVERIFY(sel.nSel > 10);
    // Even without a window the list is sorted by ascending price.
    for (int i = 1; i < sel.nSel; ++i) QVERIFY(sel.rigaN(i - 1).Listino <= sel.rigaN(i).Listino);
    QVERIFY(m_programma->ui().boxes.isEmpty());
    QCOMPARE(FintaDatiPT::mostrate, 0);
}

void TestFrmEvaporatorePiastre::waterEnteringBelowTheEvaporatingTemperatureStopsTheCalculation() {
    // A flow typed with the water entering at 1 degC against evaporation at 2 degC: the water
    // cannot give heat, so no model is listed (a negative capacity is no result); one stop box.
    QTest::keyClicks(c<QLineEdit>("txtqw"), QStringLiteral("5"));
    QVERIFY(c<QLineEdit>("txtTwu")->text().isEmpty());
    c<QLineEdit>("txtTwi")->setText(QStringLiteral("1"));
    QTest::mouseClick(c<QToolButton>("cmdCalcolo"), Qt::LeftButton);
    const auto& boxes = m_programma->ui().boxes;
    QCOMPARE(boxes.size(), 1);
    int stile = 1;
    QVERIFY(boxes[0].text.contains(shell::getMessaggio(m_programma->ctx(), stile, QStringLiteral("PETwiTe"))));
    // The stop leaves the selection empty.
    QCOMPARE(m_programma->ctx().objSel->nSel, 0);
    QCOMPARE(FintaDatiPT::mostrate, 0);
}

// Built directly on the stack rather than through the registry, so its models are selected by hand
// and the run is started by calling the slot, with the form never shown.
void TestFrmEvaporatorePiastre::condenserLoad() {
    plate::frmCondensatoriPiastre form(m_programma->ctx());
    QCOMPARE(form.windowTitle(), QStringLiteral("PLATE CONDENSERS"));
    auto* twi = form.findChild<QLineEdit*>(QStringLiteral("txtTwi"));
    auto* twu = form.findChild<QLineEdit*>(QStringLiteral("txtTwu"));
    // The condenser's water warms, 30 to 35, where the evaporator's cools, 12 to 7.
    QCOMPARE(twi->text(), QStringLiteral("30.0"));
    QCOMPARE(twu->text(), QStringLiteral("35.0"));
    QVERIFY(!form.findChild<QLineEdit*>(QStringLiteral("txtNPiastre"))->isEnabled());
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblRefrigerante"))->text(), QStringLiteral("Refrigerant side"));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblGas"))->text(), QStringLiteral("Refrigerant"));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblqw"))->text(), QStringLiteral("Fluid flow [m³/h]"));
    auto* modelli = form.findChild<QListWidget*>(QStringLiteral("lstModelli"));
    for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
    // A condenser with the flow given: the outlet box empties and the run still goes.
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("txtqw")), QStringLiteral("10"));
    QVERIFY(twu->text().isEmpty());
    form.cmdCalcolo_Click();
    QVERIFY(m_programma->ctx().objSel->nSel > 0);
    // The first listed row belongs to series "C".
    QCOMPARE(m_programma->ctx().objSel->rigaN(0).Serie, QStringLiteral("C"));
}

// Creates the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestFrmEvaporatorePiastre)
#include "test_frmEvaporatorePiastre.moc"
