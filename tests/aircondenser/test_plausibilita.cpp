// The bundled catalogue judged as an engineer would: capacity against the temperature
// difference, the fans and the altitude; heat rejection ratios; sound at a distance; prices;
// whole runs over the catalogue at the edges of what a user can type.
#include "aircondenser/CondAssiali.h"
#include "shell/clsSel.h"

#include "ProgrammaAvviato.h"
#include "aircondenser/StatoRunCA.h"

#include <gtest/gtest.h>

#include <QMap>

#include <cmath>

using namespace aircondenser;

namespace {

// Each test gets a started program and a CondAssiali engine built on its context. The constructor
// calls apriDB_CND before the test body runs, so every test reads the catalogue tables through
// motore.db().
class Catalogo : public ::testing::Test {
protected:
    Catalogo() { motore.apriDB_CND(); }
    // programma must stay declared above motore. Members are built in declaration order, and
    // motore's initializer already reads programma.ctx().
    testsupport::ProgrammaAvviato programma{true, 1, aircondenser::apriDistanze};
    CondAssiali motore{programma.ctx()};
    // calcoloCondAssiali fills this selection list. A test sets CurIndex to a row and then reads
    // that row through the i* getters.
    shell::clsSel& sel() { return *programma.ctx().objSel; }
};

TEST_F(Catalogo, CapacityFollowsTheTemperatureDifferenceAndFallsWithAltitude) {
    // Later loops cover every compressor and refrigerant column, so these counts are taken once
    // from the engine.
    const int nComp = motore.compressori().size();
    const int nRef = motore.refrigeranti().size();
    ASSERT_GE(nComp, 4);
    EXPECT_EQ(motore.refrigeranti(), (QStringList{"R22", "R134a", "R404A", "R407C", "R410A", "R507"}));
    for (int ic = 0; ic < nComp; ++ic)
        for (int ir = 0; ir < nRef; ++ir)
            for (float ta : {-20.0f, 0.0f, 25.0f, 35.0f, 50.0f}) {
                SCOPED_TRACE(QStringLiteral("ic %1 ir %2 ta %3").arg(ic).arg(ir).arg(ta).toStdString());
                // capacity ~ 1/K: proportional to tc − ta
                const float k10 = motore.getFattoreCorrezione(ta, ta + 10, 0, ic, ir);
                // The factor goes as 1/(tc − ta). For example, 10, 15 and 20 K give k10/k15 =
                // 15/10 = 1.5 and k15/k20 = 20/15 ≈ 1.333.
                const float k15 = motore.getFattoreCorrezione(ta, ta + 15, 0, ic, ir);
                const float k20 = motore.getFattoreCorrezione(ta, ta + 20, 0, ic, ir);
                ASSERT_GT(k10, 0);
                EXPECT_NEAR(k15 / k20, 20.0 / 15.0, 1e-5);
                EXPECT_NEAR(k10 / k15, 1.5, 1e-5);
                // every factor of the tables stays near 1
                EXPECT_GT(k15, 0.85);
                EXPECT_LT(k15, 1.2);
                // anterior starts at the sea-level factor, so the first altitude step must already
                // rise above it. Each later step must rise above the one before.
                float anterior = k15;
                for (float alt : {500.0f, 1000.0f, 2000.0f, 3000.0f, 4000.0f}) {
                    const float k = motore.getFattoreCorrezione(ta, ta + 15, alt, ic, ir);
                    EXPECT_GT(k, anterior) << alt;
                    anterior = k;
                }
            }
    // The published altitude points: about ×0.977 at 600 m and ×0.843 at 3000 m.
    const float k0 = motore.getFattoreCorrezione(25, 40, 0, 0, 0);
    // k0 is 1, so the factor at 600 m must be about 1/0.977 ≈ 1.024, and at 3000 m about 1/0.843 ≈
    // 1.186.
    EXPECT_NEAR(k0 / motore.getFattoreCorrezione(25, 40, 600, 0, 0), 0.977, 0.005);
    EXPECT_NEAR(k0 / motore.getFattoreCorrezione(25, 40, 3000, 0, 0), 0.843, 0.005);
    // Rating point: R22, 25 °C, sea level, 15 K is the catalogue capacity.
    EXPECT_NEAR(k0, 1.0, 1e-6);
}

TEST_F(Catalogo, HeatRejectionRatioGrowsWithLiftInThePublishedRange) {
    for (float te : {-40.0f, -25.0f, -10.0f, 0.0f, 10.0f}) {
        // anterior is reset for each te. The first tc of a row only needs a ratio above 0; after
        // that, the ratio must rise strictly with tc.
        float anterior = 0;
        for (float tc : {27.5f, 35.0f, 40.0f, 45.0f, 52.5f, 60.0f}) {
            const float r = motore.getQcDaQe(1000, te, tc) / 1000;
            SCOPED_TRACE(QStringLiteral("te %1 tc %2 ratio %3").arg(te).arg(tc).arg(r).toStdString());
            EXPECT_GT(r, anterior);
            EXPECT_GT(r, 1.05);
            EXPECT_LT(r, 1.9);
            // At the same tc, an evaporating temperature 5 K higher must reject less heat per unit
            // of evaporator capacity.
            EXPECT_LT(motore.getQcDaQe(1000, te + 5, tc), r * 1000);
            anterior = r;
        }
    }
    // A medium-temperature duty sits in the published 1.2-1.5.
    const float r = motore.getQcDaQe(1, -10, 40);
    EXPECT_GT(r, 1.2);
    EXPECT_LT(r, 1.5);
}

TEST_F(Catalogo, ModelsAreCoherentWithTheirFansAirAndPrices) {
    dao::Database listinoDb = programma.ctx().openArchive(QStringLiteral("Listino.mdb"));
    auto listino = listinoDb.openTable(QStringLiteral("Listino"));
    listino->setIndex(QStringLiteral("PrimaryKey"));
    auto modelli = motore.db().openTable(QStringLiteral("DatiTec"));
    modelli->setIndex(QStringLiteral("PrimaryKey"));
    // This distance table from the run state is what getCorrezioneSonora reads for each model
    // below.
    auto distanze = aircondenser::statoRunCA(programma.ctx()).rsDistanza;
    // The key is the model name before its first '.' plus the fan diameter. The first model met in
    // a family sets the reference that the others are compared with.
    QMap<QString, QPair<float, float>> unaVentola;  // series + diameter: capacity and level of one fan
    QMap<int, int> perTipo;
    float qmin = 1e9, qmax = 0;
    for (modelli->moveFirst(); !modelli->eof(); modelli->moveNext()) {
        const QString mod = modelli->value("Mod").toString();
        SCOPED_TRACE(mod.toStdString());
        const float qt = numeroCampo(*modelli, "QT");
        const float ls = numeroCampo(*modelli, "LS");
        const float aria = numeroCampo(*modelli, "V");
        const int n = modelli->value("NVent").toInt();
        const int tipo = modelli->value("Tipo").toInt();
        perTipo[tipo]++;
        qmin = std::min(qmin, qt);
        qmax = std::max(qmax, qt);
        ASSERT_GT(n, 0);
        // Air temperature rise at the rating point: 7 to 11.5 K.
        const float rise = qt / (1.18f * aria / 3600 * 1005);
        EXPECT_GE(rise, 7.0);
        EXPECT_LE(rise, 11.5);
        // n equal fans: capacity n times and level +10·lg n of the same fan.
        const QString famiglia = mod.section('.', 0, 0) + modelli->value("DiamVent").toString();
        // This reduces a model to one of its fans. For example, 4 fans with QT 200000 and LS 76
        // give 50000 and 76 − 6.02 ≈ 70 per fan.
        const float q1 = qt / n, l1 = ls - 10 * std::log10(float(n));
        if (!unaVentola.contains(famiglia)) unaVentola[famiglia] = {q1, l1};
        EXPECT_NEAR(unaVentola[famiglia].first, q1, 0.5);
        EXPECT_NEAR(unaVentola[famiglia].second, l1, 0.1);
        // At 10 m over the floor: 35 to 57 dB(A); 6 dB less per doubling far away.
        for (bool orizzontale : {true, false}) {
            const float lp10 = ls + getCorrezioneSonora(*distanze, *modelli, 0, 10, orizzontale);
            EXPECT_GE(lp10, 35);
            EXPECT_LE(lp10, 57);
            // From 50 to 100 m the level must drop by about 6 dB, and it must always be lower than
            // at 10 m.
            const float lp50 = ls + getCorrezioneSonora(*distanze, *modelli, 0, 50, orizzontale);
            const float lp100 = ls + getCorrezioneSonora(*distanze, *modelli, 0, 100, orizzontale);
            EXPECT_NEAR(lp50 - lp100, 6.0, 0.5);
            EXPECT_GT(lp10, lp50);
        }
        // Every model has its horizontal and vertical price.
        const QString cod = modelli->value("codProdotto").toString();
        for (const QString& chiave : {cod, cod + "V"}) {
            // The horizontal price is keyed by codProdotto alone, and the vertical one by
            // codProdotto with "V" appended. Each must exist and be positive.
            listino->seek("=", chiave);
            ASSERT_FALSE(listino->noMatch()) << chiave.toStdString();
            EXPECT_GT(numeroCampo(*listino, "Prezzo"), 0);
        }
    }
    // The catalogue must hold exactly five distinct types, and its capacities must reach below
    // 10000 and above 300000.
    EXPECT_EQ(perTipo.size(), 5);
    EXPECT_LT(qmin, 10000);
    EXPECT_GT(qmax, 300000);
}

// Every model's outline, horizontal and vertical, shows as many fans as the model has.
TEST_F(Catalogo, DrawingsShowTheModelsFans) {
    auto modelli = motore.db().openTable(QStringLiteral("DatiTec"));
    auto disegni = motore.db().openTable(QStringLiteral("TDisegno"));
    disegni->setIndex(QStringLiteral("PrimaryKey"));
    QMap<int, int> perNumero;
    for (modelli->moveFirst(); !modelli->eof(); modelli->moveNext()) {
        const int n = modelli->value("NVent").toInt();
        perNumero[n]++;
        // A drawing is keyed by the model's BMP plus "-H" or "-V". Its SVG must hold one
        // class="ventola" element per fan in NVent.
        for (const char* inst : {"-H", "-V"}) {
            const QString chiave = modelli->value("BMP").toString() + QLatin1String(inst);
            disegni->seek("=", chiave);
            ASSERT_FALSE(disegni->noMatch()) << chiave.toStdString();
            const QByteArray svg = disegni->value("Disegno").toByteArray();
            EXPECT_EQ(svg.count("class=\"ventola\""), n)
                << modelli->value("Mod").toString().toStdString() << inst;
        }
    }
    EXPECT_GE(perNumero.size(), 5);  // 1, 2, 3, 4, 6 and 8 fans
}

TEST_F(Catalogo, RunsOverTheWholeCatalogueAtTheEdges) {
    struct Caso {
        float ta, alt, tc, qc;
        bool orizzontale;
    };
    // The cases are the rating point, cold air, hot air with vertical flow, 4000 m, and two
    // capacities (1 and 2000 kW) outside the 3 to 1000 kW that the catalogue covers.
    for (const Caso c : {Caso{25, 0, 40, 50, true}, {-20, 0, 25, 30, true}, {50, 0, 65, 400, false},
                         {35, 4000, 50, 120, true}, {25, 0, 40, 1, true}, {25, 0, 40, 2000, true}}) {
        SCOPED_TRACE(QStringLiteral("ta %1 alt %2 tc %3 qc %4").arg(c.ta).arg(c.alt).arg(c.tc).arg(c.qc).toStdString());
        IngressoCA in;
        in.tAria = c.ta;
        in.altitudine = c.alt;
        in.singolo.compressore = motore.compressori().value(1);
        in.singolo.refrigerante = QStringLiteral("R404A");
        in.singolo.tc = c.tc;
        // The discharge temperature is 25 K above condensing for every case.
        in.singolo.ts = c.tc + 25;
        in.singolo.qcKW = c.qc;
        // All five catalogue types are enabled, so the whole catalogue is searched.
        in.tipi = {true, true, true, true, true};
        in.margine = 10;
        in.orizzontale = c.orizzontale;
        EsitoControlli ec;
        const EsitoSelezione e = motore.calcoloCondAssiali(in, &ec);
        // The input checks must pass even for the out-of-range capacities. Those are refused by
        // the selection, which returns no rows and MsgNessunModello.
        ASSERT_TRUE(ec.ok) << ec.testo.toStdString();
        const bool fuoriGamma = c.qc < 3 || c.qc > 1000;
        if (fuoriGamma) {
            EXPECT_EQ(e.n, 0);
            EXPECT_EQ(e.messaggio, MsgNessunModello);
            continue;
        }
        ASSERT_GT(e.n, 0);
        float prezzo = 0;
        for (int i = 0; i < e.n; ++i) {
            sel().CurIndex = i;
            // Every row must fall between −10 % (the margin) and +30 % of the request, with 0.05
            // kW of slack. Prices must never fall down the list.
            EXPECT_GE(sel().iPotenza(), c.qc * 0.9 - 0.05);
            EXPECT_LE(sel().iPotenza(), c.qc * 1.3 + 0.05);
            EXPECT_LE(sel().iLp(), 82.5);
            EXPECT_GE(sel().iListino(), prezzo);
            prezzo = sel().iListino();
        }
    }
}

}  // namespace
