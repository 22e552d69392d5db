#pragma once
// The plate database as a result window holds it: its own connection to "Piastre.mdb" of the data
// folder, the model table ScambiatoriPiastre and the drawing table TbDisegno, both on their
// primary key (the model code), read only, from the window's opening (initDB_PT and its twins)
// until it unloads.
//
// Opening again (the evaporator and economizer forms open the window's database at the start of
// their plate-count runs, and initDati opens it once more) first closes what the archive held, so
// that no connection outlives the window.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "PannelloModello.h"
#include "platform/Dao.h"

namespace platform {
struct AppContext;
}

namespace plate {

class ArchivioPiastre {
public:
    explicit ArchivioPiastre(const platform::AppContext& ctx);
    ~ArchivioPiastre();
    ArchivioPiastre(const ArchivioPiastre&) = delete;
    ArchivioPiastre& operator=(const ArchivioPiastre&) = delete;

    /** Closes what the archive holds, then opens the database and its two tables. A missing or
     *  damaged database throws dao::DaoError and leaves the archive closed; a database without
     *  TbDisegno opens without drawings. */
    void apri();
    /** Closes the tables and the connection, ignoring errors. Harmless when closed. */
    void chiudi();
    bool aperto() const;

    /** Connections the archive holds open now (0 or 1). */
    int connessioniAperte() const;

    /** The model row of `modello` (exact key, compared as the database compares keys), or nothing
     *  when the archive is closed or has no such model. */
    std::optional<RigaModello> modello(const QString& modello);
    /** The model table, standing on the row the last modello() found; nullptr when closed. */
    dao::Recordset* tabellaModelli() { return m_modelli.get(); }

    /** The drawing of `modello` as stored (an SVG or PNG file), empty when there is none. */
    QByteArray disegno(const QString& modello);

private:
    const platform::AppContext& m_ctx;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_modelli;
    std::unique_ptr<dao::Recordset> m_disegni;
};

}  // namespace plate
