// Start-up on a copy of the program folder: kept records, language, update notice, exchange
// factor, marker file, the failures of a damaged data folder, and shutdown.

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QtTest>

#include <optional>

#include "ArchivioInUso.h"
#include "FakeUi.h"
#include "Famiglie.h"
#include "ProgrammaAvviato.h"
#include "TestSupport.h"
#include "aircondenser/StatoRunCA.h"
#include "drycooler/StatoRunDC.h"
#include "shell/forms/Controls.h"
#include "platform/Dao.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"

namespace {

// Records, with each box, whether a window of the program was already visible.
class UiRegistra : public testsupport::FakeUi {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        bool visibile = false;
        for (QWidget* w : QApplication::topLevelWidgets()) visibile = visibile || w->isVisible();
        finestraVisibile << visibile;
        return FakeUi::msgBox(text, style, title);
    }
    QList<bool> finestraVisibile;
};

// A main window as start-up expects one: named "ZV1", with the hidden notice label; its load step
// translates it and shows a due update notice; closing it ends the run.
// Built in one go, or (solo controls) while the archives open, the load step run later.
class FinestraPrincipale : public QMainWindow {
public:
    explicit FinestraPrincipale(platform::AppContext& ctx, bool carica = true) : m_ctx(ctx) {
        setObjectName(QStringLiteral("ZV1"));
        setWindowTitle(QStringLiteral("PROGRAMMA DI SELEZIONE COMPONENTI - rev. 5.0"));
        auto avviso = new QLabel(this);
        avviso->setObjectName(QStringLiteral("lbAvviso"));
        shell::setDataField(avviso, QStringLiteral("d50"));
        avviso->hide();
        if (carica) caricaFinestra();
    }
    void caricaFinestra() {
        shell::traduciForm(m_ctx, m_ctx.lingua, this);
        if (m_ctx.avvisoAggiornamento) shell::mostraAvviso(m_ctx, this);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        shell::chiudiProgramma(m_ctx);
        e->accept();
    }

private:
    platform::AppContext& m_ctx;
};

const QDateTime kAdesso(QDate(2026, 6, 1), QTime(12, 0));

// A copy of the program folder, changed by SQL before the start.
struct Avvio {
    testsupport::CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    std::shared_ptr<UiRegistra> ui = std::make_shared<UiRegistra>();
    std::unique_ptr<QWidget> finestra;
    bool oggettiCreati = false;

    Avvio() {
        ctx.ui = ui;
        ui->clock = kAdesso;
        programma::registraFamiglie(ctx);  // as the program: the families' start-up steps too
        sql(QStringLiteral("Offerte2000.mdb"), QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 30"),
            {kAdesso.addDays(-1)});
    }
    void sql(const QString& archivio, const QString& frase, const QVariantList& parametri = {}) {
        ctx.openArchive(archivio).execute(frase, parametri);
    }
    bool avvia() {
        shell::FinestraPrincipale principale{
            [](platform::AppContext& c) -> std::unique_ptr<QWidget> { return std::make_unique<FinestraPrincipale>(c, false); },
            [](QWidget& w) { static_cast<FinestraPrincipale&>(w).caricaFinestra(); }};
        // As the program starts: the preparations begun before (and beside) the start.
        const shell::Preparativi preparativi(ctx);
        finestra = shell::Main(ctx, principale, [this](platform::AppContext& c) {
            oggettiCreati = true;
            if (guastoOggetti) throw shell::ErroreAvvio(QStringLiteral("Refrigeranti2000.mdb"), QStringLiteral("missing"));
            c.openArchive(QStringLiteral("Refrigeranti2000.mdb")).close();  // as the refrigerant object does
        });
        return finestra != nullptr;
    }
    bool guastoOggetti = false;  // the families' objects fail (their archive is missing)
};

}  // namespace

