/*
 * Produces the prepared report, either as an exported Word or PDF file that the desktop then
 * opens, or in the print module's preview window. The report is opened under a busy indicator, and
 * every way out releases it with rilasciaReport, including a report error, which is shown to the
 * user. The preview module is loaded only on the preview path. The window reaches the report and
 * the context through lambdas, which stay valid because the report is released only after the
 * modal exec() returns.
 */
#include "StampaReport.h"

#include <QDir>

#include "Anteprima.h"
#include "offers/Arkoff.h"
#include "offers/stampa/ReportDocument.h"
#include "offers/stampa/modStampa.h"
#include "platform/AppContext.h"
#include "shell/Moduli.h"
#include "shell/forms/Documenti.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/clsUtilities.h"

namespace stampa {

bool stampaReport(platform::AppContext& ctx, QWidget* parent) {
    const offers::ARKOFF& a = offers::arkoff(ctx);
    // When no report is prepared, it returns false without telling the user anything.
    if (a.fileReport.isEmpty()) return false;
    ReportAperto r;
    try {
        platform::BusyGuard busy(ctx.ui.get());
        r = apriReport(ctx, a.fileReport, a.formulaSelezione);
        if (a.modoStampa == UscitaWord || a.modoStampa == UscitaPdf) {
            const QString file = esportaReport(ctx, *r.report, a.modoStampa);
            // The exported file is already written when the report is released, before the desktop
            // opens it.
            rilasciaReport(r);
            if (apriDocumento(ctx, file)) informaEsportazione(ctx, file, parent);
            else mostraErroreStampa(ctx, MsgNessunProgramma, QDir::toNativeSeparators(file));
            return true;
        }
    } catch (const ReportError& e) {
        rilasciaReport(r);
        mostraErroreReport(ctx, e);
        return false;
    }
    // The preview window lives in a module loaded when first needed.
    auto* fabbrica = shell::moduloProgramma<FabbricaAnteprima>(ctx, kModuloStampa);
    if (!fabbrica) {  // the user has been told which file is missing
        rilasciaReport(r);
        return false;
    }
    const ReportDocument& report = *r.report;
    DatiAnteprima dati;
    dati.titolo = report.title();
    dati.pagina = ReportDocument::pageLayout();
    dati.pagine = report.pageCount();
    // The report is captured by reference and is valid only while r still holds it.
    dati.disegna = [&report](QPagedPaintDevice& device, int da, int a) { return report.print(device, da, a); };
    dati.adatta = [&ctx](QDialog& finestra) {
        if (ctx.rsTestiVideo) shell::traduciForm(ctx, ctx.lingua, &finestra);
        if (ctx.objUtilities) ctx.objUtilities->adeguaControlli(&finestra);
        shell::centraForm(finestra);
    };
    dati.stampanteNonUsabile = [&ctx](const QString& nome) { mostraErroreStampa(ctx, MsgStampante, nome); };
    fabbrica->crea(std::move(dati), parent)->exec();
    rilasciaReport(r);
    return true;
}

bool apriDocumento(platform::AppContext& ctx, const QString& documento) { return shell::apriDocumento(ctx, documento); }

}  // namespace stampa
