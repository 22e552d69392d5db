#pragma once
// The amounts of an offer, exact to the cent (shell/Importo.h) in the offer window, the offer list
// and the data sheet alike; the archive keeps them in its single-precision columns.

#include "shell/Importo.h"

namespace offers {

/** Net price of one unit before the price rule: the list total less the discount in percent. */
inline shell::Importo listinoScontato(shell::Importo totaleListino, double sconto) {
    return shell::scontato(totaleListino, sconto);
}

/** Amount of an offer: net price of one unit × quantity + transport for the whole offer. */
inline shell::Importo importoTotale(shell::Importo totaleNetto, double quantita, shell::Importo trasporto) {
    return totaleNetto.per(quantita) + trasporto;
}

}  // namespace offers