class TestAvvio : public QObject {
    Q_OBJECT

private slots:
    void avvioNellaLinguaMemorizzata() {
        Avvio a;
        a.sql(QStringLiteral("Offerte2000.mdb"), QStringLiteral("UPDATE \"Default\" SET Lingua = 3"));
        QVERIFY(a.avvia());
        QVERIFY(a.finestra->isVisible());
        QCOMPARE(a.finestra->objectName(), QStringLiteral("ZV1"));
        QCOMPARE(a.finestra->windowTitle(), QStringLiteral("PROGRAMA DE SELECCIÓN DE COMPONENTES - rev. 5.0"));
        QCOMPARE(a.ui->boxes.size(), 0);
        QCOMPARE(a.ui->beeps, 0);
        QCOMPARE(a.ctx.lingua, 3);
        QCOMPARE(a.ctx.linguaOfferta, 3);
        QCOMPARE(a.ctx.cambio, 1.0);
        QVERIFY(!a.ctx.esportaWord);
        QVERIFY(a.ctx.objSel && a.ctx.objUtilities);
        QCOMPARE(a.ctx.objSel->nSel, 0);
        QVERIFY(a.oggettiCreati);
        QVERIFY(aircondenser::statoRunCA(a.ctx).rsDistanza && drycooler::statoRunDC(a.ctx).rsAppDc && a.ctx.rsTestiVideo && a.ctx.rsDescrizioni && a.ctx.rsErrore &&
                a.ctx.rsCompressori);
        QCOMPARE(a.ctx.rsDefault->value(QStringLiteral("Lingua")).toInt(), 3);

        // Closing the window ends the run: kept records closed, objects released, no message.
        a.finestra->close();
        QVERIFY(!a.ctx.rsDefault && !a.ctx.rsTestiVideo && !a.ctx.dbOfferte.isOpen());
        QVERIFY(!a.ctx.objSel && !a.ctx.objUtilities);
        QCOMPARE(a.ui->boxes.size(), 0);
        auto rs = a.ctx.openArchive(QStringLiteral("Offerte2000.mdb")).openTable(QStringLiteral("Default"));
        rs->moveFirst();
        QCOMPARE(rs->value(QStringLiteral("Lingua")).toInt(), 3);
    }

    void preparativiDerivanoLaChiavePrimaDelleAperture() {
        // The key is stretched once by the preparations, before any archive is opened; the
        // start's opens then find it.
        Avvio a;
        dao::forgetKeys();
        const int prima = dao::keyDerivations();
        { const shell::Preparativi preparativi(a.ctx); }
        QCOMPARE(dao::keyDerivations(), prima + 1);
        QVERIFY(a.avvia());
        QCOMPARE(dao::keyDerivations(), prima + 1);
        QCOMPARE(a.ui->boxes.size(), 0);
    }

    void avvisoDiAggiornamento_data() {
        QTest::addColumn<QVariant>("dataUA");
        QTest::addColumn<QVariant>("intervallo");
        QTest::addColumn<bool>("avviso");
        const QDateTime dieciGiorniEMezzo = kAdesso.addSecs(-(10 * 86400 + 43200));
        QTest::newRow("10.5 days, interval 10") << QVariant(dieciGiorniEMezzo) << QVariant(10) << true;
        QTest::newRow("10.5 days, interval 11") << QVariant(dieciGiorniEMezzo) << QVariant(11) << false;
        QTest::newRow("in the future") << QVariant(kAdesso.addDays(3)) << QVariant(0) << false;
        QTest::newRow("empty interval") << QVariant(kAdesso.addSecs(-60)) << QVariant() << true;
        QTest::newRow("never downloaded") << QVariant() << QVariant(30) << true;
    }

