#pragma once
// Numbered messages (table Errore of "Traduz2000.mdb") shown by the offer module.

#include "platform/AppContext.h"
#include "platform/Dao.h"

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
    DomandaNuovoCliente = 107,         // store a name the registry does not hold? (Yes/No)
    DomandaModificaCliente = 108,      // the name is stored: change its data? (Yes/No)
    ErrOfferteSolaLettura = 141,       // the offer was not saved: the offers archive is read-only
    ErrOfferteBloccato = 142,          // ... another program holds it locked
    ErrOfferteDiscoPieno = 143,        // ... its disk is full
    ErrOfferteScrittura = 144,         // ... it refused the write for another reason
};

/** Tells the user that the offer was not saved because the offers archive refused the write
 *  `e`: the cause in the current language, the archive's path, and the engine's words when the
 *  cause has no message of its own. */
int mostraErroreArchivioOfferte(platform::AppContext& ctx, const dao::DaoError& e);

/** Shows numbered message `numero` in the current language, followed by `dettaglio` (a file name)
 *  when given; returns the button pressed. */
int mostraErrore(platform::AppContext& ctx, int numero, const QString& dettaglio);

/** Numbered message `numero` followed by what happened to the archive of the error `e`
 *  (shell::testoErroreArchivio: in use, damaged, ... in the current language, with the path of the
 *  file the error names, else of `archivio` of the data folder). */
int mostraErrore(platform::AppContext& ctx, int numero, const dao::DaoError& e, const QString& archivio);

}  // namespace offers
