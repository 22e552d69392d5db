// A plate evaporator data sheet from the archives to a file: the whole output of a print, which
// the user waits for after the offer window (target: a PDF under 300 ms).

#include "FixtureStampa.h"

#include "offers/Arkoff.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/stampa/ReportData.h"
#include "offers/stampa/modStampa.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

struct Ambiente {
    stampatest::ProgrammaStampa prog;
    QTemporaryDir uscita;
    Ambiente() {
        prog.scriviOfferta(stampatest::RigaOfferta{});
        prog.ctx.objAccessori = std::make_shared<offers::ClsAccessori>(prog.ctx);
        prog.ctx.objAccessori->LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0);
        stampa::preparaStampa(prog.ctx, 12, QStringLiteral("PT"), 1330.0f);
    }
    stampa::ReportAperto apri() {
        return stampa::apriReport(prog.ctx, prog.ctx.dataFile(QStringLiteral("7_PT.rpt")), offers::formulaOfferta(12));
    }
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

// Template, archives, layout and file: what stampaReport does for an export.
void Scheda(benchmark::State& state, const char* nome, void (stampa::ReportDocument::*scrivi)(const QString&) const) {
    Ambiente& a = ambiente();
    const QString file = a.uscita.filePath(QLatin1String(nome));
    for (auto _ : state) {
        auto r = a.apri();
        ((*r.report).*scrivi)(file);
    }
    // To look at the sheet the benchmark wrote: STAMPA_USCITA=<folder> keeps a copy there.
    const QString copia = qEnvironmentVariable("STAMPA_USCITA");
    if (!copia.isEmpty()) {
        QFile::remove(QDir(copia).filePath(QLatin1String(nome)));
        QFile::copy(file, QDir(copia).filePath(QLatin1String(nome)));
    }
}
BENCHMARK_CAPTURE(Scheda, Pdf, "pdf_report.pdf", &stampa::ReportDocument::writePdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scheda, Word, "word_report.doc", &stampa::ReportDocument::writeWord)->Unit(benchmark::kMillisecond);

// Only reading and laying out the sheet (what the viewer needs before its first page).
void SchedaImpaginata(benchmark::State& state) {
    Ambiente& a = ambiente();
    for (auto _ : state) benchmark::DoNotOptimize(a.apri().report->pageCount());
}
BENCHMARK(SchedaImpaginata)->Unit(benchmark::kMillisecond);

// A sheet of `pagine` pages to PDF: the same offer with as many accessory lines as fill them (the
// lines copied from the offer's own), read, laid out and written as the export does (target:
// 50 ms plus 10 ms for each page after the first).
void SchedaLunga(benchmark::State& state) {
    Ambiente& a = ambiente();
    const int pagine = int(state.range(0));
    const QString fileReport = a.prog.ctx.dataFile(QStringLiteral("7_PT.rpt"));
    const auto dati = [&](int righe) {
        stampa::ReportData d = stampa::readReportData(a.prog.ctx, stampa::ReportTemplate::load(fileReport), 12);
        const std::vector<stampa::ReportRecord> proprie = d.accessories;
        for (int i = 0; !proprie.empty() && int(d.accessories.size()) < righe; ++i)
            d.accessories.push_back(proprie[std::size_t(i) % proprie.size()]);
        return d;
    };
    // The fewest lines that fill the pages.
    int righe = 1;
    while (stampa::ReportDocument(stampa::ReportTemplate::load(fileReport), dati(righe)).pageCount() < pagine) {
        if (righe > 2000) return state.SkipWithError("the sheet does not grow with its lines");
        righe += 2;
    }
    const QString file = a.uscita.filePath(QStringLiteral("lunga.pdf"));
    for (auto _ : state) {
        const stampa::ReportTemplate t = stampa::ReportTemplate::load(fileReport);
        const stampa::ReportDocument doc(t, dati(righe));
        doc.writePdf(file);
    }
    state.counters["righe"] = righe;
}
BENCHMARK(SchedaLunga)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
