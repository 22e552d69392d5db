// The rows of an evaporator selection: full code, implied accessories and their prices, margin,
// the column-3 choice of the two variants, the order by price, and models the price list cannot
// price.
#include "FixtureEvapFT.h"

#include "shell/Letture.h"

using namespace testevapft;

namespace {

float prezzoListino(platform::AppContext& ctx, const QString& codice) {
    dao::Database db = ctx.openArchive(QStringLiteral("Listino.mdb"));
    auto rs = db.openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto=?"), {codice});
    return rs->eof() ? -1 : shell::getCampoNumero(*rs, QStringLiteral("Prezzo"));
}

ArrangiamentoEvapFT arrangiamento(const QString& lettera, float Te, float prezzo) {
    ArrangiamentoEvapFT a;
    a.serie = QStringLiteral("EC1");
    a.modello = QStringLiteral("100");
    a.lettera = lettera;
    a.Q = 112.4f;
    a.quarta = 17.26f;
    a.dpw = 41.6f;
    a.Mf = 2461.4f;
    a.dpf = 0.267f;
    a.prezzo = prezzo;
    a.Te = Te;
    return a;
}

}  // namespace

TEST(RigheEvapFT, CodiceAccessoriImplicitiEPrezzo) {
    RunEvapFT r;
    const float base = prezzoListino(r.ctx(), QStringLiteral("E-EC1100"));
    const float tl = prezzoListino(r.ctx(), QStringLiteral("E-EC1100-TL"));
    const float rid = prezzoListino(r.ctx(), QStringLiteral("E-RID-EC1100"));
    const float inter = prezzoListino(r.ctx(), QStringLiteral("E-INT-EC1100"));
    ASSERT_GT(base, 0);
    ASSERT_GT(tl, 0);
    struct Caso {
        const char* lettera;
        float Te;
        const char* sigla;
        const char* codici;
        float prezzo;
        qint16 passo;  // the row's baffle pitch, as the data sheet writes it
    };
    const Caso casi[] = {
        {"S", -9.9f, "EC1 100 ", "", base, 1},
        {"S", -10.f, "EC1 100  L", "E-TL;", base + tl, 1},
        {"I", 2.f, "EC1 100 I", "E-INT;", base + inter, 2},
        {"R", -12.f, "EC1 100 R L", "E-TL;E-RID;", base + tl + rid, 3},
    };
    for (const Caso& c : casi) {
        r.sel().ClearSel();
        ScrittoreRigheEvapFT w(r.ctx(), r.sel(), QStringLiteral("EC1"), 100);
        ASSERT_TRUE(w.scrivi(arrangiamento(QString::fromLatin1(c.lettera), c.Te, base)));
        r.sel().CurIndex = 0;
        SCOPED_TRACE(c.sigla);
        EXPECT_EQ(r.sel().nSel, 1);
        EXPECT_EQ(r.sel().iSiglaCompleta(), QString::fromLatin1(c.sigla));
        EXPECT_EQ(r.sel().iCodAUTO(), QString::fromLatin1(c.codici));
        EXPECT_EQ(r.sel().iPasso(), c.passo);
        EXPECT_FLOAT_EQ(r.sel().iListino(), c.prezzo);  // whole euros at the bundled rounding
        // Values as the grid shows them.
        EXPECT_FLOAT_EQ(r.sel().iQt(), 112);
        EXPECT_EQ(r.sel().iMarg(), QLocale().toString(12.4, 'f', 1));
        EXPECT_FLOAT_EQ(r.sel().iTw2(), 17.3f);
        EXPECT_FLOAT_EQ(r.sel().iDpw(), 42);
        EXPECT_FLOAT_EQ(r.sel().iMf(), 2461);
        EXPECT_FLOAT_EQ(r.sel().iDpf(), 0.27f);
    }
    // Without a required capacity the margin column shows "-".
    r.sel().ClearSel();
    ScrittoreRigheEvapFT senza(r.ctx(), r.sel(), QStringLiteral("EC1"), 0);
    ASSERT_TRUE(senza.scrivi(arrangiamento(QStringLiteral("S"), 2, base)));
    r.sel().CurIndex = 0;
    EXPECT_EQ(r.sel().iMarg(), QStringLiteral("-"));
}

