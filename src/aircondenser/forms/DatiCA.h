#pragma once
// The axial-condenser result window on the family result-window base: the accepted models sorted
// by list price, and in the family's panel (PannelloCA.ui) the picked model's unit data (effective
// capacity and condensing temperature, sound pressure at the distance, fans, weight, dimensions)
// and, for several circuits, each circuit's share, effective condensing temperature and
// connections; the outline drawing H or V in the base's drawing area; copy, accessories and the
// print step (the offer with its position and circuits, and the data sheet "7_CA.rpt"). Its parent
// is the input form, whose engine and last run it shows.

#include "aircondenser/PosizioneCA.h"
#include "famiglia/forms/DatiModelli.h"

#include <memory>

namespace Ui {
class PannelloCA;
}
namespace shell {
class Griglia;
}

namespace aircondenser {

class inCND;

/** Columns, texts and print values of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiCA();

class DatiCA : public famiglia::DatiModelli {
    Q_OBJECT

public:
    /** Load step: panel, texts, a new current accessory selection. `form` is the input form. */
    DatiCA(platform::AppContext& ctx, QWidget* form);
    ~DatiCA() override;

    /** The print button: the offer, its position and circuits, the data sheet. */
    void StampaDatiCA() { cmdStampa_Click(); }

    shell::Griglia& grid2();
    QString testo(const QString& controllo) const;

protected:
    void mostraModello(int riga) override;
    QString baseAccessori() const override;
    bool completaPosizione(offers::ScritturaOfferta& s) override;
    void adattaStampa(stampa::ConfigStampa& c) override;

private:
    inCND* form() const;

    std::unique_ptr<Ui::PannelloCA> pannello;
    // The shown model: its catalogue key (DatiTec.Mod), type 0..4, code with the installation
    // suffix, drawing code; its row of the run's list as the run rated it.
    QString m_codiceModello, m_mod, m_disegno;
    int m_tipoModello = 0;
    RigaSceltaCA m_riga;
};

}  // namespace aircondenser
