// The named columns of the plate position row (posEvaporatoriPT) each of the five plate result
// windows writes.

#include <gtest/gtest.h>

#include <QMap>

#include "FontiDiProva.h"
#include "plate/results/PosizionePiastre.h"
#include "shell/Formato.h"

using namespace plate;

namespace {

// The values of a position as a map, column -> value.
QMap<QString, QVariant> mappa(ProdottoPiastre p, const FontiPosizione& f) {
    // A column written twice fails the test; the later value then replaces the earlier one in the
    // map.
    QMap<QString, QVariant> m;
    // Columns missing from the returned list are not written at all, which the tests check with
    // contains rather than with a null value.
    for (const famiglia::ColonnaPosizione& c : valoriPosizione(configurazione(p), f)) {
        EXPECT_FALSE(m.contains(c.nome)) << c.nome.toStdString() << " written twice";
        m.insert(c.nome, c.valore);
    }
    return m;
}

// The same, from the chosen row as the grid shows it, the
// inputs as the form's boxes held them.
QMap<QString, QVariant> valori(ProdottoPiastre p, const QStringList& griglia, const QMap<QString, QString>& controlli,
                               double pe = 0, double teMid = 0, double teDew = 0,
                               std::optional<float> tuFluido = std::nullopt) {
    FontiPosizione f;
    // The row's numbers come from the grid texts in the grid's column order. For the evaporator
    // that is model, plates, Qt, margin, a fifth column, QW, dpw and price.
    f.riga = testpiastre::rigaDaGriglia(p, griglia);
    // tuFluido stands for the outlet the rating found, and is put in Tu1 only when given.
    if (tuFluido) f.riga.Tu1 = *tuFluido;
    // The panel is read by box index: C gives 119, Peso 14, V1 1.15, V2 1.25, and every other box
    // an empty text.
    f.pannello = [](int i) {
        switch (i) {
            case casella::C:
                return QStringLiteral("119");
            case casella::Peso:
                return QStringLiteral("14");
            case casella::V1:
                return QStringLiteral("1.15");
            case casella::V2:
                return QStringLiteral("1.25");
            default:
                return QString();
        }
    };
    f.ingressi = testpiastre::ingressiDaCaselle(p, controlli);
    // Pe, TeMid and TeDew are set after the row is built, so the arguments (0 by default) win over
    // anything rigaDaGriglia put there.
    f.riga.Pe = pe;
    f.riga.TeMid = teMid;
    f.riga.TeDew = teDew;
    return mappa(p, f);
}

// Inputs as the evaporator form's boxes hold them. txtqw 8.6 differs from every grid flow, so a QW
// of 1.25 shows that the grid's value was taken.
const QMap<QString, QString> kEvaporatore{
    {"cmbGas", "R407C"},    {"txtTe", "2"},          {"txtTeMedia", "2.0"},  {"txtTeDew", "4.5"}, {"txtTc", "40"},
    {"txtTcMedia", "40.0"}, {"txtTcBubble", "37.6"}, {"txtDTSurr", "5"},     {"txtDTSub", "5"},   {"txtTwi", "12.0"},
    {"txtTwu", "7.0"},      {"cmbFS", "0.000043"},   {"cmbFluidi", "Acqua"}, {"txtCap", "50"},    {"txtqw", "8.6"}};

}  // namespace

// Every test runs with the C locale unless it sets another, so '.' is the decimal sign of grid and
// box texts; the setting lasts as long as the fixture.
class Posizione : public testing::Test {
protected:
    shell::LocaleRegionaleDiProva punto{QLocale::c()};
};

