#pragma once
// The evaporator result window on the family result-window base: the accepted arrangements
// cheapest first, the outline drawing and the data of the model in the grid's current row
// (connections, volumes, weight, dimensions), accessories, copy, the technical-data view of the
// velocities behind its access form, and the print step into a new offer whose position is
// posEvaporatoriFT. What it shows and prints of the input form comes with the run: its record
// (IngressiEvapFT: what grid column 3 holds, the baffle-pitch texts, the archive the run rated from)
// and the snapshot of the form's tagged controls.

#include "famiglia/forms/DatiModelli.h"

#include "shelltube/evaporatori/PosizioneEvapFT.h"

#include <memory>

class QLabel;

namespace Ui {
class PannelloFT;
}

namespace shelltube::evaporatori {

/** Columns, texts and print values of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiFT();

class DatiFT : public famiglia::DatiModelli, public famiglia::RiceveIngressiDi<IngressiEvapFT> {
    Q_OBJECT

public:
    /** Load step: panel, texts, a new current accessory selection. `form` is the input form. */
    DatiFT(platform::AppContext& ctx, QWidget* form);
    ~DatiFT() override;

    /** The run's record, handed over with its list. */
    void impostaIngressi(const IngressiEvapFT& ingressi) override { m_ingressi = ingressi; }
    const IngressiEvapFT& ingressi() const { return m_ingressi; }

    /** Column 3 shows outlet temperatures ("Tw2 [°C]") or flows ("Mw [m³/h]"). */
    void mostraColonnaTw2(bool tw2);
    bool colonnaTw2() const { return m_colonnaTw2; }
    void cmdDatiVisibile(bool visibile);
    /** Before the window shows: column 3 after the run's record, the "DATI" button after the
     *  marker file, then the panel for the current row. */
    void initDati(int riga = 0) override;

    void cmdDati_Click();

protected:
    void mostraModello(int riga) override;
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;
    /** The model's own price row must exist: without it the print says so and makes no offer. */
    bool stampaPossibile() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Ui::PannelloFT> pannello;
    IngressiEvapFT m_ingressi;
    QLabel* m_area = nullptr;  // lblDatiVel: the transparent label over the drawing
    bool m_colonnaTw2 = true;
};

}  // namespace shelltube::evaporatori
