/*
 * Maps a document name to a URL and asks the desktop to open it.
 */
#include "Documenti.h"

#include "platform/AppContext.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QDir>

namespace shell {

QUrl indirizzoDocumento(const platform::AppContext& ctx, const QString& documento) {
    const QString d = documento.trimmed();
    if (d.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        d.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QUrl(d);
    QString path = d;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Tested on the original text, since after the swap "/word_report.doc" reads as absolute; its
    // slash is then dropped and it resolves in the program folder.
    if (d.startsWith(QLatin1Char('\\')) || QDir::isRelativePath(path))
        path = platform::resolvePath(ctx.programFolder, path.mid(path.startsWith(QLatin1Char('/')) ? 1 : 0));
    return QUrl::fromLocalFile(path);
}

bool apriDocumento(const platform::AppContext& ctx, const QString& documento) {
    return QDesktopServices::openUrl(indirizzoDocumento(ctx, documento));
}

}  // namespace shell
