#pragma once
// The five plate result windows are one design: DatiPT (evaporators), DatiCP (condensers),
// DatiDesP (desuperheaters), DatiSP (water/water exchangers) and DatiEP (economizers). What tells
// them apart is data, gathered here once: caption, grid columns and their titles, which boxes of
// the model-data panel exist and how they are filled, and the values of the print step (price
// column, selection code, description code, report, form key, print-table code, input form).

#include <QString>
#include <vector>

#include "famiglia/ConfigurazioneRisultati.h"

namespace plate {

/** The plate products, one result window each. */
enum class ProdottoPiastre { Evaporatore, Condensatore, Desurriscaldatore, AcquaAcqua, Economizzatore };

/** The five products in the order of the sub-menu. */
const std::vector<ProdottoPiastre>& prodottiPiastre();

/** Boxes `txtFT_i` of the model-data panel (indexes as the window's control array). */
namespace casella {
inline constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, L = 6, M = 7, V2 = 8, T = 9, H = 11, N = 13, O = 14,
                     R = 15, S = 16, STDSald = 18, STDEVs = 19, STDFil = 20, V1 = 21, Peso = 23;
}

/** The result-window configuration of every family, with what the plate windows add. */
struct ConfigurazionePiastre : famiglia::ConfigurazioneRisultati {
    ConfigurazionePiastre() {
        larghezza = 11880;
        altezza = 8490;
        disegnoLarghezza = 11655;
        disegnoAltezza = 5055;
        tabellaPosizione = QStringLiteral("posEvaporatoriPT");
    }

    ProdottoPiastre prodotto = ProdottoPiastre::Evaporatore;

    // Model-data panel.
    bool caricaTag = true;           // boxes loaded from the model's row through the Tag binding
    bool scriveABDEF = true;         // boxes A, B, D, E, F written from the row's texts (else by the Tag binding)
    bool haDimensioniEstese = true;  // boxes L, M, N, O, R, S, T on the window (not in DatiSP)
    QString intestazioneDimensioni;  // design text of the dimension header (key "d11")
};

/** The configuration of a product's window. */
const ConfigurazionePiastre& configurazione(ProdottoPiastre p);
/** The configuration of the window named `finestra` ("DatiPT" ...); nullptr for any other name. */
const ConfigurazionePiastre* configurazione(const QString& finestra);

/** The boxes `txtFT_i` a window has (DatiSP: no L and no M, N, O, R, S, T). */
std::vector<int> caselleFinestra(const ConfigurazionePiastre& c);
/** The Tag of box i ("A", "C", "Vr:0.0", "Peso", ...); empty for an index no window has. */
QString tagCasella(int i);

}  // namespace plate
