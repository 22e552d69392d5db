// The plate rating engine, coefficients: channel and connection velocities, the water-side and
// refrigerant-side film coefficients, the overall coefficient and the margin.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

float clsScambiatoriPiastre::getVwPiastre(float q, float h, float w) { return velocitaCanale(q, h, w); }

float clsScambiatoriPiastre::getVattacco(float q, float D) { return velocitaAttacco(q, D); }

double clsScambiatoriPiastre::getAlfaAcqua(float v) const {
    // Dittus-Boelter form fitted to the plates: Nusselt from Re^0.8 Pr^0.4 with the channel
    // geometry folded into the constant, fitted at a 5 K change of the water. The fit holds up to
    // kVelocitaRiferimento; above it the coefficient grows with the square root of the velocity.
    // The coefficient depends on the fluid and its velocity, not on how much the fluid's
    // temperature changes: scaled by the square root of that change as it once was, a typed flow
    // (whose change falls as the flow grows) gave glycol evaporators up to 3.7 % less capacity
    // for more flow between 0.24 and 0.39 m/s. So it is continuous and never falls with the
    // velocity, for every fluid, and more flow never gives less capacity. The viscosity table is
    // in Pa s and enters the fit divided by 1000.
    if (!m_fluido) return 0;
    const properties::clsFluidi& f = *m_fluido;
    const double mu = f.MU / 1000;
    const double velocita = v > kVelocitaRiferimento ? std::sqrt(double(v) / kVelocitaRiferimento) : 1.0;
    return 0.0006 * f.CP * std::pow(f.d / mu, 0.8) * std::pow(mu * f.C / f.CP, 0.4) * velocita;
}

float clsScambiatoriPiastre::calcoloK(float alfa1, float alfa2, double R1, double R2) {
    return float(1.0 / (1.0 / double(alfa1) + 1.0 / double(alfa2) + R1 + R2));
}

double clsScambiatoriPiastre::densitaTP(double T, double P) {
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    m_freon->getParametriFreon_TP(T, P, H, d, MUg, s, C, CP, MUL, CPL, CL);
    return d;
}

double clsScambiatoriPiastre::getAlfaFreonEVAP(const QString& refr, double Te, double DTSurr, double Tc, double DTSub) {
    // Base coefficient scaled with the square root of the evaporating pressure, the suction
    // vapour density against 5 K of superheat, and the density of the liquid fed to the
    // expansion against liquid at 35 degC.
    double hl, hg;
    const double P = m_freon->getPrSat(Te, hl, hg);
    const double a0 = m_evap.Kbase * std::sqrt(P / pressioneRiferimentoEvap(refr));
    const double ds = densitaTP(Te + DTSurr, P) / densitaTP(Te + 5, P);
    m_freon->getParametriFreonSat(Tc - DTSub);
    const double dl = m_freon->DL;
    m_freon->getParametriFreonSat(35);
    return ds * ds * a0 * dl / m_freon->DL;
}

double clsScambiatoriPiastre::getAlfaFreonCND(const QString& refr, double Te, double DTSurr, double Tc, double DTSub) {
    // Base coefficient scaled with the square root of the condensing (bubble) pressure, the
    // density at the subcooled outlet against 5 K of subcooling, and the suction vapour density
    // against saturated vapour at 7 degC.
    double hl, hg;
    const double P = m_freon->getPrSatLiq(Tc, hl, hg);
    const double a0 = m_cnd.Kbase * std::sqrt(P / pressioneRiferimentoCond(refr));
    const double ds = densitaTP(Tc - DTSub, P) / densitaTP(Tc - 5, P);
    m_freon->getParametriFreonSat(Te + DTSurr);
    const double dv = m_freon->DV;
    m_freon->getParametriFreonSat(7);
    return ds * ds * a0 * dv / m_freon->DV;
}

double clsScambiatoriPiastre::getAlfaFreonDES(const QString& refr, double Tc, double T) {
    // Gas-side coefficient: base coefficient scaled with the square root of the condensing
    // pressure and the gas density at T against saturated vapour at Tc.
    double hl, hg;
    const double P = m_freon->getPrSatLiq(Tc, hl, hg);
    const double a0 = m_des.Kbase * std::sqrt(P / pressioneRiferimentoCond(refr));
    const double d = densitaTP(T, P);
    m_freon->getParametriFreonSat(Tc);
    return a0 * d / m_freon->DV;
}

float clsScambiatoriPiastre::getVelFreonCanale(double T1, double T2, double dT, float q, const QString& fase,
                                               float& vIngresso, float& vUscita, double A) {
    if (fase == kLiquido) {
        m_freon->getParametriFreonSat(T1);
        const double HL1 = m_freon->HL, HV1 = m_freon->HV;
        const double vl = 1 / m_freon->DL, vv = 1 / m_freon->DV;
        m_freon->getParametriFreonSat(T2 - dT);
        const double x = (m_freon->HL - HL1) / (HV1 - HL1);
        vIngresso = float(q * (vl + x * vv) / 3600 / A);
        vUscita = float(q * vv / 3600 / A);
        return (vIngresso + vUscita) / 2;
    }
    m_freon->getParametriFreonSat(T2);
    const float v = float(q * (1 / m_freon->DV) / 3600 / A);
    vIngresso = 0;
    vUscita = v;
    return v;
}

float clsScambiatoriPiastre::margine(double pot, double cap) {
    // Without a required capacity there is no margin to show: 0, never the previous rating's.
    return cap > 0 ? float((pot - cap) / cap * 100) : 0.0f;
}

}  // namespace plate
