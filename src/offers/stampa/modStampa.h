#pragma once
// The printing module: fills the print tables of an offer (tabellaDescrizioni and Accessori of the
// offers database) for a new offer or an archived one, and produces its data sheet from the
// report template in the data folder, restricted to the offer by the selection formula.
//
// Module state lives in the offer module's state (offers::ARKOFF): fileReport (full path of the
// template), modoStampa (0 viewer, 1 word-processor file, 3 PDF file) and formulaSelezione.
// The outputs that need windows (the viewer, the desktop's document display) are in
// forms/StampaReport.h: stampaReport and apriDocumento.
//
// Failures are told to the user with a coded message of MessaggiErrore in the current language
// (codes below) followed by the reason; the print tables are written in one transaction, so a
// failure leaves them as they were, and export files are written under a temporary name and
// renamed, so a failure leaves the previous file as it was.

#include "ReportDocument.h"
#include "ReportError.h"
#include "ReportTemplate.h"

#include <QString>

#include <memory>

namespace platform {
struct AppContext;
}

namespace stampa {

// Codes of the printing module's messages in MessaggiErrore.
inline const QString MsgModelloMancante = QStringLiteral("STAMPA1");      // template file missing
inline const QString MsgModelloErrato = QStringLiteral("STAMPA2");        // template file wrong
inline const QString MsgFormulaErrata = QStringLiteral("STAMPA3");        // selection formula refused
inline const QString MsgOffertaInesistente = QStringLiteral("STAMPA4");   // no offer with that number
inline const QString MsgArchivio = QStringLiteral("STAMPA5");             // an archive could not be read
inline const QString MsgFileBloccato = QStringLiteral("STAMPA6");         // export file cannot be written
inline const QString MsgTabelleStampa = QStringLiteral("STAMPA7");        // print tables could not be written
inline const QString MsgStampante = QStringLiteral("STAMPA8");            // the printer could not print
inline const QString MsgNessunProgramma = QStringLiteral("STAMPA9");      // no program opens the exported file
inline const QString MsgEsportato = QStringLiteral("STAMPA10");           // where the exported file went
inline const QString MsgModelloDanneggiato = QStringLiteral("STAMPA11");  // template file damaged

// Output modes (offers::ARKOFF::modoStampa).
enum ModoUscita { UscitaVideo = 0, UscitaWord = 1, UscitaPdf = 3 };

/** Rewrites the print tables for new offer `offerta`: removes the offer's lines of
 *  tabellaDescrizioni and its Accessori rows (the lines of other offers stay: the table is shared
 *  by every program printing on the archive, and each print reads its offer's lines), then adds the product line (code `codDescr`, price `prezzo`, current
 *  language) and, for each chosen accessory of the current selection ctx.objAccessori in list
 *  order, a line and an Accessori row. One transaction; on failure nothing changes, the message
 *  is shown and the result is false. */
bool preparaStampa(platform::AppContext& ctx, qint32 offerta, const QString& codDescr, double prezzo);

/** Rewrites the lines of tabellaDescrizioni of archived offer `offerta` (product line with the offer's
 *  CodDescr, "noCod" when it has none, and its PrzMak; a line per stored Accessori row), stores the
 *  current language and the offer as Lingua and curOffer of the settings, and sets fileReport
 *  (data folder + the offer's Report) and formulaSelezione. An offer that does not exist is told
 *  to the user and changes nothing in the archives; fileReport is emptied so that a following
 *  stampaReport produces nothing. Returns whether the offer was prepared. */
bool preparaStampaOfferta(platform::AppContext& ctx, qint32 offerta);

/** The report being produced: the template (in place of the report engine's application
 *  object) and the filled sheet. Both exist while a report is produced. */
struct ReportAperto {
    std::unique_ptr<ReportTemplate> appReport;
    std::unique_ptr<ReportDocument> report;
};

/** Opens `fileReport` and fills it with the offer the selection formula names; the sheet that
 *  preparaStampaOfferta read and laid out just before, for the same template and formula, is taken
 *  as it is (once). Throws ReportError: TemplateMissing/TemplateInvalid, FormulaInvalid,
 *  OfferNotFound, DatabaseFailed. */
ReportAperto apriReport(const platform::AppContext& ctx, const QString& fileReport, const QString& formula);

/** Releases the filled sheet, then the template. */
void rilasciaReport(ReportAperto& r);

/** Lays out the template `fileReport` with no offer and with every field filled with sample
 *  text, and paints them to a PDF and to the word file's form in memory, which nothing keeps, and
 *  reads and writes small pictures: what the first data sheet of the run would otherwise be first
 *  to do (the sheets' fonts found, loaded and their glyphs measured, the picture formats' plug-ins
 *  loaded, the drawings' fonts found, the style, layout and picture code paged in). The sheets are
 *  skipped when the template cannot be read. Thread of the application. */
void preparaScheda(const QString& fileReport);

/** Full path of the export file of a mode when a single program runs on the program folder:
 *  "word_report.doc" (1) or "pdf_report.pdf" (3) there; empty for the viewer. */
QString fileEsportazione(const platform::AppContext& ctx, int modo);
/** File name of the export of a mode: "word_report.doc" (1), "pdf_report.pdf" (3), else empty. */
QString nomeEsportazione(int modo);
/** The user's documents folder (the home folder when the desktop names none). */
QString cartellaDocumenti();

/** Writes the export file of mode 1 or 3 and returns its full path. The file goes to the program
 *  folder under its plain name, replaced by every export of the kind, as long as no other running
 *  program (a colleague on the same shared folder) holds that name; then under the first of
 *  "pdf_report-2.pdf", "pdf_report-3.pdf"... that nobody holds. A name is held by a hidden lock
 *  file beside it from the first export of the run to its end. When the program folder cannot be
 *  written, the same names are used in the user's documents folder. The files a killed program
 *  left there while it wrote an export ("pdf_report.pdf." and 8 hexadecimal digits) go with it,
 *  those of a name another running program holds excepted. Throws ReportError(ExportFailed). */
QString esportaReport(platform::AppContext& ctx, const ReportDocument& report, int modo);

/** Shows the translated message of a failure with its reason. */
void mostraErroreReport(platform::AppContext& ctx, const ReportError& e);
/** Tells, as a line of news over `finestra` (the window that exported), where the export `file` went. */
void informaEsportazione(platform::AppContext& ctx, const QString& file, QObject* finestra);
/** Shows the translated message `codice` followed by `dettaglio`. */
void mostraErroreStampa(platform::AppContext& ctx, const QString& codice, const QString& dettaglio);

}  // namespace stampa
