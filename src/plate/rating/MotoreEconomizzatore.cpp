// The plate rating engine, economizer rating and its liquid and evaporating sides.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

// What the two sides of an economizer read at every step: the evaporating and condensing
// temperatures and the mean evaporating one (degC), the evaporating side's enthalpy difference
// (kJ/kg), the channel area (m2) and the plate-count factor.
struct clsScambiatoriPiastre::CondizioniECO {
    double Te = 0, Tc = 0, TeMid = 0;
    float DHE = 0;
    double A = 0;
    float fNP = 0;
};

// An economizer rating before its closing steps: the liquid flow and the evaporating side's flow
// (kg/h), the plates' capacity (W), and whether the rating stands.
struct clsScambiatoriPiastre::PassoECO {
    double ql = 0, mv = 0, pot = 0;
    bool valido = false;
};

float clsScambiatoriPiastre::calcolodpLiquidoECO() {
    // The water law of the model applied to the liquid flow, scaled by 28.8 / 36.
    const DatiScambiatore& r = m_eco;
    const float f = float(28.8 / 36);
    const double dp = f * perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.ql / 1000.0);
    m_eco.dpLiquido = float(dp);
    return m_eco.dpLiquido;
}

double clsScambiatoriPiastre::getRLiquidoECO(double q, double T, double /*TSub*/, double A) {
    // Forced convection of saturated liquid at T in a channel taken as a round duct of the
    // channel's area: Nu = 0.015 Re^0.8 Pr^0.3, the velocity corrected for the plates' mixing.
    const float Dh = float(2 * std::sqrt(A / 3.142857142857143) * 1000);
    const float v = m_freon->get_velFreon(T, float(q), Dh, kLiquido);
    double hl, hg;
    const float Tf = float(T);
    const double P = m_freon->getPrSatLiq(Tf, hl, hg);
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    m_freon->getParametriFreon_TP(Tf, float(P), H, d, MUg, s, C, CP, MUL, CPL, CL);
    m_freon->getParametriFreonSat(Tf);
    const double DL = m_freon->DL;
    // The tables mark liquid values beyond the critical region with -1.
    if (CL == -1) CL = 1e-2 * 8.03;
    if (MUL == -1) MUL = 1e-4 * 1.85;
    const float vc = v / 2 + 0.9f;
    const double Pr = CPL * 1000 * MUL / CL;
    const double Re = (Dh / 1000.0) * vc * DL / MUL;
    const float Nu = float(0.015 * std::pow(Re, 0.8) * std::pow(Pr, 0.3));
    return (Dh / 1000.0) / (CL * m_eco.S * Nu);
}

double clsScambiatoriPiastre::getRVaporeECO(double q, double Te, double Tc, double A) {
    // Evaporating two-phase mixture after expanding saturated liquid from Tc to Te, with
    // properties weighted by the vapour fraction: Nu = 0.0055 Re^0.8 Pr^0.3.
    const float x = m_freon->get_Titolo(Te, Tc, 0);
    const float Dh = float(2 * std::sqrt(A / 3.142857142857143) * 1000);
    double hl, hg;
    const double P = m_freon->getPrSat(Te, hl, hg);
    m_freon->getParametriFreonSat(Te);
    const double DL = m_freon->DL, DV = m_freon->DV;
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    m_freon->getParametriFreon_TP(float(Te), float(P), H, d, MUg, s, C, CP, MUL, CPL, CL);
    const double rho = (1 - x) * DL + x * DV;
    double mu = (1 - x) * MUL + x * MUg;
    const double cp = (1 - x) * CPL + x * CP;
    double lambda = (1 - x) * CL + x * C;
    if (lambda == -1) lambda = 1e-2 * 8.03;
    if (mu == -1) mu = 1e-4 * 1.85;
    // The flow taken as all vapour, halved, and corrected for the plates' mixing.
    const float v = float(float(float(float(q / DV) / 3600) / A) / 2);
    const float vc = v / 30 + 3;
    const double Pr = cp * 1000 * mu / lambda;
    const double Re = (Dh / 1000.0) * vc * rho / mu;
    const float Nu = float(0.0055 * std::pow(Re, 0.8) * std::pow(Pr, 0.3));
    return (Dh / 1000.0) / (lambda * m_eco.S * Nu);
}

