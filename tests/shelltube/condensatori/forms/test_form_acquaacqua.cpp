// The water/water input form without its result window: what it opens with, the pass handler's
// tube outlet, the checks on typed and empty outlets, the refusals, the rows a run hands over, the
// typed flows held to twice the model's nominal one, a side left without outlet and flow rated
// from its guessed outlet, the boxes' lengths.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "Cattura.h"
#include "ProgrammaAvviato.h"
#include "famiglia/Corsa.h"
#include "properties/Interpolazioni.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"

class TestFormAcquaAcqua : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void apreConIValoriDiProgetto();
    void ilPassoRiscriveLUscitaTubi();
    void controlli_data();
    void controlli();
    void versiOpposti_data();
    void versiOpposti();
    void unaCorsaConsegnaLeRighe();
    void dueportateDigitateElencanoIlModello_data();
    void dueportateDigitateElencanoIlModello();
    void corse_data();
    void corse();
    void lunghezzeDelleCaselle_data();
    void lunghezzeDelleCaselle();

private:
    std::unique_ptr<testsupport::ProgrammaAvviato> m_run;
    std::unique_ptr<shelltube::condensatori::CondensatoriFT> m_ft;
    std::unique_ptr<shelltube::condensatori::frmScambiatoriWW> m_form;

    QString testo(const char* nome) const { return m_form->findChild<QLineEdit*>(QLatin1String(nome))->text(); }
    void imposta(const char* nome, const QString& t) { m_form->findChild<QLineEdit*>(QLatin1String(nome))->setText(t); }
    QComboBox* lista(const char* nome) const { return m_form->findChild<QComboBox*>(QLatin1String(nome)); }
};

namespace {

// Records the rows a run hands over instead of showing the result window.
// The run's hand-off, as the result window takes it: the rows and the run's record.
struct Consegna : famiglia::ConsegnaRisultati, famiglia::RiceveIngressiDi<shelltube::condensatori::IngressiCFTWW> {
    int preparate = 0;
    std::vector<QStringList> righe;
    shelltube::condensatori::IngressiCFTWW ingressi;
    void prepara(bool) override { ++preparate; }
    void consegna(const famiglia::RisultatoSelezione& r) override {
        righe = r.righe;
        QVERIFY(r.ingressi.consegnaA(*this));
    }
    void impostaIngressi(const shelltube::condensatori::IngressiCFTWW& in) override { ingressi = in; }
};

}  // namespace

void TestFormAcquaAcqua::init() {
    m_run = std::make_unique<testsupport::ProgrammaAvviato>(false, 1);
    m_ft = std::make_unique<shelltube::condensatori::CondensatoriFT>(m_run->ctx());
    m_ft->apriDB_CondFT();
    properties::Interpolazioni::apriFluidi(m_run->ctx());
    m_form = std::make_unique<shelltube::condensatori::frmScambiatoriWW>(m_run->ctx(), *m_ft);
    m_form->riempiListe();
}

void TestFormAcquaAcqua::cleanup() {
    m_form.reset();
    properties::Interpolazioni::chiudiFluidi(m_run->ctx());
    m_ft.reset();
    m_run.reset();
}

void TestFormAcquaAcqua::apreConIValoriDiProgetto() {
    QCOMPARE(lista("cmbSerie")->currentText(), QStringLiteral("RK"));
    QCOMPARE(lista("cmbPassi")->currentText(), QStringLiteral("2"));
    QCOMPARE(m_ft->nPassi, qint16(2));
    QCOMPARE(testo("txtIAFT"), QStringLiteral("40"));
    QCOMPARE(testo("txtUAFT"), QStringLiteral("34"));  // 40 - 6 by the pass handler
    QCOMPARE(testo("txtTwinM"), QStringLiteral("15"));
    QCOMPARE(testo("txtTwoutM"), QStringLiteral("20"));
    QCOMPARE(lista("cboMargineFT")->currentText(), QStringLiteral("10"));
    QCOMPARE(lista("cboFluido")->currentIndex(), 0);
    // The shell side opens with a fluid chosen and without sea water.
    QCOMPARE(lista("cmbFluidoMantello")->currentIndex(), 0);
    QCOMPARE(lista("cmbFluidoMantello")->count(), 18);
    QVERIFY(m_form->findChild<QListWidget*>(QStringLiteral("lstModelli"))->selectedItems().size() >= 6);
    // RL: 1 or 2 passes.
    lista("cmbSerie")->setCurrentIndex(1);
    QCOMPARE(lista("cmbSerie")->currentText(), QStringLiteral("RL"));
    QCOMPARE(lista("cmbPassi")->currentText(), QStringLiteral("1"));
    QCOMPARE(m_ft->nPassi, qint16(1));
}

