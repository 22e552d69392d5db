// The plate evaporator and condenser selections on the bundled catalogue: the three runs, the
// acceptance window, blends, the fluid the plates refuse, the range-check boxes, the sort by
// price and the hand-off to the result window.
#include "FixturePiastre.h"

#include "plate/rating/Correlazioni.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "properties/clsFreon.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <optional>

using plate::DovereEvapCond;
using plate::EsitoCalcolo;
using plate::IngressiEvapCond;

namespace {

using testpiastre::SelezionePiastre;

// --- capacity run ---------------------------------------------------------------------------

TEST_F(SelezionePiastre, CapacityRunAcceptsWithinTheMarginSortedByPriceAndHandsTheListOver) {
    // Both duties go through the same capacity run, so each pass clears the recorded boxes and the
    // fake result window first; otherwise the condenser's checks would also see what the
    // evaporator's click left behind.
    for (DovereEvapCond d : {DovereEvapCond::Evaporatore, DovereEvapCond::Condensatore}) {
        SCOPED_TRACE(int(d));
        ui.boxes.clear();
        finestra = {};
        IngressiEvapCond in = d == DovereEvapCond::Evaporatore ? evaporatore() : condensatore();
        in.soloStandard = false;
        // With a capacity typed and the standard-only flag off, the click takes the capacity run,
        // and the bounds checked below expect the 90 to 110 kW window that a 10 % margin gives
        // around 100 kW.
        in.cap = 100;
        EXPECT_EQ(calcola(selezione(d), in), EsitoCalcolo::Potenza);

        const auto r = righe();
        ASSERT_GT(r.size(), 2u);
        EXPECT_TRUE(ui.boxes.isEmpty());
        // A depth of zero with a positive count means the busy pointer was shown at least once and
        // every show was matched by a restore.
        EXPECT_EQ(ui.busyDepth, 0);  // the busy pointer was shown and restored
        EXPECT_GT(ui.busyCount, 0);
        attendiOrdinatoPerPrezzo(r);
        for (const auto& x : r) {
            EXPECT_EQ(x.Serie, d == DovereEvapCond::Evaporatore ? QStringLiteral("E") : QStringLiteral("C"));
            EXPECT_TRUE(kTutti.contains(x.Modello));
            EXPECT_GE(x.Qt, 90.0f);
            EXPECT_LE(x.Qt, 110.0f);
            // The margin column is the percent deviation from the typed capacity: a row rating
            // 104.3 kW must show 4.3.
            EXPECT_NEAR(x.Marg.toDouble(), (x.Qt - 100.0) / 100 * 100, 0.01);
            EXPECT_GT(x.Listino, 0);
            // Mw is in l/h, so this asks for more than 1 m3/h of water through each accepted pack.
            EXPECT_GT(x.Mw, 1000);  // l/h
            EXPECT_GT(x.Mf, 0);
            EXPECT_EQ(x.Piastre % 2, 0);  // every second count from an even minimum
        }
        // Hand-off: the window was prepared, then got the grid in the list's order.
        EXPECT_EQ(finestra.preparazioni, 1);
        // The capacity run prepares the window without opening its plate database, while the
        // plate-count run opens it first.
        EXPECT_FALSE(finestra.archivio);
        ASSERT_TRUE(finestra.consegnato);
        // The grid gets exactly one text row per list row, in the list's price order, so the first
        // grid row can be compared with the first list row.
        ASSERT_EQ(finestra.consegnato->righe.size(), r.size());
        const QStringList& prima = finestra.consegnato->righe.front();
        // Nine columns. The checked ones are model, plate count, capacity with one decimal, water
        // flow in m3/h with two decimals (12340 l/h shows as "12.34") and list price.
        ASSERT_EQ(prima.size(), 9);
        EXPECT_EQ(prima[0], r[0].Modello);
        EXPECT_EQ(prima[1], QString::number(r[0].Piastre));
        EXPECT_EQ(prima[2], shell::formatta(r[0].Qt, QStringLiteral("0.0")));
        EXPECT_EQ(prima[5], shell::formatta(r[0].Mw / 1000.0, QStringLiteral("0.00")));
        EXPECT_EQ(prima[7], shell::testoNumero(r[0].Listino));
        EXPECT_EQ(finestra.consegnato->colore, 0);  // velocities of the bundled models stay low
        // The standard-run flag stays off because this is a capacity run.
        EXPECT_FALSE(finestra.consegnato->calcStandard);
    }
}

// The margin is free text from the form, and " 5" with a leading space must still give the 95 to
// 105 window, so the text is parsed rather than compared.
TEST_F(SelezionePiastre, TheMarginListSetsTheWindowAroundTheCapacity) {
    struct Caso {
        const char* margine;
        float inf, sup;
    };
    // Holds the row count of the narrower window before, because each wider margin must keep at
    // least as many rows.
    int precedenti = 0;
    for (const Caso& c : {Caso{" 5", 95, 105}, Caso{"10", 90, 110}, Caso{"20", 80, 120}, Caso{"30", 70, 130}}) {
        SCOPED_TRACE(c.margine);
        IngressiEvapCond in = evaporatore();
        in.soloStandard = false;
        in.cap = 100;
        in.margine = QString::fromLatin1(c.margine);
        EXPECT_EQ(calcola(selezione(DovereEvapCond::Evaporatore), in), EsitoCalcolo::Potenza);
        for (const auto& x : righe()) {
            EXPECT_GE(x.Qt, c.inf);
            EXPECT_LE(x.Qt, c.sup);
        }
        EXPECT_GE(sel.nSel, precedenti);  // a wider window keeps what a narrower one kept
        precedenti = sel.nSel;
    }
    // The widest window must find something; otherwise the monotonic check above would pass with
    // every count at zero.
    EXPECT_GT(precedenti, 0);
}

// No bundled pack comes near 100000 kW, so the capacity run ends with an empty list.
TEST_F(SelezionePiastre, CapacityRunWithNothingInTheWindowSaysNoModelFound) {
    IngressiEvapCond in = evaporatore();
    in.soloStandard = false;
    in.cap = 100000;
    EXPECT_EQ(calcola(selezione(DovereEvapCond::Evaporatore), in), EsitoCalcolo::Potenza);
    EXPECT_EQ(sel.nSel, 0);
    attendiMessaggioA("2");
    EXPECT_EQ(finestra.preparazioni, 1);  // the window was loaded, and stays hidden
    // Nothing was handed over, so the prepared window has no grid to show.
    EXPECT_FALSE(finestra.consegnato);
}

// --- standard run -----------------------------------------------------------------------------

TEST_F(SelezionePiastre, StandardRunWithoutCapacityListsEveryStandardPackOfTheChosenModels) {
    // The expected row count comes from the catalogue table itself, not from a rating, so a pack
    // that failed its rating would show up as a missing row.
    dao::Database piastre = ctx.openArchive(QStringLiteral("Piastre.mdb"));
    auto conta = piastre.openQuery(QStringLiteral("select count(*) from NPiastreAmmesse where codModello in ('P7', 'P30')"));
    const int pacchi = conta->value(0).toInt();
    ASSERT_GT(pacchi, 0);

    for (DovereEvapCond d : {DovereEvapCond::Evaporatore, DovereEvapCond::Condensatore}) {
        SCOPED_TRACE(int(d));
        finestra = {};
        IngressiEvapCond in = d == DovereEvapCond::Evaporatore ? evaporatore() : condensatore();
        // The models are given in reverse order, and the rows must still come out sorted by price.
        in.modelli = {QStringLiteral("P30"), QStringLiteral("P7")};
        // A zero capacity means there is no window, so every standard pack of the chosen models is
        // rated and kept.
        in.cap = 0;
        EXPECT_EQ(calcola(selezione(d), in), EsitoCalcolo::Standard);
        const auto r = righe();
        EXPECT_EQ(int(r.size()), pacchi);
        attendiOrdinatoPerPrezzo(r);
        for (const auto& x : r) {
            EXPECT_TRUE(x.Modello == QLatin1String("P7") || x.Modello == QLatin1String("P30"));
            EXPECT_GT(x.Qt, 0);
        }
        ASSERT_TRUE(finestra.consegnato);
        // Only the condenser window has the standard-run flag.
        EXPECT_EQ(finestra.consegnato->calcStandard, d == DovereEvapCond::Condensatore);
    }
    // Neither duty's standard run may raise any box on these defaults.
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// Standard run with a capacity: a 30 % margin gives 70 to 130 kW, and each kept row must still be
// one of the catalogue's standard packs.
TEST_F(SelezionePiastre, StandardRunWithCapacityKeepsThePacksInTheWindow) {
    IngressiEvapCond in = evaporatore();
    in.cap = 100;
    in.margine = QStringLiteral("30");
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    ASSERT_GT(sel.nSel, 0);
    dao::Database piastre = ctx.openArchive(QStringLiteral("Piastre.mdb"));
    for (const auto& x : righe()) {
        EXPECT_GE(x.Qt, 70);
        EXPECT_LE(x.Qt, 130);
        // The model and count are bound as parameters; an empty result set means the row was not a
        // standard pack.
        auto rs = piastre.openQuery(QStringLiteral("select Np from NPiastreAmmesse where codModello = ? and Np = ?"),
                                    {x.Modello, int(x.Piastre)});
        EXPECT_FALSE(rs->eof()) << x.Modello.toStdString() << " " << x.Piastre << " is no standard pack";
    }
}

TEST_F(SelezionePiastre, StandardRunMessages) {
    // No model chosen: "3", nothing rated, the window untouched.
    IngressiEvapCond in = evaporatore();
    // With no model chosen, the click stops with message 3 before the window is prepared.
    in.modelli.clear();
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    attendiMessaggioA("3");
    EXPECT_EQ(finestra.preparazioni, 0);

    // Nothing accepted: "6" for the evaporator (form c: the range check's text for 1, OK only,
    // the application's title); the condenser's standard run is silent and shows no window.
    ui.boxes.clear();
    in = evaporatore();
    // A capacity no pack reaches, so the evaporator's standard run accepts nothing.
    in.cap = 100000;
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    EXPECT_EQ(sel.nSel, 0);
    ASSERT_EQ(ui.boxes.size(), 1);
    // controllaValore takes the style by reference, so starting it at 0 lets the expected text
    // come out of the same call the code makes; the box must then stay in style 0, OK only.
    int stile = 0;
    EXPECT_EQ(ui.boxes[0].text, shell::controllaValore(ctx, stile, 1, QStringLiteral("6")));
    EXPECT_FALSE(ui.boxes[0].text.isEmpty());
    EXPECT_EQ(ui.boxes[0].style, 0);
    EXPECT_EQ(ui.boxes[0].title, QString::fromLatin1(famiglia::kTitoloApplicazione));

    ui.boxes.clear();
    finestra.consegnato.reset();
    in = condensatore();
    in.cap = 100000;
    calcola(selezione(DovereEvapCond::Condensatore), in);
    EXPECT_EQ(sel.nSel, 0);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_FALSE(finestra.consegnato);
}

// --- plate-count run --------------------------------------------------------------------------

TEST_F(SelezionePiastre, PlateCountRunRatesTheTypedCountRoundedHalfToEven) {
    // A typed count is rounded half to even: 50.5 rates 50, 51.5 rates 52, and 24 stays 24.
    struct Caso {
        float typed;
        int rated;
    };
    for (const Caso& c : {Caso{50.5f, 50}, Caso{51.5f, 52}, Caso{24, 24}}) {
        SCOPED_TRACE(c.typed);
        finestra = {};
        IngressiEvapCond in = evaporatore();
        in.soloStandard = false;
        in.nPiastre = c.typed;
        EXPECT_EQ(calcola(selezione(DovereEvapCond::Evaporatore), in), EsitoCalcolo::NPiastre);
        const auto r = righe();
        // There is no capacity to compare with, so each of the three rows sits at the rounded
        // count and shows "-" as its margin.
        ASSERT_EQ(r.size(), 3u);
        for (const auto& x : r) {
            EXPECT_EQ(x.Piastre, c.rated);
            EXPECT_EQ(x.Marg, QStringLiteral("-"));
        }
        attendiOrdinatoPerPrezzo(r);
        // The evaporator window opens its plate database before this run.
        EXPECT_TRUE(finestra.archivio);
        ASSERT_TRUE(finestra.consegnato);
        // Column 3 of the grid is the margin column, and it carries the same "-".
        EXPECT_EQ(finestra.consegnato->righe[0][3], QStringLiteral("-"));
    }
}

TEST_F(SelezionePiastre, InputsNoExchangerCanMeetStopTheClickWithTheirMessage) {
    // Water entering below Te with the flow typed (it rated -0.57 kW), leaving below Te, water
    // heating up in an evaporator; water entering above Tc in a condenser: one stop box holding
    // the key's text, nothing rated.
    // Water or a glycol that would freeze: it rated water 4 -> -1 degC at Te -8 with no word.
    struct Caso {
        // Te defaults to 2 and the fluid code to 0. Only the freezing cases override them: Te -8,
        // and for glycol Te -22 with fluid code 5.
        DovereEvapCond dovere;
        float Twi, Twu, qw;
        const char* chiave;
        float Te = 2;
        int fluido = 0;
    };
    const Caso casi[] = {
        {DovereEvapCond::Evaporatore, 1.5f, 0, 5, "PETwiTe"},
        {DovereEvapCond::Evaporatore, 12, 1, 0, "PETwuTe"},
        {DovereEvapCond::Evaporatore, 7, 12, 0, "PEDtw"},
        {DovereEvapCond::Condensatore, 42, 0, 5, "PCTwiTc"},
        {DovereEvapCond::Evaporatore, 4, -1, 0, "PGelo", -8},
        {DovereEvapCond::Evaporatore, -1, 0, 3, "PGelo", -8},
        {DovereEvapCond::Evaporatore, -10, -16, 0, "PGelo", -22, 5},  // ethylene glycol 30 %: -14 degC
    };
    // Each case starts from the evaporator defaults, with the standard-only flag off and a 50 kW
    // capacity, so the click would rate if the check did not stop it.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiave);
        ui.boxes.clear();
        IngressiEvapCond in = evaporatore();
        in.soloStandard = false;
        in.cap = 50;
        in.Te = c.Te;
        in.fluido = c.fluido;
        in.Twi = c.Twi;
        in.Twu = c.Twu;
        in.qw = c.qw;
        EXPECT_EQ(calcola(selezione(c.dovere), in), EsitoCalcolo::Controlli);
        ASSERT_EQ(ui.boxes.size(), 1);
        // The box may hold more than one key's text, so the test only asks for this key's text to
        // be present.
        EXPECT_TRUE(ui.boxes[0].text.contains(messaggio(c.chiave)));
        EXPECT_EQ(sel.nSel, 0);
        EXPECT_FALSE(finestra.consegnato);
    }
}

TEST_F(SelezionePiastre, RowsCarryTheFluidOutletTypedOrRated) {
    IngressiEvapCond in = evaporatore();  // standard run, outlet 7 degC typed
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    ASSERT_FALSE(righe().empty());
    for (const auto& r : righe()) EXPECT_FLOAT_EQ(r.Tu1, 7.0f);
    // Zeroing the outlet and typing 8 m3/h makes the outlet a result of the rating. For water
    // cooled in an evaporator, it must land between Te and the inlet.
    in.Twu = 0;  // a typed flow instead: each row carries the outlet its rating found
    in.qw = 8;
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    ASSERT_FALSE(righe().empty());
    for (const auto& r : righe()) {
        EXPECT_GT(r.Tu1, in.Te);
        EXPECT_LT(r.Tu1, in.Twi);
    }
}

TEST_F(SelezionePiastre, ATypedFlowIsHeldToEachPacksChannelFlowWindow) {
    // 30 m3/h typed through 40 plates: above the window of P7 (20 channels of at most 1230 l/h),
    // within those of P15 and P30, which rate it whatever its pressure drop (P15 at some 200 kPa).
    IngressiEvapCond in = evaporatore();
    // Plate-count run at 40 plates with the flow typed and the outlet left free, so only each
    // model's channel-flow window decides which models rate.
    in.soloStandard = false;
    in.Twu = 0;
    in.qw = 30;
    in.nPiastre = 40;
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    QStringList modelli;
    for (const auto& x : r) {
        modelli << x.Modello;
        EXPECT_GT(x.Qt, 0);
        // Every row carries the typed flow unchanged: 30 m3/h is 30000 l/h.
        EXPECT_FLOAT_EQ(x.Mw, 30000);
    }
    modelli.sort();
    EXPECT_EQ(modelli, (QStringList{"P15", "P30"}));
    // At least one row has a pressure drop above 150 kPa, which shows that no pressure-drop limit
    // drops a pack whose channel window holds the flow.
    EXPECT_GT(std::max(r[0].Dpw, r[1].Dpw), 150);

    in.soloStandard = true;  // standard run without capacity: every pack whose window holds the flow
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    r = righe();
    ASSERT_FALSE(r.empty());
    for (const auto& x : r) {
        // The model's per-channel flow limits times the pack's channel count give the total flow
        // window that the typed 30000 l/h must fall in.
        const auto [qwmin, qwmax] = motore->getFinestraCanale(x.Modello);
        const int canali = plate::numeroCanali(qint16(x.Piastre));
        EXPECT_GE(30000.0, qwmin * canali) << x.Modello.toStdString() << " " << x.Piastre;
        // The small relative slack absorbs float rounding when the flow sits right on a pack's
        // upper edge.
        EXPECT_LE(30000.0, qwmax * canali * (1 + 1e-5)) << x.Modello.toStdString() << " " << x.Piastre;
        EXPECT_GT(x.Qt, 0);
    }

    // A flow below every window: no model, with each run's message.
    struct Caso {
        bool standard;
        const char* chiave;
    };
    for (const Caso& c : {Caso{false, "2"}, Caso{true, "6"}}) {
        SCOPED_TRACE(c.chiave);
        ui.boxes.clear();
        finestra.consegnato.reset();
        in.soloStandard = c.standard;
        // 0.1 m3/h is 100 l/h, which is below the lower edge of every pack's window. The
        // plate-count run then says 2 and the standard run says 6.
        in.qw = 0.1f;
        calcola(selezione(DovereEvapCond::Evaporatore), in);
        EXPECT_EQ(sel.nSel, 0);
        EXPECT_FALSE(finestra.consegnato);
        ASSERT_EQ(ui.boxes.size(), 1);
        // Only the start of the text is compared, so whatever follows the message in the box does
        // not matter here.
        EXPECT_TRUE(ui.boxes[0].text.startsWith(messaggio(c.chiave))) << ui.boxes[0].text.toStdString();
    }
}

// In both duties, 24 plates with the model list cleared, and counts of 0.4, 1 and 40000, each end
// with no rows and message 2.
TEST_F(SelezionePiastre, PlateCountRunWithNoModelOrNoUsableCountSaysNoModelFound) {
    for (DovereEvapCond d : {DovereEvapCond::Evaporatore, DovereEvapCond::Condensatore}) {
        for (float typed : {24.0f, 0.4f, 1.0f, 40000.0f}) {
            SCOPED_TRACE(typed);
            ui.boxes.clear();
            IngressiEvapCond in = d == DovereEvapCond::Evaporatore ? evaporatore() : condensatore();
            in.soloStandard = false;
            in.nPiastre = typed;
            if (typed == 24.0f) in.modelli.clear();
            calcola(selezione(d), in);
            EXPECT_EQ(sel.nSel, 0);
            attendiMessaggioA("2");
        }
    }
}

// Neither a capacity nor a plate count with the standard-only flag off: the click asks for a
// capacity and never prepares the window.
TEST_F(SelezionePiastre, NeitherCapacityNorPlateCountAsksForOne) {
    IngressiEvapCond in = evaporatore();
    in.soloStandard = false;
    EXPECT_EQ(calcola(selezione(DovereEvapCond::Evaporatore), in), EsitoCalcolo::NessunDato);
    attendiMessaggioA("cap");
    EXPECT_EQ(finestra.preparazioni, 0);
}

// --- a new run starts clean; the list's capacity ----------------------------------------------

TEST_F(SelezionePiastre, ANewRunLeavesNoAccessoryCodeOfAnEarlierSelection) {
    // Forty leftover rows carrying accessory codes. If a new run appended to the list or kept old
    // fields, some row below would keep a non-empty code.
    for (int i = 0; i < 40; ++i) sel.PutSel(QStringLiteral("FT"), QStringLiteral("X"), QStringLiteral("ACC1;ACC2;"));
    IngressiEvapCond in = evaporatore();
    in.cap = 0;
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    ASSERT_GT(sel.nSel, 0);
    for (const auto& x : righe()) EXPECT_TRUE(x.CodAUTO.isEmpty());
    // A click stopped before any run leaves the list empty too.
    for (int i = 0; i < 3; ++i) sel.PutSel(QStringLiteral("FT"), QStringLiteral("X"), QStringLiteral("ACC1;"));
    // Seawater is refused before any run starts, yet the three leftover rows must still be gone
    // afterwards.
    in.nomeFluido = QStringLiteral("Acqua di mare");
    calcola(selezione(DovereEvapCond::Evaporatore), in);
    EXPECT_EQ(sel.nSel, 0);
}

// Drives a run object directly to reach the list's capacity, which no catalogue click fills.
TEST_F(SelezionePiastre, ARunStopsFillingAtTheListsCapacity) {
    famiglia::CorsaSelezione corsa(ctx, sel, &finestra, plate::colonneTabellaA());
    int scritte = 0;
    // 600 attempts are more than the list holds, so the loop ends either on the full flag or on
    // refused writes.
    for (int i = 0; i < 600; ++i) {
        if (corsa.piena()) break;
        const bool ok = corsa.scriviRiga([i](shell::clsSel& s) {
            s.oModello(QStringLiteral("P7"));
            // Prices fall by one for each row, so the last row written is the cheapest and the
            // price sort must put it first.
            s.oListino(float(1000 - i));
        });
        scritte += ok ? 1 : 0;
    }
    EXPECT_EQ(scritte, shell::clsSel::kRighe);
    EXPECT_EQ(sel.nSel, shell::clsSel::kRighe);
    // Once the list is full, a further write is refused and the list does not grow.
    EXPECT_FALSE(corsa.scriviRiga([](shell::clsSel&) {}));
    EXPECT_EQ(sel.nSel, shell::clsSel::kRighe);
    const auto& r = corsa.consegna();
    ASSERT_EQ(r.righe.size(), std::size_t(shell::clsSel::kRighe));
    EXPECT_EQ(r.righe.front()[7], QStringLiteral("500"));  // cheapest first
    EXPECT_EQ(ui.busyDepth, 0);
}

// --- fluid 18 ---------------------------------------------------------------------------------

TEST_F(SelezionePiastre, TheFluidThePlatesRefuseStopsTheClickAfterTheChecks) {
    for (DovereEvapCond d : {DovereEvapCond::Evaporatore, DovereEvapCond::Condensatore}) {
        SCOPED_TRACE(int(d));
        ui.boxes.clear();
        IngressiEvapCond in = d == DovereEvapCond::Evaporatore ? evaporatore() : condensatore();
        in.fluido = 18;
        in.nomeFluido = QStringLiteral("Acqua di mare");
        // The name is looked up to fluid code 18 in the database, which matches the code the
        // inputs carry.
        EXPECT_EQ(plate::codiceFluido(ctx, in.nomeFluido, false), 18);
        EXPECT_EQ(calcola(selezione(d), in), EsitoCalcolo::FluidoRifiutato);
        EXPECT_EQ(sel.nSel, 0);
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].text, messaggio("10"));  // form b: the text alone
        EXPECT_EQ(ui.boxes[0].style, platform::vbInformation);
        // The refusal comes before the window is prepared.
        EXPECT_EQ(finestra.preparazioni, 0);
    }
    // Names are bound parameters: a quote in a name is just a name no fluid has.
    EXPECT_EQ(plate::codiceFluido(ctx, QStringLiteral("Acqua' or '1'='1"), true), -1);
    // A name that does exist resolves to its code, which shows that the lookup above returned -1
    // for the quote and not for every name.
    EXPECT_EQ(plate::codiceFluido(ctx, QStringLiteral("Glicole etilenico 20%"), true), 3);
}

