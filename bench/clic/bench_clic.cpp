// The user's click on each kind's calculate button, in the program's own windows (offscreen, or
// the display set): the input form of every kind as the sub-menu or the main window opens it, with
// the standard duty of its example offer, on a copy of the bundled program folder.
//
// Two benchmarks per kind. "Clic/<kind>": the click itself, the input checks, the run and the grid
// rows (goal 5 ms), timed as the click's handler takes with no result window to hand the list to
// (the window's factory gives none, as for a kind without one). "Dipinta/<kind>": the click up to
// the painted result window (goal 100 ms): the iteration ends when the window has handled its
// first update request (every widget drawn into its backing store and flushed); the counter
// "costruzione_ms" is the part spent building the window. One click before the timed ones pays
// what a first run pays once (archives opened, modules and caches loaded).
//
// Memory, each kind in a process of its own started for it (what one kind's openings fill is not
// already there from another's), with the allocator keeping no freed blocks in its per-thread
// caches (GLIBC_TUNABLES=glibc.malloc.tcache_count=0), which it would count as allocated:
// "Apertura/<kind>" the input form opened and closed 60 times (or APERTURE=<n> times), each once it
// is the active window; "Risultato/<kind>" its result window opened by a click and closed as many
// times in one opened form. The counter "heap_kb" is the memory allocated and not freed gained per
// opening from the first opening's end to the last's (goal 0: what the first opening fills, later
// ones reuse), "heap_coda_kb" the same over the last half of the openings (what a long session
// keeps gaining once the caches are full); "crescita_kb" and "crescita_coda_kb" the same for the
// process's resident memory, which also holds what the allocator keeps for later; the time is
// that of one opening.
//
//     xvfb-run -a build/bin/bench_clic --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include "Famiglie.h"
#include "TestSupport.h"
#include "TipiClic.h"

#include "platform/AppContext.h"
#include "platform/UiServices.h"
#include "shell/Pincipale.h"
#include "shell/clsSel.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/clsUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

// Message boxes answered with their first button, and kept: a kind whose run said something
// instead of listing models is named with the message.
class UiSilenziosa : public platform::UiServices {
public:
    int msgBox(const QString& text, int, const QString&) override {
        messaggi << text;
        return platform::vbOK;
    }
    void beep() override {}
    void setBusy(bool) override {}
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QStringList messaggi;
};

using tipiclic::Tipo;
using tipiclic::tipi;

// Time spent building result windows (their registered factories), in nanoseconds; and whether
// the factories give no window ("Clic" benchmarks).
qint64 g_costruzioneNs = 0;
bool g_senzaFinestra = false;

// The program as started, on a copy of the bundled folder (a run stores its inputs) dated as an
// installed program's.
struct Programma {
    testsupport::CopiedProgram copia;
    std::shared_ptr<UiSilenziosa> ui = std::make_shared<UiSilenziosa>();
    platform::AppContext ctx = copia.context();
    Programma() {
        copia.datataComeInstallata();
        ctx.ui = ui;
        ctx.objSel = std::make_shared<shell::clsSel>();
        ctx.objUtilities = std::make_shared<shell::clsUtilities>(ctx);
        shell::caricaCambioValuta(ctx);
        shell::apriDatabase(ctx);
        programma::registraFamiglie(ctx);
        ctx.aperture->eseguiPassiAvvio(ctx);  // what the families keep open
        // Each result window's factory, timed.
        auto originale = std::make_shared<shell::RegistroAperture>(*ctx.aperture);
        for (const Tipo& t : tipi()) {
            const QString nome = QString::fromLatin1(t.risultato);
            ctx.aperture->registraForm(nome, [originale, nome](platform::AppContext& c, QWidget* padre) {
                if (g_senzaFinestra) return std::unique_ptr<QDialog>();
                QElapsedTimer orologio;
                orologio.start();
                auto finestra = originale->creaForm(nome, c, padre);
                g_costruzioneNs += orologio.nsecsElapsed();
                return finestra;
            });
        }
    }
    ~Programma() { shell::chiudiDatabase(ctx); }
};

Programma& programma() {
    static Programma p;
    return p;
}

