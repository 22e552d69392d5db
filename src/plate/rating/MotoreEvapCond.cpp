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

bool clsScambiatoriPiastre::calcoloEvapCnd(bool cnd, const QString& refr, double Te, double DTSurr, double Tc,
                                           double DTSub, double capRichiesta) {
    DatiScambiatore& r = cnd ? m_cnd : m_evap;
    const RigaModello& riga = cnd ? *m_rigaCnd : *m_rigaEvap;
    if (!riga.trovato) {
        azzeraRisultati(r);
        return false;
    }
    // Inputs no exchanger can meet are refused before any search: the water must enter on the
    // right side of the refrigerant temperature and, with the outlet given, cool down in an
    // evaporator (heat up in a condenser) without crossing it. A typed flow must lie within the
    // pack's channel-flow window, where the correlations hold. (Written so that a temperature
    // that is no number refuses too.)
    const bool portataData = r.qw > 0;
    const double gelo = puntoCongelamento(*m_lavoro->fluido);
    bool possibile = (cnd ? r.Twin < Tc : r.Twin > Te) && r.Twin >= gelo;
    if (!portataData)
        possibile = possibile && !(r.qw < 0) && r.Twout >= gelo &&
                    (cnd ? r.Twout > r.Twin && r.Twout < Tc : r.Twout < r.Twin && r.Twout > Te);
    else
        possibile = possibile && entroFinestra(riga, r.NC, r.qw * 1000);
    if (!possibile) {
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

    double pot = 0;  // W, the plates' capacity at the last step
    float G = 0;     // W, the heat the water gives up (evaporator) or takes up (condenser)
    float q = 0;     // l/h, the balanced water flow
    float vw = 0;
    bool convergente = false;

    if (portataData) {
        // Flow given: bisection on the water outlet temperature between the refrigerant
        // temperature and the water inlet. The bracket closes far below the 0.01 K a large flow
        // would leave unbalanced (0.01 K of 30 m3/h of water is some 350 W).
        r.qw = r.qw * 1000 / r.kCorr;
        q = float(r.qw);
        vw = getVwPiastre(q / r.NC, r.Hm, r.L);
        float lo = cnd ? float(r.Twin) : float(Te);
        float hi = cnd ? float(Tc) : float(r.Twin);
        float ti = lo;
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            ti = (hi + lo) / 2;
            w.getParametriFluido(float((ti + r.Twin) / 2));
            const float dT1 = cnd ? float(Tc - r.Twin) : float(r.Twin - Te);
            const float dT2 = cnd ? float(Tc - ti) : float(ti - Te);
            const float lmtd = mediaLogaritmica(dT1, dT2);
            const double aw = getAlfaAcqua(vw);
            const float K = calcoloK(float(aw), float(af), r.FSporc, 0);
            pot = K * r.S * lmtd * kNP;
            G = float(w.getQt(q, ti, r.Twin, w.CP, w.d));
            if (std::fabs(pot - G) <= 10) {
                convergente = true;
                break;
            }
            // More capacity than the water carries: the outlet moves away from the inlet.
            const bool oltre = float(pot) >= G;
            if (cnd)
                (oltre ? lo : hi) = ti;
            else
                (oltre ? hi : lo) = ti;
            if (std::fabs(hi - lo) < 1e-4f) break;
        }
        r.Twout = ti;
    } else {
        // Outlet given: bisection on the flow within the model's flow window.
        float qmin = float(riga.qwmin * r.NC);
        float qmax = float(riga.qwmax * r.NC);
        const float dT1 = cnd ? float(Tc - r.Twin) : float(r.Twin - Te);
        const float dT2 = cnd ? float(Tc - r.Twout) : float(r.Twout - Te);
        const float lmtd = mediaLogaritmica(dT1, dT2);
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            q = (qmax + qmin) / 2;
            vw = getVwPiastre(q / r.NC, r.Hm, r.L);
            const double aw = getAlfaAcqua(vw);
            G = float(w.getQt(q, r.Twout, r.Twin, w.CP, w.d));
            const float K = calcoloK(float(aw), float(af), r.FSporc, 0);
            pot = K * r.S * lmtd * kNP;
            if (std::fabs(pot - G) <= 10) {
                convergente = true;
                break;
            }
            if (float(pot) >= G)
                qmin = q;  // the plates carry more: more water is needed
            else
                qmax = q;
            if (qmax - qmin < 0.1f) break;
        }
    }

    // A search that ended on its bracket is kept only when the plates and the water agree: one
    // that ran into the end of the flow window (the pack needs a flow outside it) or onto the
    // refrigerant temperature is rejected. A flow that the plates would cool below the fluid's
    // freezing point is refused.
    const bool valido = (convergente ? std::isfinite(pot) : bilancioChiuso(pot, G)) && r.Twout >= gelo;
    if (valido) {
        r.Pot = pot / 1000 * r.kCorr;
        r.qw = double(q) * r.kCorr;
    } else {
        r.Pot = 0;
        if (!cnd) r.qw = 0;  // the condenser keeps its working flow and reports its drop
    }
    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.qw / 1000) * correzioneViscosita(rif, w, 1);
    r.Marg = margine(r.Pot, capRichiesta);
    r.qFreon = finitoOZero(r.Pot * 860 / (DH / 4.186));
    r.vAcqua = vw;
    const double area = (r.Hm / 1000.0) * (r.L / 1000.0);
    float vi = 0, vu = 0;
    r.vFreon = finitoOZero(cnd ? getVelFreonCanale(TSurr, Tc, 3, r.qFreon / r.NC, kVapore, vi, vu, area)
                               : getVelFreonCanale(Te, Tc, 3, r.qFreon / r.NC, kLiquido, vi, vu, area));
    r.accettato = valido;
    return valido;
}

}  // namespace plate
