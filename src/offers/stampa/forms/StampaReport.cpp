#include "StampaReport.h"

#include "frmStampa.h"
#include "offers/Arkoff.h"
#include "offers/stampa/modStampa.h"
#include "platform/AppContext.h"
#include "shell/forms/Documenti.h"

namespace stampa {

bool stampaReport(platform::AppContext& ctx, QWidget* parent) {
    const offers::ARKOFF& a = offers::arkoff(ctx);
    if (a.fileReport.isEmpty()) return false;
    ReportAperto r;
    try {
        platform::BusyGuard busy(ctx.ui.get());
        r = apriReport(ctx, a.fileReport, a.formulaSelezione);
        if (a.modoStampa == UscitaWord || a.modoStampa == UscitaPdf) {
            const QString file = esportaReport(ctx, *r.report, a.modoStampa);
            rilasciaReport(r);
            if (!apriDocumento(ctx, file)) mostraErroreStampa(ctx, MsgNessunProgramma, file);
            return true;
        }
    } catch (const ReportError& e) {
        rilasciaReport(r);
        mostraErroreReport(ctx, e);
        return false;
    }
    frmStampa anteprima(ctx, *r.report, parent);
    anteprima.exec();
    rilasciaReport(r);
    return true;
}

bool apriDocumento(platform::AppContext& ctx, const QString& documento) { return shell::apriDocumento(ctx, documento); }

}  // namespace stampa
