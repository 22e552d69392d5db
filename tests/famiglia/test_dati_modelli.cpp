// The result-window base on a family of its own (not the plates): what it builds from a
// configuration, the panel following the grid's current row, and the accessory selection's life.
#include "famiglia/forms/DatiModelli.h"

#include "offers/accessori/ClsAccessori.h"
#include "shell/forms/Griglia.h"

#include "FakeUi.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

famiglia::ConfigurazioneRisultati configurazioneProva() {
    famiglia::ConfigurazioneRisultati c;
    c.finestra = QStringLiteral("DatiProva");
    c.titolo = QStringLiteral("Dati tecnici di prova");
    c.colonne = {{QStringLiteral("Modello"), QStringLiteral("d0"), 900},
                 {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 705},
                 {QStringLiteral("Listino"), QStringLiteral("d2"), 810}};
    c.colonnaPrezzo = 2;
    return c;
}

// A family's window: one label in the panel slot shows the model of the current row.
class DatiProva : public famiglia::DatiModelli {
public:
    DatiProva(platform::AppContext& ctx, const famiglia::ConfigurazioneRisultati& c) : DatiModelli(ctx, c) {
        etichetta = new QLabel(pannelloModello());
        etichetta->setObjectName(QStringLiteral("lblModello"));
        etichetta->setMinimumSize(120, 80);
        caricaFinestra();
    }
    QLabel* etichetta;
    QStringList mostrati;

protected:
    void mostraModello(int riga) override {
        etichetta->setText(cella(riga, 0));
        mostrati << cella(riga, 0);
    }
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta&) override {
        return famiglia::ColonnePosizione{};
    }
};

}  // namespace

class TestDatiModelli : public QObject {
    Q_OBJECT

private slots:
    void init() { m_ctx.ui = std::make_shared<testsupport::FakeUi>(); }

    void buildsFromItsConfigurationAndThePanelFollowsTheRow() {
        const famiglia::ConfigurazioneRisultati conf = configurazioneProva();
        DatiProva w(m_ctx, conf);
        QCOMPARE(w.objectName(), QStringLiteral("DatiProva"));
        QCOMPARE(w.windowTitle(), conf.titolo);
        QCOMPARE(w.grModelli().cols(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Titolo_%1").arg(i))->text(), conf.colonne[size_t(i)].testo);
        QVERIFY(!w.findChild<QFrame*>(QStringLiteral("picDisegno"))->isVisibleTo(&w));  // no drawing configured
        QVERIFY(w.findChild<QTimer*>(QStringLiteral("Timer1")) != nullptr);
        for (const char* b : {"cmdStampa", "cmdCopia", "cmdAccessori", "mEsci"})
            QVERIFY(w.findChild<QToolButton*>(QLatin1String(b)) != nullptr);
        QVERIFY(w.etichetta->isVisibleTo(&w));

        // Columns as wide as their titles (twips, whole pixels; the last one stretched to the grid).
        w.impostaGriglia();
        QCOMPARE(w.grModelli().colWidth(0), 900 - 15);
        QCOMPARE(w.grModelli().colWidth(1), 705 - 15);
        QVERIFY(w.grModelli().colWidth(2) >= 810 - 15);

        w.riempi({{"A1", "10.0", "100"}, {"B2", "12.0", "150"}, {"", "", ""}, {"C3", "15.0", "200"}}, 255);
        QCOMPARE(w.mostrati, QStringList());  // nothing before initDati
        w.initDati(0);
        QCOMPARE(w.etichetta->text(), QStringLiteral("A1"));
        QCOMPARE(w.rigaPannello(), 0);

        w.grModelli().setCurrentCell(3, 0);  // a keyboard move
        QTRY_COMPARE(w.etichetta->text(), QStringLiteral("C3"));
        QCOMPARE(w.rigaPannello(), 3);
        w.grModelli().setCurrentCell(2, 0);  // a row without model leaves the panel as it was
        QTRY_COMPARE(w.rigaPannello(), 2);
        QCOMPARE(w.etichetta->text(), QStringLiteral("C3"));
        QCOMPARE(w.mostrati, (QStringList{"A1", "C3"}));
    }

    void eachWindowKeepsItsOwnAccessorySelection() {
        const famiglia::ConfigurazioneRisultati conf = configurazioneProva();
        auto prima = std::make_unique<DatiProva>(m_ctx, conf);
        QVERIFY(prima->accessori());
        QCOMPARE(m_ctx.objAccessori, prima->accessori());
        {
            DatiProva seconda(m_ctx, conf);
            QCOMPARE(m_ctx.objAccessori, seconda.accessori());
            QVERIFY(seconda.accessori() != prima->accessori());
            prima.reset();  // unloading the first leaves the second's selection current
            QCOMPARE(m_ctx.objAccessori, seconda.accessori());
        }
        QVERIFY(!m_ctx.objAccessori);  // released with the window that held it
    }

private:
    platform::AppContext m_ctx;
};

QTEST_MAIN(TestDatiModelli)
#include "test_dati_modelli.moc"
