// The widest rows of the axial condensers' (DatiCA), dry coolers' (DatiDC and the recalculation
// RicDC) and unit air coolers' (DatiAE) result windows, by the duties that give them.
//
// Column numbers:
// - DatiCA: 0-5 the model grid (model, capacity, reserve, Lp, Lw, list price); the grid of the
//   circuits of the model shown (row 0, the cheapest), shown by turning the window's scroll bar SC
//   to its circuit panel: 0 circuit number, 1 compressor, 2 refrigerant, 3 tc, 4 Qc eff., 5 tc eff.,
//   6 Qc (written in the price format, grouped: "97,500" under the C setting), 7 inlet and 8 outlet
//   connection. The
//   compressor column holds the type's name in the window's language (the circuit dialog's first
//   choice, the semi-hermetic reciprocating, the widest in each language): no text of it is
//   expected here; the window sizes that column from every type's name itself.
// - DatiDC: 0-6 as its titles (its hidden columns 7 and 8 are never shown).
// - RicDC has no grid: it rates again as its boxes change, and shows 0 the model, 1 the fluid
//   velocity (Vel), 2 the fluid outlet (Tof), 3 the air outlet (Tau), 4 the pressure drop (d_19),
//   5 the sound pressure (d_0), 6 the capacity (PC), 7 the distance (Dist), numbered so here.
// - DatiAE: 0-6 as its titles.
//
// A list whose items are words of the language (the unit air coolers' catalogue list) is set by
// the item's position, its Italian name beside it; the circuit dialog is visited once per circuit, and the
// input form between two visits has the empty last row of its circuits' grid Grid1 clicked (the
// value: the row, counted from 0) before InsCirc, or the dialog would edit the circuit last written.

#include <cstddef>

#include "RigheLarghe.h"

