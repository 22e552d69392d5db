// The bundled catalogue rated over the envelope a user can type: balances, the documented
// standard-point envelope, and the trends an engineer expects (capacity with the temperature
// difference, the fan count, the coil, the altitude and the glycol; pressure drop with flow);
// the run with a capacity and the run with the matching flow agree.
#include <gtest/gtest.h>

#include <QHash>
#include <map>
#include <tuple>

#include "TestSupport.h"
#include "famiglia/Tabelle.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"
#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

using namespace drycooler;

namespace {

struct Catalogo : ::testing::Test {
    static inline platform::AppContext* ctx = nullptr;
    static inline ArchivioDC* archivio = nullptr;
    static inline std::vector<ModelloDC>* modelli = nullptr;
    static inline std::vector<float>* potenzaVentilatori = nullptr;

    static void SetUpTestSuite() {
        ctx = new platform::AppContext(platform::AppContext::forProgramFolder(testsupport::programDir()));
        archivio = new ArchivioDC;
        apriDB_DC(*ctx, *archivio);
        properties::Interpolazioni::apriFluidi(*ctx);
        modelli = new std::vector<ModelloDC>;
        potenzaVentilatori = new std::vector<float>;
        for (archivio->rsDatiTec->moveFirst(); !archivio->rsDatiTec->eof(); archivio->rsDatiTec->moveNext()) {
            modelli->push_back(leggiModello(*archivio->rsDatiTec));
            potenzaVentilatori->push_back(shell::getCampoNumero(*archivio->rsDatiTec, QStringLiteral("MkW")));
        }
    }
    static void TearDownTestSuite() {
        properties::Interpolazioni::chiudiFluidi(*ctx);
        chiudiDB_DC(*archivio);
        delete modelli;
        delete potenzaVentilatori;
        delete archivio;
        delete ctx;
    }

    static ProprietaFluido fluido(short codice, float T) {
        ProprietaFluido f;
        properties::Interpolazioni::caricaCoeffFluido(*ctx, codice);
        properties::Interpolazioni::interpolaFluido(*ctx, T, codice, f.k, f.cp, f.rho, f.mu);
        return f;
    }
    static CondizioniDC condizioni(const ProprietaFluido& f, float Qw, float Twi, float Ta, float alt = 0) {
        return condizioniDC(f, Qw, Twi, Ta, alt);
    }
    static RisultatoDC rating(const ModelloDC& m, const CondizioniDC& c) {
        qint16 P = 0, tubi = 0;
        getTubiDC(m, P, tubi);
        return calcoloScambioDC(m, tubi, P, c);
    }
    // The standard point: the flow the model cools from 40 to 35 degC with air at 25 degC.
    static RisultatoDC standard(const ModelloDC& m, float* Qw) {
        const ProprietaFluido w = fluido(0, 37.5f);
        float q = 20000;
        for (int i = 0; i < 40; ++i) {
            *Qw = q / (w.cp * 5 * w.rho) * 3600;
            q = 0.5f * q + 0.5f * rating(m, condizioni(w, *Qw, 40, 25)).Qcalc;
        }
        *Qw = q / (w.cp * 5 * w.rho) * 3600;
        return rating(m, condizioni(w, *Qw, 40, 25));
    }
};

}  // namespace

TEST_F(Catalogo, PuntoStandardEBilanci) {
    ASSERT_GE(modelli->size(), 60u);
    float minimo = 1e9f, massimo = 0;
    for (size_t i = 0; i < modelli->size(); ++i) {
        const ModelloDC& m = (*modelli)[i];
        const QByteArray nome = m.Mod.toUtf8();
        float Qw = 0;
        const RisultatoDC r = standard(m, &Qw);
        ASSERT_TRUE(r.calcolato) << nome.constData();
        minimo = std::min(minimo, r.Qcalc);
        massimo = std::max(massimo, r.Qcalc);
        // the envelope of data/README.md
        EXPECT_GE(r.v, 0.6f) << nome.constData();
        EXPECT_LE(r.v, 1.4f) << nome.constData();
        EXPECT_LE(r.dp, 70) << nome.constData();
        EXPECT_GT(r.dp, 3) << nome.constData();
        const float quotaVentilatori = (*potenzaVentilatori)[i] * 1000 / r.Qcalc;
        EXPECT_GT(quotaVentilatori, 0.01f) << nome.constData();
        EXPECT_LT(quotaVentilatori, 0.08f) << nome.constData();
        EXPECT_GT(r.Tau - 25, 3) << nome.constData();  // the air warms some K, never past the fluid
        EXPECT_LT(r.Tau, 40) << nome.constData();
        EXPECT_GE(m.LS, 70);
        EXPECT_LE(m.LS, 100);

        // Fluid-side balance with the properties at the mean of the real inlet and outlet (the
        // rating takes them at the mean of the required ones), glycol at an off-design point.
        for (short codice : {short(0), short(7)}) {
            const ProprietaFluido f = fluido(codice, 41);
            const RisultatoDC g = rating(m, condizioni(f, Qw, 45, 32));
            ASSERT_TRUE(g.calcolato);
            const ProprietaFluido fr = fluido(codice, (45 + g.Tout) / 2);
            const double bilancio = Qw / 3600.0 * fr.rho * fr.cp * (45 - g.Tout);
            EXPECT_NEAR(bilancio, g.Qcalc, 0.01 * g.Qcalc) << nome.constData() << " fluid " << codice;
        }
    }
    EXPECT_LT(minimo, 10000);    // a few kW
    EXPECT_GT(massimo, 300000);  // several hundred kW
}

