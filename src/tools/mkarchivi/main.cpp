// mkarchivi --settings <selezione.ini> <source folder> <archive file>
// Builds one archive from its schema and CSV sources; on a fault in the sources it names the file
// and line and leaves no archive behind.

#include "platform/ArchiveBuilder.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 || args[1] != QLatin1String("--settings")) {
        std::fprintf(stderr, "usage: mkarchivi --settings <selezione.ini> <source folder> <archive file>\n");
        return 2;
    }
    const platform::Settings settings(args[2]);
    const QString password = settings.text(QLatin1String(platform::Settings::DatabasePassword));
    if (password.isEmpty()) {
        std::fprintf(stderr, "%s: no Archivi/Password setting\n", qPrintable(args[2]));
        return 1;
    }
    try {
        platform::buildArchive(args[3], args[4], password);
    } catch (const platform::SourceError& e) {
        std::fprintf(stderr, "%s:%d: error: %s\n", qPrintable(e.file()), e.line(), qPrintable(e.message()));
        return 1;
    } catch (const dao::DaoError& e) {
        std::fprintf(stderr, "%s: error: %s\n", qPrintable(args[4]), qPrintable(e.message()));
        return 1;
    }
    return 0;
}
