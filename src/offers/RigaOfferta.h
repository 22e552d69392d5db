#pragma once
// The offer row (table Offerte of the offers archive) a result window's print step writes for
// the chosen model, and the net price of one unit that the data sheet prints on the product line.
// The print step (offers/stampa/forms/StepStampa.h) gathers the values from the offer window and
// the accessory dialog and calls scriviRigaOfferta inside the offer's write operation.

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QString>

#include <functional>

namespace offers {

/** The values of one offer row besides those the offer window's write operation sets. */
struct DatiRigaOfferta {
    QString selezione;   // Offerte.Selezione, the product kind: "PT", "DES", "EP", "FT", ...
    QString codDescr;    // Offerte.CodDescr
    QString fileReport;  // Offerte.Report: the data sheet's template in the data folder
    QString nf;          // Offerte.NF
    QString accessori;   // codes of the chosen accessories (Offerte.Accessori)
    QString modello;     // the model as the accessory dialog names it (Offerte.Modello)
    // The offer window's values, as numbers (amounts to the cent).
    double totaleListino = 0;  // list price of one unit with accessories
    double totaleNetto = 0;    // net price of one unit
    double sconto = 0;         // discount, %
    /** True where the row keeps PrzMak, Trasporto, TotaleNetto and Sconto as the offer window
     *  saved them (the water/water exchangers: PrzMak stays the product's price-list price). */
    bool prezziComeSalvati = false;
};

/** The net price of one unit: listino x (1 - sconto / 100) to the cent, rounded by the price rule
 *  of the settings record (Arrotondamento, ctx.rsDefault). */
double prezzoNetto(const platform::AppContext& ctx, double listino, double scontoPercento);

/** Writes the offer row `offerta` stands on (edit ... update): Selezione, Accessori, Valuta (of
 *  the settings record), CodDescr, Report, PrzMak (the net price of one unit: the list price of
 *  the offer window less the discount the row held when the offer window opened), Trasporto
 *  rounded by the price rule, TotaleNetto, Sconto (these four not with `prezziComeSalvati`),
 *  Modello, Lingua (ctx.linguaOfferta), NF;
 *  `completa` writes a family's own columns inside the same edit. A value the row refuses throws
 *  dao::DaoError. */
void scriviRigaOfferta(const platform::AppContext& ctx, dao::Recordset& offerta, const DatiRigaOfferta& dati,
                       const std::function<void(dao::Recordset&)>& completa = {});

}  // namespace offers
