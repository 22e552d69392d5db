// One calculation without the window: the input checks and the whole calculation on the bundled
// catalogue, and on a test series whose model has no price.
#include "aircooler/Aeroevap.h"
#include "aircooler/CalcoloAE.h"

#include "FixtureAE.h"
#include "ProgrammaAvviato.h"
#include "Regionale.h"
#include "shell/clsSel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testae::Selezione;

// --- the calculation on the bundled catalogue ---------------------------------------------------

using Calcolo = testae::ProgrammaAE;

// For each panel type, one model at T1 0 and Te −5 (dT1 5), with no required capacity, must show
// its catalogue capacity times that panel's coefficient, rounded to one decimal. For example, INA
// 3-500 gives 23.5·0.613 = 14.4055, shown as 14.4.
TEST_F(Calcolo, EachPanelReadsItsOwnTable) {
    struct Caso {
        aircooler::Pannello pannello;
        const char* serie;
        const char* modello;
        double potenza;  // catalogue
        double coeff;    // the table's value at T1 0, dT1 5
    };
    const Caso casi[] = {{aircooler::Pannello::Refrigerante, "INA", "3-500", 23.5, 0.613},
                         {aircooler::Pannello::Brine, "BRA", "2-500", 14.4, 0.613},
                         {aircooler::Pannello::Ammoniaca, "NHA", "2-560", 19.6, 0.619}};
    for (const auto& c : casi) {
        // ClearSel empties the previous panel's selection, so row 0 holds this panel's model.
        sel.ClearSel();
        // The fields read as panel, T1 0, Te −5, no required capacity and tolerance 5, which gives
        // the dT1 of 5 that coeff refers to.
        aircooler::RichiestaAE r{c.pannello, 0, -5, 0, 5};
        ASSERT_TRUE(aircooler::CalcoloAeroevaporatori(run.ctx(), modulo, sel, r, QString::fromUtf8(c.serie),
                                                     {QString::fromUtf8(c.modello)}))
            << c.serie;
        sel.CurIndex = 0;
        EXPECT_NEAR(sel.iQt(), std::round(c.potenza * c.coeff * 10) / 10, 1e-4) << c.serie;
    }
}

// A dT1 of 8 in a 0 °C room is where the refrigerant coefficient is 1, so capacities come out
// unchanged. Asking for 4.2 within 5 % leaves only CMA 2-300, shown with 4.2 and a margin of 0.0.
TEST_F(Calcolo, AtTheRatingConditionTheCatalogueCapacityIsKept) {
    aircooler::RichiestaAE r{aircooler::Pannello::Refrigerante, 0, -8, 4.2f, 5};
    ASSERT_TRUE(aircooler::CalcoloAeroevaporatori(run.ctx(), modulo, sel, r, QStringLiteral("CMA"),
                                                 modulo.modelliDiSerie(QStringLiteral("CMA"))));
    ASSERT_EQ(modulo.griglia().size(), 1u);
    EXPECT_EQ(modulo.griglia()[0][0], QStringLiteral("CMA 2-300"));
    EXPECT_EQ(modulo.griglia()[0][1], testsupport::regionale(QStringLiteral("4.2")));
    EXPECT_EQ(modulo.griglia()[0][2], testsupport::regionale(QStringLiteral("0.0")));
}

// A brine room at 12 °C lies beyond the brine table. The run returns false, sets the optional
// fuori flag, selects nothing and raises one box; lingua 1 switches that message to English.
TEST_F(Calcolo, OutsideTheTableNothingIsSelectedAndTheBoxSpeaksTheUsersLanguage) {
    aircooler::RichiestaAE r{aircooler::Pannello::Brine, 12, 2, 0, 30};  // brines end at 10 °C
    bool fuori = false;
    run.ctx().lingua = 1;
    EXPECT_FALSE(aircooler::CalcoloAeroevaporatori(run.ctx(), modulo, sel, r, QStringLiteral("BRA"),
                                                  modulo.modelliDiSerie(QStringLiteral("BRA")), &fuori));
    EXPECT_TRUE(fuori);
    EXPECT_EQ(sel.nSel, 0);
    ASSERT_EQ(run.ui().boxes.size(), 1);
    EXPECT_TRUE(run.ui().boxes[0].text.startsWith(QStringLiteral("Room temperature and DT1 outside")))
        << run.ui().boxes[0].text.toStdString();
}

// With a single model that has no price, nothing is selected and the run returns false. Its one
// box ends with the full name of the model left out.
TEST_F(Selezione, TheRunNamesTheModelsLeftOutForTheirPrice) {
    aggiungi({{"GRATIS", 100, 0, NAN}});
    aircooler::RichiestaAE r{aircooler::Pannello::Refrigerante, 0, -8, 100, 5};
    EXPECT_FALSE(aircooler::CalcoloAeroevaporatori(run.ctx(), modulo, sel, r, QStringLiteral("TST"), {"GRATIS"}));
    ASSERT_EQ(run.ui().boxes.size(), 1);
    EXPECT_TRUE(run.ui().boxes[0].text.endsWith(QStringLiteral("TST GRATIS")));
}

