// The values the dry-cooler offers write besides the windows' tagged controls: the named columns
// of the position, the offer's print texts (Descr, one row per offer, others kept) and the price of
// the model offered.
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/OffertaDC.h"
#include "drycooler/RatingDC.h"
#include "drycooler/SelezioneDC.h"
#include "properties/Interpolazioni.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

using namespace drycooler;

namespace {

struct OffertaDC : ::testing::Test {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};  // labels read "123,4"
    testsupport::ProgrammaAvviato programma{true, 0};
    platform::AppContext& ctx = programma.ctx();
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    ArchivioDC archivio;

    void SetUp() override {
        properties::Interpolazioni::apriFluidi(ctx);
        apriDB_DC(ctx, archivio);
    }
    void TearDown() override {
        chiudiDB_DC(archivio);
        properties::Interpolazioni::chiudiFluidi(ctx);
    }
    std::unique_ptr<dao::Recordset> riga(const QString& tabella, qint32 codice) {
        return db.openQuery(QStringLiteral("select * from %1 where Offerta = ?").arg(tabella), {codice});
    }
    std::unique_ptr<dao::Recordset> nuovaPosizione(qint32 codice) {
        return testsupport::nuovaPosizione(db, QString::fromLatin1(kPosizioneDC), codice);
    }
};

}  // namespace

TEST_F(OffertaDC, DescrUnaRigaPerOfferta) {
    // Another offer's print texts stay; a stale row of this number is replaced, not doubled.
    ctx.linguaOfferta = 1;
    scriviDescrDC(ctx, db, 7);
    ctx.linguaOfferta = 4;
    scriviDescrDC(ctx, db, 8);
    scriviDescrDC(ctx, db, 8);
    auto tutte = db.openQuery(QStringLiteral("select Offerta, T2, Int from Descr order by Offerta"));
    ASSERT_EQ(tutte->recordCount(), 2);
    EXPECT_EQ(tutte->value(0).toInt(), 7);
    EXPECT_EQ(tutte->value(1).toString(), QStringLiteral("Selection data"));
    tutte->moveNext();
    EXPECT_EQ(tutte->value(0).toInt(), 8);
    EXPECT_EQ(tutte->value(1).toString(), QStringLiteral("Auswahldaten"));
    EXPECT_EQ(tutte->value(2).toString(), QStringLiteral("Technisches Datenblatt"));

    // a language without its own texts writes the Italian ones
    db.execute(QStringLiteral("delete from Descr"));
    ctx.rsDescrizioni->seek(QStringLiteral("="), QVariantList{6, QStringLiteral("DC")});
    ASSERT_FALSE(ctx.rsDescrizioni->noMatch());
    ctx.rsDescrizioni->remove();
    ctx.linguaOfferta = 5;
    scriviDescrDC(ctx, db, 9);
    EXPECT_EQ(shell::getCampoTesto(*riga(QStringLiteral("Descr"), 9), QStringLiteral("T2")),
              QStringLiteral("Dati di selezione"));
}

TEST_F(OffertaDC, ColonneDellaPosizione) {
    struct Caso {
        const char* nome;
        PosizioneDC p;
        bool conModello;
    };
    ASSERT_TRUE(archivio.posizionaModello(QStringLiteral("DGD.80-2R3/4 V")));
    const Caso casi[] = {
        {"result window, horizontal, a drawing", {QStringLiteral("D-DCG-2-H"), true, 123.44, 7}, false},
        {"recalculation, vertical, no drawing", {QString(), false, 98.0, 0}, true},
    };
    qint32 codice = 20;
    ctx.linguaOfferta = 1;
    for (const Caso& k : casi) {
        auto pos = nuovaPosizione(++codice);
        pos->edit();
        pos->setValue(QStringLiteral("Mrpm"), 1);  // what the result window's label stored
        pos->update();
        scriviPosizioneDC(ctx, *pos, k.p, k.conModello ? archivio.rsDatiTec.get() : nullptr);
        auto r = riga(QString::fromLatin1(kPosizioneDC), codice);
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(r->value(QStringLiteral("Disegno")).isNull(), k.p.disegno.isEmpty());
        EXPECT_EQ(r->value(QStringLiteral("insDC")).toBool(), k.p.orizzontale);
        EXPECT_FLOAT_EQ(r->value(QStringLiteral("PotCalc")).toFloat(), k.p.potCalc == 98.0 ? 98.0f : 123.4f);
        // the fluid's name in the offer language
        auto& st = properties::Interpolazioni::stato(ctx);
        st.rsFluidi->seek(QStringLiteral("="), QVariantList{1, k.p.fluido});
        EXPECT_EQ(r->value(QStringLiteral("DenomFluido")).toString(), shell::getCampoTesto(*st.rsFluidi, QStringLiteral("Fluido")));
        EXPECT_FALSE(r->value(QStringLiteral("DenomFluido")).toString().isEmpty());
        // the model offered's own fan data only from a recalculation
        EXPECT_EQ(r->value(QStringLiteral("Mrpm")).toInt(), k.conModello ? 900 : 1);
        if (k.conModello) {
            EXPECT_EQ(r->value(QStringLiteral("MA")).toString(), QStringLiteral("2x3,6"));
        }
    }
}

TEST_F(OffertaDC, PrezzoDelModelloOfferto) {
    ASSERT_TRUE(archivio.posizionaModello(QStringLiteral("DGD.80-2R3")));
    ModelloDC m = leggiModello(*archivio.rsDatiTec);
    const float orizzontale = prezzoModelloDC(ctx, m, true);
    const float verticale = prezzoModelloDC(ctx, m, false);
    EXPECT_GT(orizzontale, 0);
    EXPECT_GT(verticale, 0);
    // as a run lists it: the price list's price by the exchange factor and the price rule
    auto l = ctx.openArchive(QStringLiteral("Listino.mdb"))
                 .openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto = ?"), {m.codProdotto});
    ASSERT_FALSE(l->eof());
    float atteso = float(l->value(0).toDouble() * ctx.cambio);
    shell::formattaPrezzo(ctx, atteso);
    EXPECT_FLOAT_EQ(orizzontale, atteso);
    m.codProdotto = QStringLiteral("NESSUNO");
    EXPECT_EQ(prezzoModelloDC(ctx, m, true), 0.0f);
}
