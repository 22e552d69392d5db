// The selection run on a small catalogue: sound, type and price filters, the pass-count search,
// the flow-given mode and the grid.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "FixtureDC.h"
#include "TestSupport.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"
#include "properties/Interpolazioni.h"
#include "shell/Formato.h"
#include "shell/clsSel.h"

using namespace drycooler;

namespace {

// Six rows of the bundled catalogue. DWD.63-1R3 has no price row, DGD.80-2R3 a price of 0.
const char* kModelli =
    "Mod,Tipo,Ranghi,TubiR,Serie,Alimentazione,DiamI,LPacco,Ke,Oe,coeffKGlobale,St,V,LS,codProdotto,BMP,A,B,C,D,E,F\n"
    "DGD.80-2R3,0,3,68,6,34,11.9,2500,38.4,0.78,16.14,313.5,37200,90.0,DCDGD8023,DCG-2,2850,980,1080,2600,1350,1200\n"
    "DMN-50-1R3,-1,3,28,10,8,8.9,800,45.0,0.82,17.44,32.8,5200,76.0,DCDMN5013,DCW-1M,1150,490,590,900,950,800\n"
    "DWD.63-1R3,1,3,36,8,13,8.9,1000,50.4,0.82,17.44,52.7,10500,81.0,DCDWD6313,DCW-1,1350,490,590,1100,1150,1000\n"
    "DWD.80-1R3,1,3,34,8,12,11.9,1250,56.3,0.78,16.14,78.4,20000,87.0,DCDWD8013,DCW-1,1600,490,590,1350,1350,1200\n"
    "DWD.80-2R3,1,3,34,4,25,11.9,2500,56.3,0.78,16.14,156.8,40000,90.0,DCDWD8023,DCW-2,2850,490,590,2600,1350,1200\n"
    "DWY.80-1R3,1,3,34,8,12,11.9,1250,49.5,0.78,16.14,78.4,15500,81.0,DCDWY8013,DCW-1,1600,490,590,1350,1350,1200\n";
const char* kListino =
    "CodiceProdotto,CodDescrizione,Prezzo\n"
    "DCDGD8023,DC,0\nDCDGD8023V,DC,0\nDCDMN5013,DC,1460\nDCDMN5013V,DC,1550\nDCDWD8013,DC,2330\n"
    "DCDWD8013V,DC,2470\nDCDWD8023,DC,4010\nDCDWD8023V,DC,4250\nDCDWY8013,DC,2290\nDCDWY8013V,DC,2430\n";

struct SelezioneFixture : ::testing::Test {
    static inline testdc::ProgrammaDC* programma = nullptr;
    static void SetUpTestSuite() { programma = new testdc::ProgrammaDC(kModelli, kListino); }
    static void TearDownTestSuite() {
        delete programma;
        programma = nullptr;
    }

    platform::AppContext ctx = programma->context();
    ArchivioDC archivio;
    shell::clsSel sel;

    void SetUp() override {
        apriDB_DC(ctx, archivio);
        properties::Interpolazioni::apriFluidi(ctx);
    }
    void TearDown() override {
        properties::Interpolazioni::chiudiFluidi(ctx);
        chiudiDB_DC(archivio);
    }

    // Water, the given temperatures, no sound limit to speak of, both three-phase types.
    static IngressiSelezioneDC ingressi(float QkW, float Twi, float Two, float Ta, float dpMax = 80) {
        IngressiSelezioneDC in;
        in.Q = QkW * 1000;
        in.Twi = Twi;
        in.Two = Two;
        in.Ta = Ta;
        in.fluido = 0;
        in.dpMax = dpMax;
        in.LsMax = 200;
        in.distanza = 10;
        in.tipi = 11;
        in.margine = 5;
        return in;
    }
    QStringList codici(IngressiSelezioneDC in, const CorrezioneSonoraDC& corr = {}) {
        sel.ClearSel();
        EXPECT_EQ(selezioneDC(ctx, archivio, in, sel, corr), EsitoSelezioneDC::Eseguita);
        QStringList c;
        for (const QStringList& riga : famiglia::riempiGriglia(sel, colonneDC())) c << riga[0];
        return c;
    }
};

}  // namespace

