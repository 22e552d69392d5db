#pragma once
// The dry-cooler catalogue "DryCoolers2000.mdb" while the family is in use: the models DatiTec
// and the family's distance table Distanza (both on "PrimaryKey"), and maxTwin of Default.
// Database errors are dao::DaoError for the caller.

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "RatingDC.h"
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

    // What every run of the open catalogue would read again, kept until it is closed (neither the
    // catalogue nor the price list changes while the family is in use):
    std::optional<std::vector<ModelloDC>> modelliLetti;  // the models of DatiTec in key order
    QHash<QString, float> prezzi;                        // list prices by price-list code (0: no row)
    struct TermineDistanza {
        qint16 riverbero = 0;
        float distanza = 0;
        float termine = 0;
    };
    std::optional<TermineDistanza> termineDistanza;  // the sound correction's last distance term

    bool aperto() const { return rsDatiTec != nullptr; }
    /** Smallest and largest listening distance of Distanza (names of its field 1 and of its last
     *  field); false when the table has no distance column. */
    bool limitiDistanza(float* minima, float* massima) const;
    /** Positions DatiTec on a grid or window model code: the whole text, else the part before the
     *  first "/", else the part before the first blank, else its first 10 characters (a model text
     *  with the air-flow letter and accessory letters). False when none is a catalogue key. */
    bool posizionaModello(const QString& codice);
    /** The models of DatiTec in key order, read at the first call (walking DatiTec). */
    const std::vector<ModelloDC>& modelli();
};

/** Opens the catalogue (apriDB_DC); replaces what `a` held. */
void apriDB_DC(platform::AppContext& ctx, ArchivioDC& a);
/** Closes DatiTec, Distanza, then the database; errors are ignored. */
void chiudiDB_DC(ArchivioDC& a);

}  // namespace drycooler
