// The widest rows of the five plate result windows (DatiPT, DatiCP, DatiDesP, DatiSP, DatiEP), as
// the plate input forms list them. Found by sweeping every model of Piastre.mdb through the three
// runs of each form (standard packs, every second plate count of a capacity run, a typed plate
// count) over what the forms' range checks let through: the six refrigerants, water and the
// strongest glycols, temperatures to the ends of the coded differences, flows up to the six digits
// the flow boxes take, powers up to the boxes' 1,000,000 kW and typed plate counts up to the
// largest the engine still rates (about 1,200; the catalogue ends at 200).
//
// The widest figures come from duties no catalogue pack meets: a typed plate count far beyond the
// model's range, water at 210 degC, a condensing temperature above the refrigerant's critical one,
// a compressor of 1,000,000 kW. The forms accept them, so the windows must show them whole; a check
// that refuses them makes these duties list nothing, and the table is swept again.
//
// Texts as the grids write them under the C regional setting. A fluid is chosen by its position in the
// list, its Italian name beside it.

#include "RigheLarghe.h"

namespace righelarghe {

namespace {

// Each helper builds one Passo from a form name, the settings in the order given and the same
// calculate button, cmdCalcolo. The settings vector is taken by value and moved in, so a braced
// list written at the call becomes the step's settings with no further copy. The five helpers
// differ only in the form they name, and every duty below names that same form in its Dovere.
Passo evaporatore(std::vector<Impostazione> v) { return {"frmEvaporatorePiastre", std::move(v), "cmdCalcolo"}; }
// Condenser step. Its grid, DatiCP, is read with the same column indices as the evaporator grid,
// kModello = 0 to kTu = 8.
Passo condensatore(std::vector<Impostazione> v) { return {"frmCondensatoriPiastre", std::move(v), "cmdCalcolo"}; }
// Water/water step. DatiSP shares columns 0 to 3 (model, plates, Qt, margin) with the evaporator
// grid. Because kMw1C = 4 follows kMargine = 3, from column 4 onwards the two flows, the two
// drops, the two outlets and the price (kListinoC = 10) take the places where the evaporator grid
// has Mf to Tu.
Passo acquaAcqua(std::vector<Impostazione> v) { return {"frmScambiatoriPWW", std::move(v), "cmdCalcolo"}; }
// Desuperheater step. DatiDesP keeps columns 0 to 6, kModello to kDpw, then has kTc1B = 7,
// kListinoB = 8 and kTuB = 9. Its price therefore sits at 8, where the evaporator grid has it at
// 7.
Passo desurriscaldatore(std::vector<Impostazione> v) {
    return {"frmDesurriscaldatorePiastre", std::move(v), "cmdCalcolo"};
}
// Economizer step. DatiEP shares columns 0 to 3, then has kTsottD = 4, kMlD = 5, kDplD = 6 and
// kListinoD = 7. Its price falls on the same index as kListinoA, and its liquid flow falls where
// the evaporator grid has Mf.
Passo economizzatore(std::vector<Impostazione> v) { return {"frmEconomizzatorePiastre", std::move(v), "cmdCalcolo"}; }

// Columns of the evaporator and condenser grids (DatiPT, DatiCP).
enum { kModello, kPiastre, kQt, kMargine, kMf, kMw, kDpw, kListinoA, kTu };
// Desuperheater grid (DatiDesP): as above up to the pressure drop, then these.
enum { kTc1B = 7, kListinoB, kTuB };
// Water/water grid (DatiSP).
enum { kMw1C = 4, kMw2C, kDpw1C, kDpw2C, kTu1C, kTu2C, kListinoC };
// Economizer grid (DatiEP).
enum { kTsottD = 4, kMlD, kDplD, kListinoD };

// Unticking the standard-only box proposes a plate count (evaporator, condenser, desuperheater);
// each duty then types the capacity and the plate count it runs with.
std::vector<Dovere> evaporatori() {
    // Each Dovere holds a label, the form, its steps, the grid read, the expected cells as column
    // index and text, and a note on the range swept. Only the first duty checks several cells.
    // chkSTDOnly comes before txtCap and txtNPiastre, so the typed plate count replaces the one
    // proposed on unticking. In the first duty, Te 10 admits fluid up to Te + 200 = 210 degC, so
    // txtTwi sits at that limit. An outlet of 149 then gives a 61 K drop, and 1200 plates is the
    // top of the 10-1200 range.
    return {
        {"PT 1200 piastre acqua 210 C", "frmEvaporatorePiastre",
         {evaporatore({{"cmbGas", "R22"},
                       {"chkSTDOnly", "0"},
                       {"txtCap", ""},
                       {"txtTe", "10"},
                       {"txtTc", "20"},
                       {"txtTwi", "210"},
                       {"txtqw", ""},
                       {"txtTwu", "149"},
                       {"txtNPiastre", "1200"},
                       {"lstModelli", "*"}})},
         "DatiPT",
         {{kModello, "P15"},
          {kPiastre, "1200"},
          {kQt, "115170.9"},
          {kMf, "1092682"},
          {kMw, "1751.35"},
          {kListinoA, "11035"},
          {kTu, "149.0"}},
         "R22..R507, Te -60..50, Tc 10..100, fluid up to Te + 200 K, flows 0.1-999 m3/h, 10-1200 plates; "
         "widest Qt, Mf, Mw, price, outlet; a model name as wide as P30"},
        {"PT glicole propilenico -20 C", "frmEvaporatorePiastre",
         {evaporatore({{"chkSTDOnly", "1"},
                       {"cmbFluidi", "#17" /* Glicole propilenico 45% */},
                       {"txtTe", "-40"},
                       {"txtTc", "20"},
                       {"txtTwi", "-20"},
                       {"txtTwu", ""},
                       {"txtqw", "10"},
                       {"lstModelli", "*"}})},
         "DatiPT",
         {{kDpw, "14292"}},
         "water, ethylene glycol 50 %, propylene glycol 45 % down to -40 degC; widest Dpw: the thickest glycol, "
         "cold, through the smallest standard pack"},
        {"PT margine 30 %", "frmEvaporatorePiastre",
         {evaporatore({{"chkSTDOnly", "0"},
                       {"cboMargineFT", "30"},
                       {"txtCap", "100"},
                       {"txtNPiastre", ""},
                       {"lstModelli", "*"}})},
         "DatiPT",
         {{kMargine, "-27.5"}},
         "capacity runs at margins 5-30 %; a margin of two digits below zero"},
    };
}

// Six condenser duties on DatiCP. The first checks model, plates, Qt and price; each of the others
// checks one cell, in turn Mf, Mw, Dpw, the outlet and the margin. The glycol and outlet duties
// leave chkSTDOnly ticked and type neither a capacity nor a plate count, so only standard packs
// are listed.
std::vector<Dovere> condensatori() {
    // In the first duty, Tc 195 is the top of 10..195 and the fluid floor Tc - 199 K is -4 degC,
    // so txtTwi 0 is admitted, and 999 m3/h is the top flow. The second types txtTeMedia and
    // txtTcMedia, and txtTcBubble, equal to Te and Tc. The third types Twi 25 and an outlet of
    // 25.1, a 0.1 K rise, and expects Mw 1744.07. The fifth sends water in at 99.8 degC against Tc
    // 100 and expects it out at 100.0.
    return {
        {"CP R134a 1000 piastre Tc 195 C", "frmCondensatoriPiastre",
         {condensatore({{"cmbGas", "R134a"},
                        {"chkSTDOnly", "0"},
                        {"txtCap", ""},
                        {"txtTe", "-10"},
                        {"txtTc", "195"},
                        {"txtTwi", "0"},
                        {"txtTwu", ""},
                        {"txtqw", "999"},
                        {"txtNPiastre", "1000"},
                        {"lstModelli", "*"}})},
         "DatiCP",
         {{kModello, "P15"}, {kPiastre, "1000"}, {kQt, "47517.6"}, {kListinoA, "18705"}},
         "R22..R507, Te -60..5, Tc 10..195, fluid from Tc - 199 K, flows 0.1-999 m3/h, 10-1200 plates; "
         "widest Qt (condensing above the critical temperature), plates, price"},
        {"CP R404A Tc 90 C", "frmCondensatoriPiastre",
         {condensatore({{"cmbGas", "R404A"},
                        {"chkSTDOnly", "0"},
                        {"txtCap", ""},
                        {"txtDTSurr", "0"},
                        {"txtTe", "-60"},
                        {"txtTeMedia", "-60"},
                        {"txtTc", "90"},
                        {"txtTcMedia", "90"},
                        {"txtTcBubble", "90"},
                        {"txtTwi", "30"},
                        {"txtTwu", ""},
                        {"txtqw", "389"},
                        {"txtNPiastre", "1000"},
                        {"lstModelli", "*"}})},
         "DatiCP",
         {{kMf, "13066819"}},
         "widest Mf: R404A condensing at 90 degC, beyond its critical point, where the enthalpy difference "
         "nearly vanishes"},
        {"CP 1000 piastre uscita data", "frmCondensatoriPiastre",
         {condensatore({{"chkSTDOnly", "0"},
                        {"txtCap", ""},
                        {"txtDTSub", "0"},
                        {"txtTe", "-60"},
                        {"txtTc", "30"},
                        {"txtTwi", "25"},
                        {"txtqw", ""},
                        {"txtTwu", "25.1"},
                        {"txtNPiastre", "1000"},
                        {"lstModelli", "*"}})},
         "DatiCP",
         {{kMw, "1744.07"}},
         "widest Mw: a rise of 0.1 K with the outlet typed, the flow at the top of the channel window"},
        {"CP glicole etilenico -30 C", "frmCondensatoriPiastre",
         {condensatore({{"chkSTDOnly", "1"},
                        {"cmbFluidi", "#9" /* Glicole etilenico 50% */},
                        {"txtTe", "-60"},
                        {"txtTc", "30"},
                        {"txtTwi", "-30"},
                        {"txtTwu", ""},
                        {"txtqw", "100"},
                        {"lstModelli", "*"}})},
         "DatiCP",
         {{kDpw, "10228"}},
         "widest Dpw: ethylene glycol 50 % entering at -30 degC, 100 m3/h through the standard packs"},
        {"CP uscita 100 C", "frmCondensatoriPiastre",
         {condensatore({{"chkSTDOnly", "1"},
                        {"txtTe", "-10"},
                        {"txtTc", "100"},
                        {"txtTwi", "99.8"},
                        {"txtTwu", ""},
                        {"txtqw", "1"},
                        {"lstModelli", "*"}})},
         "DatiCP",
         {{kTu, "100.0"}},
         "widest outlet: water heated to the condensing temperature of 100 degC"},
        {"CP margine 30 %", "frmCondensatoriPiastre",
         {condensatore({{"chkSTDOnly", "0"},
                        {"cboMargineFT", "30"},
                        {"txtCap", "100"},
                        {"txtNPiastre", ""},
                        {"lstModelli", "*"}})},
         "DatiCP",
         {{kMargine, "-28.8"}},
         "capacity runs at margins 5-30 %; a margin of two digits below zero"},
    };
}

// Five duties on DatiSP. Only the first three set the fluid boxes cmbFluidiPri and cmbFluidiSec.
// Four duties type both drop limits, txtDpwMaxF and txtDpwMaxC, at 10000 kPa, the top of the
// 35-10000 range. The margin duty types 100 for both, which is what lets its pack's margin climb
// toward 100.0.
std::vector<Dovere> acquaAcquaDoveri() {
    // In the first duty, the secondary glycol falls from 155 to 154.5, a 0.5 K drop at the bottom
    // of the range. The primary, 45 m3/h in at 100 degC, is expected out at 154.2, 0.3 K below the
    // hot outlet. The second raises the primary from -20 to 40, the top rise of 60 K, while a 1 K
    // secondary drop from 90 to 89 gives 9999 kPa, one under its 10000 limit. The fourth asks 2000
    // kW and expects 10083.7, about 5.04 times as much, that is 404 % above and inside the 500 %
    // its note allows.
    return {
        {"SP glicole 100 C secondario 155 C", "frmScambiatoriPWW",
         {acquaAcqua({{"chkSTDOnly", "1"},
                      {"txtCap", ""},
                      {"cmbFluidiPri", "#9" /* Glicole etilenico 50% */},
                      {"txtTwiPri", "100"},
                      {"txtTwuPri", ""},
                      {"txtqwPri", "45"},
                      {"cmbFluidiSec", "#9"},
                      {"txtTwiSec", "155"},
                      {"txtqwSec", ""},
                      {"txtTwuSec", "154.5"},
                      {"txtDpwMaxF", "10000"},
                      {"txtDpwMaxC", "10000"},
                      {"lstModelli", "*"}})},
         "DatiSP",
         {{kModello, "P30"},
          {kPiastre, "200"},
          {kMw1C, "45.00"},
          {kMw2C, "4867.30"},
          {kTu1C, "154.2"},
          {kTu2C, "154.5"},
          {kListinoC, "9145"}},
         "water and glycols both sides, cold inlet -40..140, rises and drops 0.5-60 K, approaches 1-150 K, "
         "flows 1-300 m3/h on either side, drop limits 35-10000 kPa, capacities 10-6000 kW, 60-1200 plates, "
         "every row within its drop limits; widest flows, outlets: a drop of 0.5 K of the glycol on the hot "
         "side through the largest standard pack, the cold side near the connection's 3.1 m/s"},
        {"SP glicole -20 C perdita 9999 kPa", "frmScambiatoriPWW",
         {acquaAcqua({{"chkSTDOnly", "1"},
                      {"txtCap", ""},
                      {"cmbFluidiPri", "#9" /* Glicole etilenico 50% */},
                      {"txtTwiPri", "-20"},
                      {"txtqwPri", ""},
                      {"txtTwuPri", "40"},
                      {"cmbFluidiSec", "#0" /* Acqua */},
                      {"txtTwiSec", "90"},
                      {"txtqwSec", ""},
                      {"txtTwuSec", "89"},
                      {"txtDpwMaxF", "10000"},
                      {"txtDpwMaxC", "10000"},
                      {"lstModelli", "*"}})},
         "DatiSP",
         {{kDpw2C, "9999"}},
         "widest secondary drop: the hot side's flow for a drop of 1 K, just within its limit of 10,000 kPa"},
        {"SP glicole propilenico -20 C", "frmScambiatoriPWW",
         {acquaAcqua({{"chkSTDOnly", "1"},
                      {"txtCap", ""},
                      {"cmbFluidiPri", "#17" /* Glicole propilenico 45% */},
                      {"txtTwiPri", "-20"},
                      {"txtqwPri", ""},
                      {"txtTwuPri", "-15"},
                      {"cmbFluidiSec", "#0" /* Acqua */},
                      {"txtTwiSec", "35"},
                      {"txtTwuSec", ""},
                      {"txtqwSec", "1"},
                      {"txtDpwMaxF", "10000"},
                      {"txtDpwMaxC", "10000"},
                      {"lstModelli", "*"}})},
         "DatiSP",
         {{kDpw1C, "951"}},
         "widest primary drop: the thickest glycol, cold, through the smallest standard pack"},
        {"SP 2000 kW rese 10084 kW", "frmScambiatoriPWW",
         {acquaAcqua({{"chkSTDOnly", "0"},
                      {"txtCap", "2000"},
                      {"txtNPiastre", ""},
                      {"txtTwiPri", "5"},
                      {"txtqwPri", ""},
                      {"txtTwuPri", "65"},
                      {"txtTwiSec", "165"},
                      {"txtqwSec", ""},
                      {"txtTwuSec", "145"},
                      {"txtDpwMaxF", "10000"},
                      {"txtDpwMaxC", "10000"},
                      {"lstModelli", "*"}})},
         "DatiSP",
         {{kQt, "10083.7"}},
         "widest Qt: a capacity run lists packs rating up to 500 % above the capacity asked"},
        {"SP margine 100.0", "frmScambiatoriPWW",
         {acquaAcqua({{"chkSTDOnly", "0"},
                      {"txtCap", "100"},
                      {"txtNPiastre", ""},
                      {"txtTwiPri", "90"},
                      {"txtqwPri", ""},
                      {"txtTwuPri", "110"},
                      {"txtTwiSec", "115"},
                      {"txtqwSec", ""},
                      {"txtTwuSec", "95"},
                      {"txtDpwMaxF", "100"},
                      {"txtDpwMaxC", "100"},
                      {"lstModelli", "*"}})},
         "DatiSP",
         {{kMargine, "100.0"}},
         "widest margin: just below 100 % it keeps its decimal and rounds to 100.0 (from 100 % on it has none)"},
    };
}

// Five duties on DatiDesP. Every one types both txtPf and txtPa and leaves chkSTDOnly unticked,
// including the glycol duty, which gives txtNPiastre empty. The other four type 1000 plates, or
// 200, the bottom of the 200-1200 range. The cells checked mix indices: kModello, kQt, kMargine
// and kDpw come from the evaporator enum, while kTc1B, kListinoB and kTuB come from the
// desuperheater one.
std::vector<Dovere> desurriscaldatori() {
    // The first duty discharges at 250 degC, the top of Tc + 1..250, and heats water from 0 to 5
    // degC through 1000 plates. The second types 1,000,000 kW in both power boxes, their top
    // value, and expects Mf 32876782 and a price of 36185. The third keeps that delivered power
    // but absorbs 0.1 kW, the bottom of its range, and expects a margin of 2103419.0 and a gas
    // outlet of 170. The fifth sends 10 m3/h in at 50 degC against Tc 45 and expects it out at
    // 101.3.
    return {
        {"DES R22 1000 piastre scarico 250 C", "frmDesurriscaldatorePiastre",
         {desurriscaldatore({{"cmbGas", "R22"},
                             {"chkSTDOnly", "0"},
                             {"txtPf", "100000"},
                             {"txtPa", "30000"},
                             {"txtNPiastre", "1000"},
                             {"txtTc", "20"},
                             {"txtTScarico", "250"},
                             {"txtTwi", "0"},
                             {"txtqw", ""},
                             {"txtTwu", "5"},
                             {"lstModelli", "*"}})},
         "DatiDesP",
         {{kModello, "P15"}, {kPiastre, "1000"}, {kQt, "10164.1"}, {kMw, "1737.78"}, {kListinoB, "18705"}},
         "R22..R507, Tc 20-60, discharge Tc + 1..250, fluid -30..200, delivered 1-1000000 kW, absorbed "
         "0.1-1000000 kW, flows 1-999 m3/h, 200-1200 plates; widest Qt, Mw, plates, price"},
        {"DES R410A 1000000 kW", "frmDesurriscaldatorePiastre",
         {desurriscaldatore({{"cmbGas", "R410A"},
                             {"chkSTDOnly", "0"},
                             {"txtPf", "1000000"},
                             {"txtPa", "1000000"},
                             {"txtNPiastre", "1000"},
                             {"txtTc", "20"},
                             {"txtTScarico", "90"},
                             {"txtTwi", "0"},
                             {"txtqw", ""},
                             {"txtTwu", "5"},
                             {"lstModelli", "*"}})},
         "DatiDesP",
         {{kMf, "32876782"}, {kListinoB, "36185"}},
         "widest Mf: the largest compressor the power boxes take; widest price: a P30 of 1000 plates"},
        {"DES potenza assorbita 0.1 kW", "frmDesurriscaldatorePiastre",
         {desurriscaldatore({{"cmbGas", "R410A"},
                             {"chkSTDOnly", "0"},
                             {"txtPf", "1000000"},
                             {"txtPa", "0.1"},
                             {"txtNPiastre", "1000"},
                             {"txtTc", "20"},
                             {"txtTScarico", "250"},
                             {"txtTwi", "0"},
                             {"txtqw", ""},
                             {"txtTwu", "5"},
                             {"lstModelli", "*"}})},
         "DatiDesP",
         {{kMargine, "2103419.0"}, {kTc1B, "170"}},
         "widest margin: a plate-count run measures the capacity against an absorbed power of 0.1 kW (the "
         "margin grows without end as that power goes to 0); widest gas outlet"},
        {"DES glicole etilenico -30 C", "frmDesurriscaldatorePiastre",
         {desurriscaldatore({{"chkSTDOnly", "0"},
                             {"cmbFluidi", "#9" /* Glicole etilenico 50% */},
                             {"txtPf", "1000"},
                             {"txtPa", "300"},
                             {"txtNPiastre", ""},
                             {"txtTc", "20"},
                             {"txtTScarico", "90"},
                             {"txtTwi", "-30"},
                             {"txtTwu", ""},
                             {"txtqw", "100"},
                             {"lstModelli", "*"}})},
         "DatiDesP",
         {{kDpw, "12745"}},
         "widest Dpw: ethylene glycol 50 % entering at -30 degC, 100 m3/h"},
        {"DES R22 uscita 101 C", "frmDesurriscaldatorePiastre",
         {desurriscaldatore({{"cmbGas", "R22"},
                             {"chkSTDOnly", "0"},
                             {"txtPf", "10000"},
                             {"txtPa", "3000"},
                             {"txtNPiastre", "200"},
                             {"txtTc", "45"},
                             {"txtTScarico", "250"},
                             {"txtTwi", "50"},
                             {"txtTwu", ""},
                             {"txtqw", "10"},
                             {"lstModelli", "*"}})},
         "DatiDesP",
         {{kTuB, "101.3"}},
         "widest outlet: 10 m3/h heated by gas discharged at 250 degC"},
    };
}

// Two economizer duties on DatiEP. The first checks every column the economizer enum and the
// shared columns name except the margin, and the second checks the margin alone.
std::vector<Dovere> economizzatori() {
    // The first duty types Te -60, the bottom of its range, and Tc 80, far above Te + 2.2 = -57.8.
    // It also types 900 plates, under the 978 beyond which none rates. txtTSub is given as -70 and
    // the grid is expected to show -58.0, with txtql left empty. The second types a capacity of 10
    // kW at cboMargineFT 30 and expects a reserve of -12.2.
    return {
        {"EP R407C 900 piastre", "frmEconomizzatorePiastre",
         {economizzatore({{"cmbGas", "R407C"},
                          {"chkSTDOnly", "0"},
                          {"txtCap", ""},
                          {"txtNPiastre", "900"},
                          {"txtTe", "-60"},
                          {"txtTeMedia", "-60"},
                          {"txtTeDew", "-60"},
                          {"txtTc", "80"},
                          {"txtTcMedia", "80"},
                          {"txtTcBubble", "80"},
                          {"txtql", ""},
                          {"txtTSub", "-70"},
                          {"lstModelli", "*"}})},
         "DatiEP",
         {{kModello, "P7"},
          {kPiastre, "900"},
          {kQt, "12467.5"},
          {kTsottD, "-58.0"},
          {kMlD, "206095"},
          {kDplD, "71"},
          {kListinoD, "8335"}},
         "R22..R507, Te -60..50, Tc Te + 2.2..100, subcooled 0.1-150 K, liquid 0.1-999999 kg/h, evaporating "
         "pressure 0.5-30 bar, 2-978 plates (none rates beyond), capacities 0.01-10000 kW; widest of all but "
         "the reserve"},
        {"EP riserva 30 %", "frmEconomizzatorePiastre",
         {economizzatore({{"chkSTDOnly", "0"},
                          {"cboMargineFT", "30"},
                          {"txtNPiastre", ""},
                          {"txtCap", "10"},
                          {"lstModelli", "*"}})},
         "DatiEP",
         {{kMargine, "-12.2"}},
         "capacity runs take -M..+50 %; a reserve of two digits below zero"},
    };
}

}  // namespace

// Joins the five groups into one list in the order evaporator, condenser, water/water,
// desuperheater, economizer, keeping each group's own order. The result holds 3 + 6 + 5 + 5 + 2 =
// 21 duties.
std::vector<Dovere> doveriPiastre() {
    std::vector<Dovere> doveri;
    // The braced list builds a std::initializer_list of five vectors whose elements are const, so
    // auto gruppo copies each one. The move on the next line empties that modifiable copy rather
    // than the list itself.
    for (auto gruppo : {evaporatori(), condensatori(), acquaAcquaDoveri(), desurriscaldatori(), economizzatori()})
        for (Dovere& d : gruppo) doveri.push_back(std::move(d));
    return doveri;
}

}  // namespace righelarghe
