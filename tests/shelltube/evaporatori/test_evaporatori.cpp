// The bundled evaporator catalogue rated over the envelope a user can type: every refrigerant of
// the property archive, evaporating -10 to +10 degC, water or glycol, flows across the velocity
// window. Every accepted arrangement must balance on the water side, satisfy its own transfer
// equation and keep the archive's limits; capacities grow with size and approach, pressure drops
// with flow, and the two variants agree.
#include "FixtureEvapFT.h"

#include "shell/Letture.h"
#include "shelltube/evaporatori/EvaporatoriFT.h"

#include <algorithm>
#include <cmath>

using namespace testevapft;

namespace {

namespace Fl = properties::Interpolazioni;

const QStringList kRefrigeranti = {"R22", "R134a", "R404A", "R407C", "R410A", "R507"};
const QStringList kSerie = {"EC1", "EC2", "EF1", "EF2"};
constexpr qint16 kGlicole35 = 6;  // ethylene glycol 35 % (freezes at about -21 degC)

struct Envelope : ::testing::Test {
    RunEvapFT r;

    using Righe = std::vector<ArrangiamentoEvapFT>;
    Righe rate(CondizioniEvapFT in, bool datoTw) {
        EvaporatoriFT rating(r.ctx(), *r.archivio, *r.freon);
        Righe out;
        const auto scrivi = [&](const ArrangiamentoEvapFT& a) {
            out.push_back(a);
            return true;
        };
        if (datoTw)
            rating.calcoloEvapFT_Tw(in, scrivi);
        else
            rating.calcoloEvapFT_Qw(in, scrivi);
        return out;
    }
    CondizioniEvapFT condizioni(const CaselleEvapFT& d) {
        return SelezioneEvapFT(r.ctx(), *r.archivio, *r.freon, r.sel()).condizioni(d);
    }
    // The duty `d` with a listed row's model, baffle pitch and flow given: the flow variant's
    // way back to that row.
    static CaselleEvapFT conPortataDellaRiga(const CaselleEvapFT& d, const ArrangiamentoEvapFT& a) {
        CaselleEvapFT q = d;
        q.modelli = QStringList{a.modello};
        q.setti = qint16(QStringLiteral(" SIR").indexOf(a.lettera));
        q.uscitaData = false;
        q.portata = a.portata;
        return q;
    }
    float Mn(const QString& serie, const QString& modello) {
        EXPECT_TRUE(r.archivio->cercaModello(serie, modello));
        return shell::getCampoNumero(r.archivio->rsEvaporatori(), QStringLiteral("Mn"));
    }
    // Water-side capacity (kW) of the arrangement from the fluid's own properties.
    float lato_acqua(qint16 fluido, float Tw1, const ArrangiamentoEvapFT& a) {
        Fl::caricaCoeffFluido(r.ctx(), fluido);
        float k = 0, cp = 0, rho = 0, mu = 0;
        Fl::interpolaFluido(r.ctx(), (Tw1 + a.Tw2) / 2, fluido, k, cp, rho, mu);
        return cp * rho * a.portata / 3600 * (Tw1 - a.Tw2) / 1000;
    }
};

}  // namespace

