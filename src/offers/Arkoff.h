#pragma once
// The offer module ARKOFF: the state through which the print step of a result window, the offer
// window and the printing module hand an offer to each other, the connections of one offer
// operation (offers database and customer registry), the offer numbering, and the writes that make
// an offer.
//
// An offer operation (a print step, or the time the archived-offer list is open) runs from
// apriDBOfferte to chiudiDBOfferte. The writes of one new offer run in one transaction on the
// operation's connection: the offer window begins it when it stores the Offerte row, and the print
// step ends it with confermaOfferta once the position row is written, so a failure anywhere leaves
// no half-written offer. Anything that opens its own connection to the offers database to write
// (salvaCurOffer, the print tables) must run after confermaOfferta.
//
// The print step of a result window, in short:
//     offers::OperazioneOfferte operazione(ctx);             // apriDBOfferte .. chiudiDBOfferte
//     if (!operazione.aperta()) return;
//     auto& finestra = offers::Offerta::istanza(ctx);         // offers/forms/Offerta.h
//     finestra.impostaCodice(offers::nuovoCodiceOfferta(ctx));
//     finestra.impostaSconto(shell::getCampoNumero(*ctx.rsDefault, "Sconto"));
//     finestra.impostaPrezzi(totaleListino, przMak);
//     ctx.esportaWord = ...;                                   // marker file "Word.txt"
//     if (finestra.mostra() < 0) return;                       // left: nothing was written
//     if (!offers::confermaOfferta(ctx, "posEvaporatoriPT", [&](offers::ScritturaOfferta& s) {
//             s.offerta.edit(); /* Selezione, CodDescr, Accessori, ... */ s.offerta.update();
//             return scriviPosizione(s);   // the window's one write of the position row
//         })) return;                                          // nothing of the offer was kept
//     offers::salvaCurOffer(ctx, offers::arkoff(ctx).numeroOfferta);
//     ... print tables, fileReport, formulaSelezione = offers::formulaOfferta(codice), timer

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace platform {
class HeldName;
}

namespace stampa {
struct SchedaPronta;
}

namespace offers {

/** Module state of ARKOFF, one per run (held by the run's context, see arkoff()). */
struct ARKOFF {
    // Connections of the current offer operation (apriDBOfferte .. chiudiDBOfferte). The offers
    // database handle itself is the run's AppContext::dbOfferte, which the operation points at a
    // connection of its own.
    std::unique_ptr<dao::Recordset> rsOfferte;   // table Offerte on "PrimaryKey"
    std::unique_ptr<dao::Recordset> rsDescr;     // table Descr on "PrimaryKey"
    dao::Database dbAnagrafe;                    // "Anagrafe2000.mdb"; closed when it could not be opened

    qint32 codiceOfferta = 0;    // number of the offer being written
    qint32 numeroOfferta = 0;    // the offer window's number at its confirmation
    qint16 esitoOfferta = -1;    // -1 left, 0 output button, 1 print button
    QString formulaSelezione;    // "{Offerte.Codice}=" + number

    // Customer registry (the list window's choice).
    QString clienteScelto;
    qint16 azioneAnagrafe = 0;   // 1 take the customer, 2 delete it

    // Output of the next report, set by the offer window's output buttons and read by the
    // printing module: 0 report viewer, 1 word-processor file, 3 PDF file. Never reset in a run.
    qint16 modoStampa = 0;
    QString fileReport;          // full path of the report template to print

    // The print lines of tabellaDescrizioni this run prepared last: their print (column Stampa,
    // "<this run>/<number>") and offer. Another program printing the same offer at the same
    // moment writes lines of its own print beside them (offers/stampa).
    QString esecuzione;          // this run's part of the print names; made by the first print
    quint32 stampeFatte = 0;
    QString stampaPreparata;
    qint32 offertaPreparata = 0;
    /** The data sheet of the archived offer prepared last, read and laid out while its print
     *  lines were being committed, for the report that follows the preparation (offers/stampa). */
    std::shared_ptr<stampa::SchedaPronta> schedaPronta;

    /** True while the writes of a new offer are pending on the offers database. */
    bool scritturaAperta = false;
    /** True once those writes have added the Offerte row: the only row they may edit. */
    bool rigaCreata = false;

    /** The export file names this run holds, by plain name ("pdf_report.pdf"): a lock beside
     *  each keeps other programs on the same folder from writing there (offers/stampa). */
    std::map<QString, std::shared_ptr<platform::HeldName>> esportazioniTenute;

