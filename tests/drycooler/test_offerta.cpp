// What the dry-cooler offers write besides the position row: the offer's print texts (Descr, one
// row per offer, others kept) and the price of the model offered.
#include <gtest/gtest.h>

#include "FixtureDC.h"
#include "drycooler/OffertaDC.h"
#include "drycooler/SelezioneDC.h"
#include "shell/Letture.h"

using namespace drycooler;

using OffertaDC = testdc::OfferteDC;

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
