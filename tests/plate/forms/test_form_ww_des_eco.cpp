// The plate water/water, desuperheater and economizer forms filled as a user would: load step and
// translation, paired boxes and the decimal comma, the standard-only box, the blend boxes that set
// the temperatures the rating takes, and the calculate button handing the sorted list over.
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "ProgrammaAvviato.h"
#include "plate/rating/forms/ControlliPiastre.h"
#include "plate/rating/forms/FormRegistrati.h"
#include "plate/rating/forms/frmDesurriscaldatorePiastre.h"
#include "plate/rating/forms/frmEconomizzatorePiastre.h"
#include "plate/rating/forms/frmScambiatoriPWW.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

namespace {

// Records the hand-off instead of showing a result window.
struct Consegne : famiglia::ConsegnaRisultati {
    int preparazioni = 0;
    QList<famiglia::RisultatoSelezione> consegne;
    void prepara(bool) override { ++preparazioni; }
    void consegna(const famiglia::RisultatoSelezione& r) override { consegne << r; }
};

// The water/water result window as the results library provides it: 11 title labels, the grid,
// the hand-off operations. It records what the run gave it and closes as soon as it is shown.
class FintaDatiSP : public QDialog,
                    public famiglia::FinestraRisultati,
                    public famiglia::RiceveIngressiDi<plate::IngressiWW> {
public:
    explicit FintaDatiSP(QWidget* parent) : QDialog(parent) {
        for (int i = 0; i < 11; ++i) {
            auto* t = new QLabel(this);
            t->setObjectName(QStringLiteral("Titolo_%1").arg(i));
            t->setGeometry(i * 70, 0, 70, 20);
        }
        m_griglia = new shell::Griglia(this);
        m_griglia->setObjectName(QStringLiteral("grModelli"));
        m_griglia->setCols(11);
    }
    shell::Griglia& grModelli() override { return *m_griglia; }
    void impostaIngressi(const plate::IngressiWW& in) override { modelli = in.modelli; }
    void initDB() override {}
    void initDati(int) override { ++inizializzazioni; }
    void setCalcStandard(bool v) override { calcStandard = v; }
    int exec() override {
        righe = m_griglia->rows();
        prezzo0 = m_griglia->item(0, 10) ? m_griglia->item(0, 10)->text() : QString();
        return QDialog::Accepted;
    }

    inline static int inizializzazioni = 0, righe = 0;
    inline static bool calcStandard = false;
    inline static QString prezzo0;
    inline static QStringList modelli;  // the models of the record the run handed over

private:
    shell::Griglia* m_griglia;
};

}  // namespace

class TestFinestrePiastre2 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registeredForms();
    void waterWaterLoad();
    void waterWaterPairedBoxesAndComma();
    void waterWaterCalculate();
    void waterWaterHandsTheListToItsResultWindow();
    void waterWaterListsNoPackOverItsLargestDrops();
    void waterWaterTemperatureRowOfTheWrongSignStopsSilently();
    void desuperheaterBlendSetsTheCondensingTemperature();
    void desuperheaterPairedBoxesAndStandardBox();
    void economizerDewFollowsTheEvaporatingTemperature();
    void economizerBlendBoxes();
    void economizerPairedBoxesAndStandardBox();
    void economizerCalculate();
    void impossibleInputsStopTheCalculationWithTheirMessage();

