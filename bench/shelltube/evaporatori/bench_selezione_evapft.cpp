// A whole evaporator selection over a series of the catalogue, every pitch (goal: under 50 ms),
// in both variants, with the archive and the fluid tables open as the input form has them.
#include <benchmark/benchmark.h>

#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "properties/clsFreon.h"
#include "shell/clsSel.h"
#include "shelltube/evaporatori/ArchivioEvapFT.h"
#include "shelltube/evaporatori/SelezioneEvapFT.h"

#include <QCoreApplication>

using namespace shelltube::evaporatori;

namespace {

void selezione(benchmark::State& state, bool uscitaData) {
    testsupport::ProgrammaAvviato run;
    ArchivioEvapFT archivio(run.ctx());
    properties::Interpolazioni::apriFluidi(run.ctx());
    properties::clsFreon freon(run.ctx());
    const QStringList serie = {"EC1", "EC2", "EF1", "EF2"};
    int righe = 0;
    for (auto _ : state) {
        // The largest series choice a user can make: every series in turn, every model, every pitch.
        for (const QString& s : serie) {
            CaselleEvapFT d;
            d.refrigerante = QStringLiteral("R407C");
            d.codiceRefrigerante = 4;
            d.serie = s;
            d.circuiti = 0;
            d.modelli = archivio.modelliEvap(s);
            d.uscitaData = uscitaData;
            righe = SelezioneEvapFT(run.ctx(), archivio, freon, *run.ctx().objSel).calcola(d).righe;
            benchmark::DoNotOptimize(righe);
        }
    }
    state.counters["righe"] = righe;
    properties::Interpolazioni::chiudiFluidi(run.ctx());
}

void BM_SelezioneUscitaData(benchmark::State& state) { selezione(state, true); }
void BM_SelezionePortataData(benchmark::State& state) { selezione(state, false); }

}  // namespace

BENCHMARK(BM_SelezioneUscitaData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelezionePortataData)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
