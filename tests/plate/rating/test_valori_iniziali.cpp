// Each plate input form as it opens, on the bundled catalogue: a user who presses calculate
// without changing anything (the standard-only box ticked), or who clears that box and types only
// the capacity the form leaves empty, must get models. The inputs are the forms' load values
// (every model of the list chosen, first refrigerant, fluid and fouling factor of their lists),
// read from the same archives the forms fill their lists from.

#include "FixturePiastre.h"
#include "plate/rating/SelezioneDesurriscaldatore.h"
#include "plate/rating/SelezioneEconomizzatore.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "plate/rating/SelezioneWW.h"
#include "properties/clsFluidi.h"
#include "properties/clsFreon.h"

#include <functional>

namespace {

const QStringList kTuttiIModelli{QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")};

/** The first entries of the lists a form fills at load. */
struct ListeIniziali {
    QString evap, cond, des, eco;  // first refrigerant of each duty's list
    QString fluido;                // first fluid (code 0)
};

/** What a run did: whether it was the run the case asks for, and the capacities it accepts. */
struct EsitoCorsa {
    bool corsaAttesa = false;
    bool finestra = false;  // a capacity bounds the accepted rows
    float inferiore = 0;  // kW, included
    float superiore = 0;  // kW, included
};

/** A form's calculate button with its load values; `cap` is the capacity typed into a form whose
 *  capacity box opens empty, 0 to leave it empty; `standard` is the standard-only box. */
using Corsa = std::function<EsitoCorsa(platform::AppContext&, plate::clsScambiatoriPiastre&,
                                       famiglia::ConsegnaRisultati&, const ListeIniziali&, float cap, bool standard)>;

famiglia::FinestraAccettazione finestraMargine(float cap, const QString& margine) {
    return famiglia::FinestraAccettazione::attorno(cap, famiglia::numeroDaTesto(margine));
}

EsitoCorsa evapCond(platform::AppContext& ctx, plate::clsScambiatoriPiastre& motore, famiglia::ConsegnaRisultati& c,
                    const ListeIniziali& l, bool condensatore, float cap, bool standard) {
    const QString& refrigerante = condensatore ? l.cond : l.evap;
    famiglia::freonCondiviso(ctx).setFreon(refrigerante);  // the refrigerant change at load
    plate::IngressiEvapCond in;
    in.refrigerante = refrigerante;
    in.Te = 2;
    in.Tc = 40;
    in.DTSurr = 5;
    in.DTSub = 5;
    in.Twi = condensatore ? 30 : 12;
    in.Twu = condensatore ? 35 : 7;
    in.nomeFluido = l.fluido;
    in.cap = cap;
    in.margine = QStringLiteral("10");
    in.soloStandard = standard;
    in.modelli = kTuttiIModelli;
    const auto dovere = condensatore ? plate::DovereEvapCond::Condensatore : plate::DovereEvapCond::Evaporatore;
    const plate::EsitoCalcolo e = testpiastre::calcola(ctx, &c, plate::SelezioneEvapCond(ctx, motore, dovere), in);
    const auto f = finestraMargine(cap, in.margine);
    return {e == (standard ? plate::EsitoCalcolo::Standard : plate::EsitoCalcolo::Potenza), cap > 0, f.inferiore,
            f.superiore};
}

const Corsa kEvaporatore = [](auto& ctx, auto& motore, auto& c, const ListeIniziali& l, float cap, bool standard) {
    return evapCond(ctx, motore, c, l, false, cap, standard);
};

const Corsa kCondensatore = [](auto& ctx, auto& motore, auto& c, const ListeIniziali& l, float cap, bool standard) {
    return evapCond(ctx, motore, c, l, true, cap, standard);
};

const Corsa kDesurriscaldatore = [](auto& ctx, auto& motore, auto& c, const ListeIniziali& l, float, bool standard) {
    // The absorbed power is the capacity to match, and the form opens with one.
    famiglia::freonCondiviso(ctx).setFreon(l.des);
    plate::IngressiDesurriscaldatore in;
    in.refrigerante = l.des;
    in.Pf = 100;
    in.Pa = 35;
    in.Tc = 50;
    in.TScarico = 90;
    in.Twi = 40;
    in.Twu = 45;
    in.nomeFluido = l.fluido;
    in.margine = QStringLiteral("10");
    in.soloStandard = standard;
    in.modelli = kTuttiIModelli;
    const auto e = testpiastre::calcola(ctx, &c, plate::SelezioneDesurriscaldatore(ctx, motore), in);
    const auto f = finestraMargine(in.Pa, in.margine);
    return EsitoCorsa{
        e == (standard ? plate::EsitoCalcoloDes::Standard : plate::EsitoCalcoloDes::Potenza), true, f.inferiore,
        f.superiore};
};

const Corsa kAcquaAcqua = [](auto& ctx, auto& motore, auto& c, const ListeIniziali& l, float cap, bool standard) {
    // The temperatures and pressure-drop limits of the form at load are the structure's own.
    plate::IngressiWW in;
    in.nomeFluidoPri = in.nomeFluidoSec = l.fluido;
    in.cap = cap;
    in.soloStandard = standard;
    in.modelli = kTuttiIModelli;
    const auto e = testpiastre::calcola(ctx, &c, plate::SelezioneWW(ctx, motore), in);
    // Accepted from the capacity up to a margin below 500 %.
    return EsitoCorsa{e == (standard ? plate::EsitoCalcoloWW::Standard : plate::EsitoCalcoloWW::Potenza), cap > 0,
                      cap, 6 * cap};
};

const Corsa kEconomizzatore = [](auto& ctx, auto& motore, auto& c, const ListeIniziali& l, float cap, bool standard) {
    famiglia::freonCondiviso(ctx).setFreon(l.eco);
    plate::IngressiEconomizzatore in;
    in.refrigerante = l.eco;
    in.cap = cap;
    in.Te = in.TeDew = 2;  // the dew box follows the evaporating one for a single refrigerant
    in.Tc = 40;
    in.TSub = 10;
    in.margine = QStringLiteral("10");
    in.soloStandard = standard;
    in.modelli = QStringList{QStringLiteral("P7")};  // the form's list holds P7 alone
    const auto e = testpiastre::calcola(ctx, &c, plate::SelezioneEconomizzatore(ctx, motore), in);
    const auto f = plate::finestraEconomizzatore(cap, famiglia::numeroDaTesto(in.margine));
    return EsitoCorsa{e == (standard ? plate::EsitoCalcoloEco::Standard : plate::EsitoCalcoloEco::Potenza),
                      cap > 0, f.inferiore, f.superiore};
};

struct CasoIniziale {
    const char* nome;
    Corsa corsa;
    float cap;      // kW typed into an empty capacity box; 0 leaves it empty
    bool standard;  // the standard-only box
};

void PrintTo(const CasoIniziale& c, std::ostream* os) { *os << c.nome; }

}  // namespace

class ValoriIniziali : public testpiastre::ProgrammaAvviatoPiastre, public ::testing::WithParamInterface<CasoIniziale> {
protected:
    ListeIniziali liste() {
        properties::clsFluidi f(ctx());
        const QString piastre = ctx().dataFile(QStringLiteral("Piastre.mdb"));
        const auto primo = [](const QStringList& l) { return l.value(0); };
        return {primo(f.loadRefrigerantiEvap(piastre, ctx().lingua)), primo(f.loadRefrigerantiCond(piastre, ctx().lingua)),
                primo(f.loadRefrigerantiDes(piastre, ctx().lingua)), primo(f.loadRefrigerantiEco(piastre, ctx().lingua)),
                primo(f.loadFluidiArchiviati(ctx().dataFile(QStringLiteral("Fluidi2000.mdb")), ctx().lingua))};
    }
};

TEST_P(ValoriIniziali, TrovanoModelli) {
    const CasoIniziale& caso = GetParam();
    const ListeIniziali l = liste();
    for (const QString& r : {l.evap, l.cond, l.des, l.eco}) {
        ASSERT_FALSE(r.isEmpty());
        // A blend opens with its own temperature boxes, which these inputs do not model.
        ASSERT_FALSE(famiglia::isMiscela(r)) << r.toStdString();
    }
    ASSERT_FALSE(l.fluido.isEmpty());

    const EsitoCorsa esito = caso.corsa(ctx(), *motore, consegna, l, caso.cap, caso.standard);
    EXPECT_TRUE(esito.corsaAttesa);
    // Nothing to say: neither "no model found" nor a range check.
    EXPECT_TRUE(ui().boxes.empty()) << (ui().boxes.empty() ? std::string() : ui().boxes[0].text.toStdString());
    ASSERT_GT(sel().nSel, 0);
    ASSERT_EQ(consegna.consegne.size(), 1u);
    for (int i = 0; i < sel().nSel; ++i) {
        const shell::RigaSelezione& r = riga(i);
        EXPECT_GT(r.Qt, 0.0f) << r.Modello.toStdString() << " " << r.Piastre;
        if (!esito.finestra) continue;
        EXPECT_GE(r.Qt, esito.inferiore) << r.Modello.toStdString() << " " << r.Piastre;
        EXPECT_LE(r.Qt, esito.superiore) << r.Modello.toStdString() << " " << r.Piastre;
    }
}

// The click as the form opens (standard-only box ticked, no capacity typed but the
// desuperheater's absorbed power), and the capacity run with only the capacity typed: a
// mid-catalogue figure of each duty.
INSTANTIATE_TEST_SUITE_P(
    Piastre, ValoriIniziali,
    ::testing::Values(CasoIniziale{"EvaporatoreStandard", kEvaporatore, 0, true},
                      CasoIniziale{"EvaporatorePotenza", kEvaporatore, 100, false},
                      CasoIniziale{"CondensatoreStandard", kCondensatore, 0, true},
                      CasoIniziale{"CondensatorePotenza", kCondensatore, 100, false},
                      CasoIniziale{"DesurriscaldatoreStandard", kDesurriscaldatore, 0, true},
                      CasoIniziale{"DesurriscaldatorePotenza", kDesurriscaldatore, 0, false},
                      CasoIniziale{"AcquaAcquaStandard", kAcquaAcqua, 0, true},
                      CasoIniziale{"AcquaAcquaPotenza", kAcquaAcqua, 100, false},
                      CasoIniziale{"EconomizzatoreStandard", kEconomizzatore, 0, true},
                      CasoIniziale{"EconomizzatorePotenza", kEconomizzatore, 10, false}),
    [](const ::testing::TestParamInfo<CasoIniziale>& i) { return std::string(i.param.nome); });
