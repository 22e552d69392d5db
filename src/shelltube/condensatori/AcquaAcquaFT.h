#pragma once
// The shell-and-tube water/water exchangers of the condenser archive (series RK and RL): one
// liquid in the tubes, the other across the baffles of the shell. Their rating by temperatures
// (all four given) and by flows (for each side its flow or its outlet), the baffle count, the
// shell-side velocity and pressure drop, the result rows and grid, the selection run of the input
// form and the size of the shell-side water connection.
//
// Like the condenser rating the numbers are single precision; every loop is bounded, a model
// that does not converge, breaks a limit or has no price is dropped, and an impossible duty (no
// temperature change on a side, streams that do not exchange heat in opposite directions, a
// temperature cross in counter-flow) lists nothing.

#include "shelltube/condensatori/CondensatoriFT.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shelltube::condensatori {

// --- shell side ---

/** The shell geometry the water/water rating reads from a model (lengths mm). */
struct GeometriaMantello {
    int A = 0;             // overall length
    int K = 0;             // water box length: A - K - 200 is shared among the baffle spaces
    float C = 0;           // shell outside diameter
    float SpMantello = 0;  // shell wall
    int NTubi1 = 0;        // tubes across the cross-flow section
    float DiametroTubi = 0;
    float Nc = 0;          // tube rows crossed in cross-flow
    float Ncw = 0;         // tube rows in each baffle window
};

/** Shell cross-flow velocity, m/s, of `portata` l/h through the section left by the tubes over
 *  one baffle space `passo` (mm). 0 when the section is not positive. */
float velMantelloWW(double portata, double C, double DiametroTubi, double SpMantello, int NTubi1, double passo);

/** Baffle count of a duty's shell flow: the fewest of 3, 5, 7, ... 99 baffles sharing A - K - 200
 *  whose spacing gives a shell velocity above 1.5 m/s, the spacing kept buildable, no closer
 *  than max(a fifth of the shell's bore C - 2 SpMantello, 50 mm) (the most baffles that bound
 *  allows when none reaches 1.5 m/s); `*velocita` and `*passo` receive that velocity and
 *  spacing. 0 (outputs untouched) for a model without a length A. */
qint16 calcolaSettiWW(int A, int K, double portata, int NTubi1, double* velocita, double C, double SpMantello,
                      double DiametroTubi, double* passo);

/** Shell-side pressure drop, kPa, of `portata` m3/h of a liquid of density rho (kg/m3) and
 *  viscosity mu (Pa s) across `setti` baffles at spacing `passo` (mm); `fAttrito` is the archive's
 *  friction factor. No value when the inputs cannot give one. */
std::optional<float> dpMantelloWW(double portata, float rho, float mu, const GeometriaMantello& g, double passo,
                                  qint16 setti, float fAttrito);

/** Size of the shell-side water connection for `portata` m3/h: the bore for 2 m/s against the
 *  standard sizes 1 1/4", 1 1/2", 2", 2 1/2", 3" (written as the catalogue writes the tube-side
 *  ones), then 114.3 and 141.3 mm. */
QString getDiametroAttacchiWW(double portata);

// --- rating ---

/** What both water/water variants read. Temperatures degC, flows l/h, capacities kW. */
struct DatiAcquaAcqua {
    short fluidoTubi = 0;       // fluid codes of the fluid list (18: sea water)
    short fluidoMantello = 0;
    double Tt1 = 0, Tt2 = 0;    // tube side: inlet, outlet (typed, or the flow variant's guess)
    double Mt = 0;              // tube flow, l/h; flow variant: 0 = not given
    double Tm1 = 0, Tm2 = 0;    // shell side
    double Mm = 0;              // shell flow, l/h; 0 = not given
    double QtMin = 0, QtMax = 0;  // capacity window of the flow variant
    double Qt = 0;              // temperature variant: required capacity (0: none)
    double Rf = 0;              // total fouling, m2 K/W
    QStringList modelli;        // the models to rate, in list order
    QString serie;              // "RK" or "RL"
    qint16 passi = 0;           // pass count of the chosen option
};

struct EsitoAcquaAcqua {
    int righe = 0;
    /** Models whose balance did not settle (none: each is settled by halving at the last). */
    int irrisolti = 0;
    /** Temperature variant with a required capacity: the tube flow it derived, m3/h. */
    std::optional<double> portataTubiDerivata;
};

