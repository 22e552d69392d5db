// Start-up to the main window: the run's context on the build's program folder, the kept
// archives opened, the refrigerant object loaded, the main window built, translated and shown;
// then shutdown. Must stay well under a second.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "FakeUi.h"
#include "TestSupport.h"
#include "properties/clsFreon.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

namespace {

void BM_AvvioFinestraPrincipale(benchmark::State& state) {
    for (auto _ : state) {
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
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AvvioFinestraPrincipale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (qEnvironmentVariableIsEmpty("SELEZIONE_PROGRAM_DIR")) qputenv("SELEZIONE_PROGRAM_DIR", SELEZIONE_PROGRAM_DIR);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
