// The axial-condenser circuits: the circuit table, its buffer and the circuits on the model shown.
#include "FixtureCondensatori.h"

#include "aircondenser/PosizioneCA.h"

#include <gtest/gtest.h>

using namespace aircondenser;
using namespace testcnd;

namespace {

TEST_F(Motore, CircuitsWeighTheirTemperaturesByTheirHeat) {
    IngressoCA in;
    in.multiCircuito = true;
    in.circuiti = {circuito(50, 40, 65), circuito(30, 48, 73)};
    EsitoSelezione e = motore.calcoloCondAssiali(in);
    EXPECT_FLOAT_EQ(e.Q, 80000);
    EXPECT_FLOAT_EQ(e.tcm, 43);
    EXPECT_FLOAT_EQ(e.tsm, 68);
    EXPECT_EQ(motore.numeroCircuiti(), 2);
    EXPECT_NEAR(motore.circuitiCA[1].KCorr, 15.0f / 23.0f, 1e-6);
    EXPECT_EQ(motore.circuitiCA[0].Compressore, kErmetico);
    // A circuit given by Qe and te takes its heat from the table.
    RigaCircuito perQe = circuito(0);
    perQe.qeKW = 100;
    perQe.te = -10;
    motore.caricaCircuitiDaGriglia(25, 0, {perQe});
    EXPECT_NEAR(motore.circuitiCA[0].PCond, 140000, 1);
}

TEST_F(Motore, NoTypeTickedLeavesTheBufferAlone) {
    motore.svuotaBuffer();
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
    motore.calcoloCondAssiali(singolo(50));
    const auto righe = motore.leggiBuffer();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_FLOAT_EQ(righe[0].circuito.qcKW, 50);
    EXPECT_EQ(righe[0].circuito.compressore, kErmetico);
    // The buffer of a re-opened offer fills the circuit table the same way.
    motore.svuotaBuffer();
    motore.aggiungiBuffer(circuito(50, 40, 65), 0);
    motore.aggiungiBuffer(circuito(30, 48, 73), 0);
    motore.caricaCircuitiDaBuffer(25, 0);
    EXPECT_EQ(motore.numeroCircuiti(), 2);
    EXPECT_FLOAT_EQ(motore.circuitiCA[1].PCond, 30000);
    EXPECT_TRUE(motore.eliminaBuffer(motore.leggiBuffer()[0].N));
    EXPECT_FALSE(motore.eliminaBuffer(999));
}

TEST_F(Motore, CircuitsOnTheModelShownSettleBelowTheirCondensingTemperature) {
    motore.svuotaBuffer();
    IngressoCA in;
    in.multiCircuito = true;
    in.tAria = 30;
    in.circuiti = {circuito(48, 45, 70), circuito(12.34f, 50, 75)};
    for (const RigaCircuito& c : in.circuiti) motore.aggiungiBuffer(c, 0);
    // The run's record, as the result window takes it, and the catalogue's collectors.
    const IngressiCA registro = ingressiCA(programma.ctx(), motore, in, motore.calcoloCondAssiali(in));
    auto collettori = motore.db().openTable(QStringLiteral("Collettori"));
    collettori->setIndex(QStringLiteral("PrimaryKey"));
    // A model with 25 % more capacity than the 60.34 kW asked.
    const float q = 60.34f, qEff = q * 1.25f;
    std::vector<RigaBuffer> buffer = registro.buffer;
    const auto r = risultatiCircuiti(registro.circuiti, qEff, q, in.tAria, *collettori, &buffer);
    ASSERT_EQ(r.size(), 2u);
    struct Atteso {
        float qcEff, tcEff, de, du;
    };
    // tcEff = ta + (tc − ta)/1.25; the connections from the column before the first name >= Qc.
    const Atteso attesi[] = {{60, 30 + 15 / 1.25f, 35, 28}, {12.34f * 1.25f, 30 + 20 / 1.25f, 28, 22}};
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
    ASSERT_TRUE(diametroCollettore(*collettori, 50000, 0, &d));
    EXPECT_EQ(d, 28);
    EXPECT_FALSE(diametroCollettore(*collettori, 100001, 0, &d));
}

}  // namespace