TEST_F(Envelope, OgniRigaAccettataEFisicamentePlausibile) {
    const LimitiEvapFT lim = r.archivio->limiti();
    for (const QString& refr : kRefrigeranti) {
        for (float Te : {-10.f, -5.f, 0.f, 5.f, 10.f}) {
            const qint16 fluido = Te <= 0 ? kGlicole35 : 0;
            for (const QString& serie : kSerie) {
                int accettate = 0;
                for (const QString& modello : r.archivio->modelliEvap(serie)) {
                    for (float f : {0.6f, 1.0f, 1.5f}) {
                        CaselleEvapFT d = r.caselle(serie, refr);
                        d.modelli = QStringList{modello};
                        d.Te = Te;
                        d.fluido = fluido;
                        d.Tw1 = Te + 10;
                        d.uscitaData = false;
                        d.portata = f * Mn(serie, modello);
                        const CondizioniEvapFT in = condizioni(d);
                        for (const ArrangiamentoEvapFT& a : rate(in, false)) {
                            SCOPED_TRACE(qPrintable(QStringLiteral("%1 Te %2 %3 %4%5 x%6")
                                                        .arg(refr).arg(Te).arg(serie, modello, a.lettera).arg(f)));
                            ++accettate;
                            EXPECT_GE(a.Tw2 - Te, 2.0f);
                            EXPECT_LE(a.Tw2 - Te, 15.0f);
                            EXPECT_GE(d.Tw1 - a.Tw2, 2.0f - 0.01f);
                            EXPECT_LE(d.Tw1 - a.Tw2, 12.0f + 0.01f);
                            EXPECT_NEAR(lato_acqua(fluido, d.Tw1, a), a.Q, 0.01 * a.Q);
                            EXPECT_NEAR(a.U * a.S * a.lmtd / 1000, a.Q, 0.001 * a.Q);
                            EXPECT_GE(a.v, fluido == 0 ? lim.vwmin1 : lim.vwmin2);
                            EXPECT_GT(a.dpw, 0);
                            EXPECT_LE(a.dpw, lim.dpwmax);
                            EXPECT_GT(a.dpf, 0);
                            EXPECT_LT(a.dpf, 3);  // 2.5 bar at 1.5 x the nominal flow and Te +10 degC
                            EXPECT_GT(a.U, 500);
                            EXPECT_LT(a.U, 3000);
                            EXPECT_GT(a.prezzo, 0);
                        }
                    }
                }
                EXPECT_GT(accettate, 0) << qPrintable(refr) << " Te " << Te << " " << qPrintable(serie);
            }
        }
    }
}

TEST_F(Envelope, RiferimentoDelCatalogo) {
    // Nominal point: water 12 -> 7 degC, evaporating 2 degC, the series' own refrigerant,
    // standard pitch. Capacities close to the nominal ones, growing with the size, coefficients
    // and pressure drops in the published bands.
    for (const QString& serie : kSerie) {
        CaselleEvapFT d = r.caselle(serie, serie.startsWith(QLatin1String("EF")) ? QStringLiteral("R134a") : QStringLiteral("R22"));
        d.setti = 1;
        float precedente = 0;
        const Righe righe = rate(condizioni(d), true);
        ASSERT_EQ(righe.size(), size_t(d.modelli.size())) << qPrintable(serie);
        for (const ArrangiamentoEvapFT& a : righe) {
            SCOPED_TRACE(qPrintable(serie + QLatin1Char(' ') + a.modello));
            const float qn = a.modello.toFloat();
            EXPECT_GT(a.Q, 0.9 * qn);
            EXPECT_LT(a.Q, 1.12 * qn);
            EXPECT_GT(a.Q, precedente);
            precedente = a.Q;
            EXPECT_GE(a.U, 1000);
            EXPECT_LE(a.U, 2500);
            EXPECT_GE(a.dpw, 10);
            EXPECT_LE(a.dpw, 70);
            EXPECT_NEAR(a.quarta, a.Q / (5 * 4.196 * 999.7 / 3600), 0.02 * a.quarta);  // flow for 5 K
        }
    }
}

TEST_F(Envelope, PotenzaCresceConLApproccio) {
    for (const QString& serie : kSerie) {
        for (const QString& modello : r.archivio->modelliEvap(serie)) {
            float precedente = 0;
            for (float Te : {5.f, 4.f, 3.f, 2.f, 1.f}) {  // approach 2 to 6 K
                CaselleEvapFT d = r.caselle(serie);
                d.modelli = QStringList{modello};
                d.setti = 1;
                d.Te = Te;
                // A fixed flow, so the limits do not change with the capacity.
                d.uscitaData = false;
                d.portata = Mn(serie, modello);
                const Righe righe = rate(condizioni(d), false);
                ASSERT_EQ(righe.size(), 1u) << qPrintable(serie + modello) << " Te " << Te;
                EXPECT_GT(righe[0].Q, precedente) << qPrintable(serie + modello) << " Te " << Te;
                precedente = righe[0].Q;
            }
        }
    }
}

