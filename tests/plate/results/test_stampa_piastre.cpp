// The print step of the five plate result windows on a copy of the program: the offer's product
// kind, description code, report and form key, the price taken from the window's price column,
// the product line of the print tables, and the position row from the run's row, the panel and
// the inputs the run rated. The panel and the row printed are the same after a keyboard move.

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "ArchivioInUso.h"
#include "FontiDiProva.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "plate/results/forms/DatiPiastre.h"
#include "shell/Formato.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TagBinding.h"

using namespace plate;

namespace {

// An input form with the boxes the inputs were read from (the print step saves its tagged ones),
// and a hidden blend box.
std::unique_ptr<QWidget> formIngresso(const QString& nome, const QMap<QString, QString>& caselle) {
    // Builds an input form named nome. Keys beginning with cmb or cbo become one-item combo boxes
    // and the others line edits. Each widget takes its key as object name, so the print step can
    // find it.
    auto form = std::make_unique<QWidget>();
    form->setObjectName(nome);
    auto* layout = new QVBoxLayout(form.get());
    for (auto it = caselle.begin(); it != caselle.end(); ++it) {
        QWidget* w = nullptr;
        if (it.key().startsWith(QLatin1String("cmb")) || it.key().startsWith(QLatin1String("cbo"))) {
            auto* c = new QComboBox(form.get());
            c->addItem(it.value());
            w = c;
        } else {
            w = new QLineEdit(it.value(), form.get());
        }
        w->setObjectName(it.key());
        layout->addWidget(w);
    }
    // Added after the listed boxes and hidden, so the print must leave TCBubble null even though
    // the box holds 37.5.
    auto* nascosta = new QLineEdit(QStringLiteral("37.5"), form.get());
    nascosta->setObjectName(QStringLiteral("txtTcBubble"));
    nascosta->hide();  // a refrigerant that is no blend
    return form;
}

}  // namespace

