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
        QString manca = {};  // a text it must not hold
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
    // Condensing temperatures at or below the air inside C1's rows (30 to 50 degC).
    IngressoCA tcTa = singolo(50);
    tcTa.tAria = 30;
    tcTa.singolo.tc = 30;
    tcTa.singolo.ts = 55;
    IngressoCA sottoAria = singolo(50);
    sottoAria.tAria = 35;
    sottoAria.singolo.tc = 32;
    IngressoCA caldo = multi({circuito(50, 45, 70), circuito(10, 35, 60)});
    caldo.tAria = 40;
    IngressoCA allAria = multi({circuito(10, 30, 55)});
    allAria.tAria = 30;
    IngressoCA freddo = singolo(50);
    freddo.tAria = -1;
    IngressoCA alto = singolo(50);
    alto.altitudine = 1200;
    std::vector<RigaCircuito> troppi(52, circuito(10));
    // The fixture's C1 rates tc 30 to 50 degC; a circuit outside is refused on either road, its
    // text naming the table's range (the Qe road no longer asked for the Qe it was given).
    const QString fuoriC1 = QStringLiteral("Condensing temperature outside the heat-rejection table (tc 30 to 50 °C)");
    const QString chiediQc = QStringLiteral("Enter the heat to reject");
    IngressoCA qcSopra = singolo(50);
    qcSopra.singolo.tc = 50.5f;
    qcSopra.singolo.ts = 80;
    IngressoCA qcSotto = singolo(50);
    qcSotto.singolo.tc = 29.5f;
    auto daQe = [](float tc, float te) {
        IngressoCA in = singolo(0);
        in.singolo.tc = tc;
        in.singolo.ts = tc + 25;
        in.singolo.qeKW = 40;
        in.singolo.te = te;
        return in;
    };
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
        {"circuit at the air temperature", allAria, MsgTcNonSopraTa,
         QStringLiteral("1. The condensing temperature must be above the air")},
        // Air 40 degC: the first circuit (45 degC) is sound, the second (35 degC) is named.
        {"circuit 2 below the air", caldo, MsgTcNonSopraTa, QStringLiteral("2. The condensing temperature must be above")},
        {"no circuit", multi({}), MsgNessunCircuito, QString()},
        {"52 circuits", multi(troppi), MsgTroppiCircuiti, QStringLiteral("51")},
        {"Qc road, tc above C1", qcSopra, MsgTcFuoriTabella, fuoriC1},
        {"Qc road, tc below C1", qcSotto, MsgTcFuoriTabella, fuoriC1},
        {"Qe road, tc above C1", daQe(55, 0), MsgTcFuoriTabella, fuoriC1, chiediQc},
        {"circuit 2 above C1", multi({circuito(10), circuito(20, 55, 80)}), MsgTcFuoriTabella,
         QStringLiteral("2. ") + fuoriC1},
        // The heat to reject is the box's: a Qe beside an empty or zero Qc is no heat to reject,
        // whether the table could give one (te 0) or not (te -20).
        {"Qe beside no Qc", daQe(40, 0), MsgNessunCircuito, chiediQc, fuoriC1},
        {"Qe outside the te columns", daQe(40, -20), MsgNessunCircuito, chiediQc, fuoriC1},
    };
    for (Caso c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.ultimo == MsgRefrigerante) c.in = multi({circuito(10, 40, 65, QStringLiteral("R12"))});
        const EsitoControlli e = motore.controlliCA(c.in);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.ultimoNumero, c.ultimo) << e.testo.toStdString();
        EXPECT_TRUE(e.testo.contains(c.contiene)) << e.testo.toStdString();
        if (!c.manca.isEmpty()) {
            EXPECT_FALSE(e.testo.contains(c.manca)) << e.testo.toStdString();
        }
        // A refused input runs nothing.
        sel().nSel = 0;
        EXPECT_EQ(motore.calcoloCondAssiali(c.in).n, 0);
    }
    EXPECT_TRUE(motore.controlliCA(singolo(50)).ok);
    // C1's first and last rows belong to it.
    IngressoCA estremi = multi({circuito(10, 30, 55), circuito(10, 50, 75)});
    EXPECT_TRUE(motore.controlliCA(estremi).ok) << motore.controlliCA(estremi).testo.toStdString();
    EXPECT_TRUE(motore.controlliCA(multi({circuito(10), circuito(20, 45, 70, QStringLiteral("R134a"), kVite)})).ok);
}

// The range is the catalogue's: a C1 from 20 to 60 degC takes a tc of 55 and names its own ends.
class MotoreC1Largo : public Motore {
protected:
    MotoreC1Largo() : Motore({{QStringLiteral("C1"), QStringLiteral("TC,-10,0,10\n20,1.2,1.1,1\n60,1.7,1.5,1.35\n")}}) {}
};

TEST_F(MotoreC1Largo, TheCondensingRangeIsTheTables) {
    IngressoCA in = singolo(50);
    in.singolo.tc = 55;
    in.singolo.ts = 80;
    EXPECT_TRUE(motore.controlliCA(in).ok);
    in.singolo.tc = 61;
    in.singolo.ts = 86;
    const EsitoControlli e = motore.controlliCA(in);
    EXPECT_EQ(e.ultimoNumero, MsgTcFuoriTabella);
    EXPECT_TRUE(e.testo.contains(QStringLiteral("(tc 20 to 60 °C)"))) << e.testo.toStdString();
}

}  // namespace
