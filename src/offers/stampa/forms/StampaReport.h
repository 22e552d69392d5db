#pragma once
// The outputs of the printing module that need the desktop: the data sheet in the preview
// window, or exported and shown by the desktop's document display.

#include <QString>

class QWidget;

namespace platform {
struct AppContext;
}

namespace stampa {

/** Produces the report prepared in the offer module's state: the template fileReport filled with
 *  the offer that formulaSelezione names, in mode modoStampa: 0 the preview window (modal over
 *  `parent`), 1 "word_report.doc" or 3 "pdf_report.pdf" in the program folder, then shown by
 *  apriDocumento. A failure (template missing or wrong, offer unknown, archives unreadable, file
 *  locked) is told in the current language and leaves no half-written file. Does nothing when no
 *  report is prepared (empty fileReport). Returns whether the output was produced. */
bool stampaReport(platform::AppContext& ctx, QWidget* parent = nullptr);

/** Shows a document (full path of a file, or a name in the program folder) or a web address with
 *  the desktop's viewer or browser. False when nothing could open it. */
bool apriDocumento(platform::AppContext& ctx, const QString& documento);

}  // namespace stampa
