// The run frame as any family drives it: what the result window is told and when, with the busy
// pointer and the grid texts a family's columns give.
#include "famiglia/Corsa.h"
#include "famiglia/Controlli.h"

#include "shell/Formato.h"

#include "FakeUi.h"

#include <gtest/gtest.h>

namespace {

struct ConsegnaRegistrata : famiglia::ConsegnaRisultati {
    explicit ConsegnaRegistrata(testsupport::FakeUi& ui) : ui(ui) {}
    void prepara(bool apriArchivio) override {
        passi << (apriArchivio ? "prepara+archivio" : "prepara");
        occupatoAllaPreparazione = ui.busyDepth;
    }
    void consegna(const famiglia::RisultatoSelezione& r) override {
        passi << "consegna";
        occupatoAllaConsegna = ui.busyDepth;
        ricevuto = r;
    }
    testsupport::FakeUi& ui;
    QStringList passi;
    int occupatoAllaPreparazione = -1, occupatoAllaConsegna = -1;
    famiglia::RisultatoSelezione ricevuto;
};

struct Corsa : ::testing::Test {
    Corsa() { ctx.ui = ui; }
    const shell::LocaleRegionaleDiProva punto{QLocale::c()};
    std::shared_ptr<testsupport::FakeUi> ui = std::make_shared<testsupport::FakeUi>();
    platform::AppContext ctx;
    shell::clsSel& sel = famiglia::selezioneCondivisa(ctx);
};

TEST_F(Corsa, PreparesTheWindowBusyAndHandsTheCheapestFirstWithThePointerRestored) {
    ConsegnaRegistrata consegna(*ui);
    using S = shell::clsSel;
    {
        famiglia::CorsaSelezione corsa(ctx, sel, &consegna,
                                       {famiglia::colonnaTesto(&S::iModello), famiglia::colonnaIntero(&S::iSetti),
                                        famiglia::colonnaNumero(&S::iPotenza, "0.0"), famiglia::colonnaListino()},
                                       true);
        EXPECT_EQ(consegna.passi, QStringList{"prepara+archivio"});
        EXPECT_EQ(consegna.occupatoAllaPreparazione, 1);
        const struct {
            const char* modello;
            qint16 setti;
            float potenza, listino;
        } righe[] = {{"B", 4, 12.34f, 900}, {"A", 2, 8.0f, 450}, {"C", 6, 20.0f, 1200}};
        for (const auto& r : righe)
            ASSERT_TRUE(corsa.scriviRiga([&](S& s) {
                s.oModello(QString::fromLatin1(r.modello));
                s.oSetti(r.setti);
                s.oPotenza(r.potenza);
                s.oListino(r.listino);
            }));
        corsa.impostaColore(255);
        EXPECT_EQ(corsa.righe(), 3);
        corsa.consegna(true);
    }
    EXPECT_EQ(consegna.passi, (QStringList{"prepara+archivio", "consegna"}));
    EXPECT_EQ(consegna.occupatoAllaConsegna, 0);
    EXPECT_EQ(ui->busyDepth, 0);
    ASSERT_EQ(consegna.ricevuto.righe.size(), 3u);
    EXPECT_EQ(consegna.ricevuto.righe[0], (QStringList{"A", "2", "8.0", "450"}));
    EXPECT_EQ(consegna.ricevuto.righe[1].first(), "B");
    EXPECT_EQ(consegna.ricevuto.righe[2].first(), "C");
    EXPECT_EQ(consegna.ricevuto.colore, 255);
    EXPECT_TRUE(consegna.ricevuto.calcStandard);
}

TEST_F(Corsa, ARunWithoutWindowEndsWithTheSortedListAndAFailedRunRestoresThePointer) {
    {
        famiglia::CorsaSelezione corsa(ctx, sel, nullptr, {famiglia::colonnaTesto(&shell::clsSel::iModello)});
        corsa.scriviRiga([](shell::clsSel& s) { s.oModello(QStringLiteral("Z")); s.oListino(2); });
        corsa.scriviRiga([](shell::clsSel& s) { s.oModello(QStringLiteral("Y")); s.oListino(1); });
        EXPECT_EQ(corsa.consegna().righe, (std::vector<QStringList>{{"Y"}, {"Z"}}));
    }
    EXPECT_EQ(sel.nSel, 2);
    try {
        famiglia::CorsaSelezione corsa(ctx, sel, nullptr, {});
        throw std::runtime_error("rating failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ui->busyDepth, 0);
}

TEST(Colonne, MarginShowsNumbersByTheirPatternAndOtherTextAsItIs) {
    const shell::LocaleRegionaleDiProva punto(QLocale::c());
    shell::clsSel sel;
    const famiglia::ColonnaGriglia margine = famiglia::colonnaMargine("0.0", "0");
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {{"12.34", "12.3"}, {"99.94", "99.9"}, {"100", "100"}, {"250.6", "251"}, {"-", "-"}, {"", ""}};
    for (const auto& c : casi) {
        sel.oMarg(QString::fromLatin1(c.testo));
        EXPECT_EQ(margine(sel), QString::fromLatin1(c.atteso)) << c.testo;
    }
}

}  // namespace

// The blend and margin boxes are read as their checks read them, whatever the regional settings:
// a box the check let through must not become 0 or a thousand times larger in the run.
TEST(NumeroDaTesto, TypedTextsReadAsTheChecksReadThemUnderEveryLocale) {
    for (const char* nome : {"C", "it_IT", "es_ES", "de_DE", "en_US"}) {
        const shell::LocaleRegionaleDiProva locale{QLocale(QString::fromLatin1(nome))};
        SCOPED_TRACE(nome);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("39.6")), 39.6);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("39,6")), 39.6);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("1.500")), 1.5);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral(" -6.5 ")), -6.5);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("dieci")), 0.0);
        EXPECT_FLOAT_EQ(float(famiglia::numeroDaTesto(famiglia::testoDecimale(-12.25f))), -12.25f);
        EXPECT_FLOAT_EQ(float(famiglia::numeroDaTesto(famiglia::testoDecimale(2.5e-5f))), 2.5e-5f);
    }
}
