// The desuperheater rating over the bundled CK and CL series: never more than the gas's sensible
// heat from discharge down to condensing, water balance, velocity window, the two variants agreeing
// on a round trip, its own price rows and model texts.
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shell/Letture.h"
#include "shelltube/condensatori/CondensatoriFT.h"

#include <memory>

using namespace shelltube;

namespace {

struct Desurriscaldatori : ::testing::Test {
    static inline std::unique_ptr<testsupport::ProgrammaAvviato> programma;
    static void SetUpTestSuite() { programma = std::make_unique<testsupport::ProgrammaAvviato>(); }
    static void TearDownTestSuite() { programma.reset(); }
    testsupport::ProgrammaAvviato& run = *programma;
    CondensatoriFT ft{run.ctx()};
    shell::clsSel sel;

    void SetUp() override {
        properties::Interpolazioni::apriFluidi(run.ctx());
        ft.apriDB_CondFT();
    }
    void TearDown() override { properties::Interpolazioni::chiudiFluidi(run.ctx()); }

    InputDesurriscaldatore input(const QString& serie, int pos) {
        InputDesurriscaldatore in;
        in.refrigerante = QStringLiteral("R22");
        in.serie = serie;
        in.posPassi = pos;
        const int tipo = ft.caricaModelliCondFT(&in.modelli, serie, pos, 0);
        ft.nPassi = qint16(tipo == 0 ? (pos == 0 ? 1 : 2) : (pos == 0 ? 2 : 4));
        in.Tc = 45;
        in.Tsurr = 100;
        in.Tin = 40;
        in.Tout = 50;
        in.conUscita = true;
        in.Rf = 0.000043;
        return in;
    }

    float calore(float Tin, float Tout, float Mw) {
        properties::Interpolazioni::caricaCoeffFluido(run.ctx(), 0);
        float k = 0, cp = 0, rho = 0, mu = 0;
        properties::Interpolazioni::interpolaFluido(run.ctx(), (Tin + Tout) / 2, 0, k, cp, rho, mu);
        return Mw / 3600.0f * rho * cp * (Tout - Tin) / 1000.0f;
    }
};

}  // namespace

TEST_F(Desurriscaldatori, MaiOltreIlCaloreSensibileDelGas) {
    int righe = 0;
    for (const char* refr : {"R22", "R134a", "R404A", "R407C", "R410A"}) {
        for (float Tsurr : {75.0f, 95.0f, 120.0f}) {
            for (const char* serie : {"CK", "CL"}) {
                for (float assorbita : {10.0f, 40.0f, 120.0f}) {
                    InputDesurriscaldatore in = input(QLatin1String(serie), 0);
                    in.refrigerante = QLatin1String(refr);
                    in.Tsurr = Tsurr;
                    in.potenzaAssorbita = assorbita;
                    in.potenzaFrigorifera = assorbita * 3;
                    sel.ClearSel();
                    const EsitoDesurriscaldatore e = calcoloDesurriscaldatori(ft, sel, in);
                    ASSERT_GT(e.Qsensibile, 0) << refr;
                    // The superheat is a share of the heat rejected (capacity + absorbed power): small at a low
                    // discharge temperature, up to about half at 120 degC for the blends.
                    EXPECT_LT(e.Qsensibile, 0.55f * assorbita * 4) << refr << " " << Tsurr;
                    EXPECT_GT(e.Qsensibile, 0.04f * assorbita * 4) << refr << " " << Tsurr;
                    righe += e.righe;
                    for (int i = 0; i < sel.nSel; ++i) {
                        const auto& r = sel.rigaN(i);
                        EXPECT_LE(r.Qt, e.Qsensibile + 0.05f) << qPrintable(r.SiglaCompleta);
                        EXPECT_GE(r.Qt, 0.9f * assorbita - 0.05f);
                        EXPECT_LE(r.Qt, 1.1f * assorbita + 0.05f);
                        EXPECT_NEAR(calore(in.Tin, r.Tw2, r.Mw), r.Qt, 0.01f * r.Qt + r.Qt * 0.05f / r.Mw + 0.05f);
                        EXPECT_TRUE(r.Modello.endsWith(QStringLiteral("P H"))) << qPrintable(r.Modello);
                        EXPECT_EQ(r.Marg, QStringLiteral("-"));
                        EXPECT_GT(r.Listino, 0);
                        EXPECT_GT(r.Dpw, 0);
                    }
                }
            }
        }
    }
    EXPECT_GT(righe, 10);
}

TEST_F(Desurriscaldatori, LeDueVariantiConcordano) {
    for (const char* serie : {"CK", "CL"}) {
        InputDesurriscaldatore in = input(QLatin1String(serie), 0);
        in.potenzaAssorbita = 0;  // no duty: every model at its own capacity
        in.potenzaFrigorifera = 600;
        sel.ClearSel();
        const EsitoDesurriscaldatore e = calcoloDesurriscaldatori(ft, sel, in);
        ASSERT_GT(e.righe, 0) << serie;
        std::vector<shell::RigaSelezione> righe;
        for (int i = 0; i < sel.nSel; ++i) righe.push_back(sel.rigaN(i));
        for (const auto& a : righe) {
            InputDesurriscaldatore q = in;
            q.conUscita = false;
            q.modelli = QStringList{a.Modello.section(QLatin1Char(' '), 0, 0)};
            q.portata = a.Mw;
            sel.ClearSel();
            // Without a duty typed the flow variant applies no window (it used to stop every model).
            ASSERT_EQ(calcoloDesurriscaldatori(ft, sel, q).righe, 1) << qPrintable(a.SiglaCompleta);
            EXPECT_NEAR(sel.rigaN(0).Tw2, 50, 0.2) << qPrintable(a.SiglaCompleta);
            EXPECT_NEAR(sel.rigaN(0).Qt, a.Qt, 0.02 * a.Qt) << qPrintable(a.SiglaCompleta);
        }
    }
}

TEST_F(Desurriscaldatori, AcquaDiMareEIngressiImpossibili) {
    InputDesurriscaldatore in = input(QStringLiteral("CK"), 0);
    in.potenzaAssorbita = 0;
    in.potenzaFrigorifera = 400;
    in.fluido = 18;
    sel.ClearSel();
    ASSERT_GT(calcoloDesurriscaldatori(ft, sel, in).righe, 0);
    for (int i = 0; i < sel.nSel; ++i) EXPECT_TRUE(sel.rigaN(i).Modello.endsWith(QStringLiteral("P H/M")));

    struct Caso {
        const char* cosa;
        float Tc, Tsurr, Tin, Tout;
    };
    for (const Caso c : {Caso{"gas not above condensing", 45, 45, 40, 50}, Caso{"outlet at the gas", 45, 60, 40, 60},
                         Caso{"no water rise", 45, 90, 40, 40}}) {
        InputDesurriscaldatore x = input(QStringLiteral("CK"), 0);
        x.potenzaFrigorifera = 400;
        x.Tc = c.Tc;
        x.Tsurr = c.Tsurr;
        x.Tin = c.Tin;
        x.Tout = c.Tout;
        sel.ClearSel();
        EXPECT_EQ(calcoloDesurriscaldatori(ft, sel, x).righe, 0) << c.cosa;
    }
}
