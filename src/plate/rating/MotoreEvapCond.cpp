// The plate rating engine, evaporator and condenser ratings.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

bool clsScambiatoriPiastre::calcoloEvaporatore(const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                                               double capRichiesta) {
    return calcoloEvapCnd(false, refr, Te, DTSurr, Tc, DTSub, capRichiesta);
}

bool clsScambiatoriPiastre::calcoloCondensatore(const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                                                double capRichiesta) {
    return calcoloEvapCnd(true, refr, Te, DTSurr, Tc, DTSub, capRichiesta);
}

bool clsScambiatoriPiastre::evapCndPossibile(bool cnd, const DatiScambiatore& r, const RigaModello& riga, double Te,
                                             double Tc) const {
    // Inputs no exchanger can meet are refused before any search: the water must enter on the
    // right side of the refrigerant temperature and, with the outlet given, cool down in an
    // evaporator (heat up in a condenser) without crossing it. A typed flow must lie within the
    // pack's channel-flow window, where the correlations hold. (Written so that a temperature
    // that is no number refuses too.)
    const double gelo = puntoCongelamento(*m_lavoro->fluido);
    const bool possibile = (cnd ? r.Twin < Tc : r.Twin > Te) && r.Twin >= gelo;
    if (r.qw > 0) return possibile && entroFinestra(riga, r.NC, r.qw * 1000);
    return possibile && !(r.qw < 0) && r.Twout >= gelo &&
           (cnd ? r.Twout > r.Twin && r.Twout < Tc : r.Twout < r.Twin && r.Twout > Te);
}

clsScambiatoriPiastre::PassoRicerca clsScambiatoriPiastre::cercaUscitaAcqua(bool cnd, DatiScambiatore& r, double Te,
                                                                           double Tc, double af, float kNP) {
    // Flow given: bisection on the water outlet temperature between the refrigerant temperature
    // and the water inlet. The bracket closes far below the 0.01 K a large flow would leave
    // unbalanced (0.01 K of 30 m3/h of water is some 350 W).
    properties::clsFluidi& w = *m_fluido;
    PassoRicerca p;
    r.qw = r.qw * 1000 / r.kCorr;
    p.q = float(r.qw);
    p.vw = getVwPiastre(p.q / r.NC, r.Hm, r.L);
    float lo = cnd ? float(r.Twin) : float(Te);
    float hi = cnd ? float(Tc) : float(r.Twin);
    float ti = lo;
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        ti = (hi + lo) / 2;
        w.getParametriFluido(float((ti + r.Twin) / 2));
        const float dT1 = cnd ? float(Tc - r.Twin) : float(r.Twin - Te);
        const float dT2 = cnd ? float(Tc - ti) : float(ti - Te);
        const float lmtd = mediaLogaritmica(dT1, dT2);
        const double aw = getAlfaAcqua(p.vw);
        const float K = calcoloK(float(aw), float(af), r.FSporc, 0);
        p.pot = K * r.S * lmtd * kNP;
        p.G = float(w.getQt(p.q, ti, r.Twin, w.CP, w.d));
        if (std::fabs(p.pot - p.G) <= 10) {
            p.convergente = true;
            break;
        }
        // More capacity than the water carries: the outlet moves away from the inlet.
        const bool oltre = float(p.pot) >= p.G;
        if (cnd)
            (oltre ? lo : hi) = ti;
        else
            (oltre ? hi : lo) = ti;
        if (std::fabs(hi - lo) < 1e-4f) break;
    }
    r.Twout = ti;
    return p;
}

