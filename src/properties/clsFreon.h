#pragma once
// Refrigerant properties: the tables of one refrigerant at a time, loaded by name from
// "Refrigeranti2000.mdb", answered by linear interpolation, and the refrigeration-cycle
// quantities built on them (blend temperatures, enthalpy differences, velocities, pressure drop).
//
// Units: temperatures degC, pressures bar (absolute), enthalpies kJ/kg, densities kg/m3,
// temperature differences K, mass flows kg/h, diameters mm, lengths m, velocities m/s, pressure
// drops kPa. Liquid columns of the grid: specific heat kJ/(kg K), viscosity Pa s, conductivity
// W/(m K). An evaporating or condensing temperature handed to the enthalpy differences is a dew
// temperature; liquid leaves the condenser at the bubble temperature of the condensing pressure
// minus the subcooling.
//
// Precision: interpolation fractions are single precision (float), and so are the table values
// where the look-ups say so; callers and tests rely on these last digits.
//
// Safe results (the tables give no answer): a refrigerant that no table carries loads no rows and
// every look-up then answers 0 (outputs 0 too); a single saturation row answers that row's values
// at every input. Database errors (missing file, wrong password) are dao::DaoError exceptions for
// the caller. Used on the user-interface thread only.

#include "platform/Dao.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform {
struct AppContext;
}

namespace properties {

/** One row of TabellaSaturazione as loaded. */
struct RecordSaturazione {
    double T = 0;     // saturation temperature
    double P = 0;     // dew pressure at T
    double Pliq = 0;  // bubble pressure at T (= P without glide)
    double DL = 0;    // saturated liquid density = 1000 / VL (VL in dm3/kg)
    double DV = 0;    // saturated vapour density = 1 / VG (VG in m3/kg)
    double HL = 0;    // saturated liquid enthalpy
    double HG = 0;    // saturated vapour enthalpy
};

class clsFreon {
public:
    /** Opens "Refrigeranti2000.mdb" of the run's data folder; no refrigerant loaded. */
    explicit clsFreon(const platform::AppContext& ctx);
    /** Works on an already opened refrigerant database (a test fixture, a copy). */
    explicit clsFreon(dao::Database db);
    ~clsFreon();
    clsFreon(const clsFreon&) = delete;
    clsFreon& operator=(const clsFreon&) = delete;

    // Saturation state left by getParametriFreonSat (all five) and get_DHDes (HL): dew pressure,
    // saturated liquid and vapour density, saturated liquid and vapour enthalpy.
    double Pr = 0;
    double DL = 0;
    double DV = 0;
    double HL = 0;
    double HV = 0;

    /** Loads the tables of `refr`. The same name again (exact, case-sensitive) queries nothing.
     *  A name no table carries leaves both tables empty. On a database error the tables are
     *  left empty, no name is kept (the next call tries again) and the error is rethrown. */
    void setFreon(const QString& refr);
    /** Name of the loaded refrigerant; empty after construction. */
    QString freon() const { return m_nome; }
    /** Rows loaded from TabellaSaturazione and propFreon. */
    int righeSaturazione() const { return int(m_sat.size()); }
    int righeProprieta() const { return int(m_prop.size()); }
    /** Temperature of the last saturation row loaded (the tables end 1 K below the critical
     *  point): above it every look-up extrapolates. Nothing when no row is loaded. */
    std::optional<double> ultimaTemperaturaSaturazione() const {
        if (m_sat.empty()) return std::nullopt;
        return m_sat.back().T;
    }

    /** Dew pressure at T; `hl`, `hg` the saturated enthalpies at T. Outside the table the two
     *  edge rows are extrapolated. */
    double getPrSat(double T, double& hl, double& hg);
    /** Bubble pressure at T; `hl`, `hg` at T. */
    double getPrSatLiq(double T, double& hl, double& hg);
    /** Dew temperature at the pressure P; `hl`, `hg` there. */
    double getTSat(double P, double& hl, double& hg);
    /** Bubble temperature at the pressure P; `hl`, `hg` there. */
    double getTSatLiq(double P, double& hl, double& hg);
    /** Sets Pr, DL, DV, HL, HV at the saturation temperature T. */
    void getParametriFreonSat(double T);
    /** Vapour and liquid properties at (T, P) by two-stage (bilinear on the 1 K x 1 bar grid)
     *  interpolation: enthalpy H, density d, vapour viscosity MUg, entropy s, vapour conductivity
     *  C, vapour specific heat CP, liquid viscosity MUL, liquid specific heat CPL, liquid
     *  conductivity CL. Below the first grid temperature the values at that temperature; below
     *  1 bar extrapolated from the two lowest pressure rows. Returns false when (T, P) lies
     *  beyond the grid (T above the last grid temperature, P above the last pressure of its
     *  temperature): the values are then held at that edge of the grid; also false, with every
     *  output 0, when no grid is loaded. */
    bool getParametriFreon_TP(double T, double P, double& H, double& d, double& MUg, double& s, double& C, double& CP,
                              double& MUL, double& CPL, double& CL);

