#pragma once
// Rating engine of the brazed plate heat exchangers. One instance rates one plate model with
// one plate count for one of five duties at a time: evaporator, condenser, desuperheater,
// water/water exchanger and economizer. Each plate input form owns one engine; per candidate it
// calls the duty's set operation, then the duty's calculation, then reads the results through
// the getters and asks the list price.
//
// Outcome of a rating: every calculation returns true when the rating gave a result (it
// converged, or ended within the duty's tolerance), false when the candidate is rejected. A
// rejected rating reports a capacity of 0 and must be dropped by the caller; the accepted flag
// stays readable through accettato(). An unknown model code makes the set operation return
// false, and the calculation that follows rejects the candidate without reading the model table.
//
// Units: temperatures degC, temperature differences K, capacities kW in the results (W while a
// calculation iterates), water flows m3/h into the set operations and l/h out of the getters,
// refrigerant flows kg/h, pressure drops kPa, velocities m/s, plate dimensions mm, surfaces m2,
// fouling factors m2K/W. Values the ratings hold in single precision are floats, as are the
// getters' results.
//
// Required capacity: the evaporator and condenser margins are taken against the capacity the
// caller passes (the number of the form's capacity box, 0 when it is empty or not a number);
// without one (0 or less) the margin is 0. The desuperheater margin is taken against the
// compressor's absorbed power Pa.
//
// Database errors (a missing archive or table) are dao::DaoError exceptions for the caller.

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Dao.h"

namespace platform {
struct AppContext;
}
namespace properties {
class clsFreon;
class clsFluidi;
}  // namespace properties

namespace plate {

/** The state of one duty: inputs loaded by the set operation and results of the calculation.
 *  Temperatures degC. Fields a duty does not use keep their values. */
struct DatiScambiatore {
    QString codModello;   // model code, key of ScambiatoriPiastre
    double Twin = 0;      // water inlet temperature
    double Twout = 0;     // water outlet temperature: input, or the result when the flow is given
    double Pot = 0;       // capacity, kW after a rating; 0 for a rejected rating
    float qFreon = 0;     // refrigerant mass flow, kg/h (economizer: evaporating side)
    float ql = 0;         // economizer liquid flow, kg/h
    float dpLiquido = 0;  // economizer liquid pressure drop, kPa
    double qw = 0;        // water flow: m3/h as loaded, l/h after a rating (water/water: primary)
    double dpw = 0;       // water pressure drop, kPa (water/water: primary)
    double qw2 = 0;       // water/water secondary flow, l/h
    double dpw2 = 0;      // water/water secondary pressure drop, kPa
    double S = 0;         // exchange surface = SC x NPiastre, m2
    std::int16_t NPiastre = 0;
    float L = 0;             // channel width, mm
    float Hm = 0;            // channel gap (half of column H), mm
    std::int16_t NC = 0;     // channels per side
    float vAcqua = 0;        // water velocity in a channel, m/s
    float vFreon = 0;        // refrigerant velocity in a channel, m/s
    float vAttacco = 0;      // water/water: primary velocity in the connection, m/s
    float Marg = 0;          // margin of Pot against the required capacity, %
    float kCorr = 0;         // capacity correction factor (the model's, or 1)
    double FSporc = 0;       // fouling factor (water/water: primary side)
    double FSporcsec = 0;    // water/water secondary fouling factor
    double Kbase = 0;        // base coefficient of the duty (KeBase, KcBase, KdBase, Ke, Kw)
    float Tc1 = 0;           // desuperheater gas outlet; economizer subcooled liquid temperature
    float Tu1 = 0;           // water/water primary outlet temperature
    float Tu2 = 0;           // water/water secondary outlet temperature
    double TeMid = 0;        // economizer mean evaporating temperature
    double TeDew = 0;        // economizer dew evaporating temperature
    float Pe = 0;            // economizer evaporating pressure, bar
    bool accettato = false;  // the last rating of this duty gave a result
};

class clsScambiatoriPiastre {
public:
    /** Upper bound of the passes of every search; the brackets close in far fewer (about 20),
     *  so reaching it means the inputs gave no usable numbers. */
    static constexpr int kPassiMassimi = 200;

    /** Opens "Listino.mdb" of the run's data folder (table Listino). `freon` is the refrigerant
     *  object the ratings use (tFreon); the engine never owns it. */
    clsScambiatoriPiastre(const platform::AppContext& ctx, properties::clsFreon& freon);
    ~clsScambiatoriPiastre();
    clsScambiatoriPiastre(const clsScambiatoriPiastre&) = delete;
    clsScambiatoriPiastre& operator=(const clsScambiatoriPiastre&) = delete;

