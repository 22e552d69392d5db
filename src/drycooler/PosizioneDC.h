#pragma once
// The position row of a dry-cooler offer (posDrycoolers): what an offer stores besides the input
// form's tagged controls, as named columns built from the run's inputs (IngressiSelezioneDC), the
// row offered (of the run's list, or of a recalculation) and the catalogue row of the model
// offered only. A print sets the tagged controls and then these columns in one edit of the row.

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

#include "RicalcoloDC.h"

#include "famiglia/Posizione.h"

namespace platform {
struct AppContext;
}
namespace dao {
class Recordset;
}
namespace shell {
struct RigaSelezione;
}

namespace drycooler {

struct ArchivioDC;
struct IngressiSelezioneDC;

/** Position table of both kinds. */
inline constexpr const char* kPosizioneDC = "posDrycoolers";

/** The model offered as the catalogue holds it. */
struct ModelloOffertoDC {
    /** The catalogue positioned on the model's DatiTec row; null when it has no row for it. */
    ArchivioDC* catalogo = nullptr;
    /** The code of the model's drawing for the installation's air flow; empty: none. */
    QString disegno;
};

/** An offer made from the result window ("DC"): the run's conditions, the row offered as the run
 *  rated it (its capacity to a tenth of a kW, as listed), `modello` the model text the offer
 *  names (accessory letters included), the drawing, the air flow, the fluid's name in the offer
 *  language, and the model's catalogue data (fans, surface, volume, weight, dimensions,
 *  connections). */
famiglia::ColonnePosizione posizioneRisultatoDC(platform::AppContext& ctx, const IngressiSelezioneDC& corsa,
                                                const shell::RigaSelezione& riga, const QString& modello,
                                                const ModelloOffertoDC& offerto);

/** What a recalculation offers: the inputs and results of its last rating, the fluid of its list,
 *  and what the result window showed of the run (capacity asked, kW; the reserve of its row, %). */
struct RicalcoloOffertoDC {
    IngressiRicalcoloDC ingressi;
    RisultatoRicalcoloDC risultato;
    qint16 fluido = 0;
    std::optional<double> potenzaRichiesta, riserva;
};

/** An offer made from the recalculation ("DCR"): the drawing, the air flow, the capacity and the
 *  conditions as rated (the altitude included), the listening distance of the run, what the result
 *  window showed of the run, and, of the model offered (also after a switch of its fan connection,
 *  a model the result window never listed), its catalogue data and its sound power and pressure. */
famiglia::ColonnePosizione posizioneRicalcoloDC(platform::AppContext& ctx, const IngressiSelezioneDC& corsa,
                                                const RicalcoloOffertoDC& ricalcolo, const ModelloOffertoDC& offerto);

}  // namespace drycooler