private:
    template <class Form>
    std::unique_ptr<Form> crea() {
        auto form = std::make_unique<Form>(ctx(), nullptr);
        auto* modelli = form->template findChild<QListWidget*>(QStringLiteral("lstModelli"));
        for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
        form->setConsegna(&m_consegne);
        form->show();
        return form;
    }
    template <class T>
    static T* c(const QWidget* form, const char* nome) {
        T* w = shell::findControlAs<T>(form, QString::fromLatin1(nome));
        if (!w) qFatal("control %s missing", nome);
        return w;
    }
    static void scrivi(QLineEdit* casella, const QString& testo) {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }
    // Focus in, a new text, focus out: what the user does in a blend box.
    static void cambia(QLineEdit* casella, const QString& testo) {
        QFocusEvent dentro(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(casella, &dentro);
        casella->setText(testo);
        QFocusEvent fuori(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(casella, &fuori);
    }
    static void spunta(QCheckBox* casella) {
        QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2));
    }
    platform::AppContext& ctx() { return m_programma->ctx(); }
    testsupport::FakeUi& ui() { return m_programma->ui(); }
    QString messaggioOtto() {
        int stile = 0;
        return shell::controllaValore(ctx(), stile, 1, QStringLiteral("8"));
    }

    std::unique_ptr<shell::LocaleRegionaleDiProva> m_locale;
    std::unique_ptr<testsupport::ProgrammaAvviato> m_programma;
    Consegne m_consegne;
};

void TestFinestrePiastre2::init() {
    m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::English, QLocale::UnitedStates));
    m_programma = std::make_unique<testsupport::ProgrammaAvviato>(false, 1);
    m_consegne = Consegne();
}

void TestFinestrePiastre2::cleanup() {
    m_programma.reset();
    m_locale.reset();
}

void TestFinestrePiastre2::registeredForms() {
    shell::RegistroAperture registro;
    plate::registraFormPiastre(registro);
    for (const char* nome : {"frmScambiatoriPWW", "frmDesurriscaldatorePiastre", "frmEconomizzatorePiastre"}) {
        std::unique_ptr<QDialog> form = registro.creaForm(QString::fromLatin1(nome), ctx(), nullptr);
        QVERIFY2(form, nome);
        QCOMPARE(form->objectName(), QString::fromLatin1(nome));
        QVERIFY(shell::findControl(form.get(), QStringLiteral("lstModelli")));
    }
}

