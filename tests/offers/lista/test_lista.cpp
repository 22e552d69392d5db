// The archived-offer list without its window: the family filter, the cells of a listed offer, the
// row selected after a fill, deletion (confirmed, declined, failing), the data-sheet checks and
// the routine that re-opens each kind.

#include <gtest/gtest.h>

#include <QLocale>

#include "ListaFixture.h"
#include "offers/Arkoff.h"
#include "offers/lista/ListaOfferte.h"
#include "shell/Formato.h"

namespace {

using listatest::ProgrammaLista;
using offers::FiltroFamiglie;

FiltroFamiglie soloBox(std::initializer_list<int> box) {
    FiltroFamiglie f{};
    for (int b : box) f[std::size_t(b)] = true;
    return f;
}

std::vector<qint32> codici(const std::vector<offers::RigaOfferta>& righe) {
    std::vector<qint32> c;
    for (const auto& r : righe) c.push_back(r.codice);
    return c;
}

// Tests that only read the fixture share one run.
template <class Base>
class Lettura : public Base {
protected:
    static void SetUpTestSuite() { s_programma = std::make_unique<ProgrammaLista>(); }
    static void TearDownTestSuite() { s_programma.reset(); }
    static platform::AppContext& ctx() { return s_programma->ctx(); }
    static std::vector<offers::RigaOfferta> elenco(const FiltroFamiglie& filtro = offers::tutteLeFamiglie()) {
        return offers::elencoOfferte(*offers::arkoff(ctx()).rsOfferte, filtro);
    }
    static inline std::unique_ptr<ProgrammaLista> s_programma;
};

struct CasoFiltro {
    const char* nome;
    FiltroFamiglie filtro;
    std::vector<qint32> attesi;
};

class Filtro : public Lettura<::testing::TestWithParam<CasoFiltro>> {};

TEST_P(Filtro, ListsTheKindsOfTheSetBoxesInNumberOrder) {
    EXPECT_EQ(codici(this->elenco(GetParam().filtro)), GetParam().attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Box, Filtro,
    ::testing::Values(CasoFiltro{"Tutti", offers::tutteLeFamiglie(), listatest::offerteElencate()},
                      CasoFiltro{"Nessuno", FiltroFamiglie{}, {}},
                      CasoFiltro{"DryCooler", soloBox({1}), {8}},           // never the row numbered 0
                      CasoFiltro{"Condensatori", soloBox({2}), {3, 4, 5, 6, 7}},  // CAT and CAM too
                      CasoFiltro{"Aeroevaporatori", soloBox({3}), {9}},
                      CasoFiltro{"FasciTubieri", soloBox({4, 5, 6, 7}), {1, 10, 11, 12, 15}},  // not "ft"
                      CasoFiltro{"CondensatoriFasciTubieri", soloBox({5}), {10, 15}},        // CFTM with CFT
                      CasoFiltro{"Desurriscaldatori", soloBox({6}), {11}},
                      CasoFiltro{"Piastre", soloBox({0, 8, 9, 10, 11}), {2, 14, 16, 17, 18}},
                      // The three plate kinds stored as "PT" are told apart by their description code.
                      CasoFiltro{"EvaporatoriPiastre", soloBox({0}), {2}},
                      CasoFiltro{"CondensatoriPiastre", soloBox({8}), {16}},
                      CasoFiltro{"DesurriscaldatoriPiastre", soloBox({9}), {18}},
                      CasoFiltro{"AcquaAcquaPiastre", soloBox({10}), {17}},
                      CasoFiltro{"Economizzatori", soloBox({11}), {14}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Filtro, KindsCompareExactly) {
    const FiltroFamiglie tutti = offers::tutteLeFamiglie();
    EXPECT_TRUE(offers::offertaElencata(QStringLiteral("CAD"), 4, tutti));
    EXPECT_FALSE(offers::offertaElencata(QStringLiteral("cad"), 4, tutti));
    EXPECT_FALSE(offers::offertaElencata(QStringLiteral("CA "), 4, tutti));
    EXPECT_FALSE(offers::offertaElencata(QStringLiteral("DC"), 0, tutti));
    EXPECT_FALSE(offers::offertaElencata(QStringLiteral("DC"), -3, tutti));
    EXPECT_FALSE(offers::offertaElencata(QString(), 5, tutti));
    EXPECT_TRUE(offers::offertaElencata(QStringLiteral("PT"), 5, soloBox({0})));  // no code: an evaporator
    EXPECT_FALSE(offers::offertaElencata(QStringLiteral("PT"), 5, soloBox({0}), QStringLiteral("cp")));
    EXPECT_FALSE(offers::offertaElencata(QStringLiteral("PT"), 5, tutti, QStringLiteral("XX")));
}

struct CasoCelle {
    const char* nome;
    QLocale::Language lingua;
    QLocale::Territory paese;
    qint32 codice;
    std::array<const char*, 5> celle;
};

class Celle : public Lettura<::testing::TestWithParam<CasoCelle>> {};

TEST_P(Celle, NumberCustomerModelDiscountAndAmount) {
    const CasoCelle& c = GetParam();
    shell::LocaleRegionaleDiProva locale{QLocale(c.lingua, c.paese)};
    const auto righe = this->elenco();
    const auto it = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.codice == c.codice; });
    ASSERT_NE(it, righe.end());
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(it->celle[i], QString::fromUtf8(c.celle[i])) << "column " << i;
}

// Amount = net price x quantity + transport, without decimals, grouped by the regional settings.
INSTANTIATE_TEST_SUITE_P(Offerte, Celle,
                         ::testing::Values(CasoCelle{"ConQuantitaETrasporto",
                                                     QLocale::English,
                                                     QLocale::UnitedStates,
                                                     1,
                                                     {"1", "Rossi Impianti S.r.l.", "FT 2-350 R407C", "10.0", "9,191"}},
                                           CasoCelle{"Italiano",
                                                     QLocale::Italian,
                                                     QLocale::Italy,
                                                     1,
                                                     {"1", "Rossi Impianti S.r.l.", "FT 2-350 R407C", "10,0", "9.191"}},
                                           CasoCelle{"TrasportoDecimale",
                                                     QLocale::Italian,
                                                     QLocale::Italy,
                                                     5,
                                                     {"5", "Klima Nord GmbH", "CNA 1.45 E", "0,0", "2.076"}},
                                           CasoCelle{"ScontoConDecimale",
                                                     QLocale::English,
                                                     QLocale::UnitedStates,
                                                     4,
                                                     {"4", "Frigoteam S.p.A.", "CNA 2.50 D", "12.5", "9,450"}},
                                           // Null quantity reads as 0: the amount is the transport alone.
                                           CasoCelle{"ValoriNulli",
                                                     QLocale::English,
                                                     QLocale::UnitedStates,
                                                     8,
                                                     {"8", "Termotecnica Adriatica", "DRY 2.80", "0.0", "0"}},
                                           CasoCelle{"QuattroUnita",
                                                     QLocale::German,
                                                     QLocale::Germany,
                                                     9,
                                                     {"9", "Supermercati Alfa", "AEV 35.4 B", "8,0", "5.222"}}),
                         [](const auto& info) { return std::string(info.param.nome); });

class Preselezione : public Lettura<::testing::Test> {};

TEST_F(Preselezione, TheOfferWrittenLastWhenListedElseTheFirstRow) {
    const auto righe = this->elenco();
    EXPECT_EQ(offers::rigaDaSelezionare(righe, 9), 8);
    EXPECT_EQ(offers::rigaDaSelezionare(righe, 1), 0);
    EXPECT_EQ(offers::rigaDaSelezionare(righe, 2), 1);   // a plate offer is listed
    EXPECT_EQ(offers::rigaDaSelezionare(righe, 13), 0);  // "ft" is not
    EXPECT_EQ(offers::rigaDaSelezionare(righe, 77), 0);
    EXPECT_EQ(offers::rigaDaSelezionare({}, 9), 0);
}

TEST(NumeroDaCella, ABlankOrForeignCellNamesNoOffer) {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    EXPECT_EQ(offers::numeroDaCella(QStringLiteral("12")), 12);
    EXPECT_EQ(offers::numeroDaCella(QStringLiteral(" 7 ")), 7);
    EXPECT_EQ(offers::numeroDaCella(QString()), std::nullopt);
    EXPECT_EQ(offers::numeroDaCella(QStringLiteral("Nr.")), std::nullopt);
    EXPECT_EQ(offers::numeroDaCella(QStringLiteral("99999999999")), std::nullopt);
}

class Eliminazione : public ::testing::Test {
protected:
    ProgrammaLista p;
};

TEST_F(Eliminazione, ConfirmedDeletesOfferPositionCircuitsAndAccessories) {
    ASSERT_EQ(p.righeOfferta(3), 6);  // offer, position, two circuits, two accessories
    p.ui().answers = {platform::vbYes};
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 3), offers::EsitoEliminazione::Eliminata);
    EXPECT_EQ(p.righeOfferta(3), 0);
    EXPECT_EQ(p.righeOfferta(4), 4);  // the next offer keeps everything
    // The question came from the numbered messages: Yes/No with No as the default button.
    ASSERT_EQ(p.ui().boxes.size(), 1);
    EXPECT_EQ(p.ui().boxes[0].style & 7, platform::vbYesNo);
    EXPECT_EQ(p.ui().boxes[0].style & platform::vbDefaultButton2, platform::vbDefaultButton2);
    EXPECT_TRUE(p.ui().boxes[0].text.contains(QStringLiteral("Eliminare")));
    EXPECT_EQ(p.ui().busyDepth, 0);
}

