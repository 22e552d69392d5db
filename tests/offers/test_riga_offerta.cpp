// The offer row a print writes, on a small offers archive: the net price of one unit by the
// settings' price rule, the rounded transport, the texts of the offer window under a decimal
// comma, and a family's own columns inside the same edit.
#include "offers/RigaOfferta.h"

#include "shell/Formato.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kSchema = QStringLiteral(
    "table Default\n"
    "  Arrotondamento SHORT\n"
    "  FormatoPrezzo TEXT\n"
    "  Valuta TEXT\n"
    "table Offerte\n"
    "  Codice LONG key\n"
    "  Sconto SINGLE\n"
    "  Trasporto SINGLE\n"
    "  TotaleListino SINGLE\n"
    "  TotaleNetto SINGLE\n"
    "  PrzMak SINGLE\n"
    "  Selezione TEXT\n"
    "  CodDescr TEXT\n"
    "  Accessori MEMO\n"
    "  Valuta TEXT\n"
    "  Lingua SHORT\n"
    "  Modello TEXT\n"
    "  Report TEXT\n"
    "  NF TEXT\n");

struct RigaOfferta : ::testing::Test {
    // The members are built in the order they are declared, so `archivio` must stay declared
    // before `db`: `db` opens the archive that `archivio` has just written from `kSchema` and the
    // two CSV seeds (a Default row with Arrotondamento 1, FormatoPrezzo 0 and Valuta CHF, and
    // offer 7 with Sconto 10 and Trasporto 123.4).
    RigaOfferta()
        : archivio(kSchema, {{QStringLiteral("Default"), QStringLiteral("Arrotondamento,FormatoPrezzo,Valuta\n1,0,CHF\n")},
                             {QStringLiteral("Offerte"), QStringLiteral("Codice,Sconto,Trasporto\n7,10,123.4\n")}}),
          db(archivio.open()) {
        // The settings recordset stays open in the context for the whole test, and `moveFirst`
        // puts it on the single Default row; the row tests expect Valuta "CHF" to come from this
        // row.
        ctx.rsDefault = db.openTable(QStringLiteral("Default"));
        ctx.rsDefault->moveFirst();
        // The row test expects this language, 3, to come back in the Lingua column.
        ctx.linguaOfferta = 3;
    }
    // An Italian locale, so decimals are written with a comma; it lives as long as the fixture.
    const shell::LocaleRegionaleDiProva virgola{QLocale(QLocale::Italian, QLocale::Italy)};
    testsupport::TempArchive archivio;
    dao::Database db;
    platform::AppContext ctx;
};

TEST_F(RigaOfferta, NetPriceFollowsThePriceRuleOfTheSettings) {
    const struct {
        float listino, sconto, netto;
    } casi[] = {{1234.5f, 10, 1110}, {1000, 0, 1000}, {999, 100, 0}, {14, 50, 10}, {16, 50, 10}, {0, 30, 0}};
    for (const auto& c : casi)
        EXPECT_FLOAT_EQ(offers::prezzoNetto(ctx, c.listino, c.sconto), c.netto) << c.listino << " " << c.sconto;
}