    void avvisoDiAggiornamento() {
        QFETCH(QVariant, dataUA);
        QFETCH(QVariant, intervallo);
        QFETCH(bool, avviso);
        Avvio a;
        a.sql(QStringLiteral("Offerte2000.mdb"), QStringLiteral("UPDATE \"Default\" SET Lingua = 1"));
        a.sql(QStringLiteral("Offerte2000.mdb"), QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = ?"),
              {dataUA, intervallo});
        QVERIFY(a.avvia());
        QCOMPARE(a.ctx.avvisoAggiornamento, avviso);
        QCOMPARE(a.ui->boxes.size(), avviso ? 1 : 0);
        if (avviso) {
            QCOMPARE(a.ui->boxes[0].style, int(platform::vbCritical));
            QCOMPARE(a.ui->boxes[0].title, QString());
            QVERIFY(a.ui->boxes[0].text.startsWith(QStringLiteral("The program has not been updated")));
            QCOMPARE(a.ui->finestraVisibile[0], false);  // before the window is shown
        }
        a.finestra->close();
    }

    void registraAggiornamentoRiportaLaData() {
        Avvio a;
        a.ui->clock = kAdesso.addDays(40);
        shell::registraAggiornamento(a.ctx);
        a.ui->clock = kAdesso.addDays(41);
        shell::calcolaAvvisoAggiornamento(a.ctx);
        QVERIFY(!a.ctx.avvisoAggiornamento);
    }

    void cambioDellaValuta_data() {
        QTest::addColumn<QString>("valuta");
        QTest::addColumn<double>("cambio");
        QTest::newRow("EUR") << QStringLiteral("EUR") << 1.0;
        QTest::newRow("USD") << QStringLiteral("USD") << double(1.08f);
        QTest::newRow("lower case") << QStringLiteral("gbp") << double(0.86f);
        QTest::newRow("no currency") << QStringLiteral("XYZ") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }

    void cambioDellaValuta() {
        QFETCH(QString, valuta);
        QFETCH(double, cambio);
        Avvio a;
        a.sql(QStringLiteral("Offerte2000.mdb"), QStringLiteral("UPDATE \"Default\" SET Valuta = ?"),
              {valuta.isNull() ? QVariant() : QVariant(valuta)});
        shell::caricaCambioValuta(a.ctx);
        QCOMPARE(a.ctx.cambio, cambio);
    }

    void linguaFuoriCampo_data() {
        QTest::addColumn<QVariant>("memorizzata");
        QTest::addColumn<int>("lingua");
        QTest::newRow("5") << QVariant(5) << 5;
        QTest::newRow("6") << QVariant(6) << 0;
        QTest::newRow("-1") << QVariant(-1) << 0;
        QTest::newRow("Null") << QVariant() << 0;
        QTest::newRow("30000") << QVariant(30000) << 0;
    }

    void linguaFuoriCampo() {
        QFETCH(QVariant, memorizzata);
        QFETCH(int, lingua);
        Avvio a;
        a.sql(QStringLiteral("Offerte2000.mdb"), QStringLiteral("UPDATE \"Default\" SET Lingua = ?"), {memorizzata});
        QVERIFY(a.avvia());
        QCOMPARE(a.ctx.lingua, lingua);
        QCOMPARE(a.ctx.linguaOfferta, lingua);
        QCOMPARE(a.ui->boxes.size(), 0);
        a.finestra->close();
    }

    void fileIndicatoreWord() {
        Avvio a;
        testsupport::writeFile(a.copia.folder() + QStringLiteral("/Word.txt"), QString());
        QVERIFY(a.avvia());
        QVERIFY(a.ctx.esportaWord);
        a.finestra->close();
    }