    // --- cycle quantities ---

    /** Mean evaporating temperature of a blend: the average of the dew temperature TeDew and
     *  the evaporator inlet temperature after expanding liquid at TcBubble - DTSub. */
    double get_TeMid(double TeDew, double TcBubble, double DTSub);
    /** Dew evaporating temperature whose mean is TeMid (bisection in [TeMid, TeMid + 10] to
     *  0.005 K). Stops after 200 steps: `*convergente` (when given) tells whether the target was
     *  met; without it the last temperature tried is returned. */
    float get_TeDew(double TeMid, double TcBubble, double DTSub, bool* convergente = nullptr);
    /** Mean condensing temperature: average of TcBubble and the dew temperature at the bubble
     *  pressure of TcBubble. */
    double get_TcMid(double TcBubble);
    /** Bubble condensing temperature whose mean is TcMid (bisection in [TcMid - 10, TcMid] to
     *  0.05 K), at most 200 steps; `*convergente` as for get_TeDew. */
    double get_TcBubble(double TcMid, bool* convergente = nullptr);
    /** Evaporator enthalpy difference: vapour at Te + DTSurr on the dew pressure of Te less the
     *  liquid entering the expansion. */
    float get_DHEvap(double Te, double DTSurr, double Tc, double DTSub);
    /** Condenser enthalpy difference with isentropic compression from Te + DTSurr to the dew
     *  pressure of Tc; `TSurr` receives the discharge temperature (Te + DTSurr to 170 degC). */
    float get_DHCond(double Te, double DTSurr, double Tc, double DTSub, double& TSurr);
    /** Condenser enthalpy difference with the given discharge temperature TSurr. */
    float get_DHCond1(double Te, double DTSurr, double Tc, double DTSub, double TSurr);
    /** Desuperheater enthalpy difference: gas cooled from TScarico to Tg at the dew pressure of
     *  Tc; also sets HL to the saturated liquid enthalpy at Tc. */
    float get_DHDes(double Tc, double Tg, double TScarico);
    /** Liquid enthalpy difference between Tc and TSub. */
    float get_DHECOLiq(double Tc, double TSub);
    /** Vapour quality at T of liquid at Tc - DTSub expanded to T. */
    float get_Titolo(double T, double Tc, double DTSub);
    /** Velocity in a tube of inner diameter d (mm) of the mass flow qf (kg/h) of saturated
     *  vapour ("Vapore") or liquid ("Liquido") at T; 0 for any other phase text. */
    float get_velFreon(double T, float qf, float d, const QString& fase);
    /** Velocity of the two-phase mixture at T after expanding liquid at Tc - DTSub, mass flow qf
     *  (kg/h), tube diameter Diam (mm). */
    float get_velFreonBifase(double T, double Tc, double DTSub, double qf, float Diam);
    /** Pressure drop (kPa) of discharge gas at TSurr on the dew pressure of Tc, velocity v, pipe
     *  length L (m), inner diameter d (mm): Hazen-Williams head loss, coefficient 120, times
     *  rho g. `fase` is not read. */
    float get_dpFreonVapore(double Tc, double TSurr, float v, float L, float d, const QString& fase);

    /** Step limit of the bisections of get_TeDew and get_TcBubble. */
    static constexpr int kPassiBisezione = 200;

private:
    // One row of propFreon. The grid look-up takes every value in single precision, so the
    // rows are kept as float.
    struct RecordPropFreon {
        float T, P, Vsp, Hg, CPg, Cg, RMUg, Sg, CPl, Cl, RMUl;
    };
    // The nine outputs of the grid look-up, in the order of getParametriFreon_TP.
    struct ValoriTP {
        float H, d, MUg, s, C, CP, MUL, CPL, CL;
    };

    int cercaIndiceT(double x) const;
    int cercaIndiceP(double x) const;
    int cercaIndicePliq(double x) const;
    int cercaIndice(double x, double RecordSaturazione::*col) const;
    double interpolaSaturazione(double x, double RecordSaturazione::*colX, double RecordSaturazione::*colY,
                                double& hl, double& hg) const;
    ValoriTP valoriRiga(int k) const;
    bool interpolaPressione(int inizio, double P, ValoriTP& out) const;
    double mediaEvaporazione(double TeDew, double TcBubble, double DTSub, bool titoloSingolo);
    double liquidoEspansione(double Tc, double DTSub);
    double entalpiaTP(double T, double P);
    double densitaTP(double T, double P);
    double entropiaTP(double T, double P);
    void getTSurrIsentropica(double P, double s, double inferiore, double superiore, double& T);
    void calcolaPortataVolumica(float qf, float d, float& q) const;
    void calcolaVelocita(float q, float Diam, float& v) const;

    dao::Database m_db;
    QString m_nome;
    std::vector<RecordSaturazione> m_sat;
    std::vector<RecordPropFreon> m_prop;
    std::vector<int> m_blocchi;  // first row of each grid temperature, ascending
};

}  // namespace properties