TEST_F(SelezioneFixture, RicercaDelNumeroDiPassi) {
    struct Caso {
        const char* nome;
        IngressiSelezioneDC in;
        const char* atteso;  // the row the model gets
    };
    const Caso casi[] = {
        // accepted with its catalogue passes: no suffix
        {"catalogue", ingressi(30, 40, 35, 25), "DWD.80-1R3"},
        // 8 passes give 21 kPa over a 10 kPa limit: fewer passes, the first accepted (6, not 4)
        {"fewer passes", ingressi(30, 40, 35, 25, 10), "DWD.80-1R3/6"},
        // 4 passes leave the fluid under 0.45 m/s: more passes, the highest accepted up to 12
        {"more passes", ingressi(45, 40, 30, 25), "DWD.80-2R3/12"},
        // the smaller fan reaches the duty only with all 12 passes
        {"only 12", ingressi(25, 45, 30, 25), "DWY.80-1R3/12"},
    };
    for (const Caso& k : casi) {
        const QStringList c = codici(k.in);
        const QString atteso = QLatin1String(k.atteso);
        const QString chiave = atteso.section(QLatin1Char('/'), 0, 0);
        QString trovato;
        for (const QString& s : c)
            if (s.section(QLatin1Char('/'), 0, 0) == chiave) trovato = s;
        EXPECT_EQ(trovato, atteso) << k.nome << ": " << qPrintable(c.join(QLatin1Char(' ')));
    }
}

TEST_F(SelezioneFixture, FiltriDiSuonoTipoEPrezzo) {
    // Single-phase units only when asked for; DGD.80-2R3 (price 0) and DWD.63-1R3 (no price row)
    // are never listed, whatever they would rate.
    IngressiSelezioneDC in = ingressi(10, 40, 35, 25);
    in.tipi = 100;
    EXPECT_EQ(codici(in), QStringList{QStringLiteral("DMN-50-1R3")});
    in.tipi = 11;
    EXPECT_FALSE(codici(in).contains(QStringLiteral("DMN-50-1R3")));
    for (float QkW : {15.f, 20.f, 30.f, 60.f, 80.f, 100.f}) {
        for (const QString& c : codici(ingressi(QkW, 40, 35, 25))) {
            EXPECT_FALSE(c.startsWith(QStringLiteral("DGD.80-2R3"))) << QkW;
            EXPECT_FALSE(c.startsWith(QStringLiteral("DWD.63-1R3"))) << QkW;
        }
    }

    // Sound: Lp = LS + correction; a level equal to the limit is rated, one above it is not.
    in = ingressi(30, 40, 35, 25);
    const CorrezioneSonoraDC meno30 = [](const ModelloDC&) { return -30.0f; };
    in.LsMax = 57;  // DWD.80-1R3: 87 - 30
    EXPECT_TRUE(codici(in, meno30).contains(QStringLiteral("DWD.80-1R3")));
    in.LsMax = 56.9f;
    EXPECT_FALSE(codici(in, meno30).contains(QStringLiteral("DWD.80-1R3")));
    for (int i = 0; i < sel.nSel; ++i) EXPECT_LE(sel.rigaN(i).Lp, 56.9f);
}

