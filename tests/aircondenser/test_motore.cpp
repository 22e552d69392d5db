// The axial-condenser engine on the fixture catalogue: correction factor, heat to reject from the
// evaporator capacity, circuits, input checks and the selection run.
#include "FixtureCondensatori.h"

#include "aircondenser/CondAssiali.h"
#include "shell/clsSel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace aircondenser;

namespace {

// The default compressor name for circuito(); the checks accept it, since singolo(50) passes
// controlliCA, and the circuit table and buffer tests compare stored compressor names against it.
const QString kErmetico = QStringLiteral("Hermetic reciprocating");
// A second compressor name the checks accept when paired with R134a.
const QString kVite = QStringLiteral("Screw");

// Builds one circuit row with defaults of tc 40 and ts 65, a superheat of 25 K, on R22 with the
// hermetic compressor. Only qcKW gives its heat; qeKW and te keep RigaCircuito's defaults unless a
// test sets them.
RigaCircuito circuito(float qcKW, float tc = 40, float ts = 65, const QString& ref = QStringLiteral("R22"),
                      const QString& comp = kErmetico)
{
    RigaCircuito c;
    c.compressore = comp;
    c.refrigerante = ref;
    c.tc = tc;
    c.ts = ts;
    c.qcKW = qcKW;
    return c;
}

// A single-circuit input with all five model types ticked. Air, altitude, margin and distance keep
// IngressoCA's defaults; the cases below rely on the air being 25 degC (tc 40 gives tc − ta = 15,
// so K = 1).
IngressoCA singolo(float qcKW)
{
    IngressoCA in;
    in.singolo = circuito(qcKW);
    in.tipi = {true, true, true, true, true};
    return in;
}

// The fixture builds the catalogue program, optionally replacing named tables with CSV text, and
// an engine bound to that program's context.
class Motore : public ::testing::Test {
protected:
    // The engine's database is opened in the body, so both members are already built when it runs.
    explicit Motore(const QMap<QString, QString>& modifiche = {}) : programma(modifiche) { motore.apriDB_CND(); }
    testcnd::ProgrammaCondensatori programma;
    // Declared after programma on purpose: members are built in declaration order, so the context
    // already exists when the engine takes it.
    CondAssiali motore{programma.ctx()};
    shell::clsSel& sel() { return *programma.ctx().objSel; }