    void archiviGuasti_data() {
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cosa");
        const struct {
            const char* nome;
            const char* guasto;
            const char* file;
            const char* cosa;
        } righe[] = {
            {"missing file", "rm Traduz2000.mdb", "Traduz2000.mdb", "missing"},
            {"missing texts", "rm Testi2000.mdb", "Testi2000.mdb", "missing"},
            // No data folder at all: the folder is named, not the first archive looked for in it.
            {"missing data folder", "rmdir", "/Archivi\n", "La cartella manca.|The folder is missing."},
            {"missing table", "drop Traduz2000.mdb Errore", "Traduz2000.mdb", "Errore"},
            {"missing form texts", "drop Testi2000.mdb TestiVideo", "Testi2000.mdb", "TestiVideo"},
            {"missing distances", "drop CNDAssiali2000.mdb Distanza", "CNDAssiali2000.mdb", "Distanza"},
            {"no settings record", "empty Offerte2000.mdb Default", "Offerte2000.mdb", "Default"},
            {"no update record", "empty Offerte2000.mdb Aggiornamenti", "Offerte2000.mdb", "Aggiornamenti"},
            // A wrong password is the setting's fault, in both languages, whichever archive the
            // start opens first; an archive the password opens no other of is damaged.
            {"wrong password", "password", "selezione.ini",
             "password degli archivi (Password nella sezione [Archivi]) è errata|"
             "archives' password (Password in section [Archivi]) is wrong"},
            {"damaged file", "garbage Offerte2000.mdb", "Offerte2000.mdb", "è danneggiato|is damaged"},
            {"damaged refrigerants", "garbage Refrigeranti2000.mdb", "Refrigeranti2000.mdb",
             "è danneggiato|is damaged"},
            // A page that does not read once the archive opened with the password: damaged, in
            // every language, never the engine's words.
            {"damaged page", "page Offerte2000.mdb Aggiornamenti", "Offerte2000.mdb",
             "Il file è danneggiato|The file is damaged|Le fichier est endommagé|El fichero está dañado|"
             "Die Datei ist beschädigt|O ficheiro está danificado"},
            // The settings file: named with what is wrong, never an archive opened with its password.
            {"settings missing", "ini rm", "selezione.ini", "is missing"},
            {"settings zero length", "ini empty", "selezione.ini", "is empty"},
            {"settings only comments", "ini comments", "selezione.ini", "is empty"},
            {"settings binary", "ini binary", "selezione.ini", "is damaged"},
            {"settings not UTF-8", "ini latin1", "selezione.ini", "is damaged"},
            {"settings a folder", "ini folder", "selezione.ini", "cannot be read"},
            {"settings without password", "ini nopassword", "selezione.ini",
             "password is missing (Password in section [Archivi])"},
            {"settings with empty password", "ini emptypassword", "selezione.ini", "password is missing"},
            // Two faults: the message names the one of the step listed first in the start.
            {"objects and texts", "objects rm Testi2000.mdb", "Refrigeranti2000.mdb", "missing"},
            {"texts and distances", "rm Testi2000.mdb rm CNDAssiali2000.mdb", "Testi2000.mdb", "missing"},
            {"settings and translations", "empty Offerte2000.mdb Default rm Traduz2000.mdb", "Offerte2000.mdb",
             "Default"},
            {"distances and translations", "drop CNDAssiali2000.mdb Distanza rm Traduz2000.mdb", "CNDAssiali2000.mdb",
             "Distanza"},
        };
        for (const auto& r : righe)
            QTest::newRow(r.nome) << QString::fromLatin1(r.guasto) << QString::fromLatin1(r.file) << QString::fromUtf8(r.cosa);
    }

