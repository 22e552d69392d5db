#pragma once
// What the input forms of the condenser archive (condensers, water/water exchangers) share around
// them: the archive and the fluid database open for the form's life, and the message naming an
// archive that cannot be opened.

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

}  // namespace shelltube::condensatori