    /** The listed models in grid order as "code price". */
    QStringList elenco()
    {
        QStringList l;
        for (int i = 0; i < sel().nSel; ++i) {
            // The i* accessors read whichever row CurIndex points at, so the index must be moved
            // before each read.
            sel().CurIndex = i;
            l << sel().iSiglaCompleta() + QLatin1Char(' ') + QString::number(sel().iListino());
        }
        return l;
    }
};

TEST_F(Motore, CorrectionFactorFollowsTheTables) {
    struct Caso {
        float ta, tc, alt;
        int ic, ir;
        float k;
    };
    // Each case is air, condensing temperature, altitude, compressor column, refrigerant column
    // and expected K. For example ta 25, tc 35 gives 15/(35 − 25) = 1.5. A tc equal to ta, an air
    // or altitude outside the tables, or compressor index −1 must give 0 rather than a division or
    // an out-of-range read.
    for (const Caso c : {Caso{25, 40, 0, 0, 0, 1.0f},  // every factor 1: exactly 1
                         {25, 35, 0, 0, 0, 1.5f},       // 15/(tc − ta)
                         {25, 40, 500, 0, 0, 1.1f},     // altitude interpolated
                         {25, 40, 0, 3, 1, 1.155f},     // compressor and refrigerant columns
                         {0, 15, 0, 0, 0, 0.9f},        // air temperature at the table's first name
                         {25, 25, 0, 0, 0, 0.0f},       // tc = ta: no division, no factor
                         {51, 66, 0, 0, 0, 0.0f},       // air above the table
                         {25, 40, 1001, 0, 0, 0.0f},    // altitude above the table
                         {25, 40, 0, -1, 0, 0.0f}}) {   // unknown compressor
        SCOPED_TRACE(QStringLiteral("ta %1 tc %2 alt %3 ic %4").arg(c.ta).arg(c.tc).arg(c.alt).arg(c.ic).toStdString());
        EXPECT_NEAR(motore.getFattoreCorrezione(c.ta, c.tc, c.alt, c.ic, c.ir), c.k, 1e-5);
    }
}

TEST_F(Motore, HeatToRejectInterpolatesInTeThenInTc) {
    struct Caso {
        float te, tc, qc;
    };
    // Qe is 100 kW in every case, so each expected Qc is 100000 times the factor interpolated
    // first across the te columns, then between the tc rows (1.3 gives 130000). Anything outside
    // the columns or rows gives 0.
    for (const Caso c : {Caso{-10, 30, 130000},  // first row
                         {-5, 35, 130000},        // mean of 1.25 and 1.35
                         {0, 50, 145000},         // last row as the upper one
                         {10, 40, 120000},        // last te column
                         {-10.1f, 40, 0},         // te outside the columns
                         {0, 29.9f, 0},           // tc below the first row
                         {0, 50.1f, 0}}) {        // tc above the last row
        SCOPED_TRACE(QStringLiteral("te %1 tc %2").arg(c.te).arg(c.tc).toStdString());
        EXPECT_NEAR(motore.getQcDaQe(100000, c.te, c.tc), c.qc, 0.5);
    }
}

class MotoreUnaRiga : public Motore {
protected:
    // Replaces C1 with a table holding a single tc row, 40.
    MotoreUnaRiga() : Motore({{QStringLiteral("C1"), QStringLiteral("TC,-10,0,10\n40,1.4,1.3,1.2\n")}}) {}
};

TEST_F(MotoreUnaRiga, ATableOfOneRowGivesNothing) {
    // Even at its exact tc there is no second row to interpolate toward, so the result is 0 rather
    // than 140000.
    EXPECT_EQ(motore.getQcDaQe(100000, 0, 40), 0);
}

TEST_F(Motore, CircuitsWeighTheirTemperaturesByTheirHeat) {
    IngressoCA in;
    in.multiCircuito = true;
    // Worked weights: Q = 50 + 30 = 80 kW, tcm = (50·40 + 30·48)/80 = 43, and tsm = (50·65 +
    // 30·73)/80 = 68.
    in.circuiti = {circuito(50, 40, 65), circuito(30, 48, 73)};
    EsitoSelezione e = motore.calcoloCondAssiali(in);
    EXPECT_FLOAT_EQ(e.Q, 80000);
    EXPECT_FLOAT_EQ(e.tcm, 43);
    EXPECT_FLOAT_EQ(e.tsm, 68);
    EXPECT_EQ(motore.numeroCircuiti(), 2);
    // Circuit 2's factor is 15/(48 − 25) with the default 25 degC air.
    EXPECT_NEAR(motore.circuitiCA[1].KCorr, 15.0f / 23.0f, 1e-6);
    EXPECT_EQ(motore.circuitiCA[0].Compressore, kErmetico);
    // A circuit given by Qe and te takes its heat from the table.
    RigaCircuito perQe = circuito(0);
    perQe.qeKW = 100;
    perQe.te = -10;
    // perQe has qcKW 0, so its PCond comes from Qe 100 kW at te −10 and tc 40 through the C1
    // table: 140000 W.
    motore.caricaCircuitiDaGriglia(25, 0, {perQe});
    EXPECT_NEAR(motore.circuitiCA[0].PCond, 140000, 1);
}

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
        // limite holds the limit plus tolerance, and the 4 taken off is the tolerance these cases
        // assume. The effective cut-off is therefore c.limite: 58 drops S.C and 30 drops
        // everything.
        in.limiteSonoro = c.limite - 4;
        in.orizzontale = c.orizzontale;
        EsitoSelezione e = motore.calcoloCondAssiali(in);
        EXPECT_EQ(elenco(), c.atteso);
        EXPECT_EQ(e.n, c.atteso.size());
        // A message is expected only when nothing is listed; a non-empty list must report 0.
        EXPECT_EQ(e.messaggio, c.atteso.isEmpty() ? int(MsgNessunModello) : 0);
    }
}

