#pragma once
// The archived-offer list without its window: which offers of Offerte it lists under the twelve
// family boxes, the five cells of a listed offer, the row it selects, the deletion of an offer
// after the user has confirmed it, the checks before an offer's data sheet is shown again, and the
// family routine that re-opens an offer of a given kind.
//
// The list shows the offers of every family: the plate boxes the plate kinds (evaporators,
// condensers and water/water exchangers, all of kind "PT", told apart by their description code
// "PT", "CP", "SP"; desuperheaters "DES"; economizers "EP"), the axial condensers every kind
// ("CAT" and "CAM" too), the shell-and-tube condensers "CFTM" with "CFT". Kinds
// (Offerte.Selezione) and description codes are compared exactly, letter case included.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/AppContext.h"
#include "platform/Dao.h"

namespace offers {

// Numbered messages of the list (table Errore of "Traduz2000.mdb").
enum MessaggioLista : int {
    MsgConfermaEliminazione = 121,  // Yes/No: delete the selected offer with everything stored with it
    MsgEliminazioneFallita = 122,   // the deletion failed and was undone
    MsgNessunaOfferta = 123,        // the row under the cursor holds no offer
    MsgOffertaSenzaScheda = 124,    // the offer has no data sheet (no report template stored)
    MsgOffertaScomparsa = 125,      // the offer of the row is no longer in the archive
    MsgOffertaNonRiapribile = 145,  // offers of this kind cannot be re-opened in an input form
};

/** Number of family boxes tipo_0 .. tipo_11 of the list window. */
inline constexpr int kNumeroFamiglie = 12;
/** State of the family boxes, by box index. */
using FiltroFamiglie = std::array<bool, kNumeroFamiglie>;
/** Every box set, as the window opens. */
FiltroFamiglie tutteLeFamiglie();

/** Whether an offer of kind `selezione` (description code `codDescr`) numbered `codice` is listed
 *  under the boxes: box 1 dry coolers ("DC", only with a number above 0), 2 axial condensers
 *  ("CA", "CAD", "CAE", "CAT", "CAM"), 3 unit air coolers ("AE"), 4 to 7 shell-and-tube
 *  evaporators ("FT"), condensers ("CFT", "CFTM"), desuperheaters ("DFT") and water/water
 *  exchangers ("WWS"); the plate boxes 0 evaporators ("PT" with code "PT" or none), 8 condensers
 *  ("PT" with "CP"), 9 desuperheaters ("DES"), 10 water/water ("PT" with "SP"), 11 economizers
 *  ("EP"). */
bool offertaElencata(const QString& selezione, double codice, const FiltroFamiglie& filtro, const QString& codDescr = {});

/** One listed offer: its number and the texts of the five grid columns (number, customer, model,
 *  discount "0.0", amount "#,##0" = TotaleNetto x Quantità + Trasporto, regional separators). */
struct RigaOfferta {
    qint32 codice = 0;
    std::array<QString, 5> celle;
};

/** The listed offers of the table recordset `offerte` (Offerte on its primary key), in ascending
 *  number order. Null columns read as empty texts and 0. Moves the recordset. Throws
 *  dao::DaoError when the table cannot be read. */
std::vector<RigaOfferta> elencoOfferte(dao::Recordset& offerte, const FiltroFamiglie& filtro);

/** Row to select after a fill: the row of the offer written last (`codiceOfferta`) when it is
 *  listed, else the first row. */
int rigaDaSelezionare(const std::vector<RigaOfferta>& righe, qint32 codiceOfferta);

/** The offer number in the text of a grid cell; none when the cell holds no number (a blank row)
 *  or a number outside the 32-bit range. */
std::optional<qint32> numeroDaCella(const QString& testo);

/** Outcome of a deletion. */
enum class EsitoEliminazione {
    NonTrovata,  // no offer with that number: nothing deleted, nothing said
    Rifiutata,   // the user answered No: nothing deleted
    Eliminata,   // the position, circuits, accessory rows and the offer are gone
    Fallita,     // a statement failed: everything was rolled back and the user was told
};

/** Deletes archived offer `numero` once the user has confirmed it (numbered question, Yes/No):
 *  its position row, its stored circuits, its accessory rows and its Offerte row, in one
 *  transaction on the offer operation's connection (needs apriDBOfferte). */
EsitoEliminazione eliminaOffertaArchiviata(platform::AppContext& ctx, qint32 numero);

/** Whether the data sheet of the offer in a grid row can be shown: false, after telling the user,
 *  for a row without an offer, an offer no longer in the archive, and an offer that stored no
 *  report template. Needs apriDBOfferte. */
bool anteprimaPossibile(platform::AppContext& ctx, std::optional<qint32> numero);

/** Names of the list's family routines that re-open an offer of a kind. */
namespace riaperture {
inline constexpr const char* apriFT = "apriFT";
inline constexpr const char* apriCFT = "apriCFT";
inline constexpr const char* apriDFT = "apriDFT";
inline constexpr const char* apriWWS = "apriWWS";
inline constexpr const char* apriDC = "apriDC";
inline constexpr const char* apriCA = "apriCA";
inline constexpr const char* apriAE = "apriAE";
}  // namespace riaperture

/** The routine that re-opens an offer of kind `selezione`: "CA", "FT", "CFT" and "CFTM", "DFT", "WWS", "DC"
 *  and "AE" have one each, and every axial-condenser kind ("CAE", "CAD", "CAT", "CAM") opens in
 *  the axial-condenser form; any other kind none (empty). */
QString routineRiapertura(const QString& selezione);

/** The kind of offer `numero` (Offerte.Selezione) from the offer operation's table; none when the
 *  number is not in the table. Leaves the table on the offer. */
std::optional<QString> selezioneOfferta(platform::AppContext& ctx, qint32 numero);

}  // namespace offers
