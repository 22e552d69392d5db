#pragma once
// The input form of the shell-and-tube desuperheater selection ("SELEZIONE DESURRISCALDATORI A
// FASCIO TUBIERO", design in frmDesurriscaldatori.ui): the superheated discharge gas of a
// compressor gives up its superheat on the shell side to water or a brine in the tubes. The duty
// is stated through the compressor, by its capacity and its absorbed power; series CK or CL and the
// pass option decide the candidate models (standard tube length only). The calculate button checks
// the inputs, runs the selection and shows the result window DatiCFT, which sizes the gas
// connections for the rated refrigerant flow.

#include "FormCondensatoriFT.h"

#include <memory>

class QLineEdit;

namespace Ui {
class frmDesurriscaldatori;
}

namespace shelltube::condensatori {

class frmDesurriscaldatori : public FormCondensatoriFT {
    Q_OBJECT

public:
    /** Builds the form on the open archive `ft` and runs its load step: series, passes and their
     *  defaults (water 40 -> 45 °C, condensing 50 °C), discharge gas 90 °C, compressor 300 kW with
     *  100 kW absorbed, refrigerants ("R22" chosen), fluids (position 0), margin "10", texts. */
    frmDesurriscaldatori(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent = nullptr);
    ~frmDesurriscaldatori() override;

    bool desurriscaldatore() const override { return true; }

    /** Loads a stored offer position into the tagged controls and restores the series and the
     *  pass option it was rated with; no default replaces a stored value. */
    void caricaPosizione(const dao::Recordset& posizione) override;

    /** The input checks; true when the calculation may go on. */
    bool controlliDFT();
    /** The form's values as the run reads them. */
    InputDesurriscaldatore input() const;

    /** The calculate button (index 0) and the exit button (1). */
    void Tasti_Click(int indice) override;

private:
    void serieScelta();
    void passiScelti();
    void impostaCondizioniPassi();
    float valore(const QLineEdit* casella) const;
    using FormSelezione::valore;

    std::unique_ptr<Ui::frmDesurriscaldatori> ui;
};

/** The entry of the desuperheater selection (the sub-menu's "Desurriscaldatori" button): opens
 *  the archive and the fluid database, shows the form modally over `parent`, then closes them. */
void apriSelezioneDesFT(platform::AppContext& ctx, QWidget* parent);

}  // namespace shelltube::condensatori
