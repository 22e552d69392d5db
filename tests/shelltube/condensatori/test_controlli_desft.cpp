// The desuperheater form's checks without the form: which checks fail, in which order, whether the
// run is stopped.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"
#include "shelltube/condensatori/ControlliDesFT.h"

#include "../CasiControlliFT.h"

using namespace shelltube::condensatori;

namespace {

using ControlliDesFT = testsupport::ArchivioCondensatori;

// Water 40 -> 50 degC heated by gas discharged at 90 degC, condensing at 45 degC.
InputDesurriscaldatore buono() {
    InputDesurriscaldatore in;
    in.refrigerante = QStringLiteral("R22");
    in.Tc = 45;
    in.Tsurr = 90;
    in.Tin = 40;
    // A 10 K rise sits inside the 1-20 K window, so the cases at 0.5 K and 30 K each trip CFTDtw
    // alone.
    in.Tout = 50;
    // The outlet is typed here; the case that clears it must set conPortata instead, or CFTInseris
    // stops the run.
    in.conUscita = true;
    return in;
}

}  // namespace

TEST_F(ControlliDesFT, Casi) {
    // Each case gives a name, an edit applied to the good input, the check keys expected in the
    // box's order, and whether the run is stopped.
    const std::vector<testsupport::CasoControlli<InputDesurriscaldatore>> casi = {
        {"good", [](auto&) {}, {}, false},
        {"flow given, no outlet", [](auto& in) { in.conUscita = false, in.Tout = 0, in.conPortata = true; }, {}, false},
        {"neither outlet nor flow", [](auto& in) { in.conUscita = false, in.Tout = 0; }, {"CFTInseris"}, true},
        {"rise below 1 K", [](auto& in) { in.Tout = 40.5f; }, {"CFTDtw"}, true},
        {"rise above 20 K", [](auto& in) { in.Tin = 20; }, {"CFTDtw"}, true},
        {"discharge above 140 degC: a warning", [](auto& in) { in.Tsurr = 150; }, {"CFTSurr"}, false},
        {"condensing above 60 degC", [](auto& in) { in.Tc = 65; }, {"CFTTe"}, true},
        {"water below its table", [](auto& in) { in.Tin = -8, in.Tout = -3; }, {"CFTGlic"}, true},
        {"in the box's order",
         [](auto& in) { in.conUscita = false, in.Tout = 0, in.Tsurr = 45, in.Tc = 18; },
         {"CFTInseris", "CFTSurr", "CFTTe"},
         true},
    };
    // The lambda captures the fixture by reference, so every case is checked against the same run
    // context.
    testsupport::verificaControlli(casi, buono(), [&](const InputDesurriscaldatore& in) {
        return controlliDesFT(run.ctx(), in);
    });
}
