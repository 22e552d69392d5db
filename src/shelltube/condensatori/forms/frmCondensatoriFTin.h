#pragma once
// The input form of the shell-and-tube condenser selection ("SELEZIONE CONDENSATORI A FASCIO
// TUBIERO", design in frmCondensatoriFTin.ui): series, tube length and pass option decide the
// candidate models; refrigerant and water conditions, required capacity and margin; the
// calculate button checks the inputs, runs the selection and shows the result window DatiCFT.
//
// The form works on an open condenser archive (CondensatoriFT, opened by its opener). Its
// handlers set defaults only for the user's own choices: loading a stored offer position
// (caricaPosizione) shows every stored value as stored.

#include "FormCondensatoriFT.h"

#include <memory>

class QLineEdit;

namespace Ui {
class frmCondensatoriFTin;
}

namespace shelltube::condensatori {

class frmCondensatoriFTin : public FormCondensatoriFT {
    Q_OBJECT

public:
    /** Builds the form on the open archive `ft` and runs its load step: series, lengths, passes
     *  and their defaults, refrigerants ("R22" chosen), fluids (position 0), margin "10", texts. */
    frmCondensatoriFTin(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent = nullptr);
    ~frmCondensatoriFTin() override;

    /** Loads a stored offer position (posCondensatoriFT) into the tagged controls and restores
     *  the series, tube length and pass option it was rated with; no default replaces a stored
     *  value. */
    void caricaPosizione(const dao::Recordset& posizione) override;

    /** The input checks; true when the calculation may go on. */
    bool controlliCFT();
    /** The form's values as the run reads them. */
    InputCondensatore input() const;

    /** The calculate button (index 0) and the exit button (1). */
    void Tasti_Click(int indice) override;

    int codAllung() const override { return m_codAllung; }
    bool senzaRichiesta() const override { return !m_corsa.conRichiesta; }

private:
    void serieScelta();
    void lunghezzaScelta(int codice);
    void passiScelti();
    void impostaCondizioniPassi();
    float valore(const QLineEdit* casella) const;
    using FormSelezione::valore;

    std::unique_ptr<Ui::frmCondensatoriFTin> ui;
    int m_codAllung = 0;
    InputCondensatore m_corsa;  // the values the last run read
};

/** The entry of the condenser selection (the sub-menu's "Condensatori" button): opens the
 *  archive and the fluid database, prepares the form and shows it modally over `parent`, then
 *  closes them. A missing or damaged archive is a message box naming the file. */
void apriSelezioneCondFT(platform::AppContext& ctx, QWidget* parent);

/** The offer list's routines apriCFT (condenser offers, sea water too) and apriDFT (desuperheater
 *  offers): offer `numero` in its form, shown modally over `lista` when `apriScheda`. */
void riapriCFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista);
void riapriDFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista);

}  // namespace shelltube::condensatori
