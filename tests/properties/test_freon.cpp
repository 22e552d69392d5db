// Refrigerant look-ups and cycle quantities on small hand-made tables, where every expected value
// is worked out from the interpolation rules.
#include "ProgrammaProva.h"
#include "properties/clsFreon.h"

#include <gtest/gtest.h>

#include <cmath>

using properties::clsFreon;

namespace {

// RP: a pure refrigerant (P = Pliq). The T = 10 row holds a pressure and an enthalpy with more
// digits than single precision keeps. RB: a blend with glide (Pliq > P).
const char* kSaturazione =
    "Freon,T,P,Pliq,VL,VG,HL,HG\n"
    "RP,-10,2,2,0.8,0.1,180,395\n"
    "RP,0,3,3,0.8,0.08,200,400\n"
    "RP,10,4.56789012,4.56789012,0.8,0.05,213.123456789,405\n"
    "RP,20,6.5,6.5,1.0,0.04,226,409\n"
    "RB,-10,2,2.4,0.8,0.1,180,390\n"
    "RB,0,3,3.5,0.8,0.08,200,395\n"
    "RB,10,4.5,5.1,0.8,0.05,213,400\n"
    "RB,20,6.5,7.2,1.0,0.04,226,404\n"
    "RB,40,12,13,1.0,0.02,252,410\n";

// Grid of RP: T 0..2, P 1..3 (bar). Hg and the density 1/Vsp are curved in T and P, so the cell
// that is used shows in the result; every other column has an offset of its own, so a column read
// into the wrong output shows too.
QString griglia() {
    QString csv = QStringLiteral("Refrigerante,T,P,Vsp,Hg,CPg,Cg,RMUg,Sg,CPl,Cl,RMUl\n");
    for (int t = 0; t <= 2; ++t)
        for (int p = 1; p <= 3; ++p)
            csv += QStringLiteral("RP,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11\n")
                       .arg(t)
                       .arg(p)
                       .arg(1.0 / (10 + t + p * p), 0, 'g', 12)
                       .arg(400 + 2 * t * t + 3 * p * p)
                       .arg(0.7 + 0.01 * t)
                       .arg(0.011 + 0.0001 * p)
                       .arg(1.2e-5 + 1e-7 * t)
                       .arg(1.75 - 0.01 * p + 0.001 * t)
                       .arg(1.3 + 0.01 * t)
                       .arg(0.09 - 0.0001 * t)
                       .arg(2e-4 - 1e-6 * t);
    return csv;
}

class FreonTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog.archivio(QStringLiteral("Refrigeranti2000.mdb"), testprops::schemaSorgente(QStringLiteral("Refrigeranti2000/schema.txt")),
                      {{QStringLiteral("TabellaSaturazione"), QString::fromUtf8(kSaturazione)},
                       {QStringLiteral("propFreon"), griglia()}});
        freon = std::make_unique<clsFreon>(prog.ctx);
    }
    testprops::ProgrammaProva prog;
    std::unique_ptr<clsFreon> freon;
};

TEST_F(FreonTest, SameNameQueriesNothingAndEmptyNameOnNewObjectDoesNothing) {
    freon->setFreon(QString());
    EXPECT_EQ(freon->righeSaturazione(), 0);
    EXPECT_TRUE(freon->freon().isEmpty());

    freon->setFreon(QStringLiteral("RP"));
    EXPECT_EQ(freon->righeSaturazione(), 4);
    EXPECT_EQ(freon->righeProprieta(), 9);
    // Change the stored table behind the object's back: the same name must not read it again.
    prog.ctx.openArchive(QStringLiteral("Refrigeranti2000.mdb"))
        .execute(QStringLiteral("update TabellaSaturazione set P = 99 where Freon = 'RP' and T = 0"));
    double hl, hg;
    freon->setFreon(QStringLiteral("RP"));
    EXPECT_DOUBLE_EQ(freon->getPrSat(0, hl, hg), 3.0);
    freon->setFreon(QStringLiteral("RB"));
    freon->setFreon(QStringLiteral("RP"));
    EXPECT_DOUBLE_EQ(freon->getPrSat(0, hl, hg), 99.0);
}

struct CasoSat {
    double T;
    double P, HL, HG;
};

