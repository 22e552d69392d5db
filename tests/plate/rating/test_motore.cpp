// The plate rating engine on models with round numbers: each duty's searches and closing steps
// against values worked out from the rating's formulas with the property objects, the
// rejection paths, the correction factor, the margin and the bounds of every search.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "FixturePiastre.h"
#include "plate/rating/Correlazioni.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "properties/clsFluidi.h"
#include "properties/clsFreon.h"

using namespace plate;

namespace {

const QString R410A = QStringLiteral("R410A");
const QString P7 = QStringLiteral("P7");
const QString P15 = QStringLiteral("P15");
const QString PX = QStringLiteral("PX");
const QString PS = QStringLiteral("PS");

struct Motore : ::testing::Test {
    static inline std::unique_ptr<testpiastre::ProgrammaPiastre> programma;
    static void SetUpTestSuite() {
        programma = std::make_unique<testpiastre::ProgrammaPiastre>(testpiastre::modelliDiProva());
    }
    static void TearDownTestSuite() { programma.reset(); }

    platform::AppContext ctx = programma->context();
    properties::clsFreon freon{ctx};
    clsScambiatoriPiastre motore{ctx, freon};

    void SetUp() override {
        motore.initClasse();
        freon.setFreon(R410A);
    }

    // A secondary fluid evaluated at T, as the rating evaluates its own.
    std::unique_ptr<properties::clsFluidi> fluido(std::int16_t codice, double T) {
        auto f = std::make_unique<properties::clsFluidi>(ctx);
        f->initFluido(ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), codice);
        f->getParametriFluido(float(T));
        return f;
    }
    // Heat (W) of a water flow q (l/h) between two temperatures, properties at their mean.
    double caloreAcqua(double q, double T1, double T2) {
        auto w = fluido(0, float((T1 + T2) / 2));
        return w->getQt(float(q), T1, T2, w->CP, w->d);
    }
    double caloreGas(double m, double Tc, double tg, double TScarico) {  // kW
        return freon.get_DHDes(Tc, tg, TScarico) / 4.186 * m / 860;
    }
    // Density over viscosity of water at 9.5 degC, the reference of the pressure-drop laws.
    double rifRapporto() {
        auto w = fluido(0, 9.5);
        return w->d / w->MU;
    }
    double portataGas(double Pf, double Pa, double Tc) {  // kg/h, the desuperheater's reference
        double ts;
        return (Pf + Pa) * 860 / (freon.get_DHCond(2, 5, Tc, 5, ts) / 4.186);
    }
};

}  // namespace

// --- loading ---------------------------------------------------------------------------------

TEST_F(Motore, ModelloSconosciutoRifiutatoInOgniDovere) {
    EXPECT_FALSE(motore.getMinPiastre(QStringLiteral("P99")).isValid());
    EXPECT_EQ(motore.getMaxPiastre(P15).toString(), QStringLiteral("120"));

    // First a good rating of each duty, so that a stale result would show.
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 7, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 50));
    EXPECT_FALSE(motore.setEvaporatore(R410A, QStringLiteral("P99"), 40, 5, 12, 7, 0, 0, 0, true));
    EXPECT_FALSE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 50));
    EXPECT_EQ(motore.getPotEVAP(), 0);
    EXPECT_EQ(motore.getQwEVAP(), 0);
    EXPECT_EQ(motore.getQFreonEVAP(), 0);
    EXPECT_EQ(motore.MargEvap(), 0);
    EXPECT_FALSE(motore.datiEVAP().accettato);

    EXPECT_FALSE(motore.setCondensatore(R410A, QStringLiteral("P99"), 40, 2, 30, 35, 0, 0, 0, true));
    EXPECT_FALSE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5));
    EXPECT_FALSE(motore.setDesurriscaldatore(R410A, QStringLiteral("P99"), 20, 40, 45, 0, 0, true, 0));
    EXPECT_FALSE(motore.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35));
    EXPECT_EQ(motore.getPotDES(), 0);
    EXPECT_FALSE(motore.setScambiatoreWW(QStringLiteral("P99"), 20, 0, 0, true));
    float cap = 0, q1 = 0, q2 = 0;
    double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;
    EXPECT_FALSE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    EXPECT_EQ(motore.maxQwAmmessa(35), 0);
    EXPECT_FALSE(motore.setEconomizzatore(R410A, QStringLiteral("P99"), 20, true));
    double c = 0, ql = 0, te = 2, ted = 2, pe = 0, tc = 40, ts = 10;
    EXPECT_FALSE(motore.calcoloEconomizzatore(c, ql, te, ted, pe, tc, ts));

    // The table is still usable after a failed seek.
    EXPECT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 7, 0, 0, 0, true));
}

