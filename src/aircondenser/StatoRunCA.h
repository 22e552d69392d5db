#pragma once
// What the axial condensers keep open for the whole run: the distance table Distanza of
// "CNDAssiali2000.mdb" (the sound pressure at a distance, the distance limits of the input
// checks), opened at start-up, and the family's connection to that archive.

#include <memory>

#include "platform/Dao.h"

namespace platform {
struct AppContext;
}

namespace aircondenser {

struct StatoRunCA {
    /** The start-up's connection, the distance table's. An input form's engine opens its own and
     *  closes it with the form (kept here, it would hold a connection of every form after the
     *  next one's had opened). */
    dao::Database db;
    std::shared_ptr<dao::Recordset> rsDistanza;  // Distanza, primary key

    /** Closes the distance table, then the connection; errors are ignored. */
    void chiudi();
};

/** The run's holder (empty until start-up opens it, and after shutdown). */
StatoRunCA& statoRunCA(const platform::AppContext& ctx);
/** The start-up step: opens the archive and Distanza. Throws shell::ErroreAvvio naming the file
 *  or the table. */
void apriDistanze(platform::AppContext& ctx);

}  // namespace aircondenser
