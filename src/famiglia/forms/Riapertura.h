#pragma once
// The routine that re-opens an archived offer in its family's input form, the one every family's
// re-open routine goes through: the family builds its form with what the form needs open (its
// archive, the fluid tables), then the offer's row of the family's position table (one row per
// offer, key "Offerta") is read, loaded into the form — by the Tag binding of its tagged controls,
// or by the family's own load step when some controls must be set in order (a series that fills
// the model list, circuits) — and the form is shown modally when the request asks.
// A family registers its routine once at start-up in its registration file:
//
//     offers::registraRiapertura(registro, offers::riaperture::apriDC,
//         [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
//             ... open the archives, build the form ...
//             famiglia::riapriPosizione(ctx, {numero, apriScheda, lista}, form, "posDrycoolers");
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

/** A family's load step of a position row into its form. */
using CaricaPosizione = std::function<void(QDialog& form, dao::Recordset& pos)>;
/** A family's show step, in place of the modal show (a window over the form, a test's look). */
using MostraForm = std::function<void(QDialog& form)>;

/** Re-opens offer `r.numero` in `form`: the offer's row of position table `tabella` of the offers
 *  archive, read through a connection of its own that is closed again before the form shows (the
 *  offer operations of the form's result window write through theirs), goes to `carica` (when
 *  none is given, the Tag binding of the form's tagged controls); then the form is shown modally
 *  when `r.apriScheda` (or `mostra` runs, when given). An offer without a position row leaves the form on its defaults. An offers
 *  archive that cannot be read (or a failing load step) is a stop box naming it, and the form is
 *  not shown. Returns whether the offer's row was found and loaded. */
bool riapriPosizione(platform::AppContext& ctx, const shell::RichiestaRiapertura& r, QDialog& form,
                     const QString& tabella, const CaricaPosizione& carica = {}, const MostraForm& mostra = {});

}  // namespace famiglia
