// The water/water rating over the bundled RK and RL series: the catalogue rates at its own nominal
// point, both sides balance over the envelope a user can type, the two variants agree, the trends
// an engineer expects, impossible duties list nothing; the shell side's baffle count, velocity and
// pressure drop, the connection size, the rows and the grid.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shelltube/condensatori/AcquaAcquaFT.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace shelltube::condensatori;

namespace {

struct AcquaAcqua : testsupport::ArchivioCondensatori {
    // The opening duty of the form: tubes 40 -> 34 (or -> 30 with the second pass option), shell
    // 15 -> 20, every model of the series.
    InputAcquaAcqua input(const QString& serie, int pos) {
        InputAcquaAcqua in;
        in.serie = serie;
        const int tipo = ft.caricaModelliCondFT(&in.modelli, serie, pos, 0);
        in.passi = qint16(tipo == 0 ? (pos == 0 ? 1 : 2) : (pos == 0 ? 2 : 4));
        in.fluidoTubi = 0;
        in.fluidoMantello = 0;
        in.Tt1 = 40;
        in.conTt2 = true;
        in.Tt2 = pos == 0 ? 34 : 30;
        in.Tm1 = 15;
        in.conTm2 = true;
        in.Tm2 = 20;
        return in;
    }

    // Heat carried by a flow (m3/h) of fluid `fluido` from T1 to T2, kW.
    double calore(short fluido, double T1, double T2, double M) {
        properties::Interpolazioni::caricaCoeffFluido(run.ctx(), fluido);
        float k = 0, cp = 0, rho = 0, mu = 0;
        properties::Interpolazioni::interpolaFluido(run.ctx(), float((T1 + T2) / 2), fluido, k, cp, rho, mu);
        return M / 3600.0 * rho * cp * std::fabs(T2 - T1) / 1000.0;
    }

    // Every listed row balances on both sides within 1 % (plus what the shown decimals allow).
    void bilanci(const InputAcquaAcqua& in, const char* caso) {
        for (int i = 0; i < sel.nSel; ++i) {
            const auto& r = sel.rigaN(i);
            const double Qt = calore(in.fluidoTubi, in.Tt1, r.Tt2, r.Mt);
            const double Qm = calore(in.fluidoMantello, in.Tm1, r.Tm2, r.Mm);
            // one shown decimal of flow and outlet temperature
            const double tolT = 0.01 * r.Qn + r.Qn * (0.05 / std::max(0.05f, r.Mt) + 0.05 / std::fabs(r.Tt2 - in.Tt1));
            const double tolM = 0.01 * r.Qn + r.Qn * (0.05 / std::max(0.05f, r.Mm) + 0.05 / std::fabs(r.Tm2 - in.Tm1));
            EXPECT_NEAR(Qt, r.Qn, tolT) << caso << " " << qPrintable(r.SiglaCompleta);
            EXPECT_NEAR(Qm, r.Qn, tolM) << caso << " " << qPrintable(r.SiglaCompleta);
            // counter-flow: neither stream passes the other's inlet
            if (in.Tt1 > in.Tm1) {
                EXPECT_LT(r.Tm2, in.Tt1) << caso;
                EXPECT_GT(r.Tt2, in.Tm1) << caso;
            } else {
                EXPECT_GT(r.Tm2, in.Tt1) << caso;
                EXPECT_LT(r.Tt2, in.Tm1) << caso;
            }
            EXPECT_GT(r.vt, 0.7f) << caso;
            EXPECT_LT(r.vt, 2.9f) << caso;
            EXPECT_LE(r.Dpm, 60) << caso;
            EXPECT_GE(r.Setti, 3) << caso;
            EXPECT_GT(r.Listino, 0) << caso;
            EXPECT_EQ(r.Marg, QStringLiteral("-")) << caso;
        }
    }
};

}  // namespace

