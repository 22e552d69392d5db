// The effectiveness / transfer-unit rating of one dry cooler: the effectiveness against textbook
// values, the balances of a rating, its limits and its edges.
#include <gtest/gtest.h>

#include <cmath>

#include "FixtureDC.h"
#include "drycooler/RatingDC.h"

using namespace drycooler;

namespace {

// Single-pass crossflow with both streams unmixed (textbook closed form).
double crossflowNonMiscelati(double NTU, double Cr) {
    return 1 - std::exp((1 / Cr) * std::pow(NTU, 0.22) * (std::exp(-Cr * std::pow(NTU, 0.78)) - 1));
}

CondizioniDC condizioniTipo() {
    CondizioniDC c;
    c.fluido = testdc::acqua();
    c.Twi = 40;
    c.Ta = 25;
    c.Two = 35;
    c.Qw = 5.5f;
    c.dpMax = 80;
    c.Lp = 50;
    c.LsMax = 70;
    c.margine = 5;
    return c;
}

}  // namespace

TEST(EfficaciaDC, ValoriDiTesto) {
    // NTU, Cr, counterflow effectiveness from the tables of the heat-transfer texts
    struct Caso {
        double NTU, Cr, eps;
    };
    const Caso casi[] = {
        {0.25, 0.0, 0.2212}, {1.0, 0.0, 0.6321}, {3.0, 0.0, 0.9502}, {0.5, 0.25, 0.3776}, {1.0, 0.5, 0.5647},
        {2.0, 0.75, 0.7219}, {1.0, 1.0, 0.5},    {3.0, 1.0, 0.75},   {0.5, 1.0, 0.3333},
    };
    for (const Caso& k : casi) {
        const double e = efficaciaControcorrente(k.NTU, k.Cr);
        EXPECT_NEAR(e, k.eps, 5e-4) << k.NTU << " " << k.Cr;
        // A coil of several passes lies between single-pass crossflow and counterflow, the two
        // within a few hundredths in the range of a dry cooler (NTU up to 2).
        if (k.Cr > 0 && k.NTU <= 2) {
            const double x = crossflowNonMiscelati(k.NTU, k.Cr);
            EXPECT_GE(e, x - 1e-9) << k.NTU << " " << k.Cr;
            EXPECT_LT(e - x, 0.05) << k.NTU << " " << k.Cr;
        } else if (k.Cr == 0) {
            EXPECT_NEAR(e, 1 - std::exp(-k.NTU), 1e-12);
        }
    }
    // the limit for equal rates joins the general form without a step
    EXPECT_NEAR(efficaciaControcorrente(1.5, 1.0 - 2e-4), efficaciaControcorrente(1.5, 1.0), 1e-4);
}

TEST(RatingDC, BilanciECircuiti) {
    const ModelloDC m = testdc::modelloTipo();
    const CondizioniDC c = condizioniTipo();
    qint16 P = 0, tubi = 0;
    getTubiDC(m, P, tubi);
    EXPECT_EQ(P, 8);
    EXPECT_EQ(tubi, 102);
    const RisultatoDC r = calcoloScambioDC(m, tubi, P, c);
    ASSERT_TRUE(r.calcolato);
    EXPECT_EQ(r.circuiti, 12);
    // fluid side and air side carry the same heat
    const double Cw = c.Qw / 3600.0 * c.fluido.cp * c.fluido.rho;
    const double Ca = m.V / 3600.0 * 1004.64 * 1.2;
    EXPECT_NEAR(Cw * (c.Twi - r.Tout), r.Qcalc, r.Qcalc * 1e-4);
    EXPECT_NEAR(Ca * (r.Tau - c.Ta), r.Qcalc, r.Qcalc * 1e-4);
    EXPECT_NEAR(r.Qcalc, std::min(Cw, Ca) * (c.Twi - c.Ta) * r.epsilon, r.Qcalc * 1e-4);
    // a one-fan 800 mm unit near its standard point: some 30 kW, about 1 m/s, a few tens of kPa
    EXPECT_GT(r.Qcalc, 25000);
    EXPECT_LT(r.Qcalc, 40000);
    EXPECT_NEAR(r.v, 5.5 / 3600 / (12 * 3.14 * 0.00595 * 0.00595), 1e-3);
    EXPECT_GT(r.dp, 10);
    EXPECT_LT(r.dp, 40);
    EXPECT_GT(r.Tout, c.Ta);
    EXPECT_LT(r.Tau, c.Twi);

    // 30 tubes in 4 passes make 7 circuits
    ModelloDC m30 = m;
    EXPECT_EQ(calcoloScambioDC(m30, 30, 4, c).circuiti, 7);
}

