// The program: the run's context, the start's preparations that need no Qt, the Qt application,
// the message boxes on widgets, then the start-up of the shell, which shows the main window; the
// event loop runs until it is closed, and the run ends (Fine.h).

#include "Famiglie.h"
#include "Fine.h"
#include "platform/AppContext.h"
#include "properties/clsFreon.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/WidgetUi.h"
#include "shell/forms/ZV1.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace {

// The folder of the executable, known before the Qt application exists.
QString cartellaEseguibile(const char* argv0) {
    const QFileInfo proc(QStringLiteral("/proc/self/exe"));
    const QString eseguibile = proc.exists() ? proc.canonicalFilePath() : QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
    return QFileInfo(eseguibile).absolutePath();
}

}  // namespace

int main(int argc, char** argv) {
    auto ctx = platform::AppContext::forProgramFolder(cartellaEseguibile(argv[0]));
    // What the start needs later and that needs no Qt: prepared while Qt starts.
    const shell::Preparativi preparativi(ctx);
    ctx.ui = std::make_shared<shell::WidgetUi>();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selezione"));
    // The families register the windows the main window, the sub-menus and the offer list open.
    programma::registraFamiglie(ctx);
    // The refrigerant object lives for the whole run (its database open from the start).
    const std::unique_ptr<QWidget> finestra = shell::Main(ctx, shell::ZV1::principale(), [](platform::AppContext& c) {
        c.objFreon = std::make_shared<properties::clsFreon>(c);
    });
    if (!finestra) return 1;
    int esito = 0;
    if (QCoreApplication::arguments().contains(QStringLiteral("--solo-avvio"))) {
        QCoreApplication::processEvents();  // start-up measure: ends once the window is painted
    } else {
        // While the user looks at the window: what the first click and the first sheet need.
        const programma::PrimiUsi primiUsi(ctx, programma::kAttesaPrimiUsi);
        esito = app.exec();
    }
    return programma::termina(ctx, esito);
}