TEST_F(FreonTest, DewPressureInsideAndOutsideTheTable) {
    freon->setFreon(QStringLiteral("RP"));
    const float p10 = 4.56789012f, hl10 = float(213.123456789);
    const CasoSat casi[] = {
        {-10, 2, 180, 395},                                                    // first row: rows 0 and 1, f = 0
        {0, 3, 200, 400},                                                      // a row's own values
        {5, 3.0f + (p10 - 3.0f) * 0.5f, 200 + 13.123456789 * 0.5, 402.5},      // between rows
        {-15, 1.5, 170, 392.5},                                                // below: rows 0 and 1
        {25, p10 + (6.5f - p10) * 1.5f, hl10 + (226 - double(hl10)) * 1.5, 411},  // above: last two rows
    };
    for (const auto& c : casi) {
        double hl = 0, hg = 0;
        EXPECT_NEAR(freon->getPrSat(c.T, hl, hg), c.P, 1e-6) << c.T;
        EXPECT_NEAR(hl, c.HL, 1e-4) << c.T;
        EXPECT_NEAR(hg, c.HG, 1e-4) << c.T;
    }
}

TEST_F(FreonTest, SaturationValuesInSinglePrecisionButTheUpperRowsEnthalpies) {
    freon->setFreon(QStringLiteral("RP"));
    double hl = 0, hg = 0;
    // T = 10 interpolates rows 0 and 10 with f = 1: the pressure is the stored one rounded to
    // single precision, the liquid enthalpy the upper row's own double.
    const double p = freon->getPrSat(10, hl, hg);
    EXPECT_EQ(p, double(4.56789012f));
    EXPECT_NE(p, 4.56789012);
    EXPECT_EQ(hl, 213.123456789);
}

TEST_F(FreonTest, PureRefrigerantRoundTripAndBlendBubbleLine) {
    freon->setFreon(QStringLiteral("RP"));
    for (double t : {-12.0, -3.7, 0.0, 4.2, 17.5, 22.0}) {
        double hl, hg, hl2, hg2;
        const double p = freon->getPrSat(t, hl, hg);
        EXPECT_DOUBLE_EQ(freon->getPrSatLiq(t, hl2, hg2), p);
        EXPECT_NEAR(freon->getTSat(p, hl2, hg2), t, 2e-5 * std::max(1.0, std::abs(t))) << t;
        EXPECT_NEAR(hl2, hl, 1e-3);
    }
    freon->setFreon(QStringLiteral("RB"));
    double hl, hg;
    EXPECT_NEAR(freon->getPrSatLiq(5, hl, hg), 4.3, 1e-6);
    EXPECT_NEAR(freon->getTSatLiq(4.3, hl, hg), 5, 1e-5);  // bubble temperature
    EXPECT_NEAR(freon->getTSat(4.3, hl, hg), 10 * 1.3 / 1.5, 1e-5);  // dew temperature: rows 0 and 10
}

TEST_F(FreonTest, SaturationStateAtATemperature) {
    freon->setFreon(QStringLiteral("RP"));
    freon->getParametriFreonSat(15);
    EXPECT_NEAR(freon->Pr, (4.56789012 + 6.5) / 2, 1e-9);
    EXPECT_NEAR(freon->DL, (1250 + 1000) / 2.0, 1e-9);
    EXPECT_NEAR(freon->DV, (20 + 25) / 2.0, 1e-9);
    EXPECT_NEAR(freon->HL, (213.123456789 + 226) / 2, 1e-9);
    EXPECT_NEAR(freon->HV, 407, 1e-9);
}

struct CasoTP {
    double T, P;
    double H, d;
    bool dentro;
};

TEST_F(FreonTest, GridLookUpBilinearBelowAndBeyond) {
    freon->setFreon(QStringLiteral("RP"));
    const CasoTP casi[] = {
        {0.5, 1.5, 408.5, 13.0, true},    // inside a cell: bilinear
        {1, 2, 414, 15, true},            // a grid point (g = 1)
        {-5, 1.5, 407.5, 12.5, true},     // below the first temperature: values at T = 0
        {0.5, 0.5, 399.5, 10.0, true},    // below 1 bar: extrapolated from the 1 and 2 bar rows
        {2.5, 1.5, 415.5, 14.5, false},   // above the last temperature: held at T = 2
        {0.5, 3.5, 428, 19.5, false},     // above the last pressure: held at P = 3, never the next block
        {0.5, 10, 428, 19.5, false},
        {200, 40, 435, 21, false},
    };
    for (const auto& c : casi) {
        double H, d, MUg, s, C, CP, MUL, CPL, CL;
        EXPECT_EQ(freon->getParametriFreon_TP(c.T, c.P, H, d, MUg, s, C, CP, MUL, CPL, CL), c.dentro) << c.T << " " << c.P;
        EXPECT_NEAR(H, c.H, 1e-4) << c.T << " " << c.P;
        EXPECT_NEAR(d, c.d, 1e-4) << c.T << " " << c.P;
    }
}

