/*
 * Turns a catalogue row into ModelloDC, fluid properties at a mean temperature into a duty, and
 * rates one pass count of one model. Within the rating, the tube-side coefficient and the air-side
 * terms give U; the two capacity rates give NTU and the effectiveness, and from those come the
 * capacity, both outlets and the pressure drop. The reserve and limit tests then set `accettato`.
 * The rating keeps no state between calls.
 */
#include "RatingDC.h"

#include <cmath>

#include "platform/Dao.h"
#include "properties/Interpolazioni.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

namespace drycooler {

namespace {

constexpr float kPi = 3.14f;         // the circle constant of the tube cross-section
constexpr float kCpAria = 1004.64f;  // specific heat of air, J/(kg K)
constexpr double kReTurbolento = 2000.0;

bool finito(float x) { return std::isfinite(x); }

}  // namespace

ModelloDC leggiModello(const dao::Recordset& rs) {
    ModelloDC m;
    m.Mod = shell::getCampoTesto(rs, QStringLiteral("Mod"));
    m.Tipo = qint16(shell::getCampoNumero(rs, QStringLiteral("Tipo")));
    m.Ranghi = shell::getCampoNumero(rs, QStringLiteral("Ranghi"));
    m.TubiR = shell::getCampoNumero(rs, QStringLiteral("TubiR"));
    m.Serie = shell::getCampoNumero(rs, QStringLiteral("Serie"));
    m.DiamI = shell::getCampoNumero(rs, QStringLiteral("DiamI"));
    m.LPacco = shell::getCampoNumero(rs, QStringLiteral("LPacco"));
    m.Ke = shell::getCampoNumero(rs, QStringLiteral("Ke"));
    m.Oe = shell::getCampoNumero(rs, QStringLiteral("Oe"));
    m.coeffKGlobale = shell::getCampoNumero(rs, QStringLiteral("coeffKGlobale"));
    m.St = shell::getCampoNumero(rs, QStringLiteral("St"));
    m.V = shell::getCampoNumero(rs, QStringLiteral("V"));
    m.LS = shell::getCampoNumero(rs, QStringLiteral("LS"));
    m.codProdotto = shell::getCampoTesto(rs, QStringLiteral("codProdotto"));
    m.BMP = shell::getCampoTesto(rs, QStringLiteral("BMP"));
    m.A = shell::getCampoNumero(rs, QStringLiteral("A"));
    m.C = shell::getCampoNumero(rs, QStringLiteral("C"));
    m.D = shell::getCampoNumero(rs, QStringLiteral("D"));
    m.E = shell::getCampoNumero(rs, QStringLiteral("E"));
    return m;
}

// Example: NTU 2, Cr 0.5 gives e = exp(-1) = 0.368 and (1 - 0.368) / (1 - 0.184) = 0.775; with Cr
// 1 the limit gives 2 / 3.
double efficaciaControcorrente(double NTU, double Cr) {
    if (1.0 - Cr < 1e-4) return NTU / (1.0 + NTU);
    const double e = std::exp(-NTU * (1.0 - Cr));
    return (1.0 - e) / (1.0 - Cr * e);
}

// At 0 m this is 1.2; at 1000 m it is 1.2 * 0.9774^4.256, about 1.09.
float densitaAria(float altitudine) { return 1.2f * std::pow(1.0f - 2.26e-5f * altitudine, 4.256f); }

RisultatoDC calcoloScambioDC(const ModelloDC& m, qint16 tubi, qint16 passi, const CondizioniDC& c) {
    RisultatoDC r;
    const ProprietaFluido& f = c.fluido;
    // Each test is written as !(x > 0), so a NaN is rejected as well as a zero or a negative
    // value.
    if (passi <= 0 || tubi < passi || !(m.DiamI > 0) || !(m.LPacco > 0) || !(m.St > 0) || !(m.V > 0) || !(m.Ke > 0) ||
        !(m.Oe > 0) || !(c.Qw > 0) || !f.valide())
        return r;

    // Integer division: 30 tubes in 4 passes give 7 circuits, and the other 2 tubes carry no flow.
    const qint16 n = qint16(tubi / passi);
    const float Di = m.DiamI / 1000.0f;
    const float A = (Di / 2) * (Di / 2) * kPi * n;
    const float v = c.Qw / (A * 3600.0f);
    const float Re = v * f.rho * Di / f.mu;
    const float Pr = f.mu * f.cp / f.k;
    // The laminar group converts L to metres, but the pressure drop keeps it in mm.
    const float L = passi * m.LPacco;  // mm
    float hi;
    if (Re >= kReTurbolento) {
        hi = 0.023f * f.k / Di * std::pow(Re, 0.8f) * std::pow(Pr, 0.4f);
    } else {
        const float gruppo = Re * Pr * Di / (L / 1000.0f);
        hi = f.k / Di * std::max(3.66f, 1.86f * std::cbrt(gruppo));
    }
    const float U = 1.0f / (1.0f / (m.Ke * m.Oe) + m.coeffKGlobale / hi);
    const float rhoA = densitaAria(c.altitudine);
    const float Ca = m.V / 3600.0f * kCpAria * rhoA;
    const float Cw = c.Qw / 3600.0f * f.cp * f.rho;
    // When Ca equals Cw, the fluid rate is taken as Cmin.
    const float Cmin = Ca >= Cw ? Cw : Ca;
    const float Cmax = Ca >= Cw ? Ca : Cw;
    const float NTU = m.St * U / Cmin;
    const float eps = float(efficaciaControcorrente(NTU, Cmin / Cmax));
    // Q is positive only when the fluid enters warmer than the air.
    const float Q = (c.Twi - c.Ta) * Cmin * eps;
    // Di is in metres here, so Di * 1000 brings it back to mm, and the ratio L / Di times 1e-3
    // gives kPa.
    const float dp = 0.224f * std::pow(Re, -0.24f) * f.rho * v * v * L * 1e-3f / (Di * 1000.0f);

    r.circuiti = n;
    r.v = v;
    r.Qcalc = Q;
    r.Tout = c.Twi - Q / Cw;
    r.Tau = c.Ta + Q / Ca;
    r.dp = dp;
    r.epsilon = eps;
    r.NTU = NTU;
    // Qreq 9000 W against Q 10000 W gives a reserve of 10 %. A Qreq of 0 gives 100 %, which the
    // test below rejects.
    r.riserva = (1.0f - c.Qreq / Q) * 100.0f;
    // A fresh default is returned, so values already set are discarded and `calcolato` stays
    // false.
    if (!finito(Q) || !finito(dp) || !finito(r.Tout) || !finito(r.riserva) || !(Q > 0)) return RisultatoDC{};
    r.calcolato = true;

    // With a margin of 5, the reserve must lie in -5..30. Outside that range the rating stays
    // calcolato with its values kept.
    if (r.riserva < -c.margine || r.riserva > kRiservaMassima) return r;
    r.accettato =
        dp <= c.dpMax && c.Lp <= c.LsMax && v >= kVelocitaMinima && std::fabs(r.Tout - c.Two) <= kScartoUscita;
    return r;
}

// Example: Q 10000 W, cp 4186, dT 5 and rho 1000 give Qw = 10000 / 20930000 * 3600 = 1.72 m3/h.
void getQwQt(float& Q, float& Qw, float cp, float dT, float rho) {
    if (Q > 0)
        Qw = Q / (cp * dT * rho) * 3600.0f;
    else
        Q = cp * dT * rho * Qw / 3600.0f;
}

void getTubiDC(const ModelloDC& m, qint16& serie, qint16& tubi) {
    serie = qint16(shell::interoArrotondato(m.Serie));
    tubi = qint16(shell::interoArrotondato(double(m.Ranghi) * double(m.TubiR)));
}

ProprietaFluido proprietaFluidoDC(platform::AppContext& ctx, qint16 fluido, float Tm) {
    ProprietaFluido f;
    properties::Interpolazioni::caricaCoeffFluido(ctx, fluido);
    properties::Interpolazioni::interpolaFluido(ctx, Tm, fluido, f.k, f.cp, f.rho, f.mu);
    return f;
}

// The limits stay 0, so a caller that leaves dpMax at 0 gets no accepted rating unless dp is 0.
CondizioniDC condizioniDC(const ProprietaFluido& fluido, float Qw, float Twi, float Ta, float altitudine) {
    return CondizioniDC{.Qw = Qw, .fluido = fluido, .altitudine = altitudine, .Twi = Twi, .Ta = Ta};
}

}  // namespace drycooler