// Watches one click up to the result window's first update request handled (painted and
// flushed), which then closes it; and the time its factory took meanwhile.
class Osservatore : public QObject {
public:
    explicit Osservatore(const QString& risultato) : m_risultato(risultato) {}
    void inizia() {
        m_costruzione0 = g_costruzioneNs;
        m_dipinta = -1;
        m_orologio.start();
    }
    double dipintaMs() const { return m_dipinta / 1e6; }
    double costruzioneMs() const { return (g_costruzioneNs - m_costruzione0) / 1e6; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (m_dipinta >= 0 || e->type() != QEvent::UpdateRequest || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->objectName() != m_risultato) return false;
        const bool fatto = o->event(e);  // the window painted now
        m_dipinta = m_orologio.nsecsElapsed();
        QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
        return fatto;
    }

private:
    QString m_risultato;
    QElapsedTimer m_orologio;
    qint64 m_costruzione0 = 0, m_dipinta = -1;
};

void conForm(const Tipo& t, const std::function<void(QWidget*, QAbstractButton*)>& clic) {
    tipiclic::conForm(programma().ctx, t, nullptr, clic);
}

void saltaConMessaggi(benchmark::State& state, const char* perche) {
    const std::string m = programma().ui->messaggi.join(QStringLiteral(" | ")).toStdString();
    state.SkipWithError((std::string(perche) + "; messages: " + m).c_str());
}

// The click's handler alone, with no result window.
void BM_Clic(benchmark::State& state, const Tipo& t) {
    Programma& p = programma();
    p.ui->messaggi.clear();
    g_senzaFinestra = true;
    bool avviato = false;
    int righe = 0;
    conForm(t, [&](QWidget*, QAbstractButton* pulsante) {
        if (!pulsante) return;
        pulsante->click();  // the first run of the kind
        righe = p.ctx.objSel->nSel;
        if (righe == 0 || !p.ui->messaggi.isEmpty()) return;
        avviato = true;
        QElapsedTimer orologio;
        for (auto _ : state) {
            orologio.start();
            pulsante->click();
            state.SetIterationTime(double(orologio.nsecsElapsed()) / 1e9);
        }
    });
    g_senzaFinestra = false;
    if (!avviato) return saltaConMessaggi(state, "the run listed no model");
    state.counters["rows"] = righe;
}

// The click up to the painted result window.
void BM_Dipinta(benchmark::State& state, const Tipo& t) {
    Programma& p = programma();
    p.ui->messaggi.clear();
    bool avviato = false;
    double costruzione = 0;
    conForm(t, [&](QWidget*, QAbstractButton* pulsante) {
        if (!pulsante) return;
        Osservatore oss(QString::fromLatin1(t.risultato));
        qApp->installEventFilter(&oss);
        oss.inizia();
        pulsante->click();  // the first run of the kind
        if (oss.dipintaMs() >= 0) {
            avviato = true;
            for (auto _ : state) {
                oss.inizia();
                pulsante->click();
                state.SetIterationTime(oss.dipintaMs() / 1e3);
                costruzione += oss.costruzioneMs();
            }
        }
        qApp->removeEventFilter(&oss);
    });
    if (!avviato) return saltaConMessaggi(state, "no result window was painted");
    state.counters["costruzione_ms"] = costruzione / double(state.iterations());
}

// Resident memory of the process, KiB.
long memoriaResidenteKb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pagine = 0, residenti = 0;
    const int letti = std::fscanf(f, "%ld %ld", &pagine, &residenti);
    std::fclose(f);
    return letti == 2 ? residenti * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The bytes the process has allocated and not freed (small blocks and mapped ones), KiB: what the