TEST_F(Catalogo, Tendenze) {
    const ProprietaFluido w = fluido(0, 37.5f);
    // models by (series, fan, rows) -> fan count
    std::map<std::tuple<QString, QString, QString>, std::map<int, float>> perVentilatori;
    std::map<std::tuple<QString, QString, int>, std::map<QString, float>> perRanghi;
    for (const ModelloDC& m : *modelli) {
        const QByteArray nome = m.Mod.toUtf8();
        float Qw = 0;
        const float Qstd = standard(m, &Qw).Qcalc;
        // model text "<fan>-<count>R<rows>"
        const QString mod = m.Mod.mid(4);
        const int nVent = mod.section(QLatin1Char('-'), 1).section(QLatin1Char('R'), 0, 0).toInt();
        perVentilatori[{m.Mod.left(3), mod.left(2), mod.section(QLatin1Char('R'), 1)}][nVent] = Qstd;
        perRanghi[{m.Mod.left(3), mod.left(2), nVent}][mod.section(QLatin1Char('R'), 1)] = Qstd;

        // capacity with the fluid-air temperature difference, at a fixed flow
        float prec = 0;
        for (float Twi : {30.f, 40.f, 50.f, 60.f}) {
            const float q = rating(m, condizioni(w, Qw, Twi, 25)).Qcalc;
            EXPECT_GT(q, prec) << nome.constData() << " " << Twi;
            prec = q;
        }
        // with altitude
        prec = 1e12f;
        for (float alt : {0.f, 500.f, 1500.f, 3000.f}) {
            const float q = rating(m, condizioni(w, Qw, 40, 25, alt)).Qcalc;
            EXPECT_LT(q, prec) << nome.constData() << " " << alt;
            prec = q;
        }
        // with glycol content, for the same duty (the flow follows the fluid)
        prec = 1e12f;
        for (short codice : {short(0), short(3), short(5), short(7), short(9)}) {
            const ProprietaFluido f = fluido(codice, 37.5f);
            float Q = Qstd, QwF = 0;
            getQwQt(Q, QwF, f.cp, 5, f.rho);
            const float q = rating(m, condizioni(f, QwF, 40, 25)).Qcalc;
            EXPECT_LT(q, prec) << nome.constData() << " glycol " << codice;
            prec = q;
        }
        // pressure drop with flow, laminar range included
        prec = 0;
        for (float k : {0.1f, 0.3f, 0.6f, 1.0f, 1.5f}) {
            const float dp = rating(m, condizioni(w, Qw * k, 40, 25)).dp;
            EXPECT_GT(dp, prec) << nome.constData() << " " << k;
            prec = dp;
        }
    }
    for (const auto& [chiave, serie] : perVentilatori) {
        float prec = 0;
        for (const auto& [n, q] : serie) {
            EXPECT_GT(q, prec) << qPrintable(std::get<0>(chiave)) << " " << n << " fans";
            prec = q;
        }
    }
    for (const auto& [chiave, serie] : perRanghi) {
        float prec = 0;
        for (const auto& [r, q] : serie) {
            EXPECT_GT(q, prec) << qPrintable(std::get<0>(chiave)) << " " << qPrintable(r) << " rows";
            prec = q;
        }
    }
}

