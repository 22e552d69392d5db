// The archived-offer list without its window: the family filter, the cells of a listed offer, the
// row selected after a fill, deletion (confirmed, declined, failing), the data-sheet checks, the
// routine that re-opens each kind, and the list on the archive of a distributor after ten years.

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <cmath>

#include "ListaFixture.h"
#include "offers/Arkoff.h"
#include "offers/lista/ListaOfferte.h"
#include "shell/Formato.h"

namespace {

using listatest::ProgrammaLista;
using offers::FiltroFamiglie;

// Builds a filter with only the given box indices set and every other box false. The indices are
// not checked here, so each must be below offers::kNumeroFamiglie. For example, soloBox({4, 5})
// sets boxes 4 and 5 only.
FiltroFamiglie soloBox(std::initializer_list<int> box) {
    FiltroFamiglie f{};
    for (int b : box) f[std::size_t(b)] = true;
    return f;
}

// Reads the offer number of each row in display order, so a whole list, its order included, can be
// compared with one vector.
std::vector<qint32> codici(const offers::ModelloOfferte& m) {
    std::vector<qint32> c;
    for (int r = 0; r < m.rowCount(); ++r) c.push_back(m.codice(r));
    return c;
}

// Tests that only read the fixture share one run.
template <class Base>
class Lettura : public Base {
protected:
    // One ProgrammaLista is built before the first test of each suite using this template and
    // dropped after its last test, so those tests must not write to its archive.
    static void SetUpTestSuite() { s_programma = std::make_unique<ProgrammaLista>(); }
    static void TearDownTestSuite() { s_programma.reset(); }
    static platform::AppContext& ctx() { return s_programma->ctx(); }
    // The model is a function-local static, so every call refills and returns the same object. A
    // reference kept from an earlier call sees the new filter, and a test that calls filtra on it
    // leaves that filter for the next caller until the next refill.
    static offers::ModelloOfferte& elenco(const FiltroFamiglie& filtro = offers::tutteLeFamiglie()) {
        static offers::ModelloOfferte m;
        m.riempi(ctx().dbOfferte, filtro);
        return m;
    }
    // Declared inline, so it needs no definition outside the class. Each instantiation of the
    // template has its own pointer.
    static inline std::unique_ptr<ProgrammaLista> s_programma;
};

// One row of the filter table: nome names the generated test, filtro sets the boxes and attesi
// gives the offer numbers expected in that order.
struct CasoFiltro {
    const char* nome;
    FiltroFamiglie filtro;
    std::vector<qint32> attesi;
};

class Filtro : public Lettura<::testing::TestWithParam<CasoFiltro>> {};

// Each case refills the shared model with its own filter, so a missing, extra or misplaced offer
// fails the comparison.
TEST_P(Filtro, ListsTheKindsOfTheSetBoxesInNumberOrder) {
    EXPECT_EQ(codici(this->elenco(GetParam().filtro)), GetParam().attesi);
}

// The last argument names each instance after its nome, so those names must stay unique and be
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Box, Filtro,
    ::testing::Values(CasoFiltro{"Tutti", offers::tutteLeFamiglie(), listatest::offerteElencate()},
                      CasoFiltro{"Nessuno", FiltroFamiglie{}, {}},
                      CasoFiltro{"DryCooler", soloBox({1}), {8}},           // never the row numbered 0
                      CasoFiltro{"Condensatori", soloBox({2}), {3, 4, 5}},  // not CAT nor CAM
                      CasoFiltro{"Aeroevaporatori", soloBox({3}), {9}},
                      CasoFiltro{"FasciTubieri", soloBox({4, 5, 6, 7}), {1, 10, 11, 12, 15}},  // not "ft"
                      CasoFiltro{"CondensatoriFasciTubieri", soloBox({5}), {10, 15}},        // CFTM with CFT
                      CasoFiltro{"Desurriscaldatori", soloBox({6}), {11}},
                      // The plate boxes take part in no condition.
                      CasoFiltro{"Piastre", soloBox({0, 8, 9, 10, 11}), {}},
                      CasoFiltro{"TuttiMenoPiastre", soloBox({1, 2, 3, 4, 5, 6, 7}), listatest::offerteElencate()}),
    [](const auto& info) { return std::string(info.param.nome); });