// --- range checks -----------------------------------------------------------------------------

struct CasoControllo {
    // Used as the generated test's name.
    const char* nome;
    DovereEvapCond dovere;
    // Applied to the duty's defaults to make one case's inputs.
    std::function<void(IngressiEvapCond&)> modifica;
    QStringList chiavi;  // failing keys, in check order
    int stile;           // box style: 16 stop, 49 warning with OK/Cancel
    int risposta;        // scripted answer to a warning
    bool prosegue;       // the run goes on
};

// The fixture with the range-check cases as its parameter.
class ControlliPiastre : public SelezionePiastre, public ::testing::WithParamInterface<CasoControllo> {};

TEST_P(ControlliPiastre, FailingChecksShowOneBoxAndStopOrAsk) {
    const CasoControllo& c = GetParam();
    IngressiEvapCond in = c.dovere == DovereEvapCond::Evaporatore ? evaporatore() : condensatore();
    // A zero capacity with the defaults' standard run means that a case that passes its checks
    // must go on to produce rows.
    in.cap = 0;
    c.modifica(in);
    // The answer the fake UI returns to the warning box: OK lets the run go on, Cancel stops it.
    ui.answers = {c.risposta};
    const EsitoCalcolo esito = calcola(selezione(c.dovere), in);
    // The outcome is Controlli exactly when the checks stopped the click.
    EXPECT_EQ(esito != EsitoCalcolo::Controlli, c.prosegue);
    // With no failing keys, neither a stop box (16) nor a warning box (49) may appear, and the run
    // must list rows.
    if (c.chiavi.isEmpty()) {
        for (const auto& b : ui.boxes) EXPECT_TRUE(b.style != 16 && b.style != 49) << b.text.toStdString();
        EXPECT_GT(sel.nSel, 0);
        return;
    }
    ASSERT_GE(ui.boxes.size(), 1);
    QString atteso;
    // The single box joins every failing key's text in check order, each followed by a blank line.
    for (const QString& k : c.chiavi) atteso += messaggio(k.toLatin1().constData()) + QStringLiteral("\r\n\r\n");
    EXPECT_EQ(ui.boxes[0].text, atteso);
    EXPECT_EQ(ui.boxes[0].style, c.stile);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral(" "));
    // The box comes with exactly one beep, whatever the number of keys.
    EXPECT_EQ(ui.beeps, 1);
    if (!c.prosegue) {
        EXPECT_EQ(sel.nSel, 0);
    }
}

