// The water/water rating over the bundled RK and RL series: the catalogue rates at its own nominal
// point where the shell gets to 1.5 m/s, both sides balance over the envelope a user can type, the
// usual duties list models and the two variants agree on them, the trends an engineer expects,
// impossible duties list nothing; the shell side's baffle count (per duty, within the buildable
// spacings), velocity, film and pressure drop, the connection size, the rows and the grid.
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
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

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

    // Each model of the series in both pass options alone in a duty of the form's with both flows
    // to type: f(that duty, the model's nominal tube flow of the pass option, m3/h).
    void ogniModello(std::initializer_list<const char*> serie,
                     const std::function<void(const InputAcquaAcqua&, double nominale)>& f) {
        for (const char* s : serie) {
            for (int pos : {0, 1}) {
                const InputAcquaAcqua base = input(QLatin1String(s), pos);
                for (const QString& modello : base.modelli) {
                    ft.rsCondensatori().seek(QStringLiteral("="), QVariantList{base.serie, modello});
                    const double nominale = shell::getCampoNumero(
                        ft.rsCondensatori(), base.passi <= 2 ? QStringLiteral("PH2O2p") : QStringLiteral("PH2O4p"));
                    InputAcquaAcqua in = base;
                    in.modelli = {modello};
                    in.conTt2 = in.conTm2 = false;
                    f(in, nominale);
                }
            }
        }
    }

    // The nominal tube flow of a model in the pass option of `in`, m3/h: twice it is the most a
    // typed flow may be on either side.
    double nominale(const InputAcquaAcqua& in, const QString& modello) {
        ft.rsCondensatori().seek(QStringLiteral("="), QVariantList{in.serie, modello});
        return shell::getCampoNumero(ft.rsCondensatori(),
                                     in.passi <= 2 ? QStringLiteral("PH2O2p") : QStringLiteral("PH2O4p"));
    }

    // `in` (the shell the cold stream, one model) with its shell given by the outlet at which the
    // shell flow follows as Mm m3/h, to the row's 0.1: a shell flow above twice the model's
    // nominal one can only follow from the outlet, not be typed. A larger shell change carries
    // less flow: the outlet is stepped up from the inlet by 0.25 K until the flow falls under Mm,
    // then the last step is halved (no row there is a flow past the limits).
    InputAcquaAcqua mantelloDallUscita(InputAcquaAcqua in, double Mm) {
        in.Mm = 0;
        in.conTm2 = true;
        const auto riga = [&](double Tm2) {
            in.Tm2 = Tm2;
            sel.ClearSel();
            return calcoloScambiatoriWW(ft, sel, in).righe == 1;
        };
        double alto = in.Tm1;
        while (alto < in.Tt1 && !(riga(alto += 0.25) && sel.rigaN(0).Mm <= Mm)) {
        }
        double basso = alto - 0.25;
        for (int i = 0; i < 60; ++i) {
            const bool r = riga((basso + alto) / 2);
            if (r && std::fabs(sel.rigaN(0).Mm - Mm) < 0.051) break;
            (!r || sel.rigaN(0).Mm > Mm ? basso : alto) = in.Tm2;
        }
        return in;
    }

    // Conductivity, specific heat, density and viscosity of fluid `fluido` at T. Each fluid's
    // points are read from the archive once and kept (the hand ratings ask thousands of times).
    struct Proprieta {
        double k = 0, cp = 0, rho = 0, mu = 0;
    };
    std::map<short, properties::PuntiFluido> punti;
    Proprieta proprieta(short fluido, double T) {
        namespace Fl = properties::Interpolazioni;
        const auto [p, nuovo] = punti.try_emplace(fluido);
        if (nuovo) {
            Fl::caricaCoeffFluido(run.ctx(), fluido);
            p->second = Fl::stato(run.ctx()).coeffFluido;
        } else {
            Fl::stato(run.ctx()).coeffFluido = p->second;
        }
        float k = 0, cp = 0, rho = 0, mu = 0;
        Fl::interpolaFluido(run.ctx(), float(T), fluido, k, cp, rho, mu);
        return {k, cp, rho, mu};
    }

    // Heat carried by a flow (m3/h) of fluid `fluido` from T1 to T2, kW.
    double calore(short fluido, double T1, double T2, double M) {
        const Proprieta p = proprieta(fluido, (T1 + T2) / 2);
        return M / 3600.0 * p.rho * p.cp * std::fabs(T2 - T1) / 1000.0;
    }

    // The shell of a model: the length its baffles share, the bore, the closest buildable spacing,
    // the width the tubes leave free across it (mm).
    struct Mantello {
        double L = 0, Di = 0, minimo = 0, libero = 0;
        double passo(int setti) const { return L / setti; }
        // the most baffles the spacing bound allows
        bool alMassimo(int setti) const { return L / (setti + 2) < minimo; }
        // cross-flow velocity of a shell flow (m3/h), m/s
        double velocita(double Mm, int setti) const { return Mm / 3600 / (libero * passo(setti) / 1e6); }
        // the fewest baffles above 1.5 m/s, or the most the spacing bound allows (99 at most)
        int setti(double Mm) const {
            int n = 3;
            while (!(velocita(Mm, n) > 1.5) && n + 2 <= 100 && !alMassimo(n)) n += 2;
            return n;
        }
    };
    // The model's record is the current one afterwards.
    Mantello mantello(const QString& serie, const QString& modello) {
        dao::Recordset& rs = ft.rsCondensatori();
        rs.seek(QStringLiteral("="), QVariantList{serie, modello});
        EXPECT_FALSE(rs.noMatch()) << qPrintable(serie) << " " << qPrintable(modello);
        auto n = [&](const char* c) { return double(shell::getCampoNumero(rs, QLatin1String(c))); };
        Mantello m;
        m.L = n("A") - n("K") - 200;
        m.Di = n("C") - 2 * n("SpMantello");
        m.minimo = std::max(m.Di / 5, 50.0);
        m.libero = m.Di - n("NTubi1") * n("DiametroTubi");
        return m;
    }

    // The model in.modelli[0] rated by hand with both flows typed (m3/h), the tube stream the warm
    // one and the shell's fresh water: the tube film at its velocity, the shell film at 1.5 m/s
    // scaled by (vm / 1.5)^0.55 below it, both sides balanced with the properties at their mean
    // temperatures, in double precision; the balance settled by halving, a working capacity at
    // which the sides cross rating below it. Whether the model meets the limits there: the tube
    // velocity window and the shell's pressure drop.
    struct AMano {
        double Q = 0;  // kW
        bool neiLimiti = false;
    };
    AMano aMano(const InputAcquaAcqua& in, double Mt, double Mm) {
        const Mantello sh = mantello(in.serie, in.modelli.front());
        dao::Recordset& rs = ft.rsCondensatori();
        auto campo = [&](const char* n) { return double(shell::getCampoNumero(rs, QLatin1String(n))); };
        const double vt = Mt * 1000 / (campo("NTubiTot") * 817 / in.passi);
        const int setti = sh.setti(Mm);
        const double vm = sh.velocita(Mm, setti);
        Proprieta t, m;
        // What the model rates at a working capacity Q, or a negative number once the sides cross.
        auto rating = [&](double Q) {
            double Tt2 = in.Tt1, Tm2 = in.Tm1;
            for (int i = 0; i < 4; ++i) {
                t = proprieta(in.fluidoTubi, (in.Tt1 + Tt2) / 2);
                m = proprieta(in.fluidoMantello, (in.Tm1 + Tm2) / 2);
                Tt2 = in.Tt1 - Q * 1000 / (Mt / 3600 * t.rho * t.cp);
                Tm2 = in.Tm1 + Q * 1000 / (Mm / 3600 * m.rho * m.cp);
            }
            const double a = in.Tt1 - Tm2, b = Tt2 - in.Tm1;
            if (!(a > 0) || !(b > 0)) return -1.0;
            const double at = std::pow(vt, 0.8) * (41.6 * (in.Tt1 + Tt2) / 2 + 2850) * t.k / 0.6;
            const double am = std::pow(1.5, 0.8) * (41.6 * (in.Tm1 + Tm2) / 2 + 2850) * m.k / 0.6 *
                              std::pow(std::min(vm, 1.5) / 1.5, 0.55);
            const double U = campo("KCorr") / (1 / at + 1 / am + in.RfTubi + in.RfMantello);
            const double lmtd = std::fabs(a - b) < 1e-9 ? a : (a - b) / std::log(a / b);
            return U * campo("SupScambio") * lmtd / 1000;
        };
        AMano r;
        double alto = 10000;
        for (int i = 0; i < 100; ++i) {
            const double q = (r.Q + alto) / 2;
            (rating(q) > q ? r.Q : alto) = q;
        }
        rating(r.Q);  // the shell's properties at the balance, for its pressure drop
        GeometriaMantello g;
        g.C = float(campo("C"));
        g.SpMantello = float(campo("SpMantello"));
        g.NTubi1 = int(campo("NTubi1"));
        g.DiametroTubi = float(campo("DiametroTubi"));
        g.Nc = float(campo("Nc"));
        g.Ncw = float(campo("Ncw"));
        dao::Recordset& def = ft.rsDefaultFT();
        auto limite = [&](const char* n) { return double(shell::getCampoNumero(def, QLatin1String(n))); };
        const std::optional<float> dpm =
            dpMantelloWW(Mm, float(m.rho), float(m.mu), g, sh.passo(setti), qint16(setti), float(limite("FAttrito")));
        r.neiLimiti = vt > limite("Vtmin") && vt < limite("Vtmax") && dpm && *dpm <= limite("dpmmax");
        return r;
    }

    // The baffles of a row: no closer than the buildable bound, and the fewest above 1.5 m/s (the
    // velocity shown to 0.1 m/s) unless the bound allows no more.
    void settiDelDuty(const shell::RigaSelezione& r, const char* caso) {
        const Mantello m = mantello(r.Serie, r.Modello.section(QLatin1Char(' '), 0, 0));
        EXPECT_GE(m.passo(r.Setti), m.minimo - 0.5) << caso << " " << qPrintable(r.SiglaCompleta) << " " << r.Setti;
        if (!m.alMassimo(r.Setti)) {
            EXPECT_GE(r.vm, 1.5f) << caso << " " << qPrintable(r.SiglaCompleta);
        }
    }

    // Every listed row balances on both sides within 1 % (plus what the shown decimals allow).
    void bilanci(const InputAcquaAcqua& in, const char* caso) {
        for (int i = 0; i < sel.nSel; ++i) {
            const auto& r = sel.rigaN(i);
            const double Qt = calore(in.fluidoTubi, in.Tt1, r.Tt2, r.Mt);
            const double Qm = calore(in.fluidoMantello, in.Tm1, r.Tm2, r.Mm);
            // one shown decimal of capacity, flow and outlet temperature (a shown x is x +- 0.05, up
            // to 0.05 / (x - 0.05) of the true value)
            auto quota = [](double x) { return 0.05 / std::max(0.05, x - 0.05); };
            const double tolT = 0.01 * r.Qn + 0.05 + r.Qn * (quota(r.Mt) + quota(std::fabs(r.Tt2 - in.Tt1)));
            const double tolM = 0.01 * r.Qn + 0.05 + r.Qn * (quota(r.Mm) + quota(std::fabs(r.Tm2 - in.Tm1)));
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
    // The catalogue rates its bundles with the shell film at the 1.5 m/s the baffles are spaced
    // for: where the shell gets there at the nominal point (RK 80 and larger, every RL) the rating
    // gives the catalogue's capacity; the small RK shells stay slower there and, their film taken
    // at their own velocity, rate below it (or under the tube velocity window).
    for (const char* serie : {"RK", "RL"}) {
        for (int pos : {0, 1}) {
            InputAcquaAcqua in = input(QLatin1String(serie), pos);
            ASSERT_GE(in.modelli.size(), 6) << serie;
            sel.ClearSel();
            const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
            int alNominale = 0;
            for (int i = 0; i < sel.nSel; ++i) {
                const auto& r = sel.rigaN(i);
                ft.rsCondensatori().seek(QStringLiteral("="), QVariantList{r.Serie, r.Modello.section(QLatin1Char(' '), 0, 0)});
                const float nominale =
                    shell::getCampoNumero(ft.rsCondensatori(), pos == 0 ? QStringLiteral("Pt2p") : QStringLiteral("Pt4p"));
                if (r.vm >= 1.5f) {
                    EXPECT_NEAR(r.Qn, nominale, 0.02 * nominale + 0.6) << qPrintable(r.SiglaCompleta);
                    ++alNominale;
                } else {
                    EXPECT_LT(r.Qn, 0.9f * nominale) << qPrintable(r.SiglaCompleta) << " at " << r.vm << " m/s";
                }
                EXPECT_TRUE(r.Modello.endsWith(QStringLiteral(" %1P").arg(in.passi))) << qPrintable(r.Modello);
                EXPECT_EQ(r.ModelloSTD, r.Serie + QLatin1Char('-') + r.Modello.section(QLatin1Char(' '), 0, 0));
            }
            EXPECT_EQ(alNominale, QLatin1String(serie) == QLatin1String("RL") ? in.modelli.size() : 3)
                << serie << " " << pos << ", " << e.righe << " rows";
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

TEST_F(AcquaAcqua, IDutyUsualiElencanoModelliELeDueVariantiConcordano) {
    // Duties a user types (the form's pass options move the tube outlet by 6 and 10 K), with and
    // without a required capacity: each lists models, every row's baffles are the duty's own
    // within the buildable spacings, and both sides balance. Each row rated by temperatures, rated
    // again by the two flows it shows, gives the same capacity and outlets (0.5 % / 0.1 K plus what
    // the shown decimals move) whatever the shell flow is next to the tube side's nominal one; a
    // required capacity runs the flow variant at the tube flow it derives, listing only capacities
    // within -10 % .. +margin.
    struct Duty {
        const char* serie;
        int pos;
        double Tt1, Tt2, Tm1, Tm2, Q;
    };
    const Duty duties[] = {
        {"RK", 0, 40, 34, 15, 20, 0},  {"RK", 1, 40, 30, 15, 20, 0},  {"RL", 0, 40, 34, 15, 20, 0},
        {"RL", 1, 40, 30, 15, 20, 0},  {"RK", 0, 40, 34, 10, 14, 0},  {"RL", 1, 40, 30, 10, 14, 0},
        {"RK", 0, 35, 29, 10, 15, 0},  {"RL", 0, 45, 39, 20, 25, 0},  {"RK", 1, 45, 35, 20, 25, 0},
        {"RL", 1, 50, 40, 25, 30, 0},  {"RK", 0, 55, 45, 20, 30, 0},  {"RK", 0, 55, 45, 20, 25, 0},
        {"RL", 1, 55, 45, 20, 30, 0},
        {"RK", 0, 40, 34, 10, 14, 35}, {"RK", 1, 40, 30, 15, 20, 100}, {"RL", 0, 40, 34, 15, 20, 200},
        {"RL", 1, 40, 30, 15, 20, 500},
    };
    for (const Duty& duty : duties) {
        InputAcquaAcqua in = input(QLatin1String(duty.serie), duty.pos);
        in.Tt1 = duty.Tt1;
        in.Tt2 = duty.Tt2;
        in.Tm1 = duty.Tm1;
        in.Tm2 = duty.Tm2;
        in.QtRichiesta = duty.Q;
        in.conRichiesta = duty.Q > 0;
        const QString caso = QStringLiteral("%1 %2 %3/%4 %5/%6 %7 kW")
                                 .arg(QLatin1String(duty.serie)).arg(duty.pos).arg(duty.Tt1).arg(duty.Tt2)
                                 .arg(duty.Tm1).arg(duty.Tm2).arg(duty.Q);
        sel.ClearSel();
        const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
        ASSERT_GE(e.righe, 1) << qPrintable(caso);
        bilanci(in, qPrintable(caso));
        std::vector<shell::RigaSelezione> prima;
        for (int i = 0; i < sel.nSel; ++i) prima.push_back(sel.rigaN(i));
        for (const auto& r : prima) settiDelDuty(r, qPrintable(caso));

        if (duty.Q > 0) {
            ASSERT_TRUE(e.portataTubiDerivata.has_value()) << qPrintable(caso);
            // the tube flow that carries the required capacity over the typed tube change
            EXPECT_NEAR(*e.portataTubiDerivata, duty.Q / calore(0, duty.Tt1, duty.Tt2, 1.0), 0.01 * *e.portataTubiDerivata)
                << qPrintable(caso);
            for (const auto& r : prima) {
                EXPECT_GE(r.Qn, 0.9f * duty.Q - 0.05f) << qPrintable(caso);
                EXPECT_LE(r.Qn, 1.1f * duty.Q + 0.05f) << qPrintable(caso);
                EXPECT_NEAR(r.Mt, *e.portataTubiDerivata, 0.06) << qPrintable(caso);
            }
            continue;
        }
        for (const auto& r : prima) {
            InputAcquaAcqua q = in;
            q.modelli = {r.Modello.section(QLatin1Char(' '), 0, 0)};
            q.conTt2 = q.conTm2 = false;
            q.Mt = r.Mt;
            q.Mm = r.Mm;
            sel.ClearSel();
            // a shell flow above twice the model's nominal one, typed back, skips the model
            if (float(r.Mm) > 2.0f * float(nominale(q, q.modelli.front()))) {
                EXPECT_EQ(calcoloScambiatoriWW(ft, sel, q).righe, 0) << qPrintable(caso) << " " << qPrintable(r.SiglaCompleta);
                continue;
            }
            ASSERT_EQ(calcoloScambiatoriWW(ft, sel, q).righe, 1) << qPrintable(caso) << " " << qPrintable(r.SiglaCompleta);
            const auto& s = sel.rigaN(0);
            const double quota = 0.05 / r.Mt + 0.05 / r.Mm;  // shown flows
            EXPECT_NEAR(s.Qn, r.Qn, (0.005 + quota) * r.Qn + 0.1) << qPrintable(caso) << " " << qPrintable(r.SiglaCompleta);
            EXPECT_NEAR(s.Tt2, duty.Tt2, 0.1 + std::fabs(duty.Tt2 - duty.Tt1) * quota)
                << qPrintable(caso) << " " << qPrintable(r.SiglaCompleta);
            EXPECT_NEAR(s.Tm2, duty.Tm2, 0.1 + std::fabs(duty.Tm2 - duty.Tm1) * quota)
                << qPrintable(caso) << " " << qPrintable(r.SiglaCompleta);
            EXPECT_NEAR(s.Setti, r.Setti, 2) << qPrintable(caso) << " " << qPrintable(r.SiglaCompleta);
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

TEST_F(AcquaAcqua, UnBilancioCheOscillaSiAssestaAllaPotenzaAMano) {
    // Both flows typed, where the rated capacity falls about as fast as the working one grows: the
    // steps towards the balance swing from one side of it to the other. Each model meets every
    // limit and is listed at its capacity by hand.
    struct Caso {
        const char* serie;
        int pos;
        const char* modello;
        double Mt, Mm;  // m3/h
        double Q;       // kW by hand
    };
    const Caso casi[] = {
        {"RK", 0, "80", 19.74, 1.5792, 33.0},   {"RK", 1, "45", 4.08, 0.5712, 11.9},
        {"RK", 1, "110", 9.96, 1.992, 40.3},    {"RK", 1, "150", 13.87, 3.33, 67.4},
        {"RL", 0, "280", 38.82, 6.9876, 141.4}, {"RL", 0, "380", 54.32, 10.864, 219.3},
        {"RL", 0, "520", 76.83, 18.4392, 363.6}, {"RL", 1, "520", 38.415, 18.4392, 340.6},
    };
    for (const Caso& c : casi) {
        InputAcquaAcqua in = input(QLatin1String(c.serie), c.pos);
        const QString caso = QStringLiteral("%1 %2 %3P").arg(QLatin1String(c.serie), QLatin1String(c.modello)).arg(in.passi);
        in.modelli = {QLatin1String(c.modello)};
        in.conTt2 = in.conTm2 = false;
        in.Mt = c.Mt;
        in.Mm = c.Mm;
        sel.ClearSel();
        const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
        EXPECT_EQ(e.irrisolti, 0) << qPrintable(caso);
        ASSERT_EQ(e.righe, 1) << qPrintable(caso);
        const auto r = sel.rigaN(0);
        bilanci(in, qPrintable(caso));
        settiDelDuty(r, qPrintable(caso));

        const AMano mano = aMano(in, c.Mt, c.Mm);
        EXPECT_TRUE(mano.neiLimiti) << qPrintable(caso);
        EXPECT_NEAR(mano.Q, c.Q, 0.05) << qPrintable(caso);
        EXPECT_NEAR(r.Qn, mano.Q, 0.1) << qPrintable(caso);
    }
}

TEST_F(AcquaAcqua, UnMantelloQuasiFermoSiElencaAllaPotenzaAMano) {
    // Both flows typed, the shell's a hundredth of the model's nominal flow or less: the shell
    // water leaves within thousandths of a K of the tube inlet, where the rating jumps across the
    // balance between neighbouring working capacities, or the sides cross right where it would
    // balance. Each model meets every limit and is listed at its capacity by hand, the shell outlet
    // at the tube inlet (the exchanger is larger than the duty).
    struct Caso {
        const char* serie;
        int pos;
        const char* modello;
        double Tt1, Tm1;
        double Mt, Mm;  // m3/h
        double Q;       // kW by hand
    };
    const Caso casi[] = {
        {"RL", 1, "520", 40, 15, 76.8, 0.5, 14.46},      {"RL", 0, "1300", 40, 15, 211.25, 0.1, 2.89},
        {"RL", 0, "700", 40, 15, 106.97, 0.3375, 9.762}, {"RL", 0, "280", 65, 10, 38.82, 0.01941, 1.231},
        {"RK", 1, "45", 40, 15, 4.08, 0.00512, 0.148},   {"RL", 0, "200", 90, 10, 26.17, 0.01, 0.918},
    };
    for (const Caso& c : casi) {
        InputAcquaAcqua in = input(QLatin1String(c.serie), c.pos);
        const QString caso = QStringLiteral("%1 %2 %3P %4/%5 m3/h")
                                 .arg(QLatin1String(c.serie), QLatin1String(c.modello)).arg(in.passi).arg(c.Mt).arg(c.Mm);
        in.modelli = {QLatin1String(c.modello)};
        in.Tt1 = c.Tt1;
        in.Tm1 = c.Tm1;
        in.conTt2 = in.conTm2 = false;
        in.Mt = c.Mt;
        in.Mm = c.Mm;
        const AMano mano = aMano(in, c.Mt, c.Mm);
        EXPECT_TRUE(mano.neiLimiti) << qPrintable(caso);
        EXPECT_NEAR(mano.Q, c.Q, 0.005) << qPrintable(caso);
        sel.ClearSel();
        const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
        EXPECT_EQ(e.irrisolti, 0) << qPrintable(caso);
        ASSERT_EQ(e.righe, 1) << qPrintable(caso);
        const auto r = sel.rigaN(0);
        EXPECT_NEAR(r.Qn, mano.Q, 0.1) << qPrintable(caso);
        EXPECT_FLOAT_EQ(r.Tm2, float(c.Tt1)) << qPrintable(caso);
        settiDelDuty(r, qPrintable(caso));
    }
}

TEST_F(AcquaAcqua, OgniModelloNeiLimitiSiElencaAncheColMantelloQuasiFermo) {
    // Every model of both series and pass options at its nominal tube flow, the shell's 0.0005 to
    // 0.05 times it, tubes 40 -> shell 15 degC and 65 -> 10 degC: each model that meets every
    // limit by hand is listed, within 0.1 kW of its capacity by hand, and no other.
    int neiLimiti = 0;
    ogniModello({"RK", "RL"}, [&](const InputAcquaAcqua& modello, double nominale) {
        for (const auto& [Tt1, Tm1] : {std::pair{40.0, 15.0}, std::pair{65.0, 10.0}}) {
            for (int quinto = 0; quinto <= 10; ++quinto) {
                InputAcquaAcqua in = modello;
                in.Tt1 = Tt1;
                in.Tm1 = Tm1;
                in.Mt = nominale;
                in.Mm = nominale * 0.0005 * std::pow(10.0, quinto / 5.0);
                const QString caso = QStringLiteral("%1 %2 %3P %4/%5 m3/h, %6 -> %7 degC")
                                         .arg(in.serie, in.modelli.front()).arg(in.passi).arg(in.Mt).arg(in.Mm)
                                         .arg(Tt1).arg(Tm1);
                const AMano mano = aMano(in, in.Mt, in.Mm);
                sel.ClearSel();
                const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
                EXPECT_EQ(e.irrisolti, 0) << qPrintable(caso);
                if (!mano.neiLimiti) {
                    EXPECT_EQ(e.righe, 0) << qPrintable(caso);
                    continue;
                }
                ++neiLimiti;
                EXPECT_EQ(e.righe, 1) << qPrintable(caso) << ", by hand " << mano.Q << " kW";
                if (e.righe == 1) {
                    EXPECT_NEAR(sel.rigaN(0).Qn, mano.Q, 0.1) << qPrintable(caso);
                }
            }
        }
    });
    EXPECT_GT(neiLimiti, 500);
}

TEST_F(AcquaAcqua, SopraIMilleKWLaPotenzaSiAssestaAUnDecimoDiKW) {
    // The flow variant settles to 0.01 % of the capacity and to 0.1 kW at most: every RL model at
    // its nominal tube flow and a shell flow of 0.3 to 3 times it, rows of 1,000 kW and more
    // (0.01 % would leave up to 0.4 kW), each within 0.1 kW of its capacity by hand (and the 0.05
    // of its one shown decimal).
    int righe = 0;
    ogniModello({"RL"}, [&](const InputAcquaAcqua& modello, double nominale) {
        for (const auto& [Tt1, Tm1] : {std::pair{40.0, 15.0}, std::pair{65.0, 10.0}}) {
            for (double f : {0.3, 0.5, 0.7, 1.0, 1.3, 1.6, 2.0, 2.5, 3.0}) {
                InputAcquaAcqua in = modello;
                in.Tt1 = Tt1;
                in.Tm1 = Tm1;
                in.Mt = nominale;
                in.Mm = std::round(nominale * f * 10) / 10;
                sel.ClearSel();
                if (calcoloScambiatoriWW(ft, sel, in).righe != 1 || sel.rigaN(0).Qn < 1000) continue;
                ++righe;
                EXPECT_NEAR(sel.rigaN(0).Qn, aMano(in, in.Mt, in.Mm).Q, 0.15)
                    << qPrintable(in.modelli.front()) << " " << in.passi << "P " << in.Mt << "/" << in.Mm << " m3/h, "
                    << Tt1 << " -> " << Tm1 << " degC";
            }
        }
    });
    EXPECT_GT(righe, 30);
}

TEST_F(AcquaAcqua, OgniModelloSiAssestaConLePortateDate) {
    // Every model of both series and pass options at 0.5, 1 and 1.5 times its nominal tube flow,
    // with a shell flow from 0.1 to 2 times it (the most a typed flow may be): the balance of each
    // settles (a model is refused only by a limit), and each listed row balances on both sides.
    int righe = 0;
    ogniModello({"RK", "RL"}, [&](const InputAcquaAcqua& modello, double nominale) {
        for (double tubi : {0.5, 1.0, 1.5}) {
            for (int decimi = 1; decimi <= 20; ++decimi) {
                InputAcquaAcqua in = modello;
                in.Mt = std::round(nominale * tubi * 100) / 100;
                in.Mm = std::round(nominale * decimi * 10) / 100;
                const QString caso = QStringLiteral("%1 %2 %3P %4/%5 m3/h")
                                         .arg(in.serie, in.modelli.front()).arg(in.passi).arg(in.Mt).arg(in.Mm);
                sel.ClearSel();
                const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
                EXPECT_EQ(e.irrisolti, 0) << qPrintable(caso);
                bilanci(in, qPrintable(caso));
                righe += e.righe;
            }
        }
    });
    EXPECT_GT(righe, 1000);
}

TEST_F(AcquaAcqua, ISettiSonoQuelliDellaPortataDelMantello) {
    // Each duty counts its own baffles: at a fixed tube flow more shell flow reaches 1.5 m/s with
    // fewer baffles (never more), every count within the buildable spacings; the capacity grows
    // with the shell flow (the shell outlet stays nearer its inlet). The overall coefficient rises
    // with the shell velocity below 1.5 m/s and no further above it, the shell film being taken
    // at 1.5 m/s there (within 3 %: the tube film moves with its mean temperature).
    for (const char* serie : {"RK", "RL"}) {
        const InputAcquaAcqua base = input(QLatin1String(serie), 0);
        for (const QString& modello : base.modelli) {
            dao::Recordset& rs = ft.rsCondensatori();
            rs.seek(QStringLiteral("="), QVariantList{QLatin1String(serie), modello});
            ASSERT_FALSE(rs.noMatch());
            const double nominale = double(shell::getCampoNumero(rs, QStringLiteral("PH2O2p")));
            const double S = double(shell::getCampoNumero(rs, QStringLiteral("SupScambio")));
            // U = Q / (S LMTD) of a row, from its shown outlets (0.1 K on ends of 10 K and more).
            auto coefficiente = [&](const shell::RigaSelezione& r) {
                const double a = base.Tt1 - r.Tm2, b = r.Tt2 - base.Tm1;
                return r.Qn * 1000.0 / (S * (a - b) / std::log(a / b));
            };
            shell::RigaSelezione prec{}, veloce{};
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
                settiDelDuty(r, serie);
                if (prec.Qn > 0) {
                    EXPECT_LE(r.Setti, prec.Setti) << serie << " " << qPrintable(modello) << " x" << f;
                    EXPECT_GT(r.Qn, prec.Qn) << serie << " " << qPrintable(modello) << " x" << f;
                    if (prec.vm < 1.5f) {
                        EXPECT_GT(coefficiente(r), coefficiente(prec))
                            << serie << " " << qPrintable(modello) << " at " << prec.vm << " -> " << r.vm << " m/s";
                    }
                }
                if (r.vm >= 1.5f && veloce.Qn == 0) veloce = r;
                prec = r;
            }
            EXPECT_GE(righe, 3) << serie << " " << qPrintable(modello);
            if (veloce.Qn > 0) {
                EXPECT_NEAR(coefficiente(prec), coefficiente(veloce), 0.03 * coefficiente(veloce))
                    << serie << " " << qPrintable(modello) << " shell flow " << veloce.Mm << " -> " << prec.Mm;
            }
        }
    }
}

TEST_F(AcquaAcqua, IlFilmDelMantelloAllaSuaVelocita) {
    // RK 20 4P at its nominal tube flow (40 degC in), the shell (15 degC in) at 0.3, 0.8, 1.5 and
    // 2 m/s across the bundle (39 baffles 51 mm apart for the first three, 7 baffles 286 mm apart
    // for the last), its flow following from its outlet (above twice the model's nominal flow it
    // cannot be typed). Each row's overall coefficient is the water law's,
    // v^0.8 (41.6 Tm + 2850) lambda / 0.6, on each side: the shell at 1.5 m/s, and below it that
    // film scaled by the cross-flow law of a tube bank, (v / 1.5)^0.55. So it rises with the
    // velocity up to 1.5 m/s and no further, and a slow shell is credited with neither the film of
    // one at 1.5 m/s nor the in-tube law's steeper fall.
    struct Caso {
        double v, Mm;  // m/s, m3/h
        int setti;
        double U;  // W/(m2 K)
    };
    const Caso casi[] = {{0.3, 1.55, 39, 825}, {0.8, 4.14, 39, 1170}, {1.5, 7.76, 39, 1412}, {2.0, 57.6, 7, 1400}};
    const InputAcquaAcqua base = input(QStringLiteral("RK"), 1);
    ASSERT_EQ(base.passi, 4);
    dao::Recordset& rs = ft.rsCondensatori();
    rs.seek(QStringLiteral("="), QVariantList{QStringLiteral("RK"), QStringLiteral("20")});
    ASSERT_FALSE(rs.noMatch());
    auto campo = [&](const char* c) { return double(shell::getCampoNumero(rs, QLatin1String(c))); };
    const double S = campo("SupScambio"), KCorr = campo("KCorr"), Mt = campo("PH2O4p");
    const double vt = Mt * 1000 / (campo("NTubiTot") * 817 / base.passi);
    auto alfa = [&](double v, double T) { return std::pow(v, 0.8) * (41.6 * T + 2850) * proprieta(0, T).k / 0.6; };
    double U[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Caso& c = casi[i];
        InputAcquaAcqua in = base;
        in.modelli = {QStringLiteral("20")};
        in.conTt2 = in.conTm2 = false;
        in.Mt = Mt;
        in = mantelloDallUscita(in, c.Mm);
        sel.ClearSel();
        ASSERT_EQ(calcoloScambiatoriWW(ft, sel, in).righe, 1) << c.v;
        const auto r = sel.rigaN(0);
        EXPECT_NEAR(r.Mm, c.Mm, 0.051) << c.v;
        bilanci(in, "RK 20 4P");
        EXPECT_EQ(r.Setti, c.setti) << c.v;
        EXPECT_FLOAT_EQ(r.vm, float(c.v)) << c.v;
        // from the row: U = Q / (S LMTD), its outlets shown to 0.1 K on ends of 15 K and more
        const double a = in.Tt1 - r.Tm2, b = r.Tt2 - in.Tm1;
        U[i] = r.Qn * 1000.0 / (S * (a - b) / std::log(a / b));
        const double legge = KCorr / (1 / alfa(vt, (in.Tt1 + r.Tt2) / 2) +
                                      1 / (alfa(1.5, (in.Tm1 + r.Tm2) / 2) * std::pow(std::min(c.v, 1.5) / 1.5, 0.55)));
        EXPECT_NEAR(U[i], legge, 0.025 * legge) << c.v << " m/s, " << r.Qn << " kW";
        EXPECT_NEAR(U[i], c.U, 0.01 * c.U) << c.v << " m/s, " << r.Qn << " kW";
    }
    EXPECT_LT(U[0], 0.6 * U[3]);
    EXPECT_LT(U[0], U[1]);
    EXPECT_LT(U[1], U[2]);
    EXPECT_NEAR(U[3], U[2], 0.01 * U[2]);
}

TEST_F(AcquaAcqua, UnMantelloGiaVeloceATreSettiNeTieneTre) {
    // A shell flow that runs above 1.5 m/s with 3 baffles keeps 3, spaced wider than the bore:
    // forced to the bore's spacing these shells would take 13 or more baffles at 4-7 m/s and
    // leave the pressure drop limit. The rows are listed and balance. The shell flows, eight times
    // the models' nominal ones, follow from the shell outlet.
    struct Caso {
        const char* modello;
        double Mt, Mm;  // m3/h, the tube flow about the model's nominal one
    };
    for (const Caso& c : {Caso{"520", 76.8, 614.6}, Caso{"700", 107, 855.8}, Caso{"950", 151.6, 1212.7}}) {
        InputAcquaAcqua in = input(QStringLiteral("RL"), 0);
        in.modelli = {QLatin1String(c.modello)};
        in.conTt2 = in.conTm2 = false;
        in.Mt = c.Mt;
        in = mantelloDallUscita(in, c.Mm);
        sel.ClearSel();
        ASSERT_EQ(calcoloScambiatoriWW(ft, sel, in).righe, 1) << c.modello;
        const auto r = sel.rigaN(0);
        EXPECT_NEAR(r.Mm, c.Mm, 0.051) << c.modello;
        EXPECT_EQ(r.Setti, 3) << c.modello;
        EXPECT_GE(r.vm, 1.5f) << c.modello;
        const Mantello m = mantello(r.Serie, QLatin1String(c.modello));
        EXPECT_GT(m.passo(r.Setti), m.Di) << c.modello;
        bilanci(in, c.modello);
    }
}

TEST_F(AcquaAcqua, AcquaDiMareNelMantello) {
    // Sea water across the shell has its own film (base 2050, no conductivity ratio): at the
    // same four temperatures a model whose shell runs at 1.5 m/s rates about a fifth below fresh
    // water, where the fluids' properties alone would move it by less than 1 %; a slower shell
    // loses more (less capacity, less shell flow, a slower film).
    for (const char* serie : {"RK", "RL"}) {
        InputAcquaAcqua dolce = input(QLatin1String(serie), 0);
        sel.ClearSel();
        ASSERT_GE(calcoloScambiatoriWW(ft, sel, dolce).righe, 3) << serie;
        std::vector<shell::RigaSelezione> acqua;
        for (int i = 0; i < sel.nSel; ++i) acqua.push_back(sel.rigaN(i));
        InputAcquaAcqua mare = dolce;
        mare.fluidoMantello = 18;
        sel.ClearSel();
        calcoloScambiatoriWW(ft, sel, mare);
        bilanci(mare, serie);
        int confrontate = 0;
        for (int i = 0; i < sel.nSel; ++i) {
            const auto& r = sel.rigaN(i);
            for (const auto& a : acqua) {
                if (a.SiglaCompleta != r.SiglaCompleta) continue;
                EXPECT_LT(r.Qn, 0.9f * a.Qn) << qPrintable(r.SiglaCompleta) << " " << r.Qn / a.Qn;
                if (r.vm >= 1.5f) {
                    EXPECT_GT(r.Qn, 0.75f * a.Qn) << qPrintable(r.SiglaCompleta);
                }
                ++confrontate;
            }
        }
        EXPECT_GE(confrontate, 3) << serie;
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
        {"an outlet left empty and no flow", [](InputAcquaAcqua& i) { i.conTm2 = false; }},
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
    // With an outlet left empty one typed flow fixes the capacity; a side with neither its outlet
    // nor its flow starts from its guessed outlet.
    in = input(QStringLiteral("RK"), 0);
    in.conTt2 = false;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::SenzaPortata);
    in.Mt = 5;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::Nessuno);
    in.conTm2 = false;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::Nessuno);
    in.Mt = 0;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::SenzaPortata);
    in.Mm = 5;
    EXPECT_EQ(rifiutoInput(in), RifiutoWW::Nessuno);
}

TEST_F(AcquaAcqua, UnaPortataDigitataOltreIlDoppioDelNominaleSaltaIlModello) {
    // A typed flow on either side above twice the model's nominal flow of the pass option skips
    // the model; a flow that follows from the capacity is not judged. RK with 2 passes (nominal
    // tube flows 2.89, 4.71, 7.27, 9.74, 13.16 ... m3/h), tubes from 40 degC, shell from 15 degC.
    struct Caso {
        const char* nome;
        QStringList modelli;        // the models rated (empty: the whole series)
        double Mt, Mm;              // typed flows, m3/h (0: not typed)
        std::optional<double> Tm2;  // typed shell outlet
        QStringList elencati;       // the rows' models
    };
    const Caso casi[] = {
        // shell typed at 30 m3/h: above twice every nominal flow up to RK 80's
        {"shell typed 30 m3/h", {}, 5, 30, {}, {}},
        // the same capacities with the shell's flow following from its outlet, as before
        {"shell 15 -> 16 degC, its flow derived", {}, 5, 0, 16.0, {"RK 20 2P", "RK 30 2P", "RK 45 2P", "RK 60 2P"}},
        // RK 45: twice 7.27 is the most a typed shell flow may be
        {"RK 45, shell typed at twice its nominal flow", {"45"}, 5, 14.54, {}, {"RK 45 2P"}},
        {"RK 45, shell typed just above", {"45"}, 5, 14.55, {}, {}},
    };
    for (const Caso& c : casi) {
        InputAcquaAcqua in = input(QStringLiteral("RK"), 0);
        if (!c.modelli.isEmpty()) in.modelli = c.modelli;
        in.conTt2 = false;
        in.Mt = c.Mt;
        in.Mm = c.Mm;
        in.conTm2 = c.Tm2.has_value();
        if (c.Tm2) in.Tm2 = *c.Tm2;
        sel.ClearSel();
        const EsitoAcquaAcqua e = calcoloScambiatoriWW(ft, sel, in);
        EXPECT_EQ(e.irrisolti, 0) << c.nome;
        QStringList elencati;
        for (int i = 0; i < sel.nSel; ++i) elencati << sel.rigaN(i).SiglaCompleta;
        EXPECT_EQ(elencati, c.elencati) << c.nome << ": " << qPrintable(elencati.join(QStringLiteral(", ")));
        bilanci(in, c.nome);
    }
}

TEST_F(AcquaAcqua, UnLatoSenzaUscitaNePortataSiValutaDallUscitaPresunta) {
    // A side with neither its outlet nor its flow is rated from the outlet the run guesses (the
    // warm tubes cooled by 5 K, the shell warmed by 5 K); its rows are those of that outlet typed.
    // Tubes from 40 degC, shell from 15 degC, RK with 2 passes.
    struct Caso {
        const char* nome;
        double Mt, Mm;     // the flow typed on the other side, m3/h
        bool tubiVuoti;    // the tube side is the one left empty (else the shell side)
        double presunta;   // its guessed outlet, degC
    };
    const Caso casi[] = {
        {"tubes by their flow, shell left empty", 8, 0, false, 20},
        {"shell by its flow, tubes left empty", 0, 12, true, 35},
    };
    for (const Caso& c : casi) {
        InputAcquaAcqua in = input(QStringLiteral("RK"), 0);
        in.conTt2 = in.conTm2 = false;
        in.Mt = c.Mt;
        in.Mm = c.Mm;
        EXPECT_EQ(rifiutoInput(in), RifiutoWW::Nessuno) << c.nome;
        double Tt2 = 0, Tm2 = 0;
        uscitePresunte(in, &Tt2, &Tm2);
        EXPECT_DOUBLE_EQ(c.tubiVuoti ? Tt2 : Tm2, c.presunta) << c.nome;
        sel.ClearSel();
        EXPECT_GT(calcoloScambiatoriWW(ft, sel, in).righe, 0) << c.nome;
        bilanci(in, c.nome);
        std::vector<shell::RigaSelezione> presunte;
        for (int i = 0; i < sel.nSel; ++i) presunte.push_back(sel.rigaN(i));
        if (!c.tubiVuoti) {
            for (const auto& r : presunte) EXPECT_FLOAT_EQ(r.Tm2, float(c.presunta)) << c.nome;
        }

        InputAcquaAcqua digitata = in;
        (c.tubiVuoti ? digitata.conTt2 : digitata.conTm2) = true;
        (c.tubiVuoti ? digitata.Tt2 : digitata.Tm2) = c.presunta;
        sel.ClearSel();
        calcoloScambiatoriWW(ft, sel, digitata);
        ASSERT_EQ(sel.nSel, int(presunte.size())) << c.nome;
        for (int i = 0; i < sel.nSel; ++i) {
            const auto& r = sel.rigaN(i);
            const auto& p = presunte[size_t(i)];
            EXPECT_EQ(r.SiglaCompleta, p.SiglaCompleta) << c.nome;
            EXPECT_EQ(std::tuple(r.Qn, r.Tt2, r.Mt, r.Tm2, r.Mm, r.Dpm), std::tuple(p.Qn, p.Tt2, p.Mt, p.Tm2, p.Mm, p.Dpm))
                << c.nome << " " << qPrintable(r.SiglaCompleta);
        }
    }
}

TEST(AcquaAcquaLimiti, VelocitaEPerditaDelMantelloAiLoroEstremi) {
    // The archive's limits (0.8 - 2.8 m/s in the tubes, 60 kPa across the shell): the tube
    // velocity strictly inside the window in both variants; the shell pressure drop strictly under
    // its limit in the temperature variant, up to it in the flow variant.
    const LimitiWW lim{0.8f, 2.8f, 60.0f, 0.3f};
    struct Caso {
        const char* nome;
        float vt, dpm;
        bool temperature, portate;  // accepted by each variant
    };
    const Caso casi[] = {
        {"inside both", 1.5f, 30.0f, true, true},
        {"shell at its limit", 1.5f, 60.0f, false, true},
        {"shell just under its limit", 1.5f, std::nextafter(60.0f, 0.0f), true, true},
        {"shell just above its limit", 1.5f, std::nextafter(60.0f, 100.0f), false, false},
        {"tubes at the lower end", 0.8f, 30.0f, false, false},
        {"tubes at the upper end", 2.8f, 30.0f, false, false},
        {"tubes just inside the upper end", std::nextafter(2.8f, 0.0f), 30.0f, true, true},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(neiLimitiWW(lim, VarianteWW::Temperature, c.vt, c.dpm), c.temperature) << c.nome;
        EXPECT_EQ(neiLimitiWW(lim, VarianteWW::Portate, c.vt, c.dpm), c.portate) << c.nome;
    }
}

TEST(AcquaAcquaMantello, SettiVelocitaPerditaEAttacco) {
    double v = -1, passo = -1;
    // A model without its length: no baffles, the outputs untouched.
    EXPECT_EQ(calcolaSettiWW(0, 160, 5000, 4, &v, 114, 5, 19.05, &passo), 0);
    EXPECT_EQ(v, -1);
    // The first count above 1.5 m/s, spaced no closer than max(bore / 5, 50 mm).
    struct Caso {
        const char* nome;
        int A, K;
        double portata, C;
        int setti;
    };
    const Caso casi[] = {
        // 300 mm shared, bore 104 mm: 3 baffles 100 mm apart already above 1.5 m/s
        {"fast at three", 660, 160, 200000, 114, 3},
        // 2040 mm shared: 3 baffles 680 mm apart, wider than the bore, already give 2.9 m/s
        {"fast at three, wide spacing", 2400, 160, 200000, 114, 3},
        // 23 baffles give 1.46 m/s, 25 give 1.59
        {"first above 1.5 m/s", 2400, 160, 13000, 114, 25},
        // never 1.5 m/s: the most baffles 50 mm apart allows (39 at 52 mm, not 99 at 21 mm)
        {"slow, closest spacing", 2400, 160, 100, 114, 39},
        // the smallest RK shell at a low flow: 39 baffles 51 mm apart, not 89 at 22 mm
        {"small shell, low flow", 2360, 160, 3500, 114.2, 39},
        // a wide bore: its fifth is the closest spacing (600 / 5 = 120 mm: at most 19 baffles)
        {"wide bore", 2700, 200, 100, 612, 19},
        // too short for 3 baffles 50 mm apart: 3, never fewer
        {"short shell", 480, 160, 100, 114, 3},
    };
    for (const Caso& c : casi) {
        v = passo = -1;
        EXPECT_EQ(calcolaSettiWW(c.A, c.K, c.portata, 4, &v, c.C, 5, 19.05, &passo), c.setti) << c.nome;
        EXPECT_NEAR(passo, double(c.A - c.K - 200) / c.setti, 0.01) << c.nome;
        EXPECT_FLOAT_EQ(float(v), velMantelloWW(c.portata, c.C, 19.05, 5, 4, passo)) << c.nome;
    }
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