// --- input checks ------------------------------------------------------------------------------

aircooler::CaselleAE caselle(const char* t1, const char* te, const char* potenza = "",
                              QStringList serie = {QStringLiteral("CMB - 6 mm")},
                              aircooler::Pannello pannello = aircooler::Pannello::Refrigerante) {
    // Builds a request's input boxes with fixed field names, a tolerance of 10 and three models in
    // the list, so each case changes only what it tests. The names reach the messages, as the "T
    // evap" check below shows.
    aircooler::CaselleAE in;
    in.pannello = pannello;
    in.t1 = QString::fromUtf8(t1);
    in.te = QString::fromUtf8(te);
    in.potenza = QString::fromUtf8(potenza);
    in.tol = QStringLiteral("10");
    in.nomeT1 = QStringLiteral("T cella");
    in.nomeTe = QStringLiteral("T evap");
    in.nomePotenza = QStringLiteral("Potenza");
    in.modelliInLista = 3;
    in.serieSelezionate = serie;
    return in;
}

// A comma decimal such as "-6,5" is read as −6.5, and an empty capacity passes as 0.
TEST(Controlli, RequestsThatPassAndTheirNumbers) {
    testsupport::ProgrammaAvviato run;
    aircooler::RichiestaAE r;
    ASSERT_TRUE(aircooler::controlliAE(run.ctx(), caselle("2", "-6,5", "3.5"), &r));
    EXPECT_FLOAT_EQ(r.T1, 2);
    EXPECT_FLOAT_EQ(r.Te, -6.5f);
    EXPECT_FLOAT_EQ(r.potenza, 3.5f);
    EXPECT_EQ(r.tolleranza, 10);
    EXPECT_TRUE(run.ui().boxes.isEmpty());
    ASSERT_TRUE(aircooler::controlliAE(run.ctx(), caselle("2", "-6", ""), &r));  // no capacity: every model
    EXPECT_FLOAT_EQ(r.potenza, 0);
}

// Each case gets its own ProgrammaAvviato, so its box list starts empty and exactly one box is
// expected; only the start of the Italian text is compared. dT1 is T1 minus Te: "0","-2" gives 2
// and "0","5" gives −5, and both are refused.
TEST(Controlli, RefusedRequestsSayWhy) {
    struct Caso {
        const char* cosa;
        aircooler::CaselleAE in;
        QString inizio;  // start of the box text (Italian)
        int stile;
        bool esito;
    };
    auto vuota = caselle("0", "-8");
    vuota.modelliInLista = 0;
    const Caso casi[] = {
        {"empty model list", vuota, QStringLiteral("Nessun modello"), platform::vbCritical, false},
        {"letters in the room temperature", caselle("abc", "-8"), QStringLiteral("Inserire un numero"), platform::vbCritical, false},
        {"empty evaporating temperature", caselle("0", " "), QStringLiteral("Inserire un numero"), platform::vbCritical, false},
        {"letters in the capacity", caselle("0", "-8", "3kW"), QStringLiteral("Inserire un numero"), platform::vbCritical, false},
        {"dT1 too small", caselle("0", "-2"), QStringLiteral("La differenza"), platform::vbCritical, false},
        {"dT1 negative", caselle("0", "5"), QStringLiteral("La differenza"), platform::vbCritical, false},
        {"room too warm", caselle("25", "15"), QStringLiteral("La temperatura cella"), platform::vbCritical, false},
        {"fins too narrow for the room: a warning passed with OK", caselle("-15", "-23", "", {"CMA - 4.5 mm"}),
         QStringLiteral("Serie CMA"), platform::vbExclamation | platform::vbOKCancel, true},
        // The brine warms 4 K in the coil: below a dT1 of 4 K it would leave warmer than the air.
        {"brine leaving above the air", caselle("0", "-3.5", "", {"BRA - 6 mm"}, aircooler::Pannello::Brine),
         QStringLiteral("La differenza tra temperatura cella e ingresso della salamoia"), platform::vbCritical, false},
        // Brine and ammonia tables end at a room of 10 °C; the brine's rates down to -35 °C.
        {"brine room above its table", caselle("10.5", "2", "", {"BRA - 6 mm"}, aircooler::Pannello::Brine),
         QStringLiteral("Per gli aeroevaporatori a salamoia"), platform::vbCritical, false},
        {"brine room below -35", caselle("-35.5", "-41", "", {"BRB - 8 mm"}, aircooler::Pannello::Brine),
         QStringLiteral("Per gli aeroevaporatori a salamoia"), platform::vbCritical, false},
        {"ammonia room above its table", caselle("15", "5", "", {"NHA - 8 mm"}, aircooler::Pannello::Ammoniaca),
         QStringLiteral("Per gli aeroevaporatori ad ammoniaca"), platform::vbCritical, false},
    };
    for (const auto& c : casi) {
        testsupport::ProgrammaAvviato run;
        // A null result pointer is passed, so only the outcome and the box are checked.
        EXPECT_EQ(aircooler::controlliAE(run.ctx(), c.in, nullptr), c.esito) << c.cosa;
        ASSERT_EQ(run.ui().boxes.size(), 1) << c.cosa;
        EXPECT_TRUE(run.ui().boxes[0].text.startsWith(c.inizio)) << c.cosa << ": " << run.ui().boxes[0].text.toStdString();
        EXPECT_EQ(run.ui().boxes[0].style, c.stile) << c.cosa;
    }
    // A brine at dT1 4 K leaves at the room temperature at the most: rated.
    testsupport::ProgrammaAvviato run;
    // A brine dT1 of exactly 4 K passes with no box, while 3.5 K above is refused, so this bound
    // is inclusive.
    EXPECT_TRUE(aircooler::controlliAE(run.ctx(), caselle("0", "-4", "", {"BRA - 6 mm"}, aircooler::Pannello::Brine), nullptr));
    EXPECT_TRUE(run.ui().boxes.isEmpty());
}

