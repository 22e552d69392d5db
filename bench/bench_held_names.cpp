// The names a running program holds beside the files it writes (the data-sheet export, the update
// download): a name taken and let go in a folder where nobody holds it, a name taken over from the
// lock file an ended program left, and the clean-up of a folder where killed programs left files
// of 1, 10 and 100 names, each with its lock, among files of other programs. Goal: 0.5 ms a name.
#include "TestSupport.h"

#include "platform/HeldNames.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString inScrittura(const QString& nome) {
    static const QRegularExpression nomi(QStringLiteral("^upgrade\\.exe\\.[0-9a-f]{16}$"));
    return nomi.match(nome).hasMatch() ? nome : QString();
}

QString nomeLasciato(int i) { return QStringLiteral("upgrade.exe.%1").arg(i, 16, 16, QLatin1Char('0')); }

// Takes the name of `file` for this program and lets it go.
void prendiELascia(benchmark::State& state, const QString& file) {
    std::shared_ptr<platform::HeldName> tenuto;
    if (platform::holdName(file, tenuto) != platform::NameHold::Taken) state.SkipWithError("name not taken");
}

void BM_NomePresoELasciato(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("pdf_report.pdf"));
    for (auto _ : state) {
        prendiELascia(state, file);
    }
}
BENCHMARK(BM_NomePresoELasciato)->Unit(benchmark::kMicrosecond);

void BM_NomeDiUnProgrammaFinito(benchmark::State& state) {
    QTemporaryDir dir;
    const QDir cartella(dir.path());
    const QString file = cartella.filePath(QStringLiteral("pdf_report.pdf")),
                  blocco = platform::lockFileOf(cartella, QStringLiteral("pdf_report.pdf")),
                  modello = cartella.filePath(QStringLiteral("finito"));
    if (!testsupport::bloccoDiUnProgrammaFinito(modello)) state.SkipWithError("no lock file of an ended program");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::copy(modello, blocco);
        state.ResumeTiming();
        prendiELascia(state, file);
    }
}
BENCHMARK(BM_NomeDiUnProgrammaFinito)->Unit(benchmark::kMicrosecond);

// Argument: the names killed programs left, each a file and the lock an ended program left on it;
// 20 files of other programs beside them.
void BM_PuliziaResti(benchmark::State& state) {
    QTemporaryDir dir;
    const QDir cartella(dir.path());
    const QString modello = QDir(dir.path()).filePath(QStringLiteral("finito"));
    if (!testsupport::bloccoDiUnProgrammaFinito(modello)) state.SkipWithError("no lock file of an ended program");
    for (int i = 0; i < 20; ++i) testsupport::writeFile(cartella.filePath(QStringLiteral("altro-%1.txt").arg(i)), QStringLiteral("x"));
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) {
            testsupport::writeFile(cartella.filePath(nomeLasciato(i)), QStringLiteral("x"));
            QFile::copy(modello, platform::lockFileOf(cartella, nomeLasciato(i)));
        }
        state.ResumeTiming();
        platform::removeLeftovers(cartella, inScrittura);
    }
    if (QFile::exists(cartella.filePath(nomeLasciato(0)))) state.SkipWithError("leftover not removed");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PuliziaResti)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
