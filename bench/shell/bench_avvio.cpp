// Start-up to the shown main window, against a bare Qt window shown on the same display.
//
// BM_AvvioControFinestraNuda: each iteration starts two processes one after the other and waits
// for each to end: the bare window's program (Qt Widgets only: a QApplication, an empty window
// shown and painted) and the program itself with "--solo-avvio", which pays the whole start (Qt,
// the archives' key stretched from the settings' password, the program folder of the build, the
// kept archives, the refrigerant object, the main window built, translated, shown and painted)
// and ends there. Running them in turns puts both under the same load. Counters: the medians of
// both (wall "nuda_ms", "programma_ms"; processor time user + system "nuda_cpu_ms",
// "programma_cpu_ms") and their ratios "x_bare" (wall) and "x_bare_cpu": they must stay under 1.5.
// BM_AvvioFinestraPrincipale: the same start inside one process (Qt already up), the key derived
// again at every iteration, for finding where the time goes.
// Run under the display that is to be judged (offscreen when none is set), on a quiet machine,
// with enough iterations, e.g. build/bin/bench_avvio --benchmark_filter=Nuda --benchmark_min_time=10
// (seconds of the program's own time; a suffix such as "10s" is not understood by this version).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FakeUi.h"
#include "TestSupport.h"
#include "platform/Dao.h"
#include "properties/clsFreon.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

extern char** environ;

namespace {

struct Tempi {
    double muroMs = -1;  // wall
    double cpuMs = -1;   // user + system of the process
};

double ms(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

// Runs a program to its end; wall and processor times, or -1 when it failed.
Tempi processo(const char* programma, const char* argomento) {
    char* argv[] = {const_cast<char*>(programma), const_cast<char*>(argomento), nullptr};
    const auto inizio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programma, nullptr, nullptr, argv, environ) != 0) return {};
    int stato = 0;
    rusage uso{};
    if (wait4(pid, &stato, 0, &uso) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return {};
    Tempi t;
    t.muroMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
    t.cpuMs = ms(uso.ru_utime) + ms(uso.ru_stime);
    return t;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_AvvioControFinestraNuda(benchmark::State& state) {
    std::vector<double> nudaMuro, nudaCpu, progMuro, progCpu;
    for (auto _ : state) {
        const Tempi nuda = processo(FINESTRA_NUDA, nullptr);
        const Tempi prog = processo(SELEZIONE_PROGRAMMA, "--solo-avvio");
        if (nuda.muroMs < 0 || prog.muroMs < 0) {
            state.SkipWithError("a child process failed");
            return;
        }
        nudaMuro.push_back(nuda.muroMs);
        nudaCpu.push_back(nuda.cpuMs);
        progMuro.push_back(prog.muroMs);
        progCpu.push_back(prog.cpuMs);
        state.SetIterationTime(prog.muroMs / 1e3);
    }
    if (progMuro.empty()) return;
    state.counters["nuda_ms"] = mediana(nudaMuro);
    state.counters["programma_ms"] = mediana(progMuro);
    state.counters["nuda_cpu_ms"] = mediana(nudaCpu);
    state.counters["programma_cpu_ms"] = mediana(progCpu);
    state.counters["x_bare"] = mediana(progMuro) / mediana(nudaMuro);
    state.counters["x_bare_cpu"] = mediana(progCpu) / mediana(nudaCpu);
}
BENCHMARK(BM_AvvioControFinestraNuda)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_AvvioFinestraPrincipale(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        dao::forgetKeys();  // a new run derives the key again
        state.ResumeTiming();
        auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
        ctx.ui = std::make_shared<testsupport::FakeUi>();
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        auto finestra = shell::Main(
            ctx, shell::ZV1::principale(),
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
    // The children inherit the display: offscreen when there is none.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
