/*
 * Keeps the family's distance table and its archive connection in the context's family holder;
 * apriDistanze opens them and chiudi releases them.
 */
#include "StatoRunCA.h"

#include "platform/AppContext.h"
#include "shell/Pincipale.h"

namespace aircondenser {

void StatoRunCA::chiudi() {
    if (rsDistanza) {
        try {
            rsDistanza->close();
        } catch (const dao::DaoError&) {
        }
        rsDistanza.reset();
    }
    try {
        db.close();
    } catch (const dao::DaoError&) {
    }
    // An empty Database leaves the holder as it was before start-up, even when close threw.
    db = dao::Database();
}

StatoRunCA& statoRunCA(const platform::AppContext& ctx) { return ctx.famiglie->stato<StatoRunCA>(); }

void apriDistanze(platform::AppContext& ctx) {
    StatoRunCA& s = statoRunCA(ctx);
    s.db = shell::apriArchivioAvvio(ctx, QStringLiteral("CNDAssiali2000.mdb"));
    s.rsDistanza = shell::apriTabellaAvvio(s.db, QStringLiteral("Distanza"));
}

}  // namespace aircondenser
