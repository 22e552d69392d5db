/*
 * Prepares the condenser rating from the input form's values and hands it to the temperature or
 * the flow variant. It sets the refrigerant on clsFreon before asking for its condensing enthalpy
 * difference. It stores the R22 reference and the pass count on the archive, builds the capacity
 * window and the DatiCondensatore, and copies the variant's row and skip counts into the result.
 */
#include "SelezioneCondFT.h"
#include "CondensatoriFT.h"

#include "platform/AppContext.h"
#include "properties/Refrigeranti.h"
#include "properties/clsFreon.h"

#include <cmath>

namespace shelltube::condensatori {

DatiComuniFT datiComuni(const InputComuneFT& in, float QtMin, float QtMax, float Q) {
    DatiComuniFT d;
    d.fluido = in.fluido;
    // The form gives m3/h and the rating reads l/h: 12.5 becomes 12500.
    d.portata = in.portata * 1000.0f;
    d.Tc = in.Tc;
    d.QtMin = QtMin;
    d.QtMax = QtMax;
    d.Q = Q;
    d.Rf = in.Rf;
    d.modelli = in.modelli;
    d.serie = in.serie;
    d.posPassi = in.posPassi;
    return d;
}

EsitoSelezione calcoloCondFasciTubieri(CondensatoriFT& ft, shell::clsSel& sel, const InputCondensatore& in) {
    EsitoSelezione esito;
    platform::AppContext& ctx = ft.ctx();
    properties::clsFreon& freon = ft.freon();
    freon.setFreon(in.refrigerante);
    const float dh = freon.get_DHCond1(2.0, 0, in.Tc, in.sottoraffreddamento, in.Tgas) / 4.186f;

    // The lower bound is 90% of the required capacity: 50 kW gives 45.
    const float QtMin = in.QtRichiesta - in.QtRichiesta * 10.0f / 100.0f;
    // The upper bound adds the margin: 50 kW at 10% gives 55.
    float QtMax = in.margine * in.QtRichiesta / 100.0f + in.QtRichiesta;
    // With no required capacity both bounds come out 0, and the window becomes 0 to 10000 kW.
    if (QtMax == 0) QtMax = 10000.0f;

    double hv = 0;
    const double hl = properties::Refrigeranti::getEntalpieMiscela(ctx, QStringLiteral("R22"), 2.0, in.Tgas - in.Tc,
                                                                   in.Tc, in.sottoraffreddamento, hv);
    // The same unit change as dh above, with its divisor taken as 4186.8.
    ft.dhRifR22 = (hv - hl) / 4186.8;
    // An unset pass count is treated as one pass.
    ft.nPassi = ft.nPassi > 0 ? ft.nPassi : 1;

    DatiCondensatore d;
    // Fills only the shared base part; the condenser fields follow.
    static_cast<DatiComuniFT&>(d) = datiComuni(in, QtMin, QtMax, in.QtRichiesta);
    d.Tw1 = in.Tw1;
    // Without an outlet the flow variant runs, and Tw2 stays 0.
    d.Tw2 = in.conUscita ? in.Tw2 : 0.0f;
    d.Tgas = in.Tgas;
    d.dh = dh;
    d.sottoraffreddamento = in.sottoraffreddamento;
    d.refrigerante = in.refrigerante;
    d.valorePassi = ft.nPassi;
    d.QtRichiesta = in.QtRichiesta;
    // A non-positive or NaN reference, or a non-finite dh, returns an empty result, with no rows
    // and no derived flow.
    if (!(ft.dhRifR22 > 0) || !std::isfinite(dh)) return esito;

    const EsitoCondensatore e = in.conUscita ? calcoloCondFT_Tw(ft, sel, d) : calcoloCondFT_Qw(ft, sel, d);
    esito.righe = e.righe;
    esito.portataDerivata = e.portataDerivata;
    esito.scartatiPortata = e.scartatiPortata;
    return esito;
}

}  // namespace shelltube::condensatori