TEST_F(Motore, CaricamentoDelModello) {
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 15, 5, 12, 7, 0, 0, 0.000043, true));
    const DatiScambiatore& d = motore.datiEVAP();
    EXPECT_EQ(d.NC, 8);
    EXPECT_FLOAT_EQ(d.L, 180);
    EXPECT_FLOAT_EQ(d.Hm, 2);
    EXPECT_DOUBLE_EQ(d.S, 0.10 * 15);
    EXPECT_DOUBLE_EQ(d.Kbase, 6000);
    EXPECT_DOUBLE_EQ(d.FSporc, 0.000043);
    ASSERT_TRUE(motore.setCondensatore(R410A, P7, 10, 2, 30, 35, 0, 0, 0, true));
    EXPECT_FLOAT_EQ(motore.datiCND().kCorr, 1.05f);
    EXPECT_DOUBLE_EQ(motore.datiCND().Kbase, 7000);
    ASSERT_TRUE(motore.setCondensatore(R410A, P7, 10, 2, 30, 35, 0, 0, 0, false));
    EXPECT_FLOAT_EQ(motore.datiCND().kCorr, 1.0f);
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P7, 10, 40, 45, 0, 0, true, 0));
    EXPECT_DOUBLE_EQ(motore.datiDES().Kbase, 1200);
    ASSERT_TRUE(motore.setScambiatoreWW(P7, 21, 0.0001, 0.0002, true));
    EXPECT_DOUBLE_EQ(motore.datiSWW().Kbase, 1.5);
    EXPECT_EQ(motore.datiSWW().NC, 10);
    EXPECT_DOUBLE_EQ(motore.datiSWW().FSporcsec, 0.0002);
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    EXPECT_DOUBLE_EQ(motore.datiECO().Kbase, 1);
}

// --- evaporator and condenser ----------------------------------------------------------------

TEST_F(Motore, EvaporatoreConUscitaDataChiudeIlBilancio) {
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 7, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 60));
    const double pot = motore.getPotEVAP(), qw = motore.getQwEVAP();
    EXPECT_GT(pot, 10);
    EXPECT_NEAR(caloreAcqua(qw, 7, 12), pot * 1000, 11);  // the flow search stops within 10 W

    // Closing steps.
    const float DH = freon.get_DHEvap(5, 5, 40, 5);
    EXPECT_NEAR(motore.getQFreonEVAP(), pot * 860 / (DH / 4.186), 1e-3 * motore.getQFreonEVAP());
    // Water at the mean 9.5 degC is the reference of the pressure-drop law: no correction.
    EXPECT_NEAR(motore.getdpwEVAP(), perditaCaricoAcqua(P15, 40, 20, qw / 1000), 1e-4);
    EXPECT_NEAR(motore.getDatovAcquaEVAP(), clsScambiatoriPiastre::getVwPiastre(float(qw) / 20, 2, 180), 1e-6);
    EXPECT_NEAR(motore.MargEvap(), (pot - 60) / 60 * 100, 1e-3);
    // Refrigerant velocity: mean of the two-phase inlet after expanding liquid at Tc - 3 and
    // the saturated vapour outlet at Te, per channel of 2 mm x 180 mm.
    freon.getParametriFreonSat(5);
    const double hl1 = freon.HL, hv1 = freon.HV, vl = 1 / freon.DL, vv = 1 / freon.DV;
    freon.getParametriFreonSat(37);
    const double x = (freon.HL - hl1) / (hv1 - hl1);
    const double q = motore.getQFreonEVAP() / 20.0, A = 0.002 * 0.18;
    EXPECT_NEAR(motore.getDatovFreonEVAP(), (q * (vl + x * vv) / 3600 / A + q * vv / 3600 / A) / 2, 1e-4);
    EXPECT_TRUE(motore.datiEVAP().accettato);
}

