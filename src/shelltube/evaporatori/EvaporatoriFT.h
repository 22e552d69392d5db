#pragma once
// Rating of the shell-and-tube direct-expansion evaporators (refrigerant evaporating in U-tubes,
// water or brine across the baffles of the shell) over the models of one series, in two variants:
//
//  - calcoloEvapFT_Tw: water inlet and outlet given; each model's capacity at the flow that
//    carries it from inlet to outlet, bracketed between a small capacity and the one of the
//    model's maximum flow. With a required capacity the flow is derived from it once and the
//    flow-given variant rates every model at that flow.
//  - calcoloEvapFT_Qw: water flow given (0: each model's nominal flow); the outlet bracketed
//    between the inlet and the evaporating temperature (or the fluid's first tabulated point).
//
// Both variants solve the same balance (water-side capacity = U S LMTD) to 0.001 %, so a row's
// flow typed back gives its capacity and outlet again, and both apply the same limits: the
// model's maximum flow, the approach range of the form's blocking checks (FTTwout-Te) and the
// superheat rule. The flow-given variant also holds the water difference it finds to the
// recommended range (FTDtw): nobody typed that difference, so the form could not warn about it.
// A typed difference is the form's to warn about; once the user has passed that warning, the
// flow derived from it and a required capacity is rated without the range. Each model is rated
// once per baffle pitch asked for (standard, intermediate, reduced), so one model gives up to
// three arrangements. An arrangement is accepted when it has a solution, lies in the capacity
// window, has a shell-side velocity of at least the archive's minimum and a pressure drop of at
// most its maximum, its fluid properties lie inside the fluid's table and the price list carries
// the model; anything else drops it without a word.
// Accepted arrangements go, in model and pitch order, to the caller's row writer.
//
// Units: temperatures degC, differences K, capacities kW, water flows l/h inside (m3/h in the
// results), refrigerant flows kg/h, enthalpy differences kcal/kg, lengths mm, surfaces m2,
// velocities m/s, water pressure drop kPa, refrigerant pressure drop bar. Quantities are single
// precision as the catalogue; the fouling factor and the refrigerant factor are double.

#include "ArchivioEvapFT.h"
#include "shelltube/comune/ComuneFT.h"

#include "platform/AppContext.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace properties {
class clsFreon;
}

namespace shelltube::evaporatori {

/** Step limit of the bisections; they settle in under 40 steps, so reaching it means the inputs
 *  give no stable capacity. */
inline constexpr int kPassiMassimi = 200;

/** Shell-side cross-flow velocity (m/s) of `portata` l/h: flow area (C - 2 sp - nTubi d) x pitch. */
float velAcquaMantello(float portata, float C, float dTubi, float spMantello, qint16 nTubi, float passo);
/** Refrigerant-side pressure drop (bar) for the flow per tube G (kg/h) along a U-tube of
 *  `lForcina` mm, divided by the refrigerant factor. */
float dpFreonEvapFT(float G, float lForcina, double fCorrKI);

/** The conditions one rating runs at, as the selection derives them from the boxes (enthalpy
 *  difference, capacity window, refrigerant factor). */
struct CondizioniEvapFT {
    QString refrigerante;        // text of cboRefFT
    float Tc = 40;               // condensing temperature
    float sottoraffreddamento = 3;
    qint16 fluido = 0;           // fluid code (0 water)
    float Tw1 = 12;              // water inlet
    float Tw2 = 7;               // water outlet (given, or start value of the flow-given variant)
    float portata = 0;           // water flow, l/h (flow-given variant; 0: each model's nominal)
    float Te = 2;
    float dTsurr = 4;
    float QtMin = 0, QtMax = 0;  // capacity window (not applied when QtMin <= 0)
    float Qt = 0;                // required capacity, kW (0: none)
    float dh = 0;                // evaporator enthalpy difference, kcal/kg
    qint16 setti = 0;            // 0 every pitch, 1 standard, 2 intermediate, 3 reduced
    qint16 circuiti = 0;         // circuits wanted (0: any)
    double Rf = 0;               // fouling factor, m2K/W
    double fCorrKI = 1;          // refrigerant factor of the chosen refrigerant
    QStringList modelli;         // the chosen models of the series
    QString serie;
};

/** One accepted arrangement, as the row writer receives it. */
struct ArrangiamentoEvapFT {
    QString serie, modello;
    QString lettera;  // "S" standard, "I" intermediate, "R" reduced pitch
    float Q = 0;      // capacity, kW
    float quarta = 0; // water flow m3/h (outlet given) or outlet temperature degC (flow given)
    float v = 0;      // shell-side velocity, m/s
    float dpw = 0;    // shell-side pressure drop, kPa
    float Mf = 0;     // refrigerant mass flow, kg/h
    float dpf = 0;    // refrigerant pressure drop, bar
    float prezzo = 0; // list price of the model (price list, EUR)
    float Te = 0;
    float vi = 0, vu = 0, via = 0, vua = 0;  // refrigerant velocities: tube in/out, connections in/out
    // For the tests: the converged state of the arrangement.
    float portata = 0;  // water flow, m3/h
    float Tw2 = 0;      // water outlet temperature
    float U = 0;        // overall coefficient, W/(m2 K)
    float S = 0;        // surface after the superheat correction, m2
    float lmtd = 0;
    qint16 setti = 0;   // baffles
};

class EvaporatoriFT {
public:
    /** Writes an accepted arrangement; false drops it (it is then not counted). */
    using ScriviRiga = std::function<bool(const ArrangiamentoEvapFT&)>;

