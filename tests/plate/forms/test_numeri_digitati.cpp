// Typed numbers in the input forms: read with either decimal separator under any regional
// settings, or refused before any rating with a message naming the box. The rules themselves
// (shell/NumeriDigitati.h) and every numeric box of the five plate forms.
#include "FormPiastreAperta.h"
#include "ProgrammaAvviato.h"

#include "famiglia/forms/FormSelezione.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "plate/rating/forms/FormRegistrati.h"
#include "shell/Formato.h"
#include "shell/NumeriDigitati.h"
#include "shell/clsSel.h"
#include "shell/forms/RegistroAperture.h"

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
    // Counts the calls to prepara, so that ratingPartito treats a run that got as far as preparing
    // as started even when it delivered no rows.
    int preparazioni = 0;
    std::vector<famiglia::RisultatoSelezione> consegne;
    void prepara(bool) override { ++preparazioni; }
    void consegna(const famiglia::RisultatoSelezione& r) override { consegne.push_back(r); }
};

// The locale member is declared first, so the test regional setting is in force before the program
// and the form are built, and it ends only after they are destroyed. The initialiser list keeps
// the same order.
struct Form {
    // lingua defaults to 0. everyBoxOfEveryPlateForm also passes 3 for its rows tagged " es", and
    // some tests pass 1.
    Form(const QString& nome, const QLocale& locale, int lingua = 0)
        : locale(locale), programma(false, lingua) {
        form = testpiastre::apriFormPiastre(programma, nome, consegna);
    }
    // Returns null when the form has no line edit of that name. emptyRequiredBoxIsRefused relies
    // on this for txtCap, while the other callers dereference the result directly.
    QLineEdit* casella(const char* nome) const { return form->findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    void calcola() { form->findChild<QToolButton*>(QStringLiteral("cmdCalcolo"))->click(); }
    // True once prepara ran or a result was handed over. False means the form refused the duty
    // before any rating began.
    bool ratingPartito() const { return consegna.preparazioni > 0 || !consegna.consegne.empty(); }

    shell::LocaleRegionaleDiProva locale;
    testsupport::ProgrammaAvviato programma;
    Consegna consegna;
    std::unique_ptr<famiglia::FormSelezione> form;
};

// The five plate forms. everyBoxOfEveryPlateForm_data builds two rows from each one.
const char* const kForms[] = {"frmEvaporatorePiastre", "frmCondensatoriPiastre", "frmDesurriscaldatorePiastre",
                              "frmScambiatoriPWW", "frmEconomizzatorePiastre"};

}  // namespace

