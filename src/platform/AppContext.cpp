/*
 * Builds the run's context from the program folder and derives from it the paths of its files and
 * the connect string of its archives.
 */
#include "AppContext.h"

#include "Paths.h"

#include <QDir>

namespace platform {

AppContext AppContext::forProgramFolder(const QString& folder) {
    AppContext c;
    c.programFolder = QDir::cleanPath(folder);
    c.dataFolder = resolvePath(c.programFolder, QStringLiteral("Archivi"));
    c.catalogueFolder = resolvePath(c.dataFolder, QStringLiteral("Cataloghi"));
    c.settings = Settings(resolvePath(c.programFolder, Settings::fileName()));
    return c;
}

// The password is read from the settings at each call, not kept in the context.
QString AppContext::connectString() const { return QStringLiteral(";pwd=") + settings.text(QLatin1String(Settings::DatabasePassword)); }
QString AppContext::dataFile(const QString& name) const { return resolvePath(dataFolder, name); }
QString AppContext::programFile(const QString& name) const { return resolvePath(programFolder, name); }
dao::Database AppContext::openArchive(const QString& name) const { return dao::Database::open(dataFile(name), connectString()); }

}  // namespace platform
