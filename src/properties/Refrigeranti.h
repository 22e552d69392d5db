#pragma once
// Blend enthalpies by temperature from table PropMiscele of "Refrigeranti2000.mdb" (J/kg), used
// by the shell-and-tube family. The module keeps the vapour density found last and the rows of the
// refrigerants read so far; that state lives in the run's context (properties::moduli).

#include "platform/Dao.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace platform {
struct AppContext;
}

namespace properties::Refrigeranti {

/** One row of PropMiscele: T as stored (what the key orders by) and the values the
 *  interpolation uses, read in single precision. */
struct RigaMiscela {
    double chiaveT = 0;
    double T = 0, HXL = 0, DV = 0, HXV = 0, HSURR = 0;
};

/** The rows of each refrigerant read so far, in key order; they hold while the file keeps its
 *  path, modification time and size, so a changed or rebuilt database is read again. */
struct CacheMiscele {
    QString file;
    QDateTime modificato;
    qint64 dimensione = -1;
    QHash<QString, std::vector<RigaMiscela>> righe;  // by refrigerant, folded
};

struct Stato {
    dao::Database dbMiscele;                         // open only while a refrigerant is read
    std::unique_ptr<dao::Recordset> rsPropMiscele;   // PropMiscele on "PrimaryKey", idem
    double DVMiscela = 0;                            // kg/m3, vapour density of the last call
    CacheMiscele miscele;
};

/** The module's state in the run's context (created on first use). */
Stato& stato(platform::AppContext& ctx);

/** Opens "Refrigeranti2000.mdb" of the data folder and PropMiscele on "PrimaryKey". */
void apriDB_Miscele(platform::AppContext& ctx);
/** Closes the table and the database (nothing to do when they are closed). */
void chiudiDB_Miscele(platform::AppContext& ctx);

/** Liquid enthalpy (J/kg) of `refr` at Tc - DTSub; `H2` receives the vapour enthalpy at T1 with
 *  the superheat SH (K): HXV + (HSURR - HXV) SH / 50. Both interpolated linearly in temperature
 *  between the table rows (a row's own values when the temperature is a row's). Also sets
 *  DVMiscela to the vapour density at Tc - DTSub. Outside the refrigerant's rows the values are
 *  extrapolated from its first or last two rows; a refrigerant with one row gives that row's
 *  values; a refrigerant no row carries gives 0 (H2 and DVMiscela 0 too). Reads a refrigerant's
 *  rows once (opening and closing the database itself) and keeps them in the context; database
 *  errors are dao::DaoError for the caller. */
double getEntalpieMiscela(platform::AppContext& ctx, const QString& refr, double T1, double SH, double Tc, double DTSub,
                          double& H2);

/** Vapour density (kg/m3) at Tc - DTSub of the last getEntalpieMiscela; 0 before the first. */
double DVMiscela(platform::AppContext& ctx);

}  // namespace properties::Refrigeranti