bool clsScambiatoriPiastre::economizzatorePossibile(const DatiScambiatore& r, const RigaModello& riga, double Cap,
                                                    double qlRic, double Te, double Tc, double TSub) {
    // The liquid must be subcooled between Te + 2 and the condensing temperature: a condensing
    // temperature within 2 K of Te leaves no room, a given subcooled temperature at or above Tc
    // would warm the liquid (negative flows), and a typed liquid flow must be positive and lie
    // within the pack's channel-flow window.
    const bool possibile = Tc > Te + 2 && !(Cap < 0) && !(qlRic < 0);
    if (qlRic > 0) return possibile && entroFinestra(riga, r.NC, qlRic);
    return possibile && TSub < Tc;
}

double clsScambiatoriPiastre::statoEvaporazioneECO(DatiScambiatore& r, double Te, double Tc, double& TeDew,
                                                   double& Pe) {
    // The evaporating state, from the pressure when it is given; stored in r. Returns the mean
    // evaporating temperature.
    double hl, hg;
    double TeMid;
    if (Pe > 0) {
        const double Tp = m_freon->getTSat(Pe, hl, hg);
        TeMid = m_freon->get_TeMid(Tp, Tc, 0);
        TeDew = m_freon->get_TeDew(TeMid, Tc, 0);
    } else {
        TeMid = Te;
        Pe = m_freon->getPrSat(TeDew, hl, hg);
    }
    r.Pe = float(Pe);
    r.TeMid = TeMid;
    r.TeDew = TeDew;
    return TeMid;
}

bool clsScambiatoriPiastre::sottoraffreddamentoECO(const CondizioniECO& c, float DHt, double& TSub) {
    // Bisection on the subcooled temperature between Te + 2 and Tc for the liquid enthalpy
    // difference DHt (kJ/kg); false when no temperature of that range gives it.
    float lo = float(c.Te + 2), hi = float(c.Tc);
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        TSub = (lo + hi) / 2;
        const float DH = m_freon->get_DHECOLiq(c.Tc, TSub);
        if (std::fabs(DHt - DH) < 0.05f) return true;
        if (DHt > DH)
            hi = float(TSub);
        else
            lo = float(TSub);
        // A target beyond what Te + 2 .. Tc can give closes the bracket unmet.
        if (std::fabs(hi - lo) < 0.005f) break;
    }
    return false;
}

clsScambiatoriPiastre::PassoECO clsScambiatoriPiastre::potenzaDataECO(const DatiScambiatore& r, const CondizioniECO& c,
                                                                      double Cap, double qlRic, double& TSub) {
    // One pass: the capacity fixes both flows, and the plates are rated once.
    PassoECO p;
    p.mv = Cap * 860 / (c.DHE / 4.186);
    const double Rv = getRVaporeECO(p.mv / (r.NC - 1), c.Te, c.Tc, c.A);
    p.valido = true;
    if (qlRic > 0) {
        // The subcooled temperature at which the given liquid flow gives up the capacity.
        p.ql = qlRic;
        const float DHt = float(Cap * 860 * 4.186 / p.ql);
        p.valido = sottoraffreddamentoECO(c, DHt, TSub);
    } else {
        if (c.Te + 2 > TSub) TSub = c.Te + 2;
        const float DH = m_freon->get_DHECOLiq(c.Tc, TSub);
        p.ql = float(Cap * 860) / (DH / 4.186);
    }
    if (p.valido) {
        const double Rl = getRLiquidoECO(p.ql / r.NC, float(c.Tc), TSub, c.A);
        p.pot = 1 / (Rl + Rv) * r.S * (c.Tc - c.TeMid) * c.fNP * r.Kbase;
        p.valido = std::isfinite(p.pot);
    }
    return p;
}

