// The condenser input form's own checks, each on its own over the opening values: the water rise
// (CFTDtw), subcooling (CFTSott), discharge temperature (CFTSurr), condensing temperature (CFTTe),
// approach to the condensing temperature (CFTTc) and a fluid whose table does not reach the
// outlet (CFTGlic); blocking ones stop the run, warnings let it go on with OK. The run's record
// handed to the result window.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "famiglia/Corsa.h"
#include "properties/Interpolazioni.h"
#include "shell/forms/Controls.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/DatiCFT.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"

class TestFormCondensatori : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlli_data();
    void controlli();
    void laCorsaTieneLaPotenzaRichiesta();
    void laFinestraGiaCaricataSegueIlRecord();

private:
    std::unique_ptr<testsupport::ProgrammaAvviato> m_run;
    std::unique_ptr<shelltube::condensatori::CondensatoriFT> m_ft;
    std::unique_ptr<shelltube::condensatori::frmCondensatoriFTin> m_form;

    // Typed as a user of the run's locale types it (its own decimal separator).
    void imposta(const QString& nome, QString t) {
        m_form->findChild<QLineEdit*>(nome)->setText(t.replace(QLatin1Char('.'), QLocale().decimalPoint()));
    }
};

void TestFormCondensatori::init() {
    m_run = std::make_unique<testsupport::ProgrammaAvviato>(false, 1);
    m_ft = std::make_unique<shelltube::condensatori::CondensatoriFT>(m_run->ctx());
    m_ft->apriDB_CondFT();
    properties::Interpolazioni::apriFluidi(m_run->ctx());
    m_form = std::make_unique<shelltube::condensatori::frmCondensatoriFTin>(m_run->ctx(), *m_ft);
    // The opening duty with an outlet typed: water 29.4 -> 35, condensing 40.6, gas 90.
    imposta(QStringLiteral("txtUAFT"), QStringLiteral("35"));
}

void TestFormCondensatori::cleanup() {
    m_form.reset();
    properties::Interpolazioni::chiudiFluidi(m_run->ctx());
    m_ft.reset();
    m_run.reset();
}

void TestFormCondensatori::controlli_data() {
    QTest::addColumn<QStringList>("caselle");  // name=value pairs typed over the opening values
    QTest::addColumn<bool>("prosegue");         // with OK on a warning
    QTest::addColumn<int>("stile");             // icon: 16 critical, 48 exclamation, 0 no box
    QTest::addColumn<QString>("parola");        // a word of the message shown
    QTest::newRow("opening values") << QStringList{} << true << 0 << QString();
    QTest::newRow("flow given, no outlet") << QStringList{"txtUAFT=", "txtPAFT=5"} << true << 0 << QString();
    QTest::newRow("CFTDtw rise below 1 K") << QStringList{"txtUAFT=30"} << false << 16 << "temperature rise";
    QTest::newRow("CFTDtw outlet below inlet") << QStringList{"txtUAFT=25"} << false << 16 << "temperature rise";
    QTest::newRow("CFTDtw rise above 20 K") << QStringList{"txtIAFT=10", "txtUAFT=32"} << false << 16
                                            << "temperature rise";
    QTest::newRow("CFTDtw edge 20 K") << QStringList{"txtIAFT=15", "txtUAFT=35"} << true << 0 << QString();
    QTest::newRow("CFTSott above 10 K") << QStringList{"txtSottoRFR=12"} << true << 48 << "subcooling";
    QTest::newRow("CFTSurr below 50") << QStringList{"txtTSurr=45"} << true << 48 << "superheated gas";
    QTest::newRow("CFTSurr above 140") << QStringList{"txtTSurr=150"} << true << 48 << "superheated gas";
    QTest::newRow("CFTTe condensing above 60") << QStringList{"txtTC=65"} << false << 16 << "between 20 and 60";
    QTest::newRow("CFTTe condensing below 20") << QStringList{"txtTC=18", "txtIAFT=5", "txtUAFT=10"} << false << 16
                                               << "between 20 and 60";
    QTest::newRow("CFTTc approach 0.5 K") << QStringList{"txtUAFT=40.1"} << false << 16 << "at least 1 K";
    QTest::newRow("CFTTc edge 1 K") << QStringList{"txtUAFT=39.6"} << true << 0 << QString();
    QTest::newRow("CFTGlic water below its table") << QStringList{"txtIAFT=-8", "txtUAFT=-3", "txtTC=20"} << false
                                                   << 16 << "Suggested fluid";
    QTest::newRow("warning and blocking together") << QStringList{"txtSottoRFR=12", "txtUAFT=41"} << false << 16
                                                   << "subcooling";
}