    /** The offer window: created at its first use and kept, hidden, until the run ends. */
    std::unique_ptr<QObject> finestraOfferta;
};

/** The run's offer-module state; created on first use. */
ARKOFF& arkoff(platform::AppContext& ctx);

// Output modes of the offer window (ARKOFF::modoStampa).
enum ModoStampa : qint16 { StampaVideo = 0, StampaWord = 1, StampaPdf = 3 };
// Outcomes of the offer window (ARKOFF::esitoOfferta).
enum EsitoOfferta : qint16 { OffertaAbbandonata = -1, OffertaUscita = 0, OffertaStampa = 1 };

/** Whether an offer operation opens the table recordset rsOfferte: a new offer is written through
 *  it; the archived-offer list reads Offerte by queries and leaves it closed (the recordset reads
 *  the whole table, which at tens of thousands of offers takes longer than the list may). */
enum class TabellaOfferte { Aperta, Chiusa };

/** Opens the connections of one offer operation: the customer registry and the offers database
 *  with Offerte (unless `tabella` is Chiusa) and Descr on "PrimaryKey". Connections held before are
 *  replaced (the kept records of the start-up stay on their own connection). A registry that cannot
 *  be opened leaves only the registry unusable. When the offers database cannot be opened, or
 *  either archive is in use (dao::ErrLocked: another program holds it past the wait, or its folder
 *  takes no file locks; the user is told which, in use, see shell::mostraErroreArchivio), shows
 *  what happened in the user's language, naming the file, leaves nothing open and returns false.
 *  The catalogue archives are no part of it: a family reads its own on a connection of its own. */
bool apriDBOfferte(platform::AppContext& ctx, TabellaOfferte tabella = TabellaOfferte::Aperta);

/** Closes what apriDBOfferte opened, each by itself, ignoring errors; pending offer writes that
 *  were not confirmed are rolled back. Harmless when nothing is open. */
void chiudiDBOfferte(platform::AppContext& ctx);

/** One offer operation for the time of a scope: apriDBOfferte when made, chiudiDBOfferte on every
 *  way out (writes not confirmed are rolled back). */
class OperazioneOfferte {
public:
    explicit OperazioneOfferte(platform::AppContext& ctx, TabellaOfferte tabella = TabellaOfferte::Aperta)
        : m_ctx(ctx), m_aperta(apriDBOfferte(ctx, tabella)) {}
    ~OperazioneOfferte() { chiudiDBOfferte(m_ctx); }
    OperazioneOfferte(const OperazioneOfferte&) = delete;
    OperazioneOfferte& operator=(const OperazioneOfferte&) = delete;
    /** False when the offers database could not be opened (the user has been told). */
    bool aperta() const { return m_aperta; }

private:
    platform::AppContext& m_ctx;
    bool m_aperta;
};

/** Number for a new offer: 1 for an empty Offerte, else the highest number ever given plus one:
 *  the numbers of deleted offers (kept in OfferteEliminate) count too, so no number is given
 *  twice. Stores it in codiceOfferta. Needs apriDBOfferte. Throws dao::DaoError when the table
 *  cannot be read or the numbers are exhausted. */
qint32 nuovoCodiceOfferta(platform::AppContext& ctx);

/** Begins the writes of the new offer numbered codiceOfferta (once; later calls join them) and
 *  stands rsOfferte on its row, adding the row with only Codice set. The number is checked again
 *  inside the write transaction: when another writer of the shared archive stored an offer under it
 *  meanwhile, or the number belongs to a deleted offer (also one deleted meanwhile), or the user
 *  typed the number of a stored or deleted offer, that row is left alone and the new offer takes
 *  the next free number; codiceOfferta and numeroOfferta then hold the number stored.
 *  Throws dao::DaoError; the writes are then rolled back. */
dao::Recordset& rigaOfferta(platform::AppContext& ctx);

/** Rolls back the pending writes of the new offer, if any. */
void annullaScrittura(platform::AppContext& ctx);

/** What the print step writes when it confirms a new offer: the connection, Offerte on the offer's
 *  row, and the position table on the new position row (key Offerta = the offer number). */
struct ScritturaOfferta {
    dao::Database& db;
    dao::Recordset& offerta;
    dao::Recordset& posizione;
    qint32 codice;
};

/** Confirms the new offer numbered codiceOfferta in one transaction with the Offerte row the offer
 *  window stored (created here with only Codice when the window stored none): adds the row of
 *  `tabellaPosizione` keyed by the number (replacing a stale one), lets `completa` fill the
 *  position and complete the offer row (it returns false, or throws, when a write failed), and
 *  commits. On any failure everything is rolled back, the offer row included, the user is told,
 *  and the result is false. */
bool confermaOfferta(platform::AppContext& ctx, const QString& tabellaPosizione,
                     const std::function<bool(ScritturaOfferta&)>& completa);

/** Position table of a product kind (Offerte.Selezione), empty when the kind has none. */
QString tabellaPosizione(const QString& selezione);

/** Deletes an archived offer in one transaction: its position row and its rows in the other
 *  tables its kind gives (TipoOfferta::tabelle: the axial condensers' circuits), its accessory and
 *  print rows and the Offerte row; its number goes into
 *  OfferteEliminate, never to be given again. Needs apriDBOfferte. Returns false, with
 *  nothing deleted, when the number is not in Offerte; throws dao::DaoError after rolling back
 *  when a statement fails. */
bool eliminaOfferta(platform::AppContext& ctx, qint32 codice);

/** Stores `numero` as the offer printed last (curOffer of the settings row) through a connection
 *  of its own; the other settings are unchanged, and a row that already holds `numero` is not
 *  written. Returns false when it could not be stored. */
bool salvaCurOffer(platform::AppContext& ctx, qint32 numero);

/** Record selection of the report of an offer: "{Offerte.Codice}=" + the number formatted "0". */
QString formulaOfferta(qint32 codice);

}  // namespace offers
