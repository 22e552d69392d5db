// The condenser rating and selection run over the bundled catalogue, judged as an engineer would:
// water-side energy balance, velocity window, overall coefficients of finned-tube halocarbon
// condensers, capacity growing with size and condensing temperature, pressure drop growing with
// flow, and the two variants (outlet given, flow given) agreeing on a round trip.
#include <gtest/gtest.h>

#include "FixtureCondFT.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shelltube/condensatori/CondensatoriFT.h"

#include <QMap>

#include <cmath>

using namespace shelltube::condensatori;

namespace {

struct Riga {
    QString modello;  // catalogue model
    float Q, Mw, Tw2, dpw, v, Mf, prezzo;
    QString marg, modelloTesto, std;
};

// The suite's run is on a copy of the program (the price-list test writes to it last, see
// AcquaDiMareEListino).
struct Rating : testsupport::ArchivioCondensatori {
    static void SetUpTestSuite() { programma = std::make_unique<testsupport::ProgrammaAvviato>(true); }

    float vmin = 0, vmax = 0;

    void SetUp() override {
        ArchivioCondensatori::SetUp();
        vmin = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmin"));
        vmax = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmax"));
    }

    // The form's defaults of a pass option, as its pass handler sets them.
    InputCondensatore input(const QString& serie, int posPassi, int allung = 0) {
        InputCondensatore in;
        in.refrigerante = QStringLiteral("R22");
        in.serie = serie;
        in.posPassi = posPassi;
        ft.caricaModelliCondFT(&in.modelli, serie, posPassi, allung);
        const int tipo = ft.caricaModelliCondFT(nullptr, serie, posPassi, allung);
        ft.nPassi = qint16(tipo == 0 ? (posPassi == 0 ? 1 : 2) : (posPassi == 0 ? 2 : 4));
        in.Tw1 = posPassi == 0 ? 29.4f : 15;
        in.Tc = posPassi == 0 ? 40.6f : 35;
        in.Tgas = posPassi == 0 ? 90 : 70;
        in.sottoraffreddamento = 3;
        in.Rf = 0.000043;
        return in;
    }

    QList<Riga> esegui(const InputCondensatore& in, EsitoSelezione* esito = nullptr) {
        sel.ClearSel();
        const EsitoSelezione e = calcoloCondFasciTubieri(ft, sel, in);
        if (esito) *esito = e;
        EXPECT_EQ(e.righe, sel.nSel);
        QList<Riga> r;
        for (int i = 0; i < sel.nSel; ++i) {
            const auto& x = sel.rigaN(i);
            r.append({x.Modello.section(QLatin1Char(' '), 0, 0), x.Qt, x.Mw, x.Tw2, x.Dpw, x.vw, x.Mf, x.Listino,
                      x.Marg, x.Modello, x.ModelloSTD});
        }
        return r;
    }

    // Heat the water takes, kW, from the row's flow and temperatures.
    float caloreAcqua(short fluido, float Tw1, float Tw2, float Mw) {
        properties::Interpolazioni::caricaCoeffFluido(run.ctx(), fluido);
        float k = 0, cp = 0, rho = 0, mu = 0;
        properties::Interpolazioni::interpolaFluido(run.ctx(), (Tw1 + Tw2) / 2, fluido, k, cp, rho, mu);
        return Mw / 3600.0f * rho * cp * (Tw2 - Tw1) / 1000.0f;
    }

    float superficie(const QString& serie, const QString& modello) {
        ft.rsCondensatori().seek(QStringLiteral("="), QVariantList{serie, modello});
        return shell::getCampoNumero(ft.rsCondensatori(), QStringLiteral("SupScambio"));
    }
};

}  // namespace

