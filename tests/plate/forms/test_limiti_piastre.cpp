// Duties beyond what the catalogue and the refrigerant tables hold, typed into the real plate input
// forms as a user types them: a plate count outside a model's catalogue range rates that model no
// more (none left: message "2"), a condensing or evaporating temperature above the last row of the
// refrigerant's saturation table and an evaporating temperature at or above the condensing one are
// refused before any rating, the message naming the limit. Beside each refused duty its reference,
// which lists the rows it listed before these checks, figure for figure.
#include "FormPiastreAperta.h"
#include "ProgrammaAvviato.h"

#include "famiglia/forms/FormSelezione.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Records the hand-off of a run instead of showing a result window.
struct Consegna : famiglia::ConsegnaRisultati {
    std::vector<famiglia::RisultatoSelezione> consegne;
    void prepara(bool) override {}
    void consegna(const famiglia::RisultatoSelezione& r) override { consegne.push_back(r); }
};

// A plate input form opened as the plate sub-menu opens it (every model chosen), in English, under
// a regional setting with "." decimals.
struct Form {
    explicit Form(const QString& nome) : programma(false, 1) {
        form = testpiastre::apriFormPiastre(programma, nome, consegna);
    }

    // "name=value": a box typed over (its whole text selected first; an empty value empties it),
    // a refrigerant chosen from its list, the standard-only box clicked into the state given.
    void imposta(const QString& impostazione) {
        const QString nome = impostazione.section(QLatin1Char('='), 0, 0);
        const QString valore = impostazione.section(QLatin1Char('='), 1);
        QWidget* w = form->findChild<QWidget*>(nome);
        QVERIFY2(w, qPrintable(nome));
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            const QStringList scelti = valore.split(QLatin1Char('|'));
            for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(scelti.contains(l->item(i)->text()));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int n = c->findText(valore);
            QVERIFY2(n >= 0, qPrintable(impostazione));
            c->setCurrentIndex(n);
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            if (b->isChecked() != (valore == QLatin1String("1"))) b->click();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QVERIFY2(e->isEnabled(), qPrintable(nome));
            e->setFocus();
            e->selectAll();
            if (valore.isEmpty())
                QTest::keyClick(e, Qt::Key_Delete);
            else
                QTest::keyClicks(e, valore);
            QCOMPARE(e->text(), valore);
        }
    }
    // Types the duty, clicks the calculate button; the boxes shown before the click (the
    // standard-only box's notice) are left out of `ui().boxes`.
    void calcola(const QStringList& dovere) {
        for (const QString& i : dovere) imposta(i);
        programma.ui().boxes.clear();
        form->findChild<QToolButton*>(QStringLiteral("cmdCalcolo"))->click();
    }
    // The rows the run listed, each as its grid cells joined by blanks; none when it listed nothing.
    QStringList righe() const {
        QStringList r;
        if (!consegna.consegne.empty())
            for (const QStringList& celle : consegna.consegne.back().righe) r << celle.join(QLatin1Char(' '));
        return r;
    }
    QString messaggio(const char* chiave) {
        int stile = 1;
        return shell::getMessaggio(programma.ctx(), stile, QString::fromLatin1(chiave));
    }
    QStringList messaggi() {
        QStringList m;
        for (const testsupport::FakeUi::Box& b : programma.ui().boxes) m << b.text;
        return m;
    }

    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    testsupport::ProgrammaAvviato programma;
    Consegna consegna;
    std::unique_ptr<famiglia::FormSelezione> form;
};

}  // namespace

class TestLimitiPiastre : public QObject {
    Q_OBJECT

private slots:
    void plateCountOutsideTheCatalogue_data();
    void plateCountOutsideTheCatalogue();
    void refrigerantTemperatures_data();
    void refrigerantTemperatures();
};

