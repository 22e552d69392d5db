// The plate water/water selection: temperature checks, fluid refusal, the three runs, the
// water/water acceptance and the flow limit, on the bundled catalogue.

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "FixturePiastre.h"
#include "plate/rating/SelezioneWW.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

using plate::ControlloTemperatura;
using plate::EsitoCalcoloWW;
using plate::IngressiWW;
using plate::SelezioneWW;

namespace {

IngressiWW temperature(const QString& twiP, const QString& twuP, const QString& twiS, const QString& twuS) {
    IngressiWW in;
    in.TwiPri = twiP;
    in.TwuPri = twuP;
    in.TwiSec = twiS;
    in.TwuSec = twuS;
    return in;
}

// The form's inputs at load with the runs' choices: every model, water on both sides.
IngressiWW ingressi(float cap, bool soloStandard = false, QStringList modelli = {"P7", "P15", "P30"}) {
    IngressiWW in;
    in.nomeFluidoPri = in.nomeFluidoSec = QStringLiteral("Acqua");
    in.cap = cap;
    in.soloStandard = soloStandard;
    in.modelli = modelli;
    return in;
}

QString descrivi(const std::vector<ControlloTemperatura>& righe) {
    QStringList s;
    for (const auto& r : righe)
        s << QStringLiteral("%1:%2:%3").arg(r.riga).arg(r.chiave).arg(double(r.valore), 0, 'g', 4);
    return s.join(QLatin1Char(' '));
}

}  // namespace

// --- temperature checks ------------------------------------------------------------------------

struct CasoControlli {
    const char* twiP;
    const char* twuP;
    const char* twiS;
    const char* twuS;
    const char* righe;  // "row:key:difference" of the rows whose condition holds
};

class ControlliTemperatura : public ::testing::TestWithParam<CasoControlli> {};

TEST_P(ControlliTemperatura, RigheCheCorrono) {
    // Texts typed with the regional decimal comma.
    shell::LocaleRegionaleDiProva italiano(QLocale(QLocale::Italian, QLocale::Italy));
    const CasoControlli& c = GetParam();
    const auto righe = SelezioneWW::controlliTemperatura(temperature(
        QString::fromUtf8(c.twiP), QString::fromUtf8(c.twuP), QString::fromUtf8(c.twiS), QString::fromUtf8(c.twuS)));
    EXPECT_EQ(descrivi(righe), QString::fromUtf8(c.righe));
}

INSTANTIATE_TEST_SUITE_P(Tabella, ControlliTemperatura,
                         ::testing::Values(
                             // The defaults: rows 1 to 4, each with a difference of 5.
                             CasoControlli{"25", "30", "35", "30", "1:15:5 2:13:5 3:16:5 4:19:5"},
                             // Hot inlet equal to cold outlet: row 6 (wrong sign) instead of row 1.
                             CasoControlli{"25", "35", "35", "30", "2:13:5 3:16:10 4:19:5 6:15:0"},
                             // Hot outlet equal to cold inlet: row 2 with 0, not row 5.
                             CasoControlli{"25", "30", "35", "25", "1:15:5 2:13:0 3:16:5 4:19:10"},
                             // 20,4 -> 20,2: the single difference is negative and both whole numbers are 20.
                             CasoControlli{"20,4", "20,2", "35", "30", "1:15:14.8 2:13:9.6 4:19:5"},
                             // Whole numbers round halves to even (20,5 is 20, 21,5 and 22,5 are 22): rows 6 and 8
                             // catch a wrong sign the values do not show.
                             CasoControlli{"20,5", "21,5", "22,5", "21,5", "2:13:1 3:16:1 6:15:1 8:19:1"},
                             // A hot side 35,4 -> 34,6: both whole numbers are 35, so row 8 runs with 0,8.
                             CasoControlli{"25", "30", "35,4", "34,6", "1:15:5.4 2:13:9.6 3:16:5 8:19:0.8"},
                             // Every difference of the wrong sign.
                             CasoControlli{"30", "25", "20", "28", "5:13:-2 6:15:-5 7:16:-5 8:19:-8"},
                             // A flow typed instead of the primary outlet: the rows on that outlet do not run.
                             CasoControlli{"25", "", "35", "30", "2:13:5 4:19:5"},
                             // A box that holds no number takes no part either.
                             CasoControlli{"25", "30", "abc", "30", "2:13:5 3:16:5"}));