    /** Opens "Piastre.mdb" of the data folder and its model table. */
    void initClasse();

    /** The refrigerant-property object used by every rating; the forms set it to the shared
     *  one before each candidate. */
    properties::clsFreon& tFreon() const { return *m_freon; }
    void setTFreon(properties::clsFreon& freon) { m_freon = &freon; }

    /** Text of minPiastre / maxPiastre of a model; a null QVariant for an unknown model. */
    QVariant getMinPiastre(const QString& codModello);
    QVariant getMaxPiastre(const QString& codModello);
    /** The channel-flow window of a model: smallest and largest flow per channel (l/h; liquid
     *  kg/h for the economizer), where its correlations hold. A typed flow outside it (times the
     *  channels of the pack) is refused; {0, 0} for a model the table does not hold. */
    std::pair<double, double> getFinestraCanale(const QString& codModello);
    /** Freezing point (degC) of the secondary fluid `fluido`: the first temperature of its
     *  property table, the freezing point rounded up to the degree (0 for water). Every duty
     *  refuses a fluid that would enter or leave below it. */
    double getTCongelamento(std::int16_t fluido) const;

    // --- set operations: false (and nothing loaded) for a model the table does not hold ---

    /** Evaporator: `Te` is not used; `qw` in m3/h, 0 when not given (the outlet Twout is then
     *  given); `fluido` the secondary-fluid code; `usaKCorr` applies the model's kCorr. */
    bool setEvaporatore(const QString& refr, const QString& codModello, std::int16_t nPiastre, double Te, double Twin,
                        double Twout, float qw, std::int16_t fluido, double FSporc, bool usaKCorr);
    /** Condenser, arguments as setEvaporatore. */
    bool setCondensatore(const QString& refr, const QString& codModello, std::int16_t nPiastre, double Te, double Twin,
                         double Twout, float qw, std::int16_t fluido, double FSporc, bool usaKCorr);
    /** Desuperheater: fluid inlet/outlet temperatures, fluid code, fouling factor, kCorr switch,
     *  fluid flow (m3/h, 0 when not given). */
    bool setDesurriscaldatore(const QString& refr, const QString& codModello, std::int16_t nPiastre, double Twin,
                              double Twout, std::int16_t fluido, double FSporc, bool usaKCorr, float qw);
    /** Water/water: the model and the fouling factors of the primary and secondary side; no
     *  fluid or temperature is loaded (the calculation takes them). */
    bool setScambiatoreWW(const QString& codModello, std::int16_t nPiastre, double FSporcPri, double FSporcSec,
                          bool usaKCorr);
    /** Economizer: the model, and the refrigerant loaded into tFreon. */
    bool setEconomizzatore(const QString& refr, const QString& codModello, std::int16_t nPiastre, bool usaKCorr);

    // --- calculations: true when the rating gave a result ---

    /** Evaporator rating: with a water flow loaded, bisection on the outlet temperature; without
     *  one, bisection on the flow within the model's flow window. `capRichiesta` (kW) is the
     *  required capacity for the margin, 0 when none. */
    bool calcoloEvaporatore(const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                            double capRichiesta = 0);
    /** Condenser rating, as the evaporator's. */
    bool calcoloCondensatore(const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                             double capRichiesta = 0);
    /** Desuperheater rating for the compressor's delivered capacity Pf and absorbed power Pa
     *  (kW) at condensing temperature Tc and discharge temperature TScarico; Pa is also the
     *  capacity the margin refers to. Without a flow: bisection on the gas outlet temperature;
     *  with one: bisection on the fluid outlet temperature. */
    bool calcoloDesurriscaldatore(const QString& refr, double Tc, double TScarico, double Pf, double Pa);
    /** Water/water rating. Side 1 (primary) is the cold fluid heating from twi1 to twu1, side 2
     *  (secondary) the hot one cooling from twi2 to twu2; flows in l/h. With Cap > 0 (kW) both
     *  flows follow from it and are written back into qwr1, qwr2; otherwise, with qwr1 > 0 the
     *  primary outlet is searched and written into twu1, else the primary flow is searched; a
     *  given secondary flow gives the secondary outlet, written into twu2. */
    bool calcoloScambiatoreWW(float& Cap, double& twi1, double& twu1, float& qwr1, std::int16_t fluido1, double& twi2,
                              double& twu2, float& qwr2, std::int16_t fluido2);
    /** Water/water flow (l/h) of the loaded model whose pressure drop (without viscosity
     *  correction) is dpMax (kPa), within the model's flow window. 0 without a loaded model. */
    float maxQwAmmessa(float dpMax);
    /** Economizer rating: liquid at Tc subcooled to TSub against refrigerant evaporating at Te.
     *  Cap (kW) and qlRic (liquid kg/h) 0 when not given; Pe (bar) 0 when not given. Writes back
     *  TeDew when Pe > 0, Pe when it is not, and TSub when the rating changes it. */
    bool calcoloEconomizzatore(double& Cap, double& qlRic, double& Te, double& TeDew, double& Pe, double& Tc,
                               double& TSub);
    /** Economizer liquid pressure drop (kPa) of the loaded model at the liquid flow ql; also
     *  stored in dpLiquido. */
    float calcolodpLiquidoECO();
    /** Thermal resistance (K/W) of the economizer liquid side over the surface S: flow per
     *  channel q (kg/h), liquid temperature T, channel area A (m2); the third argument is not
     *  used. */
    double getRLiquidoECO(double q, double T, double TSub, double A);
    /** Thermal resistance (K/W) of the economizer evaporating side over S: flow per channel q
     *  (kg/h), evaporating temperature Te, condensing temperature Tc, channel area A (m2). */
    double getRVaporeECO(double q, double Te, double Tc, double A);

