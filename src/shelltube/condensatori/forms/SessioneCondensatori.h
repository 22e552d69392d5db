#pragma once
// What the input forms of the condenser archive (condensers, water/water exchangers) share around
// them: the archive and the fluid database open for the form's life, the message naming an archive
// that cannot be opened, and the fluid the checks suggest when the chosen one's table does not
// reach a temperature.

#include "shelltube/condensatori/CondensatoriFT.h"

#include <QString>

namespace shelltube::condensatori {

/** Opens "CondensatoriFT2000.mdb" and the fluid database (dao::DaoError naming the file when one
 *  cannot be opened) and closes them again when it goes. */
class SessioneCondensatori {
public:
    explicit SessioneCondensatori(platform::AppContext& ctx);
    ~SessioneCondensatori();
    SessioneCondensatori(const SessioneCondensatori&) = delete;
    SessioneCondensatori& operator=(const SessioneCondensatori&) = delete;
    CondensatoriFT& ft() { return m_ft; }

private:
    platform::AppContext& m_ctx;
    CondensatoriFT m_ft;
};

/** The stop box of an archive that cannot be opened (the file named). */
void erroreArchivio(platform::AppContext& ctx, const dao::DaoError& e);

/** Whether the property table of fluid `codice` starts above `temperatura` (the fluid cannot be
 *  rated there); `*consigliato` then receives the name of the next fluid of the list whose table
 *  reaches it (empty when none does). Needs the fluid database open. */
bool fluidoNonAdatto(platform::AppContext& ctx, int codice, float temperatura, QString* consigliato);

}  // namespace shelltube::condensatori
