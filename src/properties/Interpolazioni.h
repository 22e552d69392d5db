#pragma once
// Secondary-fluid service of the shell-and-tube, dry-cooler and unit-air-cooler families and of
// the archived-offer list: one shared fluid database connection and one table of points in the
// run's context. Users open the database, list the fluids, load one fluid, interpolate as often
// as needed and close the database again. Database errors are dao::DaoError for the caller.

#include "RecordCoeffFluido.h"
#include "platform/Dao.h"

#include <QStringList>

#include <memory>

namespace platform {
struct AppContext;
}

namespace properties::Interpolazioni {

struct Stato {
    dao::Database dbFluidi;                          // "Fluidi2000.mdb", between apriFluidi and chiudiFluidi
    std::unique_ptr<dao::Recordset> rsCoeffFluidi;   // CoeffFluidi on "PrimaryKey" (fluid code, row kind)
    std::unique_ptr<dao::Recordset> rsFluidi;        // Fluidi on "PrimaryKey" (language, fluid code)
    PuntiFluido coeffFluido{};                       // the points loaded last
};

/** The module's state in the run's context (created on first use). */
Stato& stato(platform::AppContext& ctx);

/** Opens "Fluidi2000.mdb" of the data folder with CoeffFluidi and Fluidi on "PrimaryKey",
 *  replacing a connection the module holds. */
void apriFluidi(platform::AppContext& ctx);
/** Closes the two tables and the database (nothing to do when they are closed). */
void chiudiFluidi(platform::AppContext& ctx);
/** The fluid names of the current language `ctx.lingua` in code order, so an item's position is
 *  its fluid code (empty for a language without names). Fill the list with
 *  properties::forms::caricaFluidi, which also selects position 0. Needs apriFluidi. */
QStringList caricaFluidi(platform::AppContext& ctx);
/** The name of fluid `codice` in language `lingua` (the Fluidi row on its key); empty when
 *  there is no such row or the table is not open. */
QString nomeFluido(platform::AppContext& ctx, int lingua, int codice);
/** Loads the points of fluid `codice` (at most 51) into the module table, which is cleared
 *  first: an unknown code leaves it all zero. Needs apriFluidi. */
void caricaCoeffFluido(platform::AppContext& ctx, short codice);
/** Conductivity k (W/(m K)), specific heat cp (J/(kg K)), density rho (kg/m3) and viscosity mu
 *  (Pa s) at T by linear interpolation in the fluid loaded last (`fluido` is not read). The
 *  outputs are left unchanged when T is at or below the first point or above every point. */
void interpolaFluido(platform::AppContext& ctx, float T, short fluido, float& k, float& cp, float& rho, float& mu);

}  // namespace properties::Interpolazioni
