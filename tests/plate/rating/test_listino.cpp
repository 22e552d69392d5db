// List price of a plate model and plate count: listed packs, interpolation and extrapolation
// between listed counts of the same model, the plate count read from a product code.
#include <gtest/gtest.h>

#include "FixturePiastre.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "properties/clsFreon.h"

using namespace plate;

namespace {

// "P7" as in the worked examples (1500 at 20, 2000 at 30); "PA" and "PB" for the rounding of
// halves; "PC" with two- and three-digit counts, whose codes do not sort by count; "PD" with a
// single listed count; "PE" with a row whose count is no number; "PF" rows in another letter case.
const char* kListino =
    "CodiceProdotto,CodDescrizione,Prezzo\n"
    "W-P7-20-E,W-P7,1500\n"
    "W-P7-30-E,W-P7,2000\n"
    "W-P8-10-E,W-P8,9999\n"
    "W-PA-20-E,W-PA,150\n"
    "W-PA-30-E,W-PA,199\n"
    "W-PB-20-E,W-PB,151\n"
    "W-PB-30-E,W-PB,200\n"
    "W-PC-20-E,W-PC,1000\n"
    "W-PC-30-E,W-PC,1500\n"
    "W-PC-100-E,W-PC,5000\n"
    "W-PC-200-E,W-PC,10000\n"
    "W-PD-20-E,W-PD,700\n"
    "W-PE-10-E,W-PE,100\n"
    "W-PE-XX-E,W-PE,1\n"
    "W-PE-20-E,W-PE,200\n"
    "W-PF-10-E,w-pf,100\n"
    "W-PF-20-E,w-pf,200\n"
    "W-PG-10-E,W-PG,99.6\n";

struct Listino : ::testing::Test {
    static inline std::unique_ptr<testpiastre::ProgrammaPiastre> programma;
    static void SetUpTestSuite() {
        programma = std::make_unique<testpiastre::ProgrammaPiastre>(testpiastre::modelliDiProva(),
                                                                    QString::fromLatin1(kListino));
    }
    static void TearDownTestSuite() { programma.reset(); }
    platform::AppContext ctx = programma->context();
    properties::clsFreon freon{ctx};
    clsScambiatoriPiastre motore{ctx, freon};
};

}  // namespace

TEST_F(Listino, PrezzoDiUnaConfezioneElencata) {
    const QVariant p = motore.getPrezzo(QStringLiteral("P7"), 20);
    EXPECT_EQ(p.toDouble(), 1500);
    EXPECT_FLOAT_EQ(motore.getPrezzo(QStringLiteral("PG"), 10).toFloat(), 99.6f);  // as stored, not rounded
}

TEST_F(Listino, InterpolazioneEdEstrapolazione) {
    const struct {
        const char* modello;
        int piastre;
        int prezzo;
    } casi[] = {
        {"P7", 24, 1700},  {"P7", 25, 1750},
        {"P7", 34, 2200},                     // above the last listed count: the last two counts of the model
        {"P7", 10, 1000},                     // below the first: the first two
        {"PA", 25, 174},                      // 174.5 to the even 174
        {"PB", 25, 176},                      // 175.5 to the even 176
        {"PC", 25, 1250},  {"PC", 50, 2500},  // between 30 and 100, though "100" sorts before "20"
        {"PC", 150, 7500}, {"PC", 250, 12500},
        {"PE", 15, 150},  // the row without a count is left out
        {"PD", 25, 0},    // a single listed count: no price
        {"ZZ", 25, 0},    // a model not listed
        {"PF", 15, 0},    // description codes compare exactly
    };
    for (const auto& c : casi) {
        const QVariant p = motore.getPrezzo(QString::fromLatin1(c.modello), std::int16_t(c.piastre));
        EXPECT_EQ(p.typeId(), QMetaType::Int) << c.modello << " " << c.piastre;
        EXPECT_EQ(p.toInt(), c.prezzo) << c.modello << " " << c.piastre;
    }
}

TEST(CodiceProdotto, NumeroPiastre) {
    const struct {
        const char* codice;
        int piastre;
    } casi[] = {{"W-P7-20-E", 20}, {"W-P30-120-E", 120}, {"W-P7-20", 0},     {"W-P7-XX-E", 0}, {"W-P7--E", 0},
                {"", 0},           {"W-P7-7.5-E", 8},    {"W-P7-99999-E", 0}};
    for (const auto& c : casi)
        EXPECT_EQ(clsScambiatoriPiastre::getNPDaCodice(QString::fromLatin1(c.codice)), c.piastre) << c.codice;
}