void TestFormAcquaAcqua::ilPassoRiscriveLUscitaTubi() {
    imposta("txtUAFT", QStringLiteral("34.5"));
    lista("cmbPassi")->setCurrentIndex(1);
    QCOMPARE(testo("txtUAFT"), QStringLiteral("30"));
    lista("cmbPassi")->setCurrentIndex(0);
    QCOMPARE(testo("txtUAFT"), QStringLiteral("34"));
    // A heating tube stream keeps its direction.
    imposta("txtUAFT", QStringLiteral("45"));
    lista("cmbPassi")->setCurrentIndex(1);
    QCOMPARE(testo("txtUAFT"), QStringLiteral("50"));
    // No outlet: nothing is written.
    imposta("txtUAFT", QString());
    lista("cmbPassi")->setCurrentIndex(0);
    QCOMPARE(testo("txtUAFT"), QString());
}

void TestFormAcquaAcqua::controlli_data() {
    QTest::addColumn<QStringList>("caselle");  // name=value pairs typed over the opening values
    QTest::addColumn<bool>("prosegue");
    QTest::addColumn<int>("stile");             // icon of the box: 16 critical, 48 exclamation, 0 none
    QTest::newRow("opening values") << QStringList{} << true << 0;
    QTest::newRow("shell flow, shell outlet empty") << QStringList{"txtTwoutM=", "txt_qwM=10"} << true << 0;
    QTest::newRow("tube flow, tube outlet empty") << QStringList{"txtUAFT=", "txtPAFT=8"} << true << 0;
    QTest::newRow("both cooling") << QStringList{"txtTwinM=25", "txtTwoutM=20"} << false << 16;
    QTest::newRow("no tube change") << QStringList{"txtUAFT=40"} << false << 16;
    QTest::newRow("tube change too large") << QStringList{"txtIAFT=80", "txtUAFT=40"} << false << 16;
    QTest::newRow("an outlet empty, no flow") << QStringList{"txtUAFT="} << false << 16;
    QTest::newRow("shell without outlet or flow") << QStringList{"txtUAFT=", "txtPAFT=8", "txtTwoutM="} << true << 0;
    QTest::newRow("cold end near freezing") << QStringList{"txtTwinM=1", "txtTwoutM=6"} << true << 48;
}

void TestFormAcquaAcqua::controlli() {
    QFETCH(QStringList, caselle);
    QFETCH(bool, prosegue);
    QFETCH(int, stile);
    for (const QString& c : caselle) imposta(qPrintable(c.section(QLatin1Char('='), 0, 0)), c.section(QLatin1Char('='), 1));
    m_run->ui().answers = {platform::vbOK};
    QCOMPARE(m_form->controlliSWWFT(), prosegue);
    if (stile == 0) {
        QVERIFY(m_run->ui().boxes.isEmpty());
    } else {
        QCOMPARE(m_run->ui().boxes.size(), 1);
        QCOMPARE(m_run->ui().boxes.first().style & 0x70, stile);
    }
}

void TestFormAcquaAcqua::versiOpposti_data() {
    // The SWWFTTe rule: one stream cools while the other warms, on the outlets typed or, for a
    // side given by its flow, on the outlet the run starts from.
    QTest::addColumn<QStringList>("caselle");
    QTest::addColumn<bool>("rifiutato");
    QTest::newRow("tubes cool, shell warms") << QStringList{} << false;
    QTest::newRow("tubes warm, shell cools") << QStringList{"txtIAFT=10", "txtUAFT=16", "txtTwinM=40", "txtTwoutM=30"}
                                             << false;
    QTest::newRow("both warm") << QStringList{"txtIAFT=20", "txtUAFT=30"} << true;
    QTest::newRow("both cool") << QStringList{"txtTwinM=25", "txtTwoutM=20"} << true;
    QTest::newRow("shell without change") << QStringList{"txtTwoutM=15"} << true;
    QTest::newRow("tube flow, shell without change") << QStringList{"txtUAFT=", "txtPAFT=8", "txtTwoutM=15"} << true;
    QTest::newRow("tube flow, shell warms") << QStringList{"txtUAFT=", "txtPAFT=8"} << false;
}

void TestFormAcquaAcqua::versiOpposti() {
    QFETCH(QStringList, caselle);
    QFETCH(bool, rifiutato);
    for (const QString& c : caselle) imposta(qPrintable(c.section(QLatin1Char('='), 0, 0)), c.section(QLatin1Char('='), 1));
    m_run->ui().answers = {platform::vbOK};
    const bool prosegue = m_form->controlliSWWFT();
    bool detto = false;
    for (const auto& b : m_run->ui().boxes) detto = detto || b.text.contains(QLatin1String("opposite directions"));
    QCOMPARE(detto, rifiutato);
    if (rifiutato) QVERIFY(!prosegue);
}