TEST_F(Envelope, PerditaDiCaricoCresceConLaPortata) {
    for (const QString& serie : kSerie) {
        for (const QString& modello : r.archivio->modelliEvap(serie)) {
            for (qint16 setti : {qint16(1), qint16(2), qint16(3)}) {
                float dpPrec = 0, qPrec = 0;
                for (float f : {0.5f, 0.7f, 0.9f, 1.1f, 1.3f}) {
                    CaselleEvapFT d = r.caselle(serie);
                    d.modelli = QStringList{modello};
                    d.setti = setti;
                    d.uscitaData = false;
                    d.portata = f * Mn(serie, modello);
                    const Righe righe = rate(condizioni(d), false);
                    if (righe.empty()) continue;  // outside the velocity or pressure-drop limits
                    EXPECT_GT(righe[0].dpw, dpPrec) << qPrintable(serie + modello) << " " << setti << " x" << f;
                    EXPECT_GT(righe[0].Q, qPrec) << qPrintable(serie + modello) << " " << setti << " x" << f;
                    dpPrec = righe[0].dpw;
                    qPrec = righe[0].Q;
                }
            }
        }
    }
}

TEST_F(Envelope, LeDueVariantiConcordano) {
    // Outlet -> flow: the outlet-given variant's flow, typed back, lists the row again with its
    // capacity (0.5 %) and outlet (0.1 K). Flow -> outlet: a flow-given row's outlet, typed back,
    // lists the row again at its flow. Over every refrigerant, evaporating -10..+10 degC (glycol
    // below +2 degC), approaches from the form's 2 K up, every pitch.
    int andata = 0, ritorno = 0;
    for (const QString& refr : kRefrigeranti) {
        for (float Te : {-10.f, -4.f, 1.f, 2.f, 6.f, 10.f}) {
            for (const QString& serie : kSerie) {
                for (float approccio : {2.f, 4.f, 6.f}) {
                    CaselleEvapFT d = r.caselle(serie, refr);
                    d.fluido = Te < 2 ? kGlicole35 : 0;
                    d.Te = Te;
                    d.Tw2 = Te + approccio;
                    d.Tw1 = d.Tw2 + 5;
                    for (const ArrangiamentoEvapFT& a : rate(condizioni(d), true)) {
                        // A row on the 100 kPa pressure-drop limit may leave it on the 10^-5 rounding.
                        if (a.dpw > 99.5f) continue;
                        const QString cosa = QStringLiteral("%1 Te %2 +%3 %4 %5%6")
                                                 .arg(refr).arg(Te).arg(approccio).arg(serie, a.modello, a.lettera);
                        const CaselleEvapFT q = conPortataDellaRiga(d, a);
                        const Righe righe = rate(condizioni(q), false);
                        ASSERT_EQ(righe.size(), 1u) << qPrintable(cosa);
                        EXPECT_NEAR(righe[0].Q, a.Q, 0.005 * a.Q) << qPrintable(cosa);
                        EXPECT_NEAR(righe[0].Tw2, d.Tw2, 0.1) << qPrintable(cosa);
                        ++andata;
                        // And back: the outlet found, given, gives the flow.
                        CaselleEvapFT t = q;
                        t.uscitaData = true;
                        t.Tw2 = righe[0].Tw2;
                        const Righe indietro = rate(condizioni(t), true);
                        ASSERT_EQ(indietro.size(), 1u) << qPrintable(cosa);
                        EXPECT_NEAR(indietro[0].portata, a.portata, 0.005 * a.portata) << qPrintable(cosa);
                        EXPECT_NEAR(indietro[0].Q, righe[0].Q, 0.005 * a.Q) << qPrintable(cosa);
                        ++ritorno;
                    }
                }
            }
        }
    }
    EXPECT_GT(andata, 1000);
    EXPECT_EQ(ritorno, andata);
}

