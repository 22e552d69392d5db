/*
 * Builds a result window's configuration by copying the window and print parts into its base
 * subobjects, then setting the columns, the price column and the button keys.
 */
#include "ComposizioneRisultati.h"

#include <algorithm>

namespace famiglia {

ConfigurazioneRisultati componiRisultati(const FinestraModelli& finestra, std::vector<TitoloColonna> colonne,
                                         int colonnaPrezzo, const PulsantiRisultati& pulsanti,
                                         const StampaRisultati& stampa) {
    ConfigurazioneRisultati r;
    static_cast<FinestraModelli&>(r) = finestra;
    static_cast<StampaRisultati&>(r) = stampa;
    r.colonne = std::move(colonne);
    r.colonnaPrezzo = colonnaPrezzo;
    // The array holds exactly four keys, so all the defaults are replaced.
    std::copy(pulsanti.begin(), pulsanti.end(), std::begin(r.chiaviPulsanti));
    return r;
}

}  // namespace famiglia
