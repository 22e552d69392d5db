#pragma once
// The product kinds an offer can be of (Offerte.Selezione), in one table: the position table that
// holds an offer's inputs, the other tables its family keeps rows of the offer in, the family box
// of the archived-offer list that lists it, and the family routine that re-opens it. A family that
// adds a kind adds one line to the table in TipiOfferta.cpp.
//
// The list lists no plate offer (the plates are reached through their tile; the plate boxes list
// nothing, whatever their state) and no axial-condenser offer of kind "CAT" or "CAM".
//
// Kinds are compared exactly, letter case included.

#include <QString>
#include <vector>

namespace offers {

/** Names of the list's family routines that re-open an offer of a kind. */
namespace riaperture {
inline constexpr const char* apriFT = "apriFT";
inline constexpr const char* apriCFT = "apriCFT";
inline constexpr const char* apriDFT = "apriDFT";
inline constexpr const char* apriWWS = "apriWWS";
inline constexpr const char* apriDC = "apriDC";
inline constexpr const char* apriDCR = "apriDCR";  // a dry cooler offered from its recalculation
inline constexpr const char* apriCA = "apriCA";
inline constexpr const char* apriAE = "apriAE";
}  // namespace riaperture

/** Family boxes tipo_0 .. tipo_11 of the archived-offer list. */
enum BoxLista : int {
    NessunBox = -1,  // a kind the list never lists
    BoxEvaporatoriPiastre = 0,
    BoxDryCooler = 1,
    BoxCondensatoriAssiali = 2,
    BoxAeroevaporatori = 3,
    BoxEvaporatoriFT = 4,
    BoxCondensatoriFT = 5,
    BoxDesurriscaldatoriFT = 6,
    BoxAcquaAcquaFT = 7,
    BoxCondensatoriPiastre = 8,
    BoxDesurriscaldatoriPiastre = 9,
    BoxAcquaAcquaPiastre = 10,
    BoxEconomizzatori = 11,
};

struct TipoOfferta {
    const char* selezione;   // Offerte.Selezione
    BoxLista box;            // the list's family box, NessunBox when no box lists it
    const char* posizione;   // position table (key Offerta)
    const char* riapertura;  // routine that re-opens a listed offer, or nullptr when none does
    /** The family's other tables that hold rows of an offer of the kind, by its number in their
     *  column Offerta (the axial condensers' circuits): deleted with the offer. The offer module's
     *  own tables (accessories, print texts and lines) are not listed here. */
    std::vector<const char*> tabelle;
};

/** Every kind, in the order the open button compares them. */
const std::vector<TipoOfferta>& tipiOfferta();

/** The line of kind `selezione`; nullptr for an unknown kind. */
const TipoOfferta* tipoOfferta(const QString& selezione);

}  // namespace offers