    void archiviGuasti() {
        QFETCH(QString, guasto);
        QFETCH(QString, file);
        QFETCH(QString, cosa);
        Avvio a;
        // Faults one after the other: "rm FILE", "drop FILE TABLE", "empty FILE TABLE", "password",
        // "garbage FILE", "page FILE TABLE" (a damaged page), "objects" (the families' objects
        // fail), "rmdir" (the data folder goes).
        QStringList g = guasto.split(QLatin1Char(' '));
        while (!g.isEmpty()) {
            const QString op = g.takeFirst();
            if (op == QLatin1String("rm")) QVERIFY(QFile::remove(a.ctx.dataFile(g.takeFirst())));
            if (op == QLatin1String("rmdir")) QVERIFY(QDir(a.ctx.dataFolder).removeRecursively());
            if (op == QLatin1String("drop")) {
                const QString f = g.takeFirst();
                a.sql(f, QStringLiteral("DROP TABLE \"%1\"").arg(g.takeFirst()));
            }
            if (op == QLatin1String("empty")) {
                const QString f = g.takeFirst();
                a.sql(f, QStringLiteral("DELETE FROM \"%1\"").arg(g.takeFirst()));
            }
            if (op == QLatin1String("password"))
                a.ctx.settings.setValue(QLatin1String(platform::Settings::DatabasePassword), QStringLiteral("sbagliata"));
            if (op == QLatin1String("garbage")) testsupport::writeFile(a.ctx.dataFile(g.takeFirst()), QStringLiteral("non un archivio"));
            if (op == QLatin1String("page")) {
                const QString f = g.takeFirst();
                testsupport::danneggiaPagina(a.ctx.dataFile(f), g.takeFirst(), a.ctx.connectString());
            }
            if (op == QLatin1String("objects")) a.guastoOggetti = true;
            if (op == QLatin1String("ini")) {
                const QString ini = a.ctx.settings.file();
                QFile f(ini);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QByteArray testo = f.readAll();
                f.close();
                const QString tipo = g.takeFirst();
                QVERIFY(QFile::remove(ini));
                const auto scrivi = [&](const QByteArray& b) {
                    QVERIFY(f.open(QIODevice::WriteOnly));
                    f.write(b);
                    f.close();
                };
                if (tipo == QLatin1String("empty")) scrivi({});
                if (tipo == QLatin1String("comments")) scrivi("; settings\n\n[Archivi]\n; Password=\n");
                if (tipo == QLatin1String("binary")) scrivi(QByteArrayLiteral("SQLite format 3\0\x10\x00\x01\x01"));
                if (tipo == QLatin1String("latin1")) scrivi(QByteArray(testo).replace("Password=", "Password=caf\xe9"));
                if (tipo == QLatin1String("folder")) QVERIFY(QDir().mkdir(ini));
                if (tipo == QLatin1String("nopassword")) scrivi(QByteArray(testo).replace("Password=", "Parola="));
                if (tipo == QLatin1String("emptypassword")) scrivi(QByteArray(testo).replace("Password=", "Password=\n; was "));
                a.ctx.settings = platform::Settings(ini);
            }
        }

        QVERIFY(!a.avvia());
        QCOMPARE(a.ui->boxes.size(), 1);
        QCOMPARE(a.ui->boxes[0].style, int(platform::vbCritical));
        QVERIFY2(a.ui->boxes[0].text.contains(file), qPrintable(a.ui->boxes[0].text));
        for (const QString& parte : cosa.split(QLatin1Char('|')))
            QVERIFY2(a.ui->boxes[0].text.contains(parte), qPrintable(a.ui->boxes[0].text));
        for (const char* motore : {"failed", "malformed", "Could not"})
            QVERIFY2(!a.ui->boxes[0].text.contains(QLatin1String(motore)), qPrintable(a.ui->boxes[0].text));
        // Everything opened is closed again.
        QVERIFY(!a.ctx.rsDefault && !aircondenser::statoRunCA(a.ctx).rsDistanza && !a.ctx.dbTesti.isOpen() &&
                !aircondenser::statoRunCA(a.ctx).db.isOpen() && !drycooler::statoRunDC(a.ctx).rsAppDc);
        QVERIFY(!a.ctx.objSel && !a.ctx.objUtilities);
        QVERIFY(!a.ctx.dbTraduz.isOpen() && !a.ctx.dbOfferte.isOpen() && !a.ctx.rsCompressori);
    }

