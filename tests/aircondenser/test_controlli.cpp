// The axial-condenser input checks: every failing check gathered into one text.
#include "FixtureCondensatori.h"

#include <gtest/gtest.h>

using namespace aircondenser;
using namespace testcnd;

namespace {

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
    tcTa.singolo.tc = 25;
    tcTa.singolo.ts = 50;
    IngressoCA sottoAria = singolo(50);
    sottoAria.tAria = 30;
    sottoAria.singolo.tc = 25;
    IngressoCA caldo = multi({circuito(50, 45, 70), circuito(10, 20, 50)});
    caldo.tAria = 30;
    IngressoCA freddo = singolo(50);
    freddo.tAria = -1;
    IngressoCA alto = singolo(50);
    alto.altitudine = 1200;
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
    for (Caso c : casi) {
        SCOPED_TRACE(c.nome);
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

}  // namespace
