#include "TipiOfferta.h"

namespace offers {

const std::vector<TipoOfferta>& tipiOfferta() {
    namespace r = riaperture;
    static const std::vector<TipoOfferta> tipi = {
        // Kind   Code  List box                      Position table         Re-opened by
        {"CA", nullptr, BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        {"FT", nullptr, BoxEvaporatoriFT, "posEvaporatoriFT", r::apriFT},
        {"CFT", nullptr, BoxCondensatoriFT, "posCondensatoriFT", r::apriCFT},
        {"CFTM", nullptr, BoxCondensatoriFT, "posCondensatoriFT", r::apriCFT},  // sea-water condensers
        {"DFT", nullptr, BoxDesurriscaldatoriFT, "posCondensatoriFT", r::apriDFT},
        {"WWS", nullptr, BoxAcquaAcquaFT, "posCondensatoriFT", r::apriWWS},
        {"DC", nullptr, BoxDryCooler, "posDrycoolers", r::apriDC},
        {"DCR", nullptr, BoxDryCooler, "posDrycoolers", r::apriDCR},  // from the recalculation window
        {"AE", nullptr, BoxAeroevaporatori, "posAeroevaporatori", r::apriAE},
        // Every axial-condenser kind re-opens in the one input form.
        {"CAE", nullptr, BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        {"CAD", nullptr, BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        {"CAT", nullptr, BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        {"CAM", nullptr, BoxCondensatoriAssiali, "posCNDAssiali", r::apriCA},
        // Plate kinds: the three "PT" kinds re-open in the form of their description code.
        {"PT", "PT", BoxEvaporatoriPiastre, "posEvaporatoriPT", r::apriPT},
        {"PT", "CP", BoxCondensatoriPiastre, "posEvaporatoriPT", r::apriPT},
        {"PT", "SP", BoxAcquaAcquaPiastre, "posEvaporatoriPT", r::apriPT},
        {"DES", nullptr, BoxDesurriscaldatoriPiastre, "posEvaporatoriPT", r::apriDES},
        {"EP", nullptr, BoxEconomizzatori, "posEvaporatoriPT", r::apriEP},
    };
    return tipi;
}

const TipoOfferta* tipoOfferta(const QString& selezione, const QString& codDescr) {
    for (const TipoOfferta& t : tipiOfferta()) {
        if (selezione != QLatin1String(t.selezione)) continue;
        if (!t.codDescr) return &t;
        const QLatin1String codice(t.codDescr);
        if (codDescr == codice || (codDescr.isEmpty() && codice == QLatin1String(t.selezione))) return &t;
    }
    return nullptr;
}

}  // namespace offers
