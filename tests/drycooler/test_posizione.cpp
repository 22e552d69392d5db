// The named columns of a dry-cooler position (PosizioneDC.h), built from a run's record, the row
// offered and the catalogue row only, written into a new position row of the offers archive.
#include <gtest/gtest.h>

#include "FixtureDC.h"
#include "drycooler/PosizioneDC.h"
#include "drycooler/SelezioneDC.h"
#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

using namespace drycooler;

namespace {

struct PosizioneDC : testdc::OfferteDC {
    const QString modello = QStringLiteral("DGD.80-2R3/4 V");

    /** The run's record: conditions with more digits than the windows show. */
    static IngressiSelezioneDC corsa(bool orizzontale, qint16 fluido) {
        IngressiSelezioneDC in;
        in.Twi = 45.25f;
        in.Two = 40.125f;
        in.Ta = 32.5f;
        in.distanza = 12.5f;
        in.Qw = 17.3456f;
        in.Q = 100123.0f;
        in.fluido = fluido;
        in.orizzontale = orizzontale;
        return in;
    }
    /** `colonne` into a new position row of offer `codice`, in one edit; the row as stored. */
    std::unique_ptr<dao::Recordset> scrivi(qint32 codice, const famiglia::ColonnePosizione& colonne) {
        auto pos = nuovaPosizione(codice);
        pos->edit();
        pos->setValue(QStringLiteral("Mrpm"), 1);  // what a tagged control stored before
        famiglia::impostaColonne(*pos, colonne);
        EXPECT_TRUE(pos->editing());  // the caller updates: the row is written once
        pos->update();
        return riga(QString::fromLatin1(kPosizioneDC), codice);
    }
    QString nomeFluido(qint16 fluido) {
        auto& st = properties::Interpolazioni::stato(ctx);
        st.rsFluidi->seek(QStringLiteral("="), QVariantList{ctx.linguaOfferta, fluido});
        return shell::getCampoTesto(*st.rsFluidi, QStringLiteral("Fluido"));
    }
    static float numero(const dao::Recordset& r, const char* colonna) {
        return r.value(QLatin1String(colonna)).toFloat();
    }
};

}  // namespace

TEST_F(PosizioneDC, DalRisultatoLaCorsaLaRigaEIlCatalogo) {
    struct Caso {
        const char* nome;
        bool orizzontale;
        qint16 fluido;
        QString disegno;
        bool catalogo;
    };
    const Caso casi[] = {
        {"horizontal, a drawing, the catalogue row", true, 7, QStringLiteral("D-DCG-2-H"), true},
        {"vertical, no drawing, no catalogue row", false, 0, QString(), false},
    };
    ASSERT_TRUE(archivio.posizionaModello(modello));
    shell::RigaSelezione riga;
    riga.Qt = 123.44f;  // kW: listed and stored to a tenth
    riga.Ris = 7.123f;
    riga.v = 1.2345f;
    riga.Dtw = 5.55f;
    riga.Lp = 45.6f;
    riga.Lw = 77.7f;
    ctx.linguaOfferta = 1;
    qint32 codice = 20;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const IngressiSelezioneDC in = corsa(k.orizzontale, k.fluido);
        const auto r = scrivi(++codice, posizioneRisultatoDC(ctx, in, riga, modello + QStringLiteral("/RV"),
                                                             {k.catalogo ? &archivio : nullptr, k.disegno}));
        EXPECT_EQ(r->value(QStringLiteral("Disegno")).isNull(), k.disegno.isEmpty());
        EXPECT_EQ(r->value(QStringLiteral("Disegno")).toString(), k.disegno);
        EXPECT_EQ(r->value(QStringLiteral("insDC")).toBool(), k.orizzontale);
        EXPECT_FLOAT_EQ(numero(*r, "PotCalc"), 123.4f);
        // the fluid's name in the offer language
        EXPECT_FALSE(nomeFluido(k.fluido).isEmpty());
        EXPECT_EQ(r->value(QStringLiteral("DenomFluido")).toString(), nomeFluido(k.fluido));
        // the run's conditions and the row's results with all their digits
        const std::pair<const char*, float> numeri[] = {
            {"TwiDC", in.Twi}, {"TwoDC", in.Two}, {"TiDC", in.Ta},    {"RivMDC", in.distanza}, {"PortwDC", in.Qw},
            {"PotDC", 100.123f}, {"RisDC", riga.Ris}, {"VelFluidoDC", riga.v}, {"dTwDC", riga.Dtw},
            {"Lp", riga.Lp},   {"Lw", riga.Lw}};
        for (const auto& [colonna, valore] : numeri) EXPECT_FLOAT_EQ(numero(*r, colonna), valore) << colonna;
        EXPECT_EQ(r->value(QStringLiteral("Modello")).toString(), modello + QStringLiteral("/RV"));
        // the model's fan data from the catalogue row, else what was stored stays
        EXPECT_EQ(r->value(QStringLiteral("Mrpm")).toInt(), k.catalogo ? 900 : 1);
        EXPECT_EQ(r->value(QStringLiteral("MA")).toString(), k.catalogo ? QStringLiteral("2x3,6") : QString());
    }
}

