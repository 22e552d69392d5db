#pragma once
// The selection of plate water/water exchangers: what the calculate button of frmScambiatoriPWW
// does once the form has read its boxes. A water/water exchanger passes heat from a hot secondary
// fluid (side 1) to a cold primary fluid (side 0). The click refuses the one fluid the plates do
// not take, checks the four temperatures, and runs one of three selections over the chosen
// models with the form's rating engine:
//  - capacity run (a capacity is given, the standard-only box cleared): every second plate count
//    of each model, accepted when it reaches the capacity (a margin below 500 %); the margin list
//    of the form plays no part;
//  - standard run (the standard-only box ticked): the standard packs of the models, with the
//    capacity test when a capacity is given, otherwise every pack the engine rates;
//  - plate-count run (no capacity, a plate count given): each model with that count.
// Without a capacity the flow of a side whose pressure drop exceeds the largest drop the user
// allows is cut to the flow that gives that drop, and the candidate rated again (flow limit).
// Every run lists only the candidates whose drops lie within the largest drops of both sides;
// those become rows of the selection list. The run itself (busy pointer, the result
// window prepared, grid, hand-off to DatiSP) is the input form's (famiglia::eseguiCorsa): the
// selection gives it the run the inputs ask for (corsa).

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "MacchinaPiastre.h"
#include "platform/AppContext.h"

namespace plate {

class clsScambiatoriPiastre;

/** The inputs of the form. Temperatures travel as the texts of their boxes: the temperature
 *  checks read them as whole numbers, as singles and as values; the runs read their values (a
 *  text that is no number reads as 0). Temperatures °C, flows m³/h, pressure drops kPa. */
struct IngressiWW {
    QString TwiPri = QStringLiteral("25");  // txtTwiPri: primary (cold) inlet
    QString TwuPri = QStringLiteral("30");  // txtTwuPri: primary outlet (empty when its flow is given)
    QString TwiSec = QStringLiteral("35");  // txtTwiSec: secondary (hot) inlet
    QString TwuSec = QStringLiteral("30");  // txtTwuSec: secondary outlet (empty when its flow is given)
    float qwPri = 0;                        // txtqwPri: primary flow; 0 = not given
    float qwSec = 0;                        // txtqwSec: secondary flow; 0 = not given
    int fluidoPri = 0;                      // position of the chosen cmbFluidiPri entry (its fluid code)
    int fluidoSec = 0;                      // the same of cmbFluidiSec
    QString nomeFluidoPri;                  // their texts
    QString nomeFluidoSec;
    float FSPri = 0;                        // cmbFSPri: primary fouling factor, m²K/W
    float FSSec = 0;                        // cmbFSSec: secondary fouling factor, m²K/W
    QString dpMaxF = QStringLiteral("35");  // txtDpwMaxF: largest pressure drop of the primary side
    QString dpMaxC = QStringLiteral("35");  // txtDpwMaxC: largest pressure drop of the secondary side
    float cap = 0;                          // txtCap: required capacity, kW; 0 = none
    float nPiastre = 0;                     // txtNPiastre: plate count to rate
    bool soloStandard = true;               // chkSTDOnly ticked
    QStringList modelli;                    // chosen lstModelli entries, in list order
    CaselleDate date;                       // the boxes shown with a value (the offer position stores only those)
};

/** The value a run reads from a temperature box of the form: its number ("," and "." both
 *  decimal), 0 when it holds none or one beyond a single. */
float valoreTesto(const QString& testo);

/** The largest pressure drop of a box: its number (an empty box, or a text that is no number,
 *  reads as 0: every positive drop on that side is over it; the form refuses an empty box). */
float limitePerdita(const QString& testo);

/** Whether a rated candidate lies within the largest pressure drops typed: the primary drop dp0
 *  within dpF, the secondary drop dp1 within dpC (kPa; a drop equal to its largest passes). Every
 *  run holds its rows to it, with or without a capacity. */
bool entroLePerdite(float dp0, float dpF, float dp1, float dpC);

/** The water/water acceptance of a rated candidate when a capacity `cap` (kW) is asked: its
 *  margin below 500 %, its capacity P at least `cap`, and the primary drop dp0 within the primary
 *  side's largest drop dpF, the secondary drop dp1 within dpC (kPa, a drop equal to its largest
 *  passes). No margin of the form plays a part. */
bool accettazioneWW(float margine, float P, float cap, float dp0, float dpF, float dp1, float dpC);

/** One row of the temperature checks whose condition holds. */
struct ControlloTemperatura {
    int riga = 0;        // 1 to 8, in check order
    QString chiave;      // the MessaggiErrore code
    float valore = 0;    // the temperature difference tested against the key's range
    bool ferma = false;  // rows 5 to 8: a difference of the wrong sign always stops the click
};

/** What a click of the calculate button did. */
enum class EsitoCalcoloWW {
    FluidoRifiutato,  // a fluid has code 18: message "10"
    Temperature,      // stopped by the temperature checks
    NessunDato,       // neither capacity nor plate count: message "cap" and a beep
    Potenza,          // capacity run
    Standard,         // standard run
    NPiastre,         // plate-count run
};

class SelezioneWW {
public:
    SelezioneWW(platform::AppContext& ctx, clsScambiatoriPiastre& motore);

    /** The calculate button up to its run, for the input form's run frame: empties the selection
     *  list, refuses fluid code 18 on either side, runs the temperature checks, then gives the run
     *  the inputs ask for. Nothing when the click stops before any run (the user has been told
     *  why); `esito` tells what the click did. Database errors (a missing archive) are
     *  dao::DaoError for the form. A candidate the engine does not rate (capacity 0) is never
     *  written. */
    std::optional<famiglia::CorsaForm> corsa(const IngressiWW& in, EsitoCalcoloWW* esito = nullptr);

    /** The rows of the temperature checks whose condition holds, in check order. A row that
     *  needs a box holding no number does not run: an outlet box is empty whenever that side's
     *  flow is typed instead, and the rating then computes that outlet. */
    static std::vector<ControlloTemperatura> controlliTemperatura(const IngressiWW& in);
    /** Runs the temperature checks: one stop box per row whose difference lies outside its
     *  key's range, in row order; false stops the click. A row of the wrong sign (5 to 8) stops
     *  it even when its difference lies within the range, then with no box of its own. */
    bool controlliTemperature(const IngressiWW& in);

private:
    struct Modo {
        bool limiteFlusso = false;     // the flow limit runs after the first rating
        bool provaPotenza = false;     // capacity and pressure-drop test; otherwise P > 0
        bool margineNumerico = false;  // the margin column shows MargWW; otherwise "-"
        bool calcStandard = false;     // standard run (DatiSP.CalcStandard)
    };
    struct Lato {
        double twi = 0, twu = 0;  // °C
        float qw = 0;             // l/h; 0 = not given
    };

    famiglia::CorsaForm corsaPotenza(const IngressiWW& in);
    std::optional<famiglia::CorsaForm> corsaStandard(const IngressiWW& in);
    famiglia::CorsaForm corsaNPiastre(const IngressiWW& in);
    famiglia::CorsaForm corsaCandidati(std::vector<Candidato> candidati, const IngressiWW& in, const Modo& modo);
    void scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati, const IngressiWW& in,
                     const Modo& modo);
    /** The first rating of a candidate, then the flow limit when it runs. */
    bool valuta(const Candidato& c, const IngressiWW& in, bool limiteFlusso);
    bool rating(const IngressiWW& in, const Lato& primario, const Lato& secondario);

    platform::AppContext& m_ctx;
    clsScambiatoriPiastre& m_motore;
};

}  // namespace plate
