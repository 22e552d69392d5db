// The axial-condenser selection run on the fixture catalogue: capacity window, sound limit,
// types, prices, reserve and the operating point.
#include "FixtureCondensatori.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace aircondenser;
using namespace testcnd;

namespace {

TEST_F(Motore, SelectionWindowSoundTypesAndPrices) {
    // Q = 50 kW, K = 1, superheat 25 K: Qeff = QT. Lp = LS − 31.35 at 10 m in a free field.
    struct Caso {
        const char* nome;
        std::array<bool, 5> tipi;
        float margine;
        float limite;  // limit + tolerance
        bool orizzontale;
        QStringList atteso;
    };
    const QList<Caso> casi{
        {"all types, margin 5", {true, true, true, true, true}, 5, 82, true,
         {"S.B 900", "XNODOT 1200", "S.C 1500"}},
        {"margin 20 takes S.A at exactly -20 %", {true, true, true, true, true}, 20, 82, true,
         {"S.B 900", "S.A 1000", "XNODOT 1200", "S.C 1500"}},
        {"vertical air flow prices the V rows", {true, true, true, true, true}, 5, 82, false,
         {"S.B 950", "XNODOT 1300", "S.C 1600"}},
        {"type 0 only", {true, false, false, false, false}, 5, 82, true, {"S.B 900"}},
        {"sound limit passes S.C over", {true, true, true, true, true}, 5, 58, true, {"S.B 900", "XNODOT 1200"}},
        {"nothing quiet enough", {true, true, true, true, true}, 5, 30, true, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        IngressoCA in = singolo(50);
        in.tipi = c.tipi;
        in.margine = c.margine;
        // The case's value already includes the tolerance, so 4 is taken off here for the run to
        // add back.
        in.limiteSonoro = c.limite - 4;
        in.orizzontale = c.orizzontale;
        EsitoSelezione e = motore.calcoloCondAssiali(in);
        EXPECT_EQ(elenco(), c.atteso);
        EXPECT_EQ(e.n, c.atteso.size());
        // A non-empty list carries message 0.
        EXPECT_EQ(e.messaggio, c.atteso.isEmpty() ? int(MsgNessunModello) : 0);
    }
}

TEST_F(Motore, CandidateRowsCarryReserveLevelsAndSeries) {
    IngressoCA in = singolo(50);
    in.margine = 20;
    motore.calcoloCondAssiali(in);
    ASSERT_EQ(sel().nSel, 4);
    // The 1365 m² measuring surface gives 31.35 dB. For S.B, Lp = round(85 − 31.35) = 54.
    const float surface = 10 * std::log10(1365.0f);
    struct Atteso {
        const char* sigla;
        float potenza, ris, lw;
    };
    // Reserve is (capacity − 50)/50 in percent. For example, S.A at 40 gives −20, XNODOT at 52
    // gives 4, and S.C at 65 gives 30.
    for (const Atteso a : {Atteso{"S.B", 50, 0, 85}, {"S.A", 40, -20, 80}, {"XNODOT", 52, 4, 70}, {"S.C", 65, 30, 90}}) {
        SCOPED_TRACE(a.sigla);
        int i = 0;
        while (i < sel().nSel && (sel().CurIndex = i, sel().iSiglaCompleta() != QLatin1String(a.sigla))) ++i;
        ASSERT_LT(i, sel().nSel);
        EXPECT_FLOAT_EQ(sel().iPotenza(), a.potenza);
        EXPECT_FLOAT_EQ(sel().iRis(), a.ris);
        EXPECT_FLOAT_EQ(sel().iLw(), a.lw);
        EXPECT_FLOAT_EQ(sel().iLp(), std::round(a.lw - surface));
    }
    // Row 0 is S.B. Its name splits at '.' into series "S" and model "B".
    sel().CurIndex = 0;
    EXPECT_EQ(sel().iSerie(), QStringLiteral("S"));
    EXPECT_EQ(sel().iModello(), QStringLiteral("B"));
}

TEST_F(Motore, SoundLimitIsInclusiveAndComesFirst) {
    IngressoCA in = singolo(50);
    in.tipi = {true, false, false, false, false};
    // With a tolerance of 0, limiteSonoro alone is the threshold. Matching S.B's own level exactly
    // still lists it, and 0.1 dB less lists nothing.
    in.tolleranza = 0;
    // S.B's sound pressure at 10 m.
    auto modelli = motore.db().openTable(QStringLiteral("DatiTec"));
    modelli->setIndex(QStringLiteral("PrimaryKey"));
    modelli->seek(QStringLiteral("="), QStringLiteral("S.B"));
    const float lp = 85 + getCorrezioneSonora(*aircondenser::statoRunCA(programma.ctx()).rsDistanza, *modelli, 0, 10, true);
    in.limiteSonoro = lp;
    motore.calcoloCondAssiali(in);
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("S.B 900")});
    in.limiteSonoro = lp - 0.1f;
    EXPECT_EQ(motore.calcoloCondAssiali(in).n, 0);
    // With reverberation the same model is 3 dB louder.
    in.limiteSonoro = lp + 2.9f;
    in.riverbero = true;
    EXPECT_EQ(motore.calcoloCondAssiali(in).n, 0);
}

TEST_F(Motore, SuperheatAndOperatingPointMoveTheCapacity) {
    struct Caso {
        float tc, ts, alt;
        float qeffA;  // S.A (QT 40 kW) at Q = 50 kW
    };
    // KSurr 0.01: 10 K more superheat is +10 %; tc 45 gives 20/15 of the capacity; 500 m ÷ 1.1.
    for (const Caso c : {Caso{40, 65, 0, 40000}, {40, 75, 0, 44000}, {45, 70, 0, 40000 * 20.0f / 15.0f},
                         {40, 65, 500, 40000 / 1.1f}}) {
        SCOPED_TRACE(c.ts * 100 + c.alt);
        IngressoCA in = singolo(50);
        in.singolo.tc = c.tc;
        in.singolo.ts = c.ts;
        in.altitudine = c.alt;
        // A margin of 30 keeps S.A's lowest capacity, 36.4 kW (−27 %), inside the window.
        in.margine = 30;
        in.tipi = {true, false, false, false, false};
        motore.calcoloCondAssiali(in);
        bool trovato = false;
        for (int i = 0; i < sel().nSel; ++i) {
            sel().CurIndex = i;
            if (sel().iSiglaCompleta() == QLatin1String("S.A")) {
                trovato = true;
                // iPotenza is in kW, so the expected capacity in W is divided by 1000.
                EXPECT_NEAR(sel().iPotenza(), c.qeffA / 1000, 0.05);
            }
        }
        EXPECT_TRUE(trovato);
    }
}

TEST_F(Motore, PricesFollowTheCurrency) {
    // An exchange rate of 1.1 scales S.B's list price from 900 to 990.
    programma.ctx().cambio = 1.1;
    IngressoCA in = singolo(50);
    in.tipi = {true, false, false, false, false};
    motore.calcoloCondAssiali(in);
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("S.B 990")});
}

}  // namespace
