#pragma once
// How the archived-offer list reaches the families: each family registers the routine that
// re-opens one of its offers (apriFT, apriCFT, apriDFT, apriWWS, apriDC, apriCA, apriAE; names in
// offers/TipiOfferta.h) in the run's open-action registry, which hands it a typed request
// (shell::RichiestaRiapertura: offer number, show flag, the list window), and the list's open
// button runs the routine of the offer's kind. A routine nobody registered yet opens nothing and
// says nothing, so the list works before the families exist.
//
// A family registers at start-up, e.g. the shell-and-tube evaporators:
//     offers::registraRiapertura(*ctx.aperture, offers::riaperture::apriFT,
//         [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
//             // open the archives, prepare frmEvaporatoriFTin, load posEvaporatoriFT of `numero`
//             // into its tagged controls, show it modally over `lista` when apriScheda ...
//         });

#include <QString>
#include <functional>

#include "platform/AppContext.h"

class QWidget;

namespace shell {
class RegistroAperture;
}

namespace offers {

/** A family routine of the list: re-opens offer `numero` in the family's input form, shown modally
 *  over the list window `lista` when `apriScheda` is true, and returns when the form has closed. */
using RiaperturaOfferta =
    std::function<void(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista)>;

/** Registers the family routine `routine` ("apriFT", ...). */
void registraRiapertura(shell::RegistroAperture& registro, const QString& routine, RiaperturaOfferta azione);

/** Runs the family routine `routine` for offer `numero` over the list window `lista`. Returns
 *  false, having done nothing, when no family registered it or the run has no registry. */
bool riapriOfferta(platform::AppContext& ctx, const QString& routine, qint32 numero, bool apriScheda, QWidget* lista);

}  // namespace offers