TEST_F(AcquaAcqua, IlCatalogoSiRiproduceAlSuoPuntoNominale) {
    for (const char* serie : {"RK", "RL"}) {
        for (int pos : {0, 1}) {
            InputAcquaAcqua in = input(QLatin1String(serie), pos);
            ASSERT_GE(in.modelli.size(), 6) << serie;
            sel.ClearSel();
            const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
            EXPECT_EQ(e.righe, in.modelli.size()) << serie << " " << pos;
            for (int i = 0; i < sel.nSel; ++i) {
                const auto& r = sel.rigaN(i);
                ft.rsCondensatori().seek(QStringLiteral("="), QVariantList{r.Serie, r.Modello.section(QLatin1Char(' '), 0, 0)});
                const float nominale =
                    shell::getCampoNumero(ft.rsCondensatori(), pos == 0 ? QStringLiteral("Pt2p") : QStringLiteral("Pt4p"));
                EXPECT_NEAR(r.Qn, nominale, 0.02 * nominale + 0.6) << qPrintable(r.SiglaCompleta);
                EXPECT_TRUE(r.Modello.endsWith(QStringLiteral(" %1P").arg(in.passi))) << qPrintable(r.Modello);
                EXPECT_EQ(r.ModelloSTD, r.Serie + QLatin1Char('-') + r.Modello.section(QLatin1Char(' '), 0, 0));
            }
            bilanci(in, serie);
        }
    }
}

TEST_F(AcquaAcqua, BilancioSuEntrambiILatiInTuttoIlCampo) {
    // tube inlet, tube outlet, shell inlet, shell outlet, tube fluid, shell fluid
    struct Caso {
        double Tt1, Tt2, Tm1, Tm2;
        short ft, fm;
    };
    const Caso casi[] = {
        {40, 34, 15, 20, 0, 0},  {90, 70, 10, 30, 0, 0}, {12, 7, 2, 8, 0, 0},   // cold end of water
        {10, 20, 45, 35, 0, 0},  {-5, 0, 12, 7, 6, 0},   {60, 55, 20, 30, 18, 0},  // sea water in the tubes
        {35, 30, 25, 29, 0, 3}, {80, 50, 40, 60, 5, 5},  {25, 22, 20, 23, 0, 0},   // close approach
    };
    int righe = 0;
    for (const Caso& c : casi) {
        for (const char* serie : {"RK", "RL"}) {
            for (int pos : {0, 1}) {
                for (bool perPortata : {false, true}) {
                    InputAcquaAcqua in = input(QLatin1String(serie), pos);
                    in.fluidoTubi = c.ft;
                    in.fluidoMantello = c.fm;
                    in.Tt1 = c.Tt1;
                    in.Tt2 = c.Tt2;
                    in.Tm1 = c.Tm1;
                    in.Tm2 = c.Tm2;
                    if (perPortata) {
                        // the tube flow of the catalogue's middle model, the shell outlet as typed
                        in.conTt2 = false;
                        in.Mt = pos == 0 ? 12 : 6;
                    }
                    sel.ClearSel();
                    const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
                    const QString caso = QStringLiteral("%1 %2 %3/%4 %5/%6 %7")
                                             .arg(QLatin1String(serie)).arg(pos).arg(c.Tt1).arg(c.Tt2).arg(c.Tm1).arg(c.Tm2)
                                             .arg(perPortata);
                    bilanci(in, qPrintable(caso));
                    righe += e.righe;
                }
            }
        }
    }
    EXPECT_GT(righe, 100);
}