namespace righelarghe {

namespace {

// One circuit typed into the circuit dialog: refrigerant, tc, ts, Qc [kW]; the compressor left
// as the dialog offers it.
struct Circuito {
    const char* refrigerante;
    const char* tc;
    const char* ts;
    const char* qc;
};

// The steps of an axial-condenser duty on several circuits: the input form's boxes (with the
// circuits' check box first), then each circuit through InsCirc and the circuit dialog, then the
// run; the result window then shows its circuit panel.
std::vector<Passo> passiCircuiti(std::vector<Impostazione> ingresso, const std::vector<Circuito>& circuiti) {
    static const char* const righe[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    ingresso.insert(ingresso.begin(), Impostazione{"MltCirc", "1"});
    std::vector<Passo> passi{{"inCND", ingresso, "InsCirc"}};
    for (std::size_t i = 0; i < circuiti.size(); ++i) {
        const Circuito& c = circuiti[i];
        passi.push_back(
            Passo{"MultiCircuito",
                  {{"Ref", c.refrigerante}, {"Pe", ""}, {"Te", ""}, {"Pc", c.qc}, {"Tc", c.tc}, {"Ts", c.ts}},
                  "Tasti_0"});
        if (i + 1 < circuiti.size()) passi.push_back(Passo{"inCND", {{"Grid1", righe[i + 1]}}, "InsCirc"});
    }
    passi.push_back(Passo{"inCND", {}, "Tasti_0"});
    passi.push_back(Passo{"DatiCA", {{"SC", "1"}}});
    return passi;
}

}  // namespace

std::vector<Dovere> doveriAltreFamiglie() {
    std::vector<Dovere> d;

    // --- axial condensers -------------------------------------------------------------------
    d.push_back({"CA CD.91-8 65 degC V 1 m",
                 "inCND",
                 {{"inCND",
                   {{"TAria", "-20"},
                    {"Alt", "0"},
                    {"Comp", "Scroll"},
                    {"Ref", "R410A"},
                    {"Pe", ""},
                    {"Te", ""},
                    {"Tc", "65"},
                    {"TSurr", "165"},
                    {"Pc", "4405"},
                    {"CMargineCA", "30"},
                    {"Metri", "1"},
                    {"Riverbero", "1"},
                    {"Inst_1", "1"}},
                   "Tasti_0"}},
                 "DatiCA",
                 {{0, "CD.91-8"}, {1, "3087.2"}, {2, "-29.9"}, {3, "69"}, {4, "84"}, {5, "22500"}},
                 "every model, type, compressor and refrigerant; air -20-50 degC, 0-4000 m, tc 25-65 degC (the "
                 "rows of the heat-rejection table), ts - tc 25-100 K, margins 5-30 %, 1-100 m, H/V: widest "
                 "capacity (the largest model at the largest tc - ta and discharge superheat), reserve, Lw and "
                 "list price"});
    d.push_back({"CA monofase CM.50-3",
                 "inCND",
                 {{"inCND",
                   {{"Cond_4", "1"},
                    {"TAria", "25"},
                    {"Alt", "0"},
                    {"Pe", ""},
                    {"Te", ""},
                    {"Tc", "40"},
                    {"TSurr", "65"},
                    {"Pc", "30"},
                    {"CMargineCA", "30"}},
                   "Tasti_0"}},
                 "DatiCA",
                 {{0, "CM.50-3"}},
                 "the single-phase models (their type alone), the widest model names of the catalogue"});
    d.push_back(
        {"CA 10 circuiti",
         "inCND",
         passiCircuiti({{"TAria", "-20"}, {"Alt", "0"}, {"CMargineCA", "30"}}, {{"R410A", "65", "165", "3592"},
                                                                                {"R22", "65", "165", "750"},
                                                                                {"R134a", "65", "165", "1"},
                                                                                {"R404A", "65", "165", "1"},
                                                                                {"R407C", "65", "165", "1"},
                                                                                {"R507", "65", "165", "1"},
                                                                                {"R410A", "65", "165", "1"},
                                                                                {"R404A", "65", "165", "1"},
                                                                                {"R407C", "65", "165", "1"},
                                                                                {"R22", "65", "165", "1"}}),
         "DatiCA",
         {{0, "10"},
          {2, "R22"},
          {2, "R134a"},
          {2, "R404A"},
          {2, "R407C"},
          {2, "R410A"},
          {2, "R507"},
          {3, "65.0"},
          {4, "2514.6"},
          {5, "101.4"},
          {6, "3,592"},
          {7, "89"},
          {8, "54"}},
         "2-12 circuits of every refrigerant and compressor, tc 25-65 degC, Qc 0.5-5000 kW each: widest "
         "Qc eff. (one circuit carrying the unit), tc eff. (the cheapest model 30 % short at the largest "
         "tc - ta), Qc, the largest connections"});

    // --- dry coolers ------------------------------------------------------------------------
    d.push_back({"DC 500 kW 12 passi",
                 "INDryCooler",
                 {{"INDryCooler",
                   {{"QwDc", ""},
                    {"QRichDc", "500"},
                    {"TWidc", "65"},
                    {"Twudc", "50"},
                    {"DTWDc", "9999"},
                    {"CMargineDC", "10"},
                    {"Tadc", "25"},
                    {"Altdc", "0"},
                    {"InstDc_1", "1"}},
                   "Tasti_0"}},
                 "DatiDC",
                 {{0, "DWD.91-4R3/12"}, {2, "-10.0"}, {5, "6483.5"}},
                 "every fluid, model and type, passes 2-12; fluid 5-65 degC, drops 1-40 K, air -273-40 degC, "
                 "-500-9000 m, drop up to 9999 kPa, margins 5/10 %, 1-100 m, H/V: the widest model text "
                 "(two-digit passes), reserve, pressure drop"});
    d.push_back({"DC 3000 kW V 1 m",
                 "INDryCooler",
                 {{"INDryCooler",
                   {{"QwDc", ""},
                    {"QRichDc", "3000"},
                    {"TWidc", "65"},
                    {"Twudc", "64"},
                    {"DTWDc", "9999"},
                    {"CMargineDC", " 5"},
                    {"Tadc", "-40"},
                    {"Altdc", "-500"},
                    {"LsDc_1", "200"},
                    {"DistDC", "1"},
                    {"InstDc_1", "1"}},
                   "Tasti_0"}},
                 "DatiDC",
                 {{3, "77"}, {4, "97"}, {5, "9261.3"}, {6, "37110"}},
                 "as above: the loudest models listed at 1 m, the dearest (vertical) price"});
    d.push_back({"DC aria -273 degC",
                 "INDryCooler",
                 {{"INDryCooler",
                   {{"QwDc", ""},
                    {"QRichDc", "10000"},
                    {"TWidc", "45"},
                    {"Twudc", "40"},
                    {"DTWDc", "9999"},
                    {"CMargineDC", " 5"},
                    {"Tadc", "-273"},
                    {"Altdc", "0"}},
                   "Tasti_0"}},
                 "DatiDC",
                 {{1, "12756.6"}, {6, "35010"}},
                 "as above: the widest capacity, at the coldest air the form takes (-273 degC)"});
    // The recalculation of the first row of the 12-pass duty (its model text the widest), typed in
    // the order that keeps each rating's mean fluid temperature within the fluid's table.
    const std::vector<Impostazione> ingressoRicalcolo{
        {"QwDc", ""},         {"QRichDc", "500"}, {"TWidc", "65"}, {"Twudc", "50"},    {"DTWDc", "9999"},
        {"CMargineDC", "10"}, {"Tadc", "25"},     {"Altdc", "0"},  {"DistDC", "99.5"}, {"InstDc_1", "1"}};
    d.push_back(
        {"RicDC portata 999999",
         "INDryCooler",
         {{"INDryCooler", ingressoRicalcolo, "Tasti_0"},
          {"DatiDC", {}, "cmdRicalcolo"},
          {"RicDC", {{"Alt", "-500"}, {"Tif", "100"}, {"Tain", "-273"}, {"Qw", "999999"}}}},
         "RicDC",
         {{0, "DWD.91-4R3/12 V"}, {1, "277645.75"}, {4, "603427569664.0"}, {5, "46"}, {6, "5234.4"}, {7, "100"}},
         "every model, 2-12 passes, 4 fluids, flow 0.5-999999 m3/h, air -273-50 degC, fluid -20-200 degC, "
         "-500-9000 m (the boxes' own bounds): widest velocity, pressure drop, capacity"});
    d.push_back({"RicDC monofase portata 999999",
                 "INDryCooler",
                 {{"INDryCooler",
                   {{"chkTipo_2", "1"},
                    {"QwDc", ""},
                    {"QRichDc", "10"},
                    {"TWidc", "45"},
                    {"Twudc", "30"},
                    {"DTWDc", "9999"},
                    {"CMargineDC", "10"},
                    {"Tadc", "25"},
                    {"Altdc", "0"}},
                   "Tasti_0"},
                  {"DatiDC", {}, "cmdRicalcolo"},
                  {"RicDC", {{"Alt", "-500"}, {"Tif", "100"}, {"Qw", "999999"}, {"Tain", "-273"}}}},
                 "RicDC",
                 {{1, "1116830.88"}, {4, "2113112637440.0"}},
                 "as above, the fluid of the form's first choice: the fastest and steepest, a single-phase model "
                 "of two rows in 12 passes"});
    d.push_back({"RicDC portata 0.5",
                 "INDryCooler",
                 {{"INDryCooler", ingressoRicalcolo, "Tasti_0"},
                  {"DatiDC", {}, "cmdRicalcolo"},
                  {"RicDC", {{"Alt", "-500"}, {"Tif", "100"}, {"Qw", "0.5"}, {"Tain", "-273"}}}},
                 "RicDC",
                 {{2, "-271.4"}, {3, "-267.7"}},
                 "as above: the coldest outlets (air at -273 degC, a trickle of fluid)"});

    // --- unit air coolers: every catalogue -------------------------------------------------
    struct CatalogoAE {
        const char* nome;         // the duty's name
        const char* catalogo;     // the catalogue list's item, by its position
        const char* serie;        // the series list's item
        const char* temperatura;  // the box of the catalogue's fluid panel
        const char* t1;
        const char* te;
        std::vector<Attesa> attese;
    };
    const CatalogoAE cataloghi[] = {
        {"AE commerciali CMLT",
         "#0" /* Commerciali cubici */,
         "CMLT - 7 mm  1.17-8.57 kW  -25 °C",
         "tevap",
         "-25",
         "-28",
         {{0, "CMLT 1-250"}}},
        {"AE commerciali CMB",
         "#0" /* Commerciali cubici */,
         "CMB - 6 mm  0.72-8.88 kW",
         "tevap",
         "15",
         "0",
         {{0, "CMB 1-200"}, {1, "18.1"}, {3, "6450"}, {4, "27.9"}, {5, "13.0"}, {6, "1380"}}},
        {"AE doppio flusso DFB",
         "#1" /* Commerciali doppio flusso */,
         "DFB - 7 mm  1.17-7.7 kW",
         "tevap",
         "15",
         "0",
         {{0, "DFB 1-250"}, {1, "15.7"}, {3, "5800"}, {4, "21.5"}, {5, "5.2"}, {6, "1530"}}},
        {"AE industriali INB",
         "#2" /* Industriali cubici */,
         "INB - 8 mm  3.99-50.5 kW",
         "tevap",
         "15",
         "0",
         {{0, "INB 1-400"}, {1, "102.8"}, {3, "39200"}, {4, "127.4"}, {5, "32.0"}, {6, "4200"}}},
        {"AE industriali INLT",
         "#2" /* Industriali cubici */,
         "INLT - 12 mm  3.67-46.4 kW  -35 °C",
         "tevap",
         "-35",
         "-38",
         {{0, "INLT 1-400"}}},
        {"AE industriali doppio flusso IDB",
         "#3" /* Industriali doppio flusso */,
         "IDB - 10 mm  2.63-21.1 kW  -30 °C",
         "tevap",
         "15",
         "0",
         {{0, "IDB 1-350"}, {1, "42.9"}, {3, "17200"}, {4, "44.7"}, {5, "6.6"}, {6, "2675"}}},
        {"AE glicole BRB",
         "#4" /* Glicole cubici */,
         "BRB - 8 mm  3.67-34.8 kW",
         "txtTwin",
         "10",
         "-5",
         {{0, "BRB 1-400"}, {1, "70.4"}, {3, "29400"}, {4, "95.5"}, {5, "32.0"}, {6, "3755"}}},
        {"AE glicole doppio flusso BDA",
         "#5" /* Glicole doppio flusso */,
         "BDA - 7 mm  1.77-10.5 kW",
         "txtTwin",
         "10",
         "-5",
         {{0, "BDA 1-300"}, {1, "21.2"}, {3, "8600"}, {4, "31.9"}, {5, "5.7"}, {6, "2105"}}},
        {"AE ammoniaca NHA",
         "#6" /* Ammoniaca cubici */,
         "NHA - 8 mm  7.56-52 kW",
         "txtTeNH3",
         "10",
         "-5",
         {{0, "NHA 1-500"}, {1, "101.6"}, {3, "39200"}, {4, "127.4"}, {5, "32.0"}, {6, "6595"}}},
        {"AE ammoniaca doppio flusso NDA",
         "#7" /* Ammoniaca doppio flusso */,
         "NDA - 10 mm  3.91-21.7 kW",
         "txtTeNH3",
         "10",
         "-5",
         {{0, "NDA 1-400"}, {1, "42.4"}, {3, "17200"}, {4, "44.7"}, {5, "6.6"}, {6, "4130"}}},
    };
    for (const CatalogoAE& c : cataloghi)
        d.push_back({c.nome,
                     "AeroEvaporatori",
                     {{"AeroEvaporatori",
                       {{"lstCataloghi", c.catalogo},
                        {"serie", c.serie},
                        {"t1", c.t1},
                        {c.temperatura, c.te},
                        {"potenza", ""},
                        {"tol", " 5"}},
                       "Tasti_0"}},
                     "DatiAE",
                     c.attese,
                     "each catalogue's series, room -35-15 degC (brine and ammonia up to 10) within each series' "
                     "range, dT1 3-15 K (brine 4-15), capacity none or 0.1-99999 kW (the box's five characters), "
                     "tolerance 5-30 % on the margin as it is: every model of the series at its largest "
                     "coefficient"});
    d.push_back({"AE margine -30",
                 "AeroEvaporatori",
                 {{"AeroEvaporatori",
                   {{"lstCataloghi", "#0" /* Commerciali cubici */},
                    {"serie", "CMB - 6 mm  0.72-8.88 kW"},
                    {"t1", "0"},
                    {"tevap", "-8"},
                    {"potenza", "3.457"},
                    {"tol", "30"}},
                   "Tasti_0"}},
                 "DatiAE",
                 {{2, "-30.0"}},
                 "as above with a capacity typed: the margin at the tolerance's lower end (CMB 2-250, 2.42 kW at "
                 "the rating condition, -29.997 %)"});
    return d;
}

}  // namespace righelarghe
