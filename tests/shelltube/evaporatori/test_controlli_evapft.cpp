// The evaporator form's checks without the form: which checks fail, in which order, whether the
// run is stopped; and the freezing warning that goes with the rows.
#include <gtest/gtest.h>

#include "FixtureEvapFT.h"
#include "shelltube/evaporatori/ControlliEvapFT.h"

#include "../CasiControlliFT.h"

using namespace shelltube::evaporatori;

TEST(ControlliEvapFT, Casi) {
    testevapft::RunEvapFT f;
    auto serie = [](const char* s) { return [s](CaselleEvapFT& d) { d.serie = QLatin1String(s); }; };
    auto r134a = [](const char* s) {
        return [s](CaselleEvapFT& d) { d.serie = QLatin1String(s), d.refrigerante = QStringLiteral("R134a"); };
    };
    const std::vector<testsupport::CasoControlli<CaselleEvapFT>> casi = {
        {"opening values", [](auto&) {}, {}, false},
        {"water change at its 2 K edge", [](auto& d) { d.Tw2 = 10; }, {}, false},
        {"water change above 12 K: a warning", [](auto& d) { d.Tw1 = 20; }, {"FTDtw"}, false},
        {"superheat out of range", [](auto& d) { d.dTsurr = 12; }, {"FTSurr"}, true},
        // 6 K of superheat wants the mean water 4 K above evaporating; 9.5 - 6 gives 3.5
        {"superheat the water cannot give", [](auto& d) { d.dTsurr = 6, d.Te = 6; }, {"FTSurr", "FTTwout-Te"}, true},
        {"superheat the water can give", [](auto& d) { d.dTsurr = 6, d.Te = 2; }, {}, false},
        {"evaporating above 12 degC", [](auto& d) { d.Te = 20; }, {"FTTe", "FTTwout-Te"}, true},
        {"condensing above 60 degC", [](auto& d) { d.Tc = 65; }, {"FTTc"}, true},
        // the flow variant: the outlet counts as 0 degC, inside its range, and nothing else is checked on it
        {"outlet blank", [](auto& d) { d.uscitaData = false, d.Tw2 = 0, d.portata = 5; }, {}, false},
        {"water below its table", [](auto& d) { d.Tw1 = 3, d.Tw2 = -2, d.Te = -6; }, {"FTGlic"}, true},
        {"an F series with R22: a warning", serie("EF1"), {"22"}, false},
        {"R134a on a C series: a warning", r134a("EC1"), {"NOR134a"}, false},
        {"R134a on an F series", r134a("EF1"), {}, false},
        {"R407C on a B series",
         [](auto& d) { d.serie = QStringLiteral("EB1"), d.refrigerante = QStringLiteral("R407C"); },
         {"NOR407C"},
         false},
        {"sea water", [](auto& d) { d.fluido = 18; }, {"10"}, false},
        {"in the box's order",
         [](auto& d) { d.serie = QStringLiteral("EF1"), d.Tw1 = 20, d.sottoraffreddamento = 20, d.Tc = 65; },
         {"FTDtw", "FTSott", "FTTc", "22"},
         true},
    };
    testsupport::verificaControlli(casi, f.caselle(QStringLiteral("EC1")),
                                   [&](const CaselleEvapFT& d) { return controlliEvapFT(f.ctx(), d); });
}

TEST(ControlliEvapFT, AvvisoDiGelo) {
    testevapft::RunEvapFT f;
    struct Caso {
        const char* refr;
        qint16 fluido;
        float Te;
        bool avviso;
    };
    // water freezes on the tubes below +0.5 degC evaporating, +2 degC with a blend's glide
    const Caso casi[] = {
        {"R22", 0, 1, false},  {"R22", 0, 0.5f, false}, {"R22", 0, 0, true},   {"R407C", 0, 1, true},
        {"R404A", 0, 1, true}, {"R407C", 0, 2, false},  {"R22", 1, -5, false},
    };
    for (const Caso& k : casi) {
        CaselleEvapFT d = f.caselle(QStringLiteral("EC1"), QLatin1String(k.refr));
        d.fluido = k.fluido;
        d.Te = k.Te;
        const QString a = avvisoGeloEvapFT(f.ctx(), d);
        EXPECT_EQ(!a.isEmpty(), k.avviso) << k.refr << ' ' << k.fluido << ' ' << k.Te;
        EXPECT_EQ(a, a.trimmed());
    }
}