TEST_F(Motore, EvaporatoreConPortataDataCercaLUscita) {
    double precedente = 0;
    // Flows of 0.1 to 0.3 m/s per channel (P15, 40 plates: 2.6 m3/h per 0.1 m/s, the bottom of
    // its flow window).
    for (float qw : {3.0f, 5.0f, 8.0f}) {
        ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 0, qw, 0, 0, true));
        ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5));
        const double twout = motore.datiEVAP().Twout, pot = motore.getPotEVAP();
        EXPECT_GT(twout, 5);
        EXPECT_LT(twout, 12);
        EXPECT_FLOAT_EQ(motore.getQwEVAP(), qw * 1000);
        EXPECT_NEAR(caloreAcqua(qw * 1000, twout, 12), pot * 1000, 1000) << qw;
        EXPECT_GT(pot, precedente) << "more water, more capacity";
        precedente = pot;
        EXPECT_EQ(motore.MargEvap(), 0);  // no required capacity
    }
}

TEST_F(Motore, FattoreDiCorrezioneSullaPortataESullaPotenza) {
    // kCorr 1.05 and 1 m3/h: the balance runs with 1000 / 1.05 l/h, the flow is reported as
    // 1000 l/h and the capacity as 1.05 times the balanced one.
    ASSERT_TRUE(motore.setEvaporatore(R410A, P7, 10, 5, 12, 0, 1, 0, 0, true));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5));
    EXPECT_NEAR(motore.getQwEVAP(), 1000, 1e-3);
    const double bilanciata = caloreAcqua(1000 / 1.05, motore.datiEVAP().Twout, 12);
    EXPECT_NEAR(motore.getPotEVAP() / 1.05 * 1000, bilanciata, 1000);
    const double conCorrezione = motore.getPotEVAP();

    ASSERT_TRUE(motore.setEvaporatore(R410A, P7, 10, 5, 12, 0, 1, 0, 0, false));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5));
    EXPECT_NEAR(motore.getQwEVAP(), 1000, 1e-3);
    EXPECT_GT(conCorrezione, motore.getPotEVAP());
}

TEST_F(Motore, MargineSenzaPotenzaRichiestaNonRestaQuelloPrecedente) {
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 7, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 20));
    EXPECT_GT(motore.MargEvap(), 10);
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 7, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 0));
    EXPECT_EQ(motore.MargEvap(), 0);

    ASSERT_TRUE(motore.setCondensatore(R410A, P15, 40, 2, 30, 35, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5, 50));
    EXPECT_NE(motore.MargCND(), 0);
    ASSERT_TRUE(motore.setCondensatore(R410A, P15, 40, 2, 30, 35, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5, -3));
    EXPECT_EQ(motore.MargCND(), 0);
}

TEST_F(Motore, RatingNonConvergenteRifiutato) {
    // "PX" allows 1 l/h per channel: the flow search ends after one pass far from the balance.
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, 12, 7, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 10));
    ASSERT_TRUE(motore.setEvaporatore(R410A, PX, 20, 5, 12, 7, 0, 0, 0, true));
    EXPECT_FALSE(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5, 10));
    EXPECT_FALSE(motore.datiEVAP().accettato);
    EXPECT_EQ(motore.getPotEVAP(), 0);
    EXPECT_EQ(motore.getQwEVAP(), 0);
    EXPECT_EQ(motore.getdpwEVAP(), 0);
    EXPECT_EQ(motore.getQFreonEVAP(), 0);
    EXPECT_FLOAT_EQ(motore.MargEvap(), -100);

    // The condenser keeps its working flow: here the loaded 0.
    ASSERT_TRUE(motore.setCondensatore(R410A, PX, 20, 2, 30, 35, 0, 0, 0, true));
    EXPECT_FALSE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5));
    EXPECT_EQ(motore.getPotCND(), 0);
    EXPECT_EQ(motore.getQwCND(), 0);
    EXPECT_EQ(motore.getQFreonCND(), 0);
}

