#pragma once
// The selection of plate economizers: what the calculate button of frmEconomizzatorePiastre does
// once the form has read its boxes. An economizer subcools the liquid leaving the condenser
// against refrigerant evaporating on the other side; no secondary fluid takes part. The click
// runs one of three selections over the chosen models:
//  - standard run (the standard-only box ticked): the standard packs, within the capacity window
//    when a capacity is given, otherwise every pack the engine rates;
//  - capacity run (a capacity given): every second plate count of each model, within the window;
//  - plate-count run (no capacity, a plate count given): each model with that count.
// The capacity window is asymmetric: from (1 - M/100) to 1.5 times the required capacity.
// Accepted candidates become rows of the selection list. The run itself (busy pointer, the result
// window prepared, grid, hand-off to DatiEP) is the input form's (famiglia::eseguiCorsa): the
// selection gives it the run the inputs ask for (corsa).

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "MacchinaPiastre.h"
#include "platform/AppContext.h"

namespace plate {

class clsScambiatoriPiastre;

/** The inputs of the form, as its control readers give them (a box that holds no number reads
 *  as 0). Temperatures °C, capacity kW, liquid flow kg/h, pressure bar. */
struct IngressiEconomizzatore {
    QString refrigerante;      // the chosen refrigerant (text of cmbGas)
    float cap = 0;             // txtCap: required capacity; 0 = none
    float ql = 0;              // txtql: liquid flow; 0 = not given
    float Te = 0;              // txtTe: evaporating temperature (the mean one for a blend)
    float TeDew = 0;           // txtTeDew: dew evaporating temperature (follows txtTe for a single refrigerant)
    float Pe = 0;              // txtPe: evaporating pressure; 0 = not given
    float Tc = 0;              // txtTc: condensing temperature (which a blend's boxes set)
    float TSub = 0;            // txtTSub: subcooled liquid temperature
    float nPiastre = 0;        // txtNPiastre: plate count to rate
    QString margine;           // text of cboMargineFT (" 5", "10", ...)
    bool soloStandard = true;  // chkSTDOnly ticked
    QStringList modelli;       // chosen lstModelli entries, in list order
    float TcMedia = 0;         // txtTcMedia: a blend's mean condensing temperature
    float TcBubble = 0;        // txtTcBubble: a blend's bubble condensing temperature
    CaselleDate date;          // the boxes shown with a value (the offer position stores only those)
};

/** What a click of the calculate button did. */
enum class EsitoCalcoloEco {
    Controlli,  // stopped by the range checks: inputs no economizer can meet
    NessunDato,  // neither capacity nor plate count: message "cap"
    Potenza,     // capacity run
    Standard,    // standard run
    NPiastre,    // plate-count run
};

/** The economizer's capacity window: (1 - M/100) Cap to 1.5 Cap, whatever the margin. */
famiglia::FinestraAccettazione finestraEconomizzatore(double cap, double margine);

class SelezioneEconomizzatore {
public:
    SelezioneEconomizzatore(platform::AppContext& ctx, clsScambiatoriPiastre& motore);

    /** The calculate button up to its run, for the input form's run frame: empties the selection
     *  list, runs the range checks (precontrolli; no fluid look-up), then gives the run the inputs
     *  ask for. Nothing when the click stops before any run (the user has been told why); `esito`
     *  tells what the click did. Database errors are dao::DaoError for the form. A candidate the
     *  engine does not rate (capacity 0) is never written. */
    std::optional<famiglia::CorsaForm> corsa(const IngressiEconomizzatore& in, EsitoCalcoloEco* esito = nullptr);

    /** The range checks of the inputs no economizer can meet, with their pre-tests: the
     *  condensing temperature more than 2 K above the evaporating one, and a given subcooled
     *  liquid temperature below the condensing temperature. Every key is a stop. */
    std::vector<famiglia::Precontrollo> precontrolli(const IngressiEconomizzatore& in) const;

private:
    famiglia::CorsaForm corsaPotenza(const IngressiEconomizzatore& in);
    std::optional<famiglia::CorsaForm> corsaStandard(const IngressiEconomizzatore& in, bool noCap);
    famiglia::CorsaForm corsaNPiastre(const IngressiEconomizzatore& in);
    famiglia::CorsaForm corsaCandidati(std::vector<Candidato> candidati, const IngressiEconomizzatore& in, double cap,
                                       bool finestra, bool apriArchivio);
    void scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                     const IngressiEconomizzatore& in, double cap, bool finestra);

    platform::AppContext& m_ctx;
    clsScambiatoriPiastre& m_motore;
};

}  // namespace plate
