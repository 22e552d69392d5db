#include "SuonoDC.h"

#include "ArchivioDC.h"
#include "RatingDC.h"
#include "famiglia/Tabelle.h"

namespace drycooler {

float correzioneSonora(ArchivioDC& archivio, const ModelloDC& m, qint16 riverbero, float distanza, bool orizzontale) {
    famiglia::Ingombri ingombri;
    ingombri.A = m.A;
    ingombri.C = m.C;
    ingombri.D = m.D;
    ingombri.E = m.E;
    return famiglia::getCorrezioneSonora(*archivio.rsDistanza, ingombri, riverbero, distanza, orizzontale);
}

}  // namespace drycooler
