// The plate rating engine, desuperheater rating.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

bool clsScambiatoriPiastre::calcoloDesurriscaldatore(const QString& refr, double Tc, double TScarico, double Pf,
                                                     double Pa) {
    DatiScambiatore& r = m_des;
    if (!m_rigaDes->trovato) {
        azzeraRisultati(r);
        r.Tc1 = 0;
        return false;
    }
    // A rejected candidate carries no result: nothing of an earlier rating shows through.
    auto rifiuta = [&] {
        r.Pot = 0;
        r.qw = 0;
        r.dpw = 0;
        r.qFreon = 0;
        r.Tc1 = 0;
        r.vAcqua = 0;
        r.vFreon = 0;
        r.Marg = margine(0, Pa);
        r.accettato = false;
        return false;
    };
    const bool portataData = r.qw > 0;
    // The gas leaves at the condensing temperature at the lowest, and half a kelvin above the
    // fluid inlet; it must be hotter than that when it comes in, the compressor must run, the
    // fluid must heat up (not cool down) and stay below the discharge temperature, and a typed
    // flow must lie within the pack's channel-flow window.
    const double tgMin = r.Twin + 0.5 > Tc ? r.Twin + 0.5 : Tc;
    bool possibile = TScarico > tgMin && Pf + Pa > 0 && !(r.qw < 0) && r.Twin >= puntoCongelamento(*m_lavoro->fluido);
    if (portataData)
        possibile = possibile && entroFinestra(*m_rigaDes, r.NC, r.qw * 1000);
    else
        possibile = possibile && r.Twout > r.Twin && r.Twout < TScarico;
    if (!possibile) return rifiuta();

    m_fluido = m_lavoro->fluido.get();
    properties::clsFluidi& w = *m_fluido;
    const double rif = rapportoAcquaRiferimento();
    const float kNP = fattoreNPiastre(r.NPiastre);
    // Refrigerant flow of the compressor: the heat the condenser rejects (delivered capacity
    // plus absorbed power) over a condenser enthalpy difference at fixed reference conditions
    // (evaporating 2 degC, superheat 5 K, subcooling 5 K).
    double tsurrRif = 0;
    const float DHC = m_freon->get_DHCond(2, 5, Tc, 5, tsurrRif);
    const double m = (Pf + Pa) * 860 / (DHC / 4.186);  // kg/h
    const double aF = getAlfaFreonDES(refr, Tc, TScarico);
    const double area = (r.Hm / 1000.0) * (r.L / 1000.0);

    // Both ways of rating search the gas outlet temperature tg between tgMin and the discharge
    // temperature, in counterflow: the gas enters at the discharge temperature against the fluid
    // outlet and leaves at tg against the fluid inlet. The heat the gas gives up down to tg goes
    // into the fluid; with the outlet given it fixes the fluid flow, with the flow given the
    // fluid outlet. The plates' capacity K S LMTD kNP then says whether the gas can be cooled
    // further (hi := tg) or not (lo := tg). The fluid coefficient carries the same factor 0.475
    // either way, so the two ways rate the same exchanger.
    const float qData = portataData ? float(r.qw * 1000 / r.kCorr) : 0.0f;  // l/h
    if (portataData) r.qw = qData;
    double lo = tgMin, hi = TScarico;
    double tg = lo, pot = 0, twout = r.Twout;
    float Q = 0, DHDes = 0, v = 0, q = qData;
    bool convergente = false;
    for (int iterazione = 0; iterazione < 21; ++iterazione) {
        tg = (lo + hi) / 2;
        DHDes = m_freon->get_DHDes(Tc, tg, TScarico);
        Q = float(DHDes / 4.186 * m / 0.86);  // W
        if (portataData) {
            // The fluid outlet of that heat, properties at the fluid's mean temperature.
            w.getParametriFluido(float((r.Twin + twout) / 2));
            twout = r.Twin + w.getDT(Q / 1000.0, q / 1000.0, r.Twin, w.CP, w.d);
            w.getParametriFluido(float((r.Twin + twout) / 2));
            twout = r.Twin + w.getDT(Q / 1000.0, q / 1000.0, r.Twin, w.CP, w.d);
        } else {
            q = float(w.getQw(Q, r.Twin, r.Twout, w.CP, w.d));  // Q in W: l/h
        }
        v = getVwPiastre(q / r.NC, r.Hm, r.L);
        float dT1 = float(tg - r.Twin);
        const float dT2 = float(TScarico - twout);
        bool oltre = false;  // the plates carry more than the gas gives up down to tg
        if (dT2 > 0) {
            if (dT1 == dT2) dT1 -= 0.01f;  // equal end differences: keep the logarithmic mean defined
            const float lmtd = mediaLogaritmica(dT1, dT2);
            const double aW = getAlfaAcqua(v) * 0.475;
            const float K = calcoloK(float(aW), float(aF), r.FSporc, 0);
            pot = K * r.S * lmtd * kNP;
            // Within 100 W, and within 0.5 % on small capacities, so that both ways land on
            // the same outlet.
            if (std::fabs(pot - Q) <= std::min(100.0, std::max(10.0, 0.005 * Q))) {
                convergente = true;
                break;
            }
            oltre = float(pot) > Q;
        } else {
            pot = 0;  // a fluid outlet at the discharge temperature: far too much heat for the plates
        }
        (oltre ? hi : lo) = tg;
        if (std::fabs(hi - lo) < 0.01) break;
    }
    // A search that misses by less than 5000 W is kept (the plates can take more than the gas
    // gives down to tgMin), with the gas-side heat of its last step as the capacity: flow, fluid
    // and gas outlets and refrigerant flow all follow from that step.
    if (!(std::isfinite(pot) && std::isfinite(Q) && Q > 0 && (convergente || std::fabs(pot - Q) < 5000)) ||
        !(twout < TScarico))
        return rifiuta();
    const double flussoM3h = portataData ? q / 1000.0 : w.getQw(Q / 1000.0, r.Twin, r.Twout, w.CP, w.d);
    // The flow the outlet asks for is held to the channel-flow window as a typed one is: a pack
    // listed at a flow its correlations do not cover would be refused when that flow is typed.
    if (!portataData && !entroFinestra(*m_rigaDes, r.NC, flussoM3h * 1000)) return rifiuta();
    r.Pot = Q / 1000.0;
    if (portataData) r.Twout = twout;
    r.Tc1 = float(tg);

    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, flussoM3h) * correzioneViscosita(rif, w, 1);
    r.Marg = margine(r.Pot, Pa);
    r.qFreon = finitoOZero(r.Pot * 860 / (DHDes / 4.186));
    float vi = 0, vu = 0;
    r.vFreon = finitoOZero(getVelFreonCanale(TScarico, Tc, 3, r.qFreon / r.NC, kVapore, vi, vu, area));
    r.vAcqua = v;
    r.qw = flussoM3h * 1000;
    r.accettato = true;
    return true;
}

}  // namespace plate