// What the checks leave to the run, beside what they refuse: any capacity (a request no model
// meets lists none), a brine room down to -35 degC, a series' advice beside an error.
TEST(Controlli, CapacityBrineRoomAndSeriesAdvice) {
    struct Caso {
        const char* cosa;
        aircooler::CaselleAE in;
        bool esito;
        QStringList testi;  // in the one box, in this order; none: no box
    };
    // A room at −15 with Te −16 (dT1 1) is refused, and the CMA advice for that room still follows
    // the error in the same critical box. At −15/−23 the advice comes alone and the request
    // passes.
    const Caso casi[] = {
        {"3000 kW: no range of its own", caselle("0", "-8", "3000"), true, {}},
        {"2000 kW", caselle("0", "-8", "2000"), true, {}},
        {"brine room at -35 degC, the series' advice passed with OK",
         caselle("-35", "-43", "", {"BRB - 8 mm"}, aircooler::Pannello::Brine), true, {QStringLiteral("Serie BRB")}},
        {"brine room at -25 degC", caselle("-25", "-33", "", {"BRB - 8 mm"}, aircooler::Pannello::Brine), true,
         {QStringLiteral("Serie BRB")}},
        {"an error keeps the series' advice beside it", caselle("-15", "-16", "", {"CMA - 4.5 mm"}), false,
         {QStringLiteral("La differenza"), QStringLiteral("Serie CMA")}},
        {"its reference: the advice alone", caselle("-15", "-23", "", {"CMA - 4.5 mm"}), true, {QStringLiteral("Serie CMA")}},
    };
    for (const auto& c : casi) {
        testsupport::ProgrammaAvviato run;
        // vbOK is queued so that a warning box is accepted.
        run.ui().answers = {platform::vbOK};
        EXPECT_EQ(aircooler::controlliAE(run.ctx(), c.in, nullptr), c.esito) << c.cosa;
        if (c.testi.isEmpty()) {
            EXPECT_TRUE(run.ui().boxes.isEmpty()) << c.cosa;
            continue;
        }
        ASSERT_EQ(run.ui().boxes.size(), 1) << c.cosa;
        const QString& testo = run.ui().boxes[0].text;
        // Each search starts at the previous match, so the texts must appear in the listed order.
        qsizetype dove = 0;
        for (const QString& t : c.testi) {
            dove = testo.indexOf(t, dove);
            EXPECT_GE(dove, 0) << c.cosa << ": " << t.toStdString() << " in " << testo.toStdString();
        }
        // The style is exclamation with OK/Cancel when the request passes and critical when it is
        // refused.
        EXPECT_EQ(run.ui().boxes[0].style, c.esito ? platform::vbExclamation | platform::vbOKCancel : platform::vbCritical)
            << c.cosa;
    }
}

// A refused number names its field through nomeTe at the end of the text. With Cancel queued, the
// same CMA warning that passes with OK makes the check fail.
TEST(Controlli, BoxesNameTheFieldAndAWarningCanBeRefused) {
    testsupport::ProgrammaAvviato run;
    EXPECT_FALSE(aircooler::controlliAE(run.ctx(), caselle("0", "x"), nullptr));
    EXPECT_TRUE(run.ui().boxes[0].text.endsWith(QStringLiteral("T evap")));
    run.ui().answers = {platform::vbCancel};
    EXPECT_FALSE(aircooler::controlliAE(run.ctx(), caselle("-15", "-23", "", {"CMA - 4.5 mm", "CMLT - 7 mm"}), nullptr));
    // one box gathers the warnings of every selected series that fails
    EXPECT_TRUE(run.ui().boxes.last().text.contains(QStringLiteral("Serie CMA")));
    // CMLT at the same room raises no advice, so the shared box holds only CMA's.
    EXPECT_FALSE(run.ui().boxes.last().text.contains(QStringLiteral("Serie CMLT")));
}

}  // namespace