// Short names for the duties in the case table below.
const auto E = DovereEvapCond::Evaporatore;
const auto C = DovereEvapCond::Condensatore;

// When warnings and a stop fail together, one stop box (16) holds every key in check order, and
// the warnings' OK/Cancel choice is never offered.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlliPiastre,
    ::testing::Values(
        CasoControllo{"EvaporatorDefaultsPass", E, [](IngressiEvapCond&) {}, {}, 0, platform::vbOK, true},
        CasoControllo{"EvaporatorInletBelowOutletStops", E,
                      [](IngressiEvapCond& in) { in.Twi = 7; in.Twu = 12; }, {"PEDtw"}, 16, platform::vbOK, false},
        CasoControllo{"EvaporatorTwoWarningsCancel", E,
                      [](IngressiEvapCond& in) { in.Te = 6.5f; }, {"PETwTe", "PETSurr"}, 49, platform::vbCancel, false},
        CasoControllo{"EvaporatorTwoWarningsOk", E,
                      [](IngressiEvapCond& in) { in.Te = 6.5f; }, {"PETwTe", "PETSurr"}, 49, platform::vbOK, true},
        CasoControllo{"EvaporatorWarningAndStop", E,
                      [](IngressiEvapCond& in) { in.Te = 6.5f; in.DTSub = 20; in.Twi = 7; in.Twu = 7.05f; },
                      {"PETwTe", "PEDtw", "PETSurr", "PETSott"}, 16, platform::vbOK, false},
        // A blend is checked on its dew temperature: 6.5 dew against an outlet of 7.
        CasoControllo{"EvaporatorBlendUsesDew", E,
                      [](IngressiEvapCond& in) { in.refrigerante = QStringLiteral("R407C"); in.TeDew = 6.5f; },
                      {"PETwTe", "PETSurr"}, 49, platform::vbCancel, false},
        // With the flow given the outlet box is empty: its checks do not run.
        CasoControllo{"EvaporatorFlowGivenSkipsOutletChecks", E,
                      [](IngressiEvapCond& in) { in.qw = 10; in.Twu = 0; }, {}, 0, platform::vbOK, true},
        CasoControllo{"CondenserDefaultsPass", C, [](IngressiEvapCond&) {}, {}, 0, platform::vbOK, true},
        CasoControllo{"CondenserTooCloseToOutletStops", C,
                      [](IngressiEvapCond& in) { in.Tc = 35.5f; }, {"PCTwTc", "PCTSott"}, 16, platform::vbOK, false},
        CasoControllo{"CondenserOutletBelowInletStops", C,
                      [](IngressiEvapCond& in) { in.Twi = 35; in.Twu = 30; }, {"PCDtw"}, 16, platform::vbOK, false},
        CasoControllo{"CondenserSuperheatAboveRangeWarns", C,
                      [](IngressiEvapCond& in) { in.DTSurr = 90; }, {"PCTSurr"}, 49, platform::vbCancel, false},
        CasoControllo{"CondenserSubcooledBelowFluidWarns", C,
                      [](IngressiEvapCond& in) { in.DTSub = 10; }, {"PCTSott"}, 49, platform::vbOK, true},
        CasoControllo{"CondenserBlendUsesBubble", C,
                      [](IngressiEvapCond& in) { in.refrigerante = QStringLiteral("R404A"); in.TcBubble = 35.5f; },
                      {"PCTwTc", "PCTSott"}, 16, platform::vbOK, false},
        CasoControllo{"CondenserFlowGivenRuns", C,
                      [](IngressiEvapCond& in) { in.qw = 10; in.Twu = 0; }, {}, 0, platform::vbOK, true}),
    [](const ::testing::TestParamInfo<CasoControllo>& i) { return std::string(i.param.nome); });

