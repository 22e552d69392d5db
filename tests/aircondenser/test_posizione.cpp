// The record of an axial-condenser run and the offer position built from it, without a window:
// what the record keeps of a run, the position's columns from the record, the chosen row and the
// model's catalogue row (the request, the rating, the data sheet's type code, a unit of several
// circuits, what the model has none of), and the offer's circuit rows.
#include "FixtureCondensatori.h"
#include "TestSupport.h"

#include "aircondenser/PosizioneCA.h"
#include "platform/Dao.h"

#include <cmath>

using namespace aircondenser;

namespace {

struct Posizione : testcnd::Motore {
    dao::Database offerte = programma.ctx().openArchive(QStringLiteral("Offerte2000.mdb"));

    // A catalogue row with the columns the position takes (and a listed sound level of its own,
    // which is not the one at the distance).
    std::unique_ptr<dao::Recordset> catalogo(int tipo, const QString& ma = QStringLiteral("1 x 0.45 A 400V"))
    {
        return offerte.openQuery(QStringLiteral("select 'CS.50-1' as Mod, ? as Tipo, 4300 as V, 45.5 as St, 4.9 as Vol, "
                                                "900 as Mrpm, 0.22 as MkW, 81 as P, 1100 as A, 900 as B, 660 as C, "
                                                "0 as D, 850 as E, 850 as F, 22 as de, 16 as du, 68 as LS, ? as MA, "
                                                "'CA50-1x1' as BMP"),
                                 {tipo, ma});
    }
    // The stored position row of `colonne` under a new offer number.
    std::unique_ptr<dao::Recordset> memorizza(qint32 codice, const famiglia::ColonnePosizione& colonne)
    {
        auto pos = testsupport::nuovaPosizione(offerte, QStringLiteral("posCNDAssiali"), codice);
        pos->edit();
        famiglia::impostaColonne(*pos, colonne);
        pos->update();
        return offerte.openQuery(QStringLiteral("select * from posCNDAssiali where Offerta = ?"), {codice});
    }
};

TEST_F(Posizione, TheRecordKeepsWhatTheRunRatedAndGivesBackItsSoundAndTemperature) {
    // Reverberant, 15 m, vertical: each listed row's sound pressure is the run's own, from the
    // record's distance term and the catalogue row alone.
    IngressoCA in = testcnd::singolo(50);
    in.margine = 20;
    in.riverbero = true;
    in.distanza = 15;
    in.orizzontale = false;
    const EsitoSelezione esito = motore.calcoloCondAssiali(in);
    ASSERT_GT(esito.n, 1);
    const IngressiCA r = ingressiCA(programma.ctx(), motore, in, esito);
    EXPECT_EQ(r.richiesta.distanza, 15.0f);
    EXPECT_TRUE(r.richiesta.riverbero);
    EXPECT_EQ(r.potenzaRichiesta, 50.0f);
    EXPECT_EQ(r.tcRichiesta, esito.tcm);
    EXPECT_EQ(r.refrigerante, QStringLiteral("R22"));
    ASSERT_EQ(numeroCircuiti(r), 1);
    EXPECT_FALSE(piuCircuiti(r));
    ASSERT_EQ(r.buffer.size(), 1u);
    EXPECT_EQ(r.buffer[0].circuito.qcKW, 50.0f);
    ASSERT_TRUE(r.termineDistanza.has_value());
    EXPECT_EQ(*r.termineDistanza, 3.0f);

    auto modelli = motore.db().openTable(QStringLiteral("DatiTec"));
    modelli->setIndex(QStringLiteral("PrimaryKey"));
    for (int i = 0; i < sel().nSel; ++i) {
        sel().CurIndex = i;
        SCOPED_TRACE(sel().iSiglaCompleta().toStdString());
        modelli->seek(QStringLiteral("="), sel().iSiglaCompleta());
        ASSERT_FALSE(modelli->noMatch());
        EXPECT_EQ(std::round(lpDistanzaCA(r, *modelli)), sel().iLp());
        EXPECT_EQ(codiceInstallatoCA(r, *modelli), sel().iSiglaCompleta() + QStringLiteral(" V"));
        // The capacity is proportional to tc − ta: at its own capacity the unit settles lower.
        const RigaSceltaCA riga{sel().iPotenza(), sel().iLp(), sel().iLw()};
        EXPECT_NEAR((tcEffettivaCA(r, riga) - in.tAria) * riga.potenza, (r.tcRichiesta - in.tAria) * 50.0f, 1e-3);
    }
}

TEST_F(Posizione, ThePositionHoldsTheRequestTheRatingAndTheCatalogueRow) {
    const struct {
        const char* nome;
        int circuiti;
        bool orizzontale;
        bool distanze;        // the distance table was there
        const char* disegno;
        const char* ma;
        const char* refrigerante, *de, *du;  // stored; several circuits: "-" (each circuit has its own)
    } casi[] = {
        {"one circuit, horizontal, a drawing", 1, true, true, "D-CA-1", "1 x 0.45 A 400V", "R404A", "22", "16"},
        {"several circuits, vertical, no drawing", 3, false, true, "", "", "-", "-", "-"},
        {"no distance table: the catalogue's level", 1, true, false, "", "", "R404A", "22", "16"},
    };
    qint32 codice = 40;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        IngressiCA in;
        in.richiesta = testcnd::singolo(30);
        in.richiesta.tAria = 32;
        in.richiesta.altitudine = 600;
        in.richiesta.margine = 10;
        in.richiesta.limiteSonoro = 45;
        in.richiesta.tolleranza = 3;
        in.richiesta.distanza = 15;
        in.richiesta.riverbero = true;
        in.richiesta.orizzontale = c.orizzontale;
        in.tcRichiesta = 47.5f;
        in.potenzaRichiesta = 30.25f;
        in.refrigerante = QStringLiteral("R404A");
        for (int i = 0; i < c.circuiti; ++i)
            in.circuiti.push_back(CircuitoCA{.PCond = 10000, .Compressore = testcnd::kErmetico, .Refrigerante = QStringLiteral("R404A")});
        if (c.distanze) in.termineDistanza = 3;
        const RigaSceltaCA riga{33.5f, 52.5f, 84.5f};
        auto cat = catalogo(1, QString::fromLatin1(c.ma));
        auto r = memorizza(++codice, colonnePosizioneCA(in, riga, *cat, QString::fromLatin1(c.disegno),
                                                       QStringLiteral("R-CS.50-1 V /K")));
        ASSERT_EQ(r->recordCount(), 1);
        const auto numero = [&](const char* colonna) { return r->value(QLatin1String(colonna)).toFloat(); };
        const auto testo = [&](const char* colonna) { return r->value(QLatin1String(colonna)); };
        EXPECT_EQ(testo("Disegno").isNull(), QByteArray(c.disegno).isEmpty());
        if (!QByteArray(c.disegno).isEmpty()) {
            EXPECT_EQ(testo("Disegno").toString(), QString::fromLatin1(c.disegno));
        }
        EXPECT_EQ(testo("instCA").toBool(), c.orizzontale);
        EXPECT_EQ(testo("INST").toInt(), c.orizzontale ? -1 : 0);
        EXPECT_EQ(testo("Selezione").toString(), QStringLiteral("CA"));
        EXPECT_EQ(testo("Tipo").toString(), QStringLiteral("0"));  // high efficiency
        EXPECT_EQ(testo("Modello").toString(), QStringLiteral("R-CS.50-1 V /K"));
        EXPECT_EQ(testo("Mod").toString(), c.orizzontale ? QStringLiteral("CS.50-1 H") : QStringLiteral("CS.50-1 V"));
        // the request
        EXPECT_EQ(numero("TaCA"), 32.0f);
        EXPECT_EQ(numero("ALT"), 600.0f);
        EXPECT_EQ(numero("Margine"), 10.0f);
        EXPECT_EQ(numero("LSMAX"), 48.0f);  // the limit with its tolerance
        EXPECT_EQ(numero("Dist"), 15.0f);
        EXPECT_EQ(testo("RIVERBERO").toInt(), 1);
        EXPECT_EQ(numero("TCR"), 47.5f);
        EXPECT_EQ(numero("PCondCA"), 30.25f);
        EXPECT_EQ(testo("RefrigCA").toString(), QString::fromLatin1(c.refrigerante));
        EXPECT_EQ(testo("NCirc").toInt(), c.circuiti);
        EXPECT_EQ(numero("PrzAcc"), 0.0f);
        // the chosen row's rating; the unit settles where its capacity rejects the heat asked
        EXPECT_EQ(numero("PCCA"), 33.5f);
        EXPECT_FLOAT_EQ(numero("TCCA"), 32 + 15.5f * 30.25f / 33.5f);
        EXPECT_EQ(numero("Lp"), 52.5f);
        EXPECT_EQ(numero("Lw"), 84.5f);
        // at the listening distance: the distance term less 10 lg of the measuring box around the
        // unit (its air face up when vertical), not the catalogue's 68 dB(A)
        const auto scatola = [](double l, double w, double h, double d) {
            return (l + 2 * d) * (w + 2 * d) + 2 * (w + 2 * d) * (h + d) + 2 * (l + 2 * d) * (h + d);
        };
        const double superficie = c.orizzontale ? scatola(1.1, 0.66, 0.85, 15) : scatola(1.1, 0.85, 1.46, 15);
        EXPECT_NEAR(numero("LS"), c.distanze ? 68 + 3 - 10 * std::log10(superficie) : 68, 1e-4);
        // the catalogue row
        const struct {
            const char* colonna;
            float valore;
        } valori[] = {{"V", 4300},  {"St", 45.5f}, {"Vol", 4.9f}, {"Mrpm", 900}, {"MkW", 0.22f}, {"P", 81},
                      {"A", 1100}, {"B", 900},    {"C", 660},    {"E", 850},    {"F", 850}};
        for (const auto& k : valori) EXPECT_EQ(numero(k.colonna), k.valore) << k.colonna;
        EXPECT_TRUE(testo("D").isNull());  // a dimension the model has none of (0 in the catalogue)
        EXPECT_EQ(testo("MA").isNull(), QByteArray(c.ma).isEmpty());
        if (!QByteArray(c.ma).isEmpty()) {
            EXPECT_EQ(testo("MA").toString(), QString::fromLatin1(c.ma));
        }
        EXPECT_EQ(testo("BMP").toString(), QStringLiteral("CA50-1x1"));
        for (const auto& [colonna, atteso] : {std::pair{"de", c.de}, {"du", c.du}}) {
            if (atteso)
                EXPECT_EQ(testo(colonna).toString(), QString::fromLatin1(atteso)) << colonna;
            else
                EXPECT_TRUE(testo(colonna).isNull()) << colonna;
        }
    }
}