TEST_F(RigaOfferta, WritesTheRowWithTheFamilysColumnsInTheSameEdit) {
    offers::DatiRigaOfferta d;
    d.selezione = QStringLiteral("PT");
    d.codDescr = QStringLiteral("CP");
    d.fileReport = QStringLiteral("7_PT.rpt");
    d.nf = QStringLiteral("STAMPA_DATICP");
    d.accessori = QStringLiteral("A1;A2;");
    d.modello = QStringLiteral("E P7-20");
    d.totaleListino = 1234.5f;
    d.totaleNetto = 1110;
    d.sconto = 0;
    auto o = db.openTable(QStringLiteral("Offerte"));
    o->moveFirst();
    // The callback sets a family column inside the same edit as the row write. PrzMak is expected
    // as 1110 because it takes the row's stored 10 % off 1234.5, not the 0 in `d`. Trasporto 123.4
    // is expected rounded to 120.
    offers::scriviRigaOfferta(ctx, *o, d, [](dao::Recordset& r) { r.setValue(QStringLiteral("TotaleListino"), 1234.5f); });

    // Reading back through a fresh query shows that the values were stored in the table, not only
    // held in the recordset's buffer.
    auto letto = db.openQuery(QStringLiteral("select * from Offerte where Codice = 7"));
    ASSERT_FALSE(letto->eof());
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("PrzMak")).toFloat(), 1110);  // less the row's 10 %
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("Trasporto")).toFloat(), 120);
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("TotaleNetto")).toFloat(), 1110);
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("Sconto")).toFloat(), 0);
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("TotaleListino")).toFloat(), 1234.5f);
    EXPECT_EQ(letto->value(QStringLiteral("Valuta")).toString(), "CHF");
    EXPECT_EQ(letto->value(QStringLiteral("Lingua")).toInt(), 3);
    EXPECT_EQ(letto->value(QStringLiteral("Selezione")).toString(), "PT");
    EXPECT_EQ(letto->value(QStringLiteral("CodDescr")).toString(), "CP");
    EXPECT_EQ(letto->value(QStringLiteral("Report")).toString(), "7_PT.rpt");
    EXPECT_EQ(letto->value(QStringLiteral("NF")).toString(), "STAMPA_DATICP");
    EXPECT_EQ(letto->value(QStringLiteral("Accessori")).toString(), "A1;A2;");
    EXPECT_EQ(letto->value(QStringLiteral("Modello")).toString(), "E P7-20");
}

TEST_F(RigaOfferta, PricesRewrittenOrKeptAsTheOfferWindowSavedThem) {
    // The row as the offer window saved it: discount 10 %, transport 123.4, the product's own
    // price 1500 and its net total; the print step then writes the list total 1234.5 with the
    // window's discount 0 and net total 1110.
    struct Caso {
        const char* nome;
        bool comeSalvati;
        float przMak, trasporto, totaleNetto, sconto;
    };
    // In the rewritten case PrzMak is 1234.5 less the saved 10 % (1110), transport 123.4 becomes
    // 120, and the net total and discount come from `d`. In the kept case all four saved values
    // come back unchanged.
    const Caso casi[] = {
        {"rewritten (every kind but water/water)", false, 1110, 120, 1110, 0},
        {"kept as saved (water/water)", true, 1500, 123.4f, 1473.4f, 10},
    };
    // Every pass writes the saved values again with edit and update, so the second case does not
    // start from what the first case wrote.
    for (const Caso& c : casi) {
        auto o = db.openTable(QStringLiteral("Offerte"));
        o->moveFirst();
        o->edit();
        o->setValue(QStringLiteral("Sconto"), 10.0f);
        o->setValue(QStringLiteral("Trasporto"), 123.4f);
        o->setValue(QStringLiteral("PrzMak"), 1500.0f);
        o->setValue(QStringLiteral("TotaleNetto"), 1473.4f);
        o->update();
        offers::DatiRigaOfferta d;
        d.selezione = QStringLiteral("WWS");
        d.totaleListino = 1234.5f;
        d.totaleNetto = 1110;
        d.sconto = 0;
        d.prezziComeSalvati = c.comeSalvati;
        // No callback is passed here, so only the common columns are written; Selezione "WWS" must
        // still be stored in both cases.
        offers::scriviRigaOfferta(ctx, *o, d);

        auto letto = db.openQuery(QStringLiteral("select * from Offerte where Codice = 7"));
        ASSERT_FALSE(letto->eof());
        EXPECT_FLOAT_EQ(letto->value(QStringLiteral("PrzMak")).toFloat(), c.przMak) << c.nome;
        EXPECT_FLOAT_EQ(letto->value(QStringLiteral("Trasporto")).toFloat(), c.trasporto) << c.nome;
        EXPECT_FLOAT_EQ(letto->value(QStringLiteral("TotaleNetto")).toFloat(), c.totaleNetto) << c.nome;
        EXPECT_FLOAT_EQ(letto->value(QStringLiteral("Sconto")).toFloat(), c.sconto) << c.nome;
        EXPECT_EQ(letto->value(QStringLiteral("Selezione")).toString(), "WWS") << c.nome;
    }
}

}  // namespace