void TestFormCondensatori::controlli() {
    QFETCH(QStringList, caselle);
    QFETCH(bool, prosegue);
    QFETCH(int, stile);
    QFETCH(QString, parola);
    for (const QString& c : caselle) imposta(c.section(QLatin1Char('='), 0, 0), c.section(QLatin1Char('='), 1));
    m_run->ui().answers = {platform::vbOK};
    QCOMPARE(m_form->controlliCFT(), prosegue);
    if (stile == 0) {
        QVERIFY(m_run->ui().boxes.isEmpty());
        return;
    }
    QCOMPARE(m_run->ui().boxes.size(), 1);
    QCOMPARE(m_run->ui().boxes.first().style & 0x70, stile);
    QVERIFY2(m_run->ui().boxes.first().text.contains(parola), qPrintable(m_run->ui().boxes.first().text));
}

void TestFormCondensatori::laCorsaTieneLaPotenzaRichiesta() {
    // The offer position stores a required capacity only when the run was given one; the result
    // window asks the run, whatever the box holds by the time it prints.
    struct Finestra : famiglia::RiceveIngressiDi<shelltube::condensatori::IngressiCFT> {
        shell::clsSel* sel = nullptr;
        std::optional<shelltube::condensatori::IngressiCFT> preso;
        void impostaIngressi(const shelltube::condensatori::IngressiCFT& in) override { preso = in; }
    } finestra;
    struct Consegna : famiglia::ConsegnaRisultati {
        Finestra* f = nullptr;
        void prepara(bool) override {}
        void consegna(const famiglia::RisultatoSelezione& r) override { QVERIFY(r.ingressi.consegnaA(*f)); }
    } consegna;
    consegna.f = &finestra;
    m_form->setConsegna(&consegna);
    const std::pair<QString, bool> casi[] = {{QString(), true}, {QStringLiteral("  "), true}, {QStringLiteral("100"), false}};
    for (const auto& [testo, senza] : casi) {
        imposta(QStringLiteral("txtPRFT"), testo);
        m_run->ui().answers = {platform::vbOK, platform::vbOK};
        finestra.preso.reset();
        m_form->Tasti_Click(0);
        QCOMPARE(m_form->senzaRichiesta(), senza);
        QVERIFY(finestra.preso);
        QCOMPARE(finestra.preso->conRichiesta, !senza);
        QCOMPARE(finestra.preso->archivio, m_ft.get());
        QVERIFY(!finestra.preso->desurriscaldatore);
    }
    imposta(QStringLiteral("txtPRFT"), QString());
    QCOMPARE(m_form->senzaRichiesta(), false);
}

void TestFormCondensatori::laFinestraGiaCaricataSegueIlRecord() {
    // A run that lists nothing leaves its result window loaded for the next run. What that window
    // leaves out (the connection of the pass option not chosen) follows the record of the run
    // that lists, not the pass option the form had when the window was loaded.
    platform::AppContext& ctx = m_run->ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    shelltube::condensatori::registraCondensatoriFT(*ctx.aperture);
    auto* passi = m_form->findChild<QComboBox*>(QStringLiteral("cmbPassi"));
    passi->setCurrentIndex(1);
    imposta(QStringLiteral("txtUAFT"), QStringLiteral("20"));
    imposta(QStringLiteral("txtPRFT"), QStringLiteral("100000"));  // beyond every model
    m_run->ui().answers = {platform::vbOK};
    m_form->Tasti_Click(0);
    QCOMPARE(ctx.objSel->nSel, 0);
    auto* finestra = m_form->findChild<shelltube::condensatori::DatiCFT*>();
    QVERIFY(finestra);  // loaded by the run, kept hidden
    // The first pass option again (its defaults) with the outlet of the opening duty: a list.
    passi->setCurrentIndex(0);
    imposta(QStringLiteral("txtUAFT"), QStringLiteral("35"));
    imposta(QStringLiteral("txtPRFT"), QString());
    QString tag18, tag19;
    int posPassi = -1;
    testsupport::allaFinestra(
        QStringLiteral("DatiCFT"),
        [&](QWidget* w) {
            auto* d = static_cast<shelltube::condensatori::DatiCFT*>(w);
            QCOMPARE(d, finestra);
            posPassi = d->ingressi().posPassi;
            tag18 = shell::tagOf(d->cella(18));
            tag19 = shell::tagOf(d->cella(19));
            testsupport::chiudiDopo(w);
        },
        [&] { m_form->Tasti_Click(0); });
    QCOMPARE(posPassi, 0);
    QVERIFY(!tag18.isEmpty());  // the chosen option's connection: stored
    QVERIFY(tag19.isEmpty());   // the second option's: left out
}

QTEST_MAIN(TestFormCondensatori)
#include "test_form_condensatori.moc"