// The plate-count run of every plate form: a model is rated only at a count within its catalogue
// range (P7 10-60, P15 10-120, P30 20-200); with none left the run says message "2" and lists
// nothing. Empty expected rows: refused.
void TestLimitiPiastre::plateCountOutsideTheCatalogue_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("dovere");
    QTest::addColumn<QStringList>("attese");

    const QStringList conta{"chkSTDOnly=0", "txtCap="};
    const QStringList des{"chkSTDOnly=0"};  // the absorbed power of the form as it opens, 35 kW
    struct Riga {
        const char* nome;
        const char* form;
        QStringList dovere;
        QStringList attese;
    };
    const Riga righe[] = {
        {"evaporator 100 plates: P7 (10-60) left out", "frmEvaporatorePiastre", conta + QStringList{"txtNPiastre=100"},
         {"P15 100 175.0 - 3785 30.03 43 2505 7.0", "P30 100 364.1 - 7877 62.49 52 5575 7.0"}},
        {"evaporator 1000 plates", "frmEvaporatorePiastre", conta + QStringList{"txtNPiastre=1000"}, {}},
        {"evaporator 4 plates", "frmEvaporatorePiastre", conta + QStringList{"txtNPiastre=4"}, {}},
        {"evaporator 50 plates (reference)", "frmEvaporatorePiastre", conta + QStringList{"txtNPiastre=50"},
         {"P7 50 34.9 - 755 5.99 24 685 7.0", "P15 50 90.1 - 1949 15.47 41 1535 7.0",
          "P30 50 187.4 - 4053 32.16 34 3505 7.0"}},
        {"condenser 1000 plates", "frmCondensatoriPiastre", conta + QStringList{"txtNPiastre=1000"}, {}},
        {"condenser 50 plates (reference)", "frmCondensatoriPiastre", conta + QStringList{"txtNPiastre=50"},
         {"P7 50 43.0 - 801 7.45 20 685 35.0", "P15 50 98.1 - 1827 16.99 28 1535 35.0",
          "P30 50 192.6 - 3586 33.34 21 3505 35.0"}},
        {"desuperheater 4 plates", "frmDesurriscaldatorePiastre", des + QStringList{"txtNPiastre=4"}, {}},
        {"desuperheater 50 plates (reference)", "frmDesurriscaldatorePiastre", des + QStringList{"txtNPiastre=50"},
         {"P7 50 36.9 5.3 2582 6.41 13 55 685 45.0"}},
        {"water/water 4 plates", "frmScambiatoriPWW", conta + QStringList{"txtNPiastre=4"}, {}},
        {"water/water 50 plates (reference)", "frmScambiatoriPWW", conta + QStringList{"txtNPiastre=50"},
         {"P15 50 84.6 - 14.15 14.15 32 30 30.2 29.8 1535", "P30 50 189.9 - 32.79 32.91 32 30 30.0 30.0 3505"}},
        {"economizer P7 70 plates", "frmEconomizzatorePiastre", conta + QStringList{"txtNPiastre=70"}, {}},
        {"economizer P7 50 plates (reference)", "frmEconomizzatorePiastre", conta + QStringList{"txtNPiastre=50"},
         {"P7 50 68.0 0.0 10.0 6478 22 685"}},
    };
    for (const Riga& r : righe) QTest::newRow(r.nome) << QString::fromLatin1(r.form) << r.dovere << r.attese;
}

void TestLimitiPiastre::plateCountOutsideTheCatalogue() {
    QFETCH(QString, form);
    QFETCH(QStringList, dovere);
    QFETCH(QStringList, attese);
    Form f(form);
    f.calcola(dovere);
    QCOMPARE(f.righe(), attese);
    if (attese.isEmpty()) {
        QCOMPARE(f.messaggi(), QStringList{f.messaggio("2") + QStringLiteral("\r\n\r\n")});
        QCOMPARE(f.programma.ui().boxes[0].style, platform::vbInformation);
    }
}