TEST_F(SelezionePiastre, PreTestsCompareTheRoundedSingleDifference) {
    auto s = selezione(DovereEvapCond::Evaporatore);
    IngressiEvapCond in = evaporatore();
    // 3.0 - 1.1 in single precision is 1.8999999762, which rounds to 1.9: not below 1.9.
    in.Twu = 3.0f;
    in.Te = 1.1f;
    // The rounded difference 1.9 is not below the 1.9 limit, so the first check stays off.
    EXPECT_FALSE(s.precontrolli(in)[0].condizione);
    in.Te = 1.2f;
    // 3.0 - 1.2 gives 1.8, which is below the limit, so the check fires and reports 1.8 as its
    // value.
    EXPECT_TRUE(s.precontrolli(in)[0].condizione);
    EXPECT_FLOAT_EQ(s.precontrolli(in)[0].valore, 1.8f);
    // Condenser defaults: only the superheat is tested, with 5.
    const auto cnd = selezione(DovereEvapCond::Condensatore).precontrolli(condensatore());
    EXPECT_FALSE(cnd[0].condizione);
    EXPECT_FALSE(cnd[1].condizione);
    // Only the third check is on with condenser defaults, reporting the superheat of 5.
    EXPECT_TRUE(cnd[2].condizione);
    EXPECT_FLOAT_EQ(cnd[2].valore, 5);
    EXPECT_FALSE(cnd[3].condizione);
}

