#pragma once
// What an axial-condenser run hands to its result window, and the offer position built from it:
// the record of the run (the checked inputs and what the run made of them), and the position row
// (posCNDAssiali, apart from the input form's tagged controls) and circuit rows (CircuitiCNDAria)
// of an offer, from that record, the chosen row of the run's list and the model's catalogue row.
// Units: kW, degC, m, dB(A), catalogue units (m3/h, rpm, kg, m2, dm3, mm).

#include "CircuitiCA.h"
#include "ControlliCA.h"
#include "SelezioneCA.h"

#include "famiglia/Posizione.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace dao {
class Database;
class Recordset;
}  // namespace dao
namespace platform {
struct AppContext;
}

namespace aircondenser {

class CondAssiali;

/** The inputs of one run, typed, as the result window and the offer position use them. */
struct IngressiCA {
    IngressoCA richiesta;  // the input form's checked boxes, as the run read them
    // What the run made of them.
    float tcRichiesta = 0;       // condensing temperature weighted by the circuits' heat, degC
    float potenzaRichiesta = 0;  // heat to reject, kW
    QString refrigerante;        // refrigerant of circuit 0
    std::vector<CircuitoCA> circuiti;  // the unit's circuits as the run rated them, in order
    std::vector<RigaBuffer> buffer;    // the circuit buffer: what the offer stores per circuit
    /** The distance table's term at the listening distance (free field or reverberant), the same
     *  for every model; none without the table. */
    std::optional<float> termineDistanza;
    QStringList compressori;  // the compressor types in the user's language, by key
};

/** The record of a run that listed models: `in` as the run read it, its outcome `esito`, and the
 *  engine's circuits and buffer as the run left them. */
IngressiCA ingressiCA(platform::AppContext& ctx, const CondAssiali& motore, const IngressoCA& in,
                      const EsitoSelezione& esito);

/** The chosen row of the run's list, as the run rated it. */
struct RigaSceltaCA {
    float potenza = 0;     // effective capacity, kW
    float lp = 0, lw = 0;  // sound pressure and power as listed, dB(A)
};

/** Circuits of the unit (1 for a single-circuit request). */
int numeroCircuiti(const IngressiCA& in);
/** The unit serves several refrigerant circuits: no single refrigerant or connection of its own. */
bool piuCircuiti(const IngressiCA& in);
/** The condensing temperature the unit of the chosen row settles at, degC. */
float tcEffettivaCA(const IngressiCA& in, const RigaSceltaCA& riga);
/** The model's sound pressure at the listening distance, dB(A); without the distance table its
 *  sound power level as the catalogue holds it. */
float lpDistanzaCA(const IngressiCA& in, const dao::Recordset& catalogo);
/** The model code with the installation's suffix ("S.50 H", "S.50 V"). */
QString codiceInstallatoCA(const IngressiCA& in, const dao::Recordset& catalogo);
/** The key of the model's drawing in TDisegno (drawing base code, "-H" or "-V"). */
QString chiaveDisegnoCA(const IngressiCA& in, const dao::Recordset& catalogo);

/** The position's columns for the chosen row `riga` of model `catalogo` (its DatiTec row):
 *  the request, the row's rating, the catalogue row, the drawing code `disegno` (empty: none)
 *  and the model text `modello` as the offer names it (with the accessories' suffixes).
 *  Connection sizes are texts, none for several circuits, whose connections are each
 *  circuit's; a dimension or connection the model has none of (0 in the catalogue) is none. */
famiglia::ColonnePosizione colonnePosizioneCA(const IngressiCA& in, const RigaSceltaCA& riga,
                                              const dao::Recordset& catalogo, const QString& disegno,
                                              const QString& modello);

/** The offer's circuit rows (CircuitiCNDAria), one per buffer row numbered from 1 in order, in
 *  place of any the offer number had. Throws dao::DaoError. */
void scriviCircuitiCA(dao::Database& offerte, qint32 codice, const std::vector<RigaBuffer>& buffer);

}  // namespace aircondenser
