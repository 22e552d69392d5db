// Refrigerant and fluid look-ups on the bundled archives: loading a refrigerant, the grid and
// saturation look-ups the plate ratings call per candidate, and one fluid load.
#include "TestSupport.h"
#include "properties/clsFluidi.h"
#include "properties/clsFreon.h"

#include <benchmark/benchmark.h>

namespace {

platform::AppContext& contesto() {
    static platform::AppContext ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    return ctx;
}

void BM_setFreon_R410A(benchmark::State& state) {
    properties::clsFreon freon(contesto());
    for (auto _ : state) {
        state.PauseTiming();
        freon.setFreon(QString());
        state.ResumeTiming();
        freon.setFreon(QStringLiteral("R410A"));
    }
}
BENCHMARK(BM_setFreon_R410A)->Unit(benchmark::kMillisecond);

void BM_getParametriFreon_TP(benchmark::State& state) {
    properties::clsFreon freon(contesto());
    freon.setFreon(QStringLiteral("R410A"));
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    int i = 0;
    for (auto _ : state) {
        const double t = -30.0 + (i * 37 % 1500) / 10.0;  // -30 .. 120 degC
        const double p = 2.0 + (i * 13 % 400) / 10.0;     // 2 .. 42 bar
        benchmark::DoNotOptimize(freon.getParametriFreon_TP(t, p, H, d, MUg, s, C, CP, MUL, CPL, CL));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_getParametriFreon_TP);

void BM_getPrSat(benchmark::State& state) {
    properties::clsFreon freon(contesto());
    freon.setFreon(QStringLiteral("R410A"));
    double hl, hg;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(freon.getPrSat(-40.0 + (i * 7 % 1000) / 10.0, hl, hg));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_getPrSat);

// The condenser difference with the isentropic discharge search: up to 23 grid look-ups.
void BM_get_DHCond(benchmark::State& state) {
    properties::clsFreon freon(contesto());
    freon.setFreon(QStringLiteral("R410A"));
    double tSurr;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(freon.get_DHCond(-10.0 + i % 20, 5, 40, 5, tSurr));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_get_DHCond);

// The plate ratings load the duty's fluid for every candidate.
void BM_initFluido(benchmark::State& state) {
    properties::clsFluidi fluido(contesto());
    const QString file = contesto().dataFile(QStringLiteral("Fluidi2000.mdb"));
    for (auto _ : state) fluido.initFluido(file, 5);
}
BENCHMARK(BM_initFluido)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
