// The archived-offer list on the archive of a distributor after ten years (twenty offers a working
// day, 50,000 offers with their positions and accessories, generated into a copy of the program in
// a temporary folder), and on one four times as large (200,000 offers, a shared archive of several
// offices). Targets: the list shown within 300 ms of the offers button, a family box toggled
// refills it within 100 ms, at either size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTableView>
#include <QTimer>

#include <memory>

#include "ListaFixture.h"
#include "offers/Arkoff.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/forms/Controls.h"

namespace {

// The generated archive of the size a benchmark asks for, made anew when the size changes.
listatest::ArchivioGrande& archivio(int offerte) {
    static std::unique_ptr<listatest::ArchivioGrande> a;
    static int dimensione = 0;
    if (!a || dimensione != offerte) {
        a.reset();
        a = std::make_unique<listatest::ArchivioGrande>(offerte);
        dimensione = offerte;
    }
    return *a;
}

// Whatever the window has to paint is painted before the clock stops.
void mostra(QWidget& w) {
    w.show();
    QApplication::processEvents();
    w.repaint();
}

// The offers button: the offer databases opened, the window built and translated, the offers
// listed, the last offer's row selected, the window shown and painted (then closed at once).
void ApreLaLista(benchmark::State& state) {
    listatest::ArchivioGrande& a = archivio(int(state.range(0)));
    offers::chiudiDBOfferte(a.ctx());
    int righe = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] {
            auto* lista = qobject_cast<offers::ListaOff*>(QApplication::activeModalWidget());
            if (!lista) return;
            lista->repaint();
            righe = lista->modello().rowCount();
            lista->reject();
        });
        offers::apriListaOfferte(a.ctx(), nullptr);
    }
    if (righe == 0) state.SkipWithError("the list did not show");
    state.counters["rows"] = righe;
}
BENCHMARK(ApreLaLista)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A family box cleared or set on the shown list: the list refilled and painted again.
void BoxDiFamiglia(benchmark::State& state) {
    listatest::ArchivioGrande& a = archivio(int(state.range(0)));
    offers::OperazioneOfferte operazione(a.ctx(), offers::TabellaOfferte::Chiusa);
    offers::ListaOff lista(a.ctx());
    offers::caricaListaOfferte(a.ctx(), lista);
    mostra(lista);
    auto* condensatori = shell::findControlAs<QCheckBox>(&lista, QStringLiteral("tipo"), offers::BoxCondensatoriAssiali);
    int righe = 0;
    for (auto _ : state) {
        condensatori->setChecked(!condensatori->isChecked());
        lista.grOff().viewport()->repaint();
        righe = lista.modello().rowCount();
    }
    state.counters["rows"] = righe;
}
BENCHMARK(BoxDiFamiglia)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
