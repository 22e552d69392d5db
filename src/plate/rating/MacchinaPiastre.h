#pragma once
// The machinery the five plate input forms share (evaporator, condenser, desuperheater,
// water/water, economizer), as plain classes and functions that tests drive without a window.
// What every family shares (run frame, grid filler, hand-off, acceptance window, checks and
// messages) is in famiglia/ and is called by its famiglia:: name:
//
//  * refrigerants: the shared refrigerant object, the blends with glide (famiglia::isMiscela)
//    and the synchronisation of their mean, dew and bubble boxes (famiglia::CaselleMiscela);
//  * range checks: pre-tests that decide which coded range checks run, gathered in one box
//    (famiglia::esitoControlli);
//  * the fluid code of the chosen secondary fluid (code 18 is refused by the plates);
//  * candidates of the three selection runs: every second plate count of each chosen model
//    (capacity run), the standard packs of NPiastreAmmesse (standard run), the typed count
//    (plate-count run);
//  * the acceptance window of ±M % around the required capacity, the velocity colour;
//  * the run a selection asks for (famiglia::CorsaForm): its grid columns and the rows it
//    writes through the row writer of the run frame (famiglia::CorsaSelezione);
//  * the coded-message boxes of the forms (three forms a, b, c).
//
// The run frame (busy pointer, result window prepared, grid filler, hand-off) is the input form's
// (FormSelezione::eseguiCorsa). A selection gives it the run, in short:
//     famiglia::CorsaForm corsa;
//     corsa.colonne = colonneTabellaA();
//     corsa.righe = [=](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
//         for (const Candidato& k : candidati) {
//             if (c.piena()) break;
//             ... rate k with the engine; P = capacity ...
//             if (!finestra.accetta(P)) continue;
//             c.impostaColore(coloreVelocita(vAcqua, vFreon));
//             c.scriviRiga([&](shell::clsSel& s) { s.oSerie("E"); ... });
//         }
//         return famiglia::IngressiCorsa::di(in);   // the run's record, handed with the list
//     };
//     corsa.nessuna = [=] { famiglia::messaggioInformativo(ctx, "2"); };
//
// Units: temperatures °C, differences K, capacities kW, flows m³/h on screen and l/h from the
// engine, pressure drops kPa.

#include "famiglia/Controlli.h"
#include "famiglia/Corsa.h"
#include "famiglia/Miscela.h"

#include "shell/clsSel.h"

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>
#include <vector>

namespace properties {
class clsFreon;
}

namespace plate {

class clsScambiatoriPiastre;

/** The fluid code the plates refuse (sea water in the bundled fluid list). */
inline constexpr int kFluidoRifiutato = 18;

// --- what an offer position takes of the inputs ---------------------------------------------

/** The boxes of the plate forms whose number an offer position stores. */
enum class CasellaOfferta {
    Te, TeMedia, TeDew,      // evaporating temperatures: typed (or a blend's mean), mean, dew
    Tc, TcMedia, TcBubble,   // condensing temperatures: typed (or a blend's mean), mean, bubble
    DTSurr, DTSub,           // superheat, subcooling
    TScarico,                // the desuperheater's discharge temperature
    Twi, Twu,                // fluid inlet and outlet
    Capacita,                // required capacity (the desuperheater's absorbed power)
    Numero
};

/** Which of those boxes the form showed with something in them when the click read its inputs.
 *  The position leaves the others out, so the data sheet shows nothing for a box the form hides
 *  (a blend's boxes for a refrigerant that is no blend, the condensing box a blend's panel covers)
 *  or the user left empty (the outlet of a typed flow, the capacity of a plate-count run). */
class CaselleDate {
public:
    bool contiene(CasellaOfferta c) const { return m_date.test(std::size_t(c)); }
    void segna(CasellaOfferta c, bool data = true) { m_date.set(std::size_t(c), data); }

private:
    std::bitset<std::size_t(CasellaOfferta::Numero)> m_date;
};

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

// --- refrigerant temperatures -----------------------------------------------------------------

/** The checks that keep a duty within the chosen refrigerant's tables: an evaporating ("PTeFreon")
 *  and a condensing temperature ("PTcFreon") no higher than the last saturation row (the tables
 *  end 1 K below the critical point; above it every property would be extrapolated), each message
 *  naming that temperature and the refrigerant. A side the form does not take is passed as
 *  nothing; each side is judged by the highest of the temperatures given for it (a blend's mean
 *  and dew, or mean and bubble). The refrigerant is loaded into `freon` when it is not. Nothing
 *  to check when its tables hold no row. */
std::vector<famiglia::Precontrollo> controlliTabelleFreon(properties::clsFreon& freon, const QString& refrigerante,
                                                          std::optional<float> evaporazione,
                                                          std::optional<float> condensazione);

/** The evaporating temperature below the condensing one ("PTeTc"): Te >= Tc is no cycle. */
famiglia::Precontrollo controlloTeTc(float Te, float Tc);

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

/** Plate-count run: each model whose catalogue range (getMinPiastre..getMaxPiastre, both
 *  included) holds the typed count taken to the nearest whole number (halves to even), with that
 *  count; a model outside it is not rated (its correlations and prices hold within its range
 *  only). A count below 2 plates (no channel) or beyond the 16-bit range gives none. */
std::vector<Candidato> candidatiNPiastre(clsScambiatoriPiastre& motore, const QStringList& modelli, double nPiastre);

// --- grid --------------------------------------------------------------------------------------

/** Text colour of the whole result grid after an accepted evaporator, condenser or desuperheater
 *  candidate: red (255) when its water velocity in a channel is above 3.5 m/s and its refrigerant
 *  velocity above 15 m/s, black (0) otherwise (one of the two above its limit alone stays black).
 *  A run shows the colour of the candidate it accepted last, whatever the sort. */
int coloreVelocita(float vAcqua, float vFreon);

/** Evaporators and condensers (DatiPT, DatiCP): model, plates, capacity "0.0", margin "0.0" (a
 *  text that is no number as it is), refrigerant flow "0", water flow m³/h "0.00" (the row's l/h
 *  / 1000), water pressure drop "0", list price as stored, fluid outlet "0.0" (the typed one, or
 *  the one the rating found for a typed flow). */
famiglia::ColonneGriglia colonneTabellaA();
/** Desuperheaters (DatiDesP): table A's first seven columns, gas outlet temperature "0", price,
 *  fluid outlet "0.0". */
famiglia::ColonneGriglia colonneTabellaB();
/** Water/water (DatiSP): model, plates, capacity "0.0", margin "0.0" below 100 and "0" from 100
 *  up, primary and secondary flow "0.00", pressure drops "0", outlet temperatures "0.0", price. */
famiglia::ColonneGriglia colonneTabellaC();
/** Economizers (DatiEP): model, plates, capacity "0.0", reserve "0.0", liquid outlet temperature
 *  "0.0", liquid flow "0", liquid pressure drop "0", price. */
famiglia::ColonneGriglia colonneTabellaD();

}  // namespace plate