// Condensing and evaporating temperatures within the refrigerant's tables (their last saturation
// row: R22 95, R134a 100, R404A 71, R407C 85, R410A 70, R507 69 degC) and the evaporating one below
// the condensing one. Empty expected rows: refused by a stop box holding the texts expected.
void TestLimitiPiastre::refrigerantTemperatures_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("dovere");
    QTest::addColumn<QStringList>("messaggi");
    QTest::addColumn<QStringList>("attese");

    // Water entering at 30 degC at 10 m3/h through 50 plates of each model.
    const QStringList cp{"chkSTDOnly=0", "txtCap=", "txtNPiastre=50", "txtTwi=30", "txtqw=10"};
    const QStringList pt{"chkSTDOnly=0", "txtCap=", "txtNPiastre=50"};
    // Gas discharged at 150 degC heating water from 60 to 70 degC.
    const QStringList des{"chkSTDOnly=0", "txtNPiastre=50", "txtTScarico=150", "txtTwi=60", "txtTwu=70"};
    const QStringList ep{"chkSTDOnly=0", "txtCap=", "txtNPiastre=50"};
    const auto condensazione = [](const char* limite, const char* refrigerante) {
        return QStringLiteral("The condensing temperature cannot be above %1 °C, the last saturation temperature of the %2 "
                              "refrigerant tables.")
            .arg(QLatin1String(limite), QLatin1String(refrigerante));
    };
    const auto evaporazione = [](const char* limite, const char* refrigerante) {
        return QStringLiteral("The evaporating temperature cannot be above %1 °C, the last saturation temperature of the %2 "
                              "refrigerant tables.")
            .arg(QLatin1String(limite), QLatin1String(refrigerante));
    };
    const QString teTc = QStringLiteral("The evaporating temperature must be below the condensing temperature.");
    const QStringList pt5{"P7 50 19.7 - 422 3.37 8 685 7.0", "P15 50 48.2 - 1037 8.28 13 1535 7.0",
                          "P30 50 94.6 - 2032 16.23 10 3505 7.0"};
    struct Riga {
        const char* nome;
        const char* form;
        QStringList dovere;
        QStringList messaggi;
        QStringList attese;
    };
    const Riga righe[] = {
        // It listed refrigerant flows of -22,295 to -36,405 kg/h.
        {"condenser R134a Tc 145", "frmCondensatoriPiastre", cp + QStringList{"cmbGas=R134a", "txtTc=145"},
         {condensazione("100", "R134a")}, {}},
        {"condenser R134a Tc 45 (reference)", "frmCondensatoriPiastre", cp + QStringList{"cmbGas=R134a", "txtTc=45"}, {},
         {"P7 50 70.6 - 1447 10.00 34 685 36.1", "P15 50 111.7 - 2291 10.00 10 1535 39.7",
          "P30 50 149.0 - 3055 10.00 2 3505 42.9"}},
        {"condenser R410A Tc 75", "frmCondensatoriPiastre", cp + QStringList{"cmbGas=R410A", "txtTc=75"},
         {condensazione("70", "R410A")}, {}},
        {"condenser R410A Tc 45 (reference)", "frmCondensatoriPiastre", cp + QStringList{"cmbGas=R410A", "txtTc=45"}, {},
         {"P7 50 76.3 - 1413 10.00 34 685 36.6", "P15 50 118.6 - 2198 10.00 10 1535 40.3",
          "P30 50 154.1 - 2856 10.00 2 3505 43.4"}},
        {"condenser R22 Tc 100", "frmCondensatoriPiastre", cp + QStringList{"cmbGas=R22", "txtTc=100"},
         {condensazione("95", "R22")}, {}},
        {"condenser R22 Tc 45 (reference)", "frmCondensatoriPiastre", cp + QStringList{"cmbGas=R22", "txtTc=45"}, {},
         {"P7 50 76.0 - 1439 10.00 34 685 36.6", "P15 50 118.3 - 2241 10.00 10 1535 40.3",
          "P30 50 153.9 - 2915 10.00 2 3505 43.3"}},
        {"condenser R407C Tc 86", "frmCondensatoriPiastre",
         cp + QStringList{"cmbGas=R407C", "txtTc=86", "txtTcMedia=86", "txtTcBubble=86"}, {condensazione("85", "R407C")}, {}},
        {"condenser R407C Tc 45 (reference)", "frmCondensatoriPiastre",
         cp + QStringList{"cmbGas=R407C", "txtTc=45", "txtTcMedia=45", "txtTcBubble=45"}, {},
         {"P7 50 77.7 - 1441 10.00 34 685 36.7", "P15 50 120.3 - 2232 10.00 10 1535 40.4",
          "P30 50 155.3 - 2881 10.00 2 3505 43.5"}},
        {"evaporator R404A Tc 72", "frmEvaporatorePiastre",
         pt + QStringList{"cmbGas=R404A", "txtTc=72", "txtTcMedia=72", "txtTcBubble=72"}, {condensazione("71", "R404A")}, {}},
        {"evaporator R404A Tc 45 (reference)", "frmEvaporatorePiastre",
         pt + QStringList{"cmbGas=R404A", "txtTc=45", "txtTcMedia=45", "txtTcBubble=45"}, {},
         {"P7 50 35.7 - 1147 6.14 25 685 7.0", "P15 50 93.6 - 3003 16.06 44 1535 7.0",
          "P30 50 195.0 - 6260 33.48 36 3505 7.0"}},
        {"evaporator R22 Te 96 Tc 100", "frmEvaporatorePiastre",
         pt + QStringList{"txtTe=96", "txtTwi=110", "txtTwu=105", "txtTc=100"},
         {evaporazione("95", "R22"), condensazione("95", "R22")}, {}},
        {"evaporator R22 Te 5 (reference)", "frmEvaporatorePiastre", pt + QStringList{"txtTe=5", "txtTwi=12", "txtTc=40"},
         {}, pt5},
        {"desuperheater R410A Tc 71", "frmDesurriscaldatorePiastre", des + QStringList{"cmbGas=R410A", "txtTc=71"},
         {condensazione("70", "R410A")}, {}},
        {"desuperheater R410A Tc 45 (reference)", "frmDesurriscaldatorePiastre",
         des + QStringList{"cmbGas=R410A", "txtTc=45"}, {},
         {"P7 50 51.9 48.4 2502 4.55 5 84 685 70.0", "P15 50 69.7 99.1 2502 6.11 3 64 1535 70.0"}},
        {"economizer R507 Tc 70", "frmEconomizzatorePiastre", ep + QStringList{"cmbGas=R507", "txtTc=70"},
         {condensazione("69", "R507")}, {}},
        {"economizer R507 Tc 45 (reference)", "frmEconomizzatorePiastre", ep + QStringList{"cmbGas=R507", "txtTc=45"}, {},
         {"P7 50 61.5 0.0 10.0 4067 9 685"}},
        // P7 alone: 10 plates lies below the range of P30. Te 45 listed 16.0 kW.
        {"condenser Te 45 Tc 40", "frmCondensatoriPiastre",
         QStringList{"lstModelli=P7", "chkSTDOnly=0", "txtCap=", "txtNPiastre=10", "txtTe=45", "txtTc=40"}, {teTc}, {}},
        {"condenser Te 5 Tc 40 (reference)", "frmCondensatoriPiastre",
         QStringList{"lstModelli=P7", "chkSTDOnly=0", "txtCap=", "txtNPiastre=10", "txtTe=5", "txtTc=40"}, {},
         {"P7 10 9.3 - 174 1.61 21 325 35.0"}},
        {"evaporator Te 5 Tc 5", "frmEvaporatorePiastre", pt + QStringList{"txtTe=5", "txtTc=5"}, {teTc}, {}},
        {"evaporator Te 5 Tc 40 (reference)", "frmEvaporatorePiastre", pt + QStringList{"txtTe=5", "txtTc=40"}, {}, pt5},
    };
    for (const Riga& r : righe) QTest::newRow(r.nome) << QString::fromLatin1(r.form) << r.dovere << r.messaggi << r.attese;
}

void TestLimitiPiastre::refrigerantTemperatures() {
    QFETCH(QString, form);
    QFETCH(QStringList, dovere);
    QFETCH(QStringList, messaggi);
    QFETCH(QStringList, attese);
    Form f(form);
    f.calcola(dovere);
    QCOMPARE(f.righe(), attese);
    if (!attese.isEmpty()) return;
    // One stop box (after the warnings a duty may also raise, each answered OK) holding each text.
    const QList<testsupport::FakeUi::Box>& boxes = f.programma.ui().boxes;
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.back().style, platform::vbCritical);
    for (const QString& m : messaggi) QVERIFY2(boxes.back().text.contains(m + QStringLiteral("\r\n\r\n")), qPrintable(boxes.back().text));
}

QTEST_MAIN(TestLimitiPiastre)
#include "test_limiti_piastre.moc"
