// The bundled plate catalogue rated at typical duty points: capacities grow with the plate count
// and the water flow, and stay within the envelope documented with the data (data/README.md).
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "plate/rating/Correlazioni.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "properties/clsFreon.h"

using namespace plate;

namespace {

const QString R410A = QStringLiteral("R410A");

struct Catalogo : ::testing::Test {
    platform::AppContext ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    properties::clsFreon freon{ctx};
    clsScambiatoriPiastre motore{ctx, freon};
    void SetUp() override { motore.initClasse(); }

    std::vector<std::int16_t> confezioni(const QString& m) {
        std::vector<std::int16_t> n;
        const int da = motore.getMinPiastre(m).toInt(), a = motore.getMaxPiastre(m).toInt();
        for (int i = da; i <= a; i += 2) n.push_back(std::int16_t(i));
        return n;
    }
    // Overall coefficient (W/(m2 K)) of a rated evaporator or condenser from its capacity.
    static double coefficienteGlobale(double potKW, double S, double lmtd) { return potKW * 1000 / (S * lmtd); }
};

const QString kModelli[] = {QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")};

}  // namespace

TEST_F(Catalogo, EvaporatoriECondensatori) {
    const double lmtdEvap = 5 / std::log(7.0 / 2), lmtdCond = 5 / std::log(2.0);
    for (const QString& m : kModelli) {
        double evPrec = 0, cdPrec = 0;
        for (std::int16_t n : confezioni(m)) {
            // R410A evaporating at 5 degC, water 12 -> 7 degC.
            ASSERT_TRUE(motore.setEvaporatore(R410A, m, n, 5, 12, 7, 0, 0, 0, true));
            ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5)) << qPrintable(m) << " " << n;
            const double ev = motore.getPotEVAP();
            EXPECT_GT(ev, evPrec) << qPrintable(m) << " " << n;
            evPrec = ev;
            const double Ke = coefficienteGlobale(ev, motore.datiEVAP().S, lmtdEvap) / fattoreNPiastre(n);
            EXPECT_GT(Ke, 1800) << qPrintable(m) << " " << n;
            EXPECT_LT(Ke, 3500) << qPrintable(m) << " " << n;
            EXPECT_GT(motore.getDatovAcquaEVAP(), 0.1);
            EXPECT_LT(motore.getDatovAcquaEVAP(), 1.0);
            EXPECT_LT(motore.getdpwEVAP(), 60);

            // R410A condensing at 40 degC, water 30 -> 35 degC.
            ASSERT_TRUE(motore.setCondensatore(R410A, m, n, 2, 30, 35, 0, 0, 0, true));
            ASSERT_TRUE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5)) << qPrintable(m) << " " << n;
            const double cd = motore.getPotCND();
            EXPECT_GT(cd, cdPrec);
            cdPrec = cd;
            const double Kc = coefficienteGlobale(cd, motore.datiCND().S, lmtdCond) / fattoreNPiastre(n);
            EXPECT_GT(Kc, 2200);
            EXPECT_LT(Kc, 4000);
            EXPECT_GT(motore.getDatovAcquaCND(), 0.1);
            EXPECT_LT(motore.getDatovAcquaCND(), 1.0);
        }
    }
}

TEST_F(Catalogo, EvaporatoreP30DiRiferimento) {
    // About 100 kW at R410A 5 degC with water 12 -> 7 degC from a P30 of 40 to 60 plates.
    std::int16_t primo = 0;
    for (std::int16_t n : confezioni(QStringLiteral("P30"))) {
        ASSERT_TRUE(motore.setEvaporatore(R410A, QStringLiteral("P30"), n, 5, 12, 7, 0, 0, 0, true));
        ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 100));
        if (motore.getPotEVAP() >= 100) {
            primo = n;
            break;
        }
    }
    EXPECT_GE(primo, 40);
    EXPECT_LE(primo, 60);
}

