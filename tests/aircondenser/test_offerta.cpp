// The position row of an axial-condenser offer as the print step writes it from the run, the shown
// row's rating and the model's catalogue row: the data sheet's type code, the request, a unit of
// several circuits (no single refrigerant or connection) and the empty texts stored as Null.
#include "FixtureCondensatori.h"
#include "TestSupport.h"

#include "aircondenser/OffertaCA.h"
#include "platform/Dao.h"

using namespace aircondenser;

namespace {

struct OffertaCA : ::testing::Test {
    testcnd::ProgrammaCondensatori programma;
    dao::Database db = programma.ctx().openArchive(QStringLiteral("Offerte2000.mdb"));

    std::unique_ptr<dao::Recordset> nuovaPosizione(qint32 codice) {
        return testsupport::nuovaPosizione(db, QStringLiteral("posCNDAssiali"), codice);
    }
    std::unique_ptr<dao::Recordset> riga(qint32 codice) {
        return db.openQuery(QStringLiteral("select * from posCNDAssiali where Offerta = ?"), {codice});
    }
    // A catalogue row with the columns the position takes (and a listed sound level of its own,
    // which is not the one at the distance).
    std::unique_ptr<dao::Recordset> catalogo(const QString& ma, const QString& bmp) {
        return db.openQuery(QStringLiteral("select 4300 as V, 45.5 as St, 4.9 as Vol, 900 as Mrpm, 0.22 as MkW, 81 as P, "
                                           "1100 as A, 900 as B, 660 as C, 0 as D, 850 as E, 850 as F, 22 as de, 16 as du, "
                                           "68 as LS, ? as MA, ? as BMP"),
                            {ma, bmp});
    }
};

TEST_F(OffertaCA, ThePositionHoldsTheRequestTheRatingAndTheCatalogueRow) {
    const struct {
        const char* nome;
        bool piuCircuiti, orizzontale;
        const char* disegno;
        const char* ma;
        const char* refrigerante, *de, *du;  // stored; no connections: none (each circuit has its own)
    } casi[] = {
        {"one circuit, horizontal, a drawing", false, true, "D-CA-1", "1 x 0.45 A 400V", "R404A", "22", "16"},
        {"several circuits, vertical, no drawing", true, false, "", "", "-", nullptr, nullptr},
    };
    qint32 codice = 40;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        PosizioneCA p;
        p.richiesta = testcnd::singolo(30);
        p.richiesta.tAria = 32;
        p.richiesta.altitudine = 600;
        p.richiesta.margine = 10;
        p.richiesta.limiteSonoro = 45;
        p.richiesta.tolleranza = 3;
        p.richiesta.distanza = 15;
        p.richiesta.riverbero = true;
        p.richiesta.orizzontale = c.orizzontale;
        p.tcRichiesta = 47.5f;
        p.potenzaRichiesta = 30.25f;
        p.refrigerante = QStringLiteral("R404A");
        p.potenzaEffettiva = 33.5f;
        p.tcEffettiva = 46.25f;
        p.lp = 52.5f;
        p.lw = 84.5f;
        p.lpDistanza = 41.75f;
        p.circuiti = c.piuCircuiti ? 3 : 1;
        p.piuCircuiti = c.piuCircuiti;
        p.modello = QStringLiteral("R-CS.50-1 V /K");
        p.mod = QStringLiteral("CS.50-1 V");
        p.disegno = QString::fromLatin1(c.disegno);
        auto pos = nuovaPosizione(++codice);
        scriviPosizioneCA(*pos, *catalogo(QString::fromLatin1(c.ma), QStringLiteral("CA50-1x1")), p);

        auto r = riga(codice);
        ASSERT_EQ(r->recordCount(), 1);
        const auto numero = [&](const char* colonna) { return r->value(QLatin1String(colonna)).toFloat(); };
        const auto testo = [&](const char* colonna) { return r->value(QLatin1String(colonna)); };
        EXPECT_EQ(testo("Disegno").isNull(), p.disegno.isEmpty());
        if (!p.disegno.isEmpty()) {
            EXPECT_EQ(testo("Disegno").toString(), p.disegno);
        }
        EXPECT_EQ(testo("instCA").toBool(), c.orizzontale);
        EXPECT_EQ(testo("INST").toInt(), c.orizzontale ? -1 : 0);
        EXPECT_EQ(testo("Selezione").toString(), QStringLiteral("CA"));
        EXPECT_EQ(testo("Modello").toString(), p.modello);
        EXPECT_EQ(testo("Mod").toString(), p.mod);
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
        EXPECT_EQ(testo("NCirc").toInt(), p.circuiti);
        EXPECT_EQ(numero("PrzAcc"), 0.0f);
        // the shown row's rating
        EXPECT_EQ(numero("PCCA"), 33.5f);
        EXPECT_EQ(numero("TCCA"), 46.25f);
        EXPECT_EQ(numero("Lp"), 52.5f);
        EXPECT_EQ(numero("Lw"), 84.5f);
        EXPECT_EQ(numero("LS"), 41.75f);  // at the listening distance, not the catalogue's
        // the catalogue row
        const struct {
            const char* colonna;
            float valore;
        } catalogo[] = {{"V", 4300},  {"St", 45.5f}, {"Vol", 4.9f}, {"Mrpm", 900}, {"MkW", 0.22f}, {"P", 81},
                        {"A", 1100}, {"B", 900},    {"C", 660},    {"E", 850},    {"F", 850}};
        for (const auto& k : catalogo) EXPECT_EQ(numero(k.colonna), k.valore) << k.colonna;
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

TEST_F(OffertaCA, TheDataSheetsTypeCodeFollowsTheCatalogueType) {
    // Certified units "1", high efficiency and double pack "0", low noise and single phase "2".
    const char* codici[] = {"1", "0", "0", "2", "2"};
    for (int tipo = 0; tipo < 5; ++tipo) {
        PosizioneCA p;
        p.tipoModello = tipo;
        auto pos = nuovaPosizione(50 + tipo);
        scriviPosizioneCA(*pos, *catalogo({}, {}), p);
        EXPECT_EQ(riga(50 + tipo)->value(QStringLiteral("Tipo")).toString(), QString::fromLatin1(codici[tipo])) << tipo;
    }
}

}  // namespace
