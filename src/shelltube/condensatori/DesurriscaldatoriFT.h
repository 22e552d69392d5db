#pragma once
// The desuperheaters of the condenser archive (series CK and CL): water heated in the tubes by the
// compressor's discharge gas on the shell side, from the discharge temperature down to
// condensing. Their rating with the outlet given (the flow follows) or the flow given (the outlet
// follows), their selection run and the size of their gas connections. Rows and grid are the
// condensers' (RigheCondFT.h).

#include "RatingCondFT.h"
#include "SelezioneCondFT.h"

#include <QString>

#include <optional>

namespace shell {
class clsSel;
}

namespace shelltube::condensatori {

class CondensatoriFT;

/** What the desuperheater rating reads (water heated in the tubes by the discharge gas; the duty
 *  Q is the compressor's absorbed power, the series "CK" or "CL"). */
struct DatiDesurriscaldatore : DatiComuniFT {
    float Tin = 0;         // water inlet, degC
    float Tout = 0;        // water outlet, degC (outlet variant)
    float Tsurr = 0;       // discharge temperature, degC
    double Mf = 0;         // refrigerant mass flow, kg/h
    float Qsensibile = 0;  // the gas's sensible heat from discharge down to condensing, kW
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
    double Mf = 0;          // refrigerant mass flow, kg/h
    float Qsensibile = 0;   // the gas's sensible heat down to condensing, kW
    double densitaGas = 0;  // vapour density of the refrigerant, kg/m3 (gas connections)
};

/** The desuperheater run: the refrigerant mass flow that rejects the compressor's capacity plus
 *  absorbed power from the discharge gas (at the condensing pressure) down to the liquid 5 K
 *  subcooled, in the chosen refrigerant's tables; the sensible heat it carries; the capacity window
 *  around the absorbed power; then the outlet or the flow variant. */
EsitoDesurriscaldatore calcoloDesurriscaldatori(CondensatoriFT& ft, shell::clsSel& sel,
                                                const InputDesurriscaldatore& in);

/** Gas inlet and outlet of a desuperheater for the refrigerant flow `Mf` (kg/h) at the vapour
 *  density `rho` (kg/m3): the bore for 15 m/s, taken up to the next copper size of 22, 28, 35,
 *  42, 54, 64 or 76 mm (a bound belongs to its own size), 89 mm above. No size when the density
 *  is not positive (no vapour data for the refrigerant) or the flow is negative. */
std::optional<int> diametroAttacchiDES(double Mf, double rho);
/** The same as the result window shows it: the size, or "-" without one. */
QString getDiametroAttacchiDES(double Mf, double rho);

}  // namespace shelltube::condensatori
