// The print configurations of the five plate result windows (ConfigurazioniPiastre).

#include <gtest/gtest.h>

#include "plate/results/ConfigurazioniPiastre.h"

using namespace plate;

// One expected row per result window: the window name, the price column's index and the column
// count, then the selection, CodDescr, report, NF and print codes that the product's configuration
// must hold.
struct CasoStampa {
    ProdottoPiastre prodotto;
    const char* finestra;
    int colonnaPrezzo;
    int colonne;
    const char* selezione;
    const char* codDescr;
    const char* report;
    const char* nf;
    const char* codiceStampa;
};

class Configurazioni : public testing::TestWithParam<CasoStampa> {};

// Checks every print value of one product's configuration against its row.
TEST_P(Configurazioni, PrintValuesOfTheWindow) {
    const CasoStampa& k = GetParam();
    const ConfigurazionePiastre& c = configurazione(k.prodotto);
    EXPECT_EQ(c.finestra, QLatin1String(k.finestra));
    EXPECT_EQ(c.colonnaPrezzo, k.colonnaPrezzo);
    EXPECT_EQ(int(c.colonne.size()), k.colonne);
    // The price column must fall inside the columns and carry the text "Listino": for the
    // evaporator that is column 7 of 9, for the water/water exchanger column 10 of 11.
    EXPECT_EQ(c.colonne.at(size_t(k.colonnaPrezzo)).testo, QLatin1String("Listino"));
    EXPECT_EQ(c.selezione, QLatin1String(k.selezione));
    EXPECT_EQ(c.codDescr, QLatin1String(k.codDescr));
    EXPECT_EQ(c.report, QLatin1String(k.report));
    EXPECT_EQ(c.nf, QLatin1String(k.nf));
    EXPECT_EQ(c.codiceStampa, QLatin1String(k.codiceStampa));
    // All five windows write positions to the same table.
    EXPECT_EQ(c.tabellaPosizione, QLatin1String("posEvaporatoriPT"));
    // Looking the configuration up by its window name must give back the address of the very
    // record found by product, not a copy.
    EXPECT_EQ(configurazione(c.finestra), &c);
}

// Condensers and water/water exchangers share the selection code "PT" with the evaporators; only
// CodDescr and NF tell them apart.
INSTANTIATE_TEST_SUITE_P(
    CinqueFinestre, Configurazioni,
    testing::Values(CasoStampa{ProdottoPiastre::Evaporatore, "DatiPT", 7, 9, "PT", "PT",
                               "7_PT.rpt", "STAMPA_DATIPT", "PT"},
                    CasoStampa{ProdottoPiastre::Condensatore, "DatiCP", 7, 9, "PT", "CP",
                               "7_PT.rpt", "STAMPA_DATICP", "CP"},
                    CasoStampa{ProdottoPiastre::Desurriscaldatore, "DatiDesP", 8, 10,
                               "DES", "DES", "7_DES.rpt", "STAMPA_DATIDES", "DESP"},
                    CasoStampa{ProdottoPiastre::AcquaAcqua, "DatiSP", 10, 11, "PT", "SP",
                               "7_SP.rpt", "STAMPA_DATISP", "SP"},
                    CasoStampa{ProdottoPiastre::Economizzatore, "DatiEP", 7, 8, "EP", "EP",
                               "7_EP.rpt", "STAMPA_DATIEP", "EP"}));

// A window name outside the five yields a null pointer rather than an error.
TEST(Configurazioni, UnknownWindowName) { EXPECT_EQ(configurazione(QStringLiteral("DatiFT")), nullptr); }
