/*
 * Holds the AppDc record for the run, opens it after the offers archive and closes it ignoring DAO
 * errors.
 */
#include "StatoRunDC.h"

#include "platform/AppContext.h"
#include "shell/Pincipale.h"

namespace drycooler {

void StatoRunDC::chiudi() {
    if (!rsAppDc) return;
    try {
        rsAppDc->close();
    } catch (const dao::DaoError&) {
    }
    // The reset also runs after a failed close.
    rsAppDc.reset();
}

StatoRunDC& statoRunDC(const platform::AppContext& ctx) { return ctx.famiglie->stato<StatoRunDC>(); }

void apriAppDc(platform::AppContext& ctx) {
    shell::apriArchivioOfferte(ctx);
    statoRunDC(ctx).rsAppDc = shell::apriTabellaAvvio(ctx.dbOfferte, QStringLiteral("AppDc"));
}

}  // namespace drycooler