// Plate offers ("PT", "DES", "EP") and axial-condenser offers of kinds "CAT" and "CAM" are never
// listed, whatever the boxes: every one of the 4096 states of the twelve boxes.
class MaiElencate : public Lettura<::testing::Test> {};

// The model is filled once with every box set and then only re-filtered. Bit b of stato sets box
// b, so stato 5 sets boxes 0 and 2.
TEST_F(MaiElencate, WhateverTheBoxes) {
    auto& m = this->elenco();
    // These are the fixture's plate, CAT and CAM offers. riga returns -1 for a number that is not
    // among the listed rows.
    const std::vector<qint32> maiElencate = {2, 6, 7, 14, 16, 17, 18};
    for (unsigned stato = 0; stato < (1u << offers::kNumeroFamiglie); ++stato) {
        FiltroFamiglie f{};
        for (int b = 0; b < offers::kNumeroFamiglie; ++b) f[std::size_t(b)] = (stato >> b) & 1u;
        m.filtra(f);
        // ASSERT stops at the first offer wrongly listed, and its message gives both the offer and
        // the box state.
        for (qint32 c : maiElencate) ASSERT_EQ(m.riga(c), -1) << "offer " << c << ", boxes " << stato;
    }
}

// Builds its own program because it adds rows. The numbers are inserted out of order, so insertion
// order cannot pass for number order.
TEST(Filtro, InNumberOrderWhateverOrderTheOffersWereStoredIn) {
    ProgrammaLista p;
    // Only the number and the two kind columns are set; every other column keeps its default.
    for (const qint32 codice : {300, 200, 250, 20})
        p.db().execute(QStringLiteral("insert into Offerte (Codice, Selezione, CodDescr) values (?, 'FT', 'FT')"), {codice});
    offers::ModelloOfferte m;
    m.riempi(p.ctx().dbOfferte, soloBox({4}));
    // Offer 1 comes from the fixture, which lists it under box 4, as the FasciTubieri case shows.
    EXPECT_EQ(codici(m), (std::vector<qint32>{1, 20, 200, 250, 300}));
    // Row indices follow the sorted list: 1, 20, 200, 250 puts offer 250 at row 3.
    EXPECT_EQ(m.riga(250), 3);
}

TEST(Filtro, KindsCompareExactly) {
    ProgrammaLista p;
    struct Riga {
        qint32 codice;
        const char* selezione;
        QVariant codDescr;
    };
    // Each row differs from a listed kind only by lower case, a trailing space or an empty kind,
    // or it is a plate kind with a null, empty, lower-case or unknown CodDescr.
    const Riga righe[] = {
        {101, "cad", "CAD"}, {102, "CA ", "CA"},  {103, "DC", "DC"},  {104, "", {}},
        {105, "PT", {}},     {106, "PT", ""},     {107, "PT", "cp"},  {108, "PT", "XX"},
    };
    // Row 103 is stored under the number -3. The expected list is the fixture's alone, so none of
    // these eight rows may join it.
    for (const Riga& r : righe)
        p.db().execute(QStringLiteral("insert into Offerte (Codice, Selezione, CodDescr) values (?, ?, ?)"),
                       {r.codice == 103 ? -3 : r.codice, QString::fromLatin1(r.selezione), r.codDescr});
    offers::ModelloOfferte m;
    m.riempi(p.ctx().dbOfferte, offers::tutteLeFamiglie());
    EXPECT_EQ(codici(m), listatest::offerteElencate());
    // Box 0 is a plate box, which takes part in no condition, so the list is empty.
    m.filtra(soloBox({0}));
    EXPECT_EQ(codici(m), std::vector<qint32>{});
}

