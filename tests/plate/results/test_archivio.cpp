// The plate database as a result window holds it: model rows, drawings, and no connection left
// open however often it is opened.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "TestSupport.h"
#include "plate/results/ArchivioPiastre.h"
#include "famiglia/forms/DisegnoModello.h"

using namespace plate;

namespace {
platform::AppContext contesto() { return platform::AppContext::forProgramFolder(testsupport::programDir()); }
}  // namespace

TEST(ArchivioPiastre, ReadsTheModelRowsOfTheCatalogue) {
    const platform::AppContext ctx = contesto();
    ArchivioPiastre a(ctx);
    EXPECT_FALSE(a.modello(QStringLiteral("P7")).has_value());  // closed: nothing
    a.apri();
    const auto p15 = a.modello(QStringLiteral("P15"));
    ASSERT_TRUE(p15.has_value());
    EXPECT_DOUBLE_EQ(p15->A.toDouble(), 580.0);
    EXPECT_DOUBLE_EQ(p15->VCondotto.toDouble(), 0.17);
    EXPECT_EQ(p15->STDFil.toString(), QLatin1String("G 1 1/2"));
    EXPECT_FALSE(a.modello(QStringLiteral("P99")).has_value());
}

TEST(ArchivioPiastre, EveryModelHasADrawingTheWindowCanShow) {
    // Drawings with texts are rendered with the fonts of a GUI application.
    static int argc = 1;
    static char nome[] = "plate_results_tests";
    static char* argv[] = {nome, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    const platform::AppContext ctx = contesto();
    ArchivioPiastre a(ctx);
    a.apri();
    for (const char* m : {"P7", "P15", "P30"}) {
        const QByteArray d = a.disegno(QLatin1String(m));
        ASSERT_FALSE(d.isEmpty()) << m;
        EXPECT_TRUE(d.contains(QByteArray(">") + m + "</text>")) << m << ": the drawing names its model";
        const QImage img = famiglia::DisegnoModello::rendi(d, QSize(777, 337));
        ASSERT_FALSE(img.isNull()) << m;
        // Not blank: a good share of the area is drawn.
        int scuri = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) scuri += qGray(img.pixel(x, y)) < 200;
        EXPECT_GT(scuri, 1500) << m;
    }
    EXPECT_TRUE(a.disegno(QStringLiteral("P99")).isEmpty());
    EXPECT_TRUE(famiglia::DisegnoModello::rendi(QByteArray("no picture"), QSize(10, 10)).isNull());
}

TEST(ArchivioPiastre, OpeningAgainClosesThePreviousConnection) {
    const platform::AppContext ctx = contesto();
    ArchivioPiastre a(ctx);
    a.apri();
    a.apri();  // the plate-count runs open the window's database, initDati opens it again
    EXPECT_EQ(a.connessioniAperte(), 1);
    EXPECT_TRUE(a.modello(QStringLiteral("P7")).has_value());
    a.chiudi();
    EXPECT_EQ(a.connessioniAperte(), 0);
    EXPECT_FALSE(a.aperto());
    a.chiudi();  // harmless
}

TEST(ArchivioPiastre, AMissingDatabaseLeavesItClosed) {
    testsupport::CopiedProgram copia;
    const platform::AppContext ctx = copia.context();
    ASSERT_TRUE(QFile::remove(ctx.dataFile(QStringLiteral("Piastre.mdb"))));
    ArchivioPiastre a(ctx);
    EXPECT_THROW(a.apri(), dao::DaoError);
    EXPECT_EQ(a.connessioniAperte(), 0);
    EXPECT_FALSE(a.modello(QStringLiteral("P7")).has_value());
}