clsScambiatoriPiastre::PassoRicerca clsScambiatoriPiastre::cercaPortataAcqua(bool cnd, const DatiScambiatore& r,
                                                                            const RigaModello& riga, double Te,
                                                                            double Tc, double af, float kNP) {
    // Outlet given: bisection on the flow within the model's flow window.
    properties::clsFluidi& w = *m_fluido;
    PassoRicerca p;
    float qmin = float(riga.qwmin * r.NC);
    float qmax = float(riga.qwmax * r.NC);
    const float dT1 = cnd ? float(Tc - r.Twin) : float(r.Twin - Te);
    const float dT2 = cnd ? float(Tc - r.Twout) : float(r.Twout - Te);
    const float lmtd = mediaLogaritmica(dT1, dT2);
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        p.q = (qmax + qmin) / 2;
        p.vw = getVwPiastre(p.q / r.NC, r.Hm, r.L);
        const double aw = getAlfaAcqua(p.vw);
        p.G = float(w.getQt(p.q, r.Twout, r.Twin, w.CP, w.d));
        const float K = calcoloK(float(aw), float(af), r.FSporc, 0);
        p.pot = K * r.S * lmtd * kNP;
        if (std::fabs(p.pot - p.G) <= 10) {
            p.convergente = true;
            break;
        }
        if (float(p.pot) >= p.G)
            qmin = p.q;  // the plates carry more: more water is needed
        else
            qmax = p.q;
        if (qmax - qmin < 0.1f) break;
    }
    return p;
}

bool clsScambiatoriPiastre::calcoloEvapCnd(bool cnd, const QString& refr, double Te, double DTSurr, double Tc,
                                           double DTSub, double capRichiesta) {
    DatiScambiatore& r = cnd ? m_cnd : m_evap;
    const RigaModello& riga = cnd ? *m_rigaCnd : *m_rigaEvap;
    if (!riga.trovato) {
        azzeraRisultati(r);
        return false;
    }
    if (!evapCndPossibile(cnd, r, riga, Te, Tc)) {
        azzeraRisultati(r);
        r.Marg = margine(0, capRichiesta);
        return false;
    }
    m_fluido = m_lavoro->fluido.get();
    properties::clsFluidi& w = *m_fluido;
    const double rif = rapportoAcquaRiferimento();
    const float kNP = fattoreNPiastre(r.NPiastre);
    double TSurr = 0;
    const float DH =
        cnd ? m_freon->get_DHCond(Te, DTSurr, Tc, DTSub, TSurr) : m_freon->get_DHEvap(Te, DTSurr, Tc, DTSub);
    const double af =
        cnd ? getAlfaFreonCND(refr, Te, DTSurr, Tc, DTSub) : getAlfaFreonEVAP(refr, Te, DTSurr, Tc, DTSub);

    // pot: W, the plates' capacity at the last step; G: W, the heat the water gives up
    // (evaporator) or takes up (condenser); q: l/h, the balanced water flow.
    const PassoRicerca p =
        r.qw > 0 ? cercaUscitaAcqua(cnd, r, Te, Tc, af, kNP) : cercaPortataAcqua(cnd, r, riga, Te, Tc, af, kNP);

    // A search that ended on its bracket is kept only when the plates and the water agree: one
    // that ran into the end of the flow window (the pack needs a flow outside it) or onto the
    // refrigerant temperature is rejected. A flow that the plates would cool below the fluid's
    // freezing point is refused.
    const double gelo = puntoCongelamento(w);
    const bool valido = (p.convergente ? std::isfinite(p.pot) : bilancioChiuso(p.pot, p.G)) && r.Twout >= gelo;
    if (valido) {
        r.Pot = p.pot / 1000 * r.kCorr;
        r.qw = double(p.q) * r.kCorr;
    } else {
        r.Pot = 0;
        if (!cnd) r.qw = 0;  // the condenser keeps its working flow and reports its drop
    }
    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.qw / 1000) * correzioneViscosita(rif, w, 1);
    r.Marg = margine(r.Pot, capRichiesta);
    r.qFreon = finitoOZero(r.Pot * 860 / (DH / 4.186));
    r.vAcqua = p.vw;
    const double area = (r.Hm / 1000.0) * (r.L / 1000.0);
    float vi = 0, vu = 0;
    r.vFreon = finitoOZero(cnd ? getVelFreonCanale(TSurr, Tc, 3, r.qFreon / r.NC, kVapore, vi, vu, area)
                               : getVelFreonCanale(Te, Tc, 3, r.qFreon / r.NC, kLiquido, vi, vu, area));
    r.accettato = valido;
    return valido;
}

}  // namespace plate
