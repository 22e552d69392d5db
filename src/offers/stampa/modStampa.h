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

// Output modes (offers::ARKOFF::modoStampa).
enum ModoUscita { UscitaVideo = 0, UscitaWord = 1, UscitaPdf = 3 };

/** Rewrites the print tables for new offer `offerta`: empties tabellaDescrizioni and the Accessori
 *  rows of the offer, then adds the product line (code `codDescr`, price `prezzo`, current
 *  language) and, for each chosen accessory of the current selection ctx.objAccessori in list
 *  order, a line and an Accessori row. One transaction; on failure nothing changes, the message
 *  is shown and the result is false. */
bool preparaStampa(platform::AppContext& ctx, qint32 offerta, const QString& codDescr, float prezzo);

/** Rewrites tabellaDescrizioni for archived offer `offerta` (product line with the offer's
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

/** Opens `fileReport` and fills it with the offer the selection formula names. Throws
 *  ReportError: TemplateMissing/TemplateInvalid, FormulaInvalid, OfferNotFound, DatabaseFailed. */
ReportAperto apriReport(const platform::AppContext& ctx, const QString& fileReport, const QString& formula);

/** Releases the filled sheet, then the template. */
void rilasciaReport(ReportAperto& r);

/** Full path of the export file of a mode: "word_report.doc" (1) or "pdf_report.pdf" (3) in the
 *  program folder; empty for the viewer. */
QString fileEsportazione(const platform::AppContext& ctx, int modo);

/** Writes the export file of mode 1 or 3 and returns its full path. Throws ReportError(ExportFailed). */
QString esportaReport(const platform::AppContext& ctx, const ReportDocument& report, int modo);

/** Shows the translated message of a failure with its reason. */
void mostraErroreReport(platform::AppContext& ctx, const ReportError& e);
/** Shows the translated message `codice` followed by `dettaglio`. */
void mostraErroreStampa(platform::AppContext& ctx, const QString& codice, const QString& dettaglio);

}  // namespace stampa
