#pragma once
// The result window of the shell-and-tube water/water exchangers on the family result-window base:
// the accepted models cheapest first with both sides' outlets, flows, velocities and pressure
// drops and the baffle count, and for the grid's current row the series drawing, the connections
// (the shell-side one sized from the row's shell flow), the tube-side volume, the weight and the
// dimensions from the condenser catalogue. Its print step makes a "WWS" offer whose position is
// posCondensatoriFT. Its parent is the water/water input form, whose archive it reads.

#include "famiglia/forms/DatiModelli.h"

#include <memory>

class QLabel;

namespace Ui {
class PannelloCFTWW;
}

namespace shelltube::condensatori {

class frmScambiatoriWW;

/** Columns, texts and print values of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiCFTWW();

class DatiCFTWW : public famiglia::DatiModelli {
    Q_OBJECT

public:
    /** Load step: panel, the connection of the pass option not chosen in `form` left out ("-",
     *  not saved), texts, a new current accessory selection. */
    DatiCFTWW(platform::AppContext& ctx, QWidget* form);
    ~DatiCFTWW() override;

    /** The cell `indice` of the model panel (txtFT_n). */
    QLabel* cella(int indice) const;
    using DatiModelli::cella;
    /** Whether the drawing area shows a drawing. */
    bool haDisegno() const;

protected:
    void mostraModello(int riga) override;
    bool completaPosizione(offers::ScritturaOfferta& s) override;
    QString motivoSenzaOfferta() const override;

private:
    frmScambiatoriWW* form() const;

    std::unique_ptr<Ui::PannelloCFTWW> pannello;
};

}  // namespace shelltube::condensatori