TEST_F(Posizione, EvaporatorTakesGridPanelAndTypedValues) {
    // Grid texts: P15 and 24 plates, Qt 52.3, margin 4.6, then 540, flow 1.25, dpw 31, price 1234.
    const auto v =
        valori(ProdottoPiastre::Evaporatore, {"P15", "24", "52.3", "4.6", "540", "1.25", "31", "1234"}, kEvaporatore);
    EXPECT_EQ(v.value("Modello").toString(), QLatin1String("W-P15"));
    EXPECT_EQ(v.value("NP").toFloat(), 24.0f);
    EXPECT_FLOAT_EQ(v.value("Qt").toFloat(), 52.3f);
    EXPECT_FLOAT_EQ(v.value("Margine").toFloat(), 4.6f);
    // the grid's water flow, whatever the input form's flow box held
    EXPECT_FLOAT_EQ(v.value("QW").toFloat(), 1.25f);
    EXPECT_FLOAT_EQ(v.value("dpw").toFloat(), 31.0f);
    EXPECT_FLOAT_EQ(v.value("C").toFloat(), 119.0f);
    EXPECT_FLOAT_EQ(v.value("Peso").toFloat(), 14.0f);
    EXPECT_FLOAT_EQ(v.value("V1").toFloat(), 1.15f);
    EXPECT_FLOAT_EQ(v.value("V2").toFloat(), 1.25f);
    EXPECT_EQ(v.value("Refrigerante").toString(), QLatin1String("R407C"));
    EXPECT_FLOAT_EQ(v.value("TEDew").toFloat(), 4.5f);
    EXPECT_FLOAT_EQ(v.value("TCBubble").toFloat(), 37.6f);
    EXPECT_FLOAT_EQ(v.value("DTSott").toFloat(), 5.0f);
    EXPECT_FLOAT_EQ(v.value("Twout").toFloat(), 7.0f);
    EXPECT_FLOAT_EQ(v.value("FSporc").toFloat(), 0.000043f);
    EXPECT_EQ(v.value("Fluido").toString(), QLatin1String("Acqua"));
    EXPECT_FLOAT_EQ(v.value("QtRic").toFloat(), 50.0f);
    // Columns that the water/water, economizer and desuperheater tests below find must be absent
    // for the evaporator.
    for (const char* assente : {"QWC", "dpwC", "PEvap", "TScarico", "TwinCaldo", "FluidoCaldo", "FSporcPri"})
        EXPECT_FALSE(v.contains(assente)) << assente;
}

TEST_F(Posizione, AFluidOutletTheRatingFoundReachesThePosition) {
    // A typed flow leaves the outlet box empty: the outlet the rating found is stored (it was
    // lost, and the data sheet showed none); a typed outlet stays as typed.
    QMap<QString, QString> c = kEvaporatore;
    // An empty outlet box.
    c["txtTwu"] = "";
    for (ProdottoPiastre p : {ProdottoPiastre::Evaporatore, ProdottoPiastre::Condensatore,
                              ProdottoPiastre::Desurriscaldatore}) {
        // 8.35 passed as tuFluido lands in Twout. Without it, the next line gets no Twout at all;
        // with the typed 7.0, the typed value wins.
        EXPECT_FLOAT_EQ(valori(p, {"P15"}, c, 0, 0, 0, 8.35f).value("Twout").toFloat(), 8.35f);
        EXPECT_FALSE(valori(p, {"P15"}, c).contains("Twout"));
        EXPECT_FLOAT_EQ(valori(p, {"P15"}, kEvaporatore, 0, 0, 0, 8.35f).value("Twout").toFloat(), 7.0f);
    }
}

TEST_F(Posizione, ValuesThatAreNoNumbers) {
    QMap<QString, QString> c = kEvaporatore;
    c["txtCap"] = "";       // a plate-count run: no required capacity
    c["txtTeDew"] = "abc";  // the control reader reads 0
    const auto v = valori(ProdottoPiastre::Condensatore, {"P7", "30", "20.1", "-", "310", "0.95", "12", "870"}, c);
    EXPECT_FALSE(v.contains("QtRic"));
    EXPECT_EQ(v.value("TEDew").toFloat(), 0.0f);
    EXPECT_FALSE(v.contains("Margine"));  // "-": no margin without a capacity asked, not 0
    // a control the input form does not have (or does not show) writes nothing, nor an empty box
    c.remove("txtTeMedia");
    // A box holding only a blank counts as empty, just like the removed one.
    c["txtTcBubble"] = " ";
    const auto senza = valori(ProdottoPiastre::Condensatore, {"P7"}, c);
    EXPECT_FALSE(senza.contains("TEMedia"));
    EXPECT_FALSE(senza.contains("TCBubble"));
}

