// Water/water selection runs as the calculate button makes them: every model of both series and
// both pass options, by temperatures (the form's opening duty) and by the two flows.
#include <benchmark/benchmark.h>

#include "BancoCondensatori.h"
#include "shelltube/condensatori/AcquaAcquaFT.h"

#include <QCoreApplication>

using namespace shelltube::condensatori;

namespace {

// tutto runs four selections: series RK and RL, each with pass options 0 and 1. It returns the
// total number of rows listed.
struct Banco : BancoCondensatori {
    int tutto(bool perPortata) {
        int n = 0;
        for (const char* serie : {"RK", "RL"}) {
            for (int pos : {0, 1}) {
                InputAcquaAcqua in;
                in.serie = QLatin1String(serie);
                const int tipo = ft.caricaModelliCondFT(&in.modelli, in.serie, pos, 0);
                // When caricaModelliCondFT returns kind 0, the pass counts are 1 or 2; any other
                // kind gives 2 or 4. For example, kind 1 with pos 1 gives 4.
                in.passi = qint16(tipo == 0 ? (pos == 0 ? 1 : 2) : (pos == 0 ? 2 : 4));
                in.fluidoMantello = 0;
                in.Tt1 = 40;
                // By temperatures, the outlets Tt2 (34 or 30) and Tm2 (20) are given and the flows
                // are 0. By flows, the outlet flags are off and the flows are 20 and 25.
                in.conTt2 = !perPortata;
                in.Tt2 = pos == 0 ? 34 : 30;
                in.Mt = perPortata ? 20 : 0;
                in.Tm1 = 15;
                in.conTm2 = !perPortata;
                in.Tm2 = 20;
                in.Mm = perPortata ? 25 : 0;
                // The selection list is cleared before each run, so each grid fill sees only that
                // run's rows.
                sel.ClearSel();
                n += calcoloScambiatoriWW(ft, sel, in).righe;
                famiglia::riempiGriglia(sel, colonneWWFT());
            }
        }
        return n;
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

void BM_CatalogoPerTemperature(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(banco().tutto(false));
}
BENCHMARK(BM_CatalogoPerTemperature)->Unit(benchmark::kMillisecond);

void BM_CatalogoPerPortate(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(banco().tutto(true));
}
BENCHMARK(BM_CatalogoPerPortate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
