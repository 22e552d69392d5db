// A whole plate evaporator selection as the calculate button runs it on the bundled catalogue
// (the selection's run for the inputs, then the run frame of the input forms): every model at
// every second plate count of its range (capacity run), rows written, sorted by list price and
// turned into grid texts; and the standard run over every standard pack.
#include "ProgrammaAvviato.h"

#include "famiglia/Corsa.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "properties/clsFreon.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

struct Banco {
    testsupport::ProgrammaAvviato programma;
    plate::clsScambiatoriPiastre motore{programma.ctx(), famiglia::freonCondiviso(programma.ctx())};
    plate::IngressiEvapCond in;
    Banco() {
        motore.initClasse();
        in.refrigerante = QStringLiteral("R410A");
        in.Te = 2;
        in.Tc = 40;
        in.DTSurr = 5;
        in.DTSub = 5;
        in.Twi = 12;
        in.Twu = 7;
        in.fluido = 0;
        in.nomeFluido = QStringLiteral("Acqua");
        in.cap = 100;
        in.margine = QStringLiteral("30");
        in.soloStandard = false;
        in.modelli = {QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")};
        famiglia::freonCondiviso(programma.ctx()).setFreon(in.refrigerante);
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

// The calculate button with these inputs: the rows the run lists.
int calcola(Banco& b, const plate::IngressiEvapCond& in) {
    plate::SelezioneEvapCond selezione(b.programma.ctx(), b.motore, plate::DovereEvapCond::Evaporatore);
    const std::optional<famiglia::CorsaForm> corsa = selezione.corsa(in);
    return corsa ? famiglia::eseguiCorsa(b.programma.ctx(), nullptr, *corsa) : 0;
}

void BM_CalcoloPotenzaEvaporatore(benchmark::State& state) {
    Banco& b = banco();
    int righe = 0;
    for (auto _ : state) righe = calcola(b, b.in);
    state.counters["rows"] = righe;
}
BENCHMARK(BM_CalcoloPotenzaEvaporatore)->Unit(benchmark::kMillisecond);

void BM_CalcoloStandardEvaporatore(benchmark::State& state) {
    Banco& b = banco();
    // The standard-only box ticked, no capacity: every standard pack the engine rates.
    plate::IngressiEvapCond in = b.in;
    in.soloStandard = true;
    in.cap = 0;
    int righe = 0;
    for (auto _ : state) righe = calcola(b, in);
    state.counters["rows"] = righe;
}
BENCHMARK(BM_CalcoloStandardEvaporatore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