// The desuperheater's required duty comes from txtPa (12.5), not from txtCap (99). An empty txtPa
// leaves QtRic out even with txtCap still at 99.
TEST_F(Posizione, DesuperheaterStoresTheAbsorbedPowerAsRequiredDuty) {
    QMap<QString, QString> c{{"cmbGas", "R134a"},    {"txtTc", "45"},    {"txtTScarico", "80"},
                             {"txtTwi", "40.0"},     {"txtTwu", "55.0"}, {"cmbFS", "0"},
                             {"cmbFluidi", "Acqua"}, {"txtPa", "12.5"},  {"txtCap", "99"}};
    // Nine grid texts: this window's grid has one column more than the evaporator's, with the
    // price still last.
    const auto v =
        valori(ProdottoPiastre::Desurriscaldatore, {"P7", "12", "12.6", "0.8", "210", "0.62", "3", "65", "480"}, c);
    EXPECT_FLOAT_EQ(v.value("QtRic").toFloat(), 12.5f);
    EXPECT_FLOAT_EQ(v.value("TScarico").toFloat(), 80.0f);
    EXPECT_FALSE(v.contains("TE"));
    EXPECT_FALSE(v.contains("DTSurr"));
    c["txtPa"] = "";
    EXPECT_FALSE(valori(ProdottoPiastre::Desurriscaldatore, {"P7"}, c).contains("QtRic"));
}

// The Pri boxes become Twin, Fluido and FSporcPri, while the Sec boxes become TwinCaldo,
// FluidoCaldo and the plain FSporc. The grid gives QW, QWC, dpw, dpwC and both outlets.
TEST_F(Posizione, WaterWaterStoresBothSides) {
    const QMap<QString, QString> c{{"txtTwiPri", "25.0"},     {"txtTwiSec", "35.0"},
                                   {"cmbFSPri", "0.000086"},  {"cmbFSSec", "0.000172"},
                                   {"cmbFluidiPri", "Acqua"}, {"cmbFluidiSec", "Glicole etilenico 30%"},
                                   {"txtCap", "40"}};
    // Grid order here is model, plates, Qt, margin, QW, QWC, dpw, dpwC, Twout, TwoutCaldo, price.
    const auto v = valori(ProdottoPiastre::AcquaAcqua,
                          {"P15", "30", "41.2", "3.0", "5.90", "6.10", "28", "33", "30.0", "29.2", "1540"}, c);
    EXPECT_FLOAT_EQ(v.value("QW").toFloat(), 5.9f);
    EXPECT_FLOAT_EQ(v.value("QWC").toFloat(), 6.1f);
    EXPECT_FLOAT_EQ(v.value("dpw").toFloat(), 28.0f);
    EXPECT_FLOAT_EQ(v.value("dpwC").toFloat(), 33.0f);
    EXPECT_FLOAT_EQ(v.value("Twin").toFloat(), 25.0f);
    EXPECT_FLOAT_EQ(v.value("Twout").toFloat(), 30.0f);
    EXPECT_FLOAT_EQ(v.value("TwinCaldo").toFloat(), 35.0f);
    EXPECT_FLOAT_EQ(v.value("TwoutCaldo").toFloat(), 29.2f);
    EXPECT_FLOAT_EQ(v.value("FSporcPri").toFloat(), 0.000086f);
    EXPECT_FLOAT_EQ(v.value("FSporc").toFloat(), 0.000172f);
    EXPECT_EQ(v.value("Fluido").toString(), QLatin1String("Acqua"));
    EXPECT_EQ(v.value("FluidoCaldo").toString(), QLatin1String("Glicole etilenico 30%"));
    EXPECT_FLOAT_EQ(v.value("QtRic").toFloat(), 40.0f);
    EXPECT_FALSE(v.contains("Refrigerante"));
}

