// The print step's one write of an offer position: the input form's tagged controls, the window's,
// then the family's named columns, in one update, each column with one writer; a column named by a
// control and by the family only where the family declares it, otherwise nothing is written.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "FakeUi.h"
#include "TestSupport.h"
#include "famiglia/forms/ScritturaPosizione.h"
#include "shell/Formato.h"
#include "shell/forms/Controls.h"
#include "shell/forms/TagBinding.h"

namespace {

const char* kSchema = R"(
table Posizione
  Offerta     LONG     key
  FormatoRiga SHORT
  Qt          SINGLE
  QtDig       SINGLE
  Peso        SINGLE
  Serie       TEXT
  Fluido      TEXT
  FluidoCod   SHORT
  Velocità    SINGLE
)";

// The input form (the capacity typed and stored beside as typed, the series, the fluid by key) and
// the result window's panel (the weight, the series again), over one position row.
struct Banco {
    shell::LocaleRegionaleDiProva locale{QLocale::c()};
    testsupport::TempArchive archivio{QString::fromUtf8(kSchema),
                                      {{QStringLiteral("Posizione"), QStringLiteral("Offerta,Qt\n1,9\n")}}};
    dao::Database db = archivio.open();
    std::shared_ptr<testsupport::FakeUi> ui = std::make_shared<testsupport::FakeUi>();
    platform::AppContext ctx;
    QWidget form;
    QWidget finestra;

    Banco() {
        ctx.ui = ui;
        auto* txtQt = new QLineEdit(QStringLiteral("50"), &form);
        shell::setTag(txtQt, QStringLiteral("Qt"));
        shell::dichiaraDigitato(txtQt, QStringLiteral("QtDig"));
        shell::setTag(new QLineEdit(QStringLiteral("CF"), &form), QStringLiteral("Serie"));
        shell::setTag(new QLineEdit(QStringLiteral("2.5"), &form), QStringLiteral("Velocità"));
        auto* cboFluido = new QComboBox(&form);
        cboFluido->addItems({QStringLiteral("Acqua"), QStringLiteral("Glicole")});
        cboFluido->setCurrentIndex(1);
        shell::setTag(cboFluido, QStringLiteral("Fluido"));
        shell::dichiaraChiave(cboFluido, QStringLiteral("FluidoCod"));
        shell::setTag(new QLabel(QStringLiteral("21"), &finestra), QStringLiteral("Peso"));
        shell::setTag(new QLabel(QStringLiteral("CFG"), &finestra), QStringLiteral("Serie"));
    }
    std::unique_ptr<dao::Recordset> riga() {
        auto rs = db.openTable(QStringLiteral("Posizione"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), 1);
        return rs;
    }
    bool scrivi(const famiglia::ColonnePosizione& colonne, QStringList* doppie = nullptr, bool conFinestra = true) {
        auto rs = riga();
        const shell::FotoForm pannello = conFinestra ? shell::fotografaForm(&finestra, false) : shell::FotoForm{};
        return famiglia::scriviPosizione(ctx, *rs, shell::fotografaForm(&form, false), pannello, colonne, doppie);
    }
};

}  // namespace

class TestScritturaPosizione : public QObject {
    Q_OBJECT

private slots:
    void iPassiInOrdineOgniColonnaUnoScrittore() {
        Banco b;
        QStringList doppie;
        QVERIFY(b.scrivi({{QStringLiteral("Qt"), 52.347f, true}}, &doppie));  // the rated capacity, declared
        QVERIFY(doppie.isEmpty());
        auto r = b.riga();
        QCOMPARE(r->value(QStringLiteral("Qt")).toFloat(), 52.347f);
        QCOMPARE(r->value(QStringLiteral("QtDig")).toFloat(), 50.0f);  // the box's typed value beside
        QCOMPARE(r->value(QStringLiteral("Serie")).toString(), QStringLiteral("CFG"));  // the window's over the form's
        QCOMPARE(r->value(QStringLiteral("Peso")).toFloat(), 21.0f);
        QCOMPARE(r->value(QStringLiteral("Fluido")).toString(), QStringLiteral("Glicole"));
        QCOMPARE(r->value(QStringLiteral("FluidoCod")).toInt(), 1);
        QCOMPARE(b.ui->beeps, 0);
    }

    // A named column a control names too, undeclared, or a column named twice: a fault of the
    // family's code, refused before anything is written (the row keeps what it held). Names are
    // one column whatever their letter case, as the archive writes them; the column at fault is
    // named as the archive spells it.
    void colonnaConDueScrittoriRifiutata_data() {
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<bool>("dichiarate");
        QTest::addColumn<QString>("colonna");
        QTest::newRow("over the form's box") << QStringList{"Qt"} << false << "Qt";
        QTest::newRow("over the form's box, in capitals") << QStringList{"QT"} << false << "Qt";
        QTest::newRow("over the typed column") << QStringList{"QtDig"} << false << "QtDig";
        QTest::newRow("over a list's key") << QStringList{"FluidoCod"} << false << "FluidoCod";
        QTest::newRow("over the window's label") << QStringList{"Peso"} << false << "Peso";
        QTest::newRow("over the window's label, in capitals") << QStringList{"PESO"} << false << "Peso";
        QTest::newRow("over a box, a capital beyond ASCII") << QStringList{QString::fromUtf8("VELOCITÀ")} << false
                                                            << QString::fromUtf8("Velocità");
        QTest::newRow("named twice") << QStringList{"Qt", "Qt"} << true << "Qt";
        QTest::newRow("named twice in two spellings") << QStringList{"Qt", "qT"} << true << "Qt";
    }
    void colonnaConDueScrittoriRifiutata() {
        QFETCH(QStringList, nomi);
        QFETCH(bool, dichiarate);
        QFETCH(QString, colonna);
        Banco b;
        famiglia::ColonnePosizione colonne;
        for (const QString& n : nomi) colonne.push_back({n, 1.0f, dichiarate});
        QStringList doppie;
        QVERIFY(!b.scrivi(colonne, &doppie));
        QCOMPARE(doppie, QStringList{colonna});
        auto r = b.riga();
        QCOMPARE(r->value(QStringLiteral("Qt")).toFloat(), 9.0f);
        QVERIFY(r->value(QStringLiteral("Serie")).isNull());
    }

    // Declared in another spelling, the family's column is the control's column all the same: the
    // rated value goes there and the box writes its typed value beside it.
    void dichiarataInUnAltraGrafia() {
        Banco b;
        QVERIFY(b.scrivi({{QStringLiteral("QT"), 52.347f, true}}));
        auto r = b.riga();
        QCOMPARE(r->value(QStringLiteral("Qt")).toFloat(), 52.347f);
        QCOMPARE(r->value(QStringLiteral("QtDig")).toFloat(), 50.0f);
    }

    // A column no control names needs no declaration.
    void colonnaDiNessunControllo() {
        Banco b;
        QVERIFY(b.scrivi({{QStringLiteral("Peso"), 20.5f}, {QStringLiteral("Qt"), 52.0f, true}}, nullptr, false));
        QCOMPARE(b.riga()->value(QStringLiteral("Peso")).toFloat(), 20.5f);
        QCOMPARE(b.riga()->value(QStringLiteral("Serie")).toString(), QStringLiteral("CF"));
    }
};

QTEST_MAIN(TestScritturaPosizione)
#include "test_scrittura_posizione.moc"