// The locale to write in and the expected text of the five columns of one offer.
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
    // Makes the case's locale the regional settings until the end of the body, so the discount and
    // amount columns use its decimal and group marks.
    shell::LocaleRegionaleDiProva locale{QLocale(c.lingua, c.paese)};
    const auto& m = this->elenco();
    const int riga = m.riga(c.codice);
    // ASSERT stops here, so a missing offer never leads to reading cells at row -1.
    ASSERT_GE(riga, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.data(m.index(riga, i)).toString(), QString::fromUtf8(c.celle[std::size_t(i)])) << "column " << i;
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

// The amount is summed to the cent from the stored figures, past the 16,777,216 from which a single
// holds only some whole numbers (5,936 + 1,000,000,000 listed as 1,000,005,952), and written in the
// regional writing; cents add up before the whole amount is rounded.
TEST(Celle, AmountsSummedToTheCentInTheRegionalWriting) {
    // Builds its own program because it adds rows.
    ProgrammaLista p;
    struct Caso {
        qint32 codice;
        double netto, quantita, trasporto;
        const char* italiano;
    };
    // Worked through: 5936 × 1 + 1e9 = 1,000,005,936. Then 45663 × 999 = 45,617,337, plus 1e9.
    // Then 16,777,216 × 3 + 1 = 50,331,649, whose final 1 a single would drop. Last, 2.25 × 2 +
    // 0.49 = 4.99, written as 5.
    const Caso casi[] = {{201, 5936, 1, 1e9, "1.000.005.936"},
                         {202, 45663, 999, 1e9, "1.045.617.337"},
                         {203, 16777216, 3, 1, "50.331.649"},
                         {204, 2.25, 2, 0.49, "5"}};
    for (const Caso& c : casi)
        p.db().execute(QStringLiteral("insert into Offerte (Codice, Selezione, Cliente, Sconto, TotaleNetto, \"Quantità\", "
                                      "Trasporto) values (?, 'FT', 'Cliente', 0, ?, ?, ?)"),
                       {c.codice, c.netto, c.quantita, c.trasporto});
    offers::ModelloOfferte m;
    m.riempi(p.ctx().dbOfferte, offers::tutteLeFamiglie());
    // Returns a marker text instead of a cell when the number is not listed, so a failure shows
    // the cause rather than reading row -1.
    const auto importo = [&](qint32 codice) {
        const int riga = m.riga(codice);
        return riga < 0 ? QStringLiteral("not listed") : m.cella(riga, 4);
    };
    {
        shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
        for (const Caso& c : casi) EXPECT_EQ(importo(c.codice), QString::fromUtf8(c.italiano)) << c.codice;
    }
    // The same amount in two more writings: dots for Spain and commas for the C locale.
    const std::pair<QLocale, const char*> scritture[] = {
        {QLocale(QLocale::Spanish, QLocale::Spain), "1.000.005.936"}, {QLocale::c(), "1,000,005,936"}};
    for (const auto& [l, atteso] : scritture) {
        shell::LocaleRegionaleDiProva locale{l};
        EXPECT_EQ(importo(201), QString::fromUtf8(atteso)) << qPrintable(l.name());
    }
}

class Preselezione : public Lettura<::testing::Test> {};

// The full list is 1, 3, 4, 5, 8, 9, 10, 11, 12, 15. rigaDaSelezionare gives the row of the number
// when it is listed, and 0 otherwise.
TEST_F(Preselezione, TheOfferWrittenLastWhenListedElseTheFirstRow) {
    auto& m = this->elenco();
    // Offer 9 is sixth in that list, hence row 5.
    EXPECT_EQ(m.rigaDaSelezionare(9), 5);
    EXPECT_EQ(m.rigaDaSelezionare(1), 0);
    EXPECT_EQ(m.rigaDaSelezionare(3), 1);
    EXPECT_EQ(m.rigaDaSelezionare(2), 0);   // a plate offer is not listed
    EXPECT_EQ(m.rigaDaSelezionare(6), 0);   // nor "CAT"
    EXPECT_EQ(m.rigaDaSelezionare(13), 0);  // nor "ft"
    EXPECT_EQ(m.rigaDaSelezionare(77), 0);
    // With no box set the list is empty, yet the answer is still 0 even though no row 0 exists.
    m.filtra(FiltroFamiglie{});
    EXPECT_EQ(m.rigaDaSelezionare(9), 0);
}

