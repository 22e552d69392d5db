#pragma once
// The machinery the five plate input forms share (evaporator, condenser, desuperheater,
// water/water, economizer), as plain classes and functions that tests drive without a window:
//
//  * refrigerants: the shared refrigerant object, the blends with glide (isMiscela) and the
//    synchronisation of their mean, dew and bubble boxes (CaselleMiscela);
//  * range checks: pre-tests that decide which coded range checks run, gathered in one box
//    (esitoControlli);
//  * the fluid code of the chosen secondary fluid (code 18 is refused by the plates);
//  * candidates of the three selection runs: every second plate count of each chosen model
//    (capacity run), the standard packs of NPiastreAmmesse (standard run), the typed count
//    (plate-count run);
//  * the acceptance window of ±M % around the required capacity, the velocity colour;
//  * one run (CorsaPiastre): busy pointer, the row writer into clsSel, the grid filler (sort by
//    list price and the texts of the result grid) and the hand-off to the result window;
//  * the coded-message boxes of the forms (three forms a, b, c).
//
// A selection run of a form, in short:
//     CorsaPiastre corsa(ctx, sel, consegna, colonneTabellaA());   // busy pointer, window ready
//     for (const Candidato& c : candidatiPotenza(motore, modelli)) {
//         if (corsa.piena()) break;
//         ... rate c with the engine; P = capacity ...
//         if (!finestra.accetta(P)) continue;
//         corsa.impostaColore(coloreVelocita(vAcqua, vFreon));
//         corsa.scriviRiga([&](shell::clsSel& s) { s.oSerie("E"); ... });
//     }
//     if (corsa.righe() == 0) { messaggioInformativo(ctx, "2"); return; }
//     corsa.consegna();                                // sorted list -> result window
//
// Units: temperatures °C, differences K, capacities kW, flows m³/h on screen and l/h from the
// engine, pressure drops kPa.

#include "shell/clsSel.h"

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace properties {
class clsFreon;
}

namespace piastre {

class clsScambiatoriPiastre;

/** Title of the boxes of coded checks "6", "7", "8", "14" (message form c). */
inline constexpr const char* kTitoloApplicazione = "Selezione";

/** The fluid code the plates refuse (sea water in the bundled fluid list). */
inline constexpr int kFluidoRifiutato = 18;

// --- refrigerants ------------------------------------------------------------------------------

/** The run's shared refrigerant object (ctx.objFreon), created on first use. */
properties::clsFreon& freonCondiviso(platform::AppContext& ctx);

/** True exactly for "R404A" and "R407C" (letter case included): the blends whose mean, dew and
 *  bubble temperatures the forms show. */
bool isMiscela(const QString& refrigerante);

/** The texts of the temperature boxes a blend ties together. Numbers are read from them with the
 *  regional settings (a text that is no number reads as 0) and written with "0.0". */
struct TestiMiscela {
    QString Te;        // txtTe: evaporating temperature the rating takes (the mean one)
    QString TeMedia;   // txtTeMedia
    QString TeDew;     // txtTeDew
    QString Tc;        // txtTc: condensing temperature the rating takes
    QString TcMedia;   // txtTcMedia
    QString TcBubble;  // txtTcBubble
    QString DTSub;     // txtDTSub: subcooling, K (the economizer passes a fixed one)
};

/** Which blend box the user left. */
enum class CasellaMiscela { TeMedia, TeDew, TcMedia, TcBubble };

/** The computations behind the blend boxes, on the shared refrigerant object. */
class CaselleMiscela {
public:
    /** `ricalcolaEvaporazione`: a change of the condensing side also recomputes the mean
     *  evaporating temperature from the dew one (evaporator, economizer); the condenser and the
     *  desuperheater leave it. `scriviTc`: the condensing side also writes Tc (every form but
     *  the economizer, whose Tc box stays as it is). */
    CaselleMiscela(properties::clsFreon& freon, bool ricalcolaEvaporazione, bool scriviTc = true)
        : m_freon(freon), m_ricalcolaEvaporazione(ricalcolaEvaporazione), m_scriviTc(scriviTc) {}

    /** Choice of a blend: TcMedia "40", TeMedia "2", TcBubble and TeDew computed from them (each
     *  written with "0.0" and read back as written). Te and Tc are not touched. */
    void valoriIniziali(TestiMiscela& t) const;
    /** The box `lasciata` was left with a new text: writes the boxes that follow from it. */
    void sincronizza(CasellaMiscela lasciata, TestiMiscela& t) const;

private:
    QString teMedia(const TestiMiscela& t) const;  // get_TeMid of TeDew, TcBubble, DTSub

