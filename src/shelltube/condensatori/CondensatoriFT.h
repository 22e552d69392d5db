#pragma once
// The condenser archive "CondensatoriFT2000.mdb" and the condenser rating of the water-cooled
// shell-and-tube condensers: refrigerant condensing on the shell side, water (or a brine) in the
// tubes in one or more passes. The desuperheater and water/water ratings of the same archive use
// the tube-side velocity and pressure drop defined here.
//
// One CondensatoriFT object stands for the archive while an input form of the archive is open
// (the entry and the offer list's re-opening create it); it also carries the state the forms,
// ratings and result windows share: the pass count, the R22 reference enthalpy difference and
// the price-list code of the row being written.
//
// The ratings compute in single precision like the catalogue's published method; every loop is
// bounded, and a model whose rating does not converge, whose pressure drop cannot be computed or
// whose price is missing from the price list is dropped: no row ever shows a made-up value.

#include "famiglia/Corsa.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace shell {
class clsSel;
}
namespace properties {
class clsFreon;
}

namespace shelltube::condensatori {

/** A refrigerant of the archive's list: the name shown and its code (the list item's data). */
struct RefrigeranteFT {
    QString nome;
    int codice = 0;
};

class CondensatoriFT {
public:
    explicit CondensatoriFT(platform::AppContext& ctx);
    ~CondensatoriFT();
    CondensatoriFT(const CondensatoriFT&) = delete;
    CondensatoriFT& operator=(const CondensatoriFT&) = delete;

    platform::AppContext& ctx() { return m_ctx; }

    // --- archive ---
    /** Opens the archive and its tables (Condensatori, NPassiCorr, Refrigeranti,
     *  MisceleRefrigeranti, Default on its first record). Throws dao::DaoError naming the file
     *  when it is missing or damaged. */
    void apriDB_CondFT();
    /** Closes the tables and the archive; nothing to do when closed. */
    void chiudiDB_CondFT();
    bool aperto() const { return m_db.isOpen(); }
    dao::Database& db() { return m_db; }
    dao::Recordset& rsCondensatori();
    /** The one Default record of the archive. */
    dao::Recordset& rsDefaultFT();

    /** The refrigerants whose Utilizzata is not 0, in key order; `*daScegliere` receives the
     *  position of "R22", or 0 when the list has none. */
    std::vector<RefrigeranteFT> caricaRefrigerantiCondFT(int* daScegliere) const;
    /** The models of `serie` with the length code `codAllung`, in Ordinamento order, that offer
     *  the pass option `posPassi` (1: Pt4p > 0; 0 or less: Pt2p > 0; 2 or more: none). Returns
     *  the series type (Tipo of the first row) and replaces `*modelli`; with no row of that series
     *  and length, `*modelli` is left as it is and the result is 0. */
    int caricaModelliCondFT(QStringList* modelli, const QString& serie, int posPassi, int codAllung) const;
    /** The series of the archive whose first letters are `prefisso` ("CF" for the condensers),
     *  in the order of their first model. */
    QStringList serie(const QString& prefisso) const;

    /** The refrigerant-property object of the runs, created on first use and kept while the
     *  archive is open (loading a refrigerant's tables again costs more than a whole run). */
    properties::clsFreon& freon();
    /** The price list's table, opened on first use and kept while the archive is open. */
    dao::Recordset& listino();