TEST_F(Rating, InvolucroConUscitaData) {
    const char* refrigeranti[] = {"R22", "R134a", "R404A", "R407C", "R410A", "R507"};
    struct Acqua {
        float in, out;
    };
    const Acqua acque[] = {{30, 35}, {25, 30}};
    struct Gruppo {
        const char* serie;
        int pos;
    };
    const Gruppo gruppi[] = {{"CF", 0}, {"CFG", 0}, {"CF", 1}, {"CFG", 1}};
    int righeTotali = 0;
    for (const Gruppo& g : gruppi) {
        for (const char* r : refrigeranti) {
            for (const Acqua& w : acque) {
                QMap<QString, float> prima;  // capacity of each model at the previous condensing temperature
                for (float Tc : {35.0f, 40.0f, 45.0f, 50.0f}) {
                    InputCondensatore in = input(QLatin1String(g.serie), g.pos);
                    in.refrigerante = QLatin1String(r);
                    in.Tc = Tc;
                    in.Tgas = Tc + 40;
                    in.Tw1 = w.in;
                    in.conUscita = true;
                    in.Tw2 = w.out;
                    const QString caso = QStringLiteral("%1/%2 %3 Tc %4 water %5-%6")
                                             .arg(QLatin1String(g.serie)).arg(g.pos).arg(QLatin1String(r))
                                             .arg(double(Tc)).arg(double(w.in)).arg(double(w.out));
                    const QList<Riga> righe = esegui(in);
                    if (Tc <= w.out) {
                        EXPECT_TRUE(righe.isEmpty()) << qPrintable(caso);  // no condensing above the water
                        continue;
                    }
                    righeTotali += righe.size();
                    // Capacity in catalogue order (size) strictly grows.
                    QMap<QString, float> qDi;
                    for (const Riga& x : righe) qDi[x.modello] = x.Q;
                    float qPrec = 0;
                    for (const QString& m : in.modelli) {
                        if (!qDi.contains(m)) continue;
                        EXPECT_GT(qDi[m], qPrec) << qPrintable(caso + QLatin1Char(' ') + m);
                        qPrec = qDi[m];
                        if (prima.contains(m)) {
                            EXPECT_GT(qDi[m], prima[m]) << qPrintable(caso + QLatin1Char(' ') + m);
                        }
                    }
                    prima = qDi;
                    const float lmtd = (w.out - w.in) / std::log((Tc - w.in) / (Tc - w.out));
                    for (const Riga& x : righe) {
                        const QString dove = caso + QLatin1Char(' ') + x.modelloTesto;
                        // Water balance within 1 % plus the rounding of the shown flow (0.05 m3/h).
                        const float qAcqua = caloreAcqua(0, w.in, x.Tw2, x.Mw);
                        const float tolleranza = 0.01f * x.Q + x.Q * 0.05f / x.Mw + 0.05f;
                        EXPECT_NEAR(qAcqua, x.Q, tolleranza) << qPrintable(dove);
                        EXPECT_FLOAT_EQ(x.Tw2, w.out) << qPrintable(dove);
                        EXPECT_GT(x.v, vmin - 0.05f) << qPrintable(dove);
                        EXPECT_LT(x.v, vmax + 0.05f) << qPrintable(dove);
                        EXPECT_GT(x.dpw, 0) << qPrintable(dove);
                        EXPECT_LT(x.dpw, 250) << qPrintable(dove);
                        EXPECT_GT(x.Mf, 0) << qPrintable(dove);
                        EXPECT_GT(x.prezzo, 0) << qPrintable(dove);
                        // Overall coefficient on the finned outside surface.
                        const float U = x.Q * 1000 / (superficie(QLatin1String(g.serie), x.modello) * lmtd);
                        EXPECT_GT(U, 450) << qPrintable(dove);
                        EXPECT_LT(U, 1600) << qPrintable(dove);
                        EXPECT_EQ(x.marg, QStringLiteral("-"));
                    }
                }
            }
        }
    }
    EXPECT_GT(righeTotali, 300);
}