void TestFinestrePiastre2::waterWaterLoad() {
    auto f = crea<plate::frmScambiatoriPWW>();
    QVERIFY(f->motore());
    QCOMPARE(f->windowTitle(), QStringLiteral("PLATE WATER/WATER HEAT EXCHANGERS"));
    QCOMPARE(c<QLabel>(f.get(), "lblPrimario")->text(), QStringLiteral("Primary (cold)"));
    QCOMPARE(c<QLabel>(f.get(), "lblDpwMaxC")->text(), QStringLiteral("Max. pressure drop [kPa]"));
    QCOMPARE(c<QLabel>(f.get(), "lblModelli")->text(), QStringLiteral("Available models"));
    QCOMPARE(c<QToolButton>(f.get(), "Tasti")->toolTip(), QStringLiteral("Exit"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwiPri")->text(), QStringLiteral("25.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwuPri")->text(), QStringLiteral("30.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwiSec")->text(), QStringLiteral("35.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwuSec")->text(), QStringLiteral("30.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtDpwMaxF")->text(), QStringLiteral("35"));
    // No margin is chosen: no run reads one.
    QCOMPARE(c<QComboBox>(f.get(), "cboMargineFT")->currentIndex(), -1);
    QCOMPARE(c<QComboBox>(f.get(), "cmbFSSec")->count(), 5);
    QCOMPARE(c<QComboBox>(f.get(), "cmbFluidiPri")->currentText(), QStringLiteral("Water"));
    QCOMPARE(c<QComboBox>(f.get(), "cmbFluidiSec")->currentText(), QStringLiteral("Water"));
    // The Tags the print step saves.
    QCOMPARE(shell::tagOf(c<QComboBox>(f.get(), "cboMargineFT")), QStringLiteral("Margine"));
    QCOMPARE(shell::tagOf(c<QLineEdit>(f.get(), "txtqwPri")), QStringLiteral("qw:0.00"));
    QCOMPARE(shell::tagOf(c<QLineEdit>(f.get(), "txtqwSec")), QStringLiteral("qw:0.00"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtqwSec")->maxLength(), 6);
}

void TestFinestrePiastre2::waterWaterPairedBoxesAndComma() {
    auto f = crea<plate::frmScambiatoriPWW>();
    scrivi(c<QLineEdit>(f.get(), "txtqwPri"), QStringLiteral("3"));
    QVERIFY(c<QLineEdit>(f.get(), "txtTwuPri")->text().isEmpty());
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwuSec")->text(), QStringLiteral("30.0"));
    scrivi(c<QLineEdit>(f.get(), "txtTwuSec"), QStringLiteral("29"));
    QVERIFY(c<QLineEdit>(f.get(), "txtqwSec")->text().isEmpty());
    c<QLineEdit>(f.get(), "txtNPiastre")->setText(QStringLiteral("20"));
    QTest::keyClick(c<QLineEdit>(f.get(), "txtCap"), Qt::Key_Backspace);
    QVERIFY(c<QLineEdit>(f.get(), "txtNPiastre")->text().isEmpty());
    // Under a decimal point a typed "." stays.
    scrivi(c<QLineEdit>(f.get(), "txtDpwMaxF"), QStringLiteral("30.5"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtDpwMaxF")->text(), QStringLiteral("30.5"));

    // Under a decimal comma a typed "." is entered as ",".
    f.reset();
    m_locale.reset();
    m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::Italian, QLocale::Italy));
    f = crea<plate::frmScambiatoriPWW>();
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwiPri")->text(), QStringLiteral("25,0"));
    scrivi(c<QLineEdit>(f.get(), "txtDpwMaxF"), QStringLiteral("30.5"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtDpwMaxF")->text(), QStringLiteral("30,5"));
    QCOMPARE(plate::limitePerdita(f->ingressi().dpMaxF), 30.5f);
}

void TestFinestrePiastre2::waterWaterCalculate() {
    auto f = crea<plate::frmScambiatoriPWW>();
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    QCOMPARE(ui().boxes.size(), 1);
    QCOMPARE(ui().boxes[0].text, messaggioOtto());
    QCOMPARE(c<QLineEdit>(f.get(), "txtNPiastre")->text(), QStringLiteral("50"));
    scrivi(c<QLineEdit>(f.get(), "txtCap"), QStringLiteral("50"));
    QVERIFY(c<QLineEdit>(f.get(), "txtNPiastre")->text().isEmpty());
    QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(m_consegne.consegne.size(), 1);
    const int limitate = int(m_consegne.consegne[0].righe.size());
    QVERIFY(limitate > 0);
    for (const QStringList& r : m_consegne.consegne[0].righe) QVERIFY(r[6].toDouble() <= 35);

    // A larger largest drop lets more rows through.
    scrivi(c<QLineEdit>(f.get(), "txtDpwMaxF"), QStringLiteral("1000"));
    scrivi(c<QLineEdit>(f.get(), "txtDpwMaxC"), QStringLiteral("1000"));
    QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(m_consegne.consegne.size(), 2);
    QVERIFY(int(m_consegne.consegne[1].righe.size()) > limitate);
}

void TestFinestrePiastre2::waterWaterHandsTheListToItsResultWindow() {
    ctx().aperture = std::make_shared<shell::RegistroAperture>();
    ctx().aperture->registraForm(QStringLiteral("DatiSP"), [](platform::AppContext&, QWidget* parent) {
        return std::unique_ptr<QDialog>(new FintaDatiSP(parent));
    });
    FintaDatiSP::inizializzazioni = FintaDatiSP::righe = 0;
    FintaDatiSP::calcStandard = false;
    plate::frmScambiatoriPWW f(ctx());
    c<QListWidget>(&f, "lstModelli")->item(1)->setSelected(true);  // P15
    // The standard run without a capacity, through the window registered under "DatiSP".
    f.cmdCalcolo_Click();
    QVERIFY(FintaDatiSP::righe > 0);
    QCOMPARE(FintaDatiSP::modelli, QStringList{QStringLiteral("P15")});  // the run's typed inputs
    QCOMPARE(FintaDatiSP::inizializzazioni, 1);
    QVERIFY(FintaDatiSP::calcStandard);
    QCOMPARE(FintaDatiSP::prezzo0, shell::testoNumero(ctx().objSel->rigaN(0).Listino));
}

void TestFinestrePiastre2::waterWaterListsNoPackOverItsLargestDrops() {
    // Cold water 5 degC at 50 m3/h, hot water 60 -> 55 degC, largest drops 100 / 100 kPa: the
    // flow limit leaves P30 30 and 40 plates at about 2,000 kPa on the hot side, which no run
    // lists; P30 50 plates stays at 76 / 77 kPa.
    auto f = crea<plate::frmScambiatoriPWW>();
    scrivi(c<QLineEdit>(f.get(), "txtTwiPri"), QStringLiteral("5"));
    scrivi(c<QLineEdit>(f.get(), "txtqwPri"), QStringLiteral("50"));
    scrivi(c<QLineEdit>(f.get(), "txtTwiSec"), QStringLiteral("60"));
    scrivi(c<QLineEdit>(f.get(), "txtTwuSec"), QStringLiteral("55"));
    scrivi(c<QLineEdit>(f.get(), "txtDpwMaxF"), QStringLiteral("100"));
    scrivi(c<QLineEdit>(f.get(), "txtDpwMaxC"), QStringLiteral("100"));
    QVERIFY(c<QLineEdit>(f.get(), "txtTwuPri")->text().isEmpty());
    auto calcolaERighe = [&] {
        const qsizetype prima = m_consegne.consegne.size();
        QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
        return m_consegne.consegne.size() > prima ? m_consegne.consegne.last().righe
                                                  : decltype(m_consegne.consegne.last().righe){};
    };
    auto piastre = [](const auto& righe) {
        QStringList p;
        for (const QStringList& r : righe)
            if (r[0] == QLatin1String("P30")) p << r[1];
        return p;
    };
    const QStringList p50{"P30", "50", "1460.0", "-", "50.00", "59.80", "76", "77", "30.0", "38.6"};

    // The standard run with every model.
    const auto standard = calcolaERighe();
    QVERIFY(!standard.empty());
    const QStringList listate = piastre(standard);
    QVERIFY(!listate.contains(QStringLiteral("30")) && !listate.contains(QStringLiteral("40")));
    QVERIFY(listate.contains(QStringLiteral("50")));
    for (const QStringList& r : standard) {
        QVERIFY2(r[6].toDouble() <= 100 && r[7].toDouble() <= 100, qPrintable(r.join(QLatin1Char(' '))));
        if (r[0] == QLatin1String("P30") && r[1] == QLatin1String("50")) QCOMPARE(r.mid(0, 10), p50);
    }

    // A typed plate count: 30 plates lists nothing ("2"), 50 plates the row of the standard run.
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    scrivi(c<QLineEdit>(f.get(), "txtNPiastre"), QStringLiteral("30"));
    ui().boxes.clear();
    QVERIFY(calcolaERighe().empty());
    QCOMPARE(ui().boxes.size(), 1);
    int stile = 1;
    QCOMPARE(ui().boxes[0].text, shell::getMessaggio(ctx(), stile, QStringLiteral("2")) + QStringLiteral("\r\n\r\n"));
    scrivi(c<QLineEdit>(f.get(), "txtNPiastre"), QStringLiteral("50"));
    const auto cinquanta = calcolaERighe();
    QCOMPARE(cinquanta.size(), size_t(1));
    QCOMPARE(cinquanta[0].mid(0, 10), p50);
}

void TestFinestrePiastre2::waterWaterTemperatureRowOfTheWrongSignStopsSilently() {
    // Hot side 35.4 -> 34.6 degC: both whole numbers are 35, so the row of the hot drop's wrong
    // sign holds with 0.8 K, within the 0.5-60 K of its message; the click stops without a box.
    auto f = crea<plate::frmScambiatoriPWW>();
    scrivi(c<QLineEdit>(f.get(), "txtCap"), QStringLiteral("50"));
    scrivi(c<QLineEdit>(f.get(), "txtTwiSec"), QStringLiteral("35.4"));
    scrivi(c<QLineEdit>(f.get(), "txtTwuSec"), QStringLiteral("34.6"));
    QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(ui().boxes.size(), 0);
    QCOMPARE(m_consegne.preparazioni, 0);
    QCOMPARE(ctx().objSel->nSel, 0);

    // 35.6 -> 34.6 rounds to 36 and 35: the same run goes on.
    scrivi(c<QLineEdit>(f.get(), "txtTwiSec"), QStringLiteral("35.6"));
    QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(m_consegne.preparazioni, 1);
}

void TestFinestrePiastre2::desuperheaterBlendSetsTheCondensingTemperature() {
    auto f = crea<plate::frmDesurriscaldatorePiastre>();
    QCOMPARE(f->windowTitle(), QStringLiteral("PLATE DESUPERHEATERS"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTwi")->text(), QStringLiteral("40.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTc")->text(), QStringLiteral("50"));
    QCOMPARE(shell::tagOf(c<QComboBox>(f.get(), "cmbFluidi")), QStringLiteral("Fluidi"));
    QVERIFY(c<QWidget>(f.get(), "picDatiMiscela")->isHidden());
    QVERIFY(!c<QLineEdit>(f.get(), "txtTc")->isHidden());

    // A blend: the panel covers the condensing box, which takes the mean temperature it shows.
    c<QComboBox>(f.get(), "cmbGas")->setCurrentText(QStringLiteral("R407C"));
    QCOMPARE(f->refrigerante(), QStringLiteral("R407C"));
    QVERIFY(!c<QWidget>(f.get(), "picDatiMiscela")->isHidden());
    QVERIFY(c<QLineEdit>(f.get(), "txtTc")->isHidden());
    QCOMPARE(c<QLineEdit>(f.get(), "txtTcMedia")->text(), QStringLiteral("40.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTc")->text(), QStringLiteral("40.0"));
    // R407C boils below its mean temperature.
    QVERIFY(shell::localeRegionale().toDouble(c<QLineEdit>(f.get(), "txtTcBubble")->text()) < 40);
    QCOMPARE(f->ingressi().Tc, 40.0f);

    // A new bubble temperature gives the mean one, which the rating then takes.
    cambia(c<QLineEdit>(f.get(), "txtTcBubble"), QStringLiteral("45.0"));
    const QString media = c<QLineEdit>(f.get(), "txtTcMedia")->text();
    QVERIFY(shell::localeRegionale().toDouble(media) > 45);
    QCOMPARE(c<QLineEdit>(f.get(), "txtTc")->text(), media);
    QCOMPARE(f->ingressi().Tc, float(shell::localeRegionale().toDouble(media)));

    c<QComboBox>(f.get(), "cmbGas")->setCurrentText(QStringLiteral("R22"));
    QVERIFY(c<QWidget>(f.get(), "picDatiMiscela")->isHidden());
    QVERIFY(!c<QLineEdit>(f.get(), "txtTc")->isHidden());
}

void TestFinestrePiastre2::desuperheaterPairedBoxesAndStandardBox() {
    auto f = crea<plate::frmDesurriscaldatorePiastre>();
    auto* np = c<QLineEdit>(f.get(), "txtNPiastre");
    QVERIFY(!np->isEnabled());
    // Cleared: message "8", then 50 plates proposed even with an absorbed power typed.
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    QCOMPARE(ui().boxes.size(), 1);
    QCOMPARE(ui().boxes[0].text, messaggioOtto());
    QCOMPARE(np->text(), QStringLiteral("50"));
    QVERIFY(np->isEnabled());
    // A plate count typed keeps the absorbed power; an absorbed power typed drops the count.
    scrivi(np, QStringLiteral("24"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtPa")->text(), QStringLiteral("35"));
    scrivi(c<QLineEdit>(f.get(), "txtPa"), QStringLiteral("25"));
    QVERIFY(np->text().isEmpty());
    scrivi(c<QLineEdit>(f.get(), "txtqw"), QStringLiteral("4"));
    QVERIFY(c<QLineEdit>(f.get(), "txtTwu")->text().isEmpty());

    QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(m_consegne.preparazioni, 1);

    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    QVERIFY(np->text().isEmpty());
    QVERIFY(!np->isEnabled());
}

void TestFinestrePiastre2::economizerDewFollowsTheEvaporatingTemperature() {
    auto f = crea<plate::frmEconomizzatorePiastre>();
    QCOMPARE(f->windowTitle(), QStringLiteral("PLATE ECONOMIZERS"));
    QCOMPARE(c<QListWidget>(f.get(), "lstModelli")->count(), 1);
    // A single refrigerant: the hidden dew box holds the evaporating temperature.
    QCOMPARE(c<QLineEdit>(f.get(), "txtTeDew")->text(), QStringLiteral("2"));
    scrivi(c<QLineEdit>(f.get(), "txtTe"), QStringLiteral("-5"));
    QCOMPARE(f->ingressi().Te, -5.0f);
    QCOMPARE(f->ingressi().TeDew, -5.0f);
    c<QComboBox>(f.get(), "cmbGas")->setCurrentText(QStringLiteral("R134a"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTeDew")->text(), QStringLiteral("-5"));
    // Typing a pressure empties the temperatures, the dew one with them.
    scrivi(c<QLineEdit>(f.get(), "txtPe"), QStringLiteral("3"));
    QVERIFY(c<QLineEdit>(f.get(), "txtTe")->text().isEmpty());
    QVERIFY(c<QLineEdit>(f.get(), "txtTeDew")->text().isEmpty());
    scrivi(c<QLineEdit>(f.get(), "txtTe"), QStringLiteral("1"));
    QVERIFY(c<QLineEdit>(f.get(), "txtPe")->text().isEmpty());
    QCOMPARE(c<QLineEdit>(f.get(), "txtTeDew")->text(), QStringLiteral("1"));
}

void TestFinestrePiastre2::economizerBlendBoxes() {
    auto f = crea<plate::frmEconomizzatorePiastre>();
    scrivi(c<QLineEdit>(f.get(), "txtTc"), QStringLiteral("45"));
    c<QComboBox>(f.get(), "cmbGas")->setCurrentText(QStringLiteral("R404A"));
    QVERIFY(!c<QWidget>(f.get(), "picTempVapore")->isHidden());
    QVERIFY(!c<QWidget>(f.get(), "picTempLiquido")->isHidden());
    QVERIFY(c<QLineEdit>(f.get(), "txtTc")->isHidden());
    // The covered boxes take the mean temperatures the panels show.
    QCOMPARE(c<QLineEdit>(f.get(), "txtTe")->text(), QStringLiteral("2.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTc")->text(), QStringLiteral("40.0"));
    QVERIFY(!c<QLineEdit>(f.get(), "txtTeDew")->text().isEmpty());

    // A new mean condensing temperature is the one rated, and the bubble one follows it.
    const QString bolla = c<QLineEdit>(f.get(), "txtTcBubble")->text();
    cambia(c<QLineEdit>(f.get(), "txtTcMedia"), QStringLiteral("45.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTc")->text(), QStringLiteral("45.0"));
    QVERIFY(c<QLineEdit>(f.get(), "txtTcBubble")->text() != bolla);
    QCOMPARE(f->ingressi().Tc, 45.0f);
    // A new dew temperature gives the mean evaporating one, which the rating takes.
    cambia(c<QLineEdit>(f.get(), "txtTeDew"), QStringLiteral("0.0"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTe")->text(), c<QLineEdit>(f.get(), "txtTeMedia")->text());
    QCOMPARE(f->ingressi().TeDew, 0.0f);
}

void TestFinestrePiastre2::economizerPairedBoxesAndStandardBox() {
    auto f = crea<plate::frmEconomizzatorePiastre>();
    auto* np = c<QLineEdit>(f.get(), "txtNPiastre");
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));  // ticked at start: now cleared
    QCOMPARE(ui().boxes.size(), 1);
    QVERIFY(np->isEnabled());
    QVERIFY(np->text().isEmpty());
    scrivi(np, QStringLiteral("30"));
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    QVERIFY(np->text().isEmpty());
    QVERIFY(!np->isEnabled());
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    QVERIFY(np->isEnabled());
    QVERIFY(np->text().isEmpty());

    scrivi(c<QLineEdit>(f.get(), "txtql"), QStringLiteral("900"));
    QVERIFY(c<QLineEdit>(f.get(), "txtTSub")->text().isEmpty());
    scrivi(c<QLineEdit>(f.get(), "txtTSub"), QStringLiteral("12"));
    QVERIFY(c<QLineEdit>(f.get(), "txtql")->text().isEmpty());

    // Under a decimal comma a "." typed into a filtered box is a comma; the subcooled temperature
    // takes its keys as typed.
    f.reset();
    m_locale.reset();
    m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::Italian, QLocale::Italy));
    f = crea<plate::frmEconomizzatorePiastre>();
    scrivi(c<QLineEdit>(f.get(), "txtPe"), QStringLiteral("4.5"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtPe")->text(), QStringLiteral("4,5"));
    scrivi(c<QLineEdit>(f.get(), "txtTSub"), QStringLiteral("9.5"));
    QCOMPARE(c<QLineEdit>(f.get(), "txtTSub")->text(), QStringLiteral("9.5"));
}

void TestFinestrePiastre2::economizerCalculate() {
    auto f = crea<plate::frmEconomizzatorePiastre>();
    spunta(c<QCheckBox>(f.get(), "chkSTDOnly"));
    scrivi(c<QLineEdit>(f.get(), "txtCap"), QStringLiteral("10"));
    QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
    QCOMPARE(m_consegne.consegne.size(), 1);
    for (const QStringList& r : m_consegne.consegne[0].righe) {
        QCOMPARE(r[0], QStringLiteral("P7"));
        QVERIFY(r[2].toDouble() >= 9 && r[2].toDouble() <= 15);
    }
}

void TestFinestrePiastre2::impossibleInputsStopTheCalculationWithTheirMessage() {
    // Typed into the windows and calculated: one stop box with the check's text, nothing rated.
    auto testo = [this](const char* chiave) {
        int stile = 1;
        return shell::getMessaggio(ctx(), stile, QString::fromLatin1(chiave));
    };
    {
        // Desuperheater: water 45 -> 40 degC, cooling while it takes the gas heat.
        auto f = crea<plate::frmDesurriscaldatorePiastre>();
        scrivi(c<QLineEdit>(f.get(), "txtTwi"), QStringLiteral("45"));
        scrivi(c<QLineEdit>(f.get(), "txtTwu"), QStringLiteral("40"));
        QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
        QCOMPARE(ui().boxes.size(), 1);
        QVERIFY(ui().boxes[0].text.contains(testo("DESDtw")));
        QCOMPARE(m_consegne.preparazioni, 0);
    }
    ui().boxes.clear();
    {
        // Economizer: liquid "subcooled" to 45 degC above a condensing temperature of 40 degC.
        auto f = crea<plate::frmEconomizzatorePiastre>();
        scrivi(c<QLineEdit>(f.get(), "txtCap"), QStringLiteral("10"));
        scrivi(c<QLineEdit>(f.get(), "txtTSub"), QStringLiteral("45"));
        QTest::mouseClick(c<QToolButton>(f.get(), "cmdCalcolo"), Qt::LeftButton);
        QCOMPARE(ui().boxes.size(), 1);
        QVERIFY(ui().boxes[0].text.contains(testo("ECOTSub")));
        QCOMPARE(m_consegne.preparazioni, 0);
        QCOMPARE(m_consegne.consegne.size(), 0);
    }
}

QTEST_MAIN(TestFinestrePiastre2)
#include "test_form_ww_des_eco.moc"