    /** Works on the open archive, the run's fluid module (opened when it is closed) and the
     *  refrigerant object; opens the price list for its own lifetime. */
    EvaporatoriFT(platform::AppContext& ctx, ArchivioEvapFT& archivio, properties::clsFreon& freon);
    ~EvaporatoriFT();

    /** Outlet-temperature-given variant; returns the rows written. With in.Qt > 0 the derived
     *  flow (l/h) is in portataDerivata() and the flow-given variant has rated the models. */
    int calcoloEvapFT_Tw(CondizioniEvapFT& in, const ScriviRiga& scrivi);
    /** Flow-given variant; returns the rows written. */
    int calcoloEvapFT_Qw(CondizioniEvapFT& in, const ScriviRiga& scrivi) { return portataData(in, scrivi, true); }

    float portataDerivata() const { return m_portataDerivata; }

    /** Shell-side pressure drop (kPa) of `portata` m3/h at the mean temperature Tm over `setti`
     *  baffles of the current model; `v` receives the cross-flow velocity. False when Tm lies
     *  outside the fluid's table. */
    bool dpAcquaMantello(float portata, float Tm, float passo, qint16 setti, float& v, float& dp);

private:
    // The catalogue columns of the model being rated.
    struct Modello {
        QString serie, modello, codProdotto;
        qint16 nCircuiti = 0, nTubiTotale = 0, nTubi = 0, nSetti = 0;
        float supScambio = 0, Qn = 0, Mn = 0, Mm = 0, dTubi = 0, C = 0, spMantello = 0;
        float passo[4] = {0, 0, 0, 0};  // 1 standard, 2 intermediate, 3 reduced
        float Ld1 = 0, kCorr = 0, KR = 1, lForcina = 0, Nc = 0, Ncw = 0, Sw = 0, dpAttacchi = 0, d2 = 0, d3 = 0;
    };
    /** The flow-given rating; with `conSalto` an outlet whose water difference lies outside the
     *  recommended range drops the arrangement. */
    int portataData(CondizioniEvapFT& in, const ScriviRiga& scrivi, bool conSalto);
    bool avvio(const CondizioniEvapFT& in);
    bool proprieta(float T);
    bool dentroTabella(float T);
    bool leggiModello(const CondizioniEvapFT& in, const QString& nome, Modello& m);
    float aAcqua(const Modello& m, float v, float Tm) const;
    float aFreon(const Modello& m, const CondizioniEvapFT& in, float Q, float& G) const;
    bool accetta(const CondizioniEvapFT& in, const Modello& m, int arr, ArrangiamentoEvapFT& a, float G, float Tm,
                 bool datoTw);
    // The state of one evaluation: working capacity or flow, outlet, and what the model gives.
    struct Stato {
        float Q = -1, portata = -1;  // kW, l/h (-1: follows from the other and the outlet)
        float Tw2 = 0, Tm = 0;
        float G = 0, v = 0, U = 0, lmtd = 0;
        float Qc = 0;  // U S LMTD, kW
    };
    /** Completes `s` (its capacity or flow, and outlet given) for the model at pitch `arr`;
     *  false when the outlet lies outside the fluid's table or no capacity results. */
    bool capacita(const CondizioniEvapFT& in, const Modello& m, int arr, float S, Stato& s);
    using Ammesso = std::function<bool(const Modello&)>;
    using Risolvi = std::function<bool(const Modello&, int arr, float S, Stato&)>;
    /** Rates the run's models at the pitches asked for, each with its surface after the
     *  superheat correction, and passes the accepted arrangements to `scrivi`; returns the rows
     *  written. `ammesso` drops a model before its rating; `risolvi` brings the model at one
     *  pitch to its balance (false: no solution, or one outside the outlet's limits). */
    int righe(const CondizioniEvapFT& in, bool datoTw, const Ammesso& ammesso, const Risolvi& risolvi,
              const ScriviRiga& scrivi);
    /** The form's blocking outlet checks (approach, superheat against the mean water) and, with
     *  `conSalto`, the recommended range of the water difference. */
    bool limitiUscita(const CondizioniEvapFT& in, float Tw2, bool conSalto) const;
    bool fuoriCampo(const QString& codice, float valore, float tolleranza = 0) const;

    platform::AppContext& m_ctx;
    ArchivioEvapFT& m_archivio;
    properties::clsFreon& m_freon;
    dao::Database m_dbListino;
    std::unique_ptr<dao::Recordset> m_rsListino;
    std::optional<dao::ReadTransaction> m_letturaListino;  // the run's price seeks in one read
    QHash<QString, QPair<float, float>> m_campi;  // ranges of the coded checks the rating applies
    float m_k = 0, m_cp = 0, m_rho = 0, m_mu = 0;   // fluid properties of the latest evaluation
    float m_vwmin = 0;
    float m_portataDerivata = 0;
    Modello m_corrente;
};

}  // namespace shelltube::evaporatori
