// A whole axial-condenser selection run on the bundled catalogue (every type ticked): the input
// checks, the circuit fill and the selection loop with the sound correction and the prices, for
// one circuit and for ten circuits. Goal: under 50 ms a run.
#include <benchmark/benchmark.h>

#include "ProgrammaAvviato.h"
#include "aircondenser/CondAssiali.h"
#include "aircondenser/StatoRunCA.h"

using namespace aircondenser;

namespace {

struct Banco {
    testsupport::ProgrammaAvviato programma{true, 0, aircondenser::apriDistanze};
    CondAssiali motore{programma.ctx()};
    Banco() { motore.apriDB_CND(); }
};

Banco& banco() {
    static Banco b;
    return b;
}

IngressoCA ingresso(int circuiti) {
    Banco& b = banco();
    IngressoCA in;
    in.tipi = {true, true, true, true, true};
    in.margine = 30;
    in.limiteSonoro = 90;
    RigaCircuito c;
    c.compressore = b.motore.compressori().value(1);
    c.refrigerante = QStringLiteral("R404A");
    c.tc = 45;
    c.ts = 75;
    c.qcKW = 0;
    c.qeKW = 12;
    c.te = -10;
    if (circuiti == 1) {
        c.qeKW = 100;
        in.singolo = c;
    } else {
        in.multiCircuito = true;
        for (int i = 0; i < circuiti; ++i) {
            c.tc = 42 + i % 4;
            c.qcKW = b.motore.getQcDaQe(c.qeKW * 1000, c.te, c.tc) / 1000;
            in.circuiti.push_back(c);
        }
    }
    return in;
}

void BM_Selezione(benchmark::State& state) {
    const IngressoCA in = ingresso(int(state.range(0)));
    CondAssiali& m = banco().motore;
    int n = 0;
    for (auto _ : state) n = m.calcoloCondAssiali(in).n;
    state.counters["candidates"] = n;
}
BENCHMARK(BM_Selezione)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
