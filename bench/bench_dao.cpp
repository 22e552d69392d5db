// Seek and walk rates of the database layer on a 13,000-row table with a two-column key.
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// Builds 130 temperatures (-60 to 69) times 100 pressures, which gives the 13,000 rows the walk
// counts per pass.
struct Fixture {
    std::unique_ptr<testsupport::TempArchive> archive;
    dao::Database db;
    Fixture() {
        QString csv = QStringLiteral("Refrigerante,T,P,Hg\n");
        // Example row: t = -60, p = 1 gives Hg = 400 - 42 - 0.3 = 357.7.
        for (int t = -60; t < 70; ++t)
            for (int p = 1; p <= 100; ++p) csv += QStringLiteral("R410A,%1,%2,%3\n").arg(t).arg(p).arg(400.0 + t * 0.7 - p * 0.3);
        archive = std::make_unique<testsupport::TempArchive>(
            QStringLiteral("table propFreon\n  Refrigerante TEXT key\n  T SINGLE key\n  P SINGLE key\n  Hg SINGLE\n"),
            QMap<QString, QString>{{QStringLiteral("propFreon"), csv}}, QStringLiteral("bench"));
        db = archive->open();
    }
};

// Static, so the CSV text and the archive are built once, on the first call, and shared by every
// benchmark.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_OpenTable13000(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fixture().db.openTable(QStringLiteral("propFreon")));
}
BENCHMARK(BM_OpenTable13000)->Unit(benchmark::kMillisecond);

void BM_Seek(benchmark::State& state) {
    auto rs = fixture().db.openTable(QStringLiteral("propFreon"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    int i = 0;
    for (auto _ : state) {
        // The temperature steps by 7 modulo 130 so consecutive seeks land far apart; for example,
        // i = 20 seeks T = -50, P = 21. The key values follow the declared key order and are
        // passed as floats because the columns are SINGLE.
        rs->seek(QStringLiteral(">="), QVariantList{QStringLiteral("R410A"), float(-60 + (i * 7) % 130), float(1 + i % 100)});
        // Reads Hg so that the sought row is actually used.
        benchmark::DoNotOptimize(rs->value(3));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Seek);

void BM_WalkTable(benchmark::State& state) {
    auto rs = fixture().db.openTable(QStringLiteral("propFreon"));
    for (auto _ : state) {
        double sum = 0;
        // Each pass starts again at the first row and stops at eof.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) sum += rs->value(3).toDouble();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 13000);
}
BENCHMARK(BM_WalkTable)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
    // Opens and closes a new connection on every iteration, unlike the other benchmarks, which
    // reuse the fixture's `db`.
    for (auto _ : state) fixture().archive->open().close();
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
