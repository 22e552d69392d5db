// The evaporator archive as the input form lists it: refrigerants and their factors, series by
// circuits, models by number.
#include "FixtureEvapFT.h"

using namespace testevapft;

TEST(ArchivioEvapFT, ListeDelModulo) {
    RunEvapFT r;
    int r22 = -1;
    const auto refr = r.archivio->refrigeranti(&r22);
    ASSERT_EQ(refr.size(), 6u);
    EXPECT_EQ(refr[size_t(r22)].nome, QStringLiteral("R22"));
    for (const RefrigeranteEvap& x : refr) EXPECT_GT(r.archivio->fCorrKI(x.codice), 0) << qPrintable(x.nome);

    // Descending series, the "C" series chosen; a count without models leaves the list alone.
    ListaScelta s = r.archivio->serieEvap(1);
    EXPECT_EQ(s.voci, QStringList({"EF1", "EC1"}));
    EXPECT_EQ(s.scelta, 1);
    EXPECT_EQ(r.archivio->serieEvap(3).scelta, -1);
    EXPECT_TRUE(r.archivio->serieEvap(3).voci.isEmpty());

    // Models by number, not by text.
    const QStringList m = r.archivio->modelliEvap(QStringLiteral("EC1"));
    EXPECT_EQ(m.first(), QStringLiteral("10"));
    EXPECT_EQ(m.last(), QStringLiteral("145"));
    for (int i = 1; i < m.size(); ++i) EXPECT_GT(m[i].toInt(), m[i - 1].toInt());
}