TEST(RatingDC, PortateUgualiEAria) {
    ModelloDC m = testdc::modelloTipo();
    CondizioniDC c = condizioniTipo();
    // air flow set to give the air the fluid's capacity rate: the equal-rate limit, no 0/0
    const double Cw = c.Qw / 3600.0 * c.fluido.cp * c.fluido.rho;
    m.V = float(Cw * 3600 / (1004.64 * 1.2));
    const RisultatoDC r = calcoloScambioDC(m, 102, 8, c);
    ASSERT_TRUE(r.calcolato);
    EXPECT_NEAR(r.epsilon, r.NTU / (1 + r.NTU), 1e-4);
    EXPECT_TRUE(std::isfinite(r.Qcalc));

    EXPECT_FLOAT_EQ(densitaAria(0), 1.2f);
    EXPECT_NEAR(densitaAria(1000), 1.0888, 1e-3);
    // thinner air carries less heat
    c.altitudine = 2000;
    EXPECT_LT(calcoloScambioDC(testdc::modelloTipo(), 102, 8, c).Qcalc,
              calcoloScambioDC(testdc::modelloTipo(), 102, 8, condizioniTipo()).Qcalc);
}

TEST(RatingDC, RegimeLaminareETurbolento) {
    const ModelloDC m = testdc::modelloTipo();
    CondizioniDC c = condizioniTipo();
    // the flow for Re = 2000 exactly: 12 circuits of 11.9 mm
    const double A = 12 * 3.14 * std::pow(0.0119 / 2, 2);
    const double QwRe2000 = 2000 * c.fluido.mu / (c.fluido.rho * 0.0119) * A * 3600;
    c.Qw = float(QwRe2000 * 1.001);
    const RisultatoDC turb = calcoloScambioDC(m, 102, 8, c);
    c.Qw = float(QwRe2000 * 0.999);
    const RisultatoDC lam = calcoloScambioDC(m, 102, 8, c);
    ASSERT_TRUE(turb.calcolato && lam.calcolato);
    // laminar flow in the tubes costs capacity, but never below the fully developed film
    EXPECT_LT(lam.Qcalc, turb.Qcalc);
    const double hiMin = 3.66 * c.fluido.k / 0.0119;
    const double Umin = 1 / (1 / (m.Ke * m.Oe) + m.coeffKGlobale / hiMin);
    EXPECT_GE(lam.NTU, m.St * Umin / (c.Qw / 3600.0 * c.fluido.cp * c.fluido.rho) * 0.999);
    // a trickle: the fluid leaves near the air temperature, never below it
    c.Qw = 0.05f;
    const RisultatoDC goccia = calcoloScambioDC(m, 102, 8, c);
    ASSERT_TRUE(goccia.calcolato);
    EXPECT_GE(goccia.Tout, c.Ta);
    EXPECT_LT(goccia.Tout, c.Ta + 1);
}

