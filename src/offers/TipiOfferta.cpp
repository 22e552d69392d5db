#include "TipiOfferta.h"

namespace offers {

const std::vector<TipoOfferta>& tipiOfferta() {
    namespace r = riaperture;
    const std::vector<const char*> nessuna;
    const std::vector<const char*> circuitiCA = {"CircuitiCNDAria"};  // the circuits of the offer
    static const std::vector<TipoOfferta> tipi = {
        // Kind  List box                  Position table       Re-opened by  Its other tables
        {"CA", BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA, circuitiCA},
        {"FT", BoxEvaporatoriFT, "posEvaporatoriFT", r::apriFT, nessuna},
        {"CFT", BoxCondensatoriFT, "posCondensatoriFT", r::apriCFT, nessuna},
        {"CFTM", BoxCondensatoriFT, "posCondensatoriFT", r::apriCFT, nessuna},  // sea-water condensers
        {"DFT", BoxDesurriscaldatoriFT, "posCondensatoriFT", r::apriDFT, nessuna},
        {"WWS", BoxAcquaAcquaFT, "posCondensatoriFT", r::apriWWS, nessuna},
        {"DC", BoxDryCooler, "posDrycoolers", r::apriDC, nessuna},
        {"DCR", BoxDryCooler, "posDrycoolers", r::apriDCR, nessuna},  // from the recalculation window
        {"AE", BoxAeroevaporatori, "posAeroevaporatori", r::apriAE, nessuna},
        // The listed axial-condenser kinds re-open in the one input form.
        {"CAE", BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA, circuitiCA},
        {"CAD", BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA, circuitiCA},
        // Kinds the list never lists, kept for their position table.
        {"CAT", NessunBox, "posCNDAssiali", nullptr, circuitiCA},
        {"CAM", NessunBox, "posCNDAssiali", nullptr, circuitiCA},
        {"PT", NessunBox, "posEvaporatoriPT", nullptr, nessuna},  // evaporators, condensers, water/water
        {"DES", NessunBox, "posEvaporatoriPT", nullptr, nessuna},
        {"EP", NessunBox, "posEvaporatoriPT", nullptr, nessuna},
    };
    return tipi;
}

const TipoOfferta* tipoOfferta(const QString& selezione) {
    for (const TipoOfferta& t : tipiOfferta())
        if (selezione == QLatin1String(t.selezione)) return &t;
    return nullptr;
}

}  // namespace offers
