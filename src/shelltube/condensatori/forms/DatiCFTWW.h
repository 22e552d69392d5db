#pragma once
// The result window of the shell-and-tube water/water exchangers on the family result-window base:
// the accepted models cheapest first with both sides' outlets, flows, velocities and pressure
// drops and the baffle count, and for the grid's current row the series drawing, the connections
// (the shell-side one sized from the row's shell flow), the tube-side volume, the weight and the
// dimensions from the condenser catalogue. Its print step makes a "WWS" offer whose position is
// posCondensatoriFT. What it shows and prints of the water/water input form comes with the run:
// its record (IngressiCFTWW: the inputs rated, the pass option, the archive the run rated from)
// and the snapshot of the form's tagged controls.

#include "famiglia/forms/DatiModelli.h"

#include "shelltube/condensatori/PosizioneCondFT.h"

#include <memory>

class QLabel;

namespace Ui {
class PannelloCFTWW;
}

namespace shelltube::condensatori {

/** Columns, texts and print values of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiCFTWW();

class DatiCFTWW : public famiglia::DatiModelli, public famiglia::RiceveIngressiDi<IngressiCFTWW> {
    Q_OBJECT

public:
    /** Load step: panel, texts, a new current accessory selection. `form` is the input form. */
    DatiCFTWW(platform::AppContext& ctx, QWidget* form);
    ~DatiCFTWW() override;

    /** The run's record, handed over with its list: the connection cell of the pass option not
     *  chosen is left out ("-", not saved). */
    void impostaIngressi(const IngressiCFTWW& ingressi) override;
    const IngressiCFTWW& ingressi() const { return m_ingressi; }

    /** The cell `indice` of the model panel (txtFT_n). */
    QLabel* cella(int indice) const;
    using DatiModelli::cella;
    /** Whether the drawing area shows a drawing. */
    bool haDisegno() const;

protected:
    void mostraModello(int riga) override;
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;
    QString motivoSenzaOfferta() const override;
    void adattaStampa(stampa::ConfigStampa& c) override;

private:
    /** Leaves out the connection cell of the pass option not at `posPassi`, the other tagged. */
    void escludiAttacco(int posPassi);

    std::unique_ptr<Ui::PannelloCFTWW> pannello;
    IngressiCFTWW m_ingressi;
    QString m_tagAttacchi[2];  // the Tags of the connection cells of the two pass options
};

}  // namespace shelltube::condensatori
