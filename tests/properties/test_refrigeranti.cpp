// Blend enthalpies by temperature (module Refrigeranti) on a small table, and the bundled
// refrigerant database against published reference values.
#include "ProgrammaProva.h"
#include "properties/Refrigeranti.h"
#include "properties/clsFreon.h"

#include <gtest/gtest.h>

#include <cmath>

using properties::clsFreon;
namespace Refrigeranti = properties::Refrigeranti;

namespace {

// RB between two other refrigerants, so a look-up that strays from RB's rows picks up values
// that are far off. RB: HXL = 200000 + 1500 T + 10 T^2, DV = 10 + T, HXV = 400000 + 500 T,
// HSURR = 430000 + 600 T (J/kg).
const char* kMiscele =
    "Refrigerante,T,HXL,DV,HXV,HSURR\n"
    "RA,0,900000,90,990000,995000\n"
    "RA,10,910000,91,991000,996000\n"
    "RA,20,920000,92,992000,997000\n"
    "RB,0,200000,10,400000,430000\n"
    "RB,10,216000,20,405000,436000\n"
    "RB,20,234000,30,410000,442000\n"
    "RC,0,800000,80,880000,885000\n"
    "RC,10,810000,81,881000,886000\n";

struct CasoMiscela {
    const char* refr;
    double T1, SH, Tc, DTSub;
    double hl, h2, dv;
};

TEST(Miscele, EnthalpiesByTemperatureAndSuperheat) {
    testprops::ProgrammaProva prog;
    prog.archivio(QStringLiteral("Refrigeranti2000.mdb"), testprops::schemaSorgente(QStringLiteral("Refrigeranti2000/schema.txt")),
                  {{QStringLiteral("PropMiscele"), QString::fromUtf8(kMiscele)}});
    EXPECT_EQ(Refrigeranti::DVMiscela(prog.ctx), 0);
    const CasoMiscela casi[] = {
        {"RB", 10, 0, 10, 0, 216000, 405000, 20},     // a row's own values; SH 0 gives HXV
        {"RB", 10, 50, 10, 0, 216000, 436000, 20},    // SH 50 gives HSURR
        {"RB", 10, 25, 10, 0, 216000, 420500, 20},
        {"RB", 5, 50, 20, 5, 225000, 433000, 25},     // between rows
        {"RB", -10, 0, 0, 10, 184000, 395000, 0},     // below RB's first row: its first two rows
        {"RB", 30, 0, 40, 10, 252000, 415000, 40},    // above its last row: its last two rows
        {"rb", 10, 0, 10, 0, 216000, 405000, 20},     // names match without regard to case
        {"RZ", 10, 50, 10, 0, 0, 0, 0},               // no row carries it
    };
    for (const auto& c : casi) {
        double h2 = -1;
        const double hl = Refrigeranti::getEntalpieMiscela(prog.ctx, QString::fromLatin1(c.refr), c.T1, c.SH, c.Tc, c.DTSub, h2);
        EXPECT_NEAR(hl, c.hl, 1e-6) << c.refr << " " << c.Tc - c.DTSub;
        EXPECT_NEAR(h2, c.h2, 1e-6) << c.refr << " " << c.T1 << " " << c.SH;
        EXPECT_NEAR(Refrigeranti::DVMiscela(prog.ctx), c.dv, 1e-9) << c.refr;
        EXPECT_FALSE(Refrigeranti::stato(prog.ctx).dbMiscele.isOpen());
    }
}

// A refrigerant's rows are read once; a database rebuilt in its place is read again.
TEST(Miscele, RebuiltDatabaseIsReadAgain) {
    testprops::ProgrammaProva prog;
    const QString schema = testprops::schemaSorgente(QStringLiteral("Refrigeranti2000/schema.txt"));
    prog.archivio(QStringLiteral("Refrigeranti2000.mdb"), schema, {{QStringLiteral("PropMiscele"), QString::fromUtf8(kMiscele)}});
    double h2 = 0;
    EXPECT_NEAR(Refrigeranti::getEntalpieMiscela(prog.ctx, QStringLiteral("RB"), 10, 0, 10, 0, h2), 216000, 1e-6);
    prog.archivio(QStringLiteral("Refrigeranti2000.mdb"), schema,
                  {{QStringLiteral("PropMiscele"), QStringLiteral("Refrigerante,T,HXL,DV,HXV,HSURR\n"
                                                                  "RB,0,100000,10,400000,430000\n"
                                                                  "RB,10,110000,20,405000,436000\n"
                                                                  "RB,20,120000,30,410000,442000\n"
                                                                  "RB,30,130000,40,415000,448000\n")}});
    EXPECT_NEAR(Refrigeranti::getEntalpieMiscela(prog.ctx, QStringLiteral("RB"), 10, 0, 10, 0, h2), 110000, 1e-6);
    EXPECT_FALSE(Refrigeranti::stato(prog.ctx).dbMiscele.isOpen());
}

// Reference values of the tables' notes, data/riferimenti/refrigerants/README.md (NIST WebBook,
// Moran & Shapiro, mixture model, manufacturer tables), with the agreement it states for each source.
struct Riferimento {
    const char* refr;
    double T;
    const char* grandezza;  // "Pdew", "Pbub", "DL", "DV", "HL", "HG"
    double valore;
    double tolleranza;  // relative
};

TEST(ArchivioRefrigeranti, SaturationPointsAgreeWithPublishedValues) {
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    clsFreon freon(ctx);
    const Riferimento rif[] = {
        {"R134a", 0, "Pdew", 2.928, 0.0005},   {"R134a", 0, "DL", 1294.8, 0.0005}, {"R134a", 0, "DV", 14.43, 0.0005},
        {"R134a", 0, "HL", 200, 0.0005},       {"R134a", 0, "HG", 398.6, 0.0005},  {"R134a", 40, "Pdew", 10.166, 0.0005},
        {"R22", -40, "Pdew", 1.0522, 0.0005},  {"R22", 0, "Pdew", 4.9811, 0.0005}, {"R22", 0, "DL", 1281.6, 0.0005},
        {"R22", 0, "HL", 200, 0.0005},         {"R22", 40, "Pdew", 15.34, 0.005},  {"R22", 40, "DL", 1129, 0.005},
        {"R22", 40, "DV", 66.19, 0.005},       {"R410A", 25, "Pbub", 16.573, 0.0005}, {"R410A", 25, "Pdew", 16.521, 0.0005},
        {"R410A", 25, "DL", 1058.9, 0.0005},   {"R410A", 25, "DV", 65.95, 0.0005}, {"R410A", -40, "Pbub", 1.762, 0.006},
        {"R404A", 25, "Pbub", 12.546, 0.0005}, {"R404A", 25, "Pdew", 12.412, 0.0005}, {"R404A", 25, "DL", 1044, 0.0005},
        {"R404A", 25, "DV", 65.26, 0.0005},    {"R507", 40, "Pdew", 18.74, 0.005}, {"R507", 40, "DL", 967.2, 0.005},
        {"R507", 40, "DV", 107, 0.005},
        // Service chart of unstated provenance, weak evidence by the README's own account.
        {"R407C", 0, "Pbub", 5.8051, 0.025},   {"R407C", 40, "Pbub", 17.657, 0.025},
    };
    for (const auto& r : rif) {
        freon.setFreon(QString::fromLatin1(r.refr));
        double hl = 0, hg = 0, valore = 0;
        const QString g = QString::fromLatin1(r.grandezza);
        freon.getParametriFreonSat(r.T);
        if (g == QLatin1String("Pdew")) valore = freon.getPrSat(r.T, hl, hg);
        if (g == QLatin1String("Pbub")) valore = freon.getPrSatLiq(r.T, hl, hg);
        if (g == QLatin1String("DL")) valore = freon.DL;
        if (g == QLatin1String("DV")) valore = freon.DV;
        if (g == QLatin1String("HL")) valore = freon.HL;
        if (g == QLatin1String("HG")) valore = freon.HV;
        EXPECT_NEAR(valore / r.valore - 1, 0, r.tolleranza) << r.refr << " " << r.T << " " << r.grandezza << " " << valore;
    }
}

TEST(ArchivioRefrigeranti, GlideOfEachRefrigerantAtZero) {
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    clsFreon freon(ctx);
    const struct {
        const char* refr;
        double min, max;  // K, dew minus bubble temperature at one pressure
    } casi[] = {{"R22", 0, 0}, {"R134a", 0, 0}, {"R407C", 5, 7}, {"R404A", 0.3, 0.7}, {"R410A", 0.05, 0.2}, {"R507", 0.01, 0.1}};
    for (const auto& c : casi) {
        freon.setFreon(QString::fromLatin1(c.refr));
        EXPECT_GT(freon.righeSaturazione(), 120) << c.refr;
        EXPECT_GT(freon.righeProprieta(), 5000) << c.refr;
        double hl, hg;
        const double glide = freon.getTSat(freon.getPrSatLiq(0, hl, hg), hl, hg);
        EXPECT_GE(glide, c.min - 1e-5) << c.refr;
        EXPECT_LE(glide, c.max + 1e-5) << c.refr;
    }
}

TEST(ArchivioRefrigeranti, CycleQuantitiesOnTheBundledTables) {
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    clsFreon freon(ctx);
    double hl, hg;

    // A pure refrigerant: mean, dew and bubble temperatures coincide.
    freon.setFreon(QStringLiteral("R22"));
    EXPECT_NEAR(freon.get_TeMid(5, 40, 5), 5, 1e-4);
    EXPECT_NEAR(freon.get_TcMid(40), 40, 1e-4);
    const float dew = freon.get_TeDew(5, 40, 5);
    EXPECT_GE(dew, 5.0f);
    EXPECT_LT(dew - 5, 0.005);
    const double bubble = freon.get_TcBubble(40);
    EXPECT_LE(bubble, 40);
    EXPECT_LT(40 - bubble, 0.05);

    // Evaporator difference without subcooling: vapour at Te + 5 less the liquid at Tc itself.
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    freon.getParametriFreon_TP(5, freon.getPrSat(0, hl, hg), H, d, MUg, s, C, CP, MUL, CPL, CL);
    freon.getPrSatLiq(40, hl, hg);
    EXPECT_NEAR(freon.get_DHEvap(0, 5, 40, 0), H - hl, 1e-3);
    EXPECT_NEAR(H - hl, 159, 1);  // R22 at 0/40 degC: 405 + 3.6 - 249.7 kJ/kg

    double tSurr = 0;
    const float dhCond = freon.get_DHCond(0, 5, 40, 5, tSurr);
    EXPECT_GE(tSurr, 5);
    EXPECT_LE(tSurr, 170);
    EXPECT_NEAR(tSurr, 63, 2);  // isentropic discharge of R22, 0/40 degC, 5 K superheat
    EXPECT_NEAR(freon.get_DHCond1(0, 5, 40, 5, tSurr), dhCond, 1e-3);

    freon.get_DHDes(40, 45, 80);
    EXPECT_NEAR(freon.HL, hl, 1e-9);  // the saturated liquid at Tc
    EXPECT_GT(freon.get_DHECOLiq(40, 30), 10.0f);
    EXPECT_NEAR(freon.get_Titolo(0, 40, 5), (243.1 - 200) / 205.0, 0.002);  // hl(35), hl(0), hv(0) - hl(0)

    const float dp = freon.get_dpFreonVapore(40, 70, 10, 5, 20, QStringLiteral("Vapore"));
    EXPECT_GT(dp, 0.0f);
    EXPECT_EQ(freon.get_dpFreonVapore(40, 70, 10, 5, 20, QStringLiteral("")), dp);
    EXPECT_NEAR(freon.get_dpFreonVapore(40, 70, 20, 5, 20, QString()) / dp, std::pow(2.0, 1.852), 1e-5);

    // A blend with glide: the mean evaporating temperature lies below the dew temperature, and
    // the dew temperature found for it gives it back.
    freon.setFreon(QStringLiteral("R407C"));
    const double mean = freon.get_TeMid(5, 40, 5);
    EXPECT_LT(mean, 4);
    bool ok = false;
    EXPECT_NEAR(freon.get_TeMid(freon.get_TeDew(mean, 40, 5, &ok), 40, 5), mean, 0.006);
    EXPECT_TRUE(ok);
    const double tcMid = freon.get_TcMid(40);
    EXPECT_NEAR(tcMid, 42.4, 0.5);  // half the glide of about 4.9 K above the bubble point
    EXPECT_NEAR(freon.get_TcMid(freon.get_TcBubble(tcMid, &ok)), tcMid, 0.05);
    EXPECT_TRUE(ok);
}

}  // namespace