TEST_F(AcquaAcqua, LeDueVariantiConcordano) {
    // Rated by temperatures, then by the two flows the first rating gave: the same capacity and
    // outlets (0.5 % / 0.1 K plus what the shown decimals move), whatever the shell flow is next
    // to the tube side's nominal one (a 5 K shell rise takes twice the tube flow); and
    // the temperature variant with a required capacity runs the flow variant at the tube flow it
    // derives.
    struct Duty {
        double Tm1, Tm2;
    };
    for (const Duty& duty : {Duty{20, 30}, Duty{20, 25}}) {
        for (const char* serie : {"RK", "RL"}) {
            // A 10 K tube drop moves little water: RL's single pass runs its tubes below 0.8 m/s,
            // its two passes inside the window. With a 5 K shell rise (the mean difference 27 K
            // against 19.5 K at the nominal point) RL's balance lies beyond its tube velocity and
            // shell pressure drop limits.
            const bool rl = QLatin1String(serie) == QLatin1String("RL");
            if (rl && duty.Tm2 - duty.Tm1 < 10) continue;
            InputAcquaAcqua in = input(QLatin1String(serie), rl ? 1 : 0);
            in.Tt1 = 55;
            in.Tt2 = 45;
            in.Tm1 = duty.Tm1;
            in.Tm2 = duty.Tm2;
            sel.ClearSel();
            calcoloScambiatoriWW(ft, sel, in);
            ASSERT_GT(sel.nSel, 1) << serie << " shell " << duty.Tm1 << "-" << duty.Tm2;
            std::vector<shell::RigaSelezione> prima;
            for (int i = 0; i < sel.nSel; ++i) prima.push_back(sel.rigaN(i));
            for (const auto& r : prima) {
                InputAcquaAcqua q = in;
                q.modelli = {r.Modello.section(QLatin1Char(' '), 0, 0)};
                q.conTt2 = q.conTm2 = false;
                q.Mt = r.Mt;
                q.Mm = r.Mm;
                sel.ClearSel();
                ASSERT_EQ(calcoloScambiatoriWW(ft, sel, q).righe, 1) << qPrintable(r.SiglaCompleta);
                const auto& s = sel.rigaN(0);
                const double quota = 0.05 / r.Mt + 0.05 / r.Mm;  // shown flows
                EXPECT_NEAR(s.Qn, r.Qn, (0.005 + quota) * r.Qn + 0.1) << qPrintable(r.SiglaCompleta);
                EXPECT_NEAR(s.Tt2, 45, 0.1 + 10 * quota) << qPrintable(r.SiglaCompleta);
                EXPECT_NEAR(s.Tm2, duty.Tm2, 0.1 + (duty.Tm2 - duty.Tm1) * quota) << qPrintable(r.SiglaCompleta);
            }
            InputAcquaAcqua q = in;
            q.QtRichiesta = prima[1].Qn;
            sel.ClearSel();
            const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, q);
            ASSERT_TRUE(e.portataTubiDerivata.has_value());
            EXPECT_NEAR(*e.portataTubiDerivata, prima[1].Mt, 0.06 + 0.01 * prima[1].Mt);
            ASSERT_GE(e.righe, 1) << serie;
            for (int i = 0; i < sel.nSel; ++i) {
                EXPECT_GE(sel.rigaN(i).Qn, 0.9f * q.QtRichiesta - 0.05f);
                EXPECT_LE(sel.rigaN(i).Qn, 1.1f * q.QtRichiesta + 0.05f);
            }
        }
    }
}

TEST_F(AcquaAcqua, TendenzeDaIngegnere) {
    // One model rated by its two flows: more capacity with a warmer tube inlet, with more flow on
    // either side and with less fouling.
    InputAcquaAcqua base = input(QStringLiteral("RK"), 0);
    base.modelli = {QStringLiteral("80")};
    base.conTt2 = base.conTm2 = false;
    base.Mt = 12;
    base.Mm = 14;
    auto capacita = [&](const InputAcquaAcqua& in) {
        sel.ClearSel();
        if (calcoloScambiatoriWW(ft, sel, in).righe != 1) return -1.0;
        return double(sel.rigaN(0).Qn);
    };
    double prima = 0;
    for (double Tt1 : {30.0, 40.0, 50.0, 60.0, 70.0}) {
        InputAcquaAcqua in = base;
        in.Tt1 = Tt1;
        const double q = capacita(in);
        EXPECT_GT(q, prima) << Tt1;
        prima = q;
    }
    prima = 0;
    for (double Mt : {8.0, 10.0, 12.0, 14.0, 16.0}) {
        InputAcquaAcqua in = base;
        in.Mt = Mt;
        const double q = capacita(in);
        EXPECT_GT(q, prima) << Mt;
        prima = q;
    }
    prima = 0;
    for (double Mm : {8.0, 11.0, 14.0, 17.0}) {
        InputAcquaAcqua in = base;
        in.Mm = Mm;
        const double q = capacita(in);
        EXPECT_GT(q, prima) << Mm;
        prima = q;
    }
    prima = 1e9;
    for (double Rf : {0.0, 0.0001, 0.0003, 0.0006}) {
        InputAcquaAcqua in = base;
        in.RfTubi = Rf;
        const double q = capacita(in);
        EXPECT_GT(q, 0) << Rf;
        EXPECT_LT(q, prima) << Rf;
        prima = q;
    }
}

