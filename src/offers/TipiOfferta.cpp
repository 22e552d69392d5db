#include "TipiOfferta.h"

namespace offers {

const std::vector<TipoOfferta>& tipiOfferta() {
    namespace r = riaperture;
    static const std::vector<TipoOfferta> tipi = {
        // Kind  List box                  Position table       Re-opened by
        {"CA", BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        {"FT", BoxEvaporatoriFT, "posEvaporatoriFT", r::apriFT},
        {"CFT", BoxCondensatoriFT, "posCondensatoriFT", r::apriCFT},
        {"CFTM", BoxCondensatoriFT, "posCondensatoriFT", r::apriCFT},  // sea-water condensers
        {"DFT", BoxDesurriscaldatoriFT, "posCondensatoriFT", r::apriDFT},
        {"WWS", BoxAcquaAcquaFT, "posCondensatoriFT", r::apriWWS},
        {"DC", BoxDryCooler, "posDrycoolers", r::apriDC},
        {"DCR", BoxDryCooler, "posDrycoolers", r::apriDCR},  // from the recalculation window
        {"AE", BoxAeroevaporatori, "posAeroevaporatori", r::apriAE},
        // The listed axial-condenser kinds re-open in the one input form.
        {"CAE", BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        {"CAD", BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        // Kinds the list never lists, kept for their position table.
        {"CAT", NessunBox, "posCNDAssiali", nullptr},
        {"CAM", NessunBox, "posCNDAssiali", nullptr},
        {"PT", NessunBox, "posEvaporatoriPT", nullptr},  // evaporators, condensers, water/water
        {"DES", NessunBox, "posEvaporatoriPT", nullptr},
        {"EP", NessunBox, "posEvaporatoriPT", nullptr},
    };
    return tipi;
}

const TipoOfferta* tipoOfferta(const QString& selezione) {
    for (const TipoOfferta& t : tipiOfferta())
        if (selezione == QLatin1String(t.selezione)) return &t;
    return nullptr;
}

}  // namespace offers
