// Tube side of the condenser archive's ratings: water velocity and pressure drop.
#include <gtest/gtest.h>

#include "shelltube/condensatori/CondensatoriFT.h"

using namespace shelltube::condensatori;

TEST(LatoTubi, PerditaDiCaricoDelCatalogo) {
    // The published worked example: 1.5 m/s, 995 kg/m3, 0.0008 Pa s, 15.35 mm, 2 passes, 3 m.
    const auto dp = dpAcquaTubi(3, 2, 15.35f, 1.5, 995, 0.0008);
    ASSERT_TRUE(dp);
    EXPECT_NEAR(*dp, 31.51, 0.02);

    // The return allowance per change of pass follows the bore: 0.35 below 11 mm, 0.4 below 14.
    struct Caso {
        float d;
        double b;
    };
    for (const Caso c : {Caso{10.99f, 0.35}, Caso{11.0f, 0.4}, Caso{13.99f, 0.4}, Caso{14.0f, 0.42}}) {
        // With no tube length left the whole pressure drop is the one return: proportional to b.
        const auto uno = dpAcquaTubi(1e-6f, 2, c.d, 1.0, 1000, 0.001);
        const auto due = dpAcquaTubi(1e-6f, 3, c.d, 1.0, 1000, 0.001);
        ASSERT_TRUE(uno && due);
        EXPECT_NEAR(*due / *uno, 2.0, 1e-3) << c.d;
        const double dm = c.d / 1000.0, Re = 1.0 * 1000 * dm / 0.001;
        const double s = Re < 9000 ? (std::log(0.008) - std::log(0.011)) / (std::log(9000.0) - std::log(3000.0))
                                   : (std::log(0.0025) - std::log(0.008)) / (std::log(1e7) - std::log(9000.0));
        const double f = std::exp(s * std::log(Re) + std::log(0.008) - s * std::log(9000.0));
        EXPECT_NEAR(*uno, 2 * f * 1000 * c.b / (dm * 9.81) / 100 * 2.5, 1e-3 * *uno) << c.d;
    }
}

TEST(LatoTubi, CrescitaConLaPortataELeEntrateSenzaRisultato) {
    // Friction grows about as v^1.8 over laminar-to-turbulent and turbulent ranges.
    float prima = 0;
    for (double v = 0.2; v <= 4.0; v += 0.2) {
        const auto dp = dpAcquaTubi(3, 2, 15.35f, v, 995, 0.0008);
        ASSERT_TRUE(dp);
        EXPECT_GT(*dp, prima) << v;
        prima = *dp;
    }
    // No pass, no length, no flow or no fluid data: no pressure drop instead of a made-up one.
    EXPECT_FALSE(dpAcquaTubi(3, 0, 15.35f, 1.5, 995, 0.0008));
    EXPECT_FALSE(dpAcquaTubi(3, -1, 15.35f, 1.5, 995, 0.0008));
    EXPECT_FALSE(dpAcquaTubi(0, 2, 15.35f, 1.5, 995, 0.0008));
    EXPECT_FALSE(dpAcquaTubi(3, 2, 15.35f, 0, 995, 0.0008));
    EXPECT_FALSE(dpAcquaTubi(3, 2, 15.35f, 1.5, 0, 0.0008));
    EXPECT_FALSE(dpAcquaTubi(3, 2, 15.35f, 1.5, 995, 0));

    // Velocity: flow / (tubes x k / passes); k is the flow of one tube at 1 m/s.
    EXPECT_FLOAT_EQ(velAcquaTubi(666.0 * 20, 40, 2, kAreaCondensatori), 1.0f);
    EXPECT_FLOAT_EQ(velAcquaTubi(817.0 * 10, 10, 1, kAreaAcquaAcqua), 1.0f);
    EXPECT_EQ(velAcquaTubi(1000, 0, 2, kAreaCondensatori), 0.0f);
    EXPECT_EQ(velAcquaTubi(1000, 10, 0, kAreaCondensatori), 0.0f);
}