TEST(ControlliTemperatura, LimiteVuotoLettoComeZero) {
    EXPECT_EQ(plate::limitePerdita(QString()), 0.0f);
    EXPECT_EQ(plate::limitePerdita(QStringLiteral("  ")), 0.0f);
    EXPECT_EQ(plate::limitePerdita(QStringLiteral("35")), 35.0f);
    EXPECT_EQ(plate::limitePerdita(QStringLiteral("abc")), 0.0f);
}

class SelezioneWWTest : public testpiastre::ProgrammaAvviatoPiastre {
protected:
    SelezioneWW selezione() { return SelezioneWW(ctx(), *motore); }
};

TEST_F(SelezioneWWTest, OgniRigaCheFallisceHaLaSuaFinestraEFerma) {
    // Every difference of the wrong sign: four stop boxes in row order, nothing rated.
    IngressiWW in = ingressi(50);
    in.TwiPri = QStringLiteral("30");
    in.TwuPri = QStringLiteral("25");
    in.TwiSec = QStringLiteral("20");
    in.TwuSec = QStringLiteral("28");
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::Temperature);
    ASSERT_EQ(ui().boxes.size(), 4);
    int stile = 1;
    const QStringList chiavi{"13", "15", "16", "19"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui().boxes[i].text, shell::getMessaggio(ctx(), stile, chiavi[i]) + QStringLiteral("\r\n\r\n"));
        EXPECT_EQ(ui().boxes[i].style, platform::vbCritical);
        EXPECT_EQ(ui().boxes[i].title, QStringLiteral(" "));
    }
    EXPECT_EQ(sel().nSel, 0);
    EXPECT_EQ(consegna.preparazioni, 0);
}

TEST_F(SelezioneWWTest, DifferenzaFuoriCampoFerma) {
    // A cold rise of 70 K lies outside the range of "16" (0.5 to 60 K).
    IngressiWW in = ingressi(50);
    in.TwiPri = QStringLiteral("10");
    in.TwuPri = QStringLiteral("80");
    in.TwiSec = QStringLiteral("95");
    in.TwuSec = QStringLiteral("85");
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::Temperature);
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 1;
    EXPECT_TRUE(ui().boxes[0].text.startsWith(shell::getMessaggio(ctx(), stile, QStringLiteral("16"))));
}

// A row of the wrong sign (5 to 8) whose difference lies within its key's range stops the click
// without a box: the key's text would speak of a range the difference meets.
TEST_F(SelezioneWWTest, RigaDiSegnoOppostoEntroIlCampoFermaInSilenzio) {
    shell::LocaleRegionaleDiProva italiano(QLocale(QLocale::Italian, QLocale::Italy));
    struct Caso {
        const char *twiP, *twuP, *twiS, *twuS;
    };
    for (const Caso& c : {Caso{"25", "30", "35,4", "34,6"},            // row 8 with a drop of 0,8 K (0,5-60)
                          Caso{"20,5", "21,5", "22,5", "21,5"}}) {  // rows 6 and 8 with 1 K (1-150, 0,5-60)
        SCOPED_TRACE(c.twiS);
        ui().boxes.clear();
        IngressiWW in = ingressi(50);
        in.TwiPri = QString::fromUtf8(c.twiP);
        in.TwuPri = QString::fromUtf8(c.twuP);
        in.TwiSec = QString::fromUtf8(c.twiS);
        in.TwuSec = QString::fromUtf8(c.twuS);
        EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::Temperature);
        EXPECT_TRUE(ui().boxes.empty());
        EXPECT_EQ(sel().nSel, 0);
    }
    EXPECT_EQ(consegna.preparazioni, 0);
}

// --- click ---------------------------------------------------------------------------------------

TEST_F(SelezioneWWTest, FluidoRifiutatoSuUnLatoQualsiasi) {
    for (int lato = 0; lato < 2; ++lato) {
        ui().boxes.clear();
        IngressiWW in = ingressi(50, true);
        (lato == 0 ? in.nomeFluidoPri : in.nomeFluidoSec) = QStringLiteral("Acqua di mare");
        in.TwuPri = QStringLiteral("80");  // a failing temperature check is not reached
        EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::FluidoRifiutato);
        ASSERT_EQ(ui().boxes.size(), 1);
        int stile = 1;
        EXPECT_EQ(ui().boxes[0].text, shell::getMessaggio(ctx(), stile, QStringLiteral("10")));
        EXPECT_EQ(ui().boxes[0].style, platform::vbInformation);
        EXPECT_EQ(sel().nSel, 0);
    }
}

