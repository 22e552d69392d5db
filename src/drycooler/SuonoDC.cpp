#include "SuonoDC.h"

#include "ArchivioDC.h"
#include "RatingDC.h"
#include "aircondenser/Tabelle.h"

namespace drycooler {

float correzioneSonora(ArchivioDC& archivio, const ModelloDC& m, qint16 riverbero, float distanza, bool orizzontale) {
    condassiali::Ingombri ingombri;
    ingombri.A = m.A;
    ingombri.C = m.C;
    ingombri.D = m.D;
    ingombri.E = m.E;
    return condassiali::getCorrezioneSonora(*archivio.rsDistanza, ingombri, riverbero, distanza, orizzontale);
}

}  // namespace drycooler