TEST(RatingDC, LimitiInclusiEScarti) {
    const ModelloDC m = testdc::modelloTipo();
    const CondizioniDC base = condizioniTipo();
    const RisultatoDC r0 = calcoloScambioDC(m, 102, 8, base);
    ASSERT_TRUE(r0.calcolato);

    // each case changes one limit around the value the rating gives; `accettato` expected
    struct Caso {
        const char* nome;
        void (*imposta)(CondizioniDC&, const RisultatoDC&);
        bool accettato;
    };
    const Caso casi[] = {
        {"dp equal to dpMax", [](CondizioniDC& c, const RisultatoDC& r) { c.dpMax = r.dp; }, true},
        {"dp above dpMax", [](CondizioniDC& c, const RisultatoDC& r) { c.dpMax = r.dp * 0.99f; }, false},
        {"Lp equal to LsMax", [](CondizioniDC& c, const RisultatoDC&) { c.Lp = c.LsMax = 55; }, true},
        {"Lp above LsMax", [](CondizioniDC& c, const RisultatoDC&) { c.Lp = 55.1f, c.LsMax = 55; }, false},
        {"outlet 1.4 K off", [](CondizioniDC& c, const RisultatoDC& r) { c.Two = r.Tout + 1.4f; }, true},
        {"outlet 1.6 K off", [](CondizioniDC& c, const RisultatoDC& r) { c.Two = r.Tout - 1.6f; }, false},
        {"reserve just above -m", [](CondizioniDC& c, const RisultatoDC& r) { c.Qreq = r.Qcalc * 1.049f; }, true},
        {"reserve below -m", [](CondizioniDC& c, const RisultatoDC& r) { c.Qreq = r.Qcalc * 1.06f; }, false},
        {"reserve just below 30", [](CondizioniDC& c, const RisultatoDC& r) { c.Qreq = r.Qcalc * 0.701f; }, true},
        {"reserve above 30", [](CondizioniDC& c, const RisultatoDC& r) { c.Qreq = r.Qcalc * 0.69f; }, false},
    };
    for (const Caso& k : casi) {
        CondizioniDC c = base;
        c.Qreq = r0.Qcalc;
        c.Two = r0.Tout;
        k.imposta(c, r0);
        const RisultatoDC r = calcoloScambioDC(m, 102, 8, c);
        EXPECT_EQ(r.accettato, k.accettato) << k.nome;
        // a rejected rating still reports what it computed (the run reads its dp)
        EXPECT_TRUE(r.calcolato) << k.nome;
        EXPECT_FLOAT_EQ(r.dp, r0.dp) << k.nome;
        EXPECT_FLOAT_EQ(r.Qcalc, r0.Qcalc) << k.nome;
    }

    // velocity: 0.45 m/s is the lowest accepted; the flow is set for just above and just below
    const double A = 12 * 3.14 * std::pow(0.0119 / 2, 2);
    for (double v : {0.451, 0.449}) {
        CondizioniDC c = base;
        c.Qw = float(v * A * 3600);
        const RisultatoDC r1 = calcoloScambioDC(m, 102, 8, c);
        c.Qreq = r1.Qcalc;
        c.Two = r1.Tout;
        EXPECT_EQ(calcoloScambioDC(m, 102, 8, c).accettato, v > 0.45) << v;
    }
}

TEST(RatingDC, FuoriDominio) {
    const CondizioniDC c = condizioniTipo();
    struct Caso {
        const char* nome;
        void (*guasta)(ModelloDC&, CondizioniDC&, qint16& tubi, qint16& passi);
    };
    const Caso casi[] = {
        {"fewer tubes than passes", [](ModelloDC&, CondizioniDC&, qint16& t, qint16& p) { t = 6, p = 8; }},
        {"no passes", [](ModelloDC&, CondizioniDC&, qint16&, qint16& p) { p = 0; }},
        {"no air flow", [](ModelloDC& m, CondizioniDC&, qint16&, qint16&) { m.V = 0; }},
        {"no diameter", [](ModelloDC& m, CondizioniDC&, qint16&, qint16&) { m.DiamI = 0; }},
        {"no surface", [](ModelloDC& m, CondizioniDC&, qint16&, qint16&) { m.St = 0; }},
        {"no flow", [](ModelloDC&, CondizioniDC& c, qint16&, qint16&) { c.Qw = 0; }},
        {"no fluid properties", [](ModelloDC&, CondizioniDC& c, qint16&, qint16&) { c.fluido = {}; }},
        {"fluid not warmer than air", [](ModelloDC&, CondizioniDC& c, qint16&, qint16&) { c.Ta = c.Twi; }},
    };
    for (const Caso& k : casi) {
        ModelloDC m = testdc::modelloTipo();
        CondizioniDC cc = c;
        qint16 tubi = 102, passi = 8;
        k.guasta(m, cc, tubi, passi);
        const RisultatoDC r = calcoloScambioDC(m, tubi, passi, cc);
        EXPECT_FALSE(r.calcolato) << k.nome;
        EXPECT_FALSE(r.accettato) << k.nome;
        EXPECT_EQ(r.Qcalc, 0) << k.nome;
    }
}

TEST(RatingDC, PortataEPotenza) {
    // 4179 J/(kg K), 5 K, 993 kg/m3: 10 m3/h carry 57.64 kW
    float Q = 0, Qw = 10;
    getQwQt(Q, Qw, 4179, 5, 993);
    EXPECT_NEAR(Q, 57636, 1);
    EXPECT_FLOAT_EQ(Qw, 10);
    Q = 57636;
    Qw = 99;
    getQwQt(Q, Qw, 4179, 5, 993);
    EXPECT_NEAR(Qw, 10, 1e-3);
    Q = -1;
    Qw = 1;
    getQwQt(Q, Qw, 4179, 5, 993);
    EXPECT_NEAR(Q, 5763.6, 0.1);
}
