// Correlations of the plate rating that need no property tables, against values worked out by
// hand from their formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "plate/rating/Correlazioni.h"
#include "plate/rating/clsScambiatoriPiastre.h"

using namespace plate;

// Expected counts are plates/2 rounded half to even: 11 gives 5.5 → 6, 13 gives 6.5 → 6, 15 gives
// 7.5 → 8, 1 gives 0.5 → 0.
TEST(Correlazioni, CanaliPerLatoArrotondatiAlPari) {
    const struct {
        int piastre, canali;
    } casi[] = {{10, 5}, {11, 6}, {13, 6}, {15, 8}, {1, 0}, {2, 1}, {3, 2}, {200, 100}};
    for (const auto& c : casi) EXPECT_EQ(numeroCanali(std::int16_t(c.piastre)), c.canali) << c.piastre;
}

TEST(Correlazioni, ArrotondamentoAlPari) {
    EXPECT_EQ(arrotondaPari16(2.5), 2);
    EXPECT_EQ(arrotondaPari16(3.5), 4);
    EXPECT_EQ(arrotondaPari16(-2.5), -2);
    // Values beyond the 16-bit range saturate at 32767.
    EXPECT_EQ(arrotondaPari16(1e9), 32767);
    // The 32-bit variant also rounds halves to even: 174.5 → 174, 175.5 → 176.
    EXPECT_EQ(arrotondaPari32(174.5), 174);
    EXPECT_EQ(arrotondaPari32(175.5), 176);
}

TEST(Correlazioni, FattoriNumeroPiastre) {
    const struct {
        int piastre;
        double kNP, kECO;
    } casi[] = {{1, 1.0, 1.0}, {50, 0.98, 0.95}, {99, 0.96, 0.90}, {150, 0.939184, 0.847959}};
    for (const auto& c : casi) {
        EXPECT_NEAR(fattoreNPiastre(std::int16_t(c.piastre)), c.kNP, 2e-6) << c.piastre;
        EXPECT_NEAR(fattoreNPiastreECO(std::int16_t(c.piastre)), c.kECO, 2e-6) << c.piastre;
    }
}

TEST(Correlazioni, LeggiPerditaCaricoDeiModelli) {
    const struct {
        const char* modello;
        int piastre;
        double Q, kPa;
    } casi[] = {
        {"P7", 20, 2.0, 15.84 * std::pow(0.5, 1.75) * std::pow(2.0, 1.8)},  // about 16.40
        {"P15", 60, 10.0, 0.22 * std::pow(1.0, 1.65) * std::pow(10.0, 1.8)},
        {"P30", 90, 10.0, 0.11 * std::pow(20.0 / 45, 1.55) * std::pow(10.0, 1.75)},   // about 1.760
        {"P30", 92, 10.0, 0.02 * std::pow(75.0 / 46, 1.55) * std::pow(10.0, 1.75)},   // the long-pack fit
        {"P30", 100, 10.0, 0.02 * std::pow(75.0 / 50, 1.55) * std::pow(10.0, 1.75)},  // about 2.108
        {"p7", 20, 2.0, 0.0},                                                         // codes compare exactly
        {"P45", 20, 2.0, 0.0},
        {"P7", 20, 0.0, 0.0},
        {"P15", 60, -1.0, 0.0},  // a negative flow typed into a form carries no drop
    };
    for (const auto& c : casi) {
        const auto n = std::int16_t(c.piastre);
        EXPECT_NEAR(perditaCaricoAcqua(QString::fromLatin1(c.modello), n, numeroCanali(n), c.Q), c.kPa, 1e-9)
            << c.modello << " " << c.piastre;
    }
    // The channel count can be passed directly; these pin the rounded figures in the comments
    // above.
    EXPECT_NEAR(perditaCaricoAcqua(QStringLiteral("P7"), 20, 10, 2.0), 16.40, 0.01);
    EXPECT_NEAR(perditaCaricoAcqua(QStringLiteral("P30"), 90, 45, 10.0), 1.760, 0.001);
    EXPECT_NEAR(perditaCaricoAcqua(QStringLiteral("P30"), 100, 50, 10.0), 2.108, 0.001);
}

TEST(Correlazioni, Velocita) {
    // 720 l/h through a 2 mm x 100 mm channel: 0.2 l/s over 200 mm2, 1 m/s.
    EXPECT_NEAR(clsScambiatoriPiastre::getVwPiastre(720, 2, 100), 1.0f, 1e-6);
    // 3600 l/h is 0.001 m3/s through a 40 mm bore (0.0012566 m2), about 0.796 m/s; four times the
    // flow gives four times the speed.
    EXPECT_NEAR(clsScambiatoriPiastre::getVattacco(3600, 40), 0.795, 0.001);
    EXPECT_NEAR(clsScambiatoriPiastre::getVattacco(14400, 40), 3.18, 0.002);
}

TEST(Correlazioni, CoefficienteGlobaleEMediaLogaritmica) {
    // K adds the film and fouling resistances in series: 1/5000 + 1/5000 + 0.0001 + 0.0001 =
    // 0.0006.
    EXPECT_NEAR(clsScambiatoriPiastre::calcoloK(4000, 6000, 0.0001, 0), 1.0 / (1.0 / 4000 + 1.0 / 6000 + 0.0001), 1e-3);
    EXPECT_NEAR(clsScambiatoriPiastre::calcoloK(5000, 5000, 0.0001, 0.0001), 1.0 / 0.0006, 1e-2);
    EXPECT_NEAR(mediaLogaritmica(10, 5), 5 / std::log(2.0), 1e-5);
    // Equal temperature differences give 0/0, NaN, not the limiting value 5.
    EXPECT_TRUE(std::isnan(mediaLogaritmica(5, 5)));
}