TEST_F(Eliminazione, DeclinedDeletesNothing) {
    p.ui().answers = {platform::vbNo};
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 1), offers::EsitoEliminazione::Rifiutata);
    EXPECT_EQ(p.righeOfferta(1), 4);
}

TEST_F(Eliminazione, AnUnknownNumberAsksNothing) {
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 404), offers::EsitoEliminazione::NonTrovata);
    EXPECT_TRUE(p.ui().boxes.isEmpty());
}

TEST_F(Eliminazione, AFailingStatementRollsEverythingBackAndSaysSo) {
    // The accessory rows refuse to go: position and offer must stay as well.
    p.db().execute(
        QStringLiteral("create trigger blocca before delete on Accessori begin select raise(abort, 'locked'); end"));
    p.ui().answers = {platform::vbYes};
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 11), offers::EsitoEliminazione::Fallita);
    EXPECT_EQ(p.righeOfferta(11), 4);
    ASSERT_EQ(p.ui().boxes.size(), 2);
    EXPECT_TRUE(p.ui().boxes[1].text.contains(QStringLiteral("non è stata eliminata")));
    EXPECT_TRUE(p.ui().boxes[1].text.contains(QStringLiteral("locked")));
    EXPECT_EQ(p.ui().boxes[1].style & 0x70, platform::vbCritical);
    EXPECT_EQ(p.ui().busyDepth, 0);
}

