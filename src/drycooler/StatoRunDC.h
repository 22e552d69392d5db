#pragma once
// What the dry coolers keep open for the whole run: the input record AppDc of the offers archive
// (row 0 holds the last run's inputs, which the result window echoes), opened at start-up on the
// offers connection kept for the run. Their distance table is the catalogue's own (ArchivioDC).

#include <memory>

#include "platform/Dao.h"

namespace platform {
struct AppContext;
}

namespace drycooler {

struct StatoRunDC {
    std::shared_ptr<dao::Recordset> rsAppDc;  // Offerte2000 AppDc, primary key

    /** Closes the record; errors are ignored. */
    void chiudi();
};

/** The run's holder (empty until start-up opens it, and after shutdown). */
StatoRunDC& statoRunDC(const platform::AppContext& ctx);
/** The start-up step: opens AppDc on the offers archive kept for the run (opened unless open).
 *  Throws shell::ErroreAvvio naming the file or the table. */
void apriAppDc(platform::AppContext& ctx);

}  // namespace drycooler
