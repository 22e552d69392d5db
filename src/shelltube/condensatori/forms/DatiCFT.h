#pragma once
// The result window of the shell-and-tube condenser and desuperheater selections, on the family
// result-window base: the accepted models cheapest first, and for the grid's current row the
// model's drawing, connections, volumes, weight and dimensions from the condenser catalogue (the
// model panel, PannelloCFT.ui). A desuperheater's gas inlet and outlet show the size computed for
// the row's refrigerant flow instead of the catalogue's. Its buttons print the row as an offer
// (kinds "CFT", "CFTM" for the sea-water version, "DFT" for a desuperheater), copy the grid, open
// the accessory dialog and close the window. What it shows and prints of the input form that
// calculated comes with the run: its record (IngressiCFT: the pass option, the tube length, the
// archive the run rated from, a desuperheater's gas density) and the snapshot of the form's
// tagged controls.

#include "famiglia/forms/DatiModelli.h"

#include "platform/Dao.h"
#include "shelltube/condensatori/PosizioneCondFT.h"

#include <memory>

class QLabel;

namespace Ui {
class PannelloCFT;
}

namespace shelltube::condensatori {

/** Columns, texts and print values of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiCFT();

class DatiCFT : public famiglia::DatiModelli, public famiglia::RiceveIngressiDi<IngressiCFT> {
    Q_OBJECT

public:
    /** Load step: texts, a new accessory selection. `form` is the input form. */
    DatiCFT(platform::AppContext& ctx, QWidget* form);
    ~DatiCFT() override;

    /** The run's record, handed over with its list: the connection cell of the pass option not
     *  chosen is left out ("-", not saved), a desuperheater run gives the window its caption. */
    void impostaIngressi(const IngressiCFT& ingressi) override;
    const IngressiCFT& ingressi() const { return m_ingressi; }

    /** The cell `indice` of the model panel (txtFT_n). */
    QLabel* cella(int indice) const;
    /** Whether the drawing area shows a drawing. */
    bool haDisegno() const;

    /** Report kind of a row by its model text: "DFT" for a desuperheater ("... P H", "... P H/M"),
     *  "CFTM" for the sea-water condenser ("/M"), otherwise "CFT". */
    static QString selezioneRiga(const QString& modello);
    /** Price-list key of a row: a desuperheater under "D-" and the standard model, "M" added for
     *  the sea-water version; a condenser under the standard model, "M" added likewise. */
    static QString chiaveListino(const QString& modello, const QString& modelloStd);

protected:
    void mostraModello(int riga) override;
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;
    void adattaStampa(stampa::ConfigStampa& c) override;

private:
    /** Leaves out the connection cell of the pass option not at `posPassi`, the other tagged. */
    void escludiAttacco(int posPassi);

    std::unique_ptr<Ui::PannelloCFT> pannello;
    std::unique_ptr<dao::Recordset> m_rsDisegni;
    IngressiCFT m_ingressi;
    QString m_titolo;        // the condensers' caption
    QString m_tagAttacchi[2];  // the Tags of the connection cells of the two pass options
};

}  // namespace shelltube::condensatori
