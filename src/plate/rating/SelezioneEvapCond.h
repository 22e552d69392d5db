#pragma once
// The selection of plate evaporators and condensers: what the calculate button of
// frmEvaporatorePiastre and frmCondensatoriPiastre does once the form has read its boxes. It
// checks the inputs against the coded ranges, refuses the one fluid the plates do not take,
// and runs one of three selections over the chosen models with the form's rating engine:
//  - capacity run (a required capacity is given, the standard-only box cleared): every second
//    plate count of each model, accepted within ±M % of the capacity;
//  - standard run (the standard-only box ticked): the standard packs of the models, accepted
//    within ±M % when a capacity is given, otherwise every pack the engine rates;
//  - plate-count run (no capacity, a plate count given): each model with that count.
// Accepted candidates become rows of the run's selection list. The run itself (busy pointer, the
// result window prepared, grid, hand-off to DatiPT or DatiCP) is the input form's
// (famiglia::eseguiCorsa): the selection gives it the run the inputs ask for (corsa).

#include "MacchinaPiastre.h"

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace properties {
class clsFreon;
}

namespace plate {

class clsScambiatoriPiastre;

enum class DovereEvapCond { Evaporatore, Condensatore };

/** The inputs of the form, as its control readers give them (a box that holds no number reads
 *  as 0). Temperatures °C, differences K. */
struct IngressiEvapCond {
    QString refrigerante;    // the chosen refrigerant (text of cmbGas)
    float Te = 0;            // txtTe: evaporating temperature (the mean one for a blend)
    float Tc = 0;            // txtTc: condensing temperature
    float DTSurr = 0;        // txtDTSurr: superheat
    float DTSub = 0;         // txtDTSub: subcooling
    float TeDew = 0;         // txtTeDew: dew evaporating temperature (blends, range checks)
    float TcBubble = 0;      // txtTcBubble: bubble condensing temperature (blends, range checks)
    float Twi = 0;           // txtTwi: fluid inlet
    float Twu = 0;           // txtTwu: fluid outlet (0 when the flow is given instead)
    float qw = 0;            // txtqw: fluid flow, m³/h; 0 = not given
    int fluido = 0;          // position of the chosen cmbFluidi entry (its fluid code)
    QString nomeFluido;      // its text
    float FSporc = 0;        // cmbFS: fouling factor, m²K/W
    float cap = 0;           // txtCap: required capacity, kW; 0 = none
    float nPiastre = 0;      // txtNPiastre: plate count to rate
    QString margine;         // text of cboMargineFT (" 5", "10", ...)
    bool soloStandard = true;  // chkSTDOnly ticked
    QStringList modelli;     // chosen lstModelli entries, in list order
    float TeMedia = 0;       // txtTeMedia: a blend's mean evaporating temperature
    float TcMedia = 0;       // txtTcMedia: a blend's mean condensing temperature
    CaselleDate date;        // the boxes shown with a value (the offer position stores only those)
};

/** What a click of the calculate button did. */
enum class EsitoCalcolo {
    Controlli,        // stopped by the range checks (error, or Cancel on the warnings)
    FluidoRifiutato,  // the fluid has code 18: message "10"
    NessunDato,       // neither capacity nor plate count: message "cap"
    Potenza,          // capacity run
    Standard,         // standard run
    NPiastre,         // plate-count run
};

class SelezioneEvapCond {
public:
    SelezioneEvapCond(platform::AppContext& ctx, clsScambiatoriPiastre& motore, DovereEvapCond dovere);

    /** The calculate button up to its run, for the input form's run frame: empties the selection
     *  list (rows and their accessory codes), looks the fluid code up, runs the range checks,
     *  refuses code 18, then gives the run the inputs ask for. Nothing when the click stops before
     *  any run (the user has been told why); `esito` tells what the click did. Database errors (a
     *  missing archive) are dao::DaoError for the form. A candidate the engine does not rate
     *  (capacity 0) is never written. */
    std::optional<famiglia::CorsaForm> corsa(const IngressiEvapCond& in, EsitoCalcolo* esito = nullptr);

    /** The range checks of the duty in check order, with their pre-tests evaluated. When the
     *  flow is given the outlet box is empty, so the checks on the outlet temperature do not
     *  run. */
    std::vector<famiglia::Precontrollo> precontrolli(const IngressiEvapCond& in) const;
    /** The range checks and their box: false stops the click. */
    bool controlli(const IngressiEvapCond& in);

private:
    enum class Accettazione { Finestra, Potenza };  // ±M % window; any rated capacity (P > 0)
    famiglia::CorsaForm corsaPotenza(const IngressiEvapCond& in);
    std::optional<famiglia::CorsaForm> corsaStandard(const IngressiEvapCond& in, bool noCap);
    famiglia::CorsaForm corsaNPiastre(const IngressiEvapCond& in);
    famiglia::CorsaForm corsaCandidati(std::vector<Candidato> candidati, const IngressiEvapCond& in,
                                       Accettazione accettazione, bool margineNumerico, bool apriArchivio,
                                       bool calcStandard);
    void scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                     const IngressiEvapCond& in, Accettazione accettazione, bool margineNumerico);
    bool condensatore() const { return m_dovere == DovereEvapCond::Condensatore; }

    platform::AppContext& m_ctx;
    clsScambiatoriPiastre& m_motore;
    DovereEvapCond m_dovere;
};

}  // namespace plate
