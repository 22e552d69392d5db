// The plate economizer selection on the bundled catalogue: the asymmetric capacity window, the
// three runs and the rows they write.

#include "FixturePiastre.h"
#include "plate/rating/SelezioneEconomizzatore.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

using plate::EsitoCalcoloEco;
using plate::IngressiEconomizzatore;
using plate::SelezioneEconomizzatore;

namespace {

// The form's defaults: R22 evaporating at 2 °C (dew 2 °C for a single refrigerant), condensing
// at 40 °C, liquid subcooled to 10 °C, model P7.
IngressiEconomizzatore ingressi(float cap, bool soloStandard = false) {
    IngressiEconomizzatore in;
    in.refrigerante = QStringLiteral("R22");
    in.cap = cap;
    in.Te = in.TeDew = 2;
    in.Tc = 40;
    in.TSub = 10;
    in.margine = QStringLiteral("10");
    in.soloStandard = soloStandard;
    in.modelli = QStringList{"P7"};
    return in;
}

}  // namespace

TEST(FinestraEconomizzatore, SottoIlMargineSopraMetaInPiu) {
    struct Caso {
        double cap, margine;
        float inferiore, superiore;
    };
    for (const Caso c : {Caso{10, 10, 9, 15}, Caso{10, 30, 7, 15}, Caso{10, 5, 9.5f, 15}, Caso{0, 10, 0, 0}}) {
        const famiglia::FinestraAccettazione f = plate::finestraEconomizzatore(c.cap, c.margine);
        EXPECT_FLOAT_EQ(f.inferiore, c.inferiore);
        EXPECT_FLOAT_EQ(f.superiore, c.superiore);
    }
    EXPECT_TRUE(plate::finestraEconomizzatore(10, 10).accetta(15.0f));
    EXPECT_FALSE(plate::finestraEconomizzatore(10, 10).accetta(15.01f));
}

class SelezioneEcoTest : public testpiastre::ProgrammaAvviatoPiastre {
protected:
    SelezioneEconomizzatore selezione() { return SelezioneEconomizzatore(ctx(), *motore); }
};

TEST_F(SelezioneEcoTest, PotenzaNellaFinestra) {
    EXPECT_EQ(calcola(selezione(), ingressi(10)), EsitoCalcoloEco::Potenza);
    ASSERT_GT(sel().nSel, 0);
    ASSERT_EQ(consegna.consegne.size(), 1u);
    EXPECT_EQ(consegna.consegne[0].righe[0].size(), 8);
    EXPECT_EQ(consegna.consegne[0].colore, 0);  // economizer rows keep black text
    EXPECT_FALSE(consegna.consegne[0].calcStandard);
    EXPECT_FALSE(consegna.archivioAperto);
    for (int i = 0; i < sel().nSel; ++i) {
        const shell::RigaSelezione& r = riga(i);
        EXPECT_EQ(r.Serie, QStringLiteral("EC"));
        EXPECT_GE(r.Qt, 9.0f);
        EXPECT_LE(r.Qt, 15.0f);
        EXPECT_NE(r.Marg, QStringLiteral("-"));
        // The evaporating state of the rating: pressure from the dew temperature, mean 2 °C.
        EXPECT_GT(r.Pe, 4.0);
        EXPECT_NEAR(r.TeMid, 2.0, 1e-6);
        EXPECT_NEAR(r.TeDew, 2.0, 1e-6);
        EXPECT_FLOAT_EQ(r.Tc1, 10.0f);
        EXPECT_GT(r.Mw, 0.0f);
        EXPECT_LT(r.Dpw, 75.0f);
    }
}

TEST_F(SelezioneEcoTest, NumeroPiastreSenzaPotenza) {
    IngressiEconomizzatore in = ingressi(0);
    in.nPiastre = 30;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloEco::NPiastre);
    ASSERT_EQ(sel().nSel, 1);
    EXPECT_EQ(riga(0).Piastre, 30);
    // Without a capacity the rating has no margin: the grid shows 0.
    EXPECT_EQ(consegna.consegne[0].righe[0][3], shell::formatta(0.0, QStringLiteral("0.0")));
    // The result window opens its plate database before this run rates.
    EXPECT_TRUE(consegna.archivioAperto);
}

TEST_F(SelezioneEcoTest, StandardSenzaPotenzaScartaINonRisolti) {
    // Without a capacity the 10-plate pack does not converge: it is dropped, the others stay.
    EXPECT_EQ(calcola(selezione(), ingressi(0, true)), EsitoCalcoloEco::Standard);
    ASSERT_GT(sel().nSel, 0);
    for (int i = 0; i < sel().nSel; ++i) {
        EXPECT_NE(riga(i).Piastre, 10);
        EXPECT_GT(riga(i).Qt, 0.0f);
    }
}

TEST_F(SelezioneEcoTest, StandardSenzaRigheDiceSette) {
    EXPECT_EQ(calcola(selezione(), ingressi(1000, true)), EsitoCalcoloEco::Standard);
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 1;  // the check of "7" starts from style 1 here
    EXPECT_EQ(ui().boxes[0].text, shell::controllaValore(ctx(), stile, 1, QStringLiteral("7")));
    EXPECT_EQ(ui().boxes[0].style, stile);
    EXPECT_TRUE(consegna.consegne.empty());
}

TEST_F(SelezioneEcoTest, SenzaDatiCap) {
    EXPECT_EQ(calcola(selezione(), ingressi(0)), EsitoCalcoloEco::NessunDato);
    ASSERT_EQ(ui().boxes.size(), 1);
    EXPECT_EQ(ui().boxes[0].style, platform::vbInformation);
}

TEST_F(SelezioneEcoTest, IngressiImpossibiliFermatiDalControlloSenzaRighe) {
    // A subcooled liquid above the condensing temperature (it gave a row with a negative liquid
    // flow) and a condensing temperature within 2 K of the evaporating one: stop box, no rows.
    struct Caso {
        float Tc, TSub, ql;
        const char* chiave;
    };
    for (const Caso& c : {Caso{40, 45, 0, "ECOTSub"}, Caso{3, 2.5f, 0, "ECOTcTe"}, Caso{3, 0, 800, "ECOTcTe"}}) {
        SCOPED_TRACE(c.chiave);
        ui().boxes.clear();
        IngressiEconomizzatore in = ingressi(10);
        in.Tc = c.Tc;
        in.TSub = c.TSub;
        in.ql = c.ql;
        EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloEco::Controlli);
        ASSERT_EQ(ui().boxes.size(), 1);
        int stile = 1;
        EXPECT_TRUE(ui().boxes[0].text.contains(shell::getMessaggio(ctx(), stile, QLatin1String(c.chiave))));
        EXPECT_EQ(sel().nSel, 0);
    }
}