TEST_F(Posizione, TheDataSheetsTypeCodeFollowsTheCatalogueType) {
    // Certified units "1", high efficiency and double pack "0", low noise and single phase "2".
    const char* codici[] = {"1", "0", "0", "2", "2"};
    for (int tipo = 0; tipo < 5; ++tipo) {
        const auto colonne = colonnePosizioneCA(IngressiCA{}, RigaSceltaCA{}, *catalogo(tipo), {}, {});
        EXPECT_EQ(memorizza(50 + tipo, colonne)->value(QStringLiteral("Tipo")).toString(), QString::fromLatin1(codici[tipo]))
            << tipo;
    }
}

TEST_F(Posizione, TheOffersCircuitsAreTheBufferNumberedInOrderInPlaceOfStaleOnes) {
    const qint32 codice = 70;
    RigaBuffer vecchia;
    scriviCircuitiCA(offerte, codice, {vecchia, vecchia, vecchia});
    RigaBuffer a{.N = 4, .circuito = testcnd::circuito(48, 45, 70), .tCompr = 1, .qcEff = 60, .tcEff = 42, .de = 35, .du = 28};
    RigaBuffer b{.N = 9, .circuito = testcnd::circuito(12, 50, 75, QStringLiteral("R134a")), .qcEff = 15, .tcEff = 46};
    b.circuito.qeKW = 10;
    b.circuito.te = -5;
    scriviCircuitiCA(offerte, codice, {a, b});  // b above every collector column: no connections
    auto rs = offerte.openQuery(QStringLiteral("select * from CircuitiCNDAria where Offerta=? order by NCircuito"), {codice});
    ASSERT_EQ(rs->recordCount(), 2);
    rs->moveFirst();
    EXPECT_EQ(rs->value(QStringLiteral("NCircuito")).toInt(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Refrigerante")).toString(), QStringLiteral("R22"));
    EXPECT_EQ(rs->value(QStringLiteral("PCond")).toFloat(), 48000.0f);
    EXPECT_EQ(rs->value(QStringLiteral("TCompr")).toInt(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("de")).toFloat(), 35.0f);
    EXPECT_EQ(rs->value(QStringLiteral("du")).toFloat(), 28.0f);
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("NCircuito")).toInt(), 2);
    EXPECT_EQ(rs->value(QStringLiteral("PEvap")).toFloat(), 10000.0f);
    EXPECT_EQ(rs->value(QStringLiteral("TEvap")).toFloat(), -5.0f);
    EXPECT_EQ(rs->value(QStringLiteral("QcEff")).toFloat(), 15.0f);
    EXPECT_EQ(rs->value(QStringLiteral("TcEff")).toFloat(), 46.0f);
    EXPECT_TRUE(rs->value(QStringLiteral("de")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("du")).isNull());
}

}  // namespace
