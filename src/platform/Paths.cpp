/*
 * Finds a file from a name written with either slash; each part that does not exist as written is
 * matched case-insensitively against the folder's entries, so a name written for a case-blind file
 * system still finds its file.
 */
#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

// Empty parts, as in "a//b" or after a leading slash, are dropped, so the name always goes under
// folder. A part that neither exists nor matches is appended as written, so the path returned may
// not exist.
QString resolvePath(const QString& folder, const QString& name) {
    QString current = QDir::cleanPath(folder);
    const auto parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString exact = current + QLatin1Char('/') + part;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString found;
        const QDir dir(current);
        if (dir.exists()) {
            const auto entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    found = e;
                    break;
                }
        }
        current += QLatin1Char('/') + (found.isEmpty() ? part : found);
    }
    return current;
}

bool fileExists(const QString& folder, const QString& name) { return QFileInfo(resolvePath(folder, name)).isFile(); }

}  // namespace platform