TEST(RigheEvapFT, LeVariantiDecidonoLaColonnaTreEOrdinanoPerPrezzo) {
    RunEvapFT r;
    CaselleEvapFT d = r.caselle(QStringLiteral("EC2"));

    // Outlet given, no capacity: flows in column 3, every size listed.
    EsitoEvapFT e = r.calcola(d);
    EXPECT_FALSE(e.colonnaTw2);
    EXPECT_EQ(e.portataDerivata, 0);
    ASSERT_GT(e.righe, 0);
    for (int i = 0; i < e.righe; ++i) {
        r.sel().CurIndex = i;
        EXPECT_GT(r.sel().iTw2(), 10);  // m3/h of an EC2 at 5 K
        EXPECT_EQ(r.sel().iMarg(), QStringLiteral("-"));
        if (i > 0) {
            EXPECT_GE(r.sel().iListino(), r.sel().rigaN(i - 1).Listino);
        }
    }

    // Outlet and capacity given: the flow comes from the capacity, outlet temperatures in
    // column 3, capacities within -10 % and +margin of the request.
    d.Qrichiesta = 200;
    d.margine = 20;
    e = r.calcola(d);
    EXPECT_TRUE(e.colonnaTw2);
    EXPECT_NEAR(e.portataDerivata, 200 / (5 * 4.196 * 999.7 / 3600), 0.2);
    ASSERT_GT(e.righe, 0);
    for (int i = 0; i < e.righe; ++i) {
        r.sel().CurIndex = i;
        EXPECT_GE(r.sel().iQt(), 180);
        EXPECT_LE(r.sel().iQt(), 240);
        EXPECT_GT(r.sel().iTw2(), 2);   // an outlet temperature, above Te
        EXPECT_LT(r.sel().iTw2(), 12);
    }

    // Flow given: outlet temperatures.
    d.Qrichiesta = 0;
    d.uscitaData = false;
    d.portata = 0;  // each model's nominal flow
    e = r.calcola(d);
    EXPECT_TRUE(e.colonnaTw2);
    ASSERT_GT(e.righe, 0);
    for (int i = 0; i < e.righe; ++i) {
        r.sel().CurIndex = i;
        EXPECT_GT(r.sel().iTw2(), d.Te);
        EXPECT_LT(r.sel().iTw2(), d.Tw1);
    }
}

TEST(RigheEvapFT, UnModelloSenzaPrezzoNonEElencato) {
    RunEvapFT r(true);
    {
        dao::Database db = r.ctx().openArchive(QStringLiteral("Listino.mdb"));
        db.execute(QStringLiteral("delete from Listino where CodiceProdotto in ('E-EC1100', 'E-EC180-TL')"));
        db.close();
    }
    auto modelli = [&](const CaselleEvapFT& d) {
        QStringList m;
        const int n = r.calcola(d).righe;
        for (int i = 0; i < n; ++i) m << r.sel().rigaN(i).Modello;
        return m;
    };
    CaselleEvapFT d = r.caselle(QStringLiteral("EC1"));
    d.setti = 1;
    QStringList m = modelli(d);
    EXPECT_FALSE(m.contains(QStringLiteral("100")));
    EXPECT_TRUE(m.contains(QStringLiteral("80")));
    EXPECT_EQ(m.size(), d.modelli.size() - 1);

    // Low temperature (glycol 35 %): the model whose low-temperature row is missing goes too.
    d.setti = 0;  // glycol at -5 degC needs the closer pitches for its minimum velocity
    d.Te = -10;
    d.fluido = 6;
    d.Tw1 = 0;
    d.Tw2 = -5;
    m = modelli(d);
    EXPECT_FALSE(m.contains(QStringLiteral("80")));
    EXPECT_FALSE(m.contains(QStringLiteral("100")));
    EXPECT_FALSE(m.isEmpty());
}
