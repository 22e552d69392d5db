// The modules of the program: the executable does not link the libraries they hold, the modules
// come from the program's folder only, are used through the program's interfaces, and a missing
// one is told naming its file.

#include "ProgrammaAvviato.h"

#include "offers/stampa/forms/Anteprima.h"
#include "shell/Moduli.h"
#include "shell/forms/Scaricamento.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <elf.h>

#include <cstring>

namespace {

// The program's folder comes from the build as a macro; modules are loaded from here in the cases
// below.
const QString kCartellaProgramma = QStringLiteral(SELEZIONE_CARTELLA_PROGRAMMA);

// The libraries an ELF file names as needed (its dynamic section); empty when it is not a 64-bit
// ELF file or has no dynamic section.
QStringList libreriePretese(const QString& percorso) {
    // The whole file is mapped; each read below is checked against its size, so a short or
    // malformed file yields an empty or partial list instead of reading past the end.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const uchar* dati = f.map(0, f.size());
    const auto dimensione = size_t(f.size());
    if (!dati || dimensione < sizeof(Elf64_Ehdr)) return {};
    Elf64_Ehdr eh;
    std::memcpy(&eh, dati, sizeof eh);
    // The magic bytes and the 64-bit class are checked; any other file returns an empty list.
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return {};
    // An index past e_shnum, or a header past the end of the file, gives a zeroed header: its type
    // matches no dynamic section and a string table read through it starts at offset 0.
    auto sezione = [&](size_t i) {
        Elf64_Shdr sh{};
        const size_t pos = eh.e_shoff + i * sizeof(Elf64_Shdr);
        if (i < eh.e_shnum && pos + sizeof sh <= dimensione) std::memcpy(&sh, dati + pos, sizeof sh);
        return sh;
    };
    QStringList nomi;
    // Every section is scanned; each dynamic one is read, its sh_link naming the string table that
    // holds the library names.
    for (size_t i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr dyn = sezione(i);
        if (dyn.sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr str = sezione(dyn.sh_link);
        // The walk stops at the end of the section or of the file, whichever comes first.
        for (size_t pos = dyn.sh_offset; pos + sizeof(Elf64_Dyn) <= std::min(dimensione, size_t(dyn.sh_offset + dyn.sh_size));
             pos += sizeof(Elf64_Dyn)) {
            Elf64_Dyn d;
            std::memcpy(&d, dati + pos, sizeof d);
            // DT_NULL ends the dynamic array.
            if (d.d_tag == DT_NULL) break;
            // Only DT_NEEDED entries whose name offset lies inside the file are kept.
            if (d.d_tag != DT_NEEDED || str.sh_offset + d.d_un.d_val >= dimensione) continue;
            const char* nome = reinterpret_cast<const char*>(dati + str.sh_offset + d.d_un.d_val);
            // strnlen is bounded by the bytes left in the file, so a name without its terminator
            // stops at the end of the map.
            nomi << QString::fromLatin1(nome, int(strnlen(nome, dimensione - (str.sh_offset + d.d_un.d_val))));
        }
    }
    return nomi;
}

// Matches "lib", the name and a dot: "Qt6Network" matches "libQt6Network.so.6" but not
// "libQt6NetworkAuth.so.6".
bool nomina(const QStringList& librerie, const QString& qt) {
    return std::any_of(librerie.begin(), librerie.end(), [&](const QString& l) { return l.startsWith(QStringLiteral("lib") + qt + '.'); });
}

}  // namespace

class TestModuli : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a module with the Qt library that only the module may link.
    void theExecutableLeavesTheModulesLibrariesToThem_data() {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("libreria");
        QTest::newRow("download") << shell::kModuloRete << QStringLiteral("Qt6Network");
        QTest::newRow("printing") << stampa::kModuloStampa << QStringLiteral("Qt6PrintSupport");
    }
    void theExecutableLeavesTheModulesLibrariesToThem() {
        QFETCH(QString, modulo);
        QFETCH(QString, libreria);
        // The executable must name Qt6Widgets, which shows the list was read at all, before the
        // absence of the module's library means anything.
        const QStringList programma = libreriePretese(QStringLiteral(SELEZIONE_ESEGUIBILE));
        QVERIFY2(nomina(programma, QStringLiteral("Qt6Widgets")), qPrintable(programma.join(' ')));
        QVERIFY2(!nomina(programma, libreria), qPrintable(programma.join(' ')));
        // The module sits beside the executable and brings the library itself.
        const QString file = QFileInfo(QStringLiteral(SELEZIONE_ESEGUIBILE)).dir().filePath(shell::fileModulo(modulo));
        // The module file beside the executable must name that library itself.
        QVERIFY2(nomina(libreriePretese(file), libreria), qPrintable(file));
    }

