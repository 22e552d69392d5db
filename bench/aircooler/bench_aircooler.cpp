// Unit-air-cooler selections as the calculate button runs them on the bundled catalogue: the
// input checks, the coefficient from the catalogue's correction table, every model of the
// series rated, priced, written, sorted and turned into grid texts. One run for the largest
// series, and every series of every catalogue one after the other (the whole catalogue).
#include "ProgrammaAvviato.h"

#include "aircooler/Aeroevap.h"
#include "aircooler/CalcoloAE.h"
#include "shell/clsSel.h"

#include <benchmark/benchmark.h>

namespace {

struct Banco {
    testsupport::ProgrammaAvviato programma;
    aircooler::Aeroevap modulo{programma.ctx()};
    std::vector<std::pair<aircooler::Pannello, QString>> serie;
    Banco() {
        modulo.apriDB_AE();
        for (int pos = 0; pos < aircooler::kCataloghi; ++pos)
            for (const auto& s : modulo.serieDiTipo(aircooler::catalogo(pos)->tipo))
                serie.emplace_back(aircooler::catalogo(pos)->pannello, s.second);
    }
    int corsa(aircooler::Pannello p, const QString& voce) {
        aircooler::CaselleAE in;
        in.pannello = p;
        in.t1 = QStringLiteral("0");
        in.te = QStringLiteral("-8");
        in.tol = QStringLiteral("30");
        in.modelliInLista = 1;
        in.serieSelezionate = {voce};
        aircooler::RichiestaAE r;
        shell::clsSel& sel = *programma.ctx().objSel;
        sel.ClearSel();
        if (!aircooler::controlliAE(programma.ctx(), in, &r)) return 0;
        const QString codice = aircooler::codiceSerie(voce);
        aircooler::CalcoloAeroevaporatori(programma.ctx(), modulo, sel, r, codice, modulo.modelliDiSerie(codice));
        return sel.nSel;
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

void BM_UnaSerie(benchmark::State& state) {
    Banco& b = banco();
    int righe = 0;
    for (auto _ : state) righe = b.corsa(aircooler::Pannello::Refrigerante, QStringLiteral("INA - 6 mm"));
    state.counters["rows"] = righe;
}
BENCHMARK(BM_UnaSerie)->Unit(benchmark::kMillisecond);

void BM_TuttoIlCatalogo(benchmark::State& state) {
    Banco& b = banco();
    int righe = 0;
    for (auto _ : state) {
        righe = 0;
        for (const auto& [p, voce] : b.serie) righe += b.corsa(p, voce);
    }
    state.counters["rows"] = righe;
}
BENCHMARK(BM_TuttoIlCatalogo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