TEST_F(AcquaAcqua, IlMantelloHaISuoiSettiELaPerditaCresceConLaPortata) {
    // Every model keeps the baffles of its construction, spaced between a fifth of the shell's
    // inside diameter (50 mm at least) and the inside diameter; at a fixed tube flow more shell
    // flow gives more velocity, more pressure drop and more capacity (baffles chosen anew for each
    // flow would make the drop fall as the flow rises), and the overall coefficient itself follows
    // the shell flow (a shell film taken at a fixed velocity keeps it within 2 %; the film alone
    // grows by (1.4 / 0.6)^0.55 = 1.6 here).
    for (const char* serie : {"RK", "RL"}) {
        const InputAcquaAcqua base = input(QLatin1String(serie), 0);
        for (const QString& modello : base.modelli) {
            dao::Recordset& rs = ft.rsCondensatori();
            rs.seek(QStringLiteral("="), QVariantList{QLatin1String(serie), modello});
            ASSERT_FALSE(rs.noMatch());
            auto n = [&](const char* c) { return double(shell::getCampoNumero(rs, QLatin1String(c))); };
            const double Di = n("C") - 2 * n("SpMantello"), passo = (n("A") - n("K") - 200) / n("NSetti");
            EXPECT_GE(passo, std::max(0.2 * Di, 50.0) - 0.5) << serie << " " << qPrintable(modello);
            EXPECT_LE(passo, Di) << serie << " " << qPrintable(modello);
            const double nominale = n("PH2O2p"), S = n("SupScambio");
            // U = Q / (S LMTD) of a row, from its shown outlets (0.1 K on ends of 10 K and more).
            auto coefficiente = [&](const shell::RigaSelezione& r) {
                const double a = base.Tt1 - r.Tm2, b = r.Tt2 - base.Tm1;
                return r.Qn * 1000.0 / (S * (a - b) / std::log(a / b));
            };
            shell::RigaSelezione prec{}, prima{};
            int righe = 0;
            for (double f : {0.6, 0.8, 1.0, 1.2, 1.4}) {
                InputAcquaAcqua in = base;
                in.modelli = {modello};
                in.conTt2 = in.conTm2 = false;
                in.Mt = nominale;
                in.Mm = f * 1.2 * nominale;
                sel.ClearSel();
                if (calcoloScambiatoriWW(ft, sel, in).righe != 1) continue;  // outside the limits
                const auto r = sel.rigaN(0);
                ++righe;
                EXPECT_EQ(r.Setti, qint16(n("NSetti")));
                if (prec.Qn > 0) {
                    EXPECT_GE(r.Dpm, prec.Dpm) << serie << " " << qPrintable(modello) << " x" << f;  // whole kPa
                    EXPECT_GT(r.vm, prec.vm) << serie << " " << qPrintable(modello) << " x" << f;
                    EXPECT_GT(r.Qn, prec.Qn) << serie << " " << qPrintable(modello) << " x" << f;
                }
                if (righe == 1) prima = r;
                prec = r;
            }
            EXPECT_GE(righe, 3) << serie << " " << qPrintable(modello);
            EXPECT_GT(prec.Dpm, prima.Dpm) << serie << " " << qPrintable(modello);
            EXPECT_GT(coefficiente(prec), (1 + 0.1 * (prec.Mm / prima.Mm - 1)) * coefficiente(prima))
                << serie << " " << qPrintable(modello) << " shell flow " << prima.Mm << " -> " << prec.Mm;
        }
    }
}