    // An archive another program holds past the wait, or a data folder whose filesystem takes no
    // file locks: the start says the file is in use, in every language, naming it, writes nothing
    // and stops as for the other faults; once the file is free the program starts. A wrong
    // password and a damaged file are still told as such.
    void archivioInUso_data() {
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("inUso");
        QTest::newRow("offers held") << QStringLiteral("held Offerte2000.mdb") << QStringLiteral("Offerte2000.mdb") << true;
        QTest::newRow("texts held") << QStringLiteral("held Testi2000.mdb") << QStringLiteral("Testi2000.mdb") << true;
        QTest::newRow("translations held") << QStringLiteral("held Traduz2000.mdb") << QStringLiteral("Traduz2000.mdb") << true;
        // The families' objects, the first step listed of those that open an archive.
        QTest::newRow("refrigerants held") << QStringLiteral("held Refrigeranti2000.mdb") << QStringLiteral("Refrigeranti2000.mdb") << true;
        QTest::newRow("folder takes no locks") << QStringLiteral("nolocks") << QStringLiteral("Refrigeranti2000.mdb") << true;
        QTest::newRow("wrong password") << QStringLiteral("password") << QStringLiteral("selezione.ini") << false;
        QTest::newRow("damaged offers") << QStringLiteral("garbage Offerte2000.mdb") << QStringLiteral("Offerte2000.mdb") << false;
    }

    void archivioInUso() {
        QFETCH(QString, guasto);
        QFETCH(QString, file);
        QFETCH(bool, inUso);
        const testsupport::AttesaBreve attesa(300);
        Avvio a;
        const QStringList g = guasto.split(QLatin1Char(' '));
        std::optional<testsupport::ArchivioTenuto> tenuto;
        std::optional<testsupport::CartellaSenzaBlocchi> senzaBlocchi;
        if (g[0] == QLatin1String("held")) tenuto.emplace(a.ctx.dataFile(g[1]), a.ctx.connectString());
        if (g[0] == QLatin1String("nolocks")) senzaBlocchi.emplace(a.ctx.dataFolder);
        if (g[0] == QLatin1String("password"))
            a.ctx.settings.setValue(QLatin1String(platform::Settings::DatabasePassword), QStringLiteral("sbagliata"));
        if (g[0] == QLatin1String("garbage")) testsupport::writeFile(a.ctx.dataFile(g[1]), QStringLiteral("non un archivio"));
        const QByteArray prima = testsupport::contenutoCartella(a.ctx.dataFolder);

        QVERIFY(!a.avvia());
        QCOMPARE(a.ui->boxes.size(), 1);
        const QString testo = a.ui->boxes[0].text;
        QCOMPARE(a.ui->boxes[0].style, int(platform::vbCritical));
        QVERIFY2(testo.contains(file), qPrintable(testo));
        const QStringList lingue = {
            QStringLiteral("Il file è in uso da parte di un altro programma, oppure la sua cartella non accetta i blocchi dei file."),
            QStringLiteral("The file is in use by another program, or its folder takes no file locks."),
            QStringLiteral("Le fichier est utilisé par un autre programme, ou son dossier n'accepte pas le verrouillage des fichiers."),
            QStringLiteral("El fichero está en uso por otro programa, o su carpeta no admite bloqueos de archivos."),
            QStringLiteral("Die Datei wird von einem anderen Programm verwendet, oder ihr Ordner erlaubt keine Dateisperren."),
            QStringLiteral("O ficheiro está a ser usado por outro programa, ou a sua pasta não aceita bloqueios de ficheiros.")};
        for (const QString& l : lingue) QVERIFY2(testo.contains(l) == inUso, qPrintable(testo));
        if (inUso) {
            QVERIFY2(!testo.contains(QStringLiteral("damaged")) && !testo.contains(QStringLiteral("password")), qPrintable(testo));
            QVERIFY(testo.startsWith(QStringLiteral("Il programma non può partire.\nThe program cannot start.")));
        }
        // Nothing written, and everything opened closed again.
        QCOMPARE(testsupport::contenutoCartella(a.ctx.dataFolder), prima);
        QVERIFY(!a.ctx.rsDefault && !a.ctx.dbTesti.isOpen() && !a.ctx.dbOfferte.isOpen() && !a.ctx.dbTraduz.isOpen());
        QVERIFY(!a.ctx.objSel && !a.ctx.objUtilities);
        if (!inUso) return;

        // Free again: the program starts as it does on any day.
        tenuto.reset();
        senzaBlocchi.reset();
        QVERIFY(a.avvia());
        QCOMPARE(a.ui->boxes.size(), 1);
        QVERIFY(a.ctx.rsDefault && a.ctx.rsTestiVideo && a.ctx.rsErrore);
        a.finestra->close();
    }

