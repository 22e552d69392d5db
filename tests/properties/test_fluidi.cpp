// Secondary fluids: the class clsFluidi and the module Interpolazioni on a small fluid table, the
// conversions, the lists, and the bundled fluid and plate databases.
#include "ProgrammaProva.h"
#include "properties/Interpolazioni.h"
#include "properties/clsFluidi.h"

#include <gtest/gtest.h>

using properties::clsFluidi;
namespace Interpolazioni = properties::Interpolazioni;

namespace {

// Fluid 0: three points at 0, 10, 20 degC. Fluid 1: four points from -5 degC. Fluid 2: all 51
// points, 0 to 100 degC.
QString coefficienti() {
    QStringList header{QStringLiteral("Fluido"), QStringLiteral("S")};
    for (int n = 0; n <= 50; ++n) header << QString::number(n);
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    auto riga = [&](int fluido, const char* s, const QStringList& valori) {
        QStringList celle{QString::number(fluido), QString::fromLatin1(s)};
        celle << valori;
        while (celle.size() < header.size()) celle << QString();
        csv += celle.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    riga(0, "F", {"0", "10", "20"});
    riga(0, "C", {"0.56", "0.58", "0.6"});
    riga(0, "CS", {"4200", "4190", "4180"});
    riga(0, "D", {"1000", "999", "998"});
    riga(0, "V", {"0.0018", "0.0013", "0.001"});
    riga(1, "F", {"-5", "0", "5", "10"});
    riga(1, "C", {"0.5", "0.51", "0.52", "0.53"});
    riga(1, "CS", {"3900", "3910", "3920", "3930"});
    riga(1, "D", {"1040", "1039", "1038", "1037"});
    riga(1, "V", {"0.004", "0.0035", "0.003", "0.0025"});
    QStringList f, c, cs, d, v;
    for (int n = 0; n <= 50; ++n) {
        f << QString::number(2 * n);
        c << QString::number(0.5 + 0.001 * n);
        cs << QString::number(4000 + n);
        d << QString::number(1000 - n);
        v << QString::number(0.002 - 0.00002 * n);
    }
    riga(2, "F", f);
    riga(2, "C", c);
    riga(2, "CS", cs);
    riga(2, "D", d);
    riga(2, "V", v);
    return csv;
}

const char* kFluidi =
    "Lingua,codice,Fluido\n"
    "0,0,Acqua\n0,1,Glicole\n0,2,Salamoia\n"
    "1,0,Water\n1,1,Glycol\n1,2,Brine\n";

class FluidiTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog.archivio(QStringLiteral("Fluidi2000.mdb"), testprops::schemaSorgente(QStringLiteral("Fluidi2000/schema.txt")),
                      {{QStringLiteral("Fluidi"), QString::fromUtf8(kFluidi)}, {QStringLiteral("CoeffFluidi"), coefficienti()}});
        file = prog.file(QStringLiteral("Fluidi2000.mdb"));
    }
    testprops::ProgrammaProva prog;
    QString file;
};

struct CasoFluido {
    short codice;
    float T;
    float risultato;
    double C, CP, d, MU;
};

TEST_F(FluidiTest, InterpolationExtrapolationAndBelowTheFirstPoint) {
    const CasoFluido casi[] = {
        {0, 10, 0, 0.58, 4190, 999, 0.0013},            // a point's own values
        {0, 5, 0, 0.57, 4195, 999.5, 0.00155},          // between points 0 and 1
        {0, 30, 0, 0.62, 4170, 997, 0.0007},            // above the data: points 1 and 2 extended
        {1, 2.5, -5, 0.515, 3915, 1038.5, 0.00325},     // the result is the first point's temperature
        {2, 103, 0, 0.5515, 4051.5, 948.5, 0.00097},    // after point 50: points 49 and 50 extended
    };
    for (const auto& c : casi) {
        clsFluidi f(prog.ctx);
        f.initFluido(file, c.codice);
        EXPECT_EQ(f.getParametriFluido(c.T), c.risultato) << c.codice << " " << c.T;
        EXPECT_NEAR(f.C, c.C, 1e-6) << c.codice << " " << c.T;
        EXPECT_NEAR(f.CP, c.CP, 1e-2) << c.codice << " " << c.T;
        EXPECT_NEAR(f.d, c.d, 1e-2) << c.codice << " " << c.T;
        EXPECT_NEAR(f.MU, c.MU, 1e-8) << c.codice << " " << c.T;
    }
}

