#pragma once
// Start-up and shutdown of the program, the databases kept open for the whole run, the settings
// tables of the offers database (Default, Aggiornamenti, Valute) and the update-notice flag.
//
// The run's state lives in the AppContext: ctx.lingua / linguaOfferta, ctx.avvisoAggiornamento,
// ctx.cambio (exchange factor of Default.Valuta, 0 when it names no currency), ctx.esportaWord,
// the kept records ctx.rsDefault, rsAppDc, rsTestiVideo, rsErrore, rsDescrizioni, rsCompressori,
// rsDistanza and their databases, and the objects ctx.objSel, ctx.objFreon and ctx.objUtilities.

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/AppContext.h"

class QWidget;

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

/** Builds the main window. Building it is its load step: it translates itself and, when
 *  ctx.avvisoAggiornamento is set, shows the notice with mostraAvviso before it is shown. Its
 *  language buttons are the option buttons "RLingua_0".."RLingua_5": start-up selects button
 *  ctx.lingua with setChecked(true), so connect their action to toggled(true). Closing it must
 *  run chiudiProgramma. */
using CreaFinestraPrincipale = std::function<std::unique_ptr<QWidget>(platform::AppContext&)>;
/** Creates the long-lived objects of the families that start-up owns (the refrigerant object
 *  ctx.objFreon); runs between the creation of objSel and of objUtilities. */
using CreaOggetti = std::function<void(platform::AppContext&)>;

/** The program's entry: creates the run's objects, computes the update notice and the exchange
 *  factor, opens the kept records, builds the main window, selects its language button, translates
 *  it, tests the marker file "Word.txt" and shows the window. ctx.ui must be installed.
 *  Returns the shown window; on a missing or damaged database, table or settings record, one
 *  message naming the file and the fault, everything opened is closed again, and nullptr. */
std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const CreaFinestraPrincipale& creaFinestra,
                              const CreaOggetti& creaOggetti = {});

/** Sets ctx.avvisoAggiornamento: more days (with fraction) than Aggiornamenti.Interval have passed
 *  since Aggiornamenti.dataUA of the first record (strictly; an empty Interval counts as 0, an
 *  empty dataUA as never updated). Uses a connection of its own. Throws ErroreAvvio. */
void calcolaAvvisoAggiornamento(platform::AppContext& ctx);
/** Sets ctx.cambio to Valute.Cambio of the currency Default.Valuta, or 0 when there is none.
 *  Uses a connection of its own. Throws ErroreAvvio. */
void caricaCambioValuta(platform::AppContext& ctx);
/** Opens the kept records in this order: Distanza, AppDc, Default (first record, sets lingua and
 *  linguaOfferta; a value outside 0..5 gives 0), TestiVideo, Descrizioni, Errore, Compressori.
 *  Throws ErroreAvvio. */
void apriDatabase(platform::AppContext& ctx);
/** Closes the kept records and databases, ignoring every error. */
void chiudiDatabase(platform::AppContext& ctx);
/** Shutdown: chiudiDatabase, releases objSel, objFreon and objUtilities, ends the event loop. */
void chiudiProgramma(platform::AppContext& ctx);
/** Records the current date and time (ctx.ui's clock) as Aggiornamenti.dataUA of the first
 *  record. Throws dao::DaoError when the table or the record is missing. */
void registraAggiornamento(platform::AppContext& ctx);
/** Shows the update notice: the caption of the window's hidden label "lbAvviso", stop icon, OK,
 *  empty title. */
void mostraAvviso(platform::AppContext& ctx, QWidget* finestra);

}  // namespace shell
