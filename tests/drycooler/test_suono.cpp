// The sound at a distance of a dry cooler: the term read from the dry coolers' own distance table
// less ten times the base-10 logarithm of the measuring box around the unit, whose sides come from
// the model's dimensions as the installation turns it.
#include <gtest/gtest.h>

#include <cmath>

#include "FixtureDC.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/SuonoDC.h"

using namespace drycooler;

namespace {

struct SuonoDC : ::testing::Test {
    static inline testdc::ProgrammaDC* programma = nullptr;
    static void SetUpTestSuite() {
        const drycooler::ModelloDC m = testdc::modelloTipo();
        programma = new testdc::ProgrammaDC(
            QStringLiteral("Mod,Tipo,Ranghi,TubiR,Serie,DiamI,LPacco,Ke,Oe,coeffKGlobale,St,V,LS,codProdotto,A,C,E\n") +
            QStringLiteral("%1,1,3,34,8,11.9,1250,56.3,0.78,16.14,78.4,20000,87,%2,1600,590,1350\n").arg(m.Mod, m.codProdotto));
    }
    static void TearDownTestSuite() {
        delete programma;
        programma = nullptr;
    }
    platform::AppContext ctx = programma->context();
    ArchivioDC archivio;
    void SetUp() override { apriDB_DC(ctx, archivio); }
    void TearDown() override { chiudiDB_DC(archivio); }

    // The distance table's term for reverberation key `r` at `d` m, read straight from the archive
    // between the two columns around d.
    double termine(int r, double d, double colonnaSotto, double colonnaSopra) {
        auto q = archivio.db.openQuery(QStringLiteral("select \"%1\", \"%2\" from Distanza where Riverbero = ?")
                                           .arg(colonnaSotto).arg(colonnaSopra),
                                       {r});
        if (q->eof()) return NAN;
        const double a = q->value(0).toDouble(), b = q->value(1).toDouble();
        return colonnaSopra == colonnaSotto ? a : a + (b - a) * (d - colonnaSotto) / (colonnaSopra - colonnaSotto);
    }
};

TEST_F(SuonoDC, TheDryCoolersTableLessTheMeasuringBoxOfTheInstalledUnit) {
    // The box at d around a unit of L x W x H m on the ground: four times the sum of the products of
    // its half-length, half-width (each grown by d) and height grown by d.
    const auto superficie = [](double L, double W, double H, double d) {
        const double a = L / 2 + d, b = W / 2 + d, c = H + d;
        return 4 * (a * b + b * c + c * a);
    };
    const struct {
        const char* nome;
        float A, C, D, E;
        bool orizzontale;
        int riverbero;
        float d, sotto, sopra;  // the table's columns around d
        double L, W, H;         // the box's unit, m
    } casi[] = {
        {"horizontal air flow: width C, height E", 1600, 590, 1350, 1350, true, 0, 10, 10, 10, 1.6, 0.59, 1.35},
        {"vertical air flow: width E, height C + 800", 1600, 590, 1350, 1350, false, 0, 10, 10, 10, 1.6, 1.35, 1.39},
        {"no C: width D, height E either way", 2850, 0, 2600, 1200, false, 0, 10, 10, 10, 2.85, 2.6, 1.2},
        {"no C, horizontal", 2850, 0, 2600, 1200, true, 0, 10, 10, 10, 2.85, 2.6, 1.2},
        {"reflecting wall", 1600, 590, 1350, 1350, true, 1, 10, 10, 10, 1.6, 0.59, 1.35},
        {"between two columns", 2850, 1080, 2600, 1350, true, 1, 11, 10, 12, 2.85, 1.08, 1.35},
        {"at the table's first column", 1600, 590, 1350, 1350, false, 0, 1, 1, 1, 1.6, 1.35, 1.39},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ModelloDC m = testdc::modelloTipo();
        m.A = c.A;
        m.C = c.C;
        m.D = c.D;
        m.E = c.E;
        const double atteso = termine(c.riverbero, c.d, c.sotto, c.sopra) - 10 * std::log10(superficie(c.L, c.W, c.H, c.d));
        ASSERT_FALSE(std::isnan(atteso));
        EXPECT_NEAR(correzioneSonora(archivio, m, qint16(c.riverbero), c.d, c.orizzontale), atteso, 1e-4);
    }
}

}  // namespace
