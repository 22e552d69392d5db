#pragma once
// Re-opening of archived dry-cooler offers from the offer list: an offer of the result window
// ("DC", routine apriDC) opens the input form with every stored input, the air flow included; an
// offer of a recalculation ("DCR", routine apriDCR) opens the same and, over it, the recalculation
// window with the model, the conditions (the altitude too) and the results it was offered with.

#include <QtGlobal>

class QWidget;

namespace platform {
struct AppContext;
}

namespace drycooler {

/** Re-opens offer `numero` (apriDC, or apriDCR with `ricalcolo`): the catalogue and the fluid
 *  database are open while the windows are; the input form is shown modally over `lista` when
 *  `apriScheda` is set. An offer without a position row opens the form on its defaults. A
 *  database that cannot be read is a message box naming it. */
void riapriDC(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista, bool ricalcolo);

}  // namespace drycooler