    properties::clsFreon& m_freon;
    bool m_ricalcolaEvaporazione;
    bool m_scriviTc;
};

// --- numbers -----------------------------------------------------------------------------------

/** The decimal text of a single: shortest form with at most 7 significant digits, regional
 *  decimal separator (12.5 is "12,5" under a decimal comma). */
QString testoDecimale(float v);
/** The number a text shows, regional settings; 0 for a text that is no number (" 5" is 5). */
double numeroDaTesto(const QString& testo);
/** A single rounded to the at most 7 significant digits of its decimal text, as the pre-tests
 *  of the range checks compare it: 3.0f - 1.1f (1.8999999762) becomes 1.9. */
double arrotondaSingolo(float v);

// --- range checks ------------------------------------------------------------------------------

/** One range check of a check procedure: it runs only when its pre-test holds. */
struct Precontrollo {
    bool condizione = false;  // the pre-test
    float valore = 0;         // the value tested against VMin..VMax of the key
    QString chiave;           // the MessaggiErrore code
};

/** Runs the checks whose pre-test holds (style starting at 1), gathers the texts of the failing
 *  ones in check order and shows them in one box: nothing failing -> true; a key of TipoMsg 0
 *  among them -> a beep, the stop box, false; otherwise a beep and the warning box with OK and
 *  Cancel -> true on OK. */
bool esitoControlli(platform::AppContext& ctx, const std::vector<Precontrollo>& controlli);

// --- messages ----------------------------------------------------------------------------------

/** Form a: the key's text followed by two line breaks, information icon, title " ". */
void messaggioInformativo(platform::AppContext& ctx, const QString& chiave);
/** Form b: the key's text alone, information icon, title " ". */
void messaggioSemplice(platform::AppContext& ctx, const QString& chiave);
/** Form c: the text the range check of the key gives for the value 1 (empty when 1 lies within
 *  its range), in a box of the style the check leaves (starting at `stile`: 0 an OK box without
 *  icon) titled with the application's title. */
void messaggioControllo(platform::AppContext& ctx, const QString& chiave, int stile = 0);

// --- fluids ------------------------------------------------------------------------------------

/** Code of the fluid named `nome` (Codice of the first row of Fluidi with that name, lowest code
 *  first), or -1 when no row has that name. With `connessioneCondivisa` the fluid database is
 *  opened into the shared connection of Interpolazioni (replacing it) and stays open there;
 *  otherwise on a connection of its own, closed again. Database errors are dao::DaoError. */
int codiceFluido(platform::AppContext& ctx, const QString& nome, bool connessioneCondivisa);

/** The five fouling factors of the plate forms, m²K/W, in list order. */
const std::vector<double>& fattoriSporcamento();
/** Their texts, pattern "0.000000" (regional decimal separator). */
QStringList testiFattoriSporcamento();

// --- candidates --------------------------------------------------------------------------------

/** A model and a plate count to rate. */
struct Candidato {
    QString modello;
    qint16 piastre = 0;
};

/** Capacity run: for each model in the given order the plate counts getMinPiastre, +2, +4, ...
 *  while not above getMaxPiastre (texts read as whole numbers; a model the table does not hold
 *  gives none). */
std::vector<Candidato> candidatiPotenza(clsScambiatoriPiastre& motore, const QStringList& modelli);

/** Standard run: the standard packs of the models (NPiastreAmmesse of "Piastre.mdb", ordered by
 *  ordine, Modello, Np). The model codes are bound parameters of the query. No model: empty. */
std::vector<Candidato> candidatiStandard(platform::AppContext& ctx, const QStringList& modelli);

/** Plate-count run: each model with the typed count taken to the nearest whole number (halves
 *  to even). A count below 2 plates (no channel) or beyond the 16-bit range gives none. */
std::vector<Candidato> candidatiNPiastre(const QStringList& modelli, double nPiastre);

// --- acceptance --------------------------------------------------------------------------------

/** The capacities a run accepts: inferiore <= P <= superiore, both ends included. */
struct FinestraAccettazione {
    float inferiore = 0;
    float superiore = 0;