    // --- state shared by forms, ratings and result windows ---
    qint16 nPassi = 0;             // pass count of the chosen pass option
    double dhRifR22 = 0;           // R22 reference enthalpy difference, kcal/kg
    QString codProdottoCorrente;   // price-list code of the row being written
    QString formChiamante;         // input form that started the latest calculation

private:
    platform::AppContext& m_ctx;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_rsCondensatori, m_rsNPassi, m_rsRefrigeranti, m_rsMiscele, m_rsDefault;
    std::unique_ptr<properties::clsFreon> m_freon;
    dao::Database m_dbListino;
    std::unique_ptr<dao::Recordset> m_rsListino;
};

// --- tube side, shared by the condenser, desuperheater and water/water ratings ---

/** Area constants of velAcquaTubi: the flow in l/h through one tube at 1 m/s. */
constexpr double kAreaCondensatori = 666.0;  // 15.35 mm bore
constexpr double kAreaAcquaAcqua = 817.0;

/** Tube-side water velocity, m/s: flow (l/h) / (tubes x k / passes). 0 when the tubes or the
 *  passes are not positive. */
float velAcquaTubi(double portata, float tubi, qint16 passi, double k);

/** Tube-side water pressure drop (before the model's factor), kPa: friction on a straight-line
 *  law in logarithmic coordinates through (3000, 0.011), (9000, 0.008), (1e7, 0.0025), plus a
 *  return allowance per change of pass by the bore. No value (std::nullopt) when the inputs
 *  cannot give a pressure drop: no pass, no length, no velocity, no density or viscosity. */
std::optional<float> dpAcquaTubi(float L, qint16 n, float d, double v, double rho, double mu);

// --- condenser rating ---

/** What the condenser and the desuperheater ratings both read: the water side, the capacity
 *  window and the models to rate. */
struct DatiComuniFT {
    short fluido = 0;           // water-side fluid code (18: sea water)
    float portata = 0;          // water flow, l/h (flow variant); 0: each model at its nominal flow
    float Tc = 0;               // condensing temperature, degC
    float QtMin = 0, QtMax = 0; // capacity window, kW (a desuperheater's QtMax 0: no window)
    float Q = 0;                // the duty, kW (0: none)
    double Rf = 0;              // water-side fouling resistance, m2 K/W
    QStringList modelli;        // the selected models of the series
    QString serie;
    int posPassi = 0;           // position of the pass option, 0 or 1
};

/** What the condenser rating reads: the inputs of the selection run and of the input form. */
struct DatiCondensatore : DatiComuniFT {
    float Tw1 = 0;              // water inlet, degC
    float Tw2 = 0;              // water outlet, degC (temperature variant; seed of the flow variant)
    float Tgas = 0;             // discharge temperature, degC
    float dh = 0;               // condensing enthalpy difference of the refrigerant, kcal/kg
    float sottoraffreddamento = 0;  // K
    QString refrigerante;       // as listed ("R22", "R134a", ...)
    qint16 valorePassi = 0;     // pass count the option shows
    float QtRichiesta = 0;      // required capacity of the row writer's margin (0: "-")
};

/** What a rating call leaves besides its rows. */
struct EsitoCondensatore {
    int righe = 0;              // rows written by this call
    float Q = 0;                // working capacity of the last model rated
    float Tw2 = 0;              // flow variant: outlet of the last model rated
    std::optional<float> portataDerivata;  // temperature variant with a required capacity: m3/h
    int scartatiPortata = 0;    // flow variant: models skipped for no capacity or too high a flow
};

/** Iteration bound of the temperature variant (the flow variant stops after 101). */
constexpr int kMaxIterazioniTw = 200;
constexpr int kMaxIterazioniQw = 101;

/** Temperature variant: water inlet and outlet given. With a required capacity the water flow
 *  follows from it and the models are rated by the flow variant at that flow. */
EsitoCondensatore calcoloCondFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiCondensatore& d);
/** Flow variant: water inlet and flow given (0: each model at its nominal flow). */
EsitoCondensatore calcoloCondFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiCondensatore& d);

/** Writes one condenser or desuperheater row into row nSel of `sel`, each number cut to the
 *  decimals it is shown with. Returns false, writing nothing, when the list is full. */
bool salvaSelezioneCondFT(CondensatoriFT& ft, shell::clsSel& sel, const QString& serie, const QString& modello,
                          float Tw2, float Q, float portata, float v, float dpw, float Mf, float prezzo,
                          float QtRichiesta);

/** The nine result-grid columns of a condenser or desuperheater row (famiglia::riempiGriglia):
 *  full code, capacity, margin, water outlet, flow, pressure drop, velocity, refrigerant flow,
 *  list price (thousands grouped); the numbers as the row writer cut them. */
const famiglia::ColonneGriglia& colonneCondFT();

// --- selection run ---

/** What the condenser and the desuperheater input forms both give their runs: refrigerant and
 *  condensing temperature, the water side, the margin and the models to rate. */
