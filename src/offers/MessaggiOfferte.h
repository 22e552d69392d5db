#pragma once
// Numbered messages (table Errore of "Traduz2000.mdb") shown by the offer module.

#include "platform/AppContext.h"

#include <QString>

namespace offers {

enum MessaggioOfferte : int {
    ErrEliminaCliente = 7,             // delete question of the registry list (Yes/No)
    ErrArchivioOfferte = 101,          // the offers database cannot be opened
    ErrOffertaNonSalvata = 102,        // the offer window's values could not be stored
    ErrOffertaNonRegistrata = 103,     // the offer and its position could not be written
    ErrNomeClienteVuoto = 104,         // a customer block without company name cannot be stored
    ErrAnagrafeNonDisponibile = 105,   // the customer registry cannot be opened
    ErrAnagrafeScrittura = 106,        // the customer registry could not be changed
};

/** Shows numbered message `numero` in the current language, followed by `dettaglio` (a file name,
 *  the engine's reason) when given; returns the button pressed. */
int mostraErrore(platform::AppContext& ctx, int numero, const QString& dettaglio);

}  // namespace offers