TEST_F(PosizioneDC, DalRicalcoloIlSuonoDelModelloOffertoAllaDistanzaDellaCorsa) {
    RicalcoloOffertoDC ric;
    ric.ingressi = {.Qw = 21.125, .Ta = 28.5, .Twi = 50.25, .altitudine = 1000, .fluido = 5, .ToutMostrata = 0};
    ric.risultato.riuscito = true;
    ric.risultato.v = 1.5;
    ric.risultato.Tout = 44.75;
    ric.risultato.Tau = 38.25;
    ric.risultato.dp = 31.5;
    ric.risultato.Q = 98765.0;
    ric.fluido = 5;
    ctx.linguaOfferta = 4;
    struct Caso {
        const char* nome;
        bool catalogo;
        float distanza;
        std::optional<double> potenzaRichiesta, riserva;
    };
    const Caso casi[] = {
        {"the catalogue row, 5 m, the run's request", true, 5, 100.5, 7.25},
        {"the catalogue row, 20 m", true, 20, 100.5, 7.25},
        {"no catalogue row, a stored offer without the run's request", false, 5, std::nullopt, std::nullopt},
    };
    float LpA5 = 0;
    qint32 codice = 30;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(archivio.posizionaModello(modello));
        IngressiSelezioneDC in = corsa(false, 7);
        in.distanza = k.distanza;
        ric.potenzaRichiesta = k.potenzaRichiesta;
        ric.riserva = k.riserva;
        const auto r = scrivi(++codice, posizioneRicalcoloDC(ctx, in, ric, {k.catalogo ? &archivio : nullptr, QString()}));
        EXPECT_TRUE(r->value(QStringLiteral("Disegno")).isNull());
        EXPECT_FALSE(r->value(QStringLiteral("insDC")).toBool());
        EXPECT_FLOAT_EQ(numero(*r, "PotCalc"), 98.8f);
        EXPECT_EQ(r->value(QStringLiteral("DenomFluido")).toString(), nomeFluido(5));  // the recalculation's fluid
        // as rated, the altitude included; the listening distance of the run
        const std::pair<const char*, float> numeri[] = {
            {"PortwDC", 21.125f}, {"TwiDC", 50.25f}, {"TiDC", 28.5f},  {"AltDC", 1000.0f}, {"VelFluidoDC", 1.5f},
            {"TwoDC", 44.75f},    {"Tau", 38.25f},   {"dTwDC", 31.5f}, {"RivMDC", k.distanza}};
        for (const auto& [colonna, valore] : numeri) EXPECT_FLOAT_EQ(numero(*r, colonna), valore) << colonna;
        EXPECT_EQ(r->value(QStringLiteral("PotDC")).isNull(), !k.potenzaRichiesta);
        EXPECT_EQ(r->value(QStringLiteral("RisDC")).isNull(), !k.riserva);
        if (k.riserva) {
            EXPECT_FLOAT_EQ(numero(*r, "RisDC"), 7.25f);
        }
        EXPECT_EQ(r->value(QStringLiteral("Mrpm")).toInt(), k.catalogo ? 900 : 1);
        // the sound of the model offered: its power, and its pressure at the run's distance
        EXPECT_EQ(r->value(QStringLiteral("Lw")).isNull(), !k.catalogo);
        if (!k.catalogo) continue;
        ASSERT_TRUE(archivio.posizionaModello(modello));
        EXPECT_FLOAT_EQ(numero(*r, "Lw"), leggiModello(*archivio.rsDatiTec).LS);
        EXPECT_FLOAT_EQ(numero(*r, "LS"), numero(*r, "Lp"));
        EXPECT_LT(numero(*r, "Lp"), numero(*r, "Lw"));
        if (k.distanza == 5) {
            LpA5 = numero(*r, "Lp");
        } else {
            EXPECT_LT(numero(*r, "Lp"), LpA5);  // farther, quieter
        }
    }
}