// Each deletion test gets a fresh program, since these tests change the archive.
class Eliminazione : public ::testing::Test {
protected:
    ProgrammaLista p;
};

TEST_F(Eliminazione, ConfirmedDeletesOfferPositionCircuitsAndAccessories) {
    // righeOfferta counts the offer's rows across the archive's tables.
    ASSERT_EQ(p.righeOfferta(3), 6);  // offer, position, two circuits, two accessories
    p.ui().answers = {platform::vbYes};
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 3), offers::EsitoEliminazione::Eliminata);
    EXPECT_EQ(p.righeOfferta(3), 0);
    EXPECT_EQ(p.righeOfferta(4), 4);  // the next offer keeps everything
    // The question came from the numbered messages: Yes/No with No as the default button.
    ASSERT_EQ(p.ui().boxes.size(), 1);
    // Masking with 7 keeps only the button set of the style and drops the icon and default-button
    // flags.
    EXPECT_EQ(p.ui().boxes[0].style & 7, platform::vbYesNo);
    EXPECT_EQ(p.ui().boxes[0].style & platform::vbDefaultButton2, platform::vbDefaultButton2);
    EXPECT_TRUE(p.ui().boxes[0].text.contains(QStringLiteral("Eliminare")));
    // A depth back at 0 shows that each busy indication started during the deletion was ended.
    EXPECT_EQ(p.ui().busyDepth, 0);
}

TEST_F(Eliminazione, DeclinedDeletesNothing) {
    p.ui().answers = {platform::vbNo};
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 1), offers::EsitoEliminazione::Rifiutata);
    // Offer 1 keeps all four of its rows.
    EXPECT_EQ(p.righeOfferta(1), 4);
}

TEST_F(Eliminazione, AnUnknownNumberAsksNothing) {
    // No reply is scripted. An empty box list shows that the unknown number is found out before
    // any question is asked.
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 404), offers::EsitoEliminazione::NonTrovata);
    EXPECT_TRUE(p.ui().boxes.isEmpty());
}

TEST_F(Eliminazione, AFailingStatementRollsEverythingBackAndSaysSo) {
    // The accessory rows refuse to go: position and offer must stay as well.
    p.db().execute(
        QStringLiteral("create trigger blocca before delete on Accessori begin select raise(abort, 'locked'); end"));
    // The trigger aborts every delete on Accessori. Offer 11 keeping all four rows shows that
    // nothing of it was removed.
    p.ui().answers = {platform::vbYes};
    EXPECT_EQ(offers::eliminaOffertaArchiviata(p.ctx(), 11), offers::EsitoEliminazione::Fallita);
    EXPECT_EQ(p.righeOfferta(11), 4);
    // Box 0 is the confirmation and box 1 is the failure report.
    ASSERT_EQ(p.ui().boxes.size(), 2);
    EXPECT_TRUE(p.ui().boxes[1].text.contains(QStringLiteral("non è stata eliminata")));
    // Why, in the user's language and naming the archive, never in the engine's words.
    EXPECT_TRUE(p.ui().boxes[1].text.contains(QStringLiteral("Un archivio del programma ha rifiutato l'operazione")));
    // The report ends with the archive's path, written with the platform's separators.
    EXPECT_TRUE(p.ui().boxes[1].text.endsWith(QDir::toNativeSeparators(p.ctx().dataFile(QStringLiteral("Offerte2000.mdb")))));
    // The trigger's own text must not reach the user.
    EXPECT_FALSE(p.ui().boxes[1].text.contains(QStringLiteral("locked")));
    // Masking with 0x70 keeps only the icon bits of the style.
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
    // Worked cases: no row selected, 404 missing from the archive, offer 12 listed but without a
    // data sheet, and offer 1, which has one.
    const Caso casi[] = {
        {std::nullopt, false, "Select an offer"},
        {404, false, "no longer in the archive"},
        {12, false, "No data sheet"},
        {1, true, nullptr},
    };
    for (const Caso& c : casi) {
        // Cleared before each case, so each case counts only its own messages.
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
        {"CAE", "apriCA"},  {"CAT", ""},      {"CAM", ""},        {"PT", ""},
        {"DES", ""},        {"EP", ""},       {"XX", ""},
        {"ft", ""},         {"CFTM", "apriCFT"},
    };
    // An empty name means no routine. CAD and CAE share the CA routine, CFTM shares the CFT one,
    // and lower-case "ft" gets none, like XX and the plate, CAT and CAM kinds.
    for (const auto& [tipo, routine] : casi)
        EXPECT_EQ(offers::routineRiapertura(QLatin1String(tipo)), QLatin1String(routine)) << tipo;
}

