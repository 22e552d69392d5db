#pragma once
// Shows a document or a web address with the desktop's own viewer or browser: the catalogues and
// the maker's web site of the main window, and the data sheets exported by the offers.

#include <QString>
#include <QUrl>

namespace platform {
struct AppContext;
}

namespace shell {

/** What apriDocumento opens for `documento`: a web address (http, https) unchanged; a name
 *  beginning with "\" or without a folder, in the program folder ("\word_report.doc"); any other
 *  path as it stands. Backslashes in paths are read as folder separators. */
QUrl indirizzoDocumento(const platform::AppContext& ctx, const QString& documento);

/** Opens the document; false when the desktop has nothing to open it with. */
bool apriDocumento(const platform::AppContext& ctx, const QString& documento);

}  // namespace shell