    // --- margins (%) ---
    float MargEvap() const { return m_evap.Marg; }
    float MargCND() const { return m_cnd.Marg; }
    float MargDES() const { return m_des.Marg; }
    float MargECO() const { return m_eco.Marg; }
    float MargWW() const { return m_sww.Marg; }

    // --- result getters ---
    float getPotEVAP() const { return float(m_evap.Pot); }
    float getQwEVAP() const { return float(m_evap.qw); }
    float getdpwEVAP() const { return float(m_evap.dpw); }
    float getQFreonEVAP() const { return m_evap.qFreon; }
    float getDatovAcquaEVAP() const { return m_evap.vAcqua; }
    float getDatovFreonEVAP() const { return m_evap.vFreon; }

    float getPotCND() const { return float(m_cnd.Pot); }
    float getQwCND() const { return float(m_cnd.qw); }
    float getdpwCND() const { return float(m_cnd.dpw); }
    float getQFreonCND() const { return m_cnd.qFreon; }
    float getDatovAcquaCND() const { return m_cnd.vAcqua; }
    float getDatovFreonCND() const { return m_cnd.vFreon; }

    float getPotDES() const { return float(m_des.Pot); }
    float getQwDES() const { return float(m_des.qw); }
    float getdpwDES() const { return float(m_des.dpw); }
    float getQFreonDES() const { return m_des.qFreon; }
    float getTc1DES() const { return m_des.Tc1; }
    float getDatovAcquaDES() const { return m_des.vAcqua; }
    float getDatovFreonDES() const { return m_des.vFreon; }

    float getPotECO() const { return float(m_eco.Pot); }
    float getqFreonECO() const { return m_eco.qFreon; }
    float getqfLiquidoECO() const { return m_eco.ql; }
    float getdpLiquidoECO() const { return m_eco.dpLiquido; }
    float getTSub() const { return m_eco.Tc1; }
    float getTeMidECO() const { return float(m_eco.TeMid); }
    float getTeDewECO() const { return float(m_eco.TeDew); }
    float getPe() const { return m_eco.Pe; }

    float getPotScambiatoreWW() const { return float(m_sww.Pot); }
    float getTu1() const { return m_sww.Tu1; }
    float getTu2() const { return m_sww.Tu2; }
    /** Side 0: primary flow (l/h); any other value: secondary. */
    float getQwScambiatoreWW(std::int16_t lato) const { return float(lato == 0 ? m_sww.qw : m_sww.qw2); }
    /** Side 0: primary pressure drop (kPa); any other value: secondary. */
    float getdpwScambiatoreWW(std::int16_t lato) const { return float(lato == 0 ? m_sww.dpw : m_sww.dpw2); }

    /** The duty records, read-only. */
    const DatiScambiatore& datiEVAP() const { return m_evap; }
    const DatiScambiatore& datiCND() const { return m_cnd; }
    const DatiScambiatore& datiDES() const { return m_des; }
    const DatiScambiatore& datiECO() const { return m_eco; }
    const DatiScambiatore& datiSWW() const { return m_sww; }

    // --- correlations (public: the forms and the tests use them) ---

