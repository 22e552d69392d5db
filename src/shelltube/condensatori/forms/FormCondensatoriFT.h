#pragma once
// What the condenser and the desuperheater input forms share, on the family's input-form base:
// the open condenser archive, the hand-off of their runs to the result window "DatiCFT" with the
// run's record (IngressiCFT), the series and pass lists, the fluid check of the water outlet, and
// the data panel "pnlIngressi" whose tagged controls are the offer position's input columns.
// Loading a stored position shows every stored value as stored: the forms' handlers set their
// defaults only for the user's own choices.

#include "famiglia/forms/FormSelezione.h"

#include "shelltube/condensatori/CondensatoriFT.h"
#include "shelltube/condensatori/PosizioneCondFT.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace dao {
class Recordset;
}

namespace shelltube::condensatori {

class FormCondensatoriFT : public famiglia::FormSelezione {
    Q_OBJECT

public:
    CondensatoriFT& archivio() const { return m_ft; }

    /** Position of the chosen pass option (0 or 1); -1 when the list is empty. */
    int posPassi() const;
    /** The models left selected in the list. */
    QStringList modelliScelti() const;
    /** Tube-length code of the listed models: 0 standard, 2 or 4 (+200, +400 mm). */
    virtual int codAllung() const { return 0; }
    /** Whether the form selects desuperheaters (rows "... P H") rather than condensers. */
    virtual bool desurriscaldatore() const { return false; }
    /** The last run was given no required capacity (its box left empty): the offer position
     *  stores none. The desuperheater form has no such box. */
    virtual bool senzaRichiesta() const { return false; }
    /** Vapour density of the refrigerant (kg/m3) of the latest run, which sizes a desuperheater's
     *  gas connections; 0 when unknown. */
    double densitaGas() const { return m_densitaGas; }

    /** The last run as the result window takes it. */
    IngressiCFT ingressiRisultati() const;

    /** Loads a stored offer position into the tagged controls and restores the lists the models
     *  were rated with; no default replaces a stored value. */
    virtual void caricaPosizione(const dao::Recordset& posizione) = 0;

    /** The calculate button (index 0) and the exit button (1). */
    virtual void Tasti_Click(int indice) = 0;

protected:
    FormCondensatoriFT(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent);

    /** What both designs share, once they are set up: the fixed border, the buttons "Tasti_0" and
     *  "Tasti_1", the water boxes (whole text selected on focus; typing a flow empties the outlet
     *  and the reverse) and the quantities of the shared boxes for the check of typed numbers. */
    void preparaControlli();
    /** Lists the models of the chosen series, length code and pass option, all selected. */
    void elencaModelli(int codAllung);
    /** After a stored position was loaded: the pass list of the stored series and length, on the
     *  stored pass count, and the models; no handler sets a default. */
    void ripristinaPassi(const dao::Recordset& posizione, int codAllung);
    /** The values both runs read from the shared controls. */
    void leggiComuni(InputComuneFT& in) const;

    /** The refrigerants of the archive ("R22" chosen), the fluids (position 0), margin "10". */
    void riempiListe(QComboBox* refrigeranti, QComboBox* fluidi, QComboBox* margine);
    /** The series whose names begin with `prefisso` into `serie` (the design's items stay when the
     *  archive has none). */
    void riempiSerie(QComboBox* serie, const QString& prefisso);
    /** The pass list of a series type: "1", "2" for type 0, else "2", "4". No handler runs. */
    static void riempiPassi(QComboBox* passi, int tipo);
    /** The archive's pass count from the pass list's text. */
    void leggiPassi(const QComboBox* passi);

    /** The form's selection run (FormSelezione::eseguiCorsa) on the condenser grid columns:
     *  the archive's pass count read from `passi`, then `righe` rates into the run's list; a run
     *  that lists nothing is a beep and the "no model" message `nessuno` of the form's product. */
    void corsaCondensatori(const QComboBox* passi, const QString& nessuno,
                           const std::function<void(shell::clsSel&)>& righe);
    /** Empties the run's selection list and names this form as the one that calculated. */
    shell::clsSel& nuovaSelezione();

    CondensatoriFT& m_ft;
    double m_densitaGas = 0;
    bool m_caricamento = false;  // values set by a load: the handlers set no defaults
};

/** Opens the condenser archive and the fluid tables for a form's life, builds the form with
 *  `crea` (over the caller's window) and shows it modally; a missing or damaged archive is a message box
 *  naming the file. With `numero` > 0 the offer's stored position is loaded first (the offer
 *  list's re-opening), and the form is shown only when `mostra` is set. */
void apriFormCondensatoriFT(platform::AppContext& ctx,
                            const std::function<std::unique_ptr<FormCondensatoriFT>(CondensatoriFT&)>& crea,
                            qint32 numero = 0, bool mostra = true);

}  // namespace shelltube::condensatori
