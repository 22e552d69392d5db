// A whole dry-cooler selection run over the bundled catalogue (every model priced, rated with its
// catalogue passes and, where needed, the other pass counts), then the grid rows; and a single
// rating. Goal: a run under 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "TestSupport.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"

using namespace drycooler;

namespace {

struct Banco {
    platform::AppContext ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    ArchivioDC archivio;
    Banco() {
        apriDB_DC(ctx, archivio);
        properties::Interpolazioni::apriFluidi(ctx);
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

// The input form's defaults with a capacity: ethylene glycol 40 %, 45 -> 40 degC, air 32 degC.
IngressiSelezioneDC ingressi(float QkW) {
    IngressiSelezioneDC in;
    in.Q = QkW * 1000;
    in.Twi = 45;
    in.Two = 40;
    in.Ta = 32;
    in.fluido = 7;
    in.dpMax = 80;
    in.LsMax = 70;
    in.distanza = 10;
    in.tipi = 111;
    in.margine = 5;
    return in;
}

// The distance correction of a hemispherical surface at 10 m (the cost of the real one).
float correzione(const ModelloDC& m) {
    const double d = 10, L = m.A / 1000.0 + 2 * d, W = m.C / 1000.0 + 2 * d, H = m.E / 1000.0 + d;
    return float(-10 * std::log10(L * W + 2 * W * H + 2 * L * H));
}

void BM_SelezioneDC(benchmark::State& state) {
    Banco& b = banco();
    shell::clsSel sel;
    for (auto _ : state) {
        IngressiSelezioneDC in = ingressi(float(state.range(0)));
        sel.ClearSel();
        selezioneDC(b.ctx, b.archivio, in, sel, correzione);
        benchmark::DoNotOptimize(famiglia::riempiGriglia(sel, colonneDC()));
    }
    state.counters["rows"] = sel.nSel;
}
BENCHMARK(BM_SelezioneDC)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_RatingDC(benchmark::State& state) {
    Banco& b = banco();
    b.archivio.rsDatiTec->moveFirst();
    const ModelloDC m = leggiModello(*b.archivio.rsDatiTec);
    CondizioniDC c;
    c.fluido = {1043, 0.00176f, 3586, 0.438f};
    c.Qw = 20;
    c.Twi = 45;
    c.Ta = 32;
    c.Two = 40;
    for (auto _ : state) benchmark::DoNotOptimize(calcoloScambioDC(m, 204, 6, c));
    state.counters["ratings/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RatingDC);

}  // namespace

BENCHMARK_MAIN();