TEST_F(Motore, CondensatoreNeiDueModi) {
    // Outlet given: flow search.
    ASSERT_TRUE(motore.setCondensatore(R410A, P15, 40, 2, 30, 35, 0, 0, 0, true));
    ASSERT_TRUE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5, 100));
    const double pot = motore.getPotCND(), qw = motore.getQwCND();
    auto w = fluido(0, 32.5);
    EXPECT_NEAR(w->getQt(float(qw), 35, 30, w->CP, w->d), pot * 1000, 11);
    double tsurr;
    const float DH = freon.get_DHCond(2, 5, 40, 5, tsurr);
    EXPECT_NEAR(motore.getQFreonCND(), pot * 860 / (DH / 4.186), 1e-3 * motore.getQFreonCND());
    EXPECT_NEAR(motore.getdpwCND(), perditaCaricoAcqua(P15, 40, 20, qw / 1000) * (rifRapporto() / (w->d / w->MU)),
                1e-3 * motore.getdpwCND());
    // Vapour velocity: saturated vapour at Tc per channel.
    freon.getParametriFreonSat(40);
    EXPECT_NEAR(motore.getDatovFreonCND(), motore.getQFreonCND() / 20.0 / freon.DV / 3600 / (0.002 * 0.18), 1e-4);

    // Flow given: outlet search between the inlet and Tc.
    ASSERT_TRUE(motore.setCondensatore(R410A, P15, 40, 2, 30, 0, 15, 0, 0, true));
    ASSERT_TRUE(motore.calcoloCondensatore(R410A, 2, 5, 40, 5));
    const double twout = motore.datiCND().Twout;
    EXPECT_GT(twout, 30);
    EXPECT_LT(twout, 40);
    EXPECT_NEAR(caloreAcqua(15000, 30, twout), motore.getPotCND() * 1000, 1000);
}

// --- desuperheater ---------------------------------------------------------------------------

TEST_F(Motore, DesurriscaldatoreConUscitaData) {
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P15, 16, 40, 45, 0, 0, true, 0));
    ASSERT_TRUE(motore.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35));
    const double pot = motore.getPotDES(), tc1 = motore.getTc1DES(), m = portataGas(100, 35, 50);
    EXPECT_GT(tc1, 50);
    EXPECT_LT(tc1, 90);
    // The capacity is the heat the gas gives up down to Tc1; the refrigerant flow is the
    // compressor's, the same for every model.
    EXPECT_NEAR(pot, caloreGas(m, 50, tc1, 90), 2e-3 * pot);
    EXPECT_NEAR(motore.getQFreonDES(), m, 1e-3 * m);
    auto w = fluido(0, 42.5);
    EXPECT_NEAR(motore.getQwDES(), w->getQw(pot, 40, 45, w->CP, w->d) * 1000, 1e-3 * motore.getQwDES());
    EXPECT_NEAR(motore.MargDES(), (pot - 35) / 35 * 100, 1e-3);
    freon.getParametriFreonSat(50);
    EXPECT_NEAR(motore.getDatovFreonDES(), motore.getQFreonDES() / 8.0 / freon.DV / 3600 / (0.002 * 0.18), 1e-3);

    // Without an absorbed power the margin is 0, not the previous one.
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P15, 16, 40, 45, 0, 0, true, 0));
    ASSERT_TRUE(motore.calcoloDesurriscaldatore(R410A, 50, 90, 135, 0));
    EXPECT_EQ(motore.MargDES(), 0);
}

TEST_F(Motore, DesurriscaldatoreAccettatoAFineIntervalloERifiutatoSenzaValoriVecchi) {
    // The more plates, the colder the gas leaves, until it reaches Tc: the search then ends on
    // its bracket with the plates able to carry more. Within 5000 W the candidate is kept with
    // the gas-side heat as its capacity; beyond, it is rejected.
    const double m = portataGas(100, 35, 50);
    bool accettatoAFine = false, rifiutato = false;
    for (std::int16_t n = 10; n <= 60 && !rifiutato; ++n) {
        ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P15, n, 40, 45, 0, 0, true, 0));
        const bool ok = motore.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35);
        if (ok) {
            EXPECT_NEAR(motore.getPotDES(), caloreGas(m, 50, motore.getTc1DES(), 90), 2e-3 * motore.getPotDES()) << n;
            if (motore.getTc1DES() < 50.05) accettatoAFine = true;
        } else {
            rifiutato = true;
            EXPECT_EQ(motore.getPotDES(), 0) << n;
            EXPECT_EQ(motore.getQFreonDES(), 0) << n;
            EXPECT_EQ(motore.getQwDES(), 0) << n;
            EXPECT_EQ(motore.getTc1DES(), 0) << n;
            EXPECT_FLOAT_EQ(motore.MargDES(), -100) << n;
            EXPECT_FALSE(motore.datiDES().accettato);
        }
    }
    EXPECT_TRUE(accettatoAFine);
    EXPECT_TRUE(rifiutato);
}

