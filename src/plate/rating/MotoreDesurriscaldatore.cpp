// The plate rating engine, desuperheater rating.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

// What every step of the desuperheater's search reads: the condensing and discharge temperatures
// and the lowest gas outlet (degC), the refrigerant flow (kg/h), the gas-side coefficient
// (W/(m2 K)) and the plate-count factor.
struct clsScambiatoriPiastre::CondizioniDES {
    double Tc = 0, TScarico = 0, tgMin = 0;
    double m = 0;
    double aF = 0;
    float kNP = 0;
};

// The last step of the search on the gas outlet: the gas outlet and the fluid outlet (degC), the
// plates' capacity (W), the heat the gas gives up (W) and its enthalpy difference (kJ/kg), the
// fluid's velocity (m/s) and flow (l/h), and whether the plates and the gas met.
struct clsScambiatoriPiastre::PassoDES {
    double tg = 0, pot = 0, twout = 0;
    float Q = 0, DHDes = 0, v = 0, q = 0;
    bool convergente = false;
};

bool clsScambiatoriPiastre::rifiutaDES(DatiScambiatore& r, double Pa) {
    // A rejected candidate carries no result: nothing of an earlier rating shows through.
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
}

bool clsScambiatoriPiastre::desPossibile(const DatiScambiatore& r, double tgMin, double TScarico, double Pf,
                                         double Pa) const {
    // The gas leaves at tgMin at the lowest; it must be hotter than that when it comes in, the
    // compressor must run, the fluid must heat up (not cool down) and stay below the discharge
    // temperature, and a typed flow must lie within the pack's channel-flow window.
    const bool possibile =
        TScarico > tgMin && Pf + Pa > 0 && !(r.qw < 0) && r.Twin >= puntoCongelamento(*m_lavoro->fluido);
    if (r.qw > 0) return possibile && entroFinestra(*m_rigaDes, r.NC, r.qw * 1000);
    return possibile && r.Twout > r.Twin && r.Twout < TScarico;
}

void clsScambiatoriPiastre::caloreGasDES(const DatiScambiatore& r, const CondizioniDES& c, bool portataData,
                                         PassoDES& p) {
    // The heat the gas gives up from the discharge temperature down to p.tg goes into the fluid:
    // with the flow given it fixes the fluid outlet (properties at the fluid's mean temperature),
    // with the outlet given the fluid flow.
    properties::clsFluidi& w = *m_fluido;
    p.DHDes = m_freon->get_DHDes(c.Tc, p.tg, c.TScarico);
    p.Q = float(p.DHDes / 4.186 * c.m / 0.86);  // W
    if (portataData) {
        w.getParametriFluido(float((r.Twin + p.twout) / 2));
        p.twout = r.Twin + w.getDT(p.Q / 1000.0, p.q / 1000.0, r.Twin, w.CP, w.d);
        w.getParametriFluido(float((r.Twin + p.twout) / 2));
        p.twout = r.Twin + w.getDT(p.Q / 1000.0, p.q / 1000.0, r.Twin, w.CP, w.d);
    } else {
        p.q = float(w.getQw(p.Q, r.Twin, r.Twout, w.CP, w.d));  // Q in W: l/h
    }
    p.v = getVwPiastre(p.q / r.NC, r.Hm, r.L);
}

double clsScambiatoriPiastre::potenzaPiastreDES(const DatiScambiatore& r, const CondizioniDES& c, const PassoDES& p,
                                                float dT2) const {
    // The plates' capacity K S LMTD kNP, W, in counterflow: the gas enters at the discharge
    // temperature against the fluid outlet (dT2 > 0) and leaves at p.tg against the fluid inlet.
    // The fluid coefficient carries the same factor 0.475 either way of rating, so the two rate
    // the same exchanger.
    float dT1 = float(p.tg - r.Twin);
    if (dT1 == dT2) dT1 -= 0.01f;  // equal end differences: keep the logarithmic mean defined
    const float lmtd = mediaLogaritmica(dT1, dT2);
    const double aW = getAlfaAcqua(p.v) * 0.475;
    const float K = calcoloK(float(aW), float(c.aF), r.FSporc, 0);
    return K * r.S * lmtd * c.kNP;
}