TEST_F(Catalogo, PotenzaCresceConLaPortata) {
    // Channel velocities of 0.2 to 0.4 m/s. (The water-side fit scales with the water's
    // temperature change, so beyond about 0.5 m/s, with changes under 2 to 3 K, the capacity
    // no longer grows; and at 0.1 m/s a large condenser heats the water to within hundredths
    // of a kelvin of Tc, where the outlet search cannot close: see data/README.md.)
    for (const QString& m : kModelli) {
        for (std::int16_t n : {std::int16_t(motore.getMinPiastre(m).toInt()), std::int16_t(60)}) {
            ASSERT_TRUE(motore.setEvaporatore(R410A, m, n, 5, 12, 7, 0, 0, 0, true));
            const DatiScambiatore& d = motore.datiEVAP();
            const float perMetroAlSecondo = d.Hm / 1000 * d.L / 1000 * 3600 * d.NC;  // m3/h at 1 m/s
            double evPrec = 0, cdPrec = 0;
            for (float v : {0.2f, 0.3f, 0.4f}) {
                const float qw = v * perMetroAlSecondo;
                ASSERT_TRUE(motore.setEvaporatore(R410A, m, n, 5, 12, 0, qw, 0, 0, true));
                ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5));
                EXPECT_GT(motore.getPotEVAP(), evPrec) << qPrintable(m) << " " << n << " " << v;
                EXPECT_NEAR(motore.getDatovAcquaEVAP(), v, 1e-3);
                evPrec = motore.getPotEVAP();
                ASSERT_TRUE(motore.setCondensatore(R410A, m, n, 2, 30, 0, qw, 0, 0, true));
                ASSERT_TRUE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5));
                EXPECT_GT(motore.getPotCND(), cdPrec) << qPrintable(m) << " " << n << " " << v;
                cdPrec = motore.getPotCND();
            }
        }
    }
}

TEST_F(Catalogo, DesurriscaldatoriAcquaAcquaEconomizzatori) {
    int desAccettati = 0;
    for (const QString& m : kModelli) {
        double desPrec = 0, wwPrec = 0;
        for (std::int16_t n : confezioni(m)) {
            // Compressor of 100 kW delivered, 35 kW absorbed, Tc 50 degC, discharge 90 degC,
            // water 40 -> 45 degC: the gas can give up some 44 kW down to Tc.
            ASSERT_TRUE(motore.setDesurriscaldatore(R410A, m, n, 40, 45, 0, 0, true, 0));
            if (motore.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35)) {
                ++desAccettati;
                EXPECT_GT(motore.getPotDES(), desPrec);
                EXPECT_LT(motore.getPotDES(), 45);
                desPrec = motore.getPotDES();
                EXPECT_GT(motore.getTc1DES(), 50 - 0.01);
                EXPECT_LT(motore.getDatovAcquaDES(), 1.5);
            }

            // Water/water 25 -> 30 degC against 35 -> 30 degC, flow searched in the window.
            float cap = 0, q1 = 0, q2 = 0;
            double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;
            ASSERT_TRUE(motore.setScambiatoreWW(m, n, 0, 0, true));
            if (motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0)) {
                const double pot = motore.getPotScambiatoreWW();
                EXPECT_GT(pot, wwPrec);
                wwPrec = pot;
                const double K = pot * 1000 / (motore.datiSWW().S * 5) / fattoreNPiastre(n);
                EXPECT_GT(K, 3000);
                EXPECT_LT(K, 6000);
            } else {
                EXPECT_GT(motore.datiSWW().vAttacco, 3.1f);  // only the connection limit rejects here
            }
        }
    }
    EXPECT_GT(desAccettati, 10);

    // Economizer P7 (the one the form offers): R410A liquid 40 -> 10 degC against 2 degC.
    double ecoPrec = 0;
    int ecoAccettati = 0;
    for (std::int16_t n : confezioni(QStringLiteral("P7"))) {
        ASSERT_TRUE(motore.setEconomizzatore(R410A, QStringLiteral("P7"), n, true));
        double c = 0, ql = 0, te = 2, ted = 2, pe = 0, tc = 40, ts = 10;
        if (!motore.calcoloEconomizzatore(c, ql, te, ted, pe, tc, ts)) continue;
        ++ecoAccettati;
        EXPECT_GT(motore.getPotECO(), ecoPrec);
        ecoPrec = motore.getPotECO();
        // Overall coefficient on the liquid's log-mean difference against 2 degC.
        const double K = motore.getPotECO() * 1000 / (motore.datiECO().S * (30 / std::log(38.0 / 8)));
        EXPECT_GT(K, 500) << n;
        EXPECT_LT(K, 3000) << n;
        EXPECT_LT(motore.getdpLiquidoECO(), 75);
    }
    EXPECT_GT(ecoAccettati, 15);
}

TEST_F(Catalogo, PrezziCresconoConModelloEPiastre) {
    for (const QString& m : kModelli) {
        double prec = 0;
        for (std::int16_t n : confezioni(m)) {
            const double p = motore.getPrezzo(m, n).toDouble();
            EXPECT_GT(p, prec) << qPrintable(m) << " " << n;
            prec = p;
        }
    }
    for (std::int16_t n : {20, 40, 60}) {
        EXPECT_LT(motore.getPrezzo(QStringLiteral("P7"), n).toDouble(),
                  motore.getPrezzo(QStringLiteral("P15"), n).toDouble());
        EXPECT_LT(motore.getPrezzo(QStringLiteral("P15"), n).toDouble(),
                  motore.getPrezzo(QStringLiteral("P30"), n).toDouble());
    }
}
