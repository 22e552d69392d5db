// The program: the Qt application, the run's context with the message boxes on widgets, then the
// start-up of the shell, which shows the main window; the event loop runs until it is closed.

#include "platform/AppContext.h"
#include "shell/Pincipale.h"
#include "shell/WidgetUi.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selezione"));
    auto ctx = platform::AppContext::forProgramFolder(QCoreApplication::applicationDirPath());
    ctx.ui = std::make_shared<shell::WidgetUi>();
    const std::unique_ptr<QWidget> finestra = shell::Main(ctx, shell::finestraProvvisoria);
    if (!finestra) return 1;
    return app.exec();
}