TEST_F(Motore, DesurriscaldatoreConPortataData) {
    // 2 m3/h with kCorr 1.05: the rating works with 2000 / 1.05 l/h and reports it.
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P7, 20, 40, 0, 0, 0, true, 2));
    ASSERT_TRUE(motore.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35));
    EXPECT_NEAR(motore.getQwDES(), 2000 / 1.05, 0.01);
    const double twout = motore.datiDES().Twout, pot = motore.getPotDES();
    // The gas at 90 degC can heat the fluid above the condensing temperature.
    EXPECT_GT(twout, 40);
    EXPECT_LT(twout, 90);
    EXPECT_NEAR(caloreAcqua(2000 / 1.05, 40, twout), pot * 1000, 0.01 * pot * 1000);
    // The gas leaves where it has given up that capacity.
    const double tc1 = motore.getTc1DES();
    EXPECT_GE(tc1, 50);
    EXPECT_LT(tc1, 90);
    EXPECT_NEAR(caloreGas(portataGas(100, 35, 50), 50, tc1, 90), pot, 0.01 * pot);
    // The refrigerant flow is the compressor's, as with the outlet given.
    EXPECT_NEAR(motore.getQFreonDES(), portataGas(100, 35, 50), 1e-3 * motore.getQFreonDES());
}

// --- water/water -----------------------------------------------------------------------------

TEST_F(Motore, AcquaAcquaConPotenzaData) {
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    float cap = 50, q1 = 0, q2 = 0;
    double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;  // equal end differences: LMTD = 5 K
    ASSERT_TRUE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    auto f1 = fluido(0, 25), f2 = fluido(0, 35);
    EXPECT_NEAR(q1, f1->getQw(50, 25, 30, f1->CP, f1->d) * 1000, 0.01);  // written back, l/h
    EXPECT_NEAR(q2, f2->getQw(50, 35, 30, f2->CP, f2->d) * 1000, 0.01);
    EXPECT_FLOAT_EQ(motore.getQwScambiatoreWW(0), q1);
    EXPECT_FLOAT_EQ(motore.getQwScambiatoreWW(1), q2);
    EXPECT_FLOAT_EQ(motore.getQwScambiatoreWW(7), q2);
    EXPECT_EQ(tu1, 30);
    EXPECT_NEAR(motore.MargWW(), (motore.getPotScambiatoreWW() - 50) / 50 * 100, 1e-3);
    EXPECT_GT(motore.getPotScambiatoreWW(), 0);
}

TEST_F(Motore, AcquaAcquaConPortataPrimariaData) {
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    float cap = 0, q1 = 8000, q2 = 0;
    double ti1 = 25, tu1 = 0, ti2 = 35, tu2 = 30;
    ASSERT_TRUE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    EXPECT_GT(tu1, 25);  // the primary outlet, written back
    EXPECT_LT(tu1, 35);
    EXPECT_FLOAT_EQ(motore.getTu1(), float(tu1));
    EXPECT_FLOAT_EQ(motore.getTu2(), 30);
    auto f1 = fluido(0, 25);
    EXPECT_NEAR(f1->getQt(8000, tu1, 25, f1->CP, f1->d), motore.getPotScambiatoreWW() * 1000, 1000);
    EXPECT_EQ(motore.MargWW(), 0);

    // A small secondary flow would leave the hot side below the cold inlet + 1 K: its outlet
    // is raised to 26 degC and its flow taken for it.
    q1 = 8000;
    q2 = 2000;
    tu1 = 0;
    tu2 = 0;
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0);
    EXPECT_EQ(tu2, 26);
    EXPECT_FLOAT_EQ(motore.getTu2(), 26);
    EXPECT_GT(motore.getQwScambiatoreWW(1), 2000);
}

