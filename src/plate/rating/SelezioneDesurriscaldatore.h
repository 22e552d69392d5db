#pragma once
// The selection of plate desuperheaters: what the calculate button of
// frmDesurriscaldatorePiastre does once the form has read its boxes. A desuperheater takes heat
// from the compressor's discharge gas into a water or brine circuit; the compressor's absorbed
// power is both a rating input and the capacity the candidates must match (±M %). The click
// refuses the one fluid the plates do not take and runs one of three selections:
//  - standard run (the standard-only box ticked): the standard packs of the chosen models,
//    within ±M % of the absorbed power when one is given, otherwise every pack rated;
//  - plate-count run (an absorbed power and a plate count given): each model with that count;
//  - capacity run (an absorbed power given): every second plate count of each model, within
//    ±M % of the absorbed power.
// Accepted candidates become rows of the selection list. The run itself (busy pointer, the result
// window prepared, grid, hand-off to DatiDesP) is the input form's (famiglia::eseguiCorsa): the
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
 *  as 0). Temperatures °C, capacities kW, flows m³/h. */
struct IngressiDesurriscaldatore {
    QString refrigerante;      // the chosen refrigerant (text of cmbGas)
    float Pf = 0;              // txtPf: compressor delivered capacity
    float Pa = 0;              // txtPa: compressor absorbed power, the capacity to match; 0 = none
    float Tc = 0;              // condensing temperature the rating takes (txtTc, which a blend's boxes set)
    float TScarico = 0;        // txtTScarico: compressor discharge temperature
    float Twi = 0;             // txtTwi: fluid inlet
    float Twu = 0;             // txtTwu: fluid outlet (0 when the flow is given instead)
    float qw = 0;              // txtqw: fluid flow; 0 = not given
    int fluido = 0;            // position of the chosen cmbFluidi entry (its fluid code)
    QString nomeFluido;        // its text
    float FSporc = 0;          // cmbFS: fouling factor, m²K/W
    float nPiastre = 0;        // txtNPiastre: plate count to rate
    QString margine;           // text of cboMargineFT (" 5", "10", ...)
    bool soloStandard = true;  // chkSTDOnly ticked
    QStringList modelli;       // chosen lstModelli entries, in list order
    float TcMedia = 0;         // txtTcMedia: a blend's mean condensing temperature
    float TcBubble = 0;        // txtTcBubble: a blend's bubble condensing temperature
    CaselleDate date;          // the boxes shown with a value (the offer position stores only those)
};

/** What a click of the calculate button did. */
enum class EsitoCalcoloDes {
    Controlli,        // stopped by the range checks: inputs no desuperheater can meet
    FluidoRifiutato,  // the fluid has code 18: message "10"
    NessunDato,       // no absorbed power: message "cap"
    Potenza,          // capacity run
    Standard,         // standard run
    NPiastre,         // plate-count run
};

class SelezioneDesurriscaldatore {
public:
    SelezioneDesurriscaldatore(platform::AppContext& ctx, clsScambiatoriPiastre& motore);

    /** The calculate button up to its run, for the input form's run frame: empties the selection
     *  list, runs the range checks (precontrolli), refuses fluid code 18, then gives the run the
     *  inputs ask for. Nothing when the click stops before any run (the user has been told why);
     *  `esito` tells what the click did. Database errors are dao::DaoError for the form. A
     *  rating that reports failure is never written, whatever the capacity it leaves. */
    std::optional<famiglia::CorsaForm> corsa(const IngressiDesurriscaldatore& in, EsitoCalcoloDes* esito = nullptr);

    /** The range checks of the inputs no desuperheater can meet, with their pre-tests: the fluid
     *  must heat up (outlet given) and stay below the discharge temperature, and the gas must
     *  come in hotter than the condensing temperature and the fluid inlet + 0.5 K. Every key is
     *  a stop. */
    std::vector<famiglia::Precontrollo> precontrolli(const IngressiDesurriscaldatore& in) const;

private:
    famiglia::CorsaForm corsaPotenza(const IngressiDesurriscaldatore& in);
    std::optional<famiglia::CorsaForm> corsaStandard(const IngressiDesurriscaldatore& in, bool noCap);
    famiglia::CorsaForm corsaNPiastre(const IngressiDesurriscaldatore& in);
    famiglia::CorsaForm corsaCandidati(std::vector<Candidato> candidati, const IngressiDesurriscaldatore& in,
                                       bool finestra, bool calcStandard);
    void scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                     const IngressiDesurriscaldatore& in, bool finestra);

    platform::AppContext& m_ctx;
    clsScambiatoriPiastre& m_motore;
};

}  // namespace plate
