// The plate desuperheater selection on the bundled catalogue: the window around the absorbed
// power, failed ratings dropped, the standard and plate-count runs and the click's dispatch.

#include "FixturePiastre.h"
#include "plate/rating/SelezioneDesurriscaldatore.h"
#include "properties/clsFreon.h"
#include "shell/Messaggi.h"

using plate::EsitoCalcoloDes;
using plate::IngressiDesurriscaldatore;
using plate::SelezioneDesurriscaldatore;

namespace {

// The form's defaults (R22, water 40 -> 45 °C, condensing 50 °C, discharge 90 °C, delivered
// capacity 100 kW) with the absorbed power and margin of a test.
IngressiDesurriscaldatore ingressi(float Pa, const QString& margine = QStringLiteral("10")) {
    IngressiDesurriscaldatore in;
    in.refrigerante = QStringLiteral("R22");
    in.Pf = 100;
    in.Pa = Pa;
    in.Tc = 50;
    in.TScarico = 90;
    in.Twi = 40;
    in.Twu = 45;
    in.nomeFluido = QStringLiteral("Acqua");
    in.margine = margine;
    in.soloStandard = false;
    in.modelli = QStringList{"P7", "P15", "P30"};
    return in;
}

}  // namespace

class SelezioneDesTest : public testpiastre::ProgrammaAvviatoPiastre {
protected:
    SelezioneDesTest() { famiglia::freonCondiviso(ctx()).setFreon(QStringLiteral("R22")); }
    SelezioneDesurriscaldatore selezione() { return SelezioneDesurriscaldatore(ctx(), *motore); }

    /** The engine rates the row's candidate again: true when the rating succeeds. */
    bool valutazioneRiuscita(const shell::RigaSelezione& r, const IngressiDesurriscaldatore& in) {
        return motore->setDesurriscaldatore(in.refrigerante, r.Modello, r.Piastre, in.Twi, in.Twu, 0, 0, true, in.qw) &&
               motore->calcoloDesurriscaldatore(in.refrigerante, in.Tc, in.TScarico, in.Pf, in.Pa);
    }
};

TEST_F(SelezioneDesTest, PotenzaNellaFinestraDellaPotenzaAssorbita) {
    // 25 kW absorbed, margin 10 %: capacities from 22.5 to 27.5 kW.
    const IngressiDesurriscaldatore in = ingressi(25);
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::Potenza);
    ASSERT_GT(sel().nSel, 1);
    ASSERT_EQ(consegna.consegne.size(), 1u);
    EXPECT_EQ(consegna.consegne[0].righe[0].size(), 10);
    EXPECT_TRUE(testpiastre::ordinatePerPrezzo(sel()));
    for (int i = 0; i < sel().nSel; ++i) {
        const shell::RigaSelezione r = riga(i);
        EXPECT_EQ(r.Serie, QStringLiteral("DES"));
        EXPECT_GE(r.Qt, 22.5f);
        EXPECT_LE(r.Qt, 27.5f);
        EXPECT_GT(r.Tc1, 50.0f);  // the gas leaves above the condensing temperature
        // Only ratings that succeeded become rows.
        EXPECT_TRUE(valutazioneRiuscita(r, in)) << r.Modello.toStdString() << " " << r.Piastre;
    }
}

TEST_F(SelezioneDesTest, ConPotenzaEPiastreContaLePiastre) {
    // An absorbed power and a plate count rate that count (halves to even), whatever a capacity
    // run would find; ratings that fail (P15 and P30 cannot cool this gas flow) are dropped.
    IngressiDesurriscaldatore in = ingressi(25);
    in.nPiastre = 20.5f;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::NPiastre);
    ASSERT_GE(sel().nSel, 1);
    for (int i = 0; i < sel().nSel; ++i) {
        EXPECT_EQ(riga(i).Piastre, 20);
        EXPECT_GT(riga(i).Qt, 0.0f);
        EXPECT_TRUE(valutazioneRiuscita(riga(i), in));
    }
    EXPECT_LT(sel().nSel, 3);
}

TEST_F(SelezioneDesTest, SenzaPotenzaAssorbitaCap) {
    // A plate count without an absorbed power is no run.
    IngressiDesurriscaldatore in = ingressi(0);
    in.nPiastre = 20;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::NessunDato);
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 1;
    EXPECT_EQ(ui().boxes[0].text,
              shell::getMessaggio(ctx(), stile, QStringLiteral("cap")) + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(consegna.preparazioni, 0);
}

TEST_F(SelezioneDesTest, FluidoRifiutatoPrimaDelloStandard) {
    IngressiDesurriscaldatore in = ingressi(25);
    in.soloStandard = true;
    in.nomeFluido = QStringLiteral("Acqua di mare");
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::FluidoRifiutato);
    ASSERT_EQ(ui().boxes.size(), 1);
    EXPECT_EQ(ui().boxes[0].style, platform::vbInformation);
    EXPECT_EQ(consegna.preparazioni, 0);
}

TEST_F(SelezioneDesTest, StandardSenzaPotenzaOgniPaccoValutato) {
    IngressiDesurriscaldatore in = ingressi(0);
    in.soloStandard = true;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::Standard);
    ASSERT_GT(sel().nSel, 0);
    EXPECT_TRUE(consegna.consegne[0].calcStandard);
    for (int i = 0; i < sel().nSel; ++i) EXPECT_GT(riga(i).Qt, 0.0f);
}

TEST_F(SelezioneDesTest, StandardSenzaRigheDiceSette) {
    IngressiDesurriscaldatore in = ingressi(1000);
    in.soloStandard = true;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::Standard);
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 0;
    EXPECT_EQ(ui().boxes[0].text, shell::controllaValore(ctx(), stile, 1, QStringLiteral("7")));
    EXPECT_EQ(ui().boxes[0].style, stile);
    EXPECT_TRUE(consegna.consegne.empty());

    ui().boxes.clear();
    in.modelli.clear();
    calcola(selezione(), in);
    ASSERT_EQ(ui().boxes.size(), 1);
    stile = 1;
    EXPECT_EQ(ui().boxes[0].text, shell::getMessaggio(ctx(), stile, QStringLiteral("3")) + QStringLiteral("\r\n\r\n"));
}

TEST_F(SelezioneDesTest, IngressiImpossibiliFermatiDalControlloSenzaRighe) {
    // Water cooling while it takes the gas heat, a discharge below the condensing temperature, a
    // fluid outlet above the discharge temperature: one stop box with the key's text, no rating.
    struct Caso {
        float Twi, Twu, TScarico;
        const char* chiave;
    };
    for (const Caso& c : {Caso{45, 40, 90, "DESDtw"}, Caso{40, 45, 48, "DESTScar"}, Caso{40, 95, 90, "DESTwu"}}) {
        SCOPED_TRACE(c.chiave);
        ui().boxes.clear();
        IngressiDesurriscaldatore in = ingressi(25);
        in.Twi = c.Twi;
        in.Twu = c.Twu;
        in.TScarico = c.TScarico;
        EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloDes::Controlli);
        ASSERT_EQ(ui().boxes.size(), 1);
        int stile = 1;
        EXPECT_TRUE(ui().boxes[0].text.contains(shell::getMessaggio(ctx(), stile, QLatin1String(c.chiave))));
        EXPECT_EQ(sel().nSel, 0);
        EXPECT_EQ(consegna.preparazioni, 0);
    }
    // With the flow given the outlet is the rating's result: not checked.
    IngressiDesurriscaldatore in = ingressi(25);
    in.Twu = 0;
    in.qw = 3;
    EXPECT_TRUE(selezione().precontrolli(in)[0].condizione == false);
}
