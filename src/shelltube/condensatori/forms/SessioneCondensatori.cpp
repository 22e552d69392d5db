/*
 * Opens the condenser archive and then the fluid data on construction, and closes both in the
 * destructor. An exception from closing the fluids is swallowed so the destructor never throws.
 */
#include "SessioneCondensatori.h"

#include "properties/Interpolazioni.h"
#include "shell/Messaggi.h"

namespace shelltube::condensatori {

namespace Fl = properties::Interpolazioni;

SessioneCondensatori::SessioneCondensatori(platform::AppContext& ctx) : m_ctx(ctx), m_ft(ctx) {
    m_ft.apriDB_CondFT();
    Fl::apriFluidi(ctx);
}

SessioneCondensatori::~SessioneCondensatori() {
    m_ft.chiudiDB_CondFT();
    try {
        Fl::chiudiFluidi(m_ctx);
    } catch (...) {
    }
}

void erroreArchivio(platform::AppContext& ctx, const dao::DaoError& e) {
    shell::mostraErroreArchivio(ctx, e);
}

}  // namespace shelltube::condensatori
