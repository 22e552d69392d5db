// Model-data panel of the plate result windows: pack length and weight grown per plate by model,
// channel volumes of the two sides, texts of the stored columns.

#include <gtest/gtest.h>

#include "plate/results/PannelloModello.h"
#include "shell/Formato.h"

using namespace plate;

namespace {

RigaModello riga(double c, double peso, double vCondotto) {
    RigaModello r;
    r.A = 466.0;
    r.B = 119.0;
    r.C = c;
    r.D = 410.0;
    r.E = 63.0;
    r.F = 20.0;
    r.Peso = peso;
    r.VCondotto = vCondotto;
    r.STDSald = 28.0;
    r.STDEVs = 22.0;
    r.STDFil = QStringLiteral("G 1");
    return r;
}

const ConfigurazionePiastre& pt() { return configurazione(ProdottoPiastre::Evaporatore); }

}  // namespace

struct CasoCrescita {
    const char* modello;
    const char* c;     // pack length shown for C 50 and 24 plates
    const char* peso;  // weight shown for Peso 10 and 24 plates
};

class Crescita : public testing::TestWithParam<CasoCrescita> {};

TEST_P(Crescita, PackAndWeightGrowByTheModelsPlate) {
    const CasoCrescita& k = GetParam();
    const TestiPannello t = calcolaPannello(pt(), QString::fromUtf8(k.modello), riga(50, 10, 0.25), 24);
    EXPECT_EQ(t.at(casella::C), QLatin1String(k.c));
    EXPECT_EQ(t.at(casella::Peso), QLatin1String(k.peso));
}

// 50 + 24 x 2.48 = 109.52, 10 + 24 x 0.44 = 20.56; P7 10 + 4.8; others 2.9 mm and 0.86 kg. The
// code is compared exactly: a lower-case code or a trailing blank takes the growth of any other.
INSTANTIATE_TEST_SUITE_P(PerModello, Crescita,
                         testing::Values(CasoCrescita{"P15", "110", "21"}, CasoCrescita{"P7", "110", "15"},
                                         CasoCrescita{"P30", "120", "31"}, CasoCrescita{"X99", "120", "31"},
                                         CasoCrescita{"p7", "120", "31"}, CasoCrescita{"P7 ", "120", "31"}));

TEST(Pannello, ChannelVolumesSplitThePackBetweenTheTwoSides) {
    const shell::LocaleRegionaleDiProva punto(QLocale::c());
    TestiPannello t = calcolaPannello(pt(), QStringLiteral("P15"), riga(50, 10, 0.25), 24);
    EXPECT_EQ(t.at(casella::V1), QLatin1String("2.75"));
    EXPECT_EQ(t.at(casella::V2), QLatin1String("3"));
    // An odd count gives halves; the double-precision product is shown in its shortest form.
    t = calcolaPannello(pt(), QStringLiteral("P15"), riga(50, 10, 0.1), 25);
    EXPECT_EQ(t.at(casella::V1), QLatin1String("1.15"));
    EXPECT_EQ(t.at(casella::V2), QLatin1String("1.25"));
}

TEST(Pannello, NumbersFollowTheRegionalSettings) {
    const shell::LocaleRegionaleDiProva virgola(QLocale(QLocale::Italian, QLocale::Italy));
    RigaModello r = riga(9.5, 1.2, 0.07);
    const TestiPannello t = calcolaPannello(pt(), QStringLiteral("P7"), r, 11);
    EXPECT_EQ(t.at(casella::V1), QLatin1String("0,315"));  // 4.5 x 0.07
    EXPECT_EQ(t.at(casella::V2), QLatin1String("0,385"));
    EXPECT_EQ(t.at(casella::C), QLatin1String("37"));    // 9.5 + 27.28 = 36.78
    EXPECT_EQ(t.at(casella::Peso), QLatin1String("3"));  // 1.2 + 2.2 = 3.4
}

TEST(Pannello, StoredColumnsAndBlankBoxesPerWindow) {
    const TestiPannello t = calcolaPannello(pt(), QStringLiteral("P7"), riga(9, 1.2, 0.07), 10);
    EXPECT_EQ(t.at(casella::A), QLatin1String("466"));
    EXPECT_EQ(t.at(casella::F), QLatin1String("20"));
    EXPECT_EQ(t.at(casella::STDSald), QLatin1String("28"));
    EXPECT_EQ(t.at(casella::STDFil), QLatin1String("G 1"));
    EXPECT_EQ(t.at(casella::L), QLatin1String(" "));
    EXPECT_EQ(t.at(casella::H), QLatin1String(" "));

    // The economizer takes A, B, D, E, F from the Tag binding; the water/water window has no L
    // and leaves H as it is.
    const TestiPannello ep =
        calcolaPannello(configurazione(ProdottoPiastre::Economizzatore), QStringLiteral("P7"), riga(9, 1.2, 0.07), 10);
    EXPECT_EQ(ep.count(casella::A), 0u);
    EXPECT_EQ(ep.count(casella::E), 0u);
    const TestiPannello sp =
        calcolaPannello(configurazione(ProdottoPiastre::AcquaAcqua), QStringLiteral("P7"), riga(9, 1.2, 0.07), 10);
    EXPECT_EQ(sp.count(casella::L), 0u);
    EXPECT_EQ(sp.count(casella::H), 0u);
    EXPECT_EQ(sp.at(casella::A), QLatin1String("466"));
}

TEST(Pannello, NullColumnsCountAsZero) {
    RigaModello vuota;
    const TestiPannello t = calcolaPannello(pt(), QStringLiteral("P30"), vuota, 20);
    EXPECT_EQ(t.at(casella::A), QString());
    EXPECT_EQ(t.at(casella::C), QLatin1String("58"));     // 0 + 20 x 2.9
    EXPECT_EQ(t.at(casella::Peso), QLatin1String("17"));  // 0 + 20 x 0.86 = 17.2
    EXPECT_EQ(t.at(casella::V2), QLatin1String("0"));
}

TEST(Pannello, PlateCountOfAGridCell) {
    const shell::LocaleRegionaleDiProva punto(QLocale::c());
    EXPECT_EQ(piastreDaTesto(QStringLiteral("24")), 24);
    EXPECT_EQ(piastreDaTesto(QStringLiteral("24.5")), 24);  // halves to even
    EXPECT_EQ(piastreDaTesto(QStringLiteral("25.5")), 26);
    EXPECT_EQ(piastreDaTesto(QStringLiteral("")), 0);
    EXPECT_EQ(piastreDaTesto(QStringLiteral("-")), 0);
    EXPECT_EQ(piastreDaTesto(QStringLiteral("99999")), 0);
}
