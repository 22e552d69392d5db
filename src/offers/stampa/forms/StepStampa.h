#pragma once
// The print step every result window shares: its print button turns the grid row under the
// cursor into a new numbered offer, shows the offer window, and on a confirmed output writes the
// offer and the family's position, records the offer printed last, rewrites the print tables and
// arms the window's one-shot 500 ms timer "Timer1" whose event produces the report (viewer or
// exported file), so the report comes after the print button's handler has returned.
//
// The result-window base (famiglia/forms/DatiModelli.h) fills it from its configuration and calls
// it from the print button; the position row is the window's to write:
//     stampa::ConfigStampa c;
//     c.tabellaPosizione = "posEvaporatoriPT"; c.colonnaPrezzo = 7; c.selezione = "PT";
//     c.codDescr = "PT"; c.fileReport = "7_PT.rpt"; c.nf = "STAMPA_DATIPT"; c.codiceStampa = "PT";
//     c.codiceBase = [&] { return sel.iModello() + "-" + QString::number(sel.iPiastre()); };
//     c.scriviPosizione = [&](offers::ScritturaOfferta& s) {
//         return famiglia::scriviPosizione(ctx, s.posizione, fotoIngresso, fotoFinestra, colonne);
//     };
//     stampa::stampaRisultato(ctx, *this, *grModelli, c);

#include "offers/Arkoff.h"

#include <QString>

#include <functional>

class QWidget;

namespace platform {
struct AppContext;
}
namespace shell {
class Griglia;
}

namespace stampa {

/** The values of one result window's print step. */
struct ConfigStampa {
    QString tabellaPosizione;  // position table of the family, e.g. "posEvaporatoriPT"
    int colonnaPrezzo = 7;     // grid column of the list price, from 0
    QString selezione;         // Offerte.Selezione, the product kind: "PT", "DES", "EP", "FT", ...
    QString codDescr;          // Offerte.CodDescr: "PT", "CP", "DES", "SP", "EP", "FT", ...
    QString fileReport;        // template in the data folder (Offerte.Report), e.g. "7_PT.rpt"
    QString nf;                // Offerte.NF, e.g. "STAMPA_DATIPT"
    QString codiceStampa;      // code of the product line of the print tables, e.g. "PT", "DESP"

    /** Base code of the accessory dialog, from the current selection row (clsSel.CurIndex is the
     *  grid's current row when it is called). */
    std::function<QString()> codiceBase;
    /** True where the base code is set while the offer row is completed instead of before the offer
     *  window (shell-and-tube evaporators). */
    bool baseDopoOfferta = false;
    /** Writes the offer's position row `s.posizione` (the row keyed by the offer exists; the
     *  window's one write, famiglia/forms/ScritturaPosizione.h) and whatever else of the offer
     *  the family keeps. False (or a dao::DaoError) when a value could not be stored. */
    std::function<bool(offers::ScritturaOfferta& s)> scriviPosizione;
    /** The product's own price (PrzMak) from the price cell; the cell itself when not set. The
     *  shell-and-tube evaporators take their price-list price. */
    std::function<double(double prezzoCella)> prezzoProdotto;
    /** Columns of Offerte a family writes besides the common ones (the shell-and-tube
     *  evaporators' TotaleListino), inside the same edit of the offer row. */
    std::function<void(dao::Recordset& offerta)> completaOfferta;
    /** True where the offer row keeps the prices the offer window saved (PrzMak, Trasporto,
     *  TotaleNetto, Sconto: offers::DatiRigaOfferta::prezziComeSalvati). */
    bool prezziComeSalvati = false;
    /** True where the caller produces the report itself (stampaReport) once the step has returned
     *  true, instead of the window's timer (a window that closes when its offer is written). */
    bool reportDalChiamante = false;
};

/** The print button of a result window (`finestra`, with its result grid `grModelli`): the steps of
 *  the print step in order. Returns true when an output was confirmed and the report timer is
 *  armed; false when the user left the offer window or a step failed (the user has been told,
 *  nothing of the offer was kept). */
bool stampaRisultato(platform::AppContext& ctx, QWidget& finestra, shell::Griglia& grModelli, const ConfigStampa& config);

/** The print step of a window without a result grid (a recalculation of one model): the same
 *  steps as stampaRisultato, the list price of one unit given by the caller (colonnaPrezzo is not
 *  read). */
bool stampaPosizione(platform::AppContext& ctx, QWidget& finestra, double prezzoListino, const ConfigStampa& config);

/** Delay between the print button's handler and the report, in milliseconds. */
inline constexpr int kRitardoReport = 500;

}  // namespace stampa
