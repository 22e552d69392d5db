// The bundled catalogue over the envelope a user can type, duty by duty: refrigerants,
// evaporating -10..+10 degC, condensing 35..50 degC, every model from its smallest to its largest
// pack, flows from the bottom to the top of each model's channel-flow window in steps of
// 0.02 m/s. Every accepted rating must close the fluid's energy balance within 1 %, grow with
// the plate count at a fixed outlet and with the flow at a fixed pack (its pressure drop too), be
// reproduced when its flow is typed back (both ways of rating agree), and never carry a zero or
// negative flow or capacity. Every flow of a pack's channel-flow window is rated, none beyond it.
// Inputs no exchanger can meet (a fluid that would freeze included) are refused, never rated.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "plate/rating/Correlazioni.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "properties/clsFluidi.h"
#include "properties/clsFreon.h"

using namespace plate;

namespace {

const QString kModelli[] = {QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")};
constexpr std::int16_t kGlicole30 = 5;  // ethylene glycol 30 %, for fluids below 2 degC

struct Inviluppo : ::testing::Test {
    platform::AppContext ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    properties::clsFreon freon{ctx};
    clsScambiatoriPiastre motore{ctx, freon};
    void SetUp() override { motore.initClasse(); }

    // Heat (kW) of a flow q (l/h) of fluid `codice` between two temperatures, properties at their
    // mean, as the rating takes them.
    double calore(std::int16_t codice, double q, double T1, double T2) {
        properties::clsFluidi f(ctx);
        f.initFluido(ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), codice);
        f.getParametriFluido(float((T1 + T2) / 2));
        return f.getQt(float(q), T1, T2, f.CP, f.d) / 1000;
    }
    // From the smallest to the largest pack of a model, six counts.
    std::vector<std::int16_t> confezioni(const QString& m) {
        const int da = motore.getMinPiastre(m).toInt(), a = motore.getMaxPiastre(m).toInt();
        std::vector<std::int16_t> n;
        for (int i = 0; i <= 5; ++i) n.push_back(std::int16_t(da + (a - da) * i / 5 / 2 * 2));
        return n;
    }
    // Flows (m3/h) of a pack from the bottom to the top of the model's window (l/h per channel),
    // by default in steps of 0.02 m/s in the channel (the window spans 0.1 to 1.8 m/s): fine
    // enough to see a capacity that falls over a band of a few tenths of a metre per second.
    static std::vector<float> portateFinestra(double qwmin, double qwmax, int nc, int passi = 85) {
        std::vector<float> q;
        for (int i = 0; i <= passi; ++i) {
            const double perCanale = qwmin * 1.001 + (qwmax * 0.999 - qwmin * 1.001) * i / passi;
            q.push_back(float(perCanale * nc / 1000));
        }
        return q;
    }
};

// --- evaporator and condenser -----------------------------------------------------------------

struct DovereAcqua {
    bool condensatore;
    const char* refrigerante;
    double Te, Tc, Twi, Twu;
    std::int16_t fluido;
};

const DovereAcqua kDoveriAcqua[] = {
    // Evaporators: the fluid leaves 5 K above Te (water 12 -> 7 at 2 and 5 degC); glycol below 0.
    {false, "R410A", -10, 40, 0, -5, kGlicole30},
    {false, "R410A", 2, 40, 12, 7, 0},
    {false, "R410A", 5, 40, 12, 7, 0},
    {false, "R410A", 10, 45, 20, 15, 0},
    {false, "R134a", 0, 40, 10, 5, 0},
    {false, "R407C", -5, 35, 5, 0, kGlicole30},
    {false, "R404A", 2, 40, 12, 7, 0},
    // Condensers: cooling-tower water.
    {true, "R410A", 2, 35, 25, 30, 0},
    {true, "R410A", 2, 40, 30, 35, 0},
    {true, "R410A", 2, 45, 30, 35, 0},
    {true, "R410A", 2, 50, 35, 40, 0},
    {true, "R134a", -5, 45, 30, 35, 0},
    {true, "R407C", 2, 50, 35, 40, 0},
};

class InviluppoAcqua : public Inviluppo, public ::testing::WithParamInterface<DovereAcqua> {
protected:
    bool valuta(const DovereAcqua& d, const QString& m, std::int16_t n, double Twu, float qw) {
        const QString r = QLatin1String(d.refrigerante);
        if (d.condensatore)
            return motore.setCondensatore(r, m, n, d.Te, d.Twi, Twu, qw, d.fluido, 0, true) &&
                   motore.calcoloCondensatore(r, d.Te, 5, d.Tc, 5);
        return motore.setEvaporatore(r, m, n, d.Te, d.Twi, Twu, qw, d.fluido, 0, true) &&
               motore.calcoloEvaporatore(r, d.Te, 5, d.Tc, 5);
    }
    const DatiScambiatore& dati(const DovereAcqua& d) const {
        return d.condensatore ? motore.datiCND() : motore.datiEVAP();
    }
    // The rating's capacity against the heat its flow carries between inlet and outlet, and its
    // flow within the pack's channel-flow window.
    void bilancio(const DovereAcqua& d, const char* caso) {
        const DatiScambiatore& r = dati(d);
        EXPECT_GT(r.Pot, 0) << caso;
        EXPECT_GT(r.qw, 0) << caso;
        EXPECT_NEAR(calore(d.fluido, r.qw, d.Twi, r.Twout), r.Pot, 0.01 * r.Pot) << caso;
        const auto [qwmin, qwmax] = motore.getFinestraCanale(r.codModello);
        EXPECT_GE(r.qw / r.NC, qwmin * (1 - 1e-4)) << caso;
        EXPECT_LE(r.qw / r.NC, qwmax * (1 + 1e-4)) << caso;
    }
};

TEST_P(InviluppoAcqua, OgniModelloCopreIlDovereEIDueModiConcordano) {
    const DovereAcqua& d = GetParam();
    for (const QString& m : kModelli) {
        SCOPED_TRACE(qPrintable(m));
        double precedente = 0;
        for (std::int16_t n : confezioni(m)) {
            SCOPED_TRACE(n);
            // Outlet given: every pack of the model is rated.
            ASSERT_TRUE(valuta(d, m, n, d.Twu, 0));
            bilancio(d, "outlet given");
            const double pot = dati(d).Pot, q = dati(d).qw;
            EXPECT_GT(pot, precedente) << "more plates, more capacity";
            precedente = pot;
            // Its flow typed back gives back its outlet and its capacity.
            ASSERT_TRUE(valuta(d, m, n, 0, float(q / 1000)));
            bilancio(d, "flow given");
            EXPECT_NEAR(dati(d).Twout, d.Twu, 0.05);
            EXPECT_NEAR(dati(d).Pot, pot, 0.01 * pot);
        }
    }
}

TEST_P(InviluppoAcqua, LaPortataNellaFinestraDaPiuCaloreEPiuPerdite) {
    const DovereAcqua& d = GetParam();
    for (const QString& m : kModelli) {
        for (std::int16_t n : {std::int16_t(motore.getMinPiastre(m).toInt()), std::int16_t(60)}) {
            SCOPED_TRACE(qPrintable(m + QStringLiteral(" ") + QString::number(n)));
            const auto [qwmin, qwmax] = motore.getFinestraCanale(m);
            const int nc = numeroCanali(n);
            double potPrec = 0, dpPrec = 0;
            for (float qw : portateFinestra(qwmin, qwmax, nc)) {
                SCOPED_TRACE(qw);
                // Every flow of the window is rated, whatever its pressure drop.
                ASSERT_TRUE(valuta(d, m, n, 0, qw));
                bilancio(d, "flow sweep");
                const DatiScambiatore& r = dati(d);
                EXPECT_GT(r.Pot, potPrec) << "more water, more capacity";
                EXPECT_GT(r.dpw, dpPrec) << "more water, more pressure drop";
                potPrec = r.Pot;
                dpPrec = r.dpw;
                if (d.condensatore) {
                    EXPECT_GT(r.Twout, d.Twi);
                    EXPECT_LT(r.Twout, d.Tc);
                } else {
                    EXPECT_LT(r.Twout, d.Twi);
                    EXPECT_GT(r.Twout, d.Te);
                }
            }
            // Beyond the top of the window the correlations no longer hold: refused.
            EXPECT_FALSE(valuta(d, m, n, 0, float(qwmax * 1.05 * nc / 1000)));
            EXPECT_EQ(dati(d).Pot, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Doveri, InviluppoAcqua, ::testing::ValuesIn(kDoveriAcqua));

TEST_F(Inviluppo, IlPaccoPiuLungoPortaDiPiu) {
    // With the outlet given, a pack carries the heat its plates take at a flow of its channel-flow
    // window, whatever that flow's pressure drop. P30 changes its pressure-drop law above 90
    // plates; its capacity must not change with it (held to a drop, packs of 92 to 110 plates
    // were rated up to 16 % below the 90-plate pack: condenser at 45 degC, 490.6 against 585.7 kW).
    struct Caso {
        bool condensatore;
        double Te, Tc, Twi, Twu;
        std::int16_t corto, lungo;
    };
    const Caso casi[] = {
        {true, 2, 45, 30, 35, 90, 92},  {true, 2, 45, 30, 35, 90, 110}, {true, 2, 50, 35, 40, 90, 92},
        {true, 2, 40, 30, 35, 90, 92},  {false, 2, 40, 12, 7, 90, 92},
    };
    const QString R = QStringLiteral("R410A"), P30 = QStringLiteral("P30");
    auto potenza = [&](const Caso& c, std::int16_t n) {
        if (c.condensatore) {
            EXPECT_TRUE(motore.setCondensatore(R, P30, n, c.Te, c.Twi, c.Twu, 0, 0, 0, true) &&
                        motore.calcoloCondensatore(R, c.Te, 5, c.Tc, 5));
            return double(motore.getPotCND());
        }
        EXPECT_TRUE(motore.setEvaporatore(R, P30, n, c.Te, c.Twi, c.Twu, 0, 0, 0, true) &&
                    motore.calcoloEvaporatore(R, c.Te, 5, c.Tc, 5));
        return double(motore.getPotEVAP());
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 Tc %2, %3 -> %4: %5 / %6 plates")
                         .arg(c.condensatore ? "condenser" : "evaporator")
                         .arg(c.Tc).arg(c.Twi).arg(c.Twu).arg(c.corto).arg(c.lungo).toStdString());
        const double corto = potenza(c, c.corto), lungo = potenza(c, c.lungo);
        EXPECT_GT(corto, 0);
        EXPECT_GT(lungo, corto);
    }
}

// --- desuperheater ----------------------------------------------------------------------------

struct DovereDes {
    const char* refrigerante;
    double Tc, TScarico, Pf, Pa, Twi, Twu;
};

const DovereDes kDoveriDes[] = {
    {"R410A", 50, 90, 100, 35, 40, 45},
    {"R410A", 40, 75, 60, 18, 30, 40},
    {"R134a", 45, 80, 50, 15, 35, 40},
    {"R407C", 50, 95, 200, 70, 45, 50},
};

class InviluppoDes : public Inviluppo, public ::testing::WithParamInterface<DovereDes> {
protected:
    bool valuta(const DovereDes& d, const QString& m, std::int16_t n, double Twu, float qw) {
        const QString r = QLatin1String(d.refrigerante);
        return motore.setDesurriscaldatore(r, m, n, d.Twi, Twu, 0, 0, true, qw) &&
               motore.calcoloDesurriscaldatore(r, d.Tc, d.TScarico, d.Pf, d.Pa);
    }
    // What the gas gives up from the discharge temperature down to Tc, kW: no more can be won.
    double caloreGasMassimo(const DovereDes& d) {
        double ts;
        const double m = (d.Pf + d.Pa) * 860 / (freon.get_DHCond(2, 5, d.Tc, 5, ts) / 4.186);
        return freon.get_DHDes(d.Tc, d.Tc, d.TScarico) / 4.186 * m / 860;
    }
    void bilancio(const DovereDes& d) {
        const DatiScambiatore& r = motore.datiDES();
        EXPECT_GT(r.Pot, 0);
        EXPECT_GT(r.qw, 0);
        EXPECT_NEAR(calore(0, r.qw, d.Twi, r.Twout), r.Pot, 0.01 * r.Pot);
        EXPECT_LE(r.Pot, caloreGasMassimo(d) * 1.001);
        EXPECT_GE(r.Tc1, d.Tc - 0.01);
        EXPECT_LT(r.Tc1, d.TScarico);
        // Both ways keep the flow in the pack's channel-flow window.
        const auto [qwmin, qwmax] = motore.getFinestraCanale(r.codModello);
        EXPECT_GE(r.qw / r.NC, qwmin * (1 - 1e-4));
        EXPECT_LE(r.qw / r.NC, qwmax * (1 + 1e-4));
    }
};

TEST_P(InviluppoDes, IDueModiConcordanoECrescono) {
    const DovereDes& d = GetParam();
    freon.setFreon(QLatin1String(d.refrigerante));
    int accettati = 0;
    for (const QString& m : kModelli) {
        SCOPED_TRACE(qPrintable(m));
        double precedente = 0;
        for (std::int16_t n : confezioni(m)) {
            SCOPED_TRACE(n);
            if (!valuta(d, m, n, d.Twu, 0)) continue;  // a pack too large for the gas: rejected
            ++accettati;
            bilancio(d);
            const double pot = motore.getPotDES(), q = motore.getQwDES(), tg = motore.getTc1DES();
            EXPECT_GE(pot, precedente * (1 - 1e-6)) << "more plates, as much capacity at least";
            precedente = pot;
            ASSERT_TRUE(valuta(d, m, n, 0, float(q / 1000)));
            bilancio(d);
            EXPECT_NEAR(motore.datiDES().Twout, d.Twu, 0.05);
            EXPECT_NEAR(motore.getPotDES(), pot, 0.01 * pot);
            EXPECT_NEAR(motore.getTc1DES(), tg, 0.5);
        }
    }
    EXPECT_GT(accettati, 3);

    // A fixed pack over its flow window: more fluid, never less heat. The gas side limits a
    // desuperheater, so more fluid adds little, less than the search's tolerance (0.5 %) between
    // neighbouring flows. From a flow at which the plates could take 5000 W more than the gas
    // gives up on, every larger flow is rejected too; its pressure drop plays no part.
    const QString m = QStringLiteral("P7");
    const auto [qwmin, qwmax] = motore.getFinestraCanale(m);
    double potPrec = 0, dpPrec = 0, primo = 0;
    bool rifiutata = false;
    for (float qw : portateFinestra(qwmin, qwmax, numeroCanali(30), 17)) {
        SCOPED_TRACE(qw);
        if (!valuta(d, m, 30, 0, qw)) {
            EXPECT_GT(primo, 0) << "the bottom of the window is rated";
            rifiutata = true;
            continue;
        }
        EXPECT_FALSE(rifiutata) << "a flow above a rejected one is rated";
        bilancio(d);
        EXPECT_GT(motore.getPotDES(), potPrec * 0.995);
        EXPECT_GT(motore.getdpwDES(), dpPrec);
        potPrec = motore.getPotDES();
        dpPrec = motore.getdpwDES();
        if (primo == 0) primo = potPrec;
    }
    if (primo < caloreGasMassimo(d) * 0.99) {
        EXPECT_GT(potPrec, primo);
    }
}

INSTANTIATE_TEST_SUITE_P(Doveri, InviluppoDes, ::testing::ValuesIn(kDoveriDes));

TEST_F(Inviluppo, DesurriscaldatoreConUscitaDataNellaFinestraDiPortata) {
    // A small gas heat over a large fluid rise asks the longer packs for flows below their
    // channel-flow window (P7 with 30 plates was listed at 38-66 l/h per channel, a flow that,
    // typed back, was refused): both ways hold the flow to the window.
    const QString R = QStringLiteral("R410A");
    freon.setFreon(R);
    int accettati = 0;
    for (double pf : {60.0, 100.0, 150.0, 200.0}) {
        for (const QString& m : kModelli) {
            const auto [qwmin, qwmax] = motore.getFinestraCanale(m);
            for (int n = motore.getMinPiastre(m).toInt(); n <= motore.getMaxPiastre(m).toInt(); n += 2) {
                SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 Pf %3").arg(m).arg(n).arg(pf)));
                if (!(motore.setDesurriscaldatore(R, m, std::int16_t(n), 35, 50, 0, 0, true, 0) &&
                      motore.calcoloDesurriscaldatore(R, 40, 65, pf, pf * 0.3)))
                    continue;
                ++accettati;
                const DatiScambiatore& r = motore.datiDES();
                EXPECT_GE(r.qw / r.NC, qwmin * (1 - 1e-4));
                EXPECT_LE(r.qw / r.NC, qwmax * (1 + 1e-4));
                EXPECT_TRUE(motore.setDesurriscaldatore(R, m, std::int16_t(n), 35, 0, 0, 0, true, float(r.qw / 1000)) &&
                            motore.calcoloDesurriscaldatore(R, 40, 65, pf, pf * 0.3));
            }
        }
    }
    EXPECT_GT(accettati, 0);
}

// --- water/water ------------------------------------------------------------------------------

struct DovereWW {
    double twi1, twu1, twi2, twu2;  // cold side heats up, hot side cools down
};

const DovereWW kDoveriWW[] = {{25, 30, 35, 30}, {10, 15, 20, 15}, {40, 50, 60, 45}, {5, 8, 12, 9}};

class InviluppoWW : public Inviluppo, public ::testing::WithParamInterface<DovereWW> {};

TEST_P(InviluppoWW, IDueModiConcordanoECrescono) {
    const DovereWW& d = GetParam();
    for (const QString& m : kModelli) {
        SCOPED_TRACE(qPrintable(m));
        double precedente = 0;
        for (std::int16_t n : confezioni(m)) {
            SCOPED_TRACE(n);
            float cap = 0, q1 = 0, q2 = 0;
            double ti1 = d.twi1, tu1 = d.twu1, ti2 = d.twi2, tu2 = d.twu2;
            ASSERT_TRUE(motore.setScambiatoreWW(m, n, 0, 0, true));
            if (!motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0)) {
                EXPECT_GT(motore.datiSWW().vAttacco, 3.1f);  // only the connection limit rejects
                continue;
            }
            const double pot = motore.getPotScambiatoreWW(), qp = motore.getQwScambiatoreWW(0);
            EXPECT_GT(pot, precedente);
            precedente = pot;
            EXPECT_NEAR(calore(0, qp, d.twi1, d.twu1), pot, 0.01 * pot);
            EXPECT_NEAR(calore(0, motore.getQwScambiatoreWW(1), d.twi2, d.twu2), pot, 0.01 * pot);
            // The primary flow typed back gives back the primary outlet.
            float q1b = float(qp), q2b = 0;
            double tu1b = 0, tu2b = d.twu2;
            ASSERT_TRUE(motore.setScambiatoreWW(m, n, 0, 0, true));
            ASSERT_TRUE(motore.calcoloScambiatoreWW(cap, ti1, tu1b, q1b, 0, ti2, tu2b, q2b, 0));
            EXPECT_NEAR(tu1b, d.twu1, 0.05);
            EXPECT_NEAR(motore.getPotScambiatoreWW(), pot, 0.01 * pot);
        }
        // A fixed pack over the primary flow window: more water, more heat, more drop.
        const auto [qwmin, qwmax] = motore.getFinestraCanale(m);
        const std::int16_t n = std::int16_t(motore.getMinPiastre(m).toInt());
        double potPrec = 0, dpPrec = 0;
        for (float qw : portateFinestra(qwmin, qwmax, numeroCanali(n))) {
            SCOPED_TRACE(qw);
            float cap = 0, q1 = qw * 1000, q2 = 0;
            double ti1 = d.twi1, tu1 = 0, ti2 = d.twi2, tu2 = d.twu2;
            ASSERT_TRUE(motore.setScambiatoreWW(m, n, 0, 0, true));
            if (!motore.calcoloScambiatoreWW(cap, ti1, tu1, q1, 0, ti2, tu2, q2, 0)) {
                EXPECT_GT(motore.datiSWW().vAttacco, 3.1f);
                break;
            }
            EXPECT_NEAR(calore(0, q1, d.twi1, tu1), motore.getPotScambiatoreWW(), 0.01 * motore.getPotScambiatoreWW());
            EXPECT_GT(motore.getPotScambiatoreWW(), potPrec);
            EXPECT_GT(motore.getdpwScambiatoreWW(0), dpPrec);
            potPrec = motore.getPotScambiatoreWW();
            dpPrec = motore.getdpwScambiatoreWW(0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Doveri, InviluppoWW, ::testing::ValuesIn(kDoveriWW));

// --- economizer -------------------------------------------------------------------------------

struct DovereEco {
    const char* refrigerante;
    double Te, Tc, TSub;
};

const DovereEco kDoveriEco[] = {{"R410A", 2, 40, 10}, {"R410A", -10, 45, 0}, {"R134a", 5, 50, 20}, {"R407C", 0, 40, 15}};

class InviluppoEco : public Inviluppo, public ::testing::WithParamInterface<DovereEco> {
protected:
    double caloreLiquido(const DovereEco& d, double ql, double TSub) {  // kW
        return freon.get_DHECOLiq(d.Tc, TSub) / 4.186 * ql / 860;
    }
};

TEST_P(InviluppoEco, IDueModiConcordanoECrescono) {
    const DovereEco& d = GetParam();
    const QString r = QLatin1String(d.refrigerante), m = QStringLiteral("P7");
    double precedente = 0;
    int accettati = 0;
    for (std::int16_t n : confezioni(m)) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(motore.setEconomizzatore(r, m, n, true));
        double cap = 0, ql = 0, te = d.Te, ted = d.Te, pe = 0, tc = d.Tc, ts = d.TSub;
        if (!motore.calcoloEconomizzatore(cap, ql, te, ted, pe, tc, ts)) continue;  // beyond 75 kPa
        ++accettati;
        const double pot = motore.getPotECO(), q = motore.getqfLiquidoECO();
        EXPECT_GT(pot, precedente);
        precedente = pot;
        EXPECT_GT(q, 0);
        EXPECT_NEAR(caloreLiquido(d, q, d.TSub), pot, 0.01 * pot);
        // The liquid flow typed back gives back the subcooled temperature.
        ASSERT_TRUE(motore.setEconomizzatore(r, m, n, true));
        double ql2 = q, ts2 = 0;
        te = ted = d.Te;
        pe = 0;
        ASSERT_TRUE(motore.calcoloEconomizzatore(cap, ql2, te, ted, pe, tc, ts2));
        EXPECT_NEAR(ts2, d.TSub, 0.1);
        EXPECT_NEAR(motore.getPotECO(), pot, 0.01 * pot);
    }
    EXPECT_GT(accettati, 2);
}

INSTANTIATE_TEST_SUITE_P(Doveri, InviluppoEco, ::testing::ValuesIn(kDoveriEco));

// --- impossible inputs --------------------------------------------------------------------------

TEST_F(Inviluppo, IngressiImpossibiliRifiutati) {
    const QString R = QStringLiteral("R410A"), P15 = QStringLiteral("P15");
    struct Caso {
        const char* nome;
        std::function<bool()> valuta;
        std::function<double()> potenza;
    };
    auto evap = [&](double Te, double twi, double twu, float qw, std::int16_t fluido = 0,
                    const QString& modello = QStringLiteral("P15")) {
        return motore.setEvaporatore(R, modello, 40, Te, twi, twu, qw, fluido, 0, true) &&
               motore.calcoloEvaporatore(R, Te, 5, 40, 5);
    };
    auto cond = [&](double Tc, double twi, double twu, float qw) {
        return motore.setCondensatore(R, P15, 40, 2, twi, twu, qw, 0, 0, true) &&
               motore.calcoloCondensatore(R, 2, 5, Tc, 5);
    };
    auto des = [&](double Tc, double TScarico, double twi, double twu, float qw) {
        return motore.setDesurriscaldatore(R, P15, 20, twi, twu, 0, 0, true, qw) &&
               motore.calcoloDesurriscaldatore(R, Tc, TScarico, 100, 35);
    };
    auto eco = [&](double cap, double ql, double Tc, double TSub) {
        double te = 2, ted = 2, pe = 0;
        return motore.setEconomizzatore(R, QStringLiteral("P7"), 30, true) &&
               motore.calcoloEconomizzatore(cap, ql, te, ted, pe, Tc, TSub);
    };
    auto ww = [&](double twi1, double twu1, double twi2, double twu2, float q1, std::int16_t fluido1 = 0) {
        float cap = 0, q2 = 0;
        return motore.setScambiatoreWW(P15, 40, 0, 0, true) &&
               motore.calcoloScambiatoreWW(cap, twi1, twu1, q1, fluido1, twi2, twu2, q2, 0);
    };
    auto potEvap = [&] { return double(motore.getPotEVAP()); };
    auto potCond = [&] { return double(motore.getPotCND()); };
    auto potDes = [&] { return double(motore.getPotDES()); };
    auto potEco = [&] { return double(motore.getPotECO()); };
    auto potWW = [&] { return double(motore.getPotScambiatoreWW()); };
    const Caso casi[] = {
        {"evaporator, water entering below Te, flow typed", [&] { return evap(5, 4, 0, 10); }, potEvap},
        {"evaporator, water heating up", [&] { return evap(2, 7, 12, 0); }, potEvap},
        {"evaporator, outlet below Te", [&] { return evap(8, 12, 7, 0); }, potEvap},
        {"evaporator, flow above the window", [&] { return evap(2, 12, 0, 200); }, potEvap},
        {"evaporator, flow below the window", [&] { return evap(2, 12, 0, 0.5f); }, potEvap},
        {"condenser, water entering above Tc, flow typed", [&] { return cond(40, 42, 0, 10); }, potCond},
        {"condenser, water cooling down", [&] { return cond(40, 35, 30, 0); }, potCond},
        {"condenser, outlet above Tc", [&] { return cond(40, 30, 41, 0); }, potCond},
        {"desuperheater, water cooling down", [&] { return des(50, 90, 45, 40, 0); }, potDes},
        {"desuperheater, discharge below Tc", [&] { return des(50, 45, 40, 45, 0); }, potDes},
        {"desuperheater, flow above the window", [&] { return des(50, 90, 40, 0, 200); }, potDes},
        {"economizer, liquid above Tc", [&] { return eco(10, 0, 40, 45); }, potEco},
        {"economizer, Tc within 2 K of Te", [&] { return eco(10, 0, 3, 2); }, potEco},
        {"economizer, negative liquid flow", [&] { return eco(0, -500, 40, 10); }, potEco},
        {"water/water, hot side colder", [&] { return ww(35, 40, 25, 30, 0); }, potWW},
        {"water/water, cold outlet above the hot inlet", [&] { return ww(25, 36, 35, 30, 0); }, potWW},
        {"water/water, primary flow above the window", [&] { return ww(25, 0, 35, 30, 200000); }, potWW},
        // Water, and each glycol, below its freezing point (it rated water 4 -> -1 degC at Te -8).
        {"evaporator, water leaving below 0", [&] { return evap(-8, 4, -1, 0); }, potEvap},
        {"evaporator, water entering at 0 cooled below it", [&] { return evap(-8, 0, 0, 2); }, potEvap},
        {"evaporator, glycol 30 % leaving below -14", [&] { return evap(-22, -10, -15, 0, kGlicole30); }, potEvap},
        {"condenser, water entering below 0", [&] { return cond(40, -2, 5, 0); }, potCond},
        {"desuperheater, water entering below 0", [&] { return des(50, 90, -2, 10, 0); }, potDes},
        {"water/water, cold side entering below 0", [&] { return ww(-2, 3, 12, 7, 0); }, potWW},
        {"water/water, hot water cooled below 0 by glycol", [&] { return ww(-5, -2, 5, -1, 0, kGlicole30); }, potWW},
        // A typed flow only just beyond either end of the pack's window (P7 with 40 plates: 20
        // channels of 70-1230 l/h).
        {"evaporator, flow just above the window", [&] { return evap(2, 12, 0, 24.7f, 0, QStringLiteral("P7")); }, potEvap},
        {"evaporator, flow just below the window", [&] { return evap(2, 12, 0, 1.39f, 0, QStringLiteral("P7")); }, potEvap},
    };
    for (const Caso& c : casi) {
        EXPECT_FALSE(c.valuta()) << c.nome;
        EXPECT_EQ(c.potenza(), 0) << c.nome;
    }
    // Within the window a typed flow is rated whatever its drop, which the rating reports: 16
    // m3/h through 40 plates of P7 at the law's 200 kPa and more.
    for (float qw : {1.41f, 16.0f, 24.5f}) {
        SCOPED_TRACE(qw);
        EXPECT_TRUE(evap(2, 12, 0, qw, 0, QStringLiteral("P7")));
        EXPECT_GT(motore.getPotEVAP(), 0);
        EXPECT_NEAR(motore.getdpwEVAP(), perditaCaricoAcqua(QStringLiteral("P7"), 40, 20, qw), 0.1 * motore.getdpwEVAP());
    }
    // Near the freezing point, and glycol below 0 degC, still rated.
    EXPECT_TRUE(evap(-8, 5, 0.5, 0));
    EXPECT_TRUE(evap(-22, -8, -12, 0, kGlicole30));
}

}  // namespace