TEST_F(Motore, AcquaAcquaSenzaPortateCercaLaPortataNellaFinestra) {
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    float cap = 0, q1 = 0, q2 = 0;
    double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;
    ASSERT_TRUE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    const double q = motore.getQwScambiatoreWW(0);
    EXPECT_GE(q, 130 * 15);
    EXPECT_LE(q, 1300 * 15);
    auto f1 = fluido(0, 25);
    EXPECT_NEAR(f1->getQt(float(q), 30, 25, f1->CP, f1->d), motore.getPotScambiatoreWW() * 1000, 1000);
    EXPECT_EQ(motore.getTu1(), 30);
    EXPECT_EQ(motore.MargWW(), 0);
    // Both drops by the law, with the fourth root of the viscosity ratio at each inlet.
    auto f2 = fluido(0, 35);
    EXPECT_NEAR(motore.getdpwScambiatoreWW(0),
                perditaCaricoAcqua(P15, 30, 15, q / 1000) * std::pow(rifRapporto() / (f1->d / f1->MU), 0.25), 1e-3);
    EXPECT_NEAR(motore.getdpwScambiatoreWW(1),
                perditaCaricoAcqua(P15, 30, 15, motore.getQwScambiatoreWW(1) / 1000.0) *
                    std::pow(rifRapporto() / (f2->d / f2->MU), 0.25),
                1e-3);
}

TEST_F(Motore, AcquaAcquaRifiutatoPerVelocitaNellAttaccoSenzaMargineVecchio) {
    float cap = 50, q1 = 0, q2 = 0;
    double ti1 = 25, tu1 = 30, ti2 = 35, tu2 = 30;
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    ASSERT_TRUE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    ASSERT_NE(motore.MargWW(), -100);
    // "PS" has a 20 mm connection: about 8600 l/h there is far above 3.1 m/s.
    ASSERT_TRUE(motore.setScambiatoreWW(PS, 30, 0, 0, true));
    q1 = q2 = 0;
    EXPECT_FALSE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    EXPECT_GT(motore.datiSWW().vAttacco, 3.1f);
    EXPECT_EQ(motore.getPotScambiatoreWW(), 0);
    EXPECT_FLOAT_EQ(motore.MargWW(), -100);
    cap = 0;
    q1 = q2 = 0;
    ASSERT_TRUE(motore.setScambiatoreWW(PS, 30, 0, 0, true));
    EXPECT_FALSE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    EXPECT_EQ(motore.MargWW(), 0);
}

TEST_F(Motore, PortataMassimaAmmessa) {
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 40, 0, 0, true));
    const float q = motore.maxQwAmmessa(35);
    EXPECT_NEAR(perditaCaricoAcqua(P15, 40, 20, q / 1000.0), 35, 0.1);
    // A drop above what the window allows: the top of the window.
    EXPECT_NEAR(motore.maxQwAmmessa(1e6f), 1300 * 20, 0.5);
    EXPECT_NEAR(motore.maxQwAmmessa(0), 130 * 20, 0.5);
}

// --- economizer ------------------------------------------------------------------------------

TEST_F(Motore, EconomizzatoreConPotenzaData) {
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    double cap = 10, ql = 0, te = 2, ted = 2, pe = 0, tc = 40, tsub = 1;
    ASSERT_TRUE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    EXPECT_EQ(tsub, 4);  // raised to Te + 2
    const float DH = freon.get_DHECOLiq(40, 4), DHE = freon.get_DHEvap(2, 0, 40, 0);
    const double liquido = float(10 * 860) / (DH / 4.186), vapore = 10 * 860 / (DHE / 4.186);
    EXPECT_NEAR(motore.getqfLiquidoECO(), liquido, 1e-3 * liquido);
    EXPECT_NEAR(motore.getqFreonECO(), vapore, 1e-3 * vapore);
    // One pass: 1 / (Rl + Rv) x S x (Tc - TeMid) x factor x Ke, whatever the capacity asked.
    const double A = 0.002 * 0.1;
    const double Rv = motore.getRVaporeECO(vapore / 9, 2, 40, A);
    const double Rl = motore.getRLiquidoECO(motore.getqfLiquidoECO() / 10.0, 40, 4, A);
    const double atteso = 1 / (Rl + Rv) * 1.0 * (40 - 2) * fattoreNPiastreECO(20) * 1 / 1000;
    EXPECT_NEAR(motore.getPotECO(), atteso, 1e-3 * atteso);
    EXPECT_NEAR(motore.MargECO(), (motore.getPotECO() - 10) / 10 * 100, 1e-3);
    double hl, hg;
    EXPECT_NEAR(motore.getPe(), freon.getPrSat(2, hl, hg), 1e-4);
    EXPECT_FLOAT_EQ(motore.getTeMidECO(), 2);
    // The liquid resistance reads saturated liquid at T: the subcooled temperature has no effect.
    EXPECT_DOUBLE_EQ(motore.getRLiquidoECO(50, 40, 4, A), motore.getRLiquidoECO(50, 40, 30, A));
}