class Selezione : public Lettura<::testing::Test> {};

TEST_F(Selezione, TheKindOfAnOfferByItsNumber) {
    // Offer 11 is stored as DFT; an unknown number gives nullopt rather than an empty kind.
    EXPECT_EQ(offers::selezioneOfferta(this->ctx(), 11), QStringLiteral("DFT"));
    EXPECT_EQ(offers::selezioneOfferta(this->ctx(), 404), std::nullopt);
}

// The archive of a distributor after ten years: 50,000 offers of every kind, with their positions
// and accessories.
class ArchivioGrande : public ::testing::Test {
protected:
    static constexpr int kOfferte = 50000;
    // Built once and shared by every test of this suite; the deletion test removes one offer from
    // it.
    static void SetUpTestSuite() { s_archivio = std::make_unique<listatest::ArchivioGrande>(kOfferte); }
    static void TearDownTestSuite() { s_archivio.reset(); }
    static listatest::ArchivioGrande& a() { return *s_archivio; }

    // The generated offers the boxes list, in number order, worked out from the generator's kinds.
    static std::vector<qint32> attesi(const FiltroFamiglie& filtro) {
        // The expected list is computed from the generator's kinds, not read back from the model
        // under test.
        std::vector<qint32> c;
        const auto& tipi = listatest::tipiGenerati();
        for (qint32 i = 1; i <= kOfferte; ++i) {
            // Offer i takes the kind at position i modulo the number of generated kinds, so kinds
            // repeat in a fixed cycle. A negative box marks a kind that no box lists.
            const int box = tipi[std::size_t(i) % tipi.size()].box;
            if (box >= 0 && filtro[std::size_t(box)]) c.push_back(i);
        }
        return c;
    }
    static inline std::unique_ptr<listatest::ArchivioGrande> s_archivio;
};

TEST_F(ArchivioGrande, EveryBoxListsItsKindsInNumberOrder) {
    // Filled once, then only re-filtered, one box at a time.
    offers::ModelloOfferte m;
    m.riempi(a().ctx().dbOfferte, offers::tutteLeFamiglie());
    EXPECT_EQ(codici(m), attesi(offers::tutteLeFamiglie()));
    for (int box = 0; box < offers::kNumeroFamiglie; ++box) {
        m.filtra(soloBox({box}));
        EXPECT_EQ(codici(m), attesi(soloBox({box}))) << "box " << box;
    }
    // Boxes set one after the other, as the user clicks them.
    FiltroFamiglie f{};
    // f keeps every box set so far: after 3 and 0 it holds both. The plate boxes 0 and 8 add no
    // offers.
    for (int box : {3, 0, 8, 2}) {
        f[std::size_t(box)] = true;
        m.filtra(f);
        EXPECT_EQ(codici(m), attesi(f)) << "up to box " << box;
    }
}

