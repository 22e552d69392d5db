#pragma once
// The routine that re-opens an archived offer in its family's input form, as most families need
// it: the form registered under its name is created over the request's window (the offer list),
// the offer's row of the family's position table (one row per offer, key "Offerta") is loaded into
// the form's tagged controls (Tag binding), and the form is shown modally when the request asks.
// A family registers it once at start-up beside its forms:
//
//     offers::registraRiapertura(registro, offers::riaperture::apriDC,
//         [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
//             famiglia::riapriPosizione(ctx, {numero, apriScheda, lista}, "INDryCooler", "posDryCoolers");
//         });

#include "shell/forms/RegistroAperture.h"

#include "platform/AppContext.h"

#include <QString>

#include <functional>

class QDialog;

namespace dao {
class Recordset;
}

namespace famiglia {

/** Re-opens offer `r.numero` in the form registered under `form`, from position table `tabella`
 *  of the offers archive. `prima` runs on the loaded row before the Tag binding (what a form
 *  must set first, e.g. a series that fills the model list). An offer without a position row
 *  leaves the form with its defaults; a form nobody registered opens nothing. Returns whether the
 *  offer's row was found; a missing or damaged offers archive throws dao::DaoError. */
bool riapriPosizione(platform::AppContext& ctx, const shell::RichiestaRiapertura& r, const QString& form,
                     const QString& tabella, const std::function<void(QDialog&, dao::Recordset&)>& prima = {});

}  // namespace famiglia
