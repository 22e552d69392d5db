#pragma once
// The condenser rating of the water-cooled shell-and-tube condensers: refrigerant condensing on
// the shell side, water (or a brine) in the tubes in one or more passes, rated by temperatures
// (outlet given) or by flow (the outlet follows). The desuperheater rating reads the same water
// side and capacity window (DatiComuniFT).
//
// The ratings compute in single precision like the catalogue's published method; every loop is
// bounded, and a model whose rating does not converge, whose pressure drop cannot be computed or
// whose price is missing from the price list is dropped: no row ever shows a made-up value.

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {
class clsSel;
}

namespace shelltube::condensatori {

class CondensatoriFT;

/** What the condenser and the desuperheater ratings both read: the water side, the capacity
 *  window and the models to rate. */
struct DatiComuniFT {
    short fluido = 0;            // water-side fluid code (18: sea water)
    float portata = 0;           // water flow, l/h (flow variant); 0: each model at its nominal flow
    float Tc = 0;                // condensing temperature, degC
    float QtMin = 0, QtMax = 0;  // capacity window, kW (a desuperheater's QtMax 0: no window)
    float Q = 0;                 // the duty, kW (0: none)
    double Rf = 0;               // water-side fouling resistance, m2 K/W
    QStringList modelli;         // the selected models of the series
    QString serie;
    int posPassi = 0;  // position of the pass option, 0 or 1
};

/** What the condenser rating reads: the inputs of the selection run and of the input form. */
struct DatiCondensatore : DatiComuniFT {
    float Tw1 = 0;                  // water inlet, degC
    float Tw2 = 0;                  // water outlet, degC (temperature variant; seed of the flow variant)
    float Tgas = 0;                 // discharge temperature, degC
    float dh = 0;                   // condensing enthalpy difference of the refrigerant, kcal/kg
    float sottoraffreddamento = 0;  // K
    QString refrigerante;           // as listed ("R22", "R134a", ...)
    qint16 valorePassi = 0;         // pass count the option shows
    float QtRichiesta = 0;          // required capacity of the row writer's margin (0: "-")
};

/** What a rating call leaves besides its rows. */
struct EsitoCondensatore {
    int righe = 0;                         // rows written by this call
    float Q = 0;                           // working capacity of the last model rated
    float Tw2 = 0;                         // flow variant: outlet of the last model rated
    std::optional<float> portataDerivata;  // temperature variant with a required capacity: m3/h
    int scartatiPortata = 0;               // flow variant: models skipped for no capacity or too high a flow
};

/** Iteration bound of the temperature variant (the flow variant stops after 101). */
constexpr int kMaxIterazioniTw = 200;
constexpr int kMaxIterazioniQw = 101;

/** Temperature variant: water inlet and outlet given. With a required capacity the water flow
 *  follows from it and the models are rated by the flow variant at that flow. */
EsitoCondensatore calcoloCondFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiCondensatore& d);
/** Flow variant: water inlet and flow given (0: each model at its nominal flow). */
EsitoCondensatore calcoloCondFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiCondensatore& d);

}  // namespace shelltube::condensatori
