// Rates of the plate rating engine on the bundled catalogue: one rating of each duty (set
// operation and calculation, as a selection run makes them per candidate), and a whole
// selection run that rates every model at every second plate count of its range.
#include <benchmark/benchmark.h>

#include "TestSupport.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "properties/clsFreon.h"

using plate::clsScambiatoriPiastre;

namespace {

// The same refrigerant name is loaded into the property object in Banco and passed to every duty
// call, so changing it here keeps the two matched.
const QString R410A = QStringLiteral("R410A");
// The models the catalogue runs walk; each model's own plate range is asked of the engine.
const QString kModelli[] = {QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")};

// Built only once, through banco(), so loading the engine and the refrigerant stays outside every
// timed loop and all benchmarks share one engine.
struct Banco {
    // Members are built in declaration order: ctx before freon, freon before motore, which takes
    // both; reordering them would hand over objects not yet built.
    platform::AppContext ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    properties::clsFreon freon{ctx};
    clsScambiatoriPiastre motore{ctx, freon};
    Banco() {
        // Readied here once, so no iteration pays for it.
        motore.initClasse();
        freon.setFreon(R410A);
    }
};

Banco& banco() {
    // Function-local static: the first call builds it, every later call returns the same object.
    static Banco b;
    return b;
}

// One candidate after the other: set operation and calculation, counted as ratings per second.
template <typename Rating>
void singolo(benchmark::State& state, Rating rating) {
    auto& m = banco().motore;
    // DoNotOptimize keeps the result in use, so the calculation cannot be dropped as dead code.
    for (auto _ : state) benchmark::DoNotOptimize(rating(m));
    // kIsRate divides the iteration count by the elapsed time, giving ratings per second.
    state.counters["ratings/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Evaporatore(benchmark::State& state) {
    singolo(state, [](clsScambiatoriPiastre& m) {
        m.setEvaporatore(R410A, QStringLiteral("P30"), 50, 5, 12, 7, 0, 0, 0, true);
        return m.calcoloEvaporatore(R410A, 5, 5, 40, 5, 100);
    });
}
BENCHMARK(BM_Evaporatore)->Unit(benchmark::kMicrosecond);

void BM_EvaporatorePortataData(benchmark::State& state) {
    singolo(state, [](clsScambiatoriPiastre& m) {
        // Same as BM_Evaporatore except two arguments of setEvaporatore (7, 0 there, 0, 17 here);
        // the calculation call is identical.
        m.setEvaporatore(R410A, QStringLiteral("P30"), 50, 5, 12, 0, 17, 0, 0, true);
        return m.calcoloEvaporatore(R410A, 5, 5, 40, 5, 100);
    });
}
BENCHMARK(BM_EvaporatorePortataData)->Unit(benchmark::kMicrosecond);

void BM_Condensatore(benchmark::State& state) {
    singolo(state, [](clsScambiatoriPiastre& m) {
        m.setCondensatore(R410A, QStringLiteral("P30"), 50, 2, 30, 35, 0, 0, 0, true);
        return m.calcoloCondensatore(R410A, 2, 5, 40, 5, 200);
    });
}
BENCHMARK(BM_Condensatore)->Unit(benchmark::kMicrosecond);

void BM_Desurriscaldatore(benchmark::State& state) {
    singolo(state, [](clsScambiatoriPiastre& m) {
        m.setDesurriscaldatore(R410A, QStringLiteral("P15"), 16, 40, 45, 0, 0, true, 0);
        return m.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35);
    });
}
BENCHMARK(BM_Desurriscaldatore)->Unit(benchmark::kMicrosecond);

void BM_AcquaAcqua(benchmark::State& state) {
    singolo(state, [](clsScambiatoriPiastre& m) {
        // The in-out values are declared inside the lambda, so every call starts from 25, 30, 35
        // and 30 whatever the previous calculation left in them.
        float cap = 0, q1 = 0, q2 = 0;
        double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;
        m.setScambiatoreWW(QStringLiteral("P15"), 30, 0, 0, true);
        return m.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0);
    });
}
BENCHMARK(BM_AcquaAcqua)->Unit(benchmark::kMicrosecond);

void BM_Economizzatore(benchmark::State& state) {
    singolo(state, [](clsScambiatoriPiastre& m) {
        // Declared per call for the same reason as in BM_AcquaAcqua.
        double cap = 0, ql = 0, te = 2, ted = 2, pe = 0, tc = 40, ts = 10;
        m.setEconomizzatore(R410A, QStringLiteral("P7"), 30, true);
        return m.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, ts);
    });
}
BENCHMARK(BM_Economizzatore)->Unit(benchmark::kMicrosecond);

