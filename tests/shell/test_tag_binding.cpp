// Tag binding: loading controls from a record and saving them back, for each control kind.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "FakeUi.h"
#include "TestSupport.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/forms/TagBinding.h"

using shell::setTag;

namespace {

const char* kSchema = R"(
table Posizione
  Offerta     LONG     key
  Peso        SINGLE
  qw          SINGLE
  Nome        TEXT
  Data        DATETIME
  serieIndex  SHORT
  Margine     SHORT
  Fluido      SHORT
  Chk         SHORT
  Codice      LONG

table Esatta
  Offerta     LONG     key
  FormatoRiga SHORT
  Alt         SINGLE
  Qw          SINGLE
  QwDig       SINGLE
  Fluido      TEXT
  FluidoCod   SHORT
)";

const char* kRighe =
    "Offerta,Peso,qw,Nome,Data,serieIndex,Margine,Fluido,Chk,Codice\n"
    "1,12.6,3.456,Acme,2026-03-07,3,1,5,1,77\n"
    "2,0,,,,,,,0,\n"
    "3,1,1,x,,7,,,1,\n"
    "4,1,1,x,,-1,,,1,\n";

// Row 1 is written by the test; row 2 was saved before keys and typed columns existed.
const char* kRigheEsatta =
    "Offerta,FormatoRiga,Alt,Qw,QwDig,Fluido,FluidoCod\n"
    "1,,,,,,\n"
    "2,,0,17.35,,Glicole etilenico 35%,\n";

struct Modulo {
    QWidget form;
    QLineEdit* txtPeso = new QLineEdit(&form);
    QLineEdit* txtQw = new QLineEdit(&form);
    QLineEdit* txtNome = new QLineEdit(&form);
    QLineEdit* txtData = new QLineEdit(&form);
    QListWidget* lstSerie = new QListWidget(&form);
    QComboBox* cboMargine = new QComboBox(&form);
    QComboBox* cboFluido = new QComboBox(&form);
    QCheckBox* chkRiv = new QCheckBox(&form);
    QLabel* lblCodice = new QLabel(&form);
    QLabel* lblDati = new QLabel(&form);
    QLineEdit* txtMaiuscolo = new QLineEdit(QStringLiteral("invariato"), &form);
    QPushButton* cmdEsci = new QPushButton(QStringLiteral("Esci"), &form);

    Modulo() {
        setTag(txtPeso, QStringLiteral("Peso"));
        setTag(txtQw, QStringLiteral("qw:0.00"));
        setTag(txtNome, QStringLiteral("Nome"));
        setTag(txtData, QStringLiteral("Data"));
        lstSerie->addItems(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
        setTag(lstSerie, QStringLiteral("serieIndex:0"));
        cboMargine->addItems({QStringLiteral(" 5"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
        setTag(cboMargine, QStringLiteral("Margine:0"));
        cboFluido->addItems({QStringLiteral(" 5"), QStringLiteral("10")});
        setTag(cboFluido, QStringLiteral("Fluido"));
        setTag(chkRiv, QStringLiteral("Chk:0"));
        setTag(lblCodice, QStringLiteral("Codice"));
        setTag(lblDati, QStringLiteral("L"));
        setTag(txtMaiuscolo, QStringLiteral("peso"));  // the column is "Peso"
        setTag(cmdEsci, QStringLiteral("d1"));         // a text key, no column of the record
    }
};

}  // namespace

class TestTagBinding : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempArchive> archivio;  // fresh for every test
    dao::Database db;
    std::shared_ptr<testsupport::FakeUi> ui = std::make_shared<testsupport::FakeUi>();
    platform::AppContext ctx;
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};

    std::unique_ptr<dao::Recordset> riga(int offerta, const char* tabella = "Posizione") {
        auto rs = db.openTable(QString::fromLatin1(tabella));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), offerta);
        return rs;
    }