TEST_F(Motore, CandidateRowsCarryReserveLevelsAndSeries) {
    IngressoCA in = singolo(50);
    in.margine = 20;
    motore.calcoloCondAssiali(in);
    ASSERT_EQ(sel().nSel, 4);
    // About 31.35 dB, so each Lp is round(Lw − 31.35).
    const float surface = 10 * std::log10(1365.0f);
    struct Atteso {
        const char* sigla;
        float potenza, ris, lw;
    };
    // Reserves are the percentage over the 50 kW asked: S.A 40 → −20, XNODOT 52 → 4, S.C 65 → 30.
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
    sel().CurIndex = 0;
    // Row 0 is S.B, whose code splits at the dot into series S and model B.
    EXPECT_EQ(sel().iSerie(), QStringLiteral("S"));
    EXPECT_EQ(sel().iModello(), QStringLiteral("B"));
}

TEST_F(Motore, SoundLimitIsInclusiveAndComesFirst) {
    IngressoCA in = singolo(50);
    in.tipi = {true, false, false, false, false};
    // With no tolerance the limit is compared exactly, so the boundary cases below sit right on
    // S.B's level.
    in.tolleranza = 0;
    // S.B's sound pressure at 10 m.
    auto modelli = motore.db().openTable(QStringLiteral("DatiTec"));
    modelli->setIndex(QStringLiteral("PrimaryKey"));
    // The table is positioned on S.B's record before being handed to the sound correction.
    modelli->seek(QStringLiteral("="), QStringLiteral("S.B"));
    const float lp = 85 + getCorrezioneSonora(*programma.ctx().rsDistanza, *modelli, 0, 10, true);
    in.limiteSonoro = lp;
    motore.calcoloCondAssiali(in);
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("S.B 900")});
    // 0.1 dB below S.B's own level refuses it, so the limit is inclusive only at equality.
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
        // Just a distinct label per case, built from ts and altitude.
        SCOPED_TRACE(c.ts * 100 + c.alt);
        IngressoCA in = singolo(50);
        in.singolo.tc = c.tc;
        in.singolo.ts = c.ts;
        in.altitudine = c.alt;
        // A 30 % margin keeps S.A, 20 % under the 50 kW, in the list for every case.
        in.margine = 30;
        in.tipi = {true, false, false, false, false};
        motore.calcoloCondAssiali(in);
        bool trovato = false;
        for (int i = 0; i < sel().nSel; ++i) {
            sel().CurIndex = i;
            if (sel().iSiglaCompleta() == QLatin1String("S.A")) {
                trovato = true;
                // iPotenza is in kW, so the expected W are divided by 1000.
                EXPECT_NEAR(sel().iPotenza(), c.qeffA / 1000, 0.05);
            }
        }
        EXPECT_TRUE(trovato);
    }
}

TEST_F(Motore, PricesFollowTheCurrency) {
    // The exchange rate multiplies list prices: S.B's 900 becomes 990.
    programma.ctx().cambio = 1.1;
    IngressoCA in = singolo(50);
    in.tipi = {true, false, false, false, false};
    motore.calcoloCondAssiali(in);
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("S.B 990")});
}