TEST_F(Rating, PortataNominaleAiValoriDelModulo) {
    // The form's defaults with no outlet and no flow: each model at its nominal flow, inside the
    // velocity window, pressure drops in the band makers publish, capacities 10 to ~900 kW.
    float qMin = 1e9f, qMax = 0;
    for (const char* serie : {"CF", "CFG"}) {
        for (int pos : {0, 1}) {
            for (int allung : {0, 2, 4}) {
                InputCondensatore in = input(QLatin1String(serie), pos, allung);
                const QList<Riga> righe = esegui(in);
                EXPECT_EQ(righe.size(), in.modelli.size()) << serie << pos << allung;
                for (const Riga& x : righe) {
                    EXPECT_GT(x.v, 0.8f) << qPrintable(x.modelloTesto);
                    EXPECT_LT(x.v, 2.6f) << qPrintable(x.modelloTesto);
                    EXPECT_GT(x.dpw, 8) << qPrintable(x.modelloTesto);
                    EXPECT_LT(x.dpw, 110) << qPrintable(x.modelloTesto);  // 4 passes of the longest CF
                    EXPECT_LT(x.Tw2, in.Tc) << qPrintable(x.modelloTesto);
                    EXPECT_NEAR(caloreAcqua(0, in.Tw1, x.Tw2, x.Mw), x.Q, 0.01f * x.Q + x.Q * 0.05f / x.Mw + 0.05f);
                    if (pos == 0) {
                        qMin = std::min(qMin, x.Q);
                        qMax = std::max(qMax, x.Q);
                    }
                }
            }
        }
    }
    EXPECT_LT(qMin, 15);
    EXPECT_GT(qMax, 600);
}

TEST_F(Rating, PortataData) {
    // One model over flows across its velocity window: more flow, more capacity, a cooler outlet,
    // a higher velocity and a higher pressure drop; above twice the nominal flow it is refused.
    InputCondensatore in = input(QStringLiteral("CF"), 0);
    in.modelli = QStringList{QStringLiteral("55")};
    Riga prec{};
    int listate = 0;
    for (float portata = 4; portata <= 17.5f; portata += 1.5f) {
        in.portata = portata;
        const QList<Riga> r = esegui(in);
        if (r.isEmpty()) continue;  // outside the velocity window
        ++listate;
        const Riga& x = r.first();
        EXPECT_FLOAT_EQ(x.Mw, portata);
        if (prec.Q > 0) {
            EXPECT_GT(x.Q, prec.Q) << portata;
            EXPECT_LT(x.Tw2, prec.Tw2) << portata;
            EXPECT_GT(x.v, prec.v) << portata;
            EXPECT_GT(x.dpw, prec.dpw) << portata;
        }
        EXPECT_NEAR(caloreAcqua(0, in.Tw1, x.Tw2, x.Mw), x.Q, 0.01f * x.Q + 0.1f) << portata;
        prec = x;
    }
    EXPECT_GE(listate, 5);
    const int bip = run.ui().beeps;
    in.portata = 25;  // above twice the nominal 9.2 m3/h
    EsitoSelezione e;
    EXPECT_TRUE(esegui(in, &e).isEmpty());
    EXPECT_EQ(e.scartatiPortata, 1);
    EXPECT_EQ(run.ui().beeps, bip + 1);
}

