// The kind of an axial-condenser offer by its model's catalogue type: the offer kind the offer
// list and the re-opening know it by, and the data sheet's type code.
#include "aircondenser/OffertaCA.h"

#include <gtest/gtest.h>

using namespace aircondenser;

namespace {

TEST(OffertaCA, TheOfferKindAndTheDataSheetsTypeCodeFollowTheCatalogueType) {
    // Certified units, high efficiency, double pack, low noise, single phase; a type outside the
    // catalogue's is taken as the nearest one.
    const struct {
        int tipo;
        const char* selezione;
        const char* scheda;
    } casi[] = {{0, "CA", "1"}, {1, "CAE", "0"}, {2, "CAD", "0"}, {3, "CAT", "2"}, {4, "CAM", "2"},
                {-1, "CA", "1"}, {7, "CAM", "2"}};
    for (const auto& c : casi) {
        EXPECT_EQ(selezioneTipo(c.tipo), QString::fromLatin1(c.selezione)) << c.tipo;
        EXPECT_EQ(codiceTipoScheda(c.tipo), QString::fromLatin1(c.scheda)) << c.tipo;
    }
}

}  // namespace