TEST_F(Motore, ChecksGatherEveryFault) {
    struct Caso {
        const char* nome;
        IngressoCA in;
        int ultimo;        // last numbered message
        QString contiene;  // a piece of the gathered text
    };
    auto multi = [](std::vector<RigaCircuito> c) {
        IngressoCA in;
        in.multiCircuito = true;
        in.circuiti = std::move(c);
        return in;
    };
    IngressoCA lontano = singolo(50);
    lontano.distanza = 101;
    IngressoCA senzaQc = singolo(0);
    IngressoCA tcTa = singolo(50);
    // tc 25 equals the default air; ts 50 keeps the usual 25 K of superheat, so only the
    // temperature check fails.
    tcTa.singolo.tc = 25;
    tcTa.singolo.ts = 50;
    IngressoCA sottoAria = singolo(50);
    sottoAria.tAria = 30;
    sottoAria.singolo.tc = 25;
    // Air 30: the first circuit (45 degC) passes and only circuit 2 (20 degC) should be named.
    IngressoCA caldo = multi({circuito(50, 45, 70), circuito(10, 20, 50)});
    caldo.tAria = 30;
    IngressoCA freddo = singolo(50);
    freddo.tAria = -1;
    IngressoCA alto = singolo(50);
    alto.altitudine = 1200;
    // 52 circuits, one more than the 51 the message names.
    std::vector<RigaCircuito> troppi(52, circuito(10));
    const QList<Caso> casi{
        {"distance beyond the table", lontano, MsgDistanza, QStringLiteral("distance")},
        {"no heat to reject", senzaQc, MsgNessunCircuito, QStringLiteral("heat to reject")},
        {"tc equal to the air", tcTa, MsgTcNonSopraTa, QStringLiteral("must be above the air")},
        {"tc below the air", sottoAria, MsgTcNonSopraTa, QStringLiteral("must be above the air")},
        {"air below the factor table", freddo, MsgFuoriTabelle, QStringLiteral("correction tables")},
        {"altitude above the factor table", alto, MsgFuoriTabelle, QStringLiteral("correction tables")},
        {"circuit 2 without Qc", multi({circuito(10), circuito(0)}), MsgQcMancante,
         QStringLiteral("missing in circuit 2")},
        {"circuit 1 discharge too cold", multi({circuito(10, 40, 50)}), 0, QStringLiteral("1. The discharge-gas")},
        {"unknown compressor", multi({circuito(10), circuito(10, 40, 65, QStringLiteral("R22"), QStringLiteral("Rotary"))}),
         MsgCompressore, QStringLiteral("Compressor type not in the list 2")},
        {"unknown refrigerant", singolo(0) /* replaced below */, MsgRefrigerante, QStringLiteral("Refrigerant not")},
        {"circuit at the air temperature", multi({circuito(10, 25, 50)}), MsgTcNonSopraTa,
         QStringLiteral("1. The condensing temperature must be above the air")},
        // Air 30 degC: the first circuit (45 degC) is sound, the second (20 degC) is named.
        {"circuit 2 below the air", caldo, MsgTcNonSopraTa, QStringLiteral("2. The condensing temperature must be above")},
        {"no circuit", multi({}), MsgNessunCircuito, QString()},
        {"52 circuits", multi(troppi), MsgTroppiCircuiti, QStringLiteral("51")},
    };
    // Taken by value so the refrigerant case can have its input replaced without touching the
    // list.
    for (Caso c : casi) {
        SCOPED_TRACE(c.nome);
        // The placeholder singolo(0) is swapped for a circuit on R12, which the checks must refuse
        // by refrigerant.
        if (c.ultimo == MsgRefrigerante) c.in = multi({circuito(10, 40, 65, QStringLiteral("R12"))});
        const EsitoControlli e = motore.controlliCA(c.in);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.ultimoNumero, c.ultimo) << e.testo.toStdString();
        EXPECT_TRUE(e.testo.contains(c.contiene)) << e.testo.toStdString();
        // A refused input runs nothing.
        sel().nSel = 0;
        EXPECT_EQ(motore.calcoloCondAssiali(c.in).n, 0);
    }
    EXPECT_TRUE(motore.controlliCA(singolo(50)).ok);
    EXPECT_TRUE(motore.controlliCA(multi({circuito(10), circuito(20, 45, 70, QStringLiteral("R134a"), kVite)})).ok);
}

TEST_F(Motore, NoTypeTickedLeavesTheBufferAlone) {
    motore.svuotaBuffer();
    // aggiungiBuffer returns the new row's key N, checked below to be unchanged.
    const int n = motore.aggiungiBuffer(circuito(12), 0);
    IngressoCA in = singolo(50);
    in.tipi = {false, false, false, false, false};
    EXPECT_EQ(motore.calcoloCondAssiali(in).messaggio, MsgNessunModello);
    const auto righe = motore.leggiBuffer();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].N, n);
    EXPECT_FLOAT_EQ(righe[0].circuito.qcKW, 12);
}