TEST_F(Catalogo, CapacitaEPortataConcordano) {
    // For a set of duties: the run with a capacity, then the run with the flow it computed; both
    // list the same models with the same capacities. Sound correction off, every type.
    struct Duty {
        float QkW, Twi, Two, Ta, alt;
        qint16 fluido;
    };
    const Duty duties[] = {{30, 40, 35, 25, 0, 0}, {100, 45, 40, 32, 0, 7}, {250, 50, 42, 35, 1000, 3},
                           {8, 40, 35, 25, 0, 0},  {400, 40, 35, 25, 0, 5}, {60, 30, 25, 18, 2000, 9}};
    for (const Duty& d : duties) {
        IngressiSelezioneDC in;
        in.Q = d.QkW * 1000;
        in.Twi = d.Twi;
        in.Two = d.Two;
        in.Ta = d.Ta;
        in.altitudine = d.alt;
        in.fluido = d.fluido;
        in.dpMax = 80;
        in.LsMax = 200;
        in.tipi = 111;
        in.margine = 5;
        shell::clsSel a, b;
        ASSERT_EQ(selezioneDC(*ctx, *archivio, in, a, {}), EsitoSelezioneDC::Eseguita);
        EXPECT_GT(a.nSel, 0) << d.QkW;
        IngressiSelezioneDC perPortata = in;
        perPortata.Q = 0;
        ASSERT_EQ(selezioneDC(*ctx, *archivio, perPortata, b, {}), EsitoSelezioneDC::Eseguita);
        EXPECT_NEAR(perPortata.Q, in.Q, in.Q * 1e-4);
        ASSERT_EQ(a.nSel, b.nSel) << d.QkW;
        for (int i = 0; i < a.nSel; ++i) {
            EXPECT_EQ(a.rigaN(i).SiglaCompleta, b.rigaN(i).SiglaCompleta);
            EXPECT_NEAR(a.rigaN(i).Qt, b.rigaN(i).Qt, a.rigaN(i).Qt * 1e-4);
            // every listed row keeps the limits
            EXPECT_LE(a.rigaN(i).Dtw, 80);
            EXPECT_GE(a.rigaN(i).v, 0.45f);
            EXPECT_GE(a.rigaN(i).Qt * 1000, in.Q * 0.95f * 0.9999f);
            EXPECT_LE(a.rigaN(i).Qt * 1000, in.Q / 0.7f * 1.0001f);
            EXPECT_GT(a.rigaN(i).Listino, 0);
        }
    }
}

// Sound pressure of both fan-unit families at a listening distance, every model and both air flows,
// free field: about Lw − 28 dB(A) at 10 m (what fan-unit makers publish for a unit on the floor),
// then 6 dB less per doubling of the distance (hemispherical spreading) from 20 m on. Units 4 to
// 6 m long still put a listener at 10 m in their near field: their measuring box there is up to
// half as large again as a small unit's, so they may read up to 2 dB below.
TEST_F(Catalogo, PressioneSonoraADistanzaInEntrambeLeFamiglie) {
    dao::Database assiali = ctx->openArchive(QStringLiteral("CNDAssiali2000.mdb"));
    auto distanzeAssiali = assiali.openTable(QStringLiteral("Distanza"));
    auto modelliAssiali = assiali.openTable(QStringLiteral("DatiTec"));
    const std::pair<const char*, std::pair<dao::Recordset*, dao::Recordset*>> famiglie[] = {
        {"dry coolers", {archivio->rsDistanza.get(), archivio->rsDatiTec.get()}},
        {"axial condensers", {distanzeAssiali.get(), modelliAssiali.get()}},
    };
    for (const auto& [famiglia, tabelle] : famiglie) {
        auto& [distanze, modelli] = tabelle;
        int n = 0;
        for (modelli->moveFirst(); !modelli->eof(); modelli->moveNext(), ++n) {
            const float lw = shell::getCampoNumero(*modelli, QStringLiteral("LS"));
            const QByteArray nome = famiglia + (" " + modelli->value(QStringLiteral("Mod")).toString()).toUtf8();
            for (bool orizzontale : {true, false}) {
                auto lp = [&](float d) {
                    return lw + famiglia::getCorrezioneSonora(*distanze, *modelli, 0, d, orizzontale);
                };
                const bool lunga = shell::getCampoNumero(*modelli, QStringLiteral("A")) >= 4000;  // mm
                EXPECT_LE(lp(10), lw - 28 + 1.5) << nome.constData() << " horizontal " << orizzontale;
                EXPECT_GE(lp(10), lw - 28 - (lunga ? 2.0f : 1.5f)) << nome.constData() << " horizontal " << orizzontale;
                for (float d : {20.0f, 25.0f, 50.0f})
                    EXPECT_NEAR(lp(d) - lp(2 * d), 6, 1) << nome.constData() << " from " << d << " m";
                // with one reflecting wall (key 1) 3 dB more
                EXPECT_NEAR(lw + famiglia::getCorrezioneSonora(*distanze, *modelli, 1, 10, orizzontale) - lp(10), 3,
                            0.01);
            }
        }
        EXPECT_GT(n, 40) << famiglia;
    }
}

// One drawing serves the models of several series (DWD and DMN units take the DCW drawings): the
// drawing carries no code of its own, which over another series' model would name the wrong unit.
TEST_F(Catalogo, IDisegniNonPortanoUnCodiceDiSerie) {
    dao::Database db = ctx->openArchive(QStringLiteral("DryCoolers2000.mdb"));
    auto rs = db.openQuery(QStringLiteral("SELECT BMP, Disegno FROM TDisegno"));
    int disegni = 0;
    for (; !rs->eof(); rs->moveNext(), ++disegni) {
        const QString svg = QString::fromUtf8(rs->value(1).toByteArray());
        const QString codice = rs->value(0).toString().section(QLatin1Char('-'), 0, 0);  // "DCW"
        ASSERT_TRUE(svg.contains(QLatin1String("<svg"))) << rs->value(0).toString().toStdString();
        EXPECT_FALSE(svg.contains(codice)) << rs->value(0).toString().toStdString();
    }
    EXPECT_GT(disegni, 0);
}