TEST_F(FluidiTest, AtOrBelowTheFirstPointNothingChanges) {
    clsFluidi f(prog.ctx);
    f.initFluido(file, 1);
    f.getParametriFluido(5);
    for (float t : {-5.0f, -20.0f}) {
        EXPECT_EQ(f.getParametriFluido(t), 0);
        EXPECT_NEAR(f.C, 0.52, 1e-6);
        EXPECT_NEAR(f.MU, 0.003, 1e-9);
    }
    clsFluidi nuovo(prog.ctx);
    nuovo.initFluido(file, 1);
    nuovo.getParametriFluido(7);
    f.getParametriFluido(7);
    EXPECT_EQ(f.C, nuovo.C);
    EXPECT_EQ(f.d, nuovo.d);
}

TEST_F(FluidiTest, ALoadReplacesEveryPointOfTheFluidBefore) {
    clsFluidi f(prog.ctx);
    f.initFluido(file, 2);
    f.initFluido(file, 0);
    EXPECT_EQ(f.punti()[3].T, 0);
    EXPECT_EQ(f.punti()[3].C, 0);
    EXPECT_EQ(f.database(), file);
    f.initFluido(file, 7);  // no such fluid: nothing left to interpolate
    EXPECT_EQ(f.punti()[0].C, 0);
    f.C = 1;
    EXPECT_EQ(f.getParametriFluido(10), 0);
    EXPECT_EQ(f.C, 1);
}

