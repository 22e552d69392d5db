#pragma once
// The condenser selection run of the input form: the refrigerant's condensing enthalpy
// difference, the R22 reference, the capacity window, then the rating's temperature or flow
// variant; and the form values and rating data that the condenser and desuperheater runs share.

#include "RatingCondFT.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {
class clsSel;
}

namespace shelltube::condensatori {

class CondensatoriFT;

/** What the condenser and the desuperheater input forms both give their runs: refrigerant and
 *  condensing temperature, the water side, the margin and the models to rate. */
struct InputComuneFT {
    QString refrigerante;
    float Tc = 0;        // degC
    float margine = 10;  // %
    short fluido = 0;
    bool conUscita = false;  // the outlet box holds text: temperature variant
    float portata = 0;       // m3/h
    bool conPortata = false;  // the flow box holds text
    double Rf = 0;
    QStringList modelli;
    QString serie;
    int posPassi = 0;
};

/** The rating data both runs share: the flow from m3/h into l/h, the window and the duty as given. */
DatiComuniFT datiComuni(const InputComuneFT& in, float QtMin, float QtMax, float Q);

/** The condenser input form's values as the run reads them. */
struct InputCondensatore : InputComuneFT {
    float sottoraffreddamento = 0, Tgas = 0;
    float QtRichiesta = 0;      // kW, 0 when none
    bool conRichiesta = false;  // the capacity box holds text (empty: the offer stores none)
    float Tw1 = 0;
    float Tw2 = 0;
};

struct EsitoSelezione {
    int righe = 0;
    std::optional<float> portataDerivata;  // m3/h for the flow box (temperature variant with capacity)
    int scartatiPortata = 0;               // models skipped with a beep by the flow variant
};

/** The condenser selection run: condensing enthalpy difference of the refrigerant, R22
 *  reference, capacity window, then the temperature or the flow variant. Impossible inputs
 *  (condensing not above the water, no water temperature rise, no enthalpy difference) list no
 *  model. The caller empties the selection list first. */
EsitoSelezione calcoloCondFasciTubieri(CondensatoriFT& ft, shell::clsSel& sel, const InputCondensatore& in);

}  // namespace shelltube::condensatori