TEST_F(Motore, EconomizzatoreConPotenzaEPortataLiquido) {
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    double cap = 10, ql = 1000, te = 2, ted = 2, pe = 0, tc = 40, tsub = 10;
    ASSERT_TRUE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    EXPECT_NEAR(freon.get_DHECOLiq(40, tsub), 10 * 860 * 4.186 / 1000, 0.05);  // the searched TSub
    EXPECT_FLOAT_EQ(motore.getTSub(), float(tsub));

    // A liquid flow too small for the capacity: no subcooled temperature between Te + 2 and Tc
    // gives it; the search ends and the candidate is rejected.
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    cap = 10;
    ql = 10;
    const auto inizio = std::chrono::steady_clock::now();
    EXPECT_FALSE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
    EXPECT_EQ(motore.getPotECO(), 0);
    EXPECT_FLOAT_EQ(motore.MargECO(), -100);
}

TEST_F(Motore, EconomizzatoreSenzaPotenza) {
    // 600 kg/h cannot give up what 20 plates carry even when cooled to Te + 2: rejected.
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    double c0 = 0, q0 = 600, te0 = 2, ted0 = 2, pe0 = 0, tc0 = 40, ts0 = 10;
    EXPECT_FALSE(motore.calcoloEconomizzatore(c0, q0, te0, ted0, pe0, tc0, ts0));
    EXPECT_EQ(motore.getPotECO(), 0);

    // Liquid flow given: search on the subcooled temperature until the plates carry the heat
    // the liquid gives up.
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    double cap = 0, ql = 2000, te = 2, ted = 2, pe = 0, tc = 40, tsub = 10;
    ASSERT_TRUE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    EXPECT_GT(tsub, 4);
    EXPECT_LT(tsub, 40);
    const double liquido = freon.get_DHECOLiq(40, tsub) / 4.186 * 2000 / 0.86;  // W
    EXPECT_NEAR(motore.getPotECO() * 1000, liquido, 11);
    EXPECT_EQ(motore.MargECO(), 0);

    // Neither: search on the liquid flow within the window, TSub as given.
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    ql = 0;
    tsub = 10;
    ASSERT_TRUE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    EXPECT_EQ(tsub, 10);
    EXPECT_GE(motore.getqfLiquidoECO(), 100 * 10);
    EXPECT_LE(motore.getqfLiquidoECO(), 1000 * 10);
    EXPECT_NEAR(motore.getPotECO() * 1000, freon.get_DHECOLiq(40, 10) / 4.186 * motore.getqfLiquidoECO() / 0.86, 11);
    EXPECT_NEAR(motore.getdpLiquidoECO(),
                float(28.8 / 36) * perditaCaricoAcqua(P7, 20, 10, motore.getqfLiquidoECO() / 1000.0), 1e-4);
}

TEST_F(Motore, EconomizzatoreStatoDiEvaporazione) {
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    double cap = 10, ql = 0, te = 2, ted = 2, pe = 8, tc = 40, tsub = 10;
    motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub);
    double hl, hg;
    const double tmid = freon.get_TeMid(freon.getTSat(8, hl, hg), 40, 0);
    EXPECT_FLOAT_EQ(float(ted), freon.get_TeDew(tmid, 40, 0));  // the caller's TeDew replaced
    EXPECT_FLOAT_EQ(motore.getTeMidECO(), float(tmid));
    EXPECT_FLOAT_EQ(motore.getPe(), 8);

    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    pe = 0;
    ted = 3;
    motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub);
    EXPECT_NEAR(pe, freon.getPrSat(3, hl, hg), 1e-9);  // Pe written back from TeDew
}