// The evaporating side comes from the run arguments, not from txtTe -10. TeMid -1.25 fills both TE
// and TEMedia, and TeDew -0.75 fills TEDew, all kept as doubles.
TEST_F(Posizione, EconomizerTakesItsEvaporatingSideFromTheRating) {
    const QMap<QString, QString> c{{"cmbGas", "R404A"},     {"txtTc", "40"}, {"txtTcMedia", "40.0"},
                                   {"txtTcBubble", "39.6"}, {"txtCap", ""},  {"txtTe", "-10"}};
    const auto v = valori(ProdottoPiastre::Economizzatore, {"P7", "20", "8.4", "12.0", "18.5", "640", "9", "620"}, c,
                          5.123456789, -1.25, -0.75);
    EXPECT_DOUBLE_EQ(v.value("PEvap").toDouble(), 5.123456789);
    EXPECT_DOUBLE_EQ(v.value("TE").toDouble(), -1.25);
    EXPECT_DOUBLE_EQ(v.value("TEMedia").toDouble(), -1.25);
    EXPECT_DOUBLE_EQ(v.value("TEDew").toDouble(), -0.75);
    EXPECT_FLOAT_EQ(v.value("DTSurr").toFloat(), 18.5f);  // the grid's subcooled-liquid temperature
    // The grid's sixth text, 640, is the economizer's flow.
    EXPECT_FLOAT_EQ(v.value("QW").toFloat(), 640.0f);
    // Fluido is written as lower-case acqua although the form has no fluid box.
    EXPECT_EQ(v.value("Fluido").toString(), QLatin1String("acqua"));
    EXPECT_FALSE(v.contains("QtRic"));
    EXPECT_FALSE(v.contains("Twin"));
}

TEST_F(Posizione, TheRunsNumbersNotTheGridsRoundedTexts) {
    // The grid shows the capacity and the outlets to 0.1, the flows to 0.01 m³/h, the pressure
    // drops to 1 kPa: the position keeps what the rating found (the data sheet formats it).
    FontiPosizione f;
    // The row is filled directly instead of from grid texts, with more digits than the grid shows.
    f.riga.Modello = QStringLiteral("P15");
    f.riga.Piastre = 24;
    f.riga.Qt = 52.347f;  // grid "52.3"
    f.riga.Marg = QStringLiteral("4.694");
    // Mw is in l/h and the position stores m³/h, so 1234.5 becomes 1.2345.
    f.riga.Mw = 1234.5f;  // l/h, grid "1.23"
    f.riga.Dpw = 31.4f;   // grid "31"
    f.ingressi = testpiastre::ingressiDaCaselle(ProdottoPiastre::Evaporatore, kEvaporatore);
    const auto v = mappa(ProdottoPiastre::Evaporatore, f);
    EXPECT_FLOAT_EQ(v.value("Qt").toFloat(), 52.347f);
    EXPECT_FLOAT_EQ(v.value("Margine").toFloat(), 4.694f);
    EXPECT_FLOAT_EQ(v.value("QW").toFloat(), 1.2345f);
    EXPECT_FLOAT_EQ(v.value("dpw").toFloat(), 31.4f);

    f.riga.Mw1 = 5.934f;  // grid "5.93"
    f.riga.Tu1 = 30.04f;  // grid "30.0"
    f.riga.Tu2 = 29.96f;  // grid "30.0"
    // The water/water run is rated without inputs; its flow now comes from Mw1 and its outlets
    // from Tu1 and Tu2.
    f.ingressi = {};
    const auto ww = mappa(ProdottoPiastre::AcquaAcqua, f);
    EXPECT_FLOAT_EQ(ww.value("QW").toFloat(), 5.934f);
    EXPECT_FLOAT_EQ(ww.value("Twout").toFloat(), 30.04f);
    EXPECT_FLOAT_EQ(ww.value("TwoutCaldo").toFloat(), 29.96f);
}

TEST_F(Posizione, RegionalCommaInGridAndControls) {
    // With the Italian locale, grid and box texts with a decimal comma are still read as numbers.
    const shell::LocaleRegionaleDiProva virgola(QLocale(QLocale::Italian, QLocale::Italy));
    QMap<QString, QString> c = kEvaporatore;
    c["cmbFS"] = "0,000086";
    c["txtTwu"] = "6,5";
    const auto v = valori(ProdottoPiastre::Evaporatore, {"P15", "24", "52,3", "4,6", "540", "1,25", "31", "1234"}, c);
    EXPECT_FLOAT_EQ(v.value("QW").toFloat(), 1.25f);
    EXPECT_FLOAT_EQ(v.value("FSporc").toFloat(), 0.000086f);
    EXPECT_FLOAT_EQ(v.value("Twout").toFloat(), 6.5f);
}
