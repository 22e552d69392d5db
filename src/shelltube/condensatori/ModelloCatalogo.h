#pragma once
// The catalogue row of one model as every rating of the condenser archive reads it; each rating
// adds its own columns of the same row.

#include <QString>

namespace shelltube::condensatori {

class CondensatoriFT;

struct ModelloCatalogo {
    QString serie, modello, codProdotto;
    float S = 0, nTubi = 0, Pt2p = 0, Pt4p = 0, PH2O2p = 0, PH2O4p = 0, L = 0, KCorr = 0;
};

/** Seeks `serie`/`modello` in the archive's model table and reads the shared values; false when the
 *  archive has no such model. On success the table stays on the model's row for the caller's own
 *  columns. */
bool leggiModelloCatalogo(CondensatoriFT& ft, const QString& serie, const QString& modello, ModelloCatalogo* m);

}  // namespace shelltube::condensatori