TEST_F(AcquaAcqua, DutyImpossibiliNonElencanoNulla) {
    struct Caso {
        const char* nome;
        std::function<void(InputAcquaAcqua&)> cambia;
    };
    const Caso casi[] = {
        {"tube side without change", [](InputAcquaAcqua& i) { i.Tt2 = i.Tt1; }},
        {"shell side without change", [](InputAcquaAcqua& i) { i.Tm2 = i.Tm1; }},
        {"both streams cooling", [](InputAcquaAcqua& i) { i.Tm1 = 25; i.Tm2 = 20; }},
        {"temperature cross", [](InputAcquaAcqua& i) { i.Tm2 = 42; }},
        {"cold stream entering warmer by flows", [](InputAcquaAcqua& i) { i.conTt2 = false; i.Mt = 10; i.Tm1 = 45; i.Tm2 = 50; }},
        {"no shell fluid", [](InputAcquaAcqua& i) { i.fluidoMantello = -1; }},
        {"a side with neither outlet nor flow", [](InputAcquaAcqua& i) { i.conTm2 = false; }},
        {"not a number", [](InputAcquaAcqua& i) { i.Tt1 = std::nan(""); }},
        {"negative fouling", [](InputAcquaAcqua& i) { i.RfMantello = -0.01; }},
        {"outside the fluid's table", [](InputAcquaAcqua& i) { i.Tt1 = 160; i.Tt2 = 150; }},
        {"flow above twice the catalogue's", [](InputAcquaAcqua& i) { i.conTt2 = false; i.Mt = 1000; }},
    };
    for (const Caso& c : casi) {
        InputAcquaAcqua in = input(QStringLiteral("RK"), 0);
        c.cambia(in);
        sel.ClearSel();
        EXPECT_EQ(calcoloScambiatoriWW(ft, sel, in).righe, 0) << c.nome;
        EXPECT_EQ(sel.nSel, 0) << c.nome;
    }
    InputAcquaAcqua in = input(QStringLiteral("RK"), 0);
    in.fluidoMantello = -1;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::FluidoMantello);
    in = input(QStringLiteral("RK"), 0);
    in.conTt2 = false;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::LatoIndefinito);
}

TEST(AcquaAcquaMantello, SettiVelocitaPerditaEAttacco) {
    double v = -1, passo = -1;
    // A model without its length: no baffles, the outputs untouched.
    EXPECT_EQ(calcolaSettiWW(0, 160, 5000, 4, &v, 114, 5, 19.05, &passo), 0);
    EXPECT_EQ(v, -1);
    // A flow fast enough at 3 baffles stays at 3; one never fast enough stops at 99.
    EXPECT_EQ(calcolaSettiWW(2400, 160, 200000, 4, &v, 114, 5, 19.05, &passo), 3);
    EXPECT_GT(v, 1.5);
    EXPECT_EQ(calcolaSettiWW(2400, 160, 100, 4, &v, 114, 5, 19.05, &passo), 99);
    EXPECT_NEAR(passo, (2400 - 160 - 200) / 99.0, 0.01);
    EXPECT_LT(v, 1.5);
    // Spacing and velocity: 28 mm of free width x 50 mm spacing at 7560 l/h is 1.5 m/s.
    EXPECT_NEAR(velMantelloWW(7560, 114.2, 19.05, 5, 4, 50), 7560 / 3.6e6 / ((114.2 - 10 - 76.2) * 50 / 1e6), 1e-4);
    EXPECT_EQ(velMantelloWW(1000, 50, 19.05, 5, 4, 50), 0);  // no free section

    GeometriaMantello g;
    g.C = 158;
    g.SpMantello = 5;
    g.NTubi1 = 5;
    g.DiametroTubi = 19.05f;
    g.Nc = 3;
    g.Ncw = 1;
    // the pressure drop grows about as the square of the flow, and with the baffles
    const float dp1 = *dpMantelloWW(10, 998, 0.001f, g, 60, 41, 0.3f);
    const float dp2 = *dpMantelloWW(20, 998, 0.001f, g, 60, 41, 0.3f);
    EXPECT_NEAR(dp2 / dp1, 4, 0.01);
    EXPECT_GT(*dpMantelloWW(10, 998, 0.001f, g, 60, 43, 0.3f), dp1);
    EXPECT_FALSE(dpMantelloWW(10, 0, 0.001f, g, 60, 41, 0.3f).has_value());
    EXPECT_FALSE(dpMantelloWW(10, 998, 0.001f, g, 60, 0, 0.3f).has_value());

    // Connection sizes, the bounds strict: d = 2000 sqrt(flow / 22608).
    auto perD = [](double d) { return d * d / 4e6 * 22608; };
    const QString pollice = QStringLiteral("\"");
    EXPECT_EQ(getDiametroAttacchiWW(0), QStringLiteral("1 1/4") + pollice);
    EXPECT_EQ(getDiametroAttacchiWW(10), QStringLiteral("1 1/2") + pollice);  // 42.06 mm
    EXPECT_EQ(getDiametroAttacchiWW(perD(42.0001)), QStringLiteral("1 1/2") + pollice);
    EXPECT_EQ(getDiametroAttacchiWW(perD(50)), QStringLiteral("2") + pollice);
    EXPECT_EQ(getDiametroAttacchiWW(perD(70)), QStringLiteral("2 1/2") + pollice);
    EXPECT_EQ(getDiametroAttacchiWW(perD(80)), QStringLiteral("3") + pollice);
    EXPECT_EQ(getDiametroAttacchiWW(perD(100)), shell::formatta(114.3, QStringLiteral("0.0")));
    EXPECT_EQ(getDiametroAttacchiWW(perD(114.31)), shell::formatta(141.3, QStringLiteral("0.0")));
    EXPECT_EQ(getDiametroAttacchiWW(-5), QStringLiteral("1 1/4") + pollice);
}

