// A whole plate evaporator selection as the calculate button runs it on the bundled catalogue:
// every model at every second plate count of its range (capacity run), rows written, sorted by
// list price and turned into grid texts; and the standard run over every standard pack.
#include "ProgrammaAvviato.h"

#include "plate/rating/clsScambiatoriPiastre.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "properties/clsFreon.h"

#include <benchmark/benchmark.h>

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

void BM_CalcoloPotenzaEvaporatore(benchmark::State& state) {
    Banco& b = banco();
    plate::SelezioneEvapCond selezione(b.programma.ctx(), b.motore, plate::DovereEvapCond::Evaporatore);
    int righe = 0;
    for (auto _ : state) {
        famiglia::selezioneCondivisa(b.programma.ctx()).ClearSel();
        righe = selezione.calcoloPotenza(b.in);
    }
    state.counters["rows"] = righe;
}
BENCHMARK(BM_CalcoloPotenzaEvaporatore)->Unit(benchmark::kMillisecond);

void BM_CalcoloStandardEvaporatore(benchmark::State& state) {
    Banco& b = banco();
    plate::SelezioneEvapCond selezione(b.programma.ctx(), b.motore, plate::DovereEvapCond::Evaporatore);
    int righe = 0;
    for (auto _ : state) {
        famiglia::selezioneCondivisa(b.programma.ctx()).ClearSel();
        righe = selezione.calcoloStandard(b.in, true);
    }
    state.counters["rows"] = righe;
}
BENCHMARK(BM_CalcoloStandardEvaporatore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
