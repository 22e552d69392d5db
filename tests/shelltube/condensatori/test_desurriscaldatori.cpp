// The desuperheater rating over the bundled CK and CL series: never more than the gas's sensible
// heat from discharge down to condensing, water balance, velocity window, the two variants agreeing
// on a round trip, its own price rows and model texts.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"
#include "properties/Interpolazioni.h"
#include "properties/clsFreon.h"
#include "shell/clsSel.h"
#include "shell/Letture.h"
#include "shelltube/condensatori/CondensatoriFT.h"

#include <algorithm>
#include <memory>

using namespace shelltube::condensatori;

namespace {

struct Desurriscaldatori : testsupport::ArchivioCondensatori {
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
                        // The duty is the absorbed power, but at most the gas's sensible heat; a
                        // model that takes all of that is never too large (shown to 1 kW from 100).
                        const float mostrata = r.Qt >= 100 ? 0.5f : 0.05f;
                        const float duty = std::min(assorbita, e.Qsensibile);
                        EXPECT_LE(r.Qt, e.Qsensibile + mostrata) << qPrintable(r.SiglaCompleta);
                        EXPECT_GE(r.Qt, 0.9f * duty - mostrata);
                        EXPECT_LE(r.Qt, std::max(1.1f * duty, e.Qsensibile) + mostrata);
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

TEST_F(Desurriscaldatori, DutyStandardElencanoModelli) {
    // A 300 kW compressor absorbing 86 kW, every refrigerant, discharge 80-110 degC, condensing
    // 40-50 degC, water heated 10 K (the catalogue's rise) from 10 K under condensing: the two
    // series together list models for every duty, none beyond the gas's sensible heat, each
    // balanced on the water side.
    for (const char* refr : {"R22", "R134a", "R404A", "R407C", "R410A", "R507"}) {
        for (float Tc : {40.0f, 45.0f, 50.0f}) {
            for (float Tsurr : {80.0f, 95.0f, 110.0f}) {
                int righe = 0;
                for (const char* serie : {"CK", "CL"}) {
                    InputDesurriscaldatore in = input(QLatin1String(serie), 0);
                    in.refrigerante = QLatin1String(refr);
                    in.Tc = Tc;
                    in.Tsurr = Tsurr;
                    in.Tin = Tc - 15;
                    in.Tout = Tc - 5;
                    in.potenzaFrigorifera = 300;
                    in.potenzaAssorbita = 86;
                    sel.ClearSel();
                    const EsitoDesurriscaldatore e = calcoloDesurriscaldatori(ft, sel, in);
                    righe += e.righe;
                    for (int i = 0; i < sel.nSel; ++i) {
                        const auto& r = sel.rigaN(i);
                        EXPECT_LE(r.Qt, e.Qsensibile + 0.5f) << qPrintable(r.SiglaCompleta);
                        EXPECT_NEAR(calore(in.Tin, r.Tw2, r.Mw), r.Qt, 0.01f * r.Qt + r.Qt * 0.05f / r.Mw + 0.5f);
                    }
                }
                EXPECT_GT(righe, 0) << refr << " Tc " << Tc << " gas " << Tsurr;
            }
        }
    }
}

// The refrigerant flow is the condensing side's balance: the heat the compressor's gas rejects
// (capacity plus absorbed power) over the enthalpy it gives from the discharge gas at the
// condensing pressure down to the liquid 5 K subcooled, worked out here from the refrigerant's own
// tables. The gas's sensible heat, the cap of every row, follows from that flow.
TEST_F(Desurriscaldatori, PortataDalBilancioLatoMandata) {
    properties::clsFreon tabelle(run.ctx());
    const struct {
        const char* refr;
        float Tc, Tsurr, frigorifera, assorbita;
    } casi[] = {
        {"R22", 40, 85, 300, 86},  {"R22", 50, 100, 300, 86},  {"R134a", 40, 75, 300, 86},
        {"R134a", 50, 95, 60, 20}, {"R507", 40, 70, 300, 86},  {"R507", 50, 95, 300, 86},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.refr << " Tc " << c.Tc << " gas " << c.Tsurr);
        tabelle.setFreon(QLatin1String(c.refr));
        double hl = 0, hg = 0;
        const double pc = tabelle.getPrSat(c.Tc, hl, hg);
        const double bolla = tabelle.getTSatLiq(pc, hl, hg);
        double hLiquido = 0;
        tabelle.getPrSatLiq(bolla - 5.0, hLiquido, hg);
        double hGas = 0, hRugiada = 0, d = 0, mu = 0, s = 0, k = 0, cp = 0, muL = 0, cpL = 0, kL = 0;
        ASSERT_TRUE(tabelle.getParametriFreon_TP(c.Tsurr, pc, hGas, d, mu, s, k, cp, muL, cpL, kL));
        ASSERT_TRUE(tabelle.getParametriFreon_TP(c.Tc, pc, hRugiada, d, mu, s, k, cp, muL, cpL, kL));
        const double portata = double(c.frigorifera + c.assorbita) * 3600.0 / (hGas - hLiquido);

        InputDesurriscaldatore in = input(QStringLiteral("CK"), 0);
        in.refrigerante = QLatin1String(c.refr);
        in.Tc = c.Tc;
        in.Tsurr = c.Tsurr;
        in.Tin = c.Tc - 10;
        in.Tout = c.Tc - 5;
        in.potenzaFrigorifera = c.frigorifera;
        in.potenzaAssorbita = c.assorbita;
        const EsitoDesurriscaldatore e = calcoloDesurriscaldatori(ft, sel, in);
        EXPECT_NEAR(e.Mf, portata, 0.02 * portata);
        EXPECT_NEAR(e.Qsensibile, portata / 3600.0 * (hGas - hRugiada), 0.02 * e.Qsensibile);
    }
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
            // Without a duty typed the flow variant applies no acceptance window: each model rates alone.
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

// The gas connections: the bore for 15 m/s taken up to the copper size whose bound it does not
// pass (a bound belongs to its own size), and no size at all without a vapour density.
TEST(AttacchiDesurriscaldatori, MisuraDelGasPerLaPortata) {
    // Mf giving a bore of exactly d at density 1: d = 2000 sqrt(Mf / 3600 / 15 / 3.14).
    auto portataPer = [](double d) { return std::pow(d / 2000.0, 2) * 3600.0 * 15.0 * 3.14; };
    const struct {
        double Mf, rho;
        std::optional<int> misura;
    } casi[] = {
        {1000, 50, 22},                  // 21.72 mm
        {portataPer(22), 1, 22},         {portataPer(22) * 1.001, 1, 28},
        {portataPer(28), 1, 28},         {portataPer(28.01), 1, 35},
        {portataPer(76), 1, 76},         {portataPer(76.1), 1, 89},
        {portataPer(500), 1, 89},        {0, 40, 22},
        {1000, 0, std::nullopt},         {1000, -3, std::nullopt},
        {-1, 40, std::nullopt},          {1000, std::nan(""), std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "Mf " << c.Mf << " rho " << c.rho);
        EXPECT_EQ(diametroAttacchiDES(c.Mf, c.rho), c.misura);
        EXPECT_EQ(getDiametroAttacchiDES(c.Mf, c.rho),
                  c.misura ? QString::number(*c.misura) : QStringLiteral("-"));
    }
}

// The run leaves the chosen refrigerant's vapour density for the gas connections: denser for a
// high-pressure refrigerant, and the listed rows get sizes that grow with the refrigerant flow.
TEST_F(Desurriscaldatori, DensitaDelGasPerGliAttacchi) {
    InputDesurriscaldatore in = input(QStringLiteral("CK"), 0);
    in.refrigerante = QStringLiteral("R134a");
    const EsitoDesurriscaldatore r134a = calcoloDesurriscaldatori(ft, sel, in);
    sel.ClearSel();
    in.refrigerante = QStringLiteral("R410A");
    const EsitoDesurriscaldatore r410a = calcoloDesurriscaldatori(ft, sel, in);
    ASSERT_GT(r134a.densitaGas, 10);
    EXPECT_GT(r410a.densitaGas, r134a.densitaGas);
    EXPECT_LE(*diametroAttacchiDES(r134a.Mf, r134a.densitaGas), *diametroAttacchiDES(4 * r134a.Mf, r134a.densitaGas));
}
