#pragma once
// The dry-cooler catalogue "DryCoolers2000.mdb" while the family is in use: the models DatiTec
// and the family's distance table Distanza (both on "PrimaryKey"), and maxTwin of Default.
// Database errors are dao::DaoError for the caller.

#include <QString>
#include <memory>

#include "platform/Dao.h"

namespace platform {
struct AppContext;
}

namespace drycooler {

struct ArchivioDC {
    dao::Database db;
    std::unique_ptr<dao::Recordset> rsDatiTec;
    std::unique_ptr<dao::Recordset> rsDistanza;
    float maxTwin = 0;  // highest fluid inlet temperature, degC

    bool aperto() const { return rsDatiTec != nullptr; }
    /** Smallest and largest listening distance of Distanza (names of its field 1 and of its last
     *  field); false when the table has no distance column. */
    bool limitiDistanza(float* minima, float* massima) const;
    /** Positions DatiTec on a grid or window model code: the whole text, else the part before the
     *  first "/", else the part before the first blank, else its first 10 characters (a model text
     *  with the air-flow letter and accessory letters). False when none is a catalogue key. */
    bool posizionaModello(const QString& codice);
};

/** Opens the catalogue (apriDB_DC); replaces what `a` held. */
void apriDB_DC(platform::AppContext& ctx, ArchivioDC& a);
/** Closes DatiTec, Distanza, then the database; errors are ignored. */
void chiudiDB_DC(ArchivioDC& a);

}  // namespace drycooler
