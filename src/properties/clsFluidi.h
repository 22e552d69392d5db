#pragma once
// Secondary-fluid properties (water and brines): the points of one fluid from "Fluidi2000.mdb",
// linear interpolation of conductivity, specific heat, density and viscosity, and conversions
// between capacity, volume flow and temperature difference. Also lists the fluids and the
// refrigerants the plate duties offer, for the plate forms' combo boxes (see
// properties/forms/ListeProprieta.h for the helpers that fill a QComboBox).
//
// Units: temperatures degC, specific heat J/(kg K), density kg/m3, conductivity W/(m K),
// viscosity Pa s, capacities kW, volume flows m3/h. Each user creates its own instances; the
// database is open only inside initFluido and the list loaders. The plate ratings load a fluid
// for every candidate, so the points read once in a run are kept in the run's context and read
// again only when the database file changes. Database errors are dao::DaoError for the caller.

#include "RecordCoeffFluido.h"
#include "platform/Dao.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
struct AppContext;
}

namespace properties {

struct ModuliProprieta;

class clsFluidi {
public:
    /** All points and properties zero; databases are opened with the run's common password. */
    explicit clsFluidi(const platform::AppContext& ctx);

    // Properties at the temperature of the last successful getParametriFluido: conductivity,
    // specific heat, density, viscosity.
    double C = 0;
    double CP = 0;
    double d = 0;
    double MU = 0;

    /** Loads the points of fluid `codFluido` from the fluid database `File` (full path). The
     *  point table is cleared first: an unknown code leaves it all zero. */
    void initFluido(const QString& File, short codFluido);
    /** Sets C, CP, d, MU at T: interpolation between the two points around T, extrapolation from
     *  the last two points with data above them. Returns the first point's temperature; returns 0
     *  and changes nothing when T is at or below the first point (or no two points exist). */
    float getParametriFluido(float T);

    /** Volume flow (m3/h) carrying the capacity `Resa` (kW) from Ti to Tu, specific heat C,
     *  density d; 0 when |Ti - Tu|, C or d is 0. */
    double getQw(double Resa, double Ti, double Tu, double C, double d) const;
    /** Capacity (kW) of the volume flow Qw (m3/h) from Ti to Tu. */
    double getQt(float Qw, double Ti, double Tu, double C, double d) const;
    /** Temperature difference (K) of the capacity Qt (kW) on the flow Qw (m3/h); Ti is not read;
     *  0 when Qw, C or d is 0. */
    double getDT(double Qt, double Qw, double Ti, double C, double d) const;

    /** Fluid names of the language `linguavideo` in code order (a name's position is its code)
     *  from the fluid database `File`. */
    QStringList loadFluidiArchiviati(const QString& File, int linguavideo);
    /** Refrigerants of the language offered for plate evaporators, condensers, desuperheaters,
     *  economizers, from the plate database `File` ("Piastre.mdb"), in table order. */
    QStringList loadRefrigerantiEvap(const QString& File, int linguavideo);
    QStringList loadRefrigerantiCond(const QString& File, int linguavideo);
    QStringList loadRefrigerantiDes(const QString& File, int linguavideo);
    QStringList loadRefrigerantiEco(const QString& File, int linguavideo);

    /** The points loaded last. */
    const PuntiFluido& punti() const { return m_punti; }
    /** The file given to the last initFluido or list loader. */
    QString database() const { return m_file; }

private:
    dao::Database apriDB() const;
    void caricaCoefficienti(dao::Recordset& rs, short codFluido);
    QStringList refrigeranti(const QString& File, const char* tabella, int linguavideo);

    QString m_connect;
    std::shared_ptr<ModuliProprieta> m_moduli;  // the run's cache of fluid points
    QString m_file;
    PuntiFluido m_punti{};
};

}  // namespace properties