TEST_F(Envelope, SaltoFuoriDalCampoConsigliatoElencatoSoloDallUscitaDigitata) {
    // The form only warns about a typed water difference outside 2-12 K: after OK the outlet
    // variant rates the duty. A listed row's flow typed back is rated by the flow variant, which
    // holds the difference it finds to the range: nothing listed. A row at either edge of the
    // range comes back at its flow.
    struct Caso {
        float Te, Tw1, Tw2;
        qint16 fluido;
    };
    for (const Caso& c : {Caso{2, 20, 6, 0}, Caso{-4, 16, 2, kGlicole35}, Caso{4, 23, 8, 0}, Caso{2, 18, 6, 0},
                          Caso{2, 7, 5, 0}}) {
        const bool nelCampo = c.Tw1 - c.Tw2 <= 12;
        for (const QString& serie : kSerie) {
            CaselleEvapFT d = r.caselle(serie, serie.startsWith(QLatin1String("EF")) ? QStringLiteral("R134a") : QStringLiteral("R22"));
            d.Te = c.Te;
            d.fluido = c.fluido;
            d.Tw1 = c.Tw1;
            d.Tw2 = c.Tw2;
            const Righe righe = rate(condizioni(d), true);
            EXPECT_FALSE(righe.empty()) << qPrintable(serie) << " " << c.Tw1 << " -> " << c.Tw2;
            for (const ArrangiamentoEvapFT& a : righe) {
                const QString cosa = QStringLiteral("%1 %2%3 %4->%5").arg(serie, a.modello, a.lettera).arg(c.Tw1).arg(c.Tw2);
                const Righe indietro = rate(condizioni(conPortataDellaRiga(d, a)), false);
                if (!nelCampo) {
                    EXPECT_TRUE(indietro.empty()) << qPrintable(cosa) << " " << indietro.front().Tw2;
                    continue;
                }
                // A row on the 100 kPa pressure-drop limit may leave it on the 10^-5 rounding.
                if (a.dpw > 99.5f) continue;
                ASSERT_EQ(indietro.size(), 1u) << qPrintable(cosa);
                EXPECT_NEAR(indietro[0].Q, a.Q, 0.005 * a.Q) << qPrintable(cosa);
                EXPECT_NEAR(indietro[0].Tw2, c.Tw2, 0.1) << qPrintable(cosa);
            }
        }
    }
}