    /** ±M % around the required capacity: (1 - M/100) Cap to (1 + M/100) Cap, each end rounded
     *  to single precision. */
    static FinestraAccettazione attorno(double cap, double margine);
    /** (1 - sotto/100) Cap to (1 + sopra/100) Cap (the economizer: sotto M, sopra 50). */
    static FinestraAccettazione tra(double cap, double sotto, double sopra);
    bool accetta(float P) const { return inferiore <= P && P <= superiore; }
};

/** Text colour of the result grid for an accepted candidate: red (255) when the water velocity
 *  is above 3.5 m/s and the refrigerant velocity above 15 m/s, black (0) otherwise. */
int coloreVelocita(float vAcqua, float vFreon);

// --- grid --------------------------------------------------------------------------------------

/** How one column of a result grid shows the selection row CurIndex. */
using ColonnaGriglia = std::function<QString(const shell::clsSel&)>;
using ColonneGriglia = std::vector<ColonnaGriglia>;

/** Evaporators and condensers (DatiPT, DatiCP): model, plates, capacity "0.0", margin "0.0" (a
 *  text that is no number as it is), refrigerant flow "0", water flow m³/h "0.00" (the row's l/h
 *  / 1000), water pressure drop "0", list price as stored. */
ColonneGriglia colonneTabellaA();
/** Desuperheaters (DatiDesP): table A's first seven columns, gas outlet temperature "0", price. */
ColonneGriglia colonneTabellaB();
/** Water/water (DatiSP): model, plates, capacity "0.0", margin "0.0" below 100 and "0" from 100
 *  up, primary and secondary flow "0.00", pressure drops "0", outlet temperatures "0.0", price. */
ColonneGriglia colonneTabellaC();
/** Economizers (DatiEP): model, plates, capacity "0.0", reserve "0.0", liquid outlet temperature
 *  "0.0", liquid flow "0", liquid pressure drop "0", price. */
ColonneGriglia colonneTabellaD();

/** Grid filler: sorts the list by ascending list price (ordinaVettore) and returns the texts of
 *  the grid rows, row i from selection row i. */
std::vector<QStringList> riempiGriglia(shell::clsSel& sel, const ColonneGriglia& colonne);

// --- hand-off ----------------------------------------------------------------------------------

/** What a run hands to its result window. */
struct RisultatoSelezione {
    std::vector<QStringList> righe;  // texts of the grid rows, cheapest first
    int colore = 0;                  // text colour of the whole grid: 0 black, 255 red
    bool calcStandard = false;       // a standard run (DatiCP, DatiDesP, DatiSP.CalcStandard)
};

/** Where a run hands its sorted list: the plate result window of the form (see
 *  FinestraRisultatiPiastre.h for the windows' side). Without one (nullptr) a run ends with the
 *  filled, sorted selection list and its grid texts. */
class ConsegnaRisultati {
public:
    virtual ~ConsegnaRisultati() = default;
    /** Start of a run: the result window is referred to (loaded when it is not) and its grid laid
     *  out; `apriArchivio` also opens its plate database first (initDB_PT, initDB_EP: the
     *  evaporator's and economizer's plate-count runs). */
    virtual void prepara(bool apriArchivio) = 0;
    /** End of a run that accepted candidates: fill the grid, make row 0 current, initDati, show
     *  the window modally; returns when the user closes it. */
    virtual void consegna(const RisultatoSelezione& risultato) = 0;
};

/** One selection run: the frame the three runs of every plate form share. */
class CorsaPiastre {
public:
    /** Shows the busy pointer (until fineAttesa or the end of the run) and prepares the result
     *  window. The list must have been emptied by the calculate button. */
    CorsaPiastre(platform::AppContext& ctx, shell::clsSel& sel, ConsegnaRisultati* consegna, ColonneGriglia colonne,
                 bool apriArchivio = false);
    ~CorsaPiastre();
    CorsaPiastre(const CorsaPiastre&) = delete;
    CorsaPiastre& operator=(const CorsaPiastre&) = delete;

    /** Row writer: CurIndex := nSel, `scrivi` stores the row through the "o" members, then
     *  nSel grows by one. False, nothing written, once the list holds its 501 rows. */
    bool scriviRiga(const std::function<void(shell::clsSel&)>& scrivi);
    /** Rows written in this run. */
    int righe() const { return m_righe; }
    /** The list is full: a run stops rating (the candidates rated so far are kept). */
    bool piena() const { return m_sel.nSel >= shell::clsSel::kRighe; }

    /** Velocity colour of the grid: the one set last stays. */
    void impostaColore(int colore) { m_colore = colore; }
    int colore() const { return m_colore; }

    /** Normal pointer again (before a message box or the result window). */
    void fineAttesa();

    /** Hand-off of a run with rows: normal pointer, grid filler, then the result window (when
     *  there is one). Returns the grid data handed over. */
    const RisultatoSelezione& consegna(bool calcStandard = false);
    const RisultatoSelezione& risultato() const { return m_risultato; }

private:
    platform::AppContext& m_ctx;
    shell::clsSel& m_sel;
    ConsegnaRisultati* m_consegna;
    ColonneGriglia m_colonne;
    std::optional<platform::BusyGuard> m_attesa;
    int m_righe = 0;
    int m_colore = 0;
    RisultatoSelezione m_risultato;
};

/** The run's selection list (ctx.objSel), created on first use. */
shell::clsSel& selezioneCondivisa(platform::AppContext& ctx);

}  // namespace piastre
