// The water/water form's checks without the form: which checks fail, in which order, whether the
// run is stopped; an outlet left empty is checked as the run will start from it.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"
#include "shelltube/condensatori/ControlliWWFT.h"

#include "../CasiControlliFT.h"

using namespace shelltube::condensatori;

namespace {

using ControlliWWFT = testsupport::ArchivioCondensatori;

// The form's opening duty: water 40 -> 34 degC in the tubes, water 15 -> 20 degC in the shell.
InputAcquaAcqua buono() {
    InputAcquaAcqua in;
    in.fluidoTubi = 0;
    in.fluidoMantello = 0;
    in.Tt1 = 40;
    in.conTt2 = true;
    in.Tt2 = 34;
    in.Tm1 = 15;
    in.conTm2 = true;
    in.Tm2 = 20;
    in.serie = QStringLiteral("RK");
    return in;
}

}  // namespace

TEST_F(ControlliWWFT, Casi) {
    const std::vector<testsupport::CasoControlli<InputAcquaAcqua>> casi = {
        {"opening values", [](auto&) {}, {}, false},
        {"tubes warm, shell cools", [](auto& in) { in.Tt1 = 10, in.Tt2 = 16, in.Tm1 = 40, in.Tm2 = 30; }, {}, false},
        {"no shell fluid", [](auto& in) { in.fluidoMantello = -1; }, {"SWWFTFluido"}, true},
        {"an outlet empty, no flow typed", [](auto& in) { in.conTt2 = false, in.Tt2 = 0; }, {"SWWFTPortata"}, true},
        // the shell outlet the flow variant starts from (15 + 5 degC), the tubes by their flow
        {"shell with neither outlet nor flow", [](auto& in) { in.conTt2 = false, in.Tt2 = 0, in.Mt = 8, in.conTm2 = false, in.Tm2 = 0; },
         {}, false},
        // the tube outlet the flow variant starts from (5 K below the inlet), not 0 degC
        {"tube flow, outlet empty", [](auto& in) { in.conTt2 = false, in.Tt2 = 0, in.Mt = 8; }, {}, false},
        {"both cool", [](auto& in) { in.Tm1 = 25, in.Tm2 = 20; }, {"SWWFTTe"}, true},
        {"shell without change", [](auto& in) { in.Tm2 = 15; }, {"SWWFTTe"}, true},
        {"tube change too large", [](auto& in) { in.Tt1 = 80; }, {"SWWFTDtwT"}, true},
        {"shell change below 1 K", [](auto& in) { in.Tm2 = 15.5f; }, {"SWWFTDtwM"}, true},
        {"cold end near freezing: a warning", [](auto& in) { in.Tm1 = 1, in.Tm2 = 6; }, {"SWWFTTfM"}, false},
        {"tube water below its table", [](auto& in) { in.Tt1 = 4, in.Tt2 = -3, in.Tm1 = -10, in.Tm2 = -5; },
         {"SWWFTTfT", "SWWFTTfM", "SWWFTGlic"}, true},
    };
    testsupport::verificaControlli(casi, buono(), [&](const InputAcquaAcqua& in) {
        return controlliWWFT(run.ctx(), in);
    });
}
