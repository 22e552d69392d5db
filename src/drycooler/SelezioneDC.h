#pragma once
// The dry-cooler selection run: every catalogue model within the sound limit and of a wanted
// type is priced and rated with its catalogue passes, else with other pass counts (more passes
// when its pressure drop left room, fewer when it did not); each kept model is one row of the
// selection list, which is then sorted by list price and laid out as the result grid's rows.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "RatingDC.h"

#include "famiglia/Corsa.h"

namespace platform {
struct AppContext;
}
namespace shell {
class clsSel;
}

namespace drycooler {

struct ArchivioDC;

/** The inputs of a run, as the input form gives them: also the family's record of a run, which the
 *  result window, its recalculation and the offer position take (never the form's boxes). */
struct IngressiSelezioneDC {
    float Qw = 0;          // fluid flow, m3/h; 0 when a capacity is given
    float Twi = 0;         // fluid inlet, degC
    float Two = 0;         // required fluid outlet, degC
    float Q = 0;           // required capacity, W; 0 when a flow is given
    float altitudine = 0;  // m
    float Ta = 0;          // air inlet, degC
    qint16 fluido = 0;     // fluid code (position in the fluid list)
    QString nomeFluido;    // the fluid as the list shows it (the windows show it; the run does not read it)
    float dpMax = 0;       // kPa
    float LsMax = 0;       // typed level plus tolerance, dB(A)
    qint16 riverbero = 0;  // 0 or 1
    float distanza = 0;    // m
    bool orizzontale = true;
    qint16 tipi = 11;   // 1 "W" + 10 "G" + 100 single-phase
    float margine = 5;  // margin of the input form, %
};

/** Outcome of a run. */
enum class EsitoSelezioneDC {
    Eseguita,          // the list holds the kept rows (maybe none)
    FluidoFuoriCampo,  // the fluid has no properties at the mean temperature: nothing rated
};

/** Sound pressure of a model at the listening distance minus its sound power level, dB: the
 *  caller's distance correction (the axial condensers' routine on the family's own table). */
using CorrezioneSonoraDC = std::function<float(const ModelloDC& m)>;

/** Whether a model type is wanted: the mask formatted "000" has "1" at position Tipo + 2
 *  (1-based), so 1 reads the units ("W"), 0 the tens ("G"), -1 the hundreds (single-phase). */
bool tipoRichiesto(qint16 tipi, qint16 Tipo);

/** The run (selezioneDC). Empties nothing: the caller empties `sel` first. Q and Qw of `in`
 *  come back completed (the one not given is computed). Prices are multiplied by ctx.cambio
 *  and put through the price rule of the settings. A model without a positive price-list price
 *  is not listed. */
EsitoSelezioneDC selezioneDC(platform::AppContext& ctx, ArchivioDC& archivio, IngressiSelezioneDC& in,
                             shell::clsSel& sel, const CorrezioneSonoraDC& correzione);

/** Sorts `sel` by list price and returns the grid rows: model code, capacity kW "0.0", reserve %
 *  "0.0", Lp "0", Lw "0", pressure drop "0.0", list price, capacity W, velocity (the last three
 *  as plain numbers; the grid hides columns 7 and 8). */
const famiglia::ColonneGriglia& colonneDC();

/** A grid code with its air-flow letter: "<code> H" or "<code> V". */
QString getModelloDC(const QString& codiceGriglia, bool orizzontale);

/** The list price of one model as a run lists it (price-list code, "V" for a vertical air flow,
 *  exchange factor, price rule); 0 when the price list has no positive price for it. */
float prezzoModelloDC(platform::AppContext& ctx, const ModelloDC& m, bool orizzontale);

}  // namespace drycooler