clsScambiatoriPiastre::PassoECO clsScambiatoriPiastre::cercaLiquidoECO(const DatiScambiatore& r,
                                                                       const RigaModello& riga, const CondizioniECO& c,
                                                                       double qlRic, double& TSub) {
    // Search: on the subcooled temperature when the liquid flow is given, otherwise on the
    // liquid flow within the model's window, until the plates carry the heat the liquid gives up.
    PassoECO p;
    float qmin = float(riga.qwmin * r.NC);
    float qmax = float(riga.qwmax * r.NC);
    float lo = float(c.Te + 2), hi = float(c.Tc);
    bool convergente = false;
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        if (qlRic > 0) {
            p.ql = qlRic;
            TSub = (lo + hi) / 2;
        } else {
            p.ql = (qmin + qmax) / 2;
            if (c.Te + 2 > TSub) TSub = c.Te + 2;
        }
        const float DH = m_freon->get_DHECOLiq(c.Tc, TSub);
        const double Rl = getRLiquidoECO(p.ql / r.NC, float(c.Tc), TSub, c.A);
        const float Q = float(DH / 4.186 * p.ql);  // kcal/h the liquid gives up
        p.mv = Q / (c.DHE / 4.186);
        const double Rv = getRVaporeECO(p.mv / (r.NC - 1), c.Te, c.Tc, c.A);
        const float Qw = float(Q / 0.86);  // W
        p.pot = 1 / (Rv + Rl) * r.S * (c.Tc - c.TeMid) * c.fNP;
        if (std::fabs(p.pot - Qw) <= 10) {
            convergente = true;
        } else if (float(p.pot) >= Qw) {
            // The plates carry more than the liquid gives up: a colder liquid outlet, or
            // more liquid.
            if (qlRic > 0)
                hi = float(TSub);
            else
                qmin = float(p.ql);
        } else {
            if (qlRic > 0)
                lo = float(TSub);
            else
                qmax = float(p.ql);
        }
        if (convergente || std::fabs(qmax - qmin) < 0.1f || std::fabs(hi - lo) < 0.005f) break;
    }
    p.valido = convergente && std::isfinite(p.pot);
    return p;
}

bool clsScambiatoriPiastre::risultatiECO(DatiScambiatore& r, const PassoECO& p, double Cap, double TSub) {
    bool valido = p.valido;
    if (valido) {
        r.ql = float(p.ql);
        calcolodpLiquidoECO();
        // The liquid line may lose at most 75 kPa.
        if (r.dpLiquido >= 75) valido = false;
    }
    r.Pot = valido ? p.pot / 1000 : 0.0;
    r.Marg = margine(r.Pot, Cap);
    r.qFreon = finitoOZero(p.mv);
    r.ql = finitoOZero(p.ql);
    r.Tc1 = float(TSub);
    r.accettato = valido;
    return valido;
}

bool clsScambiatoriPiastre::calcoloEconomizzatore(double& Cap, double& qlRic, double& Te, double& TeDew, double& Pe,
                                                  double& Tc, double& TSub) {
    DatiScambiatore& r = m_eco;
    const RigaModello& riga = *m_rigaEco;
    // The evaporating side runs in NC - 1 channels: a pack needs two channels per side.
    if (!riga.trovato || r.NC < 2) {
        azzeraRisultati(r);
        return false;
    }
    if (!economizzatorePossibile(r, riga, Cap, qlRic, Te, Tc, TSub)) {
        azzeraRisultati(r);
        r.Marg = margine(0, Cap);
        return false;
    }
    CondizioniECO c;
    c.Te = Te;
    c.Tc = Tc;
    c.fNP = fattoreNPiastreECO(r.NPiastre);
    c.DHE = m_freon->get_DHEvap(Te, 0, Tc, 0);
    c.TeMid = statoEvaporazioneECO(r, Te, Tc, TeDew, Pe);
    c.A = (r.Hm / 1000.0) * (r.L / 1000.0);
    const PassoECO p = Cap > 0 ? potenzaDataECO(r, c, Cap, qlRic, TSub) : cercaLiquidoECO(r, riga, c, qlRic, TSub);
    return risultatiECO(r, p, Cap, TSub);
}

}  // namespace plate
