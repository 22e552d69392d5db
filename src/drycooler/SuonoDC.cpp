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
    // The distance term is the same for every model of a run: sought once.
    auto& t = archivio.termineDistanza;
    if (!t || t->riverbero != riverbero || t->distanza != distanza)
        t = ArchivioDC::TermineDistanza{riverbero, distanza,
                                        famiglia::termineDistanza(*archivio.rsDistanza, riverbero, distanza)};
    return famiglia::correzioneSonora(t->termine, ingombri, distanza, orizzontale);
}

}  // namespace drycooler