void TestFormAcquaAcqua::unaCorsaConsegnaLeRighe() {
    Consegna c;
    m_form->setConsegna(&c);
    m_form->Tasti_Click(0);
    QCOMPARE(c.preparate, 1);
    // the opening duty lists RK 45 and up; RK 20 and 30, their shells at 0.6-0.8 m/s, would need
    // a tube flow under the velocity window
    QVERIFY(c.righe.size() >= 5);
    QCOMPARE(c.righe.front().size(), 13);
    QVERIFY(c.righe.front().at(0).startsWith(QLatin1String("RK ")));
    QVERIFY(!m_form->inputCorsa().conRichiesta);  // no capacity typed: the offer stores none
    QVERIFY(!c.ingressi.input.conRichiesta);
    QCOMPARE(c.ingressi.archivio, m_ft.get());
    QCOMPARE(c.ingressi.posPassi, lista("cmbPassi")->currentIndex());
    // No shell fluid: refused with its own message, nothing rated.
    c.righe.clear();
    lista("cmbFluidoMantello")->setCurrentIndex(-1);
    m_form->Tasti_Click(0);
    QVERIFY(c.righe.empty());
    QVERIFY(!m_run->ui().boxes.isEmpty());
    QVERIFY(m_run->ui().boxes.last().text.contains(QLatin1String("shell-side fluid")));
    // A required capacity writes the tube flow it derives into the flow box.
    lista("cmbFluidoMantello")->setCurrentIndex(0);
    imposta("txtPRFT", QStringLiteral("60"));
    m_form->Tasti_Click(0);
    QVERIFY(!testo("txtPAFT").isEmpty());
    QVERIFY(!c.righe.empty());
    QVERIFY(m_form->inputCorsa().conRichiesta);
    QVERIFY(c.ingressi.input.conRichiesta);
    QCOMPARE(c.ingressi.input.QtRichiesta, 60.0);
}

// Both flows typed where the steps towards the balance swing across it: the model the hand rating
// gives meets every limit and is listed at its capacity.
void TestFormAcquaAcqua::dueportateDigitateElencanoIlModello_data() {
    QTest::addColumn<QString>("serie");
    QTest::addColumn<QString>("passi");
    QTest::addColumn<QString>("modello");
    QTest::addColumn<QString>("tubi");      // m3/h
    QTest::addColumn<QString>("mantello");  // m3/h
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QString>("kW");
    // The steps towards the balance swing across it.
    QTest::newRow("RK 150 4P") << "RK" << "4" << "150" << "13.87" << "3.33" << "RK 150 4P" << "67.4";
    // A nearly still shell: its water leaves at the tube inlet (14.46 kW by hand).
    QTest::newRow("RL 520 2P") << "RL" << "2" << "520" << "76.8" << "0.5" << "RL 520 2P" << "14.5";
}

void TestFormAcquaAcqua::dueportateDigitateElencanoIlModello() {
    QFETCH(QString, serie);
    QFETCH(QString, passi);
    QFETCH(QString, modello);
    QFETCH(QString, tubi);
    QFETCH(QString, mantello);
    QFETCH(QString, riga);
    QFETCH(QString, kW);
    Consegna c;
    m_form->setConsegna(&c);
    lista("cmbSerie")->setCurrentIndex(lista("cmbSerie")->findText(serie));
    lista("cmbPassi")->setCurrentIndex(lista("cmbPassi")->findText(passi));
    auto* modelli = m_form->findChild<QListWidget*>(QStringLiteral("lstModelli"));
    modelli->clearSelection();
    const QList<QListWidgetItem*> voce = modelli->findItems(modello, Qt::MatchExactly);
    QCOMPARE(voce.size(), 1);
    voce.front()->setSelected(true);
    imposta("txtUAFT", QString());
    imposta("txtTwoutM", QString());
    imposta("txtPAFT", tubi);
    imposta("txt_qwM", mantello);
    m_form->Tasti_Click(0);
    QCOMPARE(c.righe.size(), size_t(1));
    QCOMPARE(c.righe.front().at(0), riga);
    QCOMPARE(QString(c.righe.front().at(1)).replace(QLatin1Char(','), QLatin1Char('.')), kW);
}

