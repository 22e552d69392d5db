#include "platform/AppContext.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto ctx = platform::AppContext::forProgramFolder(QCoreApplication::applicationDirPath());
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Selezione"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
