// Rating-table readers and the sound correction at a distance, on small tables made here.
#include "famiglia/Tabelle.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using famiglia::Ingombri;

namespace {

const char* kSchema = R"(table Riga
  Id  SHORT  key
  -10  SINGLE
  0    SINGLE
  25   SINGLE
  40   SINGLE
table Unica
  Id  SHORT  key
  5  SINGLE
table Distanza
  Riverbero  SHORT  key
  1   SINGLE
  10  SINGLE
  100 SINGLE
table Modelli
  Mod  TEXT  key
  A  SINGLE
  C  SINGLE
  D  SINGLE
  E  SINGLE
)";

class Tabelle : public ::testing::Test {
protected:
    testsupport::TempArchive archivio{
        QString::fromUtf8(kSchema),
        {{QStringLiteral("Riga"), QStringLiteral("Id,-10,0,25,40\n1,2,4,6,\n")},
         {QStringLiteral("Unica"), QStringLiteral("Id,5\n1,7\n")},
         {QStringLiteral("Distanza"), QStringLiteral("Riverbero,1,10,100\n0,0,2,4\n1,3,5,7\n")},
         {QStringLiteral("Modelli"), QStringLiteral("Mod,A,C,D,E\nH,2000,600,0,1200\nV,2000,0,1500,1300\n")}}};
    dao::Database db = archivio.open();
};

TEST_F(Tabelle, InterpolationAcrossNumberedColumns) {
    auto rs = db.openTable(QStringLiteral("Riga"));
    rs->moveFirst();
    // Columns -10, 0, 25, 40 hold 2, 4, 6 and Null (read as 0).
    struct Caso {
        float x;
        float atteso;
    };
    for (const Caso c : {Caso{-10, 2}, {-5, 3}, {0, 4}, {12.5f, 5}, {25, 6}, {32.5f, 3}, {40, 0},
                         {-10.01f, 0}, {40.01f, 0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(famiglia::interpolaRiga(*rs, c.x, 1), c.atteso, 1e-5);
    }
    // From a later start the columns before it do not count.
    EXPECT_FLOAT_EQ(famiglia::interpolaRiga(*rs, -5, 2), 0);
    EXPECT_FLOAT_EQ(famiglia::interpolaRiga(*rs, 10, 2), 4.8f);
    EXPECT_FLOAT_EQ(famiglia::getValoreColonna(*rs, 3), 6);
}

TEST_F(Tabelle, ARowOfOneNumberedColumnGivesNothingEvenAtItsName) {
    auto rs = db.openTable(QStringLiteral("Unica"));
    rs->moveFirst();
    EXPECT_EQ(famiglia::interpolaRiga(*rs, 5, 1), 0);
}

TEST_F(Tabelle, MeasuringBoxFollowsTheInstallation) {
    const Ingombri orientabile{2000, 600, 0, 1200};
    const Ingombri fisso{2000, 0, 1500, 1300};
    // At d = 0 the box is the unit: L·W + 2·W·H + 2·L·H.
    EXPECT_NEAR(famiglia::superficieMisura(orientabile, 0, true), 2 * 0.6 + 2 * 0.6 * 1.2 + 2 * 2 * 1.2, 1e-9);
    // Vertical air flow lays the unit on its legs: W = E, H = C + 800 mm.
    EXPECT_NEAR(famiglia::superficieMisura(orientabile, 0, false), 2 * 1.2 + 2 * 1.2 * 1.4 + 2 * 2 * 1.4, 1e-9);
    // A unit with one installation (C = 0) gives the same box either way.
    for (float d : {0.0f, 1.0f, 10.0f})
        EXPECT_DOUBLE_EQ(famiglia::superficieMisura(fisso, d, true), famiglia::superficieMisura(fisso, d, false));
    const double d = 10;
    EXPECT_NEAR(famiglia::superficieMisura(orientabile, 10, true),
                (2 + 2 * d) * (0.6 + 2 * d) + 2 * (0.6 + 2 * d) * (1.2 + d) + 2 * (2 + 2 * d) * (1.2 + d), 1e-9);
}

TEST_F(Tabelle, SoundCorrectionIsTheDistanceTermLessTheSurfaceTerm) {
    auto distanze = db.openTable(QStringLiteral("Distanza"));
    auto modelli = db.openTable(QStringLiteral("Modelli"));
    modelli->setIndex(QStringLiteral("PrimaryKey"));
    modelli->seek(QStringLiteral("="), QStringLiteral("H"));
    ASSERT_FALSE(modelli->noMatch());
    struct Caso {
        int riverbero;
        float d;
        bool orizzontale;
        float termine;
    };
    for (const Caso c : {Caso{0, 10, true, 2}, {1, 10, true, 5}, {0, 55, false, 3}, {1, 1, false, 3},
                         // a key without a row takes the free field's
                         {7, 10, true, 2}}) {
        SCOPED_TRACE(c.riverbero * 1000 + c.d);
        const double s = famiglia::superficieMisura(famiglia::ingombriModello(*modelli), c.d, c.orizzontale);
        EXPECT_NEAR(famiglia::getCorrezioneSonora(*distanze, *modelli, c.riverbero, c.d, c.orizzontale),
                    c.termine - 10 * std::log10(s), 1e-4);
    }
    float minima = 0, massima = 0;
    ASSERT_TRUE(famiglia::limitiDistanza(*distanze, &minima, &massima));
    EXPECT_EQ(minima, 1);
    EXPECT_EQ(massima, 100);
}

TEST(TabelleBundled, DistanceTableFallsSixDecibelsPerDoublingFarAway) {
    // The bundled distance law on a typical two-fan unit: hemispherical spreading over the floor
    // far from the unit, about Lw − 28 dB(A) at 10 m, +3 dB with a reflecting wall.
    dao::Database db = testsupport::openBundled(QStringLiteral("CNDAssiali2000.mdb"));
    auto distanze = db.openTable(QStringLiteral("Distanza"));
    const Ingombri unita{2200, 600, 0, 1100};
    auto lp = [&](float d, int r) { return famiglia::getCorrezioneSonora(*distanze, unita, r, d, true); };
    EXPECT_NEAR(lp(10, 0), -28, 1.5);
    for (float d : {12.5f, 25.0f, 50.0f})
        EXPECT_NEAR(lp(d, 0) - lp(2 * d, 0), 6.0, 0.6) << d;
    for (float d : {1.0f, 3.0f, 10.0f, 40.0f, 100.0f}) {
        EXPECT_NEAR(lp(d, 1) - lp(d, 0), 3.0, 1e-4) << d;
        if (d > 1) {
            EXPECT_LT(lp(d, 0), lp(d / 2, 0)) << d;
        }
    }
}

}  // namespace
