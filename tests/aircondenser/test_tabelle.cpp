// The axial-condenser rating tables on the fixture catalogue: correction factor and heat to
// reject from the evaporator capacity.
#include "FixtureCondensatori.h"

#include <gtest/gtest.h>

using namespace aircondenser;
using namespace testcnd;

namespace {

class MotoreUnaRiga : public Motore {
protected:
    MotoreUnaRiga() : Motore({{QStringLiteral("C1"), QStringLiteral("TC,-10,0,10\n40,1.4,1.3,1.2\n")}}) {}
};

TEST_F(Motore, CorrectionFactorFollowsTheTables) {
    struct Caso {
        float ta, tc, alt;
        int ic, ir;
        float k;
    };
    for (const Caso c : {Caso{25, 40, 0, 0, 0, 1.0f},  // every factor 1: exactly 1
                         {25, 35, 0, 0, 0, 1.5f},       // 15/(tc − ta)
                         {25, 40, 500, 0, 0, 1.1f},     // altitude interpolated
                         {25, 40, 0, 3, 1, 1.155f},     // compressor and refrigerant columns
                         {0, 15, 0, 0, 0, 0.9f},        // air temperature at the table's first name
                         {25, 25, 0, 0, 0, 0.0f},       // tc = ta: no division, no factor
                         {51, 66, 0, 0, 0, 0.0f},       // air above the table
                         {25, 40, 1001, 0, 0, 0.0f},    // altitude above the table
                         {25, 40, 0, -1, 0, 0.0f}}) {   // unknown compressor
        SCOPED_TRACE(QStringLiteral("ta %1 tc %2 alt %3 ic %4").arg(c.ta).arg(c.tc).arg(c.alt).arg(c.ic).toStdString());
        EXPECT_NEAR(motore.getFattoreCorrezione(c.ta, c.tc, c.alt, c.ic, c.ir), c.k, 1e-5);
    }
}

TEST_F(Motore, HeatToRejectInterpolatesInTeThenInTc) {
    struct Caso {
        float te, tc, qc;
    };
    for (const Caso c : {Caso{-10, 30, 130000},  // first row
                         {-5, 35, 130000},        // mean of 1.25 and 1.35
                         {0, 50, 145000},         // last row as the upper one
                         {10, 40, 120000},        // last te column
                         {-10.1f, 40, 0},         // te outside the columns
                         {0, 29.9f, 0},           // tc below the first row
                         {0, 50.1f, 0}}) {        // tc above the last row
        SCOPED_TRACE(QStringLiteral("te %1 tc %2").arg(c.te).arg(c.tc).toStdString());
        EXPECT_NEAR(motore.getQcDaQe(100000, c.te, c.tc), c.qc, 0.5);
    }
}

TEST_F(MotoreUnaRiga, ATableOfOneRowGivesNothing) {
    EXPECT_EQ(motore.getQcDaQe(100000, 0, 40), 0);
}

}  // namespace