TEST(Anteprima, RefusesABlankRowAMissingOfferAndAnOfferWithoutReport) {
    ProgrammaLista p(1);  // messages in English
    struct Caso {
        std::optional<qint32> numero;
        bool possibile;
        const char* messaggio;
    };
    const Caso casi[] = {
        {std::nullopt, false, "Select an offer"},
        {404, false, "no longer in the archive"},
        {12, false, "No data sheet"},
        {1, true, nullptr},
    };
    for (const Caso& c : casi) {
        p.ui().boxes.clear();
        EXPECT_EQ(offers::anteprimaPossibile(p.ctx(), c.numero), c.possibile);
        if (c.messaggio) {
            ASSERT_EQ(p.ui().boxes.size(), 1);
            EXPECT_TRUE(p.ui().boxes[0].text.contains(QLatin1String(c.messaggio)))
                << p.ui().boxes[0].text.toStdString();
        } else {
            EXPECT_TRUE(p.ui().boxes.isEmpty());
        }
    }
}

TEST(Riapertura, OneRoutinePerKindInTheOrderTheOpenButtonCompares) {
    const std::pair<const char*, const char*> casi[] = {
        {"CA", "apriCA"},   {"FT", "apriFT"}, {"CFT", "apriCFT"}, {"DFT", "apriDFT"},
        {"WWS", "apriWWS"}, {"DC", "apriDC"}, {"AE", "apriAE"},   {"CAD", "apriCA"},
        {"CAE", "apriCA"},  {"CAT", "apriCA"}, {"CAM", "apriCA"}, {"PT", ""},
        {"ft", ""},         {"CFTM", "apriCFT"},
    };
    for (const auto& [tipo, routine] : casi)
        EXPECT_EQ(offers::routineRiapertura(QLatin1String(tipo)), QLatin1String(routine)) << tipo;
}

class Selezione : public Lettura<::testing::Test> {};

TEST_F(Selezione, TheKindOfAnOfferByItsNumber) {
    EXPECT_EQ(offers::selezioneOfferta(this->ctx(), 11), QStringLiteral("DFT"));
    EXPECT_EQ(offers::selezioneOfferta(this->ctx(), 404), std::nullopt);
}

}  // namespace