// program holds, without the pages the allocator keeps for later or the resident set's noise.
long heapKb() {
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

// ---- Memory: each kind in a process of its own --------------------------------------------

// The child ("--memoria <apertura|risultato> <kind> <n>"): the kind's form opened and closed n
// times, or its result window opened by a click and closed n times in one opened form; prints the
// milliseconds of one, then the memory allocated and the resident memory (KiB) after the first,
// after the one halfway and after the last.
int figlioMemoria(const QString& cosa, const Tipo& t, int volte) {
    long heap[3] = {}, residente[3] = {};
    QElapsedTimer orologio;
    int fatte = 0;
    auto fatta = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++fatte;
        const int i = fatte == 1 ? 0 : fatte == (volte + 1) / 2 ? 1 : 2;
        heap[i] = heapKb();
        residente[i] = memoriaResidenteKb();
        if (fatte == 1) orologio.start();
    };
    if (cosa == QLatin1String("apertura")) {
        while (fatte < volte) {
            conForm(t, [](QWidget* form, QAbstractButton*) {
                // Closed once active, as the user's is used: the display activates a window a
                // moment after showing it, and an active form paints otherwise (focus, colours).
                QElapsedTimer attesa;
                attesa.start();
                while (!form->isActiveWindow() && attesa.elapsed() < 1000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            });
            fatta();
        }
    } else {
        conForm(t, [&](QWidget*, QAbstractButton* pulsante) {
            if (!pulsante) return;
            Osservatore oss(QString::fromLatin1(t.risultato));
            qApp->installEventFilter(&oss);
            while (fatte < volte) {
                oss.inizia();
                pulsante->click();
                if (oss.dipintaMs() < 0) break;
                fatta();
            }
            qApp->removeEventFilter(&oss);
        });
    }
    if (fatte < volte) return 2;
    std::printf("%.4f %ld %ld %ld %ld %ld %ld\n", orologio.nsecsElapsed() / 1e6 / (fatte - 1), heap[0], heap[1],
                heap[2], residente[0], residente[1], residente[2]);
    return 0;
}

// "Apertura/<kind>", "Risultato/<kind>": the child run once; the time of one opening, and the
// growth per opening after the first, and over the last half (whether it levels off).
void BM_Memoria(benchmark::State& state, const char* cosa, const Tipo& t, int volte) {
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Freed small blocks the allocator keeps in each thread's cache count as allocated: none kept.
    QString regolazioni = ambiente.value(QStringLiteral("GLIBC_TUNABLES"));
    if (!regolazioni.isEmpty()) regolazioni += QLatin1Char(':');
    ambiente.insert(QStringLiteral("GLIBC_TUNABLES"), regolazioni + QStringLiteral("glibc.malloc.tcache_count=0"));
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    for (auto _ : state) {
        figlio.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--memoria"), QString::fromLatin1(cosa), QString::fromLatin1(t.nome), QString::number(volte)});
        double ms = 0;
        long heap[3] = {}, residente[3] = {};
        const bool letto = figlio.waitForFinished(-1) && figlio.exitStatus() == QProcess::NormalExit &&
                           figlio.exitCode() == 0 &&
                           std::sscanf(figlio.readAllStandardOutput().constData(), "%lf %ld %ld %ld %ld %ld %ld", &ms,
                                       &heap[0], &heap[1], &heap[2], &residente[0], &residente[1], &residente[2]) == 7;
        if (!letto) return state.SkipWithError("the child failed");
        state.SetIterationTime(ms / 1e3);
        const int meta = (volte + 1) / 2;
        state.counters["heap_kb"] = double(heap[2] - heap[0]) / (volte - 1);
        state.counters["heap_coda_kb"] = double(heap[2] - heap[1]) / (volte - meta);
        state.counters["crescita_kb"] = double(residente[2] - residente[0]) / (volte - 1);
        state.counters["crescita_coda_kb"] = double(residente[2] - residente[1]) / (volte - meta);
        state.counters["rss_mb"] = residente[2] / 1024.0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "--memoria") {
        const tipiclic::Tipo* t = tipiclic::tipo(QString::fromLatin1(argv[3]));
        return t ? figlioMemoria(QString::fromLatin1(argv[2]), *t, std::atoi(argv[4])) : 1;
    }
    for (const Tipo& t : tipi()) {
        benchmark::RegisterBenchmark((std::string("Clic/") + t.nome).c_str(), BM_Clic, t)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Dipinta/") + t.nome).c_str(), BM_Dipinta, t)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    const int volte = std::max(3, qEnvironmentVariableIntValue("APERTURE") > 0 ? qEnvironmentVariableIntValue("APERTURE") : 60);
    for (const char* cosa : {"Apertura", "Risultato"})
        for (const Tipo& t : tipi())
            benchmark::RegisterBenchmark((std::string(cosa) + "/" + t.nome).c_str(), BM_Memoria,
                                         cosa[0] == 'A' ? "apertura" : "risultato", t, volte)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
