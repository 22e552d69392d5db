// The recalculation of one model: its cache, the reading of passes and connection letters from
// model texts, the failure path, and agreement with the selection's rating.
#include <gtest/gtest.h>

#include "FixtureDC.h"
#include "TestSupport.h"
#include "drycooler/RicalcoloDC.h"
#include "properties/Interpolazioni.h"

using namespace drycooler;

namespace {

struct Ricalcolo : ::testing::Test {
    platform::AppContext ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    void SetUp() override { properties::Interpolazioni::apriFluidi(ctx); }
    void TearDown() override { properties::Interpolazioni::chiudiFluidi(ctx); }
    static IngressiRicalcoloDC ingressi() {
        IngressiRicalcoloDC in;
        in.Qw = 5.5;
        in.Ta = 25;
        in.Twi = 40;
        in.ToutMostrata = 35;
        in.fluido = 0;
        return in;
    }
};

}  // namespace

TEST_F(Ricalcolo, CacheERisultato) {
    RicalcoloDC r;
    RisultatoRicalcoloDC out;
    const ModelloDC m = testdc::modelloTipo();
    ASSERT_TRUE(r.ricalcoloDC(ctx, m, 8, ingressi(), out));
    ASSERT_TRUE(out.riuscito);
    // the selection's rating at the same point (properties at the same mean temperature)
    CondizioniDC c;
    properties::Interpolazioni::caricaCoeffFluido(ctx, 0);
    properties::Interpolazioni::interpolaFluido(ctx, 37.5f, 0, c.fluido.k, c.fluido.cp, c.fluido.rho, c.fluido.mu);
    c.Qw = 5.5f;
    c.Twi = 40;
    c.Ta = 25;
    const RisultatoDC s = calcoloScambioDC(m, 102, 8, c);
    EXPECT_NEAR(out.Q, s.Qcalc, 1e-3 * s.Qcalc);
    EXPECT_NEAR(out.Tau, s.Tau, 1e-3);
    EXPECT_GT(out.Tout, 25);
    EXPECT_LT(out.Tout, 40);

    // the same inputs again: nothing is rated, the result is left as it was
    RisultatoRicalcoloDC altro;
    altro.Q = -7;
    EXPECT_FALSE(r.ricalcoloDC(ctx, m, 8, ingressi(), altro));
    EXPECT_EQ(altro.Q, -7);
    // forced by FluidoRic = -1, or any input changed
    r.FluidoRic = -1;
    EXPECT_TRUE(r.ricalcoloDC(ctx, m, 8, ingressi(), altro));
    IngressiRicalcoloDC in = ingressi();
    in.altitudine = 1500;
    ASSERT_TRUE(r.ricalcoloDC(ctx, m, 8, in, altro));
    EXPECT_LT(altro.Q, out.Q);
}

TEST_F(Ricalcolo, FallimentoSenzaRisultato) {
    // water below its first point, no flow, the fluid not warmer than the air, a broken model
    struct Caso {
        const char* nome;
        void (*guasta)(IngressiRicalcoloDC&, ModelloDC&);
    };
    const Caso casi[] = {
        {"no fluid properties",
         [](IngressiRicalcoloDC& in, ModelloDC&) { in.Twi = 1, in.ToutMostrata = -3, in.Ta = -10; }},
        {"no flow", [](IngressiRicalcoloDC& in, ModelloDC&) { in.Qw = 0; }},
        {"air as warm as the fluid", [](IngressiRicalcoloDC& in, ModelloDC&) { in.Ta = in.Twi; }},
        {"no air flow", [](IngressiRicalcoloDC&, ModelloDC& m) { m.V = 0; }},
    };
    for (const Caso& k : casi) {
        RicalcoloDC r;
        IngressiRicalcoloDC in = ingressi();
        ModelloDC m = testdc::modelloTipo();
        k.guasta(in, m);
        RisultatoRicalcoloDC out;
        out.Q = 123;
        EXPECT_TRUE(r.ricalcoloDC(ctx, m, 8, in, out)) << k.nome;
        EXPECT_FALSE(out.riuscito) << k.nome;
        EXPECT_EQ(out.Q, 0) << k.nome;
    }
}

TEST(TestiModelloDC, PassiECollegamento) {
    struct Passi {
        const char* mod;
        const char* lb;
        qint16 serie, attesi;
    };
    const Passi passi[] = {{"DWD.80-1R3/6 V", "DWD.80-1R3/6 V", 8, 6},
                           {"DWD.80-1R3 H", "DWD.80-1R3 H", 8, 8},
                           {"DWD.80-1R3/12 H", "", 8, 12},
                           {"DWD.80-1R3 H", "DWD.80-1R3/4", 8, 4},
                           {"DWD.80-1R3/6 V", "x/10", 8, 10},
                           // accessory letters after the air-flow letter are no pass count
                           {"DWD.80-4R3 V/RV/IS", "DWD.80-4R3 V/RV/IS", 2, 2},
                           {"DWD.80-3R4/4 V/RV", "DWD.80-3R4/4 V/RV", 2, 4}};
    for (const Passi& p : passi)
        EXPECT_EQ(passiRicalcolo(QLatin1String(p.mod), QLatin1String(p.lb), p.serie), p.attesi) << p.mod << " " << p.lb;

    struct Lettere {
        const char* codice;
        const char* collegamento;
        const char* conY;
    };
    const Lettere lettere[] = {{"DWD.80-1R3/6 V", "D", "DWY.80-1R3/6 V"},
                               {"DGY.91-8R4 H", "Y", "DGY.91-8R4 H"},
                               {"DMN-50-1R2 H", "", ""},
                               {".80-1R3", "", ""}};
    for (const Lettere& l : lettere) {
        EXPECT_EQ(getCollegamento(QLatin1String(l.codice)), QLatin1String(l.collegamento)) << l.codice;
        EXPECT_EQ(getNewModello(QLatin1String(l.codice), QStringLiteral("Y")), QLatin1String(l.conY)) << l.codice;
    }
    // switching there and back gives the first text again
    EXPECT_EQ(getNewModello(getNewModello(QStringLiteral("DWD.80-1R3 H"), QStringLiteral("Y")), QStringLiteral("D")),
              QStringLiteral("DWD.80-1R3 H"));
}