TEST_F(ArchivioGrande, CellsOfRowsFarDownTheList) {
    // The cells are written with the regional settings, whatever the process's own locale is.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    shell::LocaleRegionaleDiProva regionale{locale};
    offers::ModelloOfferte m;
    m.riempi(a().ctx().dbOfferte, soloBox({2}));  // the axial condensers, a fifth of the archive
    // Samples the first, middle and last rows of the filtered list, and recomputes their cells
    // from the raw columns.
    auto righe = a().db().openQuery(QStringLiteral("select Codice, Cliente, Modello, Sconto, TotaleNetto, \"Quantità\", "
                                                   "Trasporto from Offerte where Codice in (?, ?, ?)"),
                                    {m.codice(0), m.codice(m.rowCount() / 2), m.codice(m.rowCount() - 1)});
    ASSERT_EQ(righe->recordCount(), 3);
    for (; !righe->eof(); righe->moveNext()) {
        const int riga = m.riga(righe->value(0).toInt());
        ASSERT_GE(riga, 0);
        // Columns 4, 5 and 6 are net price, quantity and transport. The sum is rounded to a whole
        // number and written with no decimals.
        const double importo = righe->value(4).toDouble() * righe->value(5).toDouble() + righe->value(6).toDouble();
        const QStringList attese = {righe->value(0).toString(), righe->value(1).toString(), righe->value(2).toString(),
                                    locale.toString(righe->value(3).toDouble(), 'f', 1),
                                    locale.toString(std::round(importo), 'f', 0)};
        QStringList celle;
        for (int c = 0; c < 5; ++c) celle << m.cella(riga, c);
        EXPECT_EQ(celle, attese) << "row " << riga;
    }
}

TEST_F(ArchivioGrande, ADeletedOfferLeavesTheArchiveAndTheList) {
    offers::ModelloOfferte m;
    m.riempi(a().ctx().dbOfferte, offers::tutteLeFamiglie());
    // Across the first boundary of the rows read at a time.
    const int riga = 99;
    // Row 99 is the last row before the boundary, and row 100 the first after it.
    const qint32 numero = m.codice(riga), successivo = m.codice(riga + 1);
    ASSERT_EQ(a().righeOfferta(numero), 4);  // the offer, its position and two accessories
    (void)m.cella(riga + 1, 1);              // the page is read before the deletion
    a().ui().answers = {platform::vbYes};
    ASSERT_EQ(offers::eliminaOffertaArchiviata(a().ctx(), numero), offers::EsitoEliminazione::Eliminata);
    // Removes the row from the model without reading the archive again; the comparison with a
    // fresh model below checks that the two agree.
    m.togliRiga(riga);
    EXPECT_EQ(a().righeOfferta(numero), 0);
    EXPECT_EQ(a().righeOfferta(successivo), 4);
    EXPECT_EQ(m.riga(numero), -1);
    EXPECT_EQ(m.codice(riga), successivo);
    // The number column at row 99 now shows the offer that followed.
    EXPECT_EQ(m.cella(riga, 0), QString::number(successivo));
    // What the list holds now is what a new list reads, under every box.
    offers::ModelloOfferte nuovo;
    nuovo.riempi(a().ctx().dbOfferte, offers::tutteLeFamiglie());
    EXPECT_EQ(codici(m), codici(nuovo));
    // Columns 1 to 4 of the shifted row must equal a fresh read; column 0 was checked above.
    for (int c = 1; c < 5; ++c) EXPECT_EQ(m.cella(riga, c), nuovo.cella(riga, c));
    // The removal must hold under every single box, not only for the full list.
    for (int box = 0; box < offers::kNumeroFamiglie; ++box) {
        m.filtra(soloBox({box}));
        nuovo.filtra(soloBox({box}));
        EXPECT_EQ(codici(m), codici(nuovo)) << "box " << box;
    }
}

}  // namespace
