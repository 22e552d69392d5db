// Condenser selection runs as the calculate button makes them: every model of a series and tube
// length at the form's defaults (flow variant at nominal flow, and temperature variant), and the
// whole catalogue (both series, three lengths, both pass options) in one go.
#include <benchmark/benchmark.h>

#include "BancoCondensatori.h"
#include "shelltube/condensatori/CondensatoriFT.h"

#include <QCoreApplication>

using namespace shelltube::condensatori;

namespace {

struct Banco : BancoCondensatori {
    // caricaModelliCondFT fills the input's model list. The pass count, however, is written to
    // ft.nPassi, state shared by every later run, not into the returned input.
    InputCondensatore input(const QString& serie, int pos, int allung, bool conUscita) {
        InputCondensatore in;
        in.refrigerante = QStringLiteral("R410A");
        in.serie = serie;
        in.posPassi = pos;
        const int tipo = ft.caricaModelliCondFT(&in.modelli, serie, pos, allung);
        ft.nPassi = qint16(tipo == 0 ? (pos == 0 ? 1 : 2) : (pos == 0 ? 2 : 4));
        // Pass option 0 uses water at 29.4, condensing at 40.6 and gas at 80. Option 1 uses 15, 35
        // and 70. The water outlet is always inlet + 5, e.g. 34.4.
        in.Tw1 = pos == 0 ? 29.4f : 15;
        in.Tc = pos == 0 ? 40.6f : 35;
        in.Tgas = pos == 0 ? 80 : 70;
        in.sottoraffreddamento = 3;
        in.Rf = 0.000043;
        in.conUscita = conUscita;
        in.Tw2 = in.Tw1 + 5;
        return in;
    }
    // Clears the selection, runs the calculation, fills the result grid and returns the number of
    // rows listed.
    int esegui(const InputCondensatore& in) {
        sel.ClearSel();
        const int n = calcoloCondFasciTubieri(ft, sel, in).righe;
        famiglia::riempiGriglia(sel, colonneCondFT());
        return n;
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

void BM_SerieAPortataNominale(benchmark::State& st) {
    Banco& b = banco();
    const InputCondensatore in = b.input(QStringLiteral("CFG"), 0, 0, false);
    for (auto _ : st) benchmark::DoNotOptimize(b.esegui(in));
}
BENCHMARK(BM_SerieAPortataNominale)->Unit(benchmark::kMillisecond);

void BM_SerieAUscitaData(benchmark::State& st) {
    Banco& b = banco();
    const InputCondensatore in = b.input(QStringLiteral("CF"), 0, 0, true);
    for (auto _ : st) benchmark::DoNotOptimize(b.esegui(in));
}
BENCHMARK(BM_SerieAUscitaData)->Unit(benchmark::kMillisecond);

void BM_TuttoIlCatalogo(benchmark::State& st) {
    Banco& b = banco();
    std::vector<InputCondensatore> tutti;
    std::vector<qint16> passi;
    for (const char* s : {"CF", "CFG"})
        for (int pos : {0, 1})
            for (int allung : {0, 2, 4}) {
                tutti.push_back(b.input(QLatin1String(s), pos, allung, false));
                passi.push_back(b.ft.nPassi);
            }
    for (auto _ : st) {
        int n = 0;
        for (size_t i = 0; i < tutti.size(); ++i) {
            // Restores the pass count belonging to input i, because ft.nPassi still holds the one
            // set by the last input call.
            b.ft.nPassi = passi[i];
            n += b.esegui(tutti[i]);
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_TuttoIlCatalogo)->Unit(benchmark::kMillisecond);

}  // namespace

// A QCoreApplication is enough here because these runs create no widgets.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
