// The correction coefficient on a small table whose rows have known shapes in T1: constant,
// straight, quadratic; and the edges of the table, where the answer is "Valori fuori range".
#include "aircooler/Aeroevap.h"

#include "FakeUi.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Columns at -10, 0, 10, 20 °C (N = 4).
//   dT1 4:  1.0 everywhere (constant)
//   dT1 8:  2 + 0.02 T (straight)
//   dT1 12: 3 + 0.001 T² (quadratic)
//   dT1 16: 4 + 0.001 T² (the quadratic shifted: linear in dT1 between 12 and 16)
//   dT1 20: no data in column 2 (0), data in columns 1, 3, 4
//   dT1 24: the last row
const char* kSchema = "table AeroEvaporatori\n  Serie TEXT key\n  Modello TEXT key\ntable Tab1\n  \"dT1(K)\" DOUBLE key\n  1 DOUBLE\n  2 DOUBLE\n  3 DOUBLE\n  4 DOUBLE\n";
// Row 0 carries the temperatures of columns 1-4 rather than coefficients. A dT1 below 4 falls
// between row 0 and row 4 and is out of range.
const char* kRighe =
    "dT1(K),1,2,3,4\n"
    "0,-10,0,10,20\n"
    "4,1,1,1,1\n"
    "8,1.8,2,2.2,2.4\n"
    "12,3.1,3,3.1,3.4\n"
    "16,4.1,4,4.1,4.4\n"
    "20,5,0,5,5\n"
    "24,6,6,6,6\n";

// The archive is opened in the constructor and the table in SetUp. modulo is built after ctx by
// declaration order, and every box it raises lands in ui.
class Coefficiente : public ::testing::Test {
protected:
    Coefficiente() : archivio(QString::fromUtf8(kSchema), {{QStringLiteral("Tab1"), QString::fromUtf8(kRighe)}}) {
        ctx.ui = ui;
        modulo.apriDB_AE(archivio.open());
    }
    void SetUp() override { modulo.apriTabella(QStringLiteral("Tab1")); }

    testsupport::TempArchive archivio;
    std::shared_ptr<testsupport::FakeUi> ui = std::make_shared<testsupport::FakeUi>();
    platform::AppContext ctx;
    aircooler::Aeroevap modulo{ctx};
};

struct Caso {
    const char* cosa;
    float T1, dT1;
    double atteso;  // NAN: out of range
};

class CoefficienteCasi : public Coefficiente, public ::testing::WithParamInterface<Caso> {};

// A NaN expectation means out of range: a result of 0, one exclamation box "Valori fuori range"
// with a blank title, and one beep. Any other expectation must hold within 2e-5 with no box at
// all.
TEST_P(CoefficienteCasi, ValoreOFuoriRange) {
    const Caso& c = GetParam();
    // The last argument is the column count N of Tab1.
    const float k = modulo.coeffCorrezioneAE(c.T1, c.dT1, 4);
    if (std::isnan(c.atteso)) {
        EXPECT_EQ(k, 0.f) << c.cosa;
        ASSERT_EQ(ui->boxes.size(), 1) << c.cosa;
        EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Valori fuori range"));
        EXPECT_EQ(ui->boxes[0].title, QStringLiteral(" "));
        EXPECT_EQ(ui->boxes[0].style, platform::vbExclamation);
        EXPECT_EQ(ui->beeps, 1);
    } else {
        EXPECT_NEAR(k, c.atteso, 2e-5) << c.cosa;
        EXPECT_TRUE(ui->boxes.isEmpty()) << c.cosa;
    }
}

// Worked cases: at T1 −10, dT1 13, rows 12 and 16 read 3.1 and 4.1, and a quarter of the way gives
// 3.35. At T1 −20 the straight row extrapolates to 2 − 0.4 = 1.6. At T1 15 the quadratic row gives
// 3 + 0.225 = 3.225. At dT1 21 and 17 the 0 in column 2 makes the answer out of range.
INSTANTIATE_TEST_SUITE_P(
    Tabella, CoefficienteCasi,
    ::testing::Values(
        // inside
        Caso{"on a column and a row key: the row's value", 10, 8, 2.2},
        Caso{"constant row, any T1", 7, 4, 1.0},
        Caso{"a row with a gap outside the chosen columns", 15, 22, 5.8125},
        Caso{"straight row at T1 between columns", 5, 8, 2.1},
        Caso{"quadratic row between columns", 5, 12, 3.025},
        Caso{"linear in dT1 between two rows", 5, 14, 3.525},
        Caso{"both rows equal shape: row 12 to 16 at T1 -10", -10, 13, 3.35},
        Caso{"T1 between the last two columns uses columns 2-4", 15, 12, 3.225},
        // edges
        Caso{"T1 on the first column", -10, 8, 1.8},
        Caso{"T1 on the last column", 20, 8, 2.4},
        Caso{"T1 below the first column: extrapolated from columns 1-3", -20, 8, 1.6},
        Caso{"dT1 on the smallest coefficient key", 0, 4, 1.0},
        Caso{"dT1 just below the largest key", 15, 23.9f, 5.990625},
        // outside
        Caso{"T1 above the last column", 20.5f, 8, NAN},
        Caso{"dT1 below the smallest key lands on the temperature row", 0, 3, NAN},
        Caso{"dT1 of 0", 0, 0, NAN},
        Caso{"dT1 below 0", 0, -2, NAN},
        Caso{"dT1 on the largest key: no following row", 0, 24, NAN},
        Caso{"dT1 above every key", 0, 40, NAN},
        Caso{"row without data in the middle column", 0, 21, NAN},
        Caso{"following row without data in the middle column", 0, 17, NAN},
        Caso{"not a number", NAN, 8, NAN}));

// With every column temperature at 0 there is no spread in T1 to interpolate across. The answer
// must still be 0 with one box, from a second module that shares ctx and so the fixture's FakeUi.
TEST_F(Coefficiente, EqualColumnTemperaturesAreOutOfRangeNotADivisionByZero) {
    testsupport::TempArchive piatta(QString::fromUtf8(kSchema),
                                    {{QStringLiteral("Tab1"), QStringLiteral("dT1(K),1,2,3,4\n0,0,0,0,0\n4,1,1,1,1\n8,2,2,2,2\n")}});
    aircooler::Aeroevap m(ctx);
    m.apriDB_AE(piatta.open());
    m.apriTabella(QStringLiteral("Tab1"));
    EXPECT_EQ(m.coeffCorrezioneAE(-5, 6, 4), 0.f);
    EXPECT_EQ(ui->boxes.size(), 1);
}

}  // namespace
