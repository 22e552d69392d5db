#pragma once
// The program's entry on its windows: start-up (Pincipale.h) around the building, translating
// and showing of the main window, and the update notice.

#include <QString>
#include <functional>
#include <exception>
#include <future>
#include <memory>

#include "platform/AppContext.h"
#include "shell/Pincipale.h"

class QWidget;

namespace shell {

/** Builds the main window. Building it is its load step: it translates itself and, when
 *  ctx.avvisoAggiornamento is set, shows the notice with mostraAvviso before it is shown. Its
 *  language buttons are the option buttons "RLingua_0".."RLingua_5": start-up selects button
 *  ctx.lingua with setChecked(true), so connect their action to toggled(true). Closing it must
 *  run chiudiProgramma. */
using CreaFinestraPrincipale = std::function<std::unique_ptr<QWidget>(platform::AppContext&)>;
/** Creates the long-lived objects of the families that start-up owns (the refrigerant object
 *  ctx.objFreon): after objSel and before objUtilities in the sequential start-up; beside them on
 *  a thread of its own in AperturaArchivi, so it must set nothing of ctx but its own objects. */
using CreaOggetti = std::function<void(platform::AppContext&)>;

/** The program's entry: creates the run's objects, computes the update notice and the exchange
 *  factor, opens the kept records, builds the main window, selects its language button, translates
 *  it, tests the marker file "Word.txt" and shows the window. ctx.ui must be installed.
 *  Returns the shown window; on a missing or damaged database, table or settings record, one
 *  message naming the file and the fault, everything opened is closed again, and nullptr. */
std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const CreaFinestraPrincipale& creaFinestra,
                              const CreaOggetti& creaOggetti = {});

/** The main window in two steps, so that it can be built while the archives open. `costruisci`
 *  builds its controls on the calling thread and must not read the archives, the texts or the
 *  language (ctx.lingua); `carica` then runs the window's load step (as the building of a
 *  CreaFinestraPrincipale does). */
struct FinestraPrincipale {
    CreaFinestraPrincipale costruisci;
    std::function<void(QWidget&)> carica;
};

/** The first half of Main on threads of their own: creates the run's objects (objSel, those of
 *  `creaOggetti`, objUtilities), computes the update notice and the exchange factor and opens the
 *  kept records. Started as soon as ctx has its folders, settings and ui, even before the Qt
 *  application exists; until Main has taken it the caller must leave those objects, the kept
 *  records and the fields they set alone. The destructor waits for the threads. */
class AperturaArchivi {
public:
    AperturaArchivi(platform::AppContext& ctx, CreaOggetti creaOggetti);
    ~AperturaArchivi();
    AperturaArchivi(const AperturaArchivi&) = delete;
    AperturaArchivi& operator=(const AperturaArchivi&) = delete;

    /** Waits for the threads and throws what failed first in the start-up's order (ErroreAvvio,
     *  dao::DaoError). */
    void attendi();
    /** Waits for the threads, throwing nothing. */
    void aspetta() noexcept;

    /** How a thread ended: the step that failed (0 none) and its failure. */
    struct Esito {
        int passo = 0;
        std::exception_ptr errore;
    };

private:
    std::future<void> m_cifratura;
    std::future<Esito> m_oggetti, m_archivi;
};

/** Main with the window built on this thread while `archivi` opens the archives on its own: the
 *  same steps, outcome and messages as the sequential Main. */
std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const FinestraPrincipale& principale,
                              AperturaArchivi& archivi);
/** The same, the archives' thread started here. */
std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const FinestraPrincipale& principale,
                              const CreaOggetti& creaOggetti = {});

/** Shows the update notice: the caption of the window's hidden label "lbAvviso", stop icon, OK,
 *  empty title. */
void mostraAvviso(platform::AppContext& ctx, QWidget* finestra);

}  // namespace shell