TEST_F(FreonTest, GridLookUpReadsEachColumnIntoItsOutput) {
    freon->setFreon(QStringLiteral("RP"));
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    ASSERT_TRUE(freon->getParametriFreon_TP(1, 2, H, d, MUg, s, C, CP, MUL, CPL, CL));
    EXPECT_FLOAT_EQ(float(H), 414);
    EXPECT_FLOAT_EQ(float(d), 15);
    EXPECT_FLOAT_EQ(float(CP), 0.71f);
    EXPECT_FLOAT_EQ(float(C), 0.0112f);
    EXPECT_FLOAT_EQ(float(MUg), 1.21e-5f);
    EXPECT_FLOAT_EQ(float(s), 1.731f);
    EXPECT_FLOAT_EQ(float(CPL), 1.31f);
    EXPECT_FLOAT_EQ(float(CL), 0.0899f);
    EXPECT_FLOAT_EQ(float(MUL), 1.99e-4f);
}

TEST_F(FreonTest, UnknownRefrigerantGivesZerosAndEndsEverySearch) {
    freon->setFreon(QStringLiteral("R'99"));  // no table carries it; the quote is just a character
    EXPECT_EQ(freon->righeSaturazione(), 0);
    EXPECT_EQ(freon->freon(), QStringLiteral("R'99"));
    double hl = 1, hg = 1;
    EXPECT_EQ(freon->getPrSat(5, hl, hg), 0);
    EXPECT_EQ(hl, 0);
    EXPECT_EQ(freon->getTSatLiq(5, hl, hg), 0);
    double H = 1, d = 1, MUg, s, C, CP, MUL, CPL, CL;
    EXPECT_FALSE(freon->getParametriFreon_TP(5, 5, H, d, MUg, s, C, CP, MUL, CPL, CL));
    EXPECT_EQ(H, 0);
    EXPECT_EQ(d, 0);
    bool ok = true;
    freon->get_TeDew(-10, 40, 5, &ok);  // the mean stays above -10 in the whole bracket
    EXPECT_FALSE(ok);
    ok = true;
    freon->get_TcBubble(40, &ok);  // the mean stays below 40
    EXPECT_FALSE(ok);
    EXPECT_EQ(freon->get_DHEvap(0, 5, 40, 5), 0);
    EXPECT_EQ(freon->get_velFreon(0, 100, 20, QStringLiteral("Vapore")), 0);
    EXPECT_EQ(freon->get_velFreonBifase(0, 40, 5, 100, 20), 0);
}

TEST_F(FreonTest, BlendMeanEvaporatingTemperatureByHand) {
    freon->setFreon(QStringLiteral("RB"));
    // Dew 0 degC: P = 3 bar; bubble temperature at 3 bar = -10 + 10 (3 - 2.4) / 1.1 = -4.545454;
    // quality of liquid at 20 degC expanded: (226 - 200) / (395 - 200) = 0.133333;
    // inlet -4.545454 + 4.545454 x, mean (0 + inlet) / 2.
    EXPECT_NEAR(freon->get_TeMid(0, 20, 0), (-4.5454545 * (1 - 26.0 / 195)) / 2, 1e-5);
    // The state left behind is that of the dew temperature.
    EXPECT_NEAR(freon->Pr, 3, 1e-9);
    bool ok = false;
    const float dew = freon->get_TeDew(-1.969697, 20, 0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_GE(dew, -1.969697f);
    EXPECT_NEAR(freon->get_TeMid(dew, 20, 0), -1.969697, 0.0051);
    // Mean condensing temperature at a bubble of 10 degC: dew at 5.1 bar = 13 degC.
    EXPECT_NEAR(freon->get_TcMid(10), 11.5, 1e-5);
    const double bubble = freon->get_TcBubble(11.5, &ok);
    EXPECT_TRUE(ok);
    EXPECT_LE(bubble, 11.5);
    EXPECT_NEAR(freon->get_TcMid(bubble), 11.5, 0.05);
}

TEST_F(FreonTest, VelocitiesByHand) {
    freon->setFreon(QStringLiteral("RP"));
    const double area = (0.02 / 2) * (0.02 / 2) * 22.0 / 7.0;  // 20 mm tube
    // 5 degC: vapour density (12.5 + 20) / 2, liquid 1250.
    EXPECT_NEAR(freon->get_velFreon(5, 100, 20, QStringLiteral("Vapore")), 100 / 16.25 / 3600 / area, 1e-5);
    EXPECT_NEAR(freon->get_velFreon(5, 100, 20, QStringLiteral("Liquido")), 100 / 1250.0 / 3600 / area, 1e-7);
    EXPECT_EQ(freon->get_velFreon(5, 100, 20, QStringLiteral("vapore")), 0);
    // Liquid expanded to its own temperature has quality 0: the liquid velocity.
    EXPECT_NEAR(freon->get_velFreonBifase(5, 10, 5, 100, 20), 100 / 1250.0 / 3600 / area, 1e-7);
    EXPECT_NEAR(freon->get_Titolo(5, 10, 5), 0, 1e-7);
}

}  // namespace