TEST_F(SelezioneWWTest, SenzaPotenzaNePiastreCapEBeep) {
    EXPECT_EQ(calcola(selezione(), ingressi(0)), EsitoCalcoloWW::NessunDato);
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 1;
    EXPECT_EQ(ui().boxes[0].text,
              shell::getMessaggio(ctx(), stile, QStringLiteral("cap")) + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(ui().boxes[0].style, platform::vbInformation);
    EXPECT_EQ(ui().beeps, 1);
}

// --- capacity run --------------------------------------------------------------------------------

TEST_F(SelezioneWWTest, PotenzaRaggiuntaEntroLePerdite) {
    IngressiWW in = ingressi(50);
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::Potenza);
    ASSERT_GT(sel().nSel, 0);
    ASSERT_EQ(consegna.consegne.size(), 1u);
    const auto& r = consegna.consegne[0];
    EXPECT_FALSE(r.calcStandard);
    EXPECT_EQ(int(r.righe.size()), sel().nSel);
    EXPECT_EQ(r.righe[0].size(), 11);
    EXPECT_TRUE(testpiastre::ordinatePerPrezzo(sel()));
    for (int i = 0; i < sel().nSel; ++i) {
        const auto& s = riga(i);
        EXPECT_EQ(s.Serie, QStringLiteral("SWW"));
        EXPECT_GE(s.Qt, 50.0f) << s.Modello.toStdString() << " " << s.Piastre;
        EXPECT_LE(s.Dpw1, 35.0f);
        EXPECT_LE(s.Dpw2, 35.0f);
        EXPECT_LT(shell::localeRegionale().toDouble(s.Marg), 500.0);
        // The capacity gives both flows: 50 kW over 5 K of water, about 8.6 m³/h.
        EXPECT_NEAR(s.Mw1, 8.6, 0.1);
    }
    // The grid's columns: margin below 100 with one decimal, from 100 up with none.
    for (const QStringList& celle : r.righe) {
        const double marg = shell::localeRegionale().toDouble(celle[3]);
        EXPECT_EQ(celle[3], shell::formatta(marg, marg < 100 ? QStringLiteral("0.0") : QStringLiteral("0")));
    }
}

// A larger largest drop lets more candidates through; an empty one reads as 0, so every candidate
// with a drop on that side is over it and refused (the form refuses the empty box before a run).
TEST_F(SelezioneWWTest, PerditaMassimaLimitaEVuotaValeZero) {
    IngressiWW limitato = ingressi(50);
    EXPECT_EQ(calcola(selezione(), limitato), EsitoCalcoloWW::Potenza);
    const int conLimite = sel().nSel;

    IngressiWW largo = limitato;
    largo.dpMaxF = largo.dpMaxC = QStringLiteral("1000");
    EXPECT_EQ(calcola(selezione(), largo), EsitoCalcoloWW::Potenza);
    EXPECT_GT(sel().nSel, conLimite);
    bool oltre = false;
    for (int i = 0; i < sel().nSel; ++i) oltre = oltre || riga(i).Dpw1 > 35;
    EXPECT_TRUE(oltre) << "a candidate over 35 kPa is kept under a largest drop of 1000 kPa";

    for (const bool primario : {true, false}) {
        IngressiWW vuoto = limitato;
        (primario ? vuoto.dpMaxF : vuoto.dpMaxC).clear();
        calcola(selezione(), vuoto);
        EXPECT_EQ(sel().nSel, 0) << (primario ? "primary" : "secondary");
    }
}

struct CasoAccettazione {
    float P, margine;      // the rated capacity (kW) and its margin against 100 kW
    float dp0, dp1;        // primary and secondary drops, kPa
    const char* dpF;       // the largest drops typed (empty: none)
    const char* dpC;
    bool accettato;
};

class AccettazioneWW : public ::testing::TestWithParam<CasoAccettazione> {};

