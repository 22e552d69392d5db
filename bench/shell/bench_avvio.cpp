// Start-up to the shown main window, against a bare Qt window shown on the same display.
//
// BM_Processo*: each iteration starts a process (this program in a child mode) and waits for it to
// end as soon as its window is shown: the bare one builds a QApplication and shows an empty
// window; the other pays the program's whole start (Qt, the archives' key, the run's context on
// the bundled program folder, the kept archives, the refrigerant object, the main window built,
// translated and shown). The counter "x_bare" is the program's time over the bare window's: it
// must stay under 1.5.
// BM_AvvioFinestraPrincipale: the same start inside one process (Qt already up), the key derived
// again at every iteration, for finding where the time goes.
// Run under the display that is to be judged, e.g. xvfb-run -a build/bin/bench_avvio.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <cstring>

#include "FakeUi.h"
#include "TestSupport.h"
#include "platform/Dao.h"
#include "properties/clsFreon.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

namespace {

double g_nudaMs = 0;  // mean time of the bare window's process, set by its benchmark (which runs first)
QString g_programma;  // this program, started in a child mode

// Runs this program in `modo` until it ends; returns its wall time in ns, or -1 when it failed.
qint64 processo(const char* modo) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(g_programma, {QString::fromLatin1(modo)});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    return t.nsecsElapsed();
}

void misuraProcesso(benchmark::State& state, const char* modo, bool nuda) {
    qint64 totale = 0, n = 0;
    for (auto _ : state) {
        const qint64 ns = processo(modo);
        if (ns < 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        totale += ns;
        ++n;
    }
    if (!n) return;
    const double ms = double(totale) / double(n) / 1e6;
    if (nuda) g_nudaMs = ms;
    else if (g_nudaMs > 0) state.counters["x_bare"] = ms / g_nudaMs;
}

void BM_ProcessoFinestraNuda(benchmark::State& state) { misuraProcesso(state, "--figlio-nudo", true); }
BENCHMARK(BM_ProcessoFinestraNuda)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ProcessoAvvio(benchmark::State& state) { misuraProcesso(state, "--figlio-avvio", false); }
BENCHMARK(BM_ProcessoAvvio)->Unit(benchmark::kMillisecond)->UseRealTime();

// The child modes: show the window, let it be painted, end.
int figlioNudo(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(800, 600);
    w.show();
    QCoreApplication::processEvents();
    return 0;
}

int figlioAvvio(int argc, char** argv) {
    QApplication app(argc, argv);
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    ctx.ui = std::make_shared<testsupport::FakeUi>();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    auto finestra = shell::Main(
        ctx, [](platform::AppContext& c) -> std::unique_ptr<QWidget> { return std::make_unique<shell::ZV1>(c); },
        [](platform::AppContext& c) { c.objFreon = std::make_shared<properties::clsFreon>(c); });
    if (!finestra) return 1;
    QCoreApplication::processEvents();
    return 0;
}

void BM_AvvioFinestraPrincipale(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        dao::forgetKeys();  // a new run derives the key again
        state.ResumeTiming();
        auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
        ctx.ui = std::make_shared<testsupport::FakeUi>();
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        auto finestra = shell::Main(
            ctx, [](platform::AppContext& c) -> std::unique_ptr<QWidget> { return std::make_unique<shell::ZV1>(c); },
            [](platform::AppContext& c) { c.objFreon = std::make_shared<properties::clsFreon>(c); });
        if (!finestra) {
            state.SkipWithError("start-up failed");
            break;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        finestra.reset();
        shell::chiudiProgramma(ctx);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AvvioFinestraPrincipale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 2 && std::strcmp(argv[1], "--figlio-nudo") == 0) return figlioNudo(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--figlio-avvio") == 0) return figlioAvvio(argc, argv);
    QApplication app(argc, argv);
    g_programma = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
