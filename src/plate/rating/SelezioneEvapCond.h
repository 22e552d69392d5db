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
// Accepted candidates become rows of the run's selection list, sorted by list price and handed
// to the result window (DatiPT, DatiCP) through ConsegnaRisultati.

#include "MacchinaPiastre.h"

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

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
    /** `consegna` receives the sorted list of a run that accepted candidates (nullptr: none;
     *  the run then ends with the filled, sorted list). */
    SelezioneEvapCond(platform::AppContext& ctx, clsScambiatoriPiastre& motore, DovereEvapCond dovere,
                      ConsegnaRisultati* consegna = nullptr);

    /** The calculate button: empties the selection list (rows and their accessory codes), looks
     *  the fluid code up, runs the range checks, refuses code 18, then starts the run the inputs
     *  ask for. Database errors (a missing archive) are dao::DaoError for the form. */
    EsitoCalcolo calcola(const IngressiEvapCond& in);

    /** The range checks of the duty in check order, with their pre-tests evaluated. When the
     *  flow is given the outlet box is empty, so the checks on the outlet temperature do not
     *  run. */
    std::vector<Precontrollo> precontrolli(const IngressiEvapCond& in) const;
    /** The range checks and their box: false stops the click. */
    bool controlli(const IngressiEvapCond& in);

    /** The three runs; each returns the rows it wrote. A candidate the engine does not rate
     *  (capacity 0) is never written. */
    int calcoloPotenza(const IngressiEvapCond& in);
    int calcoloStandard(const IngressiEvapCond& in, bool noCap);
    int calcoloNPiastre(const IngressiEvapCond& in);

    /** Grid data of the last run that handed its list over. */
    const RisultatoSelezione& risultato() const { return m_risultato; }

private:
    enum class Accettazione { Finestra, Potenza };  // ±M % window; any rated capacity (P > 0)
    int esegui(const std::vector<Candidato>& candidati, const IngressiEvapCond& in, Accettazione accettazione,
               bool margineNumerico, bool apriArchivio, bool calcStandard);
    bool condensatore() const { return m_dovere == DovereEvapCond::Condensatore; }

    platform::AppContext& m_ctx;
    clsScambiatoriPiastre& m_motore;
    DovereEvapCond m_dovere;
    ConsegnaRisultati* m_consegna;
    RisultatoSelezione m_risultato;
};

}  // namespace plate
