#pragma once
// Coded messages and range checks (MessaggiErrore of Testi2000: per code and language a text, a
// type TipoMsg 0 blocking / 1 warning, and a valid range VMin..VMax), and numbered message boxes
// (Errore of Traduz2000: per number a text "D<n>" and title "T<n>" for language n-1, and a style).
//
// A check procedure of an input form:
//     ControlloIngressi c(ctx);
//     if (te > x) c.controllaValore(te, "PETwTe");   // texts of failing checks are gathered
//     ...
//     if (!c.esito()) return;                        // one box: stop (error) or OK/Cancel (warning)

#include <QString>
#include <QStringList>

#include <utility>

#include "platform/AppContext.h"
#include "platform/Dao.h"

namespace shell {

/** The message text of `codice` in ctx.lingua (the Italian row when the language has none);
 *  "ZORV 7.11" and `stile` unchanged when the code has no row at all. Otherwise `stile` becomes
 *  TipoMsg x stile (an empty TipoMsg counts as 0). Reads MessaggiErrore on ctx.dbTesti. */
QString getMessaggio(platform::AppContext& ctx, int& stile, const QString& codice);

/** Empty when VMin <= valore <= VMax of `codice` (bounds included, single precision) or when the
 *  code has no row; otherwise the message followed by two line breaks ("\r\n\r\n"), and `stile`
 *  becomes TipoMsg x stile. An empty VMin or VMax counts as 0. */
QString controllaValore(platform::AppContext& ctx, int& stile, float valore, const QString& codice);

/** The check-procedure convention: style starts at 1, the texts of every failing check are
 *  joined, and esito() shows them in one box. */
class ControlloIngressi {
public:
    explicit ControlloIngressi(platform::AppContext& ctx) : m_ctx(ctx) {}
    /** A range check (see controllaValore); returns whether it failed. The texts of `argomenti`
     *  take the places %1, %2, ... of a failing check's message (a limit it names). */
    bool controllaValore(float valore, const QString& codice, const QStringList& argomenti = {});
    QString testo() const { return m_testo; }
    int stile() const { return m_stile; }
    /** No finding: true. Otherwise a beep and one box titled " ": stop icon and OK when a
     *  finding is blocking (false); warning icon with OK and Cancel otherwise (true on OK). */
    bool esito() { return esito(m_ctx, m_testo, m_stile); }
    /** The same box for findings a form gathered itself: `testo` their joined texts, `stile` 0
     *  when one of them is blocking. */
    static bool esito(platform::AppContext& ctx, const QString& testo, int stile);

private:
    platform::AppContext& m_ctx;
    int m_stile = 1;
    QString m_testo;
};

/** What to tell the user about a database error, in ctx.lingua, followed by two line breaks and
 *  the archive's path (the file the error names, else `archivio` when given): one coded message of
 *  MessaggiErrore for each thing that can happen to an archive: missing ("ARCHIVIO1"), unreadable
 *  at its opening (damaged or keyed otherwise, "ARCHIVIO2"), in use (another program holds it, or
 *  its folder takes no file locks: dao::ErrLocked, "ARCHIVIO3"), a damaged page met after it
 *  opened (dao::ErrDamaged, "ARCHIVIO4"), read-only ("ARCHIVIO5"), its disk full ("ARCHIVIO6"),
 *  or any other refusal ("ARCHIVIO7"). The engine's own words only when the texts cannot be read. */
QString testoErroreArchivio(platform::AppContext& ctx, const dao::DaoError& e, const QString& archivio = {});

/** A numbered message of Errore in ctx.lingua. */
struct MessaggioNumerato {
    bool trovato = false;
    QString testo;   // column "D" & lingua + 1
    QString titolo;  // column "T" & lingua + 1
    int stile = 0;   // Flag: buttons + icon, one for every language
};
/** Seeks `numero` in the kept record ctx.rsErrore (and leaves it there). */
MessaggioNumerato messaggioNumerato(platform::AppContext& ctx, int numero);
// --- showing a message ---------------------------------------------------------------------------
// The one way a message reaches the user: every window and run of the program shows a coded or
// numbered message through mostraMessaggio, and a text composed otherwise (a check's findings,
// the engine's words, a missing price) through mostraTesto, which every box goes through.

/** How a coded message is shown. */
struct Riquadro {
    Riquadro(int stile_ = platform::vbInformation, QString titolo_ = QStringLiteral(" "), QString coda_ = {},
             bool beep_ = false, QString riserva_ = {})
        : stile(stile_), titolo(std::move(titolo_)), coda(std::move(coda_)), beep(beep_), riserva(std::move(riserva_)) {}
    int stile;        // buttons and icon (platform::vb...)
    QString titolo;
    QString coda;     // what follows the message's text: line breaks, a box's caption, a name
    bool beep;        // a beep before the box
    QString riserva;  // the text when the texts database is not at hand (empty: its error goes on)
};
/** Shows `testo` followed by `r.coda` in a box as `r` says (`r.riserva` is not used) and returns
 *  the button pressed (platform::MsgAnswer); a run without windows (no ctx.ui) shows nothing and
 *  answers Cancel. */
int mostraTesto(platform::AppContext& ctx, const QString& testo, const Riquadro& r = {});
/** Shows the text of `codice` (MessaggiErrore, see getMessaggio) followed by `r.coda` in a box
 *  as `r` says and returns the button pressed (platform::MsgAnswer); a run without windows
 *  (no ctx.ui) shows nothing and answers Cancel. */
int mostraMessaggio(platform::AppContext& ctx, const QString& codice, const Riquadro& r = {});
/** Shows numbered message `numero` (Errore: its text followed by `coda`, its title and buttons)
 *  and returns the button pressed. A number without a row beeps and answers Cancel, so that
 *  nothing the box would confirm runs. */
int mostraMessaggio(platform::AppContext& ctx, int numero, const QString& coda = {});
/** An archive that could not be opened, read or written, told the same way by every family: after
 *  a beep, a stop box titled " " with testoErroreArchivio (what happened, in ctx.lingua, and the
 *  archive's path, else `archivio`). Nothing is shown in a run without windows. */
void mostraErroreArchivio(platform::AppContext& ctx, const dao::DaoError& e, const QString& archivio = {});

}  // namespace shell