TEST_F(Motore, SingleCircuitRunRewritesTheBuffer) {
    motore.svuotaBuffer();
    motore.aggiungiBuffer(circuito(12), 0);
    motore.aggiungiBuffer(circuito(13), 0);
    // A single-circuit run replaces both buffer rows with one row built from the input's 50 kW
    // circuit.
    motore.calcoloCondAssiali(singolo(50));
    const auto righe = motore.leggiBuffer();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_FLOAT_EQ(righe[0].circuito.qcKW, 50);
    EXPECT_EQ(righe[0].circuito.compressore, kErmetico);
    // The buffer of a re-opened offer fills the circuit table the same way.
    motore.svuotaBuffer();
    motore.aggiungiBuffer(circuito(50, 40, 65), 0);
    motore.aggiungiBuffer(circuito(30, 48, 73), 0);
    // PCond is stored in W, so circuit 2's 30 kW reads 30000.
    motore.caricaCircuitiDaBuffer(25, 0);
    EXPECT_EQ(motore.numeroCircuiti(), 2);
    EXPECT_FLOAT_EQ(motore.circuitiCA[1].PCond, 30000);
    EXPECT_TRUE(motore.eliminaBuffer(motore.leggiBuffer()[0].N));
    // Deleting an existing key returns true; an unknown key returns false.
    EXPECT_FALSE(motore.eliminaBuffer(999));
}

}  // namespace

namespace {

TEST_F(Motore, CircuitsOnTheModelShownSettleBelowTheirCondensingTemperature) {
    motore.svuotaBuffer();
    IngressoCA in;
    in.multiCircuito = true;
    in.tAria = 30;
    in.circuiti = {circuito(48, 45, 70), circuito(12.34f, 50, 75)};
    // The rows are buffered before the run so that risultatiCircuiti can write tcEff, qcEff and de
    // back into them, as read below.
    for (const RigaCircuito& c : in.circuiti) motore.aggiungiBuffer(c, 0);
    motore.calcoloCondAssiali(in);
    // A model with 25 % more capacity than the 60.34 kW asked.
    const float q = 60.34f, qEff = q * 1.25f;
    // The model rejects 75.425 kW against 60.34 asked, a ratio of 1.25. Circuit 1: 48 → 60 kW,
    // tcEff = 30 + 15/1.25 = 42. Circuit 2: 12.34 → 15.425 kW, tcEff = 46.
    const auto r = motore.risultatiCircuiti(qEff, q, in.tAria);
    ASSERT_EQ(r.size(), 2u);
    struct Atteso {
        float qcEff, tcEff, de, du;
    };
    // tcEff = ta + (tc − ta)/1.25; the connections from the column before the first name >= Qc.
    const Atteso attesi[] = {{60, 30 + 15 / 1.25f, 35, 28}, {12.34f * 1.25f, 30 + 20 / 1.25f, 28, 22}};
    const auto buffer = motore.leggiBuffer();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r[i].qcEffKW, attesi[i].qcEff, 1e-3);
        EXPECT_NEAR(r[i].tcEff, attesi[i].tcEff, 1e-4);
        EXPECT_EQ(r[i].de, attesi[i].de);
        EXPECT_EQ(r[i].du, attesi[i].du);
        EXPECT_NEAR(buffer[i].tcEff, attesi[i].tcEff, 1e-4);
        EXPECT_NEAR(buffer[i].qcEff, attesi[i].qcEff, 1e-3);
        EXPECT_EQ(buffer[i].de, attesi[i].de);
        // Energy: each circuit at its effective temperature rejects exactly what it asked.
        EXPECT_NEAR(r[i].qcEffKW * (r[i].tcEff - in.tAria) / (r[i].tc - in.tAria), r[i].qcKW, 1e-3);
    }
    // Exactly at a column's name: the column before it; above every column: no size.
    float d = 0;
    // 50000 sits exactly on a column name, so the column before it gives 28. 100001 lies past
    // every column, so no diameter is given and false is returned.
    ASSERT_TRUE(motore.diametroCollettore(50000, 0, &d));
    EXPECT_EQ(d, 28);
    EXPECT_FALSE(motore.diametroCollettore(100001, 0, &d));
}

}  // namespace
