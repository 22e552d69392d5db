#pragma once
// Start-up and shutdown of the program without its windows: the databases kept open for the
// whole run, the settings tables of the offers database (Default, Aggiornamenti, Valute) and the
// update-notice flag. The entry that builds the main window is in forms/Avvio.h.
//
// The run's state lives in the AppContext: ctx.lingua / linguaOfferta, ctx.avvisoAggiornamento,
// ctx.cambio (exchange factor of Default.Valuta, 0 when it names no currency), ctx.esportaWord,
// the kept records ctx.rsDefault, rsTestiVideo, rsErrore, rsDescrizioni, rsCompressori and their
// databases, and the objects ctx.objSel, ctx.objFreon and ctx.objUtilities. What a family keeps
// open for the run is its own (ctx.famiglie), opened by the start-up steps it registers
// (shell::RegistroAperture::registraAvvio) and closed here with the kept records.

#include <QString>
#include <array>
#include <stdexcept>

#include "platform/AppContext.h"

namespace shell {

/** A start-up failure: the file concerned and what is wrong with it (Italian / English). */
class ErroreAvvio : public std::runtime_error {
public:
    ErroreAvvio(const QString& file, const QString& cosa);
    QString file() const { return m_file; }
    QString cosa() const { return m_cosa; }
    /** The text shown to the user. */
    QString testo() const;

private:
    QString m_file, m_cosa;
};

/** Opens the offers archive kept for the run (ctx.dbOfferte) unless it is open. Throws ErroreAvvio. */
void apriArchivioOfferte(platform::AppContext& ctx);
/** Sets ctx.avvisoAggiornamento: more days (with fraction) than Aggiornamenti.Interval have passed
 *  since Aggiornamenti.dataUA of the first record (strictly; an empty Interval counts as 0, an
 *  empty dataUA as never updated). Reads on ctx.dbOfferte when it is open, else on a connection
 *  of its own. Throws ErroreAvvio. */
void calcolaAvvisoAggiornamento(platform::AppContext& ctx);
/** Sets ctx.cambio to Valute.Cambio of the currency Default.Valuta, or 0 when there is none.
 *  Reads as calcolaAvvisoAggiornamento. Throws ErroreAvvio. */
void caricaCambioValuta(platform::AppContext& ctx);
/** Opens the kept records in this order: Default (the offers archive opened unless open; first
 *  record, sets lingua and linguaOfferta; a value outside 0..5 gives 0), TestiVideo, Descrizioni,
 *  Errore, Compressori. `testiVideo`, when given, is a TestiVideo table recordset already read (the
 *  utility object's): its rows are taken instead of reading the table again. Throws ErroreAvvio. */
void apriDatabase(platform::AppContext& ctx, const dao::Recordset* testiVideo = nullptr);
/** The two parts of apriDatabase, in its order; each touches only its own databases and records,
 *  so the last may run beside the first on another thread. Default (lingua, linguaOfferta),
 *  TestiVideo: */
void apriRecordOfferteTesti(platform::AppContext& ctx, const dao::Recordset* testiVideo = nullptr);
/** Descrizioni, Errore, Compressori: */
void apriTraduzioni(platform::AppContext& ctx);
/** Archive `nome` of the data folder for a record kept from start-up; a missing or unopenable
 *  file throws ErroreAvvio naming it (see erroreArchivio). */
dao::Database apriArchivioAvvio(const platform::AppContext& ctx, const QString& nome);
/** Table `tabella` of `db` on its primary key; a missing table throws ErroreAvvio naming the file
 *  and the table. `letto`, when given, is the table already read: its rows are taken. */
std::shared_ptr<dao::Recordset> apriTabellaAvvio(const dao::Database& db, const QString& tabella,
                                                 const dao::Recordset* letto = nullptr);
/** Closes the kept records and databases and what the families keep (ctx.famiglie), ignoring
 *  every error. */
void chiudiDatabase(platform::AppContext& ctx);
/** Shutdown: chiudiDatabase, releases objSel, objFreon and objUtilities, ends the event loop. */
void chiudiProgramma(platform::AppContext& ctx);
/** Records the current date and time (ctx.ui's clock) as Aggiornamenti.dataUA of the first
 *  record. Throws dao::DaoError when the table or the record is missing. */
void registraAggiornamento(platform::AppContext& ctx);
/** The user's company data of the settings record Default of the offers archive, in the order
 *  RagioneSoc, Indirizzo, Citta, Provincia. */
using DatiAzienda = std::array<QString, 4>;
/** Reads them on a connection of its own (an empty column reads ""). Throws dao::DaoError. */
DatiAzienda leggiDatiAzienda(const platform::AppContext& ctx);
/** Writes them on a connection of its own; an empty text stores Null. Throws dao::DaoError. */
void salvaDatiAzienda(const platform::AppContext& ctx, const DatiAzienda& dati);

/** Releases the run's objects: objSel, objFreon (closing the refrigerant database) and
 *  objUtilities. */
void rilasciaOggetti(platform::AppContext& ctx);
/** Checks the settings file before any archive is opened with its password: throws ErroreAvvio
 *  naming the file and what is wrong with it (missing, unreadable, empty, damaged, no archives'
 *  password), so that no archive is blamed for it. */
void verificaImpostazioni(const platform::AppContext& ctx);
/** The start-up failure of an archive that did not open or could not be read (`archivio`, else
 *  the file the error names), in the six languages where the archives' texts cannot tell it: in
 *  use (dao::ErrLocked: another program holds it, or its folder takes no file locks); missing;
 *  damaged (a page that did not read once it opened, or another archive opens with the settings'
 *  password); a password that could not be checked because the other archives that would prove it
 *  are in use (naming them); otherwise the password, named as the setting of the settings file. */
ErroreAvvio erroreArchivio(const platform::AppContext& ctx, const dao::DaoError& e, const QString& archivio = {});
/** Opens archive `file` of the data folder and its table `tabella` once, to name what is wrong
 *  with them: throws ErroreAvvio for a missing file, a wrong password or a missing table. */
void verificaTabella(const platform::AppContext& ctx, const QString& file, const QString& tabella);

}  // namespace shell