TEST_F(AcquaAcqua, RigheEGriglia) {
    ft.codProdottoCorrente = QStringLiteral("RK-80");
    ASSERT_TRUE(salvaSelezioneWWFT(ft, sel, QStringLiteral("RK"), QStringLiteral("80 2P"), 0, 123.456, 34.04, 12.345,
                                   1.66, 12.6, 19.96, 14.04, 1.54, 20.4, 41, 3000));
    ft.codProdottoCorrente = QStringLiteral("RK-60");
    ASSERT_TRUE(salvaSelezioneWWFT(ft, sel, QStringLiteral("RK"), QStringLiteral("60 2P"), 100, 120.04, 34, 9.7, 1.6,
                                   13, 20, 11.6, 1.5, 28, 59, 2000));
    const auto righe = famiglia::riempiGriglia(sel, colonneWWFT());
    ASSERT_EQ(righe.size(), 2u);
    // cheapest first
    EXPECT_EQ(righe[0][0], QStringLiteral("RK 60 2P"));
    EXPECT_EQ(righe[0][1], shell::testoNumero(120.0f));
    EXPECT_EQ(righe[0][2], shell::formatta(20.04, QStringLiteral("0.0")));
    EXPECT_EQ(righe[1][1], shell::testoNumero(123.5f));
    EXPECT_EQ(righe[1][2], QStringLiteral("-"));
    EXPECT_EQ(righe[1][3], shell::testoNumero(34.0f));   // tube outlet
    EXPECT_EQ(righe[1][4], shell::testoNumero(12.3f));
    EXPECT_EQ(righe[1][6], QStringLiteral("13"));         // pressure drop, no decimals
    EXPECT_EQ(righe[1][7], shell::testoNumero(20.0f));   // shell outlet
    EXPECT_EQ(righe[1][8], shell::testoNumero(14.0f));
    EXPECT_EQ(righe[1][10], QStringLiteral("20"));
    EXPECT_EQ(righe[1][11], QStringLiteral("41"));
    EXPECT_EQ(sel.rigaN(1).ModelloSTD, QStringLiteral("RK-80"));
    EXPECT_GT(sel.rigaN(1).Listino, sel.rigaN(0).Listino);
    ASSERT_EQ(righe[1].size(), 13);
}
