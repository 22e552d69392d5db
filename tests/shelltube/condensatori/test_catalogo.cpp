// The condenser archive as the input forms list it: refrigerants, series, models by tube length
// and pass option.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"

using namespace shelltube::condensatori;

namespace {

struct Archivio : testsupport::ArchivioCondensatori {};

}  // namespace

TEST_F(Archivio, RefrigerantiESerie) {
    int scelto = -1;
    const auto refr = ft.caricaRefrigerantiCondFT(&scelto);
    ASSERT_GE(refr.size(), 5u);
    ASSERT_GE(scelto, 0);
    EXPECT_EQ(refr[size_t(scelto)].nome, QStringLiteral("R22"));
    EXPECT_EQ(ft.serie(QStringLiteral("CF")), (QStringList{QStringLiteral("CF"), QStringLiteral("CFG")}));
}

TEST_F(Archivio, ModelliPerLunghezzaEPassi) {
    struct Caso {
        const char* serie;
        int passi, allung;
        int tipo;
        const char* primo;
    };
    const Caso casi[] = {
        {"CF", 0, 0, 1, "10"},   {"CF", 1, 0, 1, "10"},  {"CF", -1, 0, 1, "10"},  // -1: no choice yet
        {"CF", 0, 2, 1, "10L2"}, {"CF", 1, 4, 1, "10L4"}, {"CFG", 0, 0, 0, "160"},
        {"CFG", 1, 4, 0, "160L4"},
    };
    for (const Caso& c : casi) {
        QStringList m;
        EXPECT_EQ(ft.caricaModelliCondFT(&m, QLatin1String(c.serie), c.passi, c.allung), c.tipo) << c.serie;
        ASSERT_FALSE(m.isEmpty()) << c.serie << " " << c.allung;
        EXPECT_EQ(m.first(), QLatin1String(c.primo));
        // Every model of one length, no other length mixed in.
        for (const QString& s : m) EXPECT_EQ(s.contains(QLatin1Char('L')), c.allung != 0) << qPrintable(s);
    }
    // A pass position of 2 or more lists nothing; a length the series lacks keeps the list.
    QStringList m{QStringLiteral("x")};
    EXPECT_EQ(ft.caricaModelliCondFT(&m, QStringLiteral("CF"), 2, 0), 1);
    EXPECT_TRUE(m.isEmpty());
    m = QStringList{QStringLiteral("x")};
    EXPECT_EQ(ft.caricaModelliCondFT(&m, QStringLiteral("CF"), 0, 6), 0);
    EXPECT_EQ(m, QStringList{QStringLiteral("x")});
    // A quote in the series is a value, not SQL.
    EXPECT_EQ(ft.caricaModelliCondFT(&m, QStringLiteral("CF' or '1'='1"), 0, 0), 0);
}