TEST_F(Motore, EconomizzatoreRifiutato) {
    // 100 kW through a 20-plate P7: the liquid line would lose well over 75 kPa.
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    double cap = 100, ql = 0, te = 2, ted = 2, pe = 0, tc = 40, tsub = 10;
    EXPECT_FALSE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    EXPECT_GE(motore.getdpLiquidoECO(), 75);
    EXPECT_EQ(motore.getPotECO(), 0);
    // Two plates leave the evaporating side without a channel.
    EXPECT_TRUE(motore.setEconomizzatore(R410A, P7, 2, true));
    cap = 10;
    EXPECT_FALSE(motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, tsub));
    // No pressure-drop law: no liquid drop.
    ASSERT_TRUE(motore.setEconomizzatore(R410A, PX, 20, true));
    EXPECT_EQ(motore.calcolodpLiquidoECO(), 0);
}

// --- bounds ----------------------------------------------------------------------------------

TEST_F(Motore, IngressiSenzaSoluzioneFinisconoRifiutati) {
    // Temperatures that leave a logarithmic mean undefined or a search without a root: every
    // rating ends (every search is bounded) and reports either a result or capacity 0.
    const auto inizio = std::chrono::steady_clock::now();
    auto controlla = [&](bool ok, double pot, const char* caso) {
        EXPECT_TRUE(std::isfinite(pot)) << caso;
        if (!ok) {
            EXPECT_EQ(pot, 0) << caso;
        }
    };
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 15, 12, 7, 0, 0, 0, true));
    controlla(motore.calcoloEvaporatore(R410A, 15, 5, 40, 5), motore.getPotEVAP(), "Te above the water");
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 15, 12, 0, 5, 0, 0, true));
    controlla(motore.calcoloEvaporatore(R410A, 15, 5, 40, 5), motore.getPotEVAP(), "Te above the water, flow");
    ASSERT_TRUE(motore.setCondensatore(R410A, P15, 40, 2, 30, 0, 5, 0, 0, true));
    controlla(motore.calcoloCondensatore(R410A, 2, 5, 20, 5), motore.getPotCND(), "Tc below the water");
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P15, 20, 40, 45, 0, 0, true, 0));
    controlla(motore.calcoloDesurriscaldatore(R410A, 50, 40, 100, 35), motore.getPotDES(), "discharge below Tc");
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P15, 20, 60, 65, 0, 0, true, 3));
    controlla(motore.calcoloDesurriscaldatore(R410A, 50, 90, 100, 35), motore.getPotDES(), "water above Tc");
    float cap = 0, q1 = 5000, q2 = 0;
    double ti1 = 35, tu1 = 0, ti2 = 25, tu2 = 30;
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    controlla(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0), motore.getPotScambiatoreWW(),
              "hot side colder");
    double c = 0, ql = 600, te = 2, ted = 2, pe = 0, tc = -10, ts = 10;
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    controlla(motore.calcoloEconomizzatore(c, ql, te, ted, pe, tc, ts), motore.getPotECO(), "Tc below Te");
    // A temperature that is no number never closes a bracket: only the bound of the passes
    // ends those searches.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(motore.setEvaporatore(R410A, P15, 40, 5, nan, 0, 5, 0, 0, true));
    controlla(motore.calcoloEvaporatore(R410A, 5, 5, 40, 5), motore.getPotEVAP(), "no inlet temperature");
    EXPECT_FALSE(motore.datiEVAP().accettato);
    ASSERT_TRUE(motore.setCondensatore(R410A, P15, 40, 2, 30, 0, 5, 0, 0, true));
    EXPECT_FALSE(motore.calcoloCondensatore(R410A, 2, 5, nan, 5));
    ASSERT_TRUE(motore.setDesurriscaldatore(R410A, P15, 20, 40, 0, 0, 0, true, 3));
    EXPECT_FALSE(motore.calcoloDesurriscaldatore(R410A, nan, 90, 100, 35));
    q1 = 5000;
    ti1 = 25;
    ti2 = nan;
    ASSERT_TRUE(motore.setScambiatoreWW(P15, 30, 0, 0, true));
    EXPECT_FALSE(motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0));
    tc = 40;
    te = nan;
    ASSERT_TRUE(motore.setEconomizzatore(R410A, P7, 20, true));
    EXPECT_FALSE(motore.calcoloEconomizzatore(c, ql, te, ted, pe, tc, ts));
    EXPECT_EQ(motore.getPotECO(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(10));
}
