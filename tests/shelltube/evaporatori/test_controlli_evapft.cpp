// The evaporator form's checks without the form: which checks fail, in which order, whether the
// run is stopped; and the freezing warning that goes with the rows.
#include <gtest/gtest.h>

#include "FixtureEvapFT.h"
#include "shelltube/evaporatori/ControlliEvapFT.h"

#include <functional>

using namespace shelltube::evaporatori;

TEST(ControlliEvapFT, Casi) {
    testevapft::RunEvapFT f;
    struct Caso {
        const char* nome;
        const char* serie;
        std::function<void(CaselleEvapFT&)> cambia;
        QStringList codici;
        bool blocca;
    };
    const Caso casi[] = {
        {"opening values", "EC1", [](auto&) {}, {}, false},
        {"water change at its 2 K edge", "EC1", [](auto& d) { d.Tw2 = 10; }, {}, false},
        {"water change above 12 K: a warning", "EC1", [](auto& d) { d.Tw1 = 20; }, {"FTDtw"}, false},
        {"superheat out of range", "EC1", [](auto& d) { d.dTsurr = 12; }, {"FTSurr"}, true},
        // 6 K of superheat wants the mean water 4 K above evaporating; 9.5 - 6 gives 3.5
        {"superheat the water cannot give", "EC1", [](auto& d) { d.dTsurr = 6, d.Te = 6; },
         {"FTSurr", "FTTwout-Te"}, true},
        {"superheat the water can give", "EC1", [](auto& d) { d.dTsurr = 6, d.Te = 2; }, {}, false},
        {"evaporating above 12 degC", "EC1", [](auto& d) { d.Te = 20; }, {"FTTe", "FTTwout-Te"}, true},
        {"condensing above 60 degC", "EC1", [](auto& d) { d.Tc = 65; }, {"FTTc"}, true},
        // the flow variant: the outlet counts as 0 degC, inside its range, and nothing else is checked on it
        {"outlet blank", "EC1", [](auto& d) { d.uscitaData = false, d.Tw2 = 0, d.portata = 5; }, {}, false},
        {"water below its table", "EC1", [](auto& d) { d.Tw1 = 3, d.Tw2 = -2, d.Te = -6; }, {"FTGlic"}, true},
        {"an F series with R22: a warning", "EF1", [](auto&) {}, {"22"}, false},
        {"R134a on a C series: a warning", "EC1", [](auto& d) { d.refrigerante = QStringLiteral("R134a"); },
         {"NOR134a"}, false},
        {"R134a on an F series", "EF1", [](auto& d) { d.refrigerante = QStringLiteral("R134a"); }, {}, false},
        {"R407C on a B series", "EB1", [](auto& d) { d.refrigerante = QStringLiteral("R407C"); }, {"NOR407C"}, false},
        {"sea water", "EC1", [](auto& d) { d.fluido = 18; }, {"10"}, false},
        {"in the box's order", "EF1", [](auto& d) { d.Tw1 = 20, d.sottoraffreddamento = 20, d.Tc = 65; },
         {"FTDtw", "FTSott", "FTTc", "22"}, true},
    };
    for (const Caso& k : casi) {
        CaselleEvapFT d = f.caselle(QLatin1String(k.serie));
        k.cambia(d);
        const auto r = controlliEvapFT(f.ctx(), d);
        EXPECT_EQ(r.codici, k.codici) << k.nome;
        EXPECT_EQ(r.stile == 0, k.blocca) << k.nome;
        EXPECT_EQ(r.testo.isEmpty(), k.codici.isEmpty()) << k.nome;
    }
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