class TestNumeriDigitati : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a typed text, the quantity it is read as, the expected outcome and the value
    // written back. Every refused row expects 0.
    void rules_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("grandezza");
        QTest::addColumn<int>("esito");
        QTest::addColumn<double>("valore");
        using G = shell::Grandezza;
        using E = shell::EsitoCasella;
        QTest::newRow("comma") << "2,5" << int(G::Temperatura) << int(E::Valida) << 2.5;
        QTest::newRow("point") << "2.5" << int(G::Temperatura) << int(E::Valida) << 2.5;
        QTest::newRow("blanks, sign") << " -12 " << int(G::Temperatura) << int(E::Valida) << -12.0;
        QTest::newRow("exponent") << "1,5e2" << int(G::Potenza) << int(E::Valida) << 150.0;
        QTest::newRow("empty") << "  " << int(G::Potenza) << int(E::Vuota) << 0.0;
        // Text after the digits refuses the whole box, as in "12abc"; the leading number is not
        // kept.
        QTest::newRow("letters") << "abc" << int(G::Numero) << int(E::NonNumero) << 0.0;
        QTest::newRow("trailing letters") << "12abc" << int(G::Numero) << int(E::NonNumero) << 0.0;
        // Under the American setting used by rules, a text that mixes both separators as grouping
        // and decimal is refused rather than guessed.
        QTest::newRow("thousands and decimals") << "1.234,5" << int(G::Potenza) << int(E::NonNumero) << 0.0;
        QTest::newRow("two separators") << "1,2,3" << int(G::Numero) << int(E::NonNumero) << 0.0;
        // "1e999" overflows a double and counts as not a number. "1e308" below is finite, so it is
        // refused by the quantity's limits instead.
        QTest::newRow("not finite") << "1e999" << int(G::Numero) << int(E::NonNumero) << 0.0;
        QTest::newRow("inf") << "inf" << int(G::Numero) << int(E::NonNumero) << 0.0;
        QTest::newRow("huge capacity") << "1e308" << int(G::Potenza) << int(E::FuoriLimiti) << 0.0;
        QTest::newRow("huge plain number") << "1e308" << int(G::Numero) << int(E::FuoriLimiti) << 0.0;
        // Temperatures have a lower bound: -300 is refused, while -12 above is accepted.
        QTest::newRow("below absolute zero") << "-300" << int(G::Temperatura) << int(E::FuoriLimiti) << 0.0;
        QTest::newRow("negative superheat") << "-5" << int(G::DifferenzaTemperatura) << int(E::FuoriLimiti) << 0.0;
        QTest::newRow("negative flow") << "-1" << int(G::Portata) << int(E::FuoriLimiti) << 0.0;
        QTest::newRow("half a plate") << "20,5" << int(G::Conteggio) << int(E::NonIntero) << 0.0;
        QTest::newRow("half a piece") << "2.5" << int(G::Pezzi) << int(E::NonIntero) << 0.0;
        // With a three-digit group after the comma, "1,000" reads as a thousand pieces, while
        // "2,5" of a temperature above reads as 2.5.
        QTest::newRow("a thousand pieces") << "1,000" << int(G::Pezzi) << int(E::Valida) << 1000.0;
        // Zero pieces is out of limits, but zero superheat in the next row is valid. The lower
        // bound is exclusive for Pezzi and inclusive for DifferenzaTemperatura.
        QTest::newRow("no pieces") << "0" << int(G::Pezzi) << int(E::FuoriLimiti) << 0.0;
        QTest::newRow("zero superheat") << "0" << int(G::DifferenzaTemperatura) << int(E::Valida) << 0.0;
    }
    void rules() {
        QFETCH(QString, testo);
        QFETCH(int, grandezza);
        QFETCH(int, esito);
        QFETCH(double, valore);
        // The American setting stays in force until the function returns, so it covers the whole
        // read.
        shell::LocaleRegionaleDiProva en(QLocale(QLocale::English, QLocale::UnitedStates));
        // v starts at -1, and refused rows expect 0. This proves the reader overwrites the value
        // on every outcome, not only on success.
        double v = -1;
        QCOMPARE(int(shell::leggiCasella(testo, shell::Grandezza(grandezza), &v)), esito);
        QCOMPARE(v, valore);
    }

    // The accepted text is written again in the regional notation, for the readers that follow.
    void regionalNotation() {
        {
            // The inner block ends the Italian setting at its closing brace, before the American
            // one is installed below.
            shell::LocaleRegionaleDiProva it(QLocale(QLocale::Italian, QLocale::Italy));
            // Surrounding blanks are dropped and "." becomes the Italian ",". Text that is not a
            // number comes back unchanged.
            QCOMPARE(shell::testoRegionale(QStringLiteral(" 2.5 ")), QStringLiteral("2,5"));
            QCOMPARE(shell::testoRegionale(QStringLiteral("abc")), QStringLiteral("abc"));
        }
        shell::LocaleRegionaleDiProva en(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(shell::testoRegionale(QStringLiteral("2,5")), QStringLiteral("2.5"));
    }

    // Every numeric box of every plate form: letters, a huge number and a negative number of a
    // quantity that cannot be negative are refused before the run starts, naming the box.
    void everyBoxOfEveryPlateForm_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("lingua");
        for (const char* f : kForms) {
            // Each form gets one row in language 0 and a second row, tagged " es", in language 3.
            QTest::newRow(f) << QString::fromLatin1(f) << 0;
            QTest::newRow((QByteArray(f) + " es").constData()) << QString::fromLatin1(f) << 3;
        }
    }
    void everyBoxOfEveryPlateForm() {
        QFETCH(QString, form);
        QFETCH(int, lingua);
        // The Italian setting is used, so "," is this form's own decimal separator.
        Form f(form, QLocale(QLocale::Italian, QLocale::Italy), lingua);
        const QList<QWidget*> caselle = famiglia::caselleNumeriche(f.form.get());
        // At least four boxes must be found, so the loop below cannot pass by finding none.
        QVERIFY2(caselle.size() >= 4, qPrintable(QString::number(caselle.size())));
        for (QWidget* w : caselle) {
            auto* casella = qobject_cast<QLineEdit*>(w);
            QVERIFY(casella);
            // Every plate box must declare a specific quantity, not the generic Numero, because
            // the limits checked below depend on it.
            QVERIFY2(famiglia::grandezzaCasella(casella) != shell::Grandezza::Numero, qPrintable(casella->objectName()));
            const QString nome = famiglia::nomeCasella(casella);
            QVERIFY2(nome != casella->objectName(), qPrintable(nome));  // named by its caption
            // The default text is kept and restored after the box's three checks. Otherwise a
            // later box would be refused for this box's bad text, and the message would name the
            // wrong box.
            const QString prima = casella->text();
            // The three texts are not a number, over any limit, and negative. -1e6 is also below
            // absolute zero for temperature boxes.
            for (const QString& cattivo : {QStringLiteral("abc"), QStringLiteral("1e308"), QStringLiteral("-1e6")}) {
                // The message list is emptied before each click, so the count of 1 below covers
                // only this run.
                f.programma.ui().boxes.clear();
                casella->setText(cattivo);
                f.calcola();
                const QString dove = casella->objectName() + QStringLiteral(" <- ") + cattivo;
                // consegna is never reset inside the loop, so any run that started would also fail
                // every later check on this form.
                QVERIFY2(!f.ratingPartito(), qPrintable(dove));
                QCOMPARE(f.programma.ui().boxes.size(), 1);
                QVERIFY2(f.programma.ui().boxes[0].text.contains(nome), qPrintable(dove + QStringLiteral(": ") + f.programma.ui().boxes[0].text));
                // Focus must be on the refused box, or on no widget at all, as when the test runs
                // without an active window.
                QVERIFY(casella->hasFocus() || !QApplication::focusWidget());
            }
            casella->setText(prima);
        }
    }

    // A box the rating needs, cleared by the user, is refused like letters, naming the box; no
    // row is rated at 0. Of a flow and an outlet temperature one is enough; clearing both refuses
    // the one met first. The boxes that may be empty by design are not in this table.
    void emptyRequiredBoxIsRefused_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("svuota");
        QTest::addColumn<QString>("nominata");
        const QString ev = QStringLiteral("frmEvaporatorePiastre"), cd = QStringLiteral("frmCondensatoriPiastre"),
                      ds = QStringLiteral("frmDesurriscaldatorePiastre"), ww = QStringLiteral("frmScambiatoriPWW"),
                      ec = QStringLiteral("frmEconomizzatorePiastre");
        // The row tag is the form name followed by the cleared boxes joined by "+".
        auto riga = [](const QString& form, const QStringList& svuota, const QString& nominata) {
            QTest::newRow(qPrintable(form + QLatin1Char(' ') + svuota.join(QLatin1Char('+')))) << form << svuota << nominata;
        };
        // The evaporator and the condenser use the same box names, so they share one list.
        for (const QString& f : {ev, cd}) {
            for (const char* n : {"txtTe", "txtTc", "txtDTSurr", "txtDTSub", "txtTwi"})
                riga(f, {QString::fromLatin1(n)}, QString::fromLatin1(n));
            // Either a flow or an outlet temperature is enough, so both are cleared. The box met
            // first, txtTwu, is the one the message must name.
            riga(f, {QStringLiteral("txtTwu"), QStringLiteral("txtqw")}, QStringLiteral("txtTwu"));
        }
        for (const char* n : {"txtPf", "txtPa", "txtTc", "txtTScarico", "txtTwi"})
            riga(ds, {QString::fromLatin1(n)}, QString::fromLatin1(n));
        riga(ds, {QStringLiteral("txtTwu"), QStringLiteral("txtqw")}, QStringLiteral("txtTwu"));
        for (const char* n : {"txtTwiPri", "txtTwiSec", "txtDpwMaxF", "txtDpwMaxC"})
            riga(ww, {QString::fromLatin1(n)}, QString::fromLatin1(n));
        riga(ww, {QStringLiteral("txtTwuPri"), QStringLiteral("txtqwPri")}, QStringLiteral("txtTwuPri"));
        riga(ww, {QStringLiteral("txtTwuSec"), QStringLiteral("txtqwSec")}, QStringLiteral("txtTwuSec"));
        riga(ec, {QStringLiteral("txtTc")}, QStringLiteral("txtTc"));
        riga(ec, {QStringLiteral("txtTe"), QStringLiteral("txtPe")}, QStringLiteral("txtTe"));
        riga(ec, {QStringLiteral("txtTSub"), QStringLiteral("txtql")}, QStringLiteral("txtTSub"));
    }
    void emptyRequiredBoxIsRefused() {
        QFETCH(QString, form);
        QFETCH(QStringList, svuota);
        QFETCH(QString, nominata);
        // Each locale gets a fresh form, so a refusal under the C setting cannot carry over into
        // the Italian run.
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
            Form f(form, locale);
            // txtCap is set to 50 only where the form has such a box, because casella returns null
            // otherwise.
            if (auto* cap = f.casella("txtCap")) cap->setText(QStringLiteral("50"));
            for (const QString& n : svuota) f.casella(qPrintable(n))->clear();
            f.calcola();
            QVERIFY2(!f.ratingPartito(), qPrintable(svuota.join(QLatin1Char(','))));
            QCOMPARE(f.programma.ui().boxes.size(), 1);
            const QString nome = famiglia::nomeCasella(f.casella(qPrintable(nominata)));
            QVERIFY2(f.programma.ui().boxes[0].text.contains(nome), qPrintable(f.programma.ui().boxes[0].text));
            QVERIFY(f.casella(qPrintable(nominata))->hasFocus() || !QApplication::focusWidget());
        }
    }

    // The economizer's evaporating side is given by its pressure or by its temperatures: with a
    // blend both the mean and the dew temperature, so one of them cleared is refused, not read as 0.
    void economizerBlendNeedsEveryTemperature_data() {
        QTest::addColumn<QString>("svuota");
        QTest::newRow("dew") << QStringLiteral("txtTeDew");
        QTest::newRow("mean") << QStringLiteral("txtTeMedia");
    }
    void economizerBlendNeedsEveryTemperature() {
        QFETCH(QString, svuota);
        Form f(QStringLiteral("frmEconomizzatorePiastre"), QLocale(QLocale::Italian, QLocale::Italy));
        auto* gas = f.form->findChild<QComboBox*>(QStringLiteral("cmbGas"));
        // R407C is chosen as the blend that shows both the mean and the dew temperature boxes.
        const int miscela = gas->findText(QStringLiteral("R407C"));
        QVERIFY(miscela >= 0);
        gas->setCurrentIndex(miscela);
        f.casella("txtCap")->setText(QStringLiteral("20"));
        // Clearing the pressure makes the temperatures the only way the evaporating side is given.
        f.casella("txtPe")->clear();
        // Both boxes must be visible and filled before one is cleared, so the refusal can come
        // only from that clearing.
        QVERIFY(f.casella("txtTeMedia")->isVisibleTo(f.form.get()) && !f.casella("txtTeMedia")->text().isEmpty());
        QVERIFY(f.casella("txtTeDew")->isVisibleTo(f.form.get()) && !f.casella("txtTeDew")->text().isEmpty());
        f.casella(qPrintable(svuota))->clear();
        // Messages raised while the gas and boxes were set are dropped, so the single message
        // counted is the refusal.
        f.programma.ui().boxes.clear();
        f.calcola();
        QVERIFY(!f.ratingPartito());
        QCOMPARE(f.programma.ui().boxes.size(), 1);
        const QString nome = famiglia::nomeCasella(f.casella(qPrintable(svuota)));
        QVERIFY2(f.programma.ui().boxes[0].text.contains(nome), qPrintable(f.programma.ui().boxes[0].text));
    }

    // What may be empty by design still runs: a flow given in place of the outlet temperature, the
    // capacity left empty with standard packs only (computed), the economizer's pressure in place
    // of its temperature.
    void emptyByDesignStillRuns_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("svuota");
        QTest::addColumn<QStringList>("scrivi");
        QTest::newRow("evaporator: flow, no outlet") << QStringLiteral("frmEvaporatorePiastre") << QStringList{QStringLiteral("txtTwu")}
                                                     << QStringList{QStringLiteral("txtCap=50"), QStringLiteral("txtqw=8,6")};
        // With no capacity and no flow, the run relies on the outlet temperature and on the
        // standard-only box in the state the form opens with.
        QTest::newRow("evaporator: no capacity, standard") << QStringLiteral("frmEvaporatorePiastre")
                                                           << QStringList{QStringLiteral("txtCap"), QStringLiteral("txtqw")} << QStringList{};
        QTest::newRow("economizer: pressure, no temperature")
            << QStringLiteral("frmEconomizzatorePiastre") << QStringList{QStringLiteral("txtTe")}
            << QStringList{QStringLiteral("txtCap=20"), QStringLiteral("txtPe=4")};
    }
    void emptyByDesignStillRuns() {
        QFETCH(QString, form);
        QFETCH(QStringList, svuota);
        QFETCH(QStringList, scrivi);
        Form f(form, QLocale(QLocale::Italian, QLocale::Italy));
        for (const QString& n : svuota) f.casella(qPrintable(n))->clear();
        for (const QString& s : scrivi) f.casella(qPrintable(s.section(QLatin1Char('='), 0, 0)))->setText(s.section(QLatin1Char('='), 1));
        f.calcola();
        // Other warnings may appear, but none may be a numeric refusal, whose text holds "number"
        // or "numero".
        for (const auto& b : f.programma.ui().boxes)
            QVERIFY2(!b.text.contains(QStringLiteral("numero")) && !b.text.contains(QStringLiteral("number")), qPrintable(b.text));
        QVERIFY(f.ratingPartito());
    }

    // "2,5" and "2.5" give the same result under both regional settings, in the boxes and on to
    // what the print step reads of them.
    void bothSeparatorsUnderBothLocales() {
        std::vector<famiglia::RisultatoSelezione> risultati;
        // Four runs in all: two settings times two separators, each on a fresh form.
        for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()})
            for (const char* te : {"2,5", "2.5"}) {
                Form f(QStringLiteral("frmEvaporatorePiastre"), locale);
                // Within one run the boxes mix "," and ".", so each box is read on its own.
                f.casella("txtCap")->setText(QStringLiteral("50,5"));
                f.casella("txtTe")->setText(QString::fromLatin1(te));
                f.casella("txtTwi")->setText(QStringLiteral("12.0"));
                f.casella("txtTwu")->setText(QStringLiteral("7,0"));
                f.calcola();
                // value(0) gives an empty Box when there are no messages, so the failure text is
                // safe to build.
                QVERIFY2(f.programma.ui().boxes.isEmpty(), qPrintable(f.programma.ui().boxes.value(0).text));
                QCOMPARE(f.consegna.consegne.size(), size_t(1));
                risultati.push_back(f.consegna.consegne[0]);
                // The box now holds the regional notation, which every regional reader takes.
                double letto = 0;
                // The shared reader must take the text the form left in the box after the run.
                QVERIFY(shell::leggiNumero(f.casella("txtTe")->text(), &letto));
                QCOMPARE(letto, 2.5);
            }
        // Guards against four empty grids comparing equal.
        QVERIFY(!risultati[0].righe.empty());
        // The grid shows the numbers in the regional notation: compared with one separator.
        auto righe = [](const famiglia::RisultatoSelezione& r) {
            QStringList out;
            // Cells are joined with ";" before "," becomes ".". This way a separator inside a
            // cell, as in "2,5" versus "2.5", cannot be confused with a cell boundary.
            for (const QStringList& riga : r.righe) out << riga.join(QLatin1Char(';')).replace(QLatin1Char(','), QLatin1Char('.'));
            return out;
        };
        for (const auto& r : risultati) QCOMPARE(righe(r), righe(risultati[0]));
    }

    // Under every regional setting the form's own defaults are rated as written ("12٫0" under
    // Arabic settings), and a typed capacity is rated as the shared reader reads it, never
    // truncated ("1.000" a thousand where "." groups thousands); what it refuses is named.
    void typedCapacityUnderEveryRegionalSetting() {
        // These settings differ in decimal and grouping marks and in digits, as in the Arabic
        // "12٫0" the defaults are written with.
        const char* const locali[] = {"C", "en_US", "it_IT", "de_DE", "de_CH", "fr_FR", "es_ES",
                                      "pt_PT", "pl_PL", "ru_RU", "hi_IN", "ar_EG", "fa_IR"};
        const char* const testi[] = {"1.000", "1,000", "2,5", "2.5", "39.6", "1.234,5", "1,234.5"};
        for (const char* nome : locali) {
            // The name "C" is mapped to QLocale::c(). Every other name is built from its locale
            // code.
            const QLocale locale = qstrcmp(nome, "C") == 0 ? QLocale::c() : QLocale(QString::fromLatin1(nome));
            // Language 1, whose refusals the check below matches by the English "not a number".
            Form f(QStringLiteral("frmEvaporatorePiastre"), locale, 1);
            // The click without any typing proves the defaults, as the form wrote them under this
            // setting, are read back without a message.
            f.calcola();  // the defaults as the form wrote them
            QVERIFY2(f.programma.ui().boxes.isEmpty(), qPrintable(QString::fromLatin1(nome) + QLatin1Char(' ') + f.programma.ui().boxes.value(0).text));
            QVERIFY2(f.ratingPartito(), nome);
            QLineEdit* cap = f.casella("txtCap");
            for (const char* testo : testi) {
                const QString dove = QString::fromLatin1(nome) + QStringLiteral(" <- ") + QString::fromLatin1(testo);
                // Assigning a fresh Consegna resets the counters, so ratingPartito reflects only
                // this text.
                f.consegna = Consegna();
                f.programma.ui().boxes.clear();
                cap->setText(QString::fromLatin1(testo));
                double atteso = 0;
                // The expected value comes from the shared reader on the typed text before the
                // click. If the reader refuses it, the form must refuse it too.
                const bool numero = shell::leggiNumero(cap->text(), &atteso);
                f.calcola();
                if (numero) {
                    QVERIFY2(f.ratingPartito(), qPrintable(dove));
                    // For example, "1.000" under de_DE, where "." groups thousands, must be rated
                    // as 1000, not truncated to 1.
                    QCOMPARE(famiglia::valoreCasella(cap), atteso);
                } else {
                    QVERIFY2(!f.ratingPartito(), qPrintable(dove));
                    QCOMPARE(f.programma.ui().boxes.size(), 1);
                    QVERIFY2(f.programma.ui().boxes[0].text.contains(famiglia::nomeCasella(cap)), qPrintable(dove));
                    QVERIFY2(f.programma.ui().boxes[0].text.contains(QStringLiteral("not a number")), qPrintable(dove));
                }
            }
        }
    }

    // A value below 1 typed with a first group of "0" is no grouping of any setting: "0.750" under
    // Italian settings and "0,750" under American ones are 0.75 kW, rated exactly as the setting's
    // own "0,75" / "0.75" (the same messages, the same rows), never as 750.
    void aValueBelowOneIsNeverAThousandTimesLarger_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("testo");
        QTest::newRow("it_IT 0.750") << QStringLiteral("it_IT") << QStringLiteral("0.750");
        QTest::newRow("en_US 0,750") << QStringLiteral("en_US") << QStringLiteral("0,750");
    }
    void aValueBelowOneIsNeverAThousandTimesLarger() {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        // Each call runs a fresh form at the given capacity text. It returns the messages followed
        // by model, plate count and Qt for each selected row.
        auto corsa = [&](const QString& capacita) {
            Form f(QStringLiteral("frmEvaporatorePiastre"), QLocale(locale));
            // Unchecked so every plate count is rated, not only the standard packs.
            f.form->findChild<QCheckBox*>(QStringLiteral("chkSTDOnly"))->setChecked(false);  // every plate count
            f.casella("txtCap")->setText(capacita);
            f.calcola();
            // The checks are wrapped in void lambdas because QVERIFY and QCOMPARE return from the
            // enclosing function, and corsa must return a list. A failure is still recorded for
            // the test.
            [&] { QVERIFY(f.ratingPartito()); }();
            [&] { QCOMPARE(famiglia::valoreCasella(f.casella("txtCap")), 0.75); }();
            QStringList esito;
            for (const auto& b : f.programma.ui().boxes) esito << b.text;
            // Rows are read from the context's selection, whose first nSel rows are the ones the
            // run kept.
            const shell::clsSel& sel = *f.programma.ctx().objSel;
            for (int i = 0; i < sel.nSel; ++i)
                esito << sel.rigaN(i).Modello + QLatin1Char(' ') + QString::number(sel.rigaN(i).Piastre) + QLatin1Char(' ') +
                             QString::number(sel.rigaN(i).Qt);
            return esito;
        };
        // The odd text is compared with the setting's own rendering of 0.75, such as "0,75" under
        // it_IT. Equal messages and rows mean it was read as 0.75, not as 750.
        QCOMPARE(corsa(testo), corsa(QLocale(locale).toString(0.75)));
    }

    void negativeSuperheatIsRefused() {
        // English messages are used, so the refusal is recognised by the word "physically".
        Form f(QStringLiteral("frmEvaporatorePiastre"), QLocale(QLocale::English, QLocale::UnitedStates), 1);
        f.casella("txtCap")->setText(QStringLiteral("50"));
        f.casella("txtDTSurr")->setText(QStringLiteral("-5"));
        f.calcola();
        QVERIFY(!f.ratingPartito());
        QCOMPARE(f.programma.ui().boxes.size(), 1);
        QVERIFY2(f.programma.ui().boxes[0].text.contains(QStringLiteral("physically")), qPrintable(f.programma.ui().boxes[0].text));
    }
};

QTEST_MAIN(TestNumeriDigitati)
#include "test_numeri_digitati.moc"