    // An archive that does not open with the password while the two archives that would prove the
    // password (offers and texts) are held by another program: neither the file nor the password
    // is blamed; the start says the password could not be checked because those files are in use,
    // naming them, in every language. Once they are free the file is told damaged.
    void passwordNonVerificabileConGliArchiviInUso() {
        const testsupport::AttesaBreve attesa(300);
        Avvio a;
        testsupport::writeFile(a.ctx.dataFile(QStringLiteral("Refrigeranti2000.mdb")), QStringLiteral("non un archivio"));
        std::optional<testsupport::ArchivioTenuto> offerte, testi;
        offerte.emplace(a.ctx.dataFile(QStringLiteral("Offerte2000.mdb")), a.ctx.connectString());
        testi.emplace(a.ctx.dataFile(QStringLiteral("Testi2000.mdb")), a.ctx.connectString());
        const QByteArray prima = testsupport::contenutoCartella(a.ctx.dataFolder);

        QVERIFY(!a.avvia());
        QCOMPARE(a.ui->boxes.size(), 1);
        const QString testo = a.ui->boxes[0].text;
        QVERIFY2(testo.contains(QDir::toNativeSeparators(a.ctx.dataFile(QStringLiteral("Refrigeranti2000.mdb")))), qPrintable(testo));
        for (const char* frase :
             {"la password non può essere verificata: gli altri archivi (Offerte2000.mdb, Testi2000.mdb) sono in uso",
              "the password cannot be checked: the other archives (Offerte2000.mdb, Testi2000.mdb) are in use",
              "le mot de passe ne peut pas être vérifié", "la contraseña no se puede comprobar",
              "das Passwort kann nicht geprüft werden",
              "a palavra-passe não pode ser verificada: os outros arquivos (Offerte2000.mdb, Testi2000.mdb) estão a ser usados"})
            QVERIFY2(testo.contains(QString::fromUtf8(frase)), qPrintable(testo));
        for (const char* colpa : {"è errata", "is wrong", "danneggiato", "damaged"})
            QVERIFY2(!testo.contains(QLatin1String(colpa)), qPrintable(testo));
        QCOMPARE(testsupport::contenutoCartella(a.ctx.dataFolder), prima);

        offerte.reset();
        testi.reset();
        a.ui->boxes.clear();
        QVERIFY(!a.avvia());
        QVERIFY2(a.ui->boxes.value(0).text.contains(QStringLiteral("The file is damaged")), qPrintable(a.ui->boxes.value(0).text));
    }

    void chiusuraDopoLaConnessioneDelleOfferte() {
        // The offer module opens its own offers connection into the shared handle and closes it;
        // the kept records stay usable and shutdown passes over the closed handle silently.
        testsupport::ProgrammaAvviato run;
        auto& ctx = run.ctx();
        ctx.dbOfferte = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        ctx.dbOfferte.close();
        QCOMPARE(ctx.rsDefault->value(QStringLiteral("Valuta")).toString(), QStringLiteral("EUR"));
        ctx.rsErrore->close();  // a record closed by someone else is passed over too
        shell::chiudiProgramma(ctx);
        QVERIFY(!ctx.rsDefault && !ctx.objSel);
        QCOMPARE(run.ui().boxes.size(), 0);
    }
};

QTEST_MAIN(TestAvvio)
#include "test_avvio.moc"