    void theModulesOfTheProgramFolderServeThroughTheProgramsInterfaces() {
        QString errore;
        QObject* stampa = shell::caricaModulo(stampa::kModuloStampa, kCartellaProgramma, &errore);
        QVERIFY2(stampa, qPrintable(errore));
        // The class name comes from the loaded file's meta-object.
        QCOMPARE(stampa->metaObject()->className(), "stampa::ModuloStampa");  // the file's, not the test's
        auto* anteprime = qobject_cast<stampa::FabbricaAnteprima*>(stampa);
        QVERIFY(anteprime);
        // Loading the same module again returns the same object.
        QCOMPARE(shell::caricaModulo(stampa::kModuloStampa, kCartellaProgramma), stampa);  // loaded once

        int disegni = 0, adattamenti = 0;
        stampa::DatiAnteprima dati;
        dati.titolo = QStringLiteral("Scheda");
        dati.pagina = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        dati.pagine = 1;
        // The drawing callback counts its calls, so the preview's painting through the program can
        // be seen.
        dati.disegna = [&](QPagedPaintDevice& device, int, int) {
            ++disegni;
            QPainter p(&device);
            p.drawText(QPointF(100, 100), QStringLiteral("Scheda"));
            return true;
        };
        // The adapting callback has run once by the time crea returns, as the checks right after
        // it show.
        dati.adatta = [&](QDialog& finestra) {
            ++adattamenti;
            finestra.setWindowTitle(QStringLiteral("Print preview"));
        };
        std::unique_ptr<QDialog> finestra = anteprime->crea(std::move(dati), nullptr);
        QCOMPARE(finestra->objectName(), QStringLiteral("frmStampa"));
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Print preview"));
        QCOMPARE(adattamenti, 1);
        finestra->show();
        // QTRY_VERIFY runs the event loop until the shown preview has painted at least once.
        QTRY_VERIFY(disegni > 0);  // the preview paints the sheet through the program
        // The dialog is destroyed before the network module is tried.
        finestra.reset();

        QObject* rete = shell::caricaModulo(shell::kModuloRete, kCartellaProgramma, &errore);
        QVERIFY2(rete, qPrintable(errore));
        auto* scaricamenti = qobject_cast<shell::FabbricaScaricamento*>(rete);
        QVERIFY(scaricamenti);
        // The network module does not also act as a print factory.
        QVERIFY(!qobject_cast<stampa::FabbricaAnteprima*>(rete));
        const std::unique_ptr<shell::Scaricamento> s = scaricamenti->crea();
        QTemporaryDir dir;
        // A plain HTTP address is refused as NonSicuro.
        QCOMPARE(s->scaricaVerificato(QUrl(QStringLiteral("http://127.0.0.1/upgrade.exe")), dir.filePath(QStringLiteral("u"))),
                 shell::Scaricamento::Esito::NonSicuro);
    }

    // Each row pairs a language number with the opening of the message in that language.
    void aModuleIsTakenFromTheExecutablesFolderOnlyAndAMissingOneIsTold_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("testo");
        QTest::newRow("it") << 0 << QStringLiteral("Una parte del programma manca");
        QTest::newRow("en") << 1 << QStringLiteral("A part of the program is missing");
        QTest::newRow("de") << 4 << QStringLiteral("Ein Teil des Programms fehlt");
    }
    void aModuleIsTakenFromTheExecutablesFolderOnlyAndAMissingOneIsTold() {
        QFETCH(int, lingua);
        QFETCH(QString, testo);
        // A good module under a name nothing registers, in the current folder but not beside the
        // executable (the test's).
        QTemporaryDir dir;
        // The copy of the print module goes into the temporary folder, which becomes the current
        // folder, under a name no module registers.
        const QString nome = QStringLiteral("selezione_copia");
        QVERIFY(QFile::copy(QDir(kCartellaProgramma).filePath(shell::fileModulo(stampa::kModuloStampa)),
                            dir.filePath(shell::fileModulo(nome))));
        const QString corrente = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        testsupport::ProgrammaAvviato prog(false, lingua);
        auto* trovato = shell::moduloProgramma<stampa::FabbricaAnteprima>(prog.ctx(), nome);
        // The current folder is restored before any check, since a failing QVERIFY returns from
        // the case at once.
        QDir::setCurrent(corrente);
        QVERIFY(!trovato);
        // Exactly one message box is shown for the missing module.
        QCOMPARE(prog.ui().boxes.size(), 1);
        // The message must name the file beside the executable, with native separators, not the
        // copy in the current folder.
        const QString atteso = QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).filePath(shell::fileModulo(nome)));
        QVERIFY2(prog.ui().boxes[0].text.startsWith(testo), qPrintable(prog.ui().boxes[0].text));
        QVERIFY2(prog.ui().boxes[0].text.contains(atteso), qPrintable(prog.ui().boxes[0].text));
        // Only the bits of the style where vbCritical lies are compared.
        QCOMPARE(prog.ui().boxes[0].style & 0xF0, int(platform::vbCritical));
        // Named with its folder it loads: the copy itself was sound.
        QVERIFY(qobject_cast<stampa::FabbricaAnteprima*>(shell::caricaModulo(nome, dir.path())));
    }

    // A file of text under a module's name is refused, and the error says why.
    void aFileThatIsNoModuleIsRefusedWithTheReason() {
        QTemporaryDir dir;
        QFile f(dir.filePath(shell::fileModulo(QStringLiteral("selezione_rotto"))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a library");
        f.close();
        QString errore;
        QVERIFY(!shell::caricaModulo(QStringLiteral("selezione_rotto"), dir.path(), &errore));
        QVERIFY(!errore.isEmpty());
        // A relative folder is refused as well.
        QVERIFY(!shell::caricaModulo(QStringLiteral("selezione_rotto"), QStringLiteral("relativa"), &errore));
        // For a file that is not there the error is exactly this sentence; it replaces the text of
        // the previous call.
        QVERIFY(!shell::caricaModulo(QStringLiteral("selezione_assente"), dir.path(), &errore));
        QCOMPARE(errore, QStringLiteral("the file is missing"));
    }
};

// QTEST_MAIN supplies main, starting the application and running every slot of TestModuli in turn.
QTEST_MAIN(TestModuli)
#include "test_moduli.moc"