TEST_P(AccettazioneWW, PotenzaRaggiuntaMargineSotto500PerditeEntroIMassimi) {
    const CasoAccettazione& c = GetParam();
    EXPECT_EQ(plate::accettazioneWW(c.margine, c.P, 100, c.dp0, plate::limitePerdita(QString::fromLatin1(c.dpF)), c.dp1,
                                    plate::limitePerdita(QString::fromLatin1(c.dpC))),
              c.accettato);
}

INSTANTIATE_TEST_SUITE_P(Tabella, AccettazioneWW,
                         ::testing::Values(
                             // 100 kW asked, both drops within their largest drops.
                             CasoAccettazione{99.9f, -0.1f, 20, 20, "35", "35", false},
                             CasoAccettazione{100, 0, 20, 20, "35", "35", true},
                             CasoAccettazione{599, 499, 20, 20, "35", "35", true},
                             CasoAccettazione{600, 500, 20, 20, "35", "35", false},
                             // A drop equal to its largest drop passes, one above it does not.
                             CasoAccettazione{120, 20, 35, 35, "35", "35", true},
                             CasoAccettazione{120, 20, 35.01f, 20, "35", "35", false},
                             CasoAccettazione{120, 20, 20, 35.01f, "35", "35", false},
                             // The primary drop is held to the primary box, the secondary to the secondary one.
                             CasoAccettazione{120, 20, 40, 30, "45", "35", true},
                             CasoAccettazione{120, 20, 30, 40, "45", "35", false}));

TEST_F(SelezioneWWTest, AccettazioneDallaPotenzaInSuSenzaFinestra) {
    // The capacity asked is a floor: every row reaches it, cheapest first, and rows well above it
    // are listed too (up to a margin below 500 %); the margin list of the form takes no part.
    for (float cap : {20.0f, 100.0f}) {
        SCOPED_TRACE(cap);
        IngressiWW in = ingressi(cap);
        in.dpMaxF = in.dpMaxC = QStringLiteral("1000");
        EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::Potenza);
        ASSERT_GT(sel().nSel, 0);
        float massima = 0;
        for (int i = 0; i < sel().nSel; ++i) {
            EXPECT_GE(riga(i).Qt, cap);
            EXPECT_LT(riga(i).Qt, 6 * cap);
            EXPECT_LT(shell::localeRegionale().toDouble(riga(i).Marg), 500.0);
            massima = std::max(massima, riga(i).Qt);
        }
        EXPECT_GT(massima, 1.3f * cap);
        EXPECT_TRUE(testpiastre::ordinatePerPrezzo(sel()));
    }
}

// --- plate-count run and flow limit --------------------------------------------------------------

TEST_F(SelezioneWWTest, LimiteDiPortataSulLatoOltre) {
    // P15 with 10 plates, no capacity: both searched flows give drops above 35 kPa, so both
    // sides are cut to the flow of 35 kPa and the outlets computed again.
    IngressiWW in = ingressi(0, false, {"P15"});
    in.nPiastre = 10;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::NPiastre);
    ASSERT_EQ(sel().nSel, 1);
    motore->setScambiatoreWW(QStringLiteral("P15"), 10, 0, 0, true);
    const float q35 = motore->maxQwAmmessa(35);
    EXPECT_NEAR(riga(0).Mw1 * 1000, q35, 0.5);
    EXPECT_NEAR(riga(0).Mw2 * 1000, q35, 0.5);
    EXPECT_EQ(riga(0).Marg, QStringLiteral("-"));
    EXPECT_NE(riga(0).Tu1, 30.0f);

    // Under limits it stays within, the primary flow is the rating's own.
    IngressiWW libero = in;
    libero.dpMaxF = libero.dpMaxC = QStringLiteral("1000");
    calcola(selezione(), libero);
    ASSERT_EQ(sel().nSel, 1);
    EXPECT_GT(riga(0).Dpw1, 35.0f);
    EXPECT_GT(riga(0).Mw1 * 1000, q35 + 100);
}

TEST_F(SelezioneWWTest, LimiteSoloSulLatoPrimario) {
    // A largest drop the primary side alone goes over limits that side alone: the secondary
    // follows the heat the primary side takes up.
    IngressiWW in = ingressi(0, false, {"P15"});
    in.nPiastre = 10;
    in.dpMaxC = QStringLiteral("1000");
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::NPiastre);
    ASSERT_EQ(sel().nSel, 1);
    motore->setScambiatoreWW(QStringLiteral("P15"), 10, 0, 0, true);
    EXPECT_NEAR(riga(0).Mw1 * 1000, motore->maxQwAmmessa(35), 0.5);
    EXPECT_NEAR(riga(0).Tu2, 30.0f, 0.01);
}

