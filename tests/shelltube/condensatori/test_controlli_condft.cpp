// The condenser form's checks without the form: which checks fail, in which order, whether the
// run is stopped; and the fluid suggested when the water side's table does not reach the outlet.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"
#include "shelltube/comune/FluidiFT.h"
#include "shelltube/condensatori/ControlliCondFT.h"

#include "../CasiControlliFT.h"

using namespace shelltube::condensatori;

namespace {

using ControlliCondFT = testsupport::ArchivioCondensatori;

// The form's opening duty: water 30 -> 35 degC, condensing at 40 degC.
InputCondensatore buono() {
    InputCondensatore in;
    in.refrigerante = QStringLiteral("R22");
    in.Tc = 40;
    in.Tw1 = 30;
    in.Tw2 = 35;
    in.conUscita = true;
    in.sottoraffreddamento = 3;
    in.Tgas = 70;
    return in;
}

}  // namespace

TEST_F(ControlliCondFT, Casi) {
    const std::vector<testsupport::CasoControlli<InputCondensatore>> casi = {
        {"opening values", [](auto&) {}, {}, false},
        {"rise at its 1 K edge", [](auto& in) { in.Tw2 = 31; }, {}, false},
        {"rise below 1 K", [](auto& in) { in.Tw2 = 30.5f; }, {"CFTDtw"}, true},
        {"outlet below the inlet", [](auto& in) { in.Tw2 = 25; }, {"CFTDtw"}, true},
        {"rise at its 20 K edge", [](auto& in) { in.Tw1 = 15; }, {}, false},
        {"rise above 20 K", [](auto& in) { in.Tw1 = 10, in.Tw2 = 32; }, {"CFTDtw"}, true},
        // the flow variant: no outlet, so neither the rise nor the approach nor the fluid
        {"flow variant", [](auto& in) { in.conUscita = false, in.Tw2 = 0, in.portata = 5; }, {}, false},
        {"subcooling above 10 K: a warning", [](auto& in) { in.sottoraffreddamento = 12; }, {"CFTSott"}, false},
        {"negative subcooling", [](auto& in) { in.sottoraffreddamento = -1; }, {"CFTSott"}, false},
        {"discharge below 50 degC", [](auto& in) { in.Tgas = 45; }, {"CFTSurr"}, false},
        {"discharge above 140 degC", [](auto& in) { in.Tgas = 150; }, {"CFTSurr"}, false},
        {"condensing above 60 degC", [](auto& in) { in.Tc = 65; }, {"CFTTe"}, true},
        {"condensing below 20 degC", [](auto& in) { in.Tc = 18, in.Tw1 = 5, in.Tw2 = 10; }, {"CFTTe"}, true},
        {"approach 0.5 K", [](auto& in) { in.Tw2 = 39.5f; }, {"CFTTc"}, true},
        {"condensing below the outlet", [](auto& in) { in.Tw2 = 45; }, {"CFTTc"}, true},
        {"water below its table", [](auto& in) { in.Tw1 = -8, in.Tw2 = -3, in.Tc = 20; }, {"CFTGlic"}, true},
        {"warnings and blocking checks together, in the box's order",
         [](auto& in) { in.Tw2 = 30.5f, in.sottoraffreddamento = 12, in.Tgas = 150, in.Tc = 65; },
         {"CFTDtw", "CFTSott", "CFTSurr", "CFTTe"},
         true},
        {"the approach after the ranges", [](auto& in) { in.Tgas = 45, in.Tw2 = 41; }, {"CFTSurr", "CFTTc"}, true},
    };
    testsupport::verificaControlli(casi, buono(), [&](const InputCondensatore& in) {
        return controlliCondFT(run.ctx(), in);
    });
}

TEST_F(ControlliCondFT, IlFluidoConsigliatoArrivaAllaTemperatura) {
    namespace C = shelltube::comune;
    // Water's table starts above -3 degC: the suggestion reaches it, and is named in the box.
    const auto f = C::fluidoConsigliato(run.ctx(), 0, -3);
    ASSERT_TRUE(f);
    EXPECT_GT(f->codice, 0);
    EXPECT_FALSE(f->nome.isEmpty());
    EXPECT_FALSE(C::fluidoConsigliato(run.ctx(), f->codice, -3)) << qPrintable(f->nome);
    InputCondensatore in = buono();
    in.Tw1 = -8, in.Tw2 = -3, in.Tc = 20;
    EXPECT_TRUE(controlliCondFT(run.ctx(), in).testo.endsWith(QLatin1Char(' ') + f->nome));
    // A fluid whose table reaches the temperature, and a code without a table, suggest nothing.
    EXPECT_FALSE(C::fluidoConsigliato(run.ctx(), 0, 35));
    EXPECT_FALSE(C::fluidoConsigliato(run.ctx(), 9999, -3));
    // Colder than every table: nothing to suggest, and the first code without a table.
    const auto nessuno = C::fluidoConsigliato(run.ctx(), 0, -200);
    ASSERT_TRUE(nessuno);
    EXPECT_TRUE(nessuno->nome.isEmpty());
    EXPECT_FALSE(C::fluidoConsigliato(run.ctx(), nessuno->codice, 1000));
}