clsScambiatoriPiastre::PassoDES clsScambiatoriPiastre::cercaUscitaGasDES(const DatiScambiatore& r,
                                                                         const CondizioniDES& c, bool portataData,
                                                                         float qData) {
    // Both ways of rating search the gas outlet temperature tg between tgMin and the discharge
    // temperature: when the plates carry more than the gas gives up down to tg the gas can be
    // cooled further (hi := tg), otherwise not (lo := tg).
    double lo = c.tgMin, hi = c.TScarico;
    PassoDES p;
    p.tg = lo;
    p.twout = r.Twout;
    p.q = qData;
    for (int iterazione = 0; iterazione < 21; ++iterazione) {
        p.tg = (lo + hi) / 2;
        caloreGasDES(r, c, portataData, p);
        const float dT2 = float(c.TScarico - p.twout);
        bool oltre = false;  // the plates carry more than the gas gives up down to tg
        if (dT2 > 0) {
            p.pot = potenzaPiastreDES(r, c, p, dT2);
            // Within 100 W, and within 0.5 % on small capacities, so that both ways land on
            // the same outlet.
            if (std::fabs(p.pot - p.Q) <= std::min(100.0, std::max(10.0, 0.005 * p.Q))) {
                p.convergente = true;
                break;
            }
            oltre = float(p.pot) > p.Q;
        } else {
            p.pot = 0;  // a fluid outlet at the discharge temperature: far too much heat for the plates
        }
        (oltre ? hi : lo) = p.tg;
        if (std::fabs(hi - lo) < 0.01) break;
    }
    return p;
}

bool clsScambiatoriPiastre::risultatiDES(DatiScambiatore& r, const CondizioniDES& c, const PassoDES& p,
                                         bool portataData, double rif, double Pa) {
    // A search that misses by less than 5000 W is kept (the plates can take more than the gas
    // gives down to tgMin), with the gas-side heat of its last step as the capacity: flow, fluid
    // and gas outlets and refrigerant flow all follow from that step.
    properties::clsFluidi& w = *m_fluido;
    if (!(std::isfinite(p.pot) && std::isfinite(p.Q) && p.Q > 0 && (p.convergente || std::fabs(p.pot - p.Q) < 5000)) ||
        !(p.twout < c.TScarico))
        return rifiutaDES(r, Pa);
    const double flussoM3h = portataData ? p.q / 1000.0 : w.getQw(p.Q / 1000.0, r.Twin, r.Twout, w.CP, w.d);
    // The flow the outlet asks for is held to the channel-flow window as a typed one is: a pack
    // listed at a flow its correlations do not cover would be refused when that flow is typed.
    if (!portataData && !entroFinestra(*m_rigaDes, r.NC, flussoM3h * 1000)) return rifiutaDES(r, Pa);
    r.Pot = p.Q / 1000.0;
    if (portataData) r.Twout = p.twout;
    r.Tc1 = float(p.tg);

    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, flussoM3h) * correzioneViscosita(rif, w, 1);
    r.Marg = margine(r.Pot, Pa);
    r.qFreon = finitoOZero(r.Pot * 860 / (p.DHDes / 4.186));
    const double area = (r.Hm / 1000.0) * (r.L / 1000.0);
    float vi = 0, vu = 0;
    r.vFreon = finitoOZero(getVelFreonCanale(c.TScarico, c.Tc, 3, r.qFreon / r.NC, kVapore, vi, vu, area));
    r.vAcqua = p.v;
    r.qw = flussoM3h * 1000;
    r.accettato = true;
    return true;
}

bool clsScambiatoriPiastre::calcoloDesurriscaldatore(const QString& refr, double Tc, double TScarico, double Pf,
                                                     double Pa) {
    DatiScambiatore& r = m_des;
    if (!m_rigaDes->trovato) {
        azzeraRisultati(r);
        r.Tc1 = 0;
        return false;
    }
    // The gas leaves at the condensing temperature at the lowest, and half a kelvin above the
    // fluid inlet.
    CondizioniDES c;
    c.Tc = Tc;
    c.TScarico = TScarico;
    c.tgMin = r.Twin + 0.5 > Tc ? r.Twin + 0.5 : Tc;
    if (!desPossibile(r, c.tgMin, TScarico, Pf, Pa)) return rifiutaDES(r, Pa);

    m_fluido = m_lavoro->fluido.get();
    const double rif = rapportoAcquaRiferimento();
    c.kNP = fattoreNPiastre(r.NPiastre);
    // Refrigerant flow of the compressor: the heat the condenser rejects (delivered capacity
    // plus absorbed power) over a condenser enthalpy difference at fixed reference conditions
    // (evaporating 2 degC, superheat 5 K, subcooling 5 K).
    double tsurrRif = 0;
    const float DHC = m_freon->get_DHCond(2, 5, Tc, 5, tsurrRif);
    c.m = (Pf + Pa) * 860 / (DHC / 4.186);  // kg/h
    c.aF = getAlfaFreonDES(refr, Tc, TScarico);

    // With the flow given the rating works in l/h without the capacity correction.
    const bool portataData = r.qw > 0;
    const float qData = portataData ? float(r.qw * 1000 / r.kCorr) : 0.0f;  // l/h
    if (portataData) r.qw = qData;
    const PassoDES p = cercaUscitaGasDES(r, c, portataData, qData);
    return risultatiDES(r, c, p, portataData, rif, Pa);
}

}  // namespace plate