TEST_F(SelezioneWWTest, NumeroPiastreScartaINonRisolti) {
    // 50 plates of P7 take a flow beyond 3.1 m/s in its connection: the rating rejects it and
    // the run drops it; P30 with 50 plates stays.
    IngressiWW in = ingressi(0, false, {"P7", "P30"});
    in.nPiastre = 50.4f;
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::NPiastre);
    ASSERT_EQ(sel().nSel, 1);
    EXPECT_EQ(riga(0).Modello, QStringLiteral("P30"));
    EXPECT_EQ(riga(0).Piastre, 50);

    ui().boxes.clear();
    in.modelli = QStringList{"P7"};
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::NPiastre);
    EXPECT_EQ(sel().nSel, 0);                 // the earlier click's P30 row is gone with the new click
    EXPECT_EQ(consegna.consegne.size(), 1u);  // the earlier click's hand-off only
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 1;
    EXPECT_EQ(ui().boxes[0].text, shell::getMessaggio(ctx(), stile, QStringLiteral("2")) + QStringLiteral("\r\n\r\n"));
}

// --- largest drops in every run ------------------------------------------------------------------

// Cold water 5 degC at 50 m3/h, hot water 60 -> 55 degC, largest drops 100 / 100 kPa, P30 chosen.
// The flow limit cuts the primary side of the smaller packs to about 100 kPa (of water at 9.5 degC:
// 104 kPa at 5 degC), and its last step rates the hot side at the typed outlet again, its flow
// taken from the heat: P30 30 and 40 plates rate at 2,009 and 2,021 kPa there. Every run refuses
// them; from 50 plates both sides stay within their own figures (P30 50: 1,460.0 kW, 76 / 77 kPa).
struct CasoPerdite {
    const char* corsa;
    bool soloStandard;
    float cap;          // kW; 0: none
    float piastre;      // typed plate count; 0: none
    int rifiutate[2];   // P30 plate counts never listed (0: none)
    int riferimento;    // P30 plate count listed, 0 when the run lists nothing
    float Qt, dp0, dp1;  // its figures
    friend void PrintTo(const CasoPerdite& c, std::ostream* os) { *os << c.corsa; }
};

class PerditeInOgniCorsa : public testpiastre::ProgrammaAvviatoPiastre,
                           public ::testing::WithParamInterface<CasoPerdite> {};