// --- blends -----------------------------------------------------------------------------------

TEST_F(SelezionePiastre, BlendBoxesFollowTheRefrigerantsGlide) {
    // The shared refrigerant object is switched to a blend, because the boxes derive bubble, dew
    // and mean temperatures from it.
    properties::clsFreon& freon = famiglia::freonCondiviso(ctx);
    freon.setFreon(QStringLiteral("R407C"));
    famiglia::TestiMiscela t{QStringLiteral("2"), {}, {}, QStringLiteral("40"), {}, {}, QStringLiteral("5")};
    famiglia::CaselleMiscela evap(freon, true);
    // Filling the initial values writes the mean, bubble and dew boxes from the typed 2 and 40.
    evap.valoriIniziali(t);
    EXPECT_EQ(t.TcMedia, QStringLiteral("40.0"));
    EXPECT_EQ(t.TeMedia, QStringLiteral("2.0"));
    EXPECT_EQ(t.Te, QStringLiteral("2"));  // the rating's boxes are not touched
    EXPECT_EQ(t.Tc, QStringLiteral("40"));
    const double bubble = famiglia::numeroDaTesto(t.TcBubble), dew = famiglia::numeroDaTesto(t.TeDew);
    EXPECT_NEAR(bubble, 37, 1.5);  // R407C glides about 6 K
    EXPECT_GT(dew, 2.5);
    // Bubble comes from Tc 40. Dew comes from Te 2, the bubble just found and 5.
    EXPECT_EQ(t.TcBubble, shell::formatta(freon.get_TcBubble(40), QStringLiteral("0.0")));
    EXPECT_EQ(t.TeDew, shell::formatta(freon.get_TeDew(2, bubble, 5), QStringLiteral("0.0")));

    // A new dew temperature gives the mean one, into Te and TeMedia.
    famiglia::TestiMiscela e = t;
    e.TeDew = QStringLiteral("6.0");
    // Changing the dew box recomputes the mean evaporating temperature from the new dew and copies
    // it into Te.
    evap.sincronizza(famiglia::CasellaMiscela::TeDew, e);
    EXPECT_EQ(e.TeMedia, shell::formatta(freon.get_TeMid(6, bubble, 5), QStringLiteral("0.0")));
    EXPECT_EQ(e.Te, e.TeMedia);
    EXPECT_LT(famiglia::numeroDaTesto(e.TeMedia), 6);
    // A typed mean one goes into Te as typed.
    e.TeMedia = QStringLiteral("3.25");
    evap.sincronizza(famiglia::CasellaMiscela::TeMedia, e);
    EXPECT_EQ(e.Te, QStringLiteral("3.25"));
    EXPECT_GT(famiglia::numeroDaTesto(e.TeDew), 3.25);

    // The condensing side: the evaporator also recomputes the mean evaporating temperature,
    // the condenser leaves the evaporating boxes as they are.
    famiglia::TestiMiscela c = t;
    c.TcBubble = QStringLiteral("44.0");
    // A condenser's box set recomputes Tc and TcMedia from the new bubble point.
    famiglia::CaselleMiscela(freon, false).sincronizza(famiglia::CasellaMiscela::TcBubble, c);
    EXPECT_EQ(c.Tc, shell::formatta(freon.get_TcMid(44), QStringLiteral("0.0")));
    EXPECT_EQ(c.TcMedia, c.Tc);
    EXPECT_EQ(c.Te, t.Te);
    EXPECT_EQ(c.TeMedia, t.TeMedia);
    EXPECT_EQ(c.TeDew, t.TeDew);
    famiglia::TestiMiscela v = t;
    v.TcMedia = QStringLiteral("45");
    // The evaporator's set, given a typed mean condensing temperature, refreshes the bubble point
    // and then the mean evaporating temperature from the old dew and the new bubble.
    evap.sincronizza(famiglia::CasellaMiscela::TcMedia, v);
    EXPECT_EQ(v.Tc, QStringLiteral("45"));
    EXPECT_EQ(v.TcBubble, shell::formatta(freon.get_TcBubble(45), QStringLiteral("0.0")));
    EXPECT_EQ(v.TeMedia,
              shell::formatta(freon.get_TeMid(dew, famiglia::numeroDaTesto(v.TcBubble), 5), QStringLiteral("0.0")));

    // The blend test is case-sensitive, and R410A is not treated as a blend.
    EXPECT_TRUE(famiglia::isMiscela(QStringLiteral("R404A")));
    EXPECT_TRUE(famiglia::isMiscela(QStringLiteral("R407C")));
    EXPECT_FALSE(famiglia::isMiscela(QStringLiteral("r407c")));
    EXPECT_FALSE(famiglia::isMiscela(QStringLiteral("R410A")));
}

