// The run frame as any family drives it: what the result window is told and when, with the busy
// pointer and the grid texts a family's columns give.
#include "famiglia/Corsa.h"
#include "famiglia/Controlli.h"

#include "shell/Formato.h"

#include "FakeUi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records each call the run makes on the result window, in order, with the busy-pointer depth at
// that moment, so the test can check that the window is prepared under the busy pointer and handed
// its rows after the pointer is restored.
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
    // -1 marks a hook never called, since a call stores the FakeUi depth, which is 0 or more.
    int occupatoAllaPreparazione = -1, occupatoAllaConsegna = -1;
    famiglia::RisultatoSelezione ricevuto;
};

// Member order matters: punto sets the C locale before anything formats numbers (so "8.0" uses a
// dot), and ctx is built before sel binds to the selection that ctx shares.
struct Corsa : ::testing::Test {
    // The fixture keeps its own pointer to the FakeUi, so tests read busyDepth and boxes directly.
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
        // Building the run already prepares the window, passing the archive flag through while the
        // pointer is busy (depth 1, checked just below); no row has been written yet.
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
        // The colour reaches the window unchanged as ricevuto.colore.
        corsa.impostaColore(255);
        EXPECT_EQ(corsa.righe(), 3);
        // The flag given here reaches the window as calcStandard, checked below once the run is
        // destroyed.
        corsa.consegna(true);
    }
    // The hand-off ran at depth 0, so the pointer is restored before the window gets its rows, and
    // leaving the scope leaves it restored.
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
        // With no window, the only columns are the model, and consegna() returns the result
        // instead of handing it; Z at price 2 and Y at price 1 come back as Y, Z.
        famiglia::CorsaSelezione corsa(ctx, sel, nullptr, {famiglia::colonnaTesto(&shell::clsSel::iModello)});
        corsa.scriviRiga([](shell::clsSel& s) { s.oModello(QStringLiteral("Z")); s.oListino(2); });
        corsa.scriviRiga([](shell::clsSel& s) { s.oModello(QStringLiteral("Y")); s.oListino(1); });
        EXPECT_EQ(corsa.consegna().righe, (std::vector<QStringList>{{"Y"}, {"Z"}}));
    }
    // The rows stay in the shared selection after the run is destroyed.
    EXPECT_EQ(sel.nSel, 2);
    try {
        // A run that throws after construction still restores the pointer through its destructor,
        // checked by the depth of 0 after the catch.
        famiglia::CorsaSelezione corsa(ctx, sel, nullptr, {});
        throw std::runtime_error("rating failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ui->busyDepth, 0);
}

// The run of an input form (famiglia::eseguiCorsa), as every family's calculate button reaches it:
// what happens in which order and under which pointer, for each way a run can end.
TEST_F(Corsa, AFormsRunPreparesRatesAndHandsOffOrSaysWhyNothingIsListed) {
    using S = shell::clsSel;
    // Righe goes through scriviRiga; Logica fills the selection by hand, setting CurIndex and nSel
    // itself as a logic run would.
    enum Scrittura { Righe, Logica };  // rows through the row writer, or a logic run filling the list
    const struct {
        const char* nome;
        bool preparaSubito;
        int righe;
        Scrittura scrittura;
        bool esitoRighe;  // false: the family's checks told the user why not
        const char* passi;
        int restituite;
    } casi[] = {
        {"rows, window prepared first", true, 3, Righe, true, "prepara 1, righe 1, consegna 0", 3},
        {"rows, window loaded for the list", false, 3, Righe, true, "righe 1, prepara 1, consegna 0", 3},
        {"rows of a logic run", false, 2, Logica, true, "righe 1, prepara 1, consegna 0", 2},
        {"nothing listed", false, 0, Righe, true, "righe 1, nessuna 0", 0},
        {"nothing listed, window prepared", true, 0, Righe, true, "prepara 1, righe 1, nessuna 0", 0},
        {"refused by the checks", false, 0, Righe, false, "righe 1", 0},
        {"refused after rating", false, 2, Righe, false, "righe 1", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The selection is shared by the fixture and every case, so each case empties it first.
        sel.ClearSel();
        QStringList passi;
        // Each hook logs its name and the busy depth, so the joined log shows both order and
        // pointer, for example "righe 1, prepara 1, consegna 0".
        struct Registro : famiglia::ConsegnaRisultati {
            Registro(testsupport::FakeUi& ui, QStringList& passi) : ui(ui), passi(passi) {}
            void prepara(bool apriArchivio) override {
                passi << QStringLiteral("prepara %1").arg(ui.busyDepth);
                archivio = apriArchivio;
            }
            void consegna(const famiglia::RisultatoSelezione& r) override {
                passi << QStringLiteral("consegna %1").arg(ui.busyDepth);
                ricevuto = r;
            }
            testsupport::FakeUi& ui;
            QStringList& passi;
            bool archivio = false;
            famiglia::RisultatoSelezione ricevuto;
        } consegna(*ui, passi);

        famiglia::CorsaForm corsa;
        corsa.colonne = {famiglia::colonnaTesto(&S::iModello), famiglia::colonnaListino()};
        corsa.apriArchivio = true;
        corsa.preparaSubito = c.preparaSubito;
        corsa.calcStandard = true;
        // The rating step: nullopt means the family's checks refused the run, even after rows were
        // written ("refused after rating"), and then nothing is prepared or handed and 0 is
        // returned.
        corsa.righe = [&](famiglia::CorsaSelezione& r) -> std::optional<famiglia::IngressiCorsa> {
            passi << QStringLiteral("righe %1").arg(ui->busyDepth);
            for (int i = 0; i < c.righe; ++i) {
                // Dearer first: the hand-off lists the cheapest first.
                const auto scrivi = [i](S& s) {
                    s.oModello(QStringLiteral("M%1").arg(i));
                    // Prices fall with i (1000, 900, 800), so the hand-off reverses them: with 3
                    // rows, M2 at 800 comes first and M0 at 1000 last.
                    s.oListino(float(1000 - 100 * i));
                };
                if (c.scrittura == Righe) {
                    r.scriviRiga(scrivi);
                } else {
                    S& lista = r.selezione();
                    // The next row goes in the first free slot, and nSel grows only after it is
                    // written.
                    lista.CurIndex = lista.nSel;
                    scrivi(lista);
                    ++lista.nSel;
                }
            }
            if (!c.esitoRighe) return std::nullopt;
            return famiglia::IngressiCorsa::di(c.righe);  // the run's record
        };
        // Called when the run lists nothing; the cases expect it at depth 0, after the pointer is
        // restored.
        corsa.nessuna = [&] { passi << QStringLiteral("nessuna %1").arg(ui->busyDepth); };

        // The result is the number of rows handed to the window.
        EXPECT_EQ(famiglia::eseguiCorsa(ctx, &consegna, corsa), c.restituite);
        EXPECT_EQ(passi.join(QStringLiteral(", ")), QString::fromLatin1(c.passi));
        EXPECT_EQ(ui->busyDepth, 0);
        // Whenever the window was prepared, the form's apriArchivio setting reached it.
        if (passi.contains(QStringLiteral("prepara 1"))) {
            EXPECT_TRUE(consegna.archivio);
        }
        if (c.restituite > 0) {
            ASSERT_EQ(int(consegna.ricevuto.righe.size()), c.restituite);
            EXPECT_EQ(consegna.ricevuto.righe.front(),
                      (QStringList{QStringLiteral("M%1").arg(c.righe - 1), QString::number(1000 - 100 * (c.righe - 1))}));
            EXPECT_EQ(consegna.ricevuto.righe.back(), (QStringList{"M0", "1000"}));
            EXPECT_TRUE(consegna.ricevuto.calcStandard);
            // The record returned by the rating step reaches the window, not an empty one.
            EXPECT_FALSE(consegna.ricevuto.ingressi.vuoti());
        }
    }
}

TEST_F(Corsa, AFormsRunThatFailsRatingRestoresThePointerAndHandsNothing) {
    QStringList passi;
    struct Registro : famiglia::ConsegnaRisultati {
        explicit Registro(QStringList& passi) : passi(passi) {}
        void prepara(bool) override { passi << "prepara"; }
        void consegna(const famiglia::RisultatoSelezione&) override { passi << "consegna"; }
        QStringList& passi;
    } consegna(passi);
    famiglia::CorsaForm corsa;
    corsa.preparaSubito = false;
    corsa.righe = [](famiglia::CorsaSelezione& r) -> std::optional<famiglia::IngressiCorsa> {
        r.scriviRiga([](shell::clsSel& s) { s.oModello(QStringLiteral("A")); });
        // The throw comes after a row was written but before any hand-off.
        throw std::runtime_error("catalogue unreadable");
    };
    corsa.nessuna = [&] { passi << "nessuna"; };
    EXPECT_THROW(famiglia::eseguiCorsa(ctx, &consegna, corsa), std::runtime_error);
    EXPECT_EQ(ui->busyDepth, 0);
    // No preparation (preparaSubito is false), no hand-off and no "nothing listed" call: a throw
    // reaches none of the window's hooks.
    EXPECT_TRUE(passi.isEmpty()) << qPrintable(passi.join(' '));

    // Without a result window the run ends with the sorted list.
    sel.ClearSel();
    corsa.righe = [](famiglia::CorsaSelezione& r) -> std::optional<famiglia::IngressiCorsa> {
        // Prices 30, 10, 20 are sorted cheapest first, so row 0 of the selection holds 10.
        for (float listino : {30.0f, 10.0f, 20.0f}) r.scriviRiga([&](shell::clsSel& s) { s.oListino(listino); });
        return famiglia::IngressiCorsa::di(3);
    };
    EXPECT_EQ(famiglia::eseguiCorsa(ctx, nullptr, corsa), 3);
    sel.CurIndex = 0;
    EXPECT_EQ(sel.iListino(), 10.0f);
    EXPECT_EQ(ui->busyDepth, 0);
}

// The margin column takes two patterns: "0.0" below 100 and "0" from 100, as 99.94 gives "99.9"
// while 250.6 gives "251"; text that is not a number, such as "-" or empty, passes through
// unchanged.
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

// The record a run rated reaches a window that takes that record, typed; a window that takes
// another record, or a run that gives none, is refused (a fault the frame reports) instead of a
// window left without its inputs.
TEST(IngressiCorsa, TheRecordReachesOnlyAWindowThatTakesItsType) {
    // Two records with identical fields but different types: delivery goes by the record's type,
    // not its shape.
    struct Evaporatore {
        double cap = 0;
    };
    struct Condensatore {
        double cap = 0;
    };
    struct FinestraEvaporatore : famiglia::RiceveIngressiDi<Evaporatore> {
        void impostaIngressi(const Evaporatore& in) override { cap = in.cap; }
        double cap = -1;
    };
    // A window taking both records gets the overload matching the record's type and no other.
    struct FinestraDiEntrambi : famiglia::RiceveIngressiDi<Evaporatore>, famiglia::RiceveIngressiDi<Condensatore> {
        void impostaIngressi(const Evaporatore&) override { preso = "evaporatore"; }
        void impostaIngressi(const Condensatore&) override { preso = "condensatore"; }
        std::string preso;
    };

    const auto evaporatore = famiglia::IngressiCorsa::di(Evaporatore{120});
    FinestraEvaporatore f;
    EXPECT_TRUE(evaporatore.consegnaA(f));
    EXPECT_EQ(f.cap, 120);

    FinestraEvaporatore altra;
    // A mismatched record is refused and the window keeps its initial -1.
    EXPECT_FALSE(famiglia::IngressiCorsa::di(Condensatore{80}).consegnaA(altra));
    EXPECT_EQ(altra.cap, -1);

    FinestraDiEntrambi entrambi;
    EXPECT_TRUE(famiglia::IngressiCorsa::di(Condensatore{80}).consegnaA(entrambi));
    EXPECT_EQ(entrambi.preso, "condensatore");

    // No record is refused as a record of another type is: no window is left without its inputs.
    EXPECT_TRUE(famiglia::IngressiCorsa{}.vuoti());
    // An empty record is refused by every window, whatever records that window takes.
    EXPECT_FALSE(famiglia::IngressiCorsa{}.consegnaA(altra));
    EXPECT_FALSE(famiglia::IngressiCorsa{}.consegnaA(entrambi));
}

}  // namespace

// The blend and margin boxes are read as their checks read them, whatever the regional settings:
// a box the check let through must not become 0 or another number in the run ("1.500" is a
// thousand and a half where "." groups thousands, one and a half elsewhere).
TEST(NumeroDaTesto, TypedTextsReadAsTheChecksReadThemUnderEveryLocale) {
    for (const char* nome : {"C", "it_IT", "es_ES", "de_DE", "en_US"}) {
        const shell::LocaleRegionaleDiProva locale{QLocale(QString::fromLatin1(nome))};
        SCOPED_TRACE(nome);
        // The expected reading of "1.500" follows the locale's own group separator, so it is a
        // thousand and a half only where "." groups thousands.
        const bool puntoMigliaia = QLocale(QString::fromLatin1(nome)).groupSeparator() == QLatin1String(".");
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("39.6")), 39.6);
        // Dot and comma both read as the decimal mark when no group separator interpretation
        // applies.
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("39,6")), 39.6);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("1.500")), puntoMigliaia ? 1500 : 1.5);
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral(" -6.5 ")), -6.5);
        // Text that is not a number reads as 0.
        EXPECT_DOUBLE_EQ(famiglia::numeroDaTesto(QStringLiteral("dieci")), 0.0);
        // testoDecimale and numeroDaTesto round-trip under every locale, down to small values such
        // as 2.5e-5.
        EXPECT_FLOAT_EQ(float(famiglia::numeroDaTesto(famiglia::testoDecimale(-12.25f))), -12.25f);
        EXPECT_FLOAT_EQ(float(famiglia::numeroDaTesto(famiglia::testoDecimale(2.5e-5f))), 2.5e-5f);
    }
}