TEST_F(Envelope, SaltoFuoriDalCampoConsigliatoNellaVarianteDellaPortata) {
    // A flow typed, or each model's nominal one: a duty whose every arrangement ends outside the
    // recommended 2-12 K lists nothing, beside a duty that differs from it only in the inlet and
    // lists rows, all of them inside the range. EC2 on R22 evaporating at 5 degC.
    struct Caso {
        const char* cosa;
        float Tw1, portata;  // degC, m3/h (0: each model's nominal flow)
        float Tw1Riferimento;
        const char* modello;  // nullptr: every model, every pitch; else this one, standard pitch
    };
    const Caso casi[] = {
        {"41 degC at 100 m3/h (22-29 K)", 41, 100, 14, nullptr},
        {"79 degC at 100 m3/h (60-66 K)", 79, 100, 14, nullptr},
        {"41 degC at the nominal flows (23-26 K)", 41, 0, 14, nullptr},
        {"EC2 1000 at 250 m3/h from 9.5 degC (1.9 K)", 9.5f, 250, 10, "1000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        CaselleEvapFT d = r.caselle(QStringLiteral("EC2"));
        d.Te = 5;
        d.uscitaData = false;
        d.portata = c.portata;
        if (c.modello) {
            d.modelli = QStringList{QString::fromLatin1(c.modello)};
            d.setti = 1;
        }
        d.Tw1 = c.Tw1;
        EXPECT_TRUE(rate(condizioni(d), false).empty());
        d.Tw1 = c.Tw1Riferimento;
        const Righe riferimento = rate(condizioni(d), false);
        EXPECT_FALSE(riferimento.empty());
        for (const ArrangiamentoEvapFT& a : riferimento) {
            EXPECT_GE(d.Tw1 - a.Tw2, 2.0f) << qPrintable(a.modello + a.lettera);
            EXPECT_LE(d.Tw1 - a.Tw2, 12.0f) << qPrintable(a.modello + a.lettera);
        }
    }
}

TEST_F(Envelope, PortataDallaPotenzaRichiestaESaltoDigitato) {
    // Outlet and capacity typed: the flow derived from them is rated by the flow variant. With the
    // typed difference inside 2-12 K the form showed no warning, and the rows are held to the
    // range (11 K and up to 30 % more capacity: eight arrangements beyond 12 K held back); with
    // a difference the user was warned about and passed, rows beyond it are listed.
    CaselleEvapFT d = r.caselle(QStringLiteral("EC2"));
    d.Te = -5;
    d.fluido = kGlicole35;
    d.Tw1 = 17;
    d.Qrichiesta = 1000;
    d.margine = 30;
    d.Tw2 = 6;
    const Righe nelCampo = rate(condizioni(d), true);
    EXPECT_FALSE(nelCampo.empty());
    for (const ArrangiamentoEvapFT& a : nelCampo) EXPECT_LE(d.Tw1 - a.Tw2, 12.0f + 0.01f) << qPrintable(a.modello + a.lettera);
    d.Tw2 = 4.5f;
    const Righe avvisato = rate(condizioni(d), true);
    EXPECT_TRUE(std::any_of(avvisato.begin(), avvisato.end(), [&](const ArrangiamentoEvapFT& a) { return d.Tw1 - a.Tw2 > 12.5f; }));
}

TEST_F(Envelope, DutyStandardElencaModelli) {
    // A required capacity inside each series' range at the duties a user types (water 5 K range,
    // approach 5 K; glycol below +2 degC, which derates the shell side by about a quarter, so the
    // series' top is asked three quarters of its nominal capacity) lists models whose capacity
    // lies in the window and whose own transfer equation holds.
    for (const QString& refr : kRefrigeranti) {
        for (float Te : {-10.f, -5.f, 0.f, 2.f, 5.f, 10.f}) {
            for (const QString& serie : kSerie) {
                const QStringList modelli = r.archivio->modelliEvap(serie);
                for (const QString& q : {modelli.at(1), modelli.at(modelli.size() / 2), modelli.at(modelli.size() - 2)}) {
                    CaselleEvapFT d = r.caselle(serie, refr);
                    d.fluido = Te < 2 ? kGlicole35 : 0;
                    d.Te = Te;
                    d.Tw2 = Te + 5;
                    d.Tw1 = d.Tw2 + 5;
                    d.Qrichiesta = q.toFloat() * (d.fluido == 0 ? 1.0f : 0.75f);
                    d.margine = 20;
                    const Righe righe = rate(condizioni(d), true);
                    EXPECT_FALSE(righe.empty()) << qPrintable(refr) << " Te " << Te << " " << qPrintable(serie) << " "
                                                << qPrintable(q);
                    for (const ArrangiamentoEvapFT& a : righe) {
                        EXPECT_GE(a.Q, 0.9 * d.Qrichiesta - 0.01);
                        EXPECT_LE(a.Q, 1.2 * d.Qrichiesta + 0.01);
                        EXPECT_NEAR(a.U * a.S * a.lmtd / 1000, a.Q, 0.001 * a.Q);
                    }
                }
            }
        }
    }
}

TEST_F(Envelope, UscitaSottoLaTabellaDelFluidoNonEUnRisultato) {
    // Water cannot be rated below its first tabulated point: a model that would take the water
    // under 0 degC is dropped, never listed with the properties of an earlier temperature.
    CaselleEvapFT d = r.caselle(QStringLiteral("EC1"));
    d.Te = -8;
    d.Tw1 = 6;
    d.uscitaData = false;
    d.portata = 1.0;
    for (const ArrangiamentoEvapFT& a : rate(condizioni(d), false)) EXPECT_GE(a.Tw2, 0.0f) << qPrintable(a.modello);
}

TEST(FormuleEvapFT, VelocitaEPerdite) {
        // 10 m3/h across (273 - 12 - 10 x 12.7) mm x 200 mm.
    EXPECT_NEAR(velAcquaMantello(10000, 273, 12.7f, 6, 10, 200), 10.0 / 3600 / (0.134 * 0.2), 1e-4);
    // The three branches of the refrigerant-side law meet the published points.
    EXPECT_NEAR(dpFreonEvapFT(20, 1000, 1), ((0.02 + 0.0094 + 0.04233) + (0.008 + 0.0312 + 0.01193)) / 2, 1e-5);
    EXPECT_NEAR(dpFreonEvapFT(40, 1000, 1), ((0.032 + 0.0624 + 0.01193) + (0.064 + 0.0144 + 0.03766)) / 2, 1e-5);
    EXPECT_NEAR(dpFreonEvapFT(50, 1000, 0.5), 2 * (0.05 + 0.078 + 0.01193), 1e-5);
}
