// The catalogue module: the correction coefficient on a small table whose rows have known shapes
// in T1 (constant, straight, quadratic) and the edges of the table, where the answer is "Valori
// fuori range"; the selection of one series with a given coefficient (tolerance, MaxCoeff, price,
// sort); the series code and the tolerance of the lists.
#include "aircooler/Aeroevap.h"

#include "FakeUi.h"
#include "FixtureAE.h"
#include "Regionale.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {


// Columns at -10, 0, 10, 20 °C (N = 4).
//   dT1 4:  1.0 everywhere (constant)
//   dT1 8:  2 + 0.02 T (straight)
//   dT1 12: 3 + 0.001 T² (quadratic)
//   dT1 16: 4 + 0.001 T² (the quadratic shifted: linear in dT1 between 12 and 16)
//   dT1 20: no data in column 2 (0), data in columns 1, 3, 4
//   dT1 24: the last row
const char* kSchema = "table AeroEvaporatori\n  Serie TEXT key\n  Modello TEXT key\ntable Tab1\n  \"dT1(K)\" DOUBLE key\n  1 DOUBLE\n  2 DOUBLE\n  3 DOUBLE\n  4 DOUBLE\n";
// The row keyed 0 holds the column temperatures, not coefficients; each later key is a dT1 in K.
// The 0 in row 20, column 2 is what the gap cases probe.
const char* kRighe =
    "dT1(K),1,2,3,4\n"
    "0,-10,0,10,20\n"
    "4,1,1,1,1\n"
    "8,1.8,2,2.2,2.4\n"
    "12,3.1,3,3.1,3.4\n"
    "16,4.1,4,4.1,4.4\n"
    "20,5,0,5,5\n"
    "24,6,6,6,6\n";

// The fixture opens the archive in its constructor and the table in SetUp, so apriTabella always
// finds an open database. modulo is declared after ctx, so it is built from an already constructed
// context. The FakeUi is attached to ctx before any test body runs, so every box raised lands in
// ui.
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