    /** Water velocity in a channel (m/s): flow q (l/h) per channel, gap h and width w (mm). */
    static float getVwPiastre(float q, float h, float w);
    /** Water velocity in a connection (m/s): flow q (l/h), inside diameter D (mm). */
    static float getVattacco(float q, float D);
    /** Channel velocity (m/s) up to which the water-side fit holds as fitted: the outlet-given
     *  ratings at the catalogue's rating points run below or near it. */
    static constexpr double kVelocitaRiferimento = 0.4;
    /** Water-side film coefficient (W/(m2 K)) of the current working fluid at its loaded
     *  properties and the channel velocity v (m/s): the fit, times sqrt(v / kVelocitaRiferimento)
     *  above that velocity; continuous and never falling with the velocity. */
    double getAlfaAcqua(float v) const;
    /** Overall coefficient (W/(m2 K)) of two film coefficients and two fouling resistances. */
    static float calcoloK(float alfa1, float alfa2, double R1, double R2);
    /** Refrigerant-side coefficients of the duty records' base coefficients (W/(m2 K)). */
    double getAlfaFreonEVAP(const QString& refr, double Te, double DTSurr, double Tc, double DTSub);
    double getAlfaFreonCND(const QString& refr, double Te, double DTSurr, double Tc, double DTSub);
    double getAlfaFreonDES(const QString& refr, double Tc, double T);
    /** Refrigerant velocity in a channel (m/s) of the flow per channel q (kg/h) through the area
     *  A (m2). Phase "Liquido": evaporating two-phase flow, mean of the inlet velocity after
     *  expansion of liquid at T2 - dT to T1 and the saturated-vapour outlet velocity at T1; any
     *  other phase: saturated vapour at T2. */
    float getVelFreonCanale(double T1, double T2, double dT, float q, const QString& fase, float& vIngresso,
                            float& vUscita, double A);

    // --- list price ---

    /** List price of a model with a plate count: the stored price of the listed pack "W-<model>-
     *  <N>-E" (a double); otherwise the straight line through the nearest two listed counts of
     *  the model (below and above N, or the two at that end of the list), rounded to a whole
     *  number (qint32); 0 (qint32) when the model has fewer than two listed counts. */
    QVariant getPrezzo(const QString& codModello, std::int16_t nPiastre);
    /** The plate count written in a product code such as "W-P7-20-E" (20); 0 when none. */
    static std::int16_t getNPDaCodice(const QString& codice);

private:
    struct RigaModello;
    struct SlotFluido;
    // The last step of a search on the water side: the plates' capacity (W), the heat the water
    // carries (W), the water flow (l/h) and velocity (m/s), and whether the two heats met.
    struct PassoRicerca {
        double pot = 0;
        float G = 0;
        float q = 0;
        float vw = 0;
        bool convergente = false;
    };