struct InputComuneFT {
    QString refrigerante;
    float Tc = 0;               // degC
    float margine = 10;         // %
    short fluido = 0;
    bool conUscita = false;     // the outlet box holds text: temperature variant
    float portata = 0;          // m3/h
    double Rf = 0;
    QStringList modelli;
    QString serie;
    int posPassi = 0;
};

/** The rating data both runs share: the flow from m3/h into l/h, the window and the duty as given. */
DatiComuniFT datiComuni(const InputComuneFT& in, float QtMin, float QtMax, float Q);

/** The condenser input form's values as the run reads them. */
struct InputCondensatore : InputComuneFT {
    float sottoraffreddamento = 0, Tgas = 0;
    float QtRichiesta = 0;      // kW, 0 when none
    bool conRichiesta = false;  // the capacity box holds text (empty: the offer stores none)
    float Tw1 = 0;
    float Tw2 = 0;
};

struct EsitoSelezione {
    int righe = 0;
    std::optional<float> portataDerivata;  // m3/h for the flow box (temperature variant with capacity)
    int scartatiPortata = 0;               // models skipped with a beep by the flow variant
};

/** The condenser selection run: condensing enthalpy difference of the refrigerant, R22
 *  reference, capacity window, then the temperature or the flow variant. Impossible inputs
 *  (condensing not above the water, no water temperature rise, no enthalpy difference) list no
 *  model. The caller empties the selection list first. */
EsitoSelezione calcoloCondFasciTubieri(CondensatoriFT& ft, shell::clsSel& sel, const InputCondensatore& in);

// --- desuperheater rating ---

/** What the desuperheater rating reads (water heated in the tubes by the discharge gas; the duty
 *  Q is the compressor's absorbed power, the series "CK" or "CL"). */
struct DatiDesurriscaldatore : DatiComuniFT {
    float Tin = 0;              // water inlet, degC
    float Tout = 0;             // water outlet, degC (outlet variant)
    float Tsurr = 0;            // discharge temperature, degC
    double Mf = 0;              // refrigerant mass flow, kg/h
    float Qsensibile = 0;       // the gas's sensible heat from discharge down to condensing, kW
};

/** Iteration bound of both desuperheater variants. */
constexpr int kMaxIterazioniDes = 200;

/** Outlet given: the water flow follows from the capacity. */
EsitoCondensatore calcoloDesFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiDesurriscaldatore& d);
/** Flow given: the outlet follows from the capacity. */
EsitoCondensatore calcoloDesFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiDesurriscaldatore& d);

/** The desuperheater input form's values as its run reads them. */
struct InputDesurriscaldatore : InputComuneFT {
    float Tsurr = 0;
    float potenzaFrigorifera = 0;  // compressor capacity, kW
    float potenzaAssorbita = 0;    // compressor absorbed power, kW: the duty
    float Tin = 0;
    float Tout = 0;
};

struct EsitoDesurriscaldatore {
    int righe = 0;
    double Mf = 0;            // refrigerant mass flow, kg/h
    float Qsensibile = 0;     // the gas's sensible heat down to condensing, kW
    double densitaGas = 0;    // vapour density of the refrigerant, kg/m3 (gas connections)
};

/** The desuperheater run: the refrigerant mass flow that rejects the compressor's capacity plus
 *  absorbed power from the discharge gas (at the condensing pressure) down to the liquid 5 K
 *  subcooled, in the chosen refrigerant's tables; the sensible heat it carries; the capacity window
 *  around the absorbed power; then the outlet or the flow variant. */
EsitoDesurriscaldatore calcoloDesurriscaldatori(CondensatoriFT& ft, shell::clsSel& sel, const InputDesurriscaldatore& in);

/** Gas inlet and outlet of a desuperheater for the refrigerant flow `Mf` (kg/h) at the vapour
 *  density `rho` (kg/m3): the bore for 15 m/s, taken up to the next copper size of 22, 28, 35,
 *  42, 54, 64 or 76 mm (a bound belongs to its own size), 89 mm above. No size when the density
 *  is not positive (no vapour data for the refrigerant) or the flow is negative. */
std::optional<int> diametroAttacchiDES(double Mf, double rho);
/** The same as the result window shows it: the size, or "-" without one. */
QString getDiametroAttacchiDES(double Mf, double rho);

}  // namespace shelltube::condensatori