TEST_F(FluidiTest, PointsReadOnceInARunAreReadAgainWhenTheFileChanges) {
    clsFluidi f(prog.ctx);
    f.initFluido(file, 0);
    prog.ctx.openArchive(QStringLiteral("Fluidi2000.mdb"))
        .execute(QStringLiteral("update CoeffFluidi set \"1\" = 0.7 where Fluido = 0 and S = 'C'"));
    // The same file read again within the run's cache: the stored change shows once the file's
    // modification time moves on (set here rather than waited for).
    QFile dati(file);
    ASSERT_TRUE(dati.open(QIODevice::ReadWrite));
    ASSERT_TRUE(dati.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    dati.close();
    clsFluidi altro(prog.ctx);
    altro.initFluido(file, 0);
    EXPECT_FLOAT_EQ(altro.punti()[1].C, 0.7f);
}

TEST_F(FluidiTest, ModuleTableInterpolatesTheFluidLoadedLast) {
    auto& ctx = prog.ctx;
    Interpolazioni::apriFluidi(ctx);
    ctx.lingua = 1;
    EXPECT_EQ(Interpolazioni::caricaFluidi(ctx), (QStringList{"Water", "Glycol", "Brine"}));
    ctx.lingua = 3;
    EXPECT_TRUE(Interpolazioni::caricaFluidi(ctx).isEmpty());

    float k = -1, cp = -1, rho = -1, mu = -1;
    Interpolazioni::caricaCoeffFluido(ctx, 2);
    Interpolazioni::caricaCoeffFluido(ctx, 0);  // fewer points than fluid 2
    Interpolazioni::interpolaFluido(ctx, 30, 0, k, cp, rho, mu);  // above fluid 0's last point
    EXPECT_EQ(k, -1);
    Interpolazioni::interpolaFluido(ctx, 5, 99, k, cp, rho, mu);  // the code passed is not read
    EXPECT_FLOAT_EQ(k, 0.57f);
    EXPECT_FLOAT_EQ(cp, 4195);
    EXPECT_FLOAT_EQ(rho, 999.5f);
    EXPECT_FLOAT_EQ(mu, 0.00155f);
    for (float t : {0.0f, -3.0f}) {  // at or below the first point
        Interpolazioni::interpolaFluido(ctx, t, 0, k, cp, rho, mu);
        EXPECT_FLOAT_EQ(k, 0.57f);
    }
    Interpolazioni::caricaCoeffFluido(ctx, 2);
    Interpolazioni::interpolaFluido(ctx, 101, 2, k, cp, rho, mu);  // beyond point 50
    EXPECT_FLOAT_EQ(k, 0.57f);
    Interpolazioni::chiudiFluidi(ctx);
    Interpolazioni::chiudiFluidi(ctx);  // closing twice is harmless
    EXPECT_THROW(Interpolazioni::caricaCoeffFluido(ctx, 0), dao::DaoError);

    // A fresh run has an empty table.
    platform::AppContext altro = platform::AppContext::forProgramFolder(testsupport::programDir());
    k = -1;
    Interpolazioni::interpolaFluido(altro, 5, 0, k, cp, rho, mu);
    EXPECT_EQ(k, -1);
}

TEST(Conversioni, FlowCapacityAndTemperatureDifferenceRoundTrip) {
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    const clsFluidi f(ctx);
    const double cp = 4190, d = 999.7;
    const double qw = f.getQw(100, 12, 7, cp, d);
    EXPECT_NEAR(qw, 100 * 1000 / (5 * cp * d) * 3600, 1e-9);
    EXPECT_EQ(f.getQw(100, 7, 12, cp, d), qw);
    EXPECT_NEAR(f.getQt(float(qw), 12, 7, cp, d), 100, 1e-4);
    EXPECT_EQ(f.getQt(float(qw), 7, 12, cp, d), f.getQt(float(qw), 12, 7, cp, d));
    EXPECT_NEAR(f.getDT(100, qw, 0, cp, d), 5, 1e-9);
    // Nothing to divide by: 0, never an infinite flow.
    EXPECT_EQ(f.getQw(100, 7, 7, cp, d), 0);
    EXPECT_EQ(f.getQw(100, 12, 7, 0, d), 0);
    EXPECT_EQ(f.getDT(100, 0, 0, cp, d), 0);
    EXPECT_EQ(f.getDT(100, qw, 0, cp, 0), 0);
}

TEST(ArchivioFluidi, ListsAndReferenceValuesOfTheBundledData) {
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    clsFluidi f(ctx);
    const QString fluidi = ctx.dataFile(QStringLiteral("Fluidi2000.mdb"));
    const QStringList it = f.loadFluidiArchiviati(fluidi, 0);
    ASSERT_EQ(it.size(), 19);
    EXPECT_EQ(it[0], QStringLiteral("Acqua"));
    EXPECT_EQ(it[18], QStringLiteral("Acqua di mare"));
    EXPECT_EQ(f.loadFluidiArchiviati(fluidi, 1)[18], QStringLiteral("Sea water"));
    EXPECT_EQ(f.loadFluidiArchiviati(fluidi, 5)[18], QStringLiteral("Água do mar"));  // Portuguese, not English
    EXPECT_TRUE(f.loadFluidiArchiviati(fluidi, 7).isEmpty());

    const QString piastre = ctx.dataFile(QStringLiteral("Piastre.mdb"));
    const QStringList refr{"R22", "R134a", "R404A", "R407C", "R410A", "R507"};
    EXPECT_EQ(f.loadRefrigerantiEvap(piastre, 0), refr);
    EXPECT_EQ(f.loadRefrigerantiCond(piastre, 4), refr);
    // The desuperheater list opens on R410A, whose discharge gas carries the heat the form's
    // default duty asks for (R22's superheat falls short of it).
    EXPECT_EQ(f.loadRefrigerantiDes(piastre, 2), (QStringList{"R410A", "R22", "R134a", "R404A", "R407C", "R507"}));
    EXPECT_EQ(f.loadRefrigerantiEco(piastre, 5), refr);
    EXPECT_EQ(f.database(), piastre);

    // Water and sea water at 20 degC (IAPWS; Sharqawy et al.), viscosity in Pa s.
    f.initFluido(fluidi, 0);
    f.getParametriFluido(20);
    EXPECT_NEAR(f.CP, 4183.7, 0.5);
    EXPECT_NEAR(f.d, 998.25, 0.05);
    EXPECT_NEAR(f.MU, 0.0010016, 2e-7);
    f.initFluido(fluidi, 18);
    f.getParametriFluido(20);
    EXPECT_NEAR(f.C, 0.6016, 1e-4);
    EXPECT_NEAR(f.d, 1024.86, 0.05);
    EXPECT_NEAR(f.MU, 0.0010851, 2e-7);
    // Glycol solutions by rising concentration: each freezes lower than the one before.
    for (short fam : {1, 10}) {
        float prima = 1;
        for (short c = fam; c < (fam == 1 ? 10 : 18); ++c) {
            f.initFluido(fluidi, c);
            EXPECT_LT(f.punti()[0].T, prima) << c;
            prima = f.punti()[0].T;
        }
    }
}

}  // namespace
