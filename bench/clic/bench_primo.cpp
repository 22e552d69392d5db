// The first click and the first data sheet after start-up, each in a process of its own: what the
// user waits for the first time, which a benchmark repeating its work in one process never sees.
//
// Every iteration starts this program again as a child ("--figlio <kind> <program folder>") on a
// copy of the bundled program folder (with the example offers). The child starts as the program
// does (the preparations before Qt, the Qt application, the families, the start-up to the shown
// and painted main window, the preparations for the first uses), lets its event loop run for the
// user's first reach for the mouse (kReazioneMs), and then does one thing, timed, and reports its
// milliseconds:
//   "PrimoClic/FT": the shell-and-tube evaporator form opened as the main window opens it, and its
//      calculate button clicked with the form's defaults, up to the result window painted (goal
//      100 ms); "PrimoClic/<kind>" the same for every other kind of the click benchmarks, with the
//      duty they give it (the plate forms opened through their sub-menu);
//   "PrimaScheda/Pdf", "PrimaScheda/Word": the data sheet of the example shell-and-tube evaporator
//      offer, its print tables prepared, then read, laid out and written to the export file
//      (goal 50 ms).
// The iteration's time is the child's measure; the counter "cpu_ms" is the processor time the
// child's application thread spent over it (what the measure is without the waits for the disk
// and for the processor on a busy machine), "processo_ms" the whole child's wall time. Run under the display to judge, e.g. xvfb-run -a build/bin/bench_primo --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include "Famiglie.h"
#include "TestSupport.h"
#include "TipiClic.h"

#include "offers/Arkoff.h"
#include "offers/stampa/modStampa.h"
#include "platform/AppContext.h"
#include "platform/UiServices.h"
#include "properties/clsFreon.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

extern char** environ;

