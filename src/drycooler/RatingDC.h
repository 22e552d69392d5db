#pragma once
// Rating of one dry cooler by the effectiveness / transfer-unit method: a fluid (water or a brine)
// in the tubes of a finned coil in a number of passes, air moved across the coil by the fans.
//
// The rating reads the model's catalogue values from ModelloDC and everything about the duty from
// CondizioniDC (the margin and the required outlet temperature of the input form included), so it
// runs without a window. Units: capacities W, flows m3/h, temperatures degC, pressure drops kPa,
// velocities m/s, lengths as the catalogue stores them (mm), single precision as the catalogue.
//
// Tube side: turbulent (Re >= 2000) Dittus-Boelter, Nu = 0.023 Re^0.8 Pr^0.4; laminar, the
// developing-flow form Nu = 1.86 (Re Pr Di / L)^(1/3) with both lengths in metres, never below
// the fully developed 3.66. Overall U = 1 / (1 / (Ke Oe) + coeffKGlobale / hi) on the finned
// surface St. Effectiveness of the counterflow arrangement (a cross-counterflow coil of two
// or more passes), with its limit NTU / (1 + NTU) for equal capacity rates. Pressure drop
// 0.224 Re^-0.24 rho v^2 (L / Di) in kPa with L / Di as a plain ratio (both in mm, the 10^-3
// making kPa of Pa).

#include <QString>
#include <QtGlobal>

namespace platform {
struct AppContext;
}
namespace dao {
class Recordset;
}

namespace drycooler {

/** The catalogue values of one model (one DatiTec row) that the rating and the run read. */
struct ModelloDC {
    QString Mod;                       // catalogue key
    qint16 Tipo = 1;                   // 1 "W", 0 "G", -1 single-phase
    float Ranghi = 0;                  // tube rows
    float TubiR = 0;                   // tubes per row
    float Serie = 0;                   // catalogue passes
    float DiamI = 0;                   // tube inside diameter, mm
    float LPacco = 0;                  // tube length of one pass, mm
    float Ke = 0;                      // air-side coefficient, W/(m2 K)
    float Oe = 0;                      // surface efficiency
    float coeffKGlobale = 0;           // factor of the tube-side resistance
    float St = 0;                      // finned surface, m2
    float V = 0;                       // air flow, m3/h
    float LS = 0;                      // sound power level, dB(A)
    QString codProdotto;               // price-list code (horizontal)
    QString BMP;                       // drawing key
    float A = 0, C = 0, D = 0, E = 0;  // dimensions for the sound surface, mm
};

/** The current row of a DatiTec recordset (numeric fields: Null, empty or text read as 0). */
ModelloDC leggiModello(const dao::Recordset& rs);

/** Fluid properties at the mean temperature, SI units. */
struct ProprietaFluido {
    float rho = 0;  // kg/m3
    float mu = 0;   // Pa s
    float cp = 0;   // J/(kg K)
    float k = 0;    // W/(m K)
    bool valide() const { return rho > 0 && mu > 0 && cp > 0 && k > 0; }
};

/** The duty and the limits of one rating. */
struct CondizioniDC {
    float Qw = 0;  // fluid flow, m3/h
    ProprietaFluido fluido;
    float altitudine = 0;  // m
    float Twi = 0;         // fluid inlet, degC
    float Ta = 0;          // air inlet, degC
    float dpMax = 0;       // highest fluid pressure drop, kPa
    float Lp = 0;          // sound pressure level of the model at the listening distance, dB(A)
    float LsMax = 0;       // highest sound pressure level, dB(A)
    float Qreq = 0;        // required capacity, W
    float margine = 0;     // margin of the input form, %
    float Two = 0;         // required fluid outlet, degC
};

/** What a rating gives. `calcolato` is false when the model or the duty lies outside what the
 *  rating is defined for (fewer tubes than passes, a catalogue value or the flow not positive,
 *  fluid properties missing, a result that is not a finite number): then nothing else is set.
 *  Otherwise every value is set, also for a rejected model (the run steers the pass count by the
 *  pressure drop of a rejected rating), and `accettato` says whether all the limits hold. */
struct RisultatoDC {
    bool calcolato = false;
    bool accettato = false;
    qint16 circuiti = 0;
    float Qcalc = 0;    // capacity, W
    float dp = 0;       // fluid pressure drop, kPa
    float v = 0;        // fluid velocity, m/s
    float riserva = 0;  // capacity reserve against Qreq, %
    float Tout = 0;     // fluid outlet, degC
    float Tau = 0;      // air outlet, degC
    float epsilon = 0;  // effectiveness
    float NTU = 0;
};

/** Lowest fluid velocity an accepted rating may have, m/s. */
constexpr float kVelocitaMinima = 0.45f;
/** Largest distance of the fluid outlet from the required one, K. */
constexpr float kScartoUscita = 1.5f;
/** Largest capacity reserve, %. */
constexpr float kRiservaMassima = 30.0f;

/** Effectiveness of the counterflow arrangement; Cr = Cmin / Cmax in 0..1. Equal rates (and Cr
 *  within 1e-4 of 1, where the general form loses its digits) take the limit NTU / (1 + NTU). */
double efficaciaControcorrente(double NTU, double Cr);

/** Air density at an altitude, kg/m3: 1.2 (1 - 2.26e-5 z)^4.256. */
float densitaAria(float altitudine);

/** Rates `m` with `passi` passes (its tube count `tubi`) for the duty `c`. */
RisultatoDC calcoloScambioDC(const ModelloDC& m, qint16 tubi, qint16 passi, const CondizioniDC& c);

/** The properties of fluid `fluido` at mean temperature `Tm` (degC), from the fluid database
 *  opened by the caller; not valide() where the fluid's table does not reach. */
ProprietaFluido proprietaFluidoDC(platform::AppContext& ctx, qint16 fluido, float Tm);

/** The duty of a rating: the fluid and its flow (m3/h), fluid and air inlets (degC), altitude
 *  (m); the limits a run tests stay 0 for the caller to set. */
CondizioniDC condizioniDC(const ProprietaFluido& fluido, float Qw, float Twi, float Ta, float altitudine);

/** Flow and capacity of the fluid (W, m3/h; cp J/(kg K), dT K, rho kg/m3): with Q > 0 the flow is
 *  computed from it, otherwise the capacity from the flow. */
void getQwQt(float& Q, float& Qw, float cp, float dT, float rho);

/** Catalogue passes and tube count of a model, each rounded half to even. */
void getTubiDC(const ModelloDC& m, qint16& serie, qint16& tubi);

}  // namespace drycooler