// init gives each test a fresh C-locale setting and a freshly started program. cleanup drops the
// program before the locale, the reverse of their creation.
class TestStampaPiastre : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale::c());
        m_programma = std::make_unique<testsupport::ProgrammaAvviato>(true, 0);
    }
    void cleanup() {
        m_programma.reset();
        m_locale.reset();
    }

    // One row per result window: product and grid texts, then the offer's expected Selezione,
    // CodDescr, Report and NF, the print table's CodDescr, and the QW the position must take from
    // the grid.
    void printConfigurations_data() {
        QTest::addColumn<int>("prodotto");
        QTest::addColumn<QStringList>("riga");
        QTest::addColumn<QString>("selezione");
        QTest::addColumn<QString>("codDescr");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("nf");
        QTest::addColumn<QString>("codiceStampa");
        QTest::addColumn<float>("qw");
        const QString pt = QStringLiteral("PT");
        QTest::newRow("DatiPT") << int(ProdottoPiastre::Evaporatore)
                                << QStringList{"P15", "24", "52.3", "4.6", "540", "1.25", "31", "1234"} << pt << pt
                                << "7_PT.rpt"
                                << "STAMPA_DATIPT" << pt << 1.25f;
        QTest::newRow("DatiCP") << int(ProdottoPiastre::Condensatore)
                                << QStringList{"P15", "24", "80.1", "6.8", "810", "13.70", "35", "1234"} << pt << "CP"
                                << "7_PT.rpt"
                                << "STAMPA_DATICP"
                                << "CP" << 13.7f;
        QTest::newRow("DatiDesP") << int(ProdottoPiastre::Desurriscaldatore)
                                  << QStringList{"P15", "24", "30.2", "1.2", "700", "5.20", "9", "61", "1234"} << "DES"
                                  << "DES"
                                  << "7_DES.rpt"
                                  << "STAMPA_DATIDES"
                                  << "DESP" << 5.2f;
        // The water/water grid has eleven texts, and its QW is the first flow, 17.27.
        QTest::newRow("DatiSP") << int(ProdottoPiastre::AcquaAcqua)
                                << QStringList{"P15", "24", "101.3", "1.3",  "17.27", "17.33",
                                               "28",  "27", "30.0",  "30.0", "1234"}
                                << pt << "SP"
                                << "7_SP.rpt"
                                << "STAMPA_DATISP"
                                << "SP" << 17.27f;
        // For the economizer the flow is the sixth text, 2123.
        QTest::newRow("DatiEP") << int(ProdottoPiastre::Economizzatore)
                                << QStringList{"P15", "24", "30.1", "0.3", "10.0", "2123", "7", "1234"} << "EP"
                                << "EP"
                                << "7_EP.rpt"
                                << "STAMPA_DATIEP"
                                << "EP" << 2123.0f;
    }
    void printConfigurations() {
        QFETCH(int, prodotto);
        QFETCH(QStringList, riga);
        QFETCH(QString, selezione);
        QFETCH(QString, codDescr);
        QFETCH(QString, report);
        QFETCH(QString, nf);
        QFETCH(QString, codiceStampa);
        QFETCH(float, qw);
        platform::AppContext& ctx = m_programma->ctx();
        // One set of boxes serves all five windows. txtqw 9.99 differs from every grid flow,
        // txtCap is empty, and txtPa 35 is read only by the desuperheater.
        const QMap<QString, QString> caselle{{"cmbGas", "R410A"},      {"txtTc", "40"},         {"txtTwi", "12.0"},
                                             {"txtTwiPri", "25.0"},    {"cmbFluidi", "Acqua"},  {"cmbFluidiPri", "Acqua"},
                                             {"cmbFluidiSec", "Acqua"}, {"txtCap", ""},         {"txtPa", "35"},
                                             {"txtqw", "9.99"}};
        auto form = formIngresso(QStringLiteral("frmIngresso"), caselle);
        // The run's list: the row the grid shows.
        shell::clsSel& sel = *ctx.objSel;
        sel.ClearSel();
        sel.CurIndex = 0;
        const shell::RigaSelezione numeri = testpiastre::rigaDaGriglia(ProdottoPiastre(prodotto), riga);
        sel.oQt(numeri.Qt);
        sel.oMarg(numeri.Marg);
        sel.oMw(numeri.Mw);
        sel.oDpw(numeri.Dpw);
        sel.oMw1(numeri.Mw1);
        sel.oMw2(numeri.Mw2);
        sel.oDpw1(numeri.Dpw1);
        sel.oDpw2(numeri.Dpw2);
        sel.oTc1(numeri.Tc1);
        sel.oTu1(numeri.Tu1);
        sel.oTu2(numeri.Tu2);
        // 24 plates, matching the grid's plate text and the NP the position must carry.
        sel.oPiastre(24);
        // Pe 8.5 is what the economizer's PEvap must show.
        sel.oPe(8.5f);
        sel.oTeMid(2.0f);
        sel.oTeDew(2.5f);
        sel.PutSel(QStringLiteral("X"), QStringLiteral("P15"), QString());

        auto w = creaDatiPiastre(ctx, ProdottoPiastre(prodotto), form.get());
        std::visit(
            [&w](const auto& in) {
                // if constexpr keeps impostaIngressi from being instantiated for the
                // std::monostate alternative, which has no inputs to set.
                if constexpr (!std::is_same_v<std::decay_t<decltype(in)>, std::monostate>) w->impostaIngressi(in);
            },
            testpiastre::ingressiDaCaselle(ProdottoPiastre(prodotto), caselle));
        w->impostaFotoIngresso(shell::fotografaForm(form.get(), true));
        w->riempi({riga});
        // initDati(0) selects the first row. The panel's Peso text is read before printing, so the
        // position's Peso can be compared with what the window showed.
        w->initDati(0);
        const QString pesoPannello = w->casella(casella::Peso);
        testsupport::Pilota p;
        // On the offer window, only the first preview button is clicked.
        p.passi[QStringLiteral("Offerta")] = [](QWidget* o, int) {
            testsupport::clickDopo(o->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_0")));
        };
        p.esegui([&] { w->cmdStampa_Click(); });
        QCOMPARE(p.visite, QStringList{QStringLiteral("Offerta:1")});
        w.reset();  // closed before the report: the report is not produced

        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte"));
        QCOMPARE(o->recordCount(), 1);
        const int codice = o->value(QStringLiteral("Codice")).toInt();
        QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), selezione);
        QCOMPARE(o->value(QStringLiteral("CodDescr")).toString(), codDescr);
        QCOMPARE(o->value(QStringLiteral("Report")).toString(), report);
        QCOMPARE(o->value(QStringLiteral("NF")).toString(), nf);
        QCOMPARE(o->value(QStringLiteral("Modello")).toString().left(7), QStringLiteral("P15-24"));
        // The list price is the grid's price column, unchanged.
        QCOMPARE(o->value(QStringLiteral("TotaleListino")).toFloat(), 1234.0f);
        auto righe = db.openQuery(QStringLiteral("SELECT * FROM tabellaDescrizioni"));
        QCOMPARE(righe->recordCount(), 1);  // no accessory chosen
        QCOMPARE(righe->value(QStringLiteral("CodDescr")).toString(), codiceStampa);
        QCOMPARE(righe->value(QStringLiteral("Prezzo")).toFloat(), 1234.0f);

        auto pos = db.openQuery(QStringLiteral("SELECT * FROM posEvaporatoriPT WHERE Offerta = ?"), {codice});
        QCOMPARE(pos->recordCount(), 1);
        QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), QStringLiteral("W-P15"));
        QCOMPARE(pos->value(QStringLiteral("NP")).toInt(), 24);
        QCOMPARE(pos->value(QStringLiteral("QW")).toFloat(), qw);  // the grid's flow, not the form's 9.99
        // The position's weight is the panel text as a number; for example, a shown 14 is stored
        // as 14.0.
        QCOMPARE(pos->value(QStringLiteral("Peso")).toFloat(), float(pesoPannello.toDouble()));
        QCOMPARE(pos->value(QStringLiteral("TCBubble")).isNull(), true);  // hidden in the input form
        // QtRic is written only for the desuperheater, from txtPa 35; every other window sees an
        // empty txtCap.
        QCOMPARE(pos->value(QStringLiteral("QtRic")).isNull(), prodotto != int(ProdottoPiastre::Desurriscaldatore));
        if (prodotto == int(ProdottoPiastre::Economizzatore)) {
            QCOMPARE(pos->value(QStringLiteral("PEvap")).toDouble(), 8.5);
            QCOMPARE(pos->value(QStringLiteral("Fluido")).toString(), QStringLiteral("acqua"));
        }
        // No message box may have been shown during the whole print.
        QCOMPARE(m_programma->ui().boxes.size(), 0);
    }

    // Two runs, P7 with 20 plates and P30 with 40, sit both in the run list and in the grid.
    void keyboardMoveThenPrintTakesRowAndPanelTogether() {
        platform::AppContext& ctx = m_programma->ctx();
        auto form = formIngresso(QStringLiteral("frmEvaporatorePiastre"), {{"cmbGas", "R410A"}});
        shell::clsSel& sel = *ctx.objSel;
        sel.ClearSel();
        // Setting CurIndex to nSel before each PutSel appends the run: P7 at index 0, P30 at index
        // 1.
        for (const auto& [m, n] : {std::pair{"P7", 20}, std::pair{"P30", 40}}) {
            sel.CurIndex = sel.nSel;
            sel.oPiastre(qint16(n));
            sel.PutSel(QStringLiteral("E"), QLatin1String(m), QString());
        }
        auto w = creaDatiPiastre(ctx, ProdottoPiastre::Evaporatore, form.get());
        w->riempi({{"P7", "20", "21.4", "7.2", "310", "3.68", "24", "612"},
                   {"P30", "40", "23.1", "15.5", "334", "3.97", "3", "1730"}});
        w->initDati(0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->grModelli().setFocus();
        QTest::keyClick(&w->grModelli(), Qt::Key_Down);  // no event processed after the key
        // The print must take P30 for both the position row and the panel.
        QCOMPARE(w->grModelli().row(), 1);
        testsupport::Pilota p;
        p.passi[QStringLiteral("Offerta")] = [](QWidget* o, int) {
            testsupport::clickDopo(o->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_0")));
        };
        p.esegui([&] { w->cmdStampa_Click(); });
        w.reset();
        auto pos = ctx.openArchive(QStringLiteral("Offerte2000.mdb"))
                       .openQuery(QStringLiteral("SELECT * FROM posEvaporatoriPT"));
        QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), QStringLiteral("W-P30"));
        QCOMPARE(pos->value(QStringLiteral("C")).toFloat(), 130.0f);    // 14 + 40 x 2.9: the P30's pack
        // 12.5 + 34.4 = 46.9, shown and stored as 47.
        QCOMPARE(pos->value(QStringLiteral("Peso")).toFloat(), 47.0f);  // 12.5 + 40 x 0.86
    }

    // The catalogues of the other families held by another program past the wait: the plate offer
    // reads none of them, so it is written and printed as on any day, and nobody is told anything.
    void unCatalogoAltruiTenutoNonFermaLOfferta() {
        platform::AppContext& ctx = m_programma->ctx();
        // A short wait, so holding the catalogues costs little time.
        const testsupport::AttesaBreve attesa(200);
        // The three catalogues of the other families stay held from outside for the whole test;
        // the vector keeps them alive until it goes out of scope.
        std::vector<std::unique_ptr<testsupport::ArchivioTenuto>> tenuti;
        for (const char* catalogo : {"EvaporatoriFT2000.mdb", "CondensatoriFT2000.mdb", "Aeroevaporatori2000.mdb"})
            tenuti.push_back(std::make_unique<testsupport::ArchivioTenuto>(ctx.dataFile(QLatin1String(catalogo)), ctx.connectString()));
        auto form = formIngresso(QStringLiteral("frmEvaporatorePiastre"), {{"cmbGas", "R410A"}});
        shell::clsSel& sel = *ctx.objSel;
        sel.ClearSel();
        sel.CurIndex = 0;
        sel.oPiastre(20);
        sel.PutSel(QStringLiteral("E"), QStringLiteral("P7"), QString());
        auto w = creaDatiPiastre(ctx, ProdottoPiastre::Evaporatore, form.get());
        w->riempi({{"P7", "20", "21.4", "7.2", "310", "3.68", "24", "612"}});
        w->initDati(0);
        testsupport::Pilota p;
        p.passi[QStringLiteral("Offerta")] = [](QWidget* o, int) {
            testsupport::clickDopo(o->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_0")));
        };
        p.esegui([&] { w->cmdStampa_Click(); });
        QCOMPARE(p.visite, QStringList{QStringLiteral("Offerta:1")});
        w.reset();
        // No message box may appear; on failure, the first box's text is printed.
        QVERIFY2(m_programma->ui().boxes.isEmpty(), qPrintable(m_programma->ui().boxes.value(0).text));
        auto pos = ctx.openArchive(QStringLiteral("Offerte2000.mdb")).openQuery(QStringLiteral("SELECT Modello FROM posEvaporatoriPT"));
        QCOMPARE(pos->recordCount(), 1);
        QCOMPARE(pos->value(0).toString(), QStringLiteral("W-P7"));
    }

private:
    // Both are owned here and replaced in init, so nothing carries over from one test to the next.
    std::unique_ptr<shell::LocaleRegionaleDiProva> m_locale;
    std::unique_ptr<testsupport::ProgrammaAvviato> m_programma;
};

QTEST_MAIN(TestStampaPiastre)
#include "test_stampa_piastre.moc"