// A whole capacity run of a plate form: every model, every second plate count, with the price
// of each candidate.
template <typename Rating>
void catalogo(benchmark::State& state, Rating rating) {
    auto& m = banco().motore;
    int candidati = 0;
    for (auto _ : state) {
        // Reset each iteration, so the counter reports one run's candidates, not a sum over
        // iterations.
        candidati = 0;
        for (const QString& mod : kModelli) {
            // A model whose range is, e.g., 10 to 50 plates gives n = 10, 12, …, 50: 21
            // candidates; if the minimum exceeds the maximum, the model adds none.
            const int da = m.getMinPiastre(mod).toInt(), a = m.getMaxPiastre(mod).toInt();
            // Every tried plate count is counted, but the price is looked up only when the rating
            // returns true.
            for (int n = da; n <= a; n += 2, ++candidati)
                if (rating(m, mod, std::int16_t(n))) benchmark::DoNotOptimize(m.getPrezzo(mod, std::int16_t(n)));
        }
    }
    // Set after the loop, so it holds the last iteration's count.
    state.counters["candidates"] = candidati;
}

void BM_CatalogoEvaporatori(benchmark::State& state) {
    catalogo(state, [](clsScambiatoriPiastre& m, const QString& mod, std::int16_t n) {
        m.setEvaporatore(R410A, mod, n, 5, 12, 7, 0, 0, 0, true);
        return m.calcoloEvaporatore(R410A, 5, 5, 40, 5, 100);
    });
}
BENCHMARK(BM_CatalogoEvaporatori)->Unit(benchmark::kMillisecond);

void BM_CatalogoCondensatori(benchmark::State& state) {
    catalogo(state, [](clsScambiatoriPiastre& m, const QString& mod, std::int16_t n) {
        m.setCondensatore(R410A, mod, n, 2, 30, 35, 0, 0, 0, true);
        return m.calcoloCondensatore(R410A, 2, 5, 40, 5, 200);
    });
}
BENCHMARK(BM_CatalogoCondensatori)->Unit(benchmark::kMillisecond);

void BM_CatalogoDesurriscaldatori(benchmark::State& state) {
    catalogo(state, [](clsScambiatoriPiastre& m, const QString& mod, std::int16_t n) {
        m.setDesurriscaldatore(R410A, mod, n, 40, 45, 0, 0, true, 0);
        return m.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35);
    });
}
BENCHMARK(BM_CatalogoDesurriscaldatori)->Unit(benchmark::kMillisecond);

void BM_CatalogoAcquaAcqua(benchmark::State& state) {
    catalogo(state, [](clsScambiatoriPiastre& m, const QString& mod, std::int16_t n) {
        float cap = 0, q1 = 0, q2 = 0;
        double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;
        // Unlike BM_AcquaAcqua, which fixes 30 plates, each candidate's model and plate count are
        // passed here.
        m.setScambiatoreWW(mod, n, 0, 0, true);
        return m.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0);
    });
}
BENCHMARK(BM_CatalogoAcquaAcqua)->Unit(benchmark::kMillisecond);

}  // namespace

// Provides main, which runs every benchmark registered above.
BENCHMARK_MAIN();
