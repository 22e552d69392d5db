#pragma once
// The values of the model-data panel of a plate result window, computed without a window: the
// model's dimensions, its pack length and weight grown by the plate count, the channel volumes of
// the two sides and the standard connection sizes.
//
// A brazed plate pack of n plates has n - 1 channels, alternately of side 1 and side 2: side 2
// (V2) gets n / 2 of them and side 1 (V1) one less; an odd count gives halves, as the catalogue
// states the volumes. The pack grows by the plate pitch and the weight by the plate mass for every
// plate (catalogue values per model, table of crescitaPerPiastra).

#include <QString>
#include <QVariant>
#include <map>

#include "ConfigurazioniPiastre.h"

namespace dao {
class Recordset;
}

namespace plate {

/** Growth of a pack per plate: length in mm, weight in kg. */
struct CrescitaPiastra {
    double pacco;
    double peso;
};

/** The growth of model `modello`: P7 2.48 mm and 0.2 kg, P15 2.48 mm and 0.44 kg, any other code
 *  2.9 mm and 0.86 kg. The code is compared exactly (letter case and blanks count). */
CrescitaPiastra crescitaPerPiastra(const QString& modello);

/** The columns of a ScambiatoriPiastre row the panel shows, as stored (Null: invalid). */
struct RigaModello {
    QVariant A, B, C, D, E, F;
    QVariant Peso, VCondotto;
    QVariant STDSald, STDEVs, STDFil;

    /** The row the recordset stands on. */
    static RigaModello da(const dao::Recordset& rs);
};

/** Texts of the panel boxes by index (casella::...), as a fill writes them. */
using TestiPannello = std::map<int, QString>;

/** The boxes the panel fill writes for model `modello` with `piastre` plates (boxes loaded by the
 *  Tag binding beforehand are not in it, unless the fill overwrites them):
 *   - A, B, D, E, F: the texts of the columns (only when the window writes them);
 *   - C: the number of the column's text plus piastre x the pack growth, pattern "0";
 *   - Peso: the same with the weight growth;
 *   - V1 = (piastre / 2 - 1) x VCondotto and V2 = piastre / 2 x VCondotto, plain decimal text;
 *   - the three standard connections as texts;
 *   - L and H a blank (" "), in the windows that have box L.
 *  Numbers follow the regional settings; a column that is Null or no number counts as 0. */
TestiPannello calcolaPannello(const ConfigurazionePiastre& c, const QString& modello, const RigaModello& riga,
                              int piastre);

/** The plate count of a grid cell: the text as a whole number (halves to even), 0 when it is no
 *  number or beyond the 16-bit range. */
int piastreDaTesto(const QString& testo);

}  // namespace plate