TEST_F(SelezioneFixture, RigheEGriglia) {
    IngressiSelezioneDC in = ingressi(60, 40, 35, 25);
    in.orizzontale = false;  // vertical units: the "V" price rows
    ctx.cambio = 1.5;
    sel.ClearSel();
    ASSERT_EQ(selezioneDC(ctx, archivio, in, sel, {}), EsitoSelezioneDC::Eseguita);
    ASSERT_GT(sel.nSel, 0);
    const std::vector<QStringList> righe = famiglia::riempiGriglia(sel, colonneDC());
    ASSERT_EQ(int(righe.size()), sel.nSel);
    for (size_t i = 0; i < righe.size(); ++i) {
        const shell::RigaSelezione& r = sel.rigaN(int(i));
        EXPECT_EQ(righe[i].size(), 9);
        EXPECT_EQ(r.SiglaCompleta, righe[i][0]);
        EXPECT_EQ(r.Serie, r.SiglaCompleta.left(3));
        EXPECT_EQ(r.Modello, r.SiglaCompleta.section(QLatin1Char('/'), 0, 0).mid(4));
        if (i > 0) {
            EXPECT_LE(sel.rigaN(int(i) - 1).Listino, r.Listino);
        }
        EXPECT_NEAR(r.Qt * 1000, r.q, 0.5) << "capacity in kW and in whole W";
    }
    // DWD.80-2R3 vertical: 4250 EUR x 1.5; then, in the same open catalogue, horizontal: the
    // horizontal row's 4010 EUR x 1.5, not the price the vertical run found.
    for (const auto& [orizzontale, prezzo] : {std::pair{false, 6375.0f}, std::pair{true, 6015.0f}}) {
        in.orizzontale = orizzontale;
        sel.ClearSel();
        ASSERT_EQ(selezioneDC(ctx, archivio, in, sel, {}), EsitoSelezioneDC::Eseguita);
        bool trovato = false;
        for (int i = 0; i < sel.nSel; ++i) {
            if (sel.rigaN(i).SiglaCompleta.startsWith(QStringLiteral("DWD.80-2R3"))) {
                trovato = true;
                EXPECT_FLOAT_EQ(sel.rigaN(i).Listino, prezzo) << orizzontale;
            }
        }
        EXPECT_TRUE(trovato) << orizzontale;
    }
    EXPECT_EQ(getModelloDC(QStringLiteral("DWD.80-2R3/6"), false), QStringLiteral("DWD.80-2R3/6 V"));
}

TEST_F(SelezioneFixture, PortataDataECampoDelFluido) {
    // A flow and no capacity: the capacity is computed from the flow and the reserves refer to it.
    IngressiSelezioneDC in = ingressi(0, 40, 35, 25);
    in.Qw = 5.0f;
    sel.ClearSel();
    ASSERT_EQ(selezioneDC(ctx, archivio, in, sel, {}), EsitoSelezioneDC::Eseguita);
    EXPECT_NEAR(in.Q, 5.0 / 3600 * 992.9 * 4179 * 5, 150);
    ASSERT_GT(sel.nSel, 0);
    for (int i = 0; i < sel.nSel; ++i) {
        const shell::RigaSelezione& r = sel.rigaN(i);
        double marg = 0;
        ASSERT_TRUE(shell::leggiNumero(r.Marg, &marg));
        EXPECT_NEAR(marg, (1 - in.Q / (r.Qt * 1000)) * 100, 0.05);
    }

    // Water below its first point (0 degC): no properties, nothing rated, the caller says so.
    in = ingressi(30, 1, -3, -10);
    sel.ClearSel();
    EXPECT_EQ(selezioneDC(ctx, archivio, in, sel, {}), EsitoSelezioneDC::FluidoFuoriCampo);
    EXPECT_EQ(sel.nSel, 0);
}

TEST(TipoDC, Maschera) {
    struct Caso {
        qint16 tipi, Tipo;
        bool voluto;
    };
    const Caso casi[] = {{11, 1, true},   {11, 0, true},   {11, -1, false}, {1, 0, false},  {10, 0, true},
                         {100, -1, true}, {100, 1, false}, {111, -1, true}, {11, 2, false}, {11, -2, false}};
    for (const Caso& k : casi) EXPECT_EQ(tipoRichiesto(k.tipi, k.Tipo), k.voluto) << k.tipi << " " << k.Tipo;
}