namespace {

// Message boxes answered with their first button.
class UiSilenziosa : public platform::UiServices {
public:
    int msgBox(const QString&, int, const QString&) override { return platform::vbOK; }
    void beep() override {}
    void setBusy(bool) override {}
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// ---- The child ------------------------------------------------------------------------------

// The start as the program's entry makes it, on `cartella`; the shown main window, or nullptr.
std::unique_ptr<QWidget> avvia(platform::AppContext& ctx) {
    programma::registraFamiglie(ctx);
    auto finestra = shell::Main(ctx, shell::ZV1::principale(), [](platform::AppContext& c) {
        c.objFreon = std::make_shared<properties::clsFreon>(c);
    });
    if (finestra) QCoreApplication::processEvents();  // painted, as "--solo-avvio" ends
    return finestra;
}

// Processor time of the calling thread, ms.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Ends the watch when the result window has handled its first update request (painted and
// flushed).
class Dipinta : public QObject {
public:
    explicit Dipinta(const QString& finestra) : m_finestra(finestra) {}
    qint64 ns = -1;
    QElapsedTimer orologio;
    double cpuInizio = 0, cpu = 0;  // processor time at the start, and over the watch

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (ns >= 0 || e->type() != QEvent::UpdateRequest || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->objectName() != m_finestra) return false;
        const bool fatto = o->event(e);
        ns = orologio.nsecsElapsed();
        cpu = cpuMs() - cpuInizio;
        QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
        return fatto;
    }

private:
    QString m_finestra;
};

// The child's measure: wall and processor time of the application thread, ms (-1: failed).
struct Tempo {
    double ms = -1;
    double cpu = 0;
};

Tempo primoClic(platform::AppContext& ctx, QWidget* principale, const tipiclic::Tipo& t) {
    Dipinta dipinta(QString::fromLatin1(t.risultato));
    qApp->installEventFilter(&dipinta);
    tipiclic::conForm(ctx, t, principale, [&](QWidget*, QAbstractButton* calcola) {
        if (!calcola) return;
        dipinta.cpuInizio = cpuMs();
        dipinta.orologio.start();
        calcola->click();
    });
    qApp->removeEventFilter(&dipinta);
    return {dipinta.ns / 1e6, dipinta.cpu};
}

Tempo primaScheda(platform::AppContext& ctx, int modo) {
    qint32 numero = -1;
    {
        auto rs = ctx.openArchive(QStringLiteral("Offerte2000.mdb"))
                      .openQuery(QStringLiteral("select Codice from Offerte where Selezione = 'FT' order by Codice"));
        if (!rs->eof()) numero = rs->value(0).toInt();
    }
    if (numero < 0) return {};
    const double cpu = cpuMs();
    QElapsedTimer orologio;
    orologio.start();
    if (!stampa::preparaStampaOfferta(ctx, numero)) return {};
    const auto& ark = *ctx.arkoff;
    auto r = stampa::apriReport(ctx, ark.fileReport, ark.formulaSelezione);
    const QString file = QDir(ctx.programFolder).filePath(stampa::nomeEsportazione(modo));
    if (modo == stampa::UscitaPdf)
        r.report->writePdf(file);
    else
        r.report->writeWord(file);
    return {orologio.nsecsElapsed() / 1e6, cpuMs() - cpu};
}

// From the painted main window to the user's first action: the time a hand takes to reach for the
// mouse and press, ms.
constexpr int kReazioneMs = 600;

int figlio(int argc, char** argv, const QString& cosa, const QString& cartella) {
    auto ctx = platform::AppContext::forProgramFolder(cartella);
    const shell::Preparativi preparativi(ctx);
    ctx.ui = std::make_shared<UiSilenziosa>();
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> principale = avvia(ctx);
    if (!principale) return 1;
    const programma::PrimiUsi primiUsi(ctx, programma::kAttesaPrimiUsi);  // as the program's entry does
    QEventLoop attesa;
    QTimer::singleShot(kReazioneMs, &attesa, &QEventLoop::quit);
    attesa.exec();
    Tempo t;
    if (const tipiclic::Tipo* tipo = tipiclic::tipo(cosa))
        t = primoClic(ctx, principale.get(), *tipo);
    else if (cosa == QLatin1String("pdf"))
        t = primaScheda(ctx, stampa::UscitaPdf);
    else if (cosa == QLatin1String("word"))
        t = primaScheda(ctx, stampa::UscitaWord);
    if (t.ms < 0) return 2;
    std::printf("%.4f %.4f\n", t.ms, t.cpu);
    return 0;
}

// ---- The benchmarks -------------------------------------------------------------------------

std::string g_eseguibile;

// The copy of the program the children start on, made once and dated as an installed program's
// before each child: a child's sheet writes the offers archive, and the next child, started at
// once, would otherwise find it written a moment ago, as no user starting the program does (the
// archive layer keeps no idle connection to a file written within the last second).
const testsupport::CopiedProgram& copia() {
    static const testsupport::CopiedProgram c(testsupport::CopiedProgram::Offerte::Esempi);
    c.datataComeInstallata();
    return c;
}

struct Misura {
    double ms = -1;       // the child's measure
    double cpuMs = 0;     // the processor time of the child's application thread over it
    double processoMs = 0;  // the child's whole wall time
};

// Runs the child and reads its measure (ms -1 when it failed).
Misura eseguiFiglio(const char* cosa) {
    const std::string cartella = copia().folder().toStdString();
    char* argv[] = {g_eseguibile.data(), const_cast<char*>("--figlio"), const_cast<char*>(cosa),
                    const_cast<char*>(cartella.c_str()), nullptr};
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], 1);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    const auto inizio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, g_eseguibile.c_str(), &azioni, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    std::string uscita;
    char buf[256];
    for (ssize_t n; rc == 0 && (n = read(tubo[0], buf, sizeof buf)) > 0;) uscita.append(buf, std::size_t(n));
    close(tubo[0]);
    int stato = 0;
    if (rc != 0 || waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return {};
    Misura m;
    m.processoMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
    if (std::sscanf(uscita.c_str(), "%lf %lf", &m.ms, &m.cpuMs) != 2) return {};
    return m;
}

void BM_Primo(benchmark::State& state, const char* cosa) {
    double processo = 0, cpu = 0;
    for (auto _ : state) {
        const Misura m = eseguiFiglio(cosa);
        if (m.ms < 0) {
            state.SkipWithError("the child failed");
            return;
        }
        state.SetIterationTime(m.ms / 1e3);
        processo += m.processoMs;
        cpu += m.cpuMs;
    }
    state.counters["processo_ms"] = processo / double(state.iterations());
    state.counters["cpu_ms"] = cpu / double(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--figlio")
        return figlio(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    // The children inherit the display: offscreen when there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_eseguibile = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
    int qargc = 1;
    QCoreApplication app(qargc, argv);  // the copy of the program folder needs none of the GUI
    // The evaporator's first, then every other kind's.
    std::vector<const tipiclic::Tipo*> tipi{tipiclic::tipo(QStringLiteral("FT"))};
    for (const tipiclic::Tipo& t : tipiclic::tipi())
        if (&t != tipi.front()) tipi.push_back(&t);
    for (const tipiclic::Tipo* t : tipi)
        benchmark::RegisterBenchmark((std::string("PrimoClic/") + t->nome).c_str(), BM_Primo, t->nome)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::RegisterBenchmark("PrimaScheda/Pdf", BM_Primo, "pdf")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("PrimaScheda/Word", BM_Primo, "word")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