/** The limits of the archive's Default record: the tube velocity window (m/s), the shell
 *  pressure drop limit (kPa) and the friction factor of the shell pressure drop. */
struct LimitiWW {
    float vtMin = 0, vtMax = 0, dpmMax = 0, fAttrito = 0;
};
/** The variant that judges a rated model. */
enum class VarianteWW {
    Temperature,  // the temperature variant's own loop (no required capacity)
    Portate,      // the flow variant, and the temperature variant with a required capacity
};
/** Whether a rated model meets the limits: the tube velocity strictly inside the window; the
 *  shell pressure drop strictly under dpmmax in the temperature variant, up to it in the flow
 *  variant. */
bool neiLimitiWW(const LimitiWW& lim, VarianteWW variante, float vt, float dpm);

/** Iteration bounds: the temperature variant's damped loop and the flow variant's bracketed one. */
constexpr int kMaxIterazioniWWTw = 200;
constexpr int kMaxIterazioniWWQw = 200;

/** Temperature variant: every model at the four temperatures; with a required capacity the tube
 *  flow follows from it and the models are rated by the flow variant. */
EsitoAcquaAcqua calcoloWWFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiAcquaAcqua& d);
/** Flow variant: a given flow fixes its side's outlet, a given outlet its side's flow. */
EsitoAcquaAcqua calcoloWWFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiAcquaAcqua& d);

/** Writes one row (nSel) with every number as the grid shows it; false when the list is full. */
bool salvaSelezioneWWFT(CondensatoriFT& ft, shell::clsSel& sel, const QString& serie, const QString& modello,
                        double QtRic, double Qn, double Tt2, double Mt, double vt, double Dpt, double Tm2, double Mm,
                        double vm, double Dpm, qint16 setti, double prezzo);

/** The 13 result-grid columns of a water/water row (famiglia::riempiGriglia): full code,
 *  capacity, margin, tube outlet, flow, velocity, pressure drop, shell outlet, flow, velocity,
 *  pressure drop, baffles, list price; the numbers as the row writer cut them. */
const famiglia::ColonneGriglia& colonneWWFT();

// --- selection run of the input form ---

struct InputAcquaAcqua {
    short fluidoTubi = 0;
    short fluidoMantello = -1;  // -1: none chosen (refused)
    double Tt1 = 0;
    bool conTt2 = false;        // the tube outlet box holds text
    double Tt2 = 0;
    double Mt = 0;              // m3/h as typed, 0 when empty
    double Tm1 = 0;
    bool conTm1 = true;         // the shell inlet box holds text
    bool conTm2 = false;
    double Tm2 = 0;
    double Mm = 0;              // m3/h
    double QtRichiesta = 0;     // kW, 0 when empty
    bool conRichiesta = false;  // the capacity box holds text (empty: the offer stores none)
    double margine = 10;        // %
    double RfTubi = 0, RfMantello = 0;
    QStringList modelli;
    QString serie;
    qint16 passi = 0;
};

/** Why an input cannot be rated (checked before anything else). A side with neither its outlet
 *  nor its flow is rated from its guessed outlet (uscitePresunte); with an outlet left empty the
 *  capacity follows from a flow, so one side at least must give its flow. */
enum class RifiutoWW {
    Nessuno,
    FluidoMantello,   // no shell-side fluid chosen
    SenzaPortata,     // an outlet left empty and neither flow typed: nothing fixes the capacity
};
RifiutoWW rifiutoInput(const InputAcquaAcqua& in);

/** The outlet temperatures the rating starts from: typed ones as typed, the others guessed (the
 *  warm stream cools by 5 K, the other side by the opposite of its partner's change). */
void uscitePresunte(const InputAcquaAcqua& in, double* Tt2, double* Tm2);

/** The run: capacity window (-10 % .. +margin, 10000 kW without a required capacity), the sum of
 *  both fouling factors, then the temperature variant when both outlets are typed, otherwise the
 *  flow variant from the guessed outlets. A refused input (rifiutoInput) rates nothing. */
EsitoAcquaAcqua calcoloScambiatoriWW(CondensatoriFT& ft, shell::clsSel& sel, const InputAcquaAcqua& in);

}  // namespace shelltube::condensatori
