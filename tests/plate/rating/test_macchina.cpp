// The machinery the plate selections share (MacchinaPiastre): the acceptance window around the
// required capacity, the result grids' columns and the numbers of the forms' lists and boxes.
#include "plate/rating/MacchinaPiastre.h"

#include "FakeUi.h"
#include "FixturePiastre.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "properties/clsFreon.h"

#include "shell/Formato.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <utility>

namespace {

// --- acceptance --------------------------------------------------------------------------------

TEST(FinestraAccettazione, BothEndsAreIncluded) {
    const auto f10 = famiglia::FinestraAccettazione::attorno(100, 10);
    EXPECT_FLOAT_EQ(f10.inferiore, 90);
    EXPECT_FLOAT_EQ(f10.superiore, 110);
    EXPECT_TRUE(f10.accetta(90));
    EXPECT_TRUE(f10.accetta(110));
    EXPECT_FALSE(f10.accetta(89.99f));
    EXPECT_FALSE(f10.accetta(110.01f));
    const auto f5 = famiglia::FinestraAccettazione::attorno(100, famiglia::numeroDaTesto(QStringLiteral(" 5")));
    EXPECT_FLOAT_EQ(f5.inferiore, 95);
    EXPECT_FLOAT_EQ(f5.superiore, 105);
    // The economizer's window: the margin below, 50 % above.
    const auto eco = famiglia::FinestraAccettazione::tra(10, 30, 50);
    EXPECT_FLOAT_EQ(eco.inferiore, 7);
    EXPECT_FLOAT_EQ(eco.superiore, 15);
}

// --- velocity colour ----------------------------------------------------------------------------

TEST(ColoreVelocita, RedOnlyWhenWaterAndRefrigerantAreBothAboveTheirLimits) {
    struct Caso {
        float vAcqua, vFreon;
        int colore;
    };
    const Caso casi[] = {
        {3.6f, 16, 255}, {3.51f, 15.01f, 255},
        // Either one alone, or a velocity equal to its limit, stays black.
        {3.6f, 14, 0},   {2, 40, 0}, {3.5f, 16, 0}, {3.6f, 15, 0}, {0, 0, 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(plate::coloreVelocita(c.vAcqua, c.vFreon), c.colore) << c.vAcqua << " " << c.vFreon;
}

// A plate-count run hands over the colour of the candidate it accepted last in rating order:
// "PV", a pack of tiny channels, runs 1 m3/h of water at some 14 m/s and its refrigerant well
// above 15 m/s; "P15" runs the same flow at 0.15 m/s.
TEST(ColoreVelocita, TheCandidateAcceptedLastSetsTheGridColour) {
    testpiastre::ProgrammaPiastre programma(testpiastre::modelliDiProva() +
                                            QStringLiteral("PV,10,60,20,0.4,0.05,6000,7000,1200,1,1.5,1,1,1000,28\n"));
    platform::AppContext ctx = programma.context();
    ctx.ui = std::make_shared<testsupport::FakeUi>();
    ctx.dbTesti = ctx.openArchive(QStringLiteral("Testi2000.mdb"));  // the click's range checks read it
    plate::clsScambiatoriPiastre motore(ctx, famiglia::freonCondiviso(ctx));
    motore.initClasse();
    testpiastre::ConsegnaRegistrata consegna;
    plate::IngressiEvapCond in = testpiastre::evaporatoreIniziale({});
    famiglia::freonCondiviso(ctx).setFreon(in.refrigerante);
    in.Twu = 0;  // 1 m3/h typed instead
    in.qw = 1;
    in.nPiastre = 10;
    in.soloStandard = false;
    struct Caso {
        QStringList modelli;
        int colore;
    };
    for (const Caso& c : {Caso{{"PV"}, 255}, Caso{{"PV", "P15"}, 0}, Caso{{"P15"}, 0}, Caso{{"P15", "PV"}, 255}}) {
        SCOPED_TRACE(c.modelli.join(QLatin1Char(' ')).toStdString());
        in.modelli = c.modelli;
        ASSERT_EQ(testpiastre::calcola(ctx, &consegna,
                                       plate::SelezioneEvapCond(ctx, motore, plate::DovereEvapCond::Evaporatore), in),
                  plate::EsitoCalcolo::NPiastre);
        ASSERT_EQ(famiglia::selezioneCondivisa(ctx).nSel, c.modelli.size());
        ASSERT_TRUE(consegna.consegnato);
        EXPECT_EQ(consegna.consegnato->colore, c.colore);
    }
    // The tiny channels, rated last, are indeed beyond both limits.
    EXPECT_GT(motore.getDatovAcquaEVAP(), 3.5f);
    EXPECT_GT(motore.getDatovFreonEVAP(), 15.0f);
}

// --- grid -------------------------------------------------------------------------------------

TEST(GrigliaPiastre, ColumnsOfTheEvaporatorAndWaterWaterGrids) {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    shell::clsSel sel;
    sel.CurIndex = 0;
    sel.oModello(QStringLiteral("P15"));
    sel.oPiastre(24);
    sel.oQt(98.25f);
    sel.oMarg(famiglia::testoDecimale(-1.75f));
    sel.oMf(1234.5f);
    sel.oMw(16873.4f);
    sel.oDpw(12.5f);
    sel.oListino(1750.5f);
    sel.oTu1(8.5f);
    sel.nSel = 1;
    EXPECT_EQ(sel.iMarg(), QStringLiteral("-1,75"));  // the decimal text, regional separator
    auto r = famiglia::riempiGriglia(sel, plate::colonneTabellaA());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (QStringList{"P15", "24", "98,3", "-1,8", "1235", "16,87", "13", "1750,5", "8,5"}));

    sel.oMarg(QStringLiteral("-"));
    EXPECT_EQ(famiglia::riempiGriglia(sel, plate::colonneTabellaA())[0][3], QStringLiteral("-"));

    // Water/water margin: one decimal below 100, none from 100 up.
    sel.oMw1(2.5f);
    sel.oMw2(3.125f);
    sel.oTu1(30.04f);
    sel.oTu2(29.96f);
    for (const auto& [marg, atteso] : {std::pair{12.34f, "12,3"}, std::pair{150.0f, "150"}, std::pair{99.94f, "99,9"}}) {
        sel.oMarg(famiglia::testoDecimale(marg));
        const QStringList c = famiglia::riempiGriglia(sel, plate::colonneTabellaC())[0];
        ASSERT_EQ(c.size(), 11);
        EXPECT_EQ(c[3], QString::fromLatin1(atteso));
        EXPECT_EQ(c[4], QStringLiteral("2,50"));
        EXPECT_EQ(c[8], QStringLiteral("30,0"));
    }
    EXPECT_EQ(plate::colonneTabellaA().size(), 9u);
    EXPECT_EQ(plate::colonneTabellaB().size(), 10u);
    EXPECT_EQ(plate::colonneTabellaD().size(), 8u);
}

TEST(NumeriPiastre, DecimalTextAndRounding) {
    EXPECT_DOUBLE_EQ(famiglia::arrotondaSingolo(3.0f - 1.1f), 1.9);
    EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral(" 5")), 5);
    EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("abc")), 0);
    EXPECT_EQ(plate::testiFattoriSporcamento().size(), 5);
}

}  // namespace
