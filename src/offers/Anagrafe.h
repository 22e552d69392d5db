#pragma once
// The customer registry of ARKOFF: the customer blocks typed into the offer window, kept in the
// table "Cliente" of "Anagrafe2000.mdb" (connection ARKOFF::dbAnagrafe, open during an offer
// operation) so that a later offer can take them again. Columns are addressed by position:
// 0 company name (the key), 1 address, 2 postcode and city, 3 for the attention of. The two
// questions of the registry are numbered messages (MessaggiOfferte.h), in the user's language.

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace offers {

/** One customer block of the offer window. */
struct Cliente {
    QString nome;        // company name, the registry key
    QString indirizzo;   // address
    QString capCitta;    // postcode and city
    QString attenzione;  // for the attention of
};

/** The boxes of a customer block, and the registry's columns, take up to this many characters. */
inline constexpr int kCaratteriCliente = 50;

/** `testo` cut to at most `caratteri` characters as the user sees them (a letter with its accents,
 *  an emoji, a flag), never inside one. */
QString tagliaACaratteri(const QString& testo, int caratteri);

/** Opens the registry table `tabella` on ARKOFF::dbAnagrafe with index "PrimaryKey". When the
 *  registry is not available, tells the user and returns null. */
std::unique_ptr<dao::Recordset> apriTabellaClienti(platform::AppContext& ctx, const QString& tabella);

/** Outcome of storing a customer block. */
enum class EsitoCliente { Registrato, Rinunciato, NomeVuoto, NonDisponibile, Errore };

/** ARKOFF.salvaCliente: stores the block in the registry table `tabella`, each text cut to
 *  kCaratteriCliente characters (tagliaACaratteri). A new name asks
 *  DomandaNuovoCliente, a stored one DomandaModificaCliente (Yes/No, question icon, title " ",
 *  each after a beep); No, or a question the messages do not hold, changes nothing. An empty or blank name, the key, is refused with a
 *  message. */
EsitoCliente salvaCliente(platform::AppContext& ctx, const QString& tabella, const Cliente& cliente);

/** The names of the registry in key order (ascending), for the list window. */
QStringList elencoClienti(dao::Recordset& rs);

/** The customer stored under `nome`; a column without value reads as an empty text. */
std::optional<Cliente> leggiCliente(dao::Recordset& rs, const QString& nome);

/** After the list window: takes (azioneAnagrafe 1) or deletes (2) ARKOFF::clienteScelto. Returns
 *  the customer to copy into the offer window when one is taken. A failed delete is reported. */
std::optional<Cliente> eseguiSceltaAnagrafe(platform::AppContext& ctx, dao::Recordset& rs);

}  // namespace offers