TEST_F(Rating, LeDueVariantiConcordano) {
    // Over every refrigerant, condensing 35..50 degC, both series and pass options and flows across
    // each model's window: a flow-given row keeps the limits the form enforces on a typed outlet
    // (approach at least 1 K, rise 1-20 K, at most twice the nominal flow, velocity window),
    // balances, and grows in capacity and pressure drop with the flow; its outlet typed back lists
    // it again at its flow, and an outlet-given row's flow typed back lists it again at its outlet.
    // Within 0.5 % / 0.1 K plus what the shown numbers' rounding moves (flows and outlets to
    // 0.05, capacities to 0.05 kW below 100 kW and 0.5 kW above; an outlet off by 0.05 K moves the
    // flow of a given outlet by up to 2.5 times its share of the rise, the capacity following the
    // flow); the flows stay a little inside the window so that the rounding does not carry a row
    // over its edge.
    const char* refrigeranti[] = {"R22", "R134a", "R404A", "R407C", "R410A", "R507"};
    int andata = 0, ritorno = 0;
    for (const char* serie : {"CF", "CFG"}) {
        for (int pos : {0, 1}) {
            for (const char* refr : refrigeranti) {
                for (float Tc : {35.0f, 40.0f, 45.0f, 50.0f}) {
                    InputCondensatore in = input(QLatin1String(serie), pos);
                    in.refrigerante = QLatin1String(refr);
                    in.Tc = Tc;
                    in.Tgas = Tc + 40;
                    in.Tw1 = Tc - (pos == 0 ? 10 : 20);
                    const QStringList modelli = in.modelli;
                    for (const QString& modello : modelli) {
                        ft.rsCondensatori().seek(QStringLiteral("="), QVariantList{QLatin1String(serie), modello});
                        const float nominale = shell::getCampoNumero(
                            ft.rsCondensatori(), pos == 0 ? QStringLiteral("PH2O2p") : QStringLiteral("PH2O4p"));
                        in.modelli = QStringList{modello};
                        Riga prec{};
                        for (float f : {0.3f, 0.5f, 0.8f, 1.0f, 1.3f, 1.5f, 1.75f}) {
                            InputCondensatore q = in;
                            q.portata = std::round(f * nominale * 10) / 10;
                            const QList<Riga> righe = esegui(q);
                            if (righe.isEmpty()) continue;
                            const Riga& x = righe.first();
                            const QString dove = QStringLiteral("%1 %2 Tc %3 x%4")
                                                     .arg(QLatin1String(refr), x.modelloTesto)
                                                     .arg(Tc)
                                                     .arg(f);
                            EXPECT_GE(Tc - x.Tw2, 1 - 0.06f) << qPrintable(dove);
                            EXPECT_GE(x.Tw2 - in.Tw1, 1 - 0.06f) << qPrintable(dove);
                            EXPECT_LE(x.Tw2 - in.Tw1, 20 + 0.06f) << qPrintable(dove);
                            EXPECT_LE(x.Mw, 2 * nominale + 0.05f) << qPrintable(dove);
                            EXPECT_GT(x.v, vmin - 0.05f) << qPrintable(dove);
                            EXPECT_LT(x.v, vmax + 0.05f) << qPrintable(dove);
                            const float quota = 0.05f / (x.Tw2 - in.Tw1);
                            EXPECT_NEAR(caloreAcqua(0, in.Tw1, x.Tw2, x.Mw), x.Q, (0.01f + quota) * x.Q + 0.1f)
                                << qPrintable(dove);
                            if (prec.Q > 0) {
                                EXPECT_GT(x.Q, prec.Q) << qPrintable(dove);
                                EXPECT_GT(x.dpw, prec.dpw) << qPrintable(dove);
                            }
                            prec = x;
                            // Rows at the edge of the velocity window may leave it on the rounding.
                            if (x.v < 1.05f * vmin || x.v > 0.95f * vmax) continue;
                            // The outlet typed back.
                            InputCondensatore t = in;
                            t.conUscita = true;
                            t.Tw2 = x.Tw2;
                            const QList<Riga> r = esegui(t);
                            ASSERT_EQ(r.size(), 1) << qPrintable(dove) << " Tw2 " << x.Tw2 << " Mw " << x.Mw << " v "
                                                   << x.v << " Q " << x.Q;
                            // Flows of 100 m3/h and more are shown to the unit.
                            const float mostrataM = x.Mw >= 100 ? 1.0f : 0.05f;
                            EXPECT_NEAR(r.first().Mw, x.Mw, (0.005f + 2.5f * quota) * x.Mw + mostrataM) << qPrintable(dove);
                            const float mostrata = x.Q >= 100 ? 1.0f : 0.1f;
                            EXPECT_NEAR(r.first().Q, x.Q, (0.005f + 1.5f * quota) * x.Q + mostrata) << qPrintable(dove);
                            ++andata;
                            // And that row's flow typed back again.
                            InputCondensatore u = in;
                            u.portata = r.first().Mw;
                            const QList<Riga> s2 = esegui(u);
                            ASSERT_EQ(s2.size(), 1) << qPrintable(dove);
                            const float quotaM = (r.first().Mw >= 100 ? 0.5f : 0.05f) / r.first().Mw;
                            EXPECT_NEAR(s2.first().Q, r.first().Q, 0.005f * x.Q + quotaM * x.Q + mostrata)
                                << qPrintable(dove);
                            EXPECT_NEAR(s2.first().Tw2, t.Tw2, 0.1f + quotaM * (t.Tw2 - in.Tw1)) << qPrintable(dove);
                            ++ritorno;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(andata, 300);
    EXPECT_EQ(ritorno, andata);
}

TEST_F(Rating, CapacitaRichiestaEMargine) {
    // 100 kW with margin 10: the window 90..110 kW, the flow from capacity and temperatures, the
    // rows at the outlets the flow gives; the margin over the required capacity on each row.
    for (const char* serie : {"CF", "CFG"}) {
        InputCondensatore in = input(QLatin1String(serie), 0);
        in.conUscita = true;
        in.Tw1 = 30;
        in.Tw2 = 35;
        in.Tc = 40;
        in.QtRichiesta = 100;
        in.margine = 10;
        EsitoSelezione e;
        const QList<Riga> righe = esegui(in, &e);
        ASSERT_TRUE(e.portataDerivata);
        EXPECT_NEAR(*e.portataDerivata, 100 / (4.18 * 0.995 * 5) * 3.6, 0.15);
        for (const Riga& x : righe) {
            EXPECT_GE(x.Q, 90);
            EXPECT_LE(x.Q, 110);
            EXPECT_NEAR(x.Mw, *e.portataDerivata, 0.051);
            double m = 0;
            ASSERT_TRUE(shell::leggiNumero(x.marg, &m)) << qPrintable(x.marg);
            EXPECT_NEAR(m, (x.Q - 100), 0.06);
        }
        if (QLatin1String(serie) == QLatin1String("CF")) {
            EXPECT_FALSE(righe.isEmpty());
        }
    }
}

TEST_F(Rating, IngressiImpossibiliNonDannoRighe) {
    struct Caso {
        const char* cosa;
        float Tw1, Tw2, Tc;
        bool conUscita;
    };
    const Caso casi[] = {
        {"outlet equal to inlet", 30, 30, 40, true},
        {"outlet below inlet", 30, 25, 40, true},
        {"condensing at the outlet", 30, 35, 35, true},
        {"condensing below the inlet", 30, 0, 28, false},
        {"condensing at the inlet", 30, 0, 30, false},
    };
    for (const Caso& c : casi) {
        InputCondensatore in = input(QStringLiteral("CF"), 0);
        in.Tw1 = c.Tw1;
        in.Tw2 = c.Tw2;
        in.Tc = c.Tc;
        in.conUscita = c.conUscita;
        EXPECT_TRUE(esegui(in).isEmpty()) << c.cosa;
    }
    // A flow too small for the duty: the outlet would pass the condensing temperature, and a
    // balance kept only by bounding it is no result.
    InputCondensatore in = input(QStringLiteral("CFG"), 0);
    in.portata = 0.2f;
    for (const Riga& x : esegui(in)) EXPECT_LT(x.Tw2, in.Tc - 0.1f) << qPrintable(x.modelloTesto);
}

TEST_F(Rating, AcquaDiMareEListino) {
    // Fluid 18 (sea water): its own model text and price row, the copper-nickel version.
    InputCondensatore in = input(QStringLiteral("CF"), 0);
    const QList<Riga> dolce = esegui(in);
    in.fluido = 18;
    in.Rf = 0.000086;
    const QList<Riga> mare = esegui(in);
    ASSERT_FALSE(mare.isEmpty());
    for (const Riga& x : mare) {
        EXPECT_TRUE(x.modelloTesto.endsWith(QStringLiteral("P/M"))) << qPrintable(x.modelloTesto);
        for (const Riga& y : dolce) {
            if (y.modello == x.modello) {
                EXPECT_GT(x.prezzo, y.prezzo * 1.3f) << qPrintable(x.modello);
            }
        }
    }

    // A model with no price row is not offered at all (no zero or stale price on a listed row).
    auto db = run.ctx().openArchive(QStringLiteral("Listino.mdb"));
    db.execute(QStringLiteral("update Listino set CodiceProdotto = ? where CodiceProdotto = ?"),
               {QStringLiteral("CF-55-tolto"), QStringLiteral("CF-55")});
    in.fluido = 0;
    const QList<Riga> senza = esegui(in);
    db.execute(QStringLiteral("update Listino set CodiceProdotto = ? where CodiceProdotto = ?"),
               {QStringLiteral("CF-55"), QStringLiteral("CF-55-tolto")});
    db.close();
    EXPECT_EQ(senza.size(), dolce.size() - 1);
    for (const Riga& x : senza) {
        EXPECT_NE(x.modello, QStringLiteral("55"));
        EXPECT_GT(x.prezzo, 0);
    }
}

TEST_F(Rating, RigheComeMostrateEListaPiena) {
    ft.codProdottoCorrente = QStringLiteral("CF-10");
    struct Caso {
        float Q, richiesta;
        float qt;
        const char* marg;
    };
    const Caso casi[] = {{99.96f, 0, 100.0f, "-"}, {100.4f, 0, 100.0f, "-"}, {55, 50, 55, "10.0"},
                         {12.34f, -5, 12.3f, "0.0"}};
    for (const Caso& c : casi) {
        sel.ClearSel();
        ASSERT_TRUE(salvaSelezioneCondFT(ft, sel, QStringLiteral("CF"), QStringLiteral("10 2P"), 35.04f, c.Q, 123.4f,
                                         1.449f, 31.26f, 1234.5f, 1999.6f, c.richiesta));
        sel.CurIndex = 0;
        EXPECT_FLOAT_EQ(sel.iQt(), c.qt);
        EXPECT_EQ(QString(sel.iMarg()).replace(QLatin1Char(','), QLatin1Char('.')), QLatin1String(c.marg));
        EXPECT_FLOAT_EQ(sel.iMw(), 123.0f);
        EXPECT_FLOAT_EQ(sel.iTw2(), 35.0f);
        EXPECT_FLOAT_EQ(sel.ivw(), 1.4f);
        EXPECT_FLOAT_EQ(sel.iDpw(), 31.3f);
        EXPECT_FLOAT_EQ(sel.iMf(), 1235.0f);
        EXPECT_EQ(sel.iSiglaCompleta(), QStringLiteral("CF 10 2P"));
        EXPECT_EQ(sel.iModelloSTD(), QStringLiteral("CF-10"));
        EXPECT_GT(sel.iListino(), 0);
    }
    // The list holds 501 rows: the writer stops there instead of writing past it.
    sel.ClearSel();
    for (int i = 0; i < shell::clsSel::kRighe; ++i)
        ASSERT_TRUE(salvaSelezioneCondFT(ft, sel, QStringLiteral("CF"), QStringLiteral("10 2P"), 35, 10, 2, 1, 10, 100,
                                         float(1000 - i), 0));
    EXPECT_FALSE(salvaSelezioneCondFT(ft, sel, QStringLiteral("CF"), QStringLiteral("10 2P"), 35, 10, 2, 1, 10, 100,
                                      1, 0));
    EXPECT_EQ(sel.nSel, shell::clsSel::kRighe);
    const auto griglia = famiglia::riempiGriglia(sel, colonneCondFT());
    ASSERT_EQ(griglia.size(), size_t(shell::clsSel::kRighe));
    EXPECT_EQ(griglia.front().size(), 9);
    EXPECT_LE(sel.rigaN(0).Listino, sel.rigaN(500).Listino);
}
