#pragma once
// A result window's configuration (ConfigurazioneRisultati.h) composed from its parts, so that each
// family's window states its data in one call: what the window is (name, caption, sizes), its
// grid columns with the list-price column, the text keys of its button strip, and what the print
// step files an offer under.
//
//     const famiglia::ConfigurazioneRisultati& configurazioneDatiX() {
//         static const auto c = famiglia::componiRisultati(
//             {QStringLiteral("DatiX"), QStringLiteral("Caption"), 15300, 8700, 11655, 4500},
//             {{QStringLiteral("Modello"), QStringLiteral("d0"), 1500}, ...}, 7, kPulsantiX,
//             {QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("7_X.rpt"), ...});
//         return c;
//     }

#include "famiglia/ConfigurazioneRisultati.h"

#include <array>

namespace famiglia {

/** The text keys (Tag) of the button strip: print, copy, accessories, exit. */
using PulsantiRisultati = std::array<QString, 4>;

/** The configuration of a result window from its parts; `colonnaPrezzo` counts from 0. */
ConfigurazioneRisultati componiRisultati(const FinestraModelli& finestra, std::vector<TitoloColonna> colonne,
                                         int colonnaPrezzo, const PulsantiRisultati& pulsanti,
                                         const StampaRisultati& stampa);

}  // namespace famiglia
