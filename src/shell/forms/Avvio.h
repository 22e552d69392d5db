#pragma once
// The program's start on its windows: what needs no Qt application prepared while Qt starts, the
// archives opened while the main window is built, then the window loaded, translated and shown,
// and the update notice. The steps and their order are listed in Avvio.cpp; the steps without
// windows are in Pincipale.h.

#include <QString>
#include <functional>
#include <future>
#include <memory>

#include "platform/AppContext.h"
#include "shell/Pincipale.h"

class QWidget;

namespace shell {

/** The start's work that needs no Qt application, begun before it is made and run on one thread
 *  while Qt starts (see kPreparativi in Avvio.cpp): the session bus connected, the fonts'
 *  configuration read, the archives' key stretched from the settings' password and the
 *  encryption's algorithms looked up.
 *  Each only fills a cache the later steps would otherwise fill on their own, so Main works
 *  without it, and a failure here is left for the later step to meet and report. The destructor
 *  waits for the thread. */
class Preparativi {
public:
    explicit Preparativi(const platform::AppContext& ctx);
    ~Preparativi();
    Preparativi(const Preparativi&) = delete;
    Preparativi& operator=(const Preparativi&) = delete;

private:
    std::future<void> m_filo;
};

/** Creates the long-lived objects of the families that start-up owns (the refrigerant object
 *  ctx.objFreon). It runs on a thread of its own beside the other archives' steps, so it must set
 *  nothing of ctx but its own objects. */
using CreaOggetti = std::function<void(platform::AppContext&)>;

/** The main window in two steps, so that it is built while the archives open. `costruisci`
 *  builds its controls and must not read the archives, the texts or the language (ctx.lingua);
 *  `carica` then runs the window's load step: it translates the window and, when
 *  ctx.avvisoAggiornamento is set, shows the notice with mostraAvviso. Its language buttons are the
 *  option buttons "RLingua_0".."RLingua_5": start-up selects button ctx.lingua with
 *  setChecked(true), so connect their action to toggled(true). Closing it must run
 *  chiudiProgramma. */
struct FinestraPrincipale {
    std::function<std::unique_ptr<QWidget>(platform::AppContext&)> costruisci;
    std::function<void(QWidget&)> carica;
};

/** The program's entry (ctx.ui installed): creates the run's objects, computes the update notice
 *  and the exchange factor, opens the kept records, builds and loads the main window, selects its
 *  language button, translates it, tests the marker file "Word.txt" and shows the window.
 *  Returns the shown window; on a missing or damaged database, table or settings record, or a
 *  database in use (another program holds it, or its folder takes no file locks), one message
 *  naming the file and the fault (that of the earliest step, as in the order of the list),
 *  everything opened is closed again, nothing is written, and nullptr. */
std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const FinestraPrincipale& principale,
                              const CreaOggetti& creaOggetti = {});

/** Shows the update notice: the caption of the window's hidden label "lbAvviso", stop icon, OK,
 *  empty title. */
void mostraAvviso(platform::AppContext& ctx, QWidget* finestra);

}  // namespace shell