// A blend's capacity run, with dew and bubble taken from the boxes' initial values.
TEST_F(SelezionePiastre, BlendCapacityRunRatesWithTheMeanTemperature) {
    properties::clsFreon& freon = famiglia::freonCondiviso(ctx);
    freon.setFreon(QStringLiteral("R407C"));
    IngressiEvapCond in = evaporatore();
    in.refrigerante = QStringLiteral("R407C");
    famiglia::TestiMiscela t{QStringLiteral("2"), {}, {}, QStringLiteral("40"), {}, {}, QStringLiteral("5")};
    famiglia::CaselleMiscela(freon, true).valoriIniziali(t);
    in.TeDew = float(famiglia::numeroDaTesto(t.TeDew));
    in.TcBubble = float(famiglia::numeroDaTesto(t.TcBubble));
    in.soloStandard = false;
    in.cap = 50;
    // A 20 % margin around 50 kW gives the 40 to 60 kW window that the rows are checked against.
    in.margine = QStringLiteral("20");
    EXPECT_EQ(calcola(selezione(DovereEvapCond::Evaporatore), in), EsitoCalcolo::Potenza);
    EXPECT_TRUE(ui.boxes.isEmpty());
    ASSERT_GT(sel.nSel, 0);
    for (const auto& x : righe()) {
        EXPECT_GE(x.Qt, 40);
        EXPECT_LE(x.Qt, 60);
    }
}

}  // namespace