// Runs of the opening duty (RK, 2 passes, tubes from 40 degC, shell from 15 degC) typed into the
// form: the models listed, or the message that stops or ends the run.
void TestFormAcquaAcqua::corse_data() {
    QTest::addColumn<QStringList>("caselle");   // name=value pairs typed over the opening values
    QTest::addColumn<QStringList>("modelli");   // the rows' models
    QTest::addColumn<QString>("uscitaMantello");  // the rows' shell outlet, when all share one
    QTest::addColumn<QString>("messaggio");     // a part of the message shown, if any
    // A typed shell flow above twice the nominal flow of RK 20 to 80 (5.78 to 26.32 m3/h).
    QTest::newRow("shell typed 30 m3/h") << QStringList{"txtUAFT=", "txtPAFT=5", "txtTwoutM=", "txt_qwM=30"}
                                         << QStringList{} << QString() << QStringLiteral("No model meets");
    // The same tubes, the shell's flow following from its outlet: as before.
    QTest::newRow("shell 15 -> 16 degC") << QStringList{"txtUAFT=", "txtPAFT=5", "txtTwoutM=16"}
                                         << QStringList{"RK 20 2P", "RK 30 2P", "RK 45 2P", "RK 60 2P"} << "16"
                                         << QString();
    // The shell with neither its outlet nor its flow: rated from the outlet guessed, 15 + 5 degC.
    QTest::newRow("shell without outlet or flow") << QStringList{"txtUAFT=", "txtPAFT=8", "txtTwoutM=", "txt_qwM="}
                                                  << QStringList{"*"} << "20" << QString();
    QTest::newRow("shell outlet typed 20 degC") << QStringList{"txtUAFT=", "txtPAFT=8", "txtTwoutM=20"}
                                                << QStringList{"*"} << "20" << QString();
    // Nothing fixes the capacity.
    QTest::newRow("no flow, tube outlet empty") << QStringList{"txtUAFT=", "txtPAFT="} << QStringList{} << QString()
                                                << QStringLiteral("flow of one side at least");
}

void TestFormAcquaAcqua::corse() {
    QFETCH(QStringList, caselle);
    QFETCH(QStringList, modelli);
    QFETCH(QString, uscitaMantello);
    QFETCH(QString, messaggio);
    Consegna c;
    m_form->setConsegna(&c);
    for (const QString& k : caselle) {
        QLineEdit* e = m_form->findChild<QLineEdit*>(k.section(QLatin1Char('='), 0, 0));
        QVERIFY(e);
        e->setFocus();
        e->selectAll();
        if (k.section(QLatin1Char('='), 1).isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, k.section(QLatin1Char('='), 1));
    }
    m_run->ui().answers = {platform::vbOK};
    m_form->Tasti_Click(0);
    QStringList elencati;
    for (const QStringList& r : c.righe) elencati << r.at(0);
    if (modelli == QStringList{QStringLiteral("*")})
        QVERIFY(!elencati.isEmpty());
    else
        QCOMPARE(elencati, modelli);
    if (!uscitaMantello.isEmpty())
        for (const QStringList& r : c.righe) QCOMPARE(r.at(7), uscitaMantello);
    if (messaggio.isEmpty()) {
        QVERIFY2(m_run->ui().boxes.isEmpty(), qPrintable(m_run->ui().boxes.value(0).text));
    } else {
        QCOMPARE(m_run->ui().boxes.size(), 1);
        QVERIFY2(m_run->ui().boxes.first().text.contains(messaggio), qPrintable(m_run->ui().boxes.first().text));
    }
}

// Each box takes as many characters as a user may type into it; the capacity box the catalogue's
// largest capacity with its decimal.
void TestFormAcquaAcqua::lunghezzeDelleCaselle_data() {
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<int>("caratteri");
    for (const char* c : {"txtIAFT", "txtUAFT", "txtTwinM", "txtTwoutM"})
        QTest::newRow(c) << QString::fromLatin1(c) << QStringLiteral("1234567890") << 5;
    for (const char* c : {"txtPAFT", "txt_qwM"}) QTest::newRow(c) << QString::fromLatin1(c) << QStringLiteral("1234567890") << 6;
    for (const char* c : {"txtFSporc", "txtFSporcM"})
        QTest::newRow(c) << QString::fromLatin1(c) << QStringLiteral("0.0000123456") << 9;
    QTest::newRow("txtPRFT") << QStringLiteral("txtPRFT") << QStringLiteral("10284.7") << 7;
}

void TestFormAcquaAcqua::lunghezzeDelleCaselle() {
    QFETCH(QString, casella);
    QFETCH(QString, digitato);
    QFETCH(int, caratteri);
    QLineEdit* e = m_form->findChild<QLineEdit*>(casella);
    QVERIFY(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, digitato);
    QCOMPARE(e->text().size(), caratteri);
    QCOMPARE(QString(e->text()).replace(QLatin1Char(','), QLatin1Char('.')), digitato.left(caratteri));
}

QTEST_MAIN(TestFormAcquaAcqua)
#include "test_form_acquaacqua.moc"