    // Loading steps shared by the set operations; false for an unknown model.
    bool caricaModello(DatiScambiatore& dati, RigaModello& riga, const QString& codModello, std::int16_t nPiastre,
                       const char* colonnaBase, bool usaKCorr);
    // The loading of the duties with a secondary fluid (evaporator, condenser, desuperheater).
    bool caricaDovereAcqua(DatiScambiatore& r, RigaModello& riga, const char* colonnaBase, const QString& refr,
                           const QString& codModello, std::int16_t nPiastre, double Twin, double Twout, float qw,
                           std::int16_t fluido, double FSporc, bool usaKCorr);
    QVariant colonnaModello(const QString& codModello, const char* colonna);
    void caricaFluido(SlotFluido& slot, std::int16_t codice);
    void caricaFluidoLavoro(std::int16_t codice, double Twin, double Twout);
    // Density / viscosity ratio of water at 9.5 degC, the reference of the pressure-drop laws.
    double rapportoAcquaRiferimento();
    // Evaporator and condenser: the inputs a pack can meet at all; the search on the outlet (flow
    // given: writes the flow in l/h and the outlet into r) and the search on the flow.
    bool evapCndPossibile(bool cnd, const DatiScambiatore& r, const RigaModello& riga, double Te, double Tc) const;
    PassoRicerca cercaUscitaAcqua(bool cnd, DatiScambiatore& r, double Te, double Tc, double af, float kNP);
    PassoRicerca cercaPortataAcqua(bool cnd, const DatiScambiatore& r, const RigaModello& riga, double Te, double Tc,
                                   double af, float kNP);
    bool calcoloEvapCnd(bool condensatore, const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                        double capRichiesta);
    // Desuperheater: what every step of its search reads, and the search's last step. The steps
    // of the rating: a rejected candidate cleared, the inputs a pack can meet at all, one step of
    // the search (the gas's heat into the fluid, then the plates' capacity), the search on the gas
    // outlet, and the acceptance and results written into r.
    struct CondizioniDES;
    struct PassoDES;
    static bool rifiutaDES(DatiScambiatore& r, double Pa);
    bool desPossibile(const DatiScambiatore& r, double tgMin, double TScarico, double Pf, double Pa) const;
    void caloreGasDES(const DatiScambiatore& r, const CondizioniDES& c, bool portataData, PassoDES& p);
    double potenzaPiastreDES(const DatiScambiatore& r, const CondizioniDES& c, const PassoDES& p, float dT2) const;
    PassoDES cercaUscitaGasDES(const DatiScambiatore& r, const CondizioniDES& c, bool portataData, float qData);
    bool risultatiDES(DatiScambiatore& r, const CondizioniDES& c, const PassoDES& p, bool portataData, double rif,
                      double Pa);
    // Water/water: the caller's sides as the rating reads and writes them back, and the last step
    // of its search. The steps of the rating: the inputs a pack can meet at all, a fluid that
    // would freeze, each side of one step of the search (each returns its film coefficient; what
    // both do, a flow from the given capacity and a film coefficient, apart), the search, and the
    // results written into r.
    struct LatiWW;
    struct PassoWW;
    static bool wwPossibile(const DatiScambiatore& r, const RigaModello& riga, const LatiWW& x);
    bool wwGela(const LatiWW& x) const;
    static bool portataDaCapacitaWW(properties::clsFluidi& f, float Cap, double ti, double tu, float& q, float& qwr);
    double alfaLatoWW(const DatiScambiatore& r, properties::clsFluidi& f, float q, float canali);
    double latoPrimarioWW(const DatiScambiatore& r, LatiWW& x, float qMedio, float tMedio, PassoWW& p);
    double latoSecondarioWW(const DatiScambiatore& r, LatiWW& x, PassoWW& p);
    PassoWW cercaBilancioWW(const DatiScambiatore& r, const RigaModello& riga, LatiWW& x);
    bool risultatiWW(DatiScambiatore& r, const RigaModello& riga, const LatiWW& x, const PassoWW& p, double rif);
    // Economizer: what both sides read at every step, and the rating before its closing steps.
    // The steps of the rating: the inputs a pack can meet at all, the evaporating state (returns
    // the mean evaporating temperature), the rating with the capacity given (with the liquid flow
    // typed, the subcooled temperature that gives the capacity) or the search without it, and the
    // closing steps.
    struct CondizioniECO;
    struct PassoECO;
    static bool economizzatorePossibile(const DatiScambiatore& r, const RigaModello& riga, double Cap, double qlRic,
                                        double Te, double Tc, double TSub);
    double statoEvaporazioneECO(DatiScambiatore& r, double Te, double Tc, double& TeDew, double& Pe);
    PassoECO potenzaDataECO(const DatiScambiatore& r, const CondizioniECO& c, double Cap, double qlRic, double& TSub);
    bool sottoraffreddamentoECO(const CondizioniECO& c, float DHt, double& TSub);
    PassoECO cercaLiquidoECO(const DatiScambiatore& r, const RigaModello& riga, const CondizioniECO& c, double qlRic,
                             double& TSub);
    bool risultatiECO(DatiScambiatore& r, const PassoECO& p, double Cap, double TSub);
    double densitaTP(double T, double P);
    // A flow (l/h) of the whole pack within the model's channel-flow window (qwmin..qwmax per
    // channel, nc channels).
    static bool entroFinestra(const RigaModello& riga, std::int16_t nc, double q);
    static float margine(double pot, double cap);

    const platform::AppContext& m_ctx;
    properties::clsFreon* m_freon;
    dao::Database m_dbListino;
    std::unique_ptr<dao::Recordset> m_listino;
    dao::Database m_dbPiastre;
    std::unique_ptr<dao::Recordset> m_modelli;

    DatiScambiatore m_evap, m_cnd, m_des, m_eco, m_sww;
    std::unique_ptr<RigaModello> m_rigaEvap, m_rigaCnd, m_rigaDes, m_rigaEco, m_rigaSww;

    std::unique_ptr<SlotFluido> m_lavoro, m_primario, m_secondario;
    properties::clsFluidi* m_fluido = nullptr;  // working fluid that getAlfaAcqua reads
    std::optional<double> m_rapportoRif;

    // Listed (count, price) pairs per model, read once.
    std::map<QString, std::vector<std::pair<std::int16_t, double>>> m_listiniModello;
};

}  // namespace plate