private slots:
    void init() {
        archivio = std::make_unique<testsupport::TempArchive>(
            QString::fromUtf8(kSchema),
            QMap<QString, QString>{{QStringLiteral("Posizione"), QString::fromUtf8(kRighe)},
                                   {QStringLiteral("Esatta"), QString::fromUtf8(kRigheEsatta)}});
        db = archivio->open();
        ctx.ui = ui;
        ui->beeps = 0;
        ctx.erroreLettura = 0;
    }

    void splitTag() {
        QString f;
        QCOMPARE(shell::splitTag(QStringLiteral("Peso"), &f), QStringLiteral("Peso"));
        QCOMPARE(f, QString());
        QCOMPARE(shell::splitTag(QStringLiteral("qw:0.00"), &f), QStringLiteral("qw"));
        QCOMPARE(f, QStringLiteral("0.00"));
        QCOMPARE(shell::splitTag(QStringLiteral("a:b:c"), &f), QStringLiteral("a"));
        QCOMPARE(f, QStringLiteral("b:c"));
        QCOMPARE(shell::splitTag(QStringLiteral(":0"), &f), QString());
    }

    void caricaOgniTipo() {
        Modulo m;
        m.cboMargine->setCurrentIndex(3);
        m.cboFluido->setCurrentIndex(1);
        shell::caricaForm(ctx, *riga(1), &m.form);
        QCOMPARE(m.txtPeso->text(), QStringLiteral("12,6"));  // "#" would lose the decimal
        QCOMPARE(m.txtQw->text(), QStringLiteral("3,456"));  // "0.00" would lose a digit
        QCOMPARE(m.txtNome->text(), QStringLiteral("Acme"));
        QCOMPARE(m.txtData->text(), QStringLiteral("07-03-2026"));
        QCOMPARE(m.lstSerie->currentRow(), 3);      // "Index": the stored position
        QCOMPARE(m.cboMargine->currentIndex(), 1);  // pattern: saved and loaded by position
        QCOMPARE(m.cboFluido->currentIndex(), 1);   // "5" is not " 5": unchanged
        QVERIFY(m.chkRiv->isChecked());
        QCOMPARE(m.lblCodice->text(), QStringLiteral("77"));  // 32-bit columns load like any number
        QCOMPARE(m.txtMaiuscolo->text(), QStringLiteral("invariato"));
        QCOMPARE(m.cmdEsci->text(), QStringLiteral("Esci"));
        QCOMPARE(ui->beeps, 1);  // the "L" label
    }

    void caricaNullEPosizioniFuoriLista() {
        Modulo m;
        m.txtNome->setText(QStringLiteral("vecchio"));
        shell::caricaForm(ctx, *riga(2), &m.form);
        QCOMPARE(m.txtPeso->text(), QString());  // 0 under "#"
        QCOMPARE(m.txtQw->text(), QString());  // Null: nothing stored
        QCOMPARE(m.txtNome->text(), QString());
        QCOMPARE(m.txtData->text(), QString());
        QCOMPARE(m.lstSerie->currentRow(), 0);
        QVERIFY(!m.chkRiv->isChecked());  // "Chk:0" loads "0"
        for (int offerta : {3, 4}) {      // 7 of five items, -1: selection unchanged
            m.lstSerie->setCurrentRow(2);
            shell::caricaForm(ctx, *riga(offerta), &m.form);
            QCOMPARE(m.lstSerie->currentRow(), 2);
        }
        // A check box under the default pattern refuses the empty text of a stored 0.
        QCheckBox chk(&m.form);
        setTag(&chk, QStringLiteral("Chk"));
        QVERIFY_THROWS_EXCEPTION(dao::DaoError, shell::caricaForm(ctx, *riga(2), &m.form));
    }

    void salvaOgniTipo() {
        Modulo m;
        auto rs = riga(1);
        shell::caricaForm(ctx, *rs, &m.form);
        m.txtPeso->setText(QStringLiteral("2,5"));
        m.txtNome->clear();
        m.txtData->setText(QStringLiteral("08-03-2026"));
        m.lstSerie->setCurrentRow(2);
        m.cboMargine->setCurrentIndex(0);  // pattern: saved by position
        m.cboFluido->setCurrentIndex(0);   // no pattern: saved by text, " 5" is 5
        m.chkRiv->setChecked(false);
        m.lblCodice->setText(QStringLiteral("999"));
        QVERIFY(shell::salvaForm(ctx, *rs, &m.form));
        auto letta = riga(1);
        QCOMPARE(letta->value(QStringLiteral("Peso")).toFloat(), 2.5f);
        QVERIFY(letta->value(QStringLiteral("Nome")).isNull());
        QCOMPARE(letta->value(QStringLiteral("Data")).toDateTime().date(), QDate(2026, 3, 8));
        QCOMPARE(letta->value(QStringLiteral("serieIndex")).toInt(), 2);
        QCOMPARE(letta->value(QStringLiteral("Margine")).toInt(), 0);
        QCOMPARE(letta->value(QStringLiteral("Fluido")).toInt(), 5);
        QCOMPARE(letta->value(QStringLiteral("Chk")).toInt(), 0);
        QCOMPARE(letta->value(QStringLiteral("Codice")).toInt(), 77);   // never written
        QCOMPARE(letta->value(QStringLiteral("qw")).toFloat(), 3.456f);  // what the box showed
        QCOMPARE(ui->beeps, 1);                                         // only the "L" label of the load
    }

    // A label shows a column with its Tag's pattern; saved, it stores the number the load put in
    // it while it still shows that text (12.6 shown "13" under "#", 3.456 shown "3,46"), and the
    // number of a text written over it afterwards.
    void etichettaSalvaIlNumeroCaricato() {
        QWidget form;
        auto* peso = new QLabel(&form);
        auto* qw = new QLabel(&form);
        setTag(peso, QStringLiteral("Peso"));
        setTag(qw, QStringLiteral("qw:0.00"));
        shell::caricaForm(ctx, *riga(1), &form);
        QCOMPARE(peso->text(), QStringLiteral("13"));
        QCOMPARE(qw->text(), QStringLiteral("3,46"));
        auto rs = riga(3);
        QVERIFY(shell::salvaForm(ctx, *rs, &form));
        QCOMPARE(riga(3)->value(QStringLiteral("Peso")).toFloat(), 12.6f);
        QCOMPARE(riga(3)->value(QStringLiteral("qw")).toFloat(), 3.456f);

        qw->setText(QStringLiteral("-"));  // the window's own text for a value it has none of
        peso->setText(QStringLiteral("7,5"));
        rs = riga(3);
        QVERIFY(shell::salvaForm(ctx, *rs, &form));
        QCOMPARE(riga(3)->value(QStringLiteral("Peso")).toFloat(), 7.5f);
        QCOMPARE(riga(3)->value(QStringLiteral("qw")).toFloat(), 0.0f);
    }

    // A snapshot stores what the form held when it was taken, whatever the form holds later: the
    // result window stores the inputs of the run it shows.
    void fotoSalvaIValoriDiQuandoFuPresa() {
        Modulo m;
        auto rs = riga(1);
        shell::caricaForm(ctx, *rs, &m.form);
        m.txtPeso->setText(QStringLiteral("2,5"));
        m.lstSerie->setCurrentRow(2);
        m.cboFluido->setCurrentIndex(1);
        const shell::FotoForm foto = shell::fotografaForm(&m.form, true);
        m.txtPeso->setText(QStringLiteral("7"));
        m.lstSerie->setCurrentRow(4);
        m.cboFluido->setCurrentIndex(0);
        QVERIFY(shell::salvaFoto(ctx, *rs, foto));
        auto letta = riga(1);
        QCOMPARE(letta->value(QStringLiteral("Peso")).toFloat(), 2.5f);
        QCOMPARE(letta->value(QStringLiteral("serieIndex")).toInt(), 2);
        QCOMPARE(letta->value(QStringLiteral("Fluido")).toInt(), 10);
    }

    // A window's own columns set over a snapshot's go into the same edit: the row is written once,
    // with the caller's value over the control's; a value the table refuses there fails the save
    // and leaves the row as it was.
    void fotoConLeColonneDelChiamanteInUnaScrittura() {
        Modulo m;
        auto rs = riga(1);
        shell::caricaForm(ctx, *rs, &m.form);
        m.txtPeso->setText(QStringLiteral("2,5"));
        m.txtNome->setText(QStringLiteral("Nuovo"));
        const shell::FotoForm foto = shell::fotografaForm(&m.form, true);
        bool scrittaPrima = true;
        QVERIFY(shell::salvaFoto(ctx, *rs, foto, [&](dao::Recordset& r) {
            // the controls' values are in the pending edit, not yet in the row
            scrittaPrima = !r.editing() || riga(1)->value(QStringLiteral("Nome")).toString() != QStringLiteral("Acme");
            r.setValue(QStringLiteral("Peso"), 7.25);
        }));
        QVERIFY(!scrittaPrima);
        auto letta = riga(1);
        QCOMPARE(letta->value(QStringLiteral("Peso")).toFloat(), 7.25f);
        QCOMPARE(letta->value(QStringLiteral("Nome")).toString(), QStringLiteral("Nuovo"));

        ui->beeps = 0;
        m.txtNome->setText(QStringLiteral("Altro"));
        QVERIFY(!shell::salvaFoto(ctx, *rs, shell::fotografaForm(&m.form, true),
                                  [](dao::Recordset& r) { r.setValue(QStringLiteral("Peso"), QStringLiteral("abc")); }));
        QCOMPARE(ui->beeps, 1);
        QVERIFY(!rs->editing());
        QCOMPARE(riga(1)->value(QStringLiteral("Nome")).toString(), QStringLiteral("Nuovo"));
    }

    void salvataggioFallitoNonTocca() {
        Modulo m;
        auto rs = riga(1);
        shell::caricaForm(ctx, *rs, &m.form);
        m.txtNome->setText(QStringLiteral("Nuovo"));
        m.txtPeso->setText(QStringLiteral("1E40"));  // beyond a single: the read fails
        ui->beeps = 0;
        QVERIFY(!shell::salvaForm(ctx, *rs, &m.form));
        QCOMPARE(ui->beeps, 1);
        QCOMPARE(ctx.erroreLettura, 0);
        QVERIFY(!rs->editing());
        QCOMPARE(riga(1)->value(QStringLiteral("Nome")).toString(), QStringLiteral("Acme"));

        // A value the column refuses: the same failure path.
        m.txtPeso->setText(QStringLiteral("3"));
        m.cboFluido->setEditable(true);
        m.cboFluido->setEditText(QStringLiteral("abc"));
        QVERIFY(!shell::salvaForm(ctx, *rs, &m.form));
        QCOMPARE(ui->beeps, 2);
        QCOMPARE(riga(1)->value(QStringLiteral("Nome")).toString(), QStringLiteral("Acme"));
    }

    // An offer re-opens as it was made in any language: a list by its key, an empty box as empty,
    // a zero as 0, the typed value (not the rated one written over its Tag column) in its box;
    // rows saved before: their texts matched in any language, numbers with every digit.
    void chiaviEValoriEsatti() {
        QWidget form;
        auto* alt = new QLineEdit(&form);
        setTag(alt, QStringLiteral("Alt"));
        auto* qw = new QLineEdit(&form);
        setTag(qw, QStringLiteral("Qw:0.0"));
        shell::dichiaraDigitato(qw, QStringLiteral("QwDig"));
        auto* fluido = new QComboBox(&form);
        fluido->addItems({QStringLiteral("Acqua"), QStringLiteral("Glicole etilenico 35%")});
        setTag(fluido, QStringLiteral("Fluido"));
        shell::dichiaraChiave(fluido, QStringLiteral("FluidoCod"), [](const QString& t) {
            return t == QLatin1String("Glicole etilenico 35%") || t == QLatin1String("Ethylene glycol 35%") ? 1 : -1;
        });
        alt->setText(QStringLiteral("0"));
        fluido->setCurrentIndex(1);
        QVERIFY(shell::salvaForm(ctx, *riga(1, "Esatta"), &form));
        auto l = riga(1, "Esatta");
        QCOMPARE(l->value(QStringLiteral("FormatoRiga")).toInt(), 2);
        QVERIFY(!l->value(QStringLiteral("Alt")).isNull());
        QCOMPARE(l->value(QStringLiteral("Alt")).toFloat(), 0.0f);
        QVERIFY(l->value(QStringLiteral("Qw")).isNull());
        QVERIFY(l->value(QStringLiteral("QwDig")).isNull());
        QCOMPARE(l->value(QStringLiteral("FluidoCod")).toInt(), 1);
        QCOMPARE(l->value(QStringLiteral("Fluido")).toString(), QStringLiteral("Glicole etilenico 35%"));
        l->edit();
        l->setValue(QStringLiteral("Qw"), 17.1);  // the rated flow, written by a print step
        l->update();

        fluido->setItemText(0, QStringLiteral("Water"));
        fluido->setItemText(1, QStringLiteral("Ethylene glycol 35%"));
        fluido->setCurrentIndex(0);
        alt->setText(QStringLiteral("9"));
        qw->setText(QStringLiteral("5"));
        shell::caricaForm(ctx, *riga(1, "Esatta"), &form);
        QCOMPARE(fluido->currentIndex(), 1);
        QCOMPARE(alt->text(), QStringLiteral("0"));
        QCOMPARE(qw->text(), QString());

        fluido->setCurrentIndex(0);
        shell::caricaForm(ctx, *riga(2, "Esatta"), &form);
        QCOMPARE(fluido->currentIndex(), 1);         // the Italian text in the English list
        QCOMPARE(alt->text(), QString());            // an old row's 0: as it showed then
        QCOMPARE(qw->text(), QStringLiteral("17,35"));  // "0.0" would lose a digit
    }

    // A list left without a choice (a margin list no run reads) stores no value, and the rest of
    // the record is saved with it (its empty text once made the numeric column refuse it all).
    void listaSenzaSceltaNessunValore() {
        Modulo m;
        auto rs = riga(1);
        m.txtNome->setText(QStringLiteral("Nuovo"));
        m.cboFluido->setCurrentIndex(-1);
        m.cboMargine->setCurrentIndex(-1);  // pattern: saved by position, -1
        QVERIFY(shell::salvaForm(ctx, *rs, &m.form));
        auto letta = riga(1);
        QVERIFY(letta->value(QStringLiteral("Fluido")).isNull());
        QCOMPARE(letta->value(QStringLiteral("Margine")).toInt(), -1);
        QCOMPARE(letta->value(QStringLiteral("Nome")).toString(), QStringLiteral("Nuovo"));
        QCOMPARE(ui->beeps, 0);
    }

    void unaLetturaFallitaPrimaNonFermaIlSalvataggio() {
        Modulo m;
        auto rs = riga(2);
        m.txtNome->setText(QStringLiteral("Beta"));
        ctx.erroreLettura = -1;  // left by a read elsewhere in the window
        QVERIFY(shell::salvaForm(ctx, *rs, &m.form));
        QCOMPARE(riga(2)->value(QStringLiteral("Nome")).toString(), QStringLiteral("Beta"));
    }
};

QTEST_MAIN(TestTagBinding)
#include "test_tag_binding.moc"