// An out-of-range answer is a 0 plus exactly one exclamation box with a blank title and one beep.
// An in-range answer must raise no box at all, so a warning shown beside a valid number also
// fails.
TEST_P(CoefficienteCasi, ValoreOFuoriRange) {
    const Caso& c = GetParam();
    // The last argument, 4, is the column count N of Tab1.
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

// Expected values follow from the row shapes. At T1 5 the straight row gives 2 + 0.02·5 = 2.1 and
// the quadratic row 3 + 0.001·25 = 3.025. At dT1 14, halfway to row 16, that becomes 3.525. At T1
// 15, dT1 22, the parabola through columns 2-4 with row 20's 0 taken as a value gives 5.625, and
// halfway to row 24's 6 gives 5.8125. At dT1 23.9 the fraction 0.975 gives 5.990625.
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

// With every column temperature at 0 there is no spread in T1 to interpolate across. The call must
// still end in a 0 and one box, raised by a second module that shares the fixture's ctx and so its
// FakeUi.
TEST_F(Coefficiente, EqualColumnTemperaturesAreOutOfRangeNotADivisionByZero) {
    testsupport::TempArchive piatta(QString::fromUtf8(kSchema),
                                    {{QStringLiteral("Tab1"), QStringLiteral("dT1(K),1,2,3,4\n0,0,0,0,0\n4,1,1,1,1\n8,2,2,2,2\n")}});
    aircooler::Aeroevap m(ctx);
    m.apriDB_AE(piatta.open());
    m.apriTabella(QStringLiteral("Tab1"));
    EXPECT_EQ(m.coeffCorrezioneAE(-5, 6, 4), 0.f);
    EXPECT_EQ(ui->boxes.size(), 1);
}

// --- the selection of one series ----------------------------------------------------------------

using testae::Selezione;

// coeff scales each catalogue capacity and potenza is the required capacity; attesi holds the full
// names kept, cheapest first.
struct CasoTolleranza {
    const char* cosa;
    float coeff;
    int tolleranza;
    float potenza;
    QStringList attesi;  // in price order
};

class Tolleranza : public Selezione, public ::testing::WithParamInterface<CasoTolleranza> {};

// The margin is (capacity·coeff − potenza)/potenza in percent. At coeff 1 and 100 required, 95 is
// −5 %, 105 is +5 % and 105.1 is +5.1 %, so both bounds of ±tolerance are inclusive. The third
// field of each entry acts as MaxCoeff, and 0 sets no limit, since those models stay in every
// case.
TEST_P(Tolleranza, KeepsTheModelsWithinTheMarginAndMaxCoeff) {
    const auto& c = GetParam();
    // Prices fall as capacities rise, so the sort reverses the list order.
    aggiungi({{"95", 95, 0, 900}, {"100", 100, 0, 800}, {"105", 105, 0, 700}, {"105.1", 105.1, 0, 600},
              {"110", 110, 1.2, 500}, {"120", 120, 0.9, 400}});
    const QStringList modelli = {"95", "100", "105", "105.1", "110", "120"};
    const int n = modulo.selezioneAE(sel, c.coeff, c.tolleranza, c.potenza, 0, QStringLiteral("TST"), modelli);
    // The return value, the rows read by scelti() and sel.nSel must all agree.
    EXPECT_EQ(scelti(), c.attesi) << c.cosa;
    EXPECT_EQ(n, c.attesi.size());
    EXPECT_EQ(sel.nSel, c.attesi.size());
}

// In the MaxCoeff case, at coeff 1.25 and 130 required, the first four models reach 118.75 to
// 131.375, all within 30 %, while 110 (limit 1.2) and 120 (limit 0.9) drop out. At coeff 1.2 with
// 137 required, 110 gives 132 (−3.6 %) and is the only model kept.
INSTANTIATE_TEST_SUITE_P(
    Casi, Tolleranza,
    ::testing::Values(
        CasoTolleranza{"tolerance 5: -5.0 and +5.0 kept, +5.1 dropped", 1, 5, 100, {"TST 105", "TST 100", "TST 95"}},
        CasoTolleranza{"tolerance 10 keeps +10.0", 1, 10, 100, {"TST 110", "TST 105.1", "TST 105", "TST 100", "TST 95"}},
        // The true margin, not the grid's one decimal: 105.1 at 100.06 is +5.037 % (shown "5.0"),
        // 95 is -5.057 %; 105 (+4.937 %) and 100 stay.
        CasoTolleranza{"tolerance 5 drops +5.037 shown as 5.0", 1, 5, 100.06f, {"TST 105", "TST 100"}},
        CasoTolleranza{"MaxCoeff below the coefficient excludes whatever the margin", 1.25f, 30, 130,
                       {"TST 105.1", "TST 105", "TST 100", "TST 95"}},
        CasoTolleranza{"MaxCoeff equal to the coefficient admits", 1.2f, 5, 137, {"TST 110"}},
        CasoTolleranza{"no capacity: every model MaxCoeff admits", 1, 5, 0,
                       {"TST 110", "TST 105.1", "TST 105", "TST 100", "TST 95"}},
        CasoTolleranza{"nothing within", 1, 5, 300, {}}));

// At coeff 0.5 the models give 5 and 6 against 5.5 required, margins −9.1 % and +9.1 %. B is
// cheaper, so it is row 0 and A is row 1 of griglia. In griglia, column 0 is the name, column 2
// the margin and column 6 the converted price rounded to a whole number.
TEST_F(Selezione, RowsCarryTheModelDataAndTheRoundedPrice) {
    aggiungi({{"A", 10, 0, 1234.4}, {"B", 12, 0, 999.6}});
    run.ctx().cambio = 1.08;  // dollars: 1333.152 and 1079.568
    ASSERT_EQ(modulo.selezioneAE(sel, 0.5f, 30, 5.5f, 0, QStringLiteral("TST"), {"A", "B"}), 2);
    // CurIndex picks the row the i-accessors read; row 0 is the cheapest.
    sel.CurIndex = 0;
    EXPECT_EQ(sel.iSiglaCompleta(), QStringLiteral("TST B"));
    EXPECT_FLOAT_EQ(sel.iQt(), 6.0f);
    EXPECT_EQ(sel.iMarg(), testsupport::regionale(QStringLiteral("9.1")));
    EXPECT_FLOAT_EQ(sel.iListino(), 1080);
    EXPECT_FLOAT_EQ(sel.iMa(), 1234);  // 1234.5 to the even neighbour
    EXPECT_FLOAT_EQ(sel.iSup(), 7.5f);
    EXPECT_EQ(sel.iFrecciaAria(), testsupport::regionale(QStringLiteral("12.0")));
    EXPECT_EQ(sel.iModelloSTD(), QStringLiteral("A-TSTB"));
    const auto& g = modulo.griglia();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1][0], QStringLiteral("TST A"));
    EXPECT_EQ(g[1][2], testsupport::regionale(QStringLiteral("-9.1")));
    EXPECT_EQ(g[1][6], QStringLiteral("1333"));

    sel.ClearSel();
    // After ClearSel, a run with no required capacity has nothing to compare against, and the
    // margin shows "-".
    ASSERT_EQ(modulo.selezioneAE(sel, 0.5f, 30, 0, 0, QStringLiteral("TST"), {"A"}), 1);
    sel.CurIndex = 0;
    EXPECT_EQ(sel.iMarg(), QStringLiteral("-"));
}

// A NaN price drops the model from the rows and the count and names it in senzaPrezzo instead,
// while a stored 0 still sorts first.
TEST_F(Selezione, AModelWithoutPriceIsNeverListedAsTheCheapest) {
    aggiungi({{"CARO", 100, 0, 2500}, {"GRATIS", 100, 0, NAN}, {"ZERO", 100, 0, 0}});
    EXPECT_EQ(modulo.selezioneAE(sel, 1, 5, 100, 0, QStringLiteral("TST"), {"CARO", "GRATIS", "ZERO"}), 2);
    EXPECT_EQ(scelti(), QStringList({"TST ZERO", "TST CARO"}));  // a stored price of 0 is a price
    EXPECT_EQ(modulo.senzaPrezzo(), QStringList({"TST GRATIS"}));
}

// The series code is the text before " - ", three or four letters long; tolleranza reads a number
// with a leading blank.
TEST(CodiceSerie, ThreeOrFourCharacters) {
    EXPECT_EQ(aircooler::codiceSerie(QStringLiteral("CMA - 4.5 mm")), QStringLiteral("CMA"));
    EXPECT_EQ(aircooler::codiceSerie(QStringLiteral("CMLT - 7 mm")), QStringLiteral("CMLT"));
    EXPECT_EQ(aircooler::tolleranza(QStringLiteral(" 5")), 5);
}

}  // namespace
