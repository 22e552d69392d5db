#pragma once
// The program's entry on its windows: start-up (Pincipale.h) around the building, translating
// and showing of the main window, and the update notice.

#include <QString>
#include <functional>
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
 *  ctx.objFreon); runs between the creation of objSel and of objUtilities. */
using CreaOggetti = std::function<void(platform::AppContext&)>;

/** The program's entry: creates the run's objects, computes the update notice and the exchange
 *  factor, opens the kept records, builds the main window, selects its language button, translates
 *  it, tests the marker file "Word.txt" and shows the window. ctx.ui must be installed.
 *  Returns the shown window; on a missing or damaged database, table or settings record, one
 *  message naming the file and the fault, everything opened is closed again, and nullptr. */
std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const CreaFinestraPrincipale& creaFinestra,
                              const CreaOggetti& creaOggetti = {});

/** Shows the update notice: the caption of the window's hidden label "lbAvviso", stop icon, OK,
 *  empty title. */
void mostraAvviso(platform::AppContext& ctx, QWidget* finestra);

}  // namespace shell
