// mkarchivi --settings <selezione.ini> <source folder> <archive file>
// Builds one archive from its schema and CSV sources; on a fault in the sources it names the file
// and line and leaves no archive behind.
//
// mkarchivi --install <bundled folder> <program folder> <user file>...
// Fills the program folder from the bundled one: what the program only reads is replaced, the
// user's files (archives the program writes, the settings file) are created only when missing and
// otherwise brought up to the bundled schema without touching their rows.

#include "platform/ArchiveBuilder.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--install")) {
        try {
            for (const QString& line : platform::installaCartellaProgramma(args[2], args[3], args.mid(4)))
                std::printf("%s\n", qPrintable(line));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (args.size() != 5 || args[1] != QLatin1String("--settings")) {
        std::fprintf(stderr, "usage: mkarchivi --settings <selezione.ini> <source folder> <archive file>\n"
                             "       mkarchivi --install <bundled folder> <program folder> <user file>...\n");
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