TEST_P(PerditeInOgniCorsa, NessunaRigaOltreIMassimi) {
    const CasoPerdite& c = GetParam();
    IngressiWW in = ingressi(c.cap, c.soloStandard, {"P30"});
    in.TwiPri = QStringLiteral("5");
    in.TwuPri = c.cap > 0 ? QStringLiteral("20") : QString();
    in.qwPri = c.cap > 0 ? 0 : 50;
    in.TwiSec = QStringLiteral("60");
    in.TwuSec = QStringLiteral("55");
    in.dpMaxF = in.dpMaxC = QStringLiteral("100");
    in.nPiastre = c.piastre;
    calcola(SelezioneWW(ctx(), *motore), in);
    bool riferimento = false;
    for (int i = 0; i < sel().nSel; ++i) {
        const auto& r = riga(i);
        SCOPED_TRACE(r.Piastre);
        EXPECT_LE(r.Dpw1, 100.0f);
        EXPECT_LE(r.Dpw2, 100.0f);
        for (int n : c.rifiutate) EXPECT_NE(r.Piastre, n);
        if (r.Piastre != c.riferimento) continue;
        riferimento = true;
        EXPECT_NEAR(r.Qt, c.Qt, 0.05);
        EXPECT_NEAR(r.Dpw1, c.dp0, 0.5);
        EXPECT_NEAR(r.Dpw2, c.dp1, 0.5);
    }
    EXPECT_EQ(riferimento, c.riferimento != 0);
    if (c.riferimento == 0) {
        ASSERT_EQ(ui().boxes.size(), 1u);
        int stile = 1;
        EXPECT_EQ(ui().boxes[0].text, shell::getMessaggio(ctx(), stile, QStringLiteral("2")) + QStringLiteral("\r\n\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, PerditeInOgniCorsa,
    ::testing::Values(CasoPerdite{"standard", true, 0, 0, {30, 40}, 50, 1460.0f, 76, 77},
                      CasoPerdite{"30 plates typed", false, 0, 30, {30, 0}, 0, 0, 0, 0},
                      CasoPerdite{"40 plates typed", false, 0, 40, {40, 0}, 0, 0, 0, 0},
                      CasoPerdite{"50 plates typed", false, 0, 50, {0, 0}, 50, 1460.0f, 76, 77},
                      // A capacity gives both flows (200 kW, cold side 5 -> 20 degC: 35 m3/h of hot
                      // water): 20 and 22 plates are over 100 kPa on the hot side.
                      CasoPerdite{"capacity", false, 200, 0, {20, 22}, 24, 810.1f, 18, 95}),
    [](const ::testing::TestParamInfo<CasoPerdite>& i) {
        QString n = QString::fromLatin1(i.param.corsa);
        n.replace(QLatin1Char(' '), QLatin1Char('_'));
        return n.toStdString();
    });

// --- standard run --------------------------------------------------------------------------------

TEST_F(SelezioneWWTest, StandardSenzaPotenzaConLimiteDiPortata) {
    IngressiWW in = ingressi(0, true, {"P15"});
    EXPECT_EQ(calcola(selezione(), in), EsitoCalcoloWW::Standard);
    ASSERT_GT(sel().nSel, 0);
    ASSERT_EQ(consegna.consegne.size(), 1u);
    EXPECT_TRUE(consegna.consegne[0].calcStandard);
    motore->setScambiatoreWW(QStringLiteral("P15"), 10, 0, 0, true);
    const float q35 = motore->maxQwAmmessa(35);
    bool dieci = false;
    for (int i = 0; i < sel().nSel; ++i) {
        EXPECT_EQ(riga(i).Marg, QStringLiteral("-"));
        EXPECT_GT(riga(i).Qt, 0.0f);
        if (riga(i).Piastre == 10) {
            dieci = true;
            EXPECT_NEAR(riga(i).Mw1 * 1000, q35, 0.5);
        }
    }
    EXPECT_TRUE(dieci);

    // A capacity below 0 skips the flow limit.
    in.cap = -1;
    calcola(selezione(), in);
    for (int i = 0; i < sel().nSel; ++i) {
        if (riga(i).Piastre == 10) {
            EXPECT_GT(riga(i).Mw1 * 1000, q35 + 100);
        }
    }
}

TEST_F(SelezioneWWTest, StandardConPotenza) {
    IngressiWW in = ingressi(50, true);
    calcola(selezione(), in);
    ASSERT_GT(sel().nSel, 0);
    for (int i = 0; i < sel().nSel; ++i) {
        EXPECT_GE(riga(i).Qt, 50.0f);
        EXPECT_NE(riga(i).Marg, QStringLiteral("-"));
    }
}

TEST_F(SelezioneWWTest, StandardSenzaModelliONessunoAccettato) {
    EXPECT_EQ(calcola(selezione(), ingressi(50, true, {})), EsitoCalcoloWW::Standard);
    EXPECT_EQ(sel().nSel, 0);
    ASSERT_EQ(ui().boxes.size(), 1);
    int stile = 1;
    EXPECT_EQ(ui().boxes[0].text, shell::getMessaggio(ctx(), stile, QStringLiteral("3")) + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(consegna.preparazioni, 0);

    ui().boxes.clear();
    EXPECT_EQ(calcola(selezione(), ingressi(100000, true)), EsitoCalcoloWW::Standard);
    EXPECT_EQ(sel().nSel, 0);
    ASSERT_EQ(ui().boxes.size(), 1);
    stile = 0;
    EXPECT_EQ(ui().boxes[0].text, shell::controllaValore(ctx(), stile, 1, QStringLiteral("14")));
    EXPECT_EQ(ui().boxes[0].style, stile);
    EXPECT_EQ(ui().boxes[0].title, QString::fromLatin1(famiglia::kTitoloApplicazione));
    EXPECT_TRUE(consegna.consegne.empty());
}
