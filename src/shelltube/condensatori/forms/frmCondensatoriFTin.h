#pragma once
// The input form of the shell-and-tube condenser selection ("SELEZIONE CONDENSATORI A FASCIO
// TUBIERO", design in frmCondensatoriFTin.ui): series, tube length and pass option decide the
// candidate models; refrigerant and water conditions, required capacity and margin; the
// calculate button checks the inputs, runs the selection and shows the result window DatiCFT.
//
// The form works on an open condenser archive (CondensatoriFT, opened by its opener). Its
// handlers set defaults only for the user's own choices: loading a stored offer position
// (caricaPosizione) shows every stored value as stored.

#include <QDialog>

#include <functional>
#include <memory>

#include "shelltube/condensatori/CondensatoriFT.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace Ui {
class frmCondensatoriFTin;
}

namespace shelltube {

class frmCondensatoriFTin : public QDialog {
    Q_OBJECT

public:
    /** Builds the form on the open archive `ft` and runs its load step (series, lengths, passes,
     *  defaults); the opener then fills the refrigerant and fluid lists (riempiListe). */
    frmCondensatoriFTin(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent = nullptr);
    ~frmCondensatoriFTin() override;

    /** The opener's step: refrigerants of the archive ("R22" chosen), fluids (position 0),
     *  margin "10", then the form's texts in the run's language. */
    void riempiListe();
    /** Loads a stored offer position (posCondensatoriFT) into the tagged controls and restores
     *  the series, tube length and pass option it was rated with; no default replaces a stored
     *  value. */
    void caricaPosizione(const dao::Recordset& posizione);

    /** The input checks; true when the calculation may go on. */
    bool controlliCFT();
    /** The condenser selection run on the form's inputs; fills the run's selection list and
     *  returns the grid texts (none: no model accepted). */
    std::vector<QStringList> calcoloCondFasciTubieri();
    /** The form's values as the run reads them. */
    InputCondensatore input() const;

    /** The calculate button (index 0) and the exit button (1). */
    void Tasti_Click(int indice);

    /** Where the calculate button shows its results: the result window by default (tests put
     *  another step here). */
    using Risultati = std::function<void(frmCondensatoriFTin& form, const std::vector<QStringList>& righe)>;
    void setRisultati(Risultati r) { m_risultati = std::move(r); }

    CondensatoriFT& archivio() { return m_ft; }
    int codAllung() const { return m_codAllung; }

private:
    void serieScelta();
    void lunghezzaScelta(int codice);
    void passiScelti();
    void impostaCondizioniPassi();
    void elencaModelli();
    void riempiPassi(int tipo);
    float valore(const QLineEdit* casella) const;

    platform::AppContext& m_ctx;
    CondensatoriFT& m_ft;
    std::unique_ptr<Ui::frmCondensatoriFTin> ui;
    int m_codAllung = 0;
    bool m_caricamento = false;  // values set by a load: the handlers set no defaults
    Risultati m_risultati;
};

/** The entry of the condenser selection (the sub-menu's "Condensatori" button): opens the
 *  archive and the fluid database, prepares the form and shows it modally over `parent`, then
 *  closes them. A missing or damaged archive is a message box naming the file. */
void apriSelezioneCondFT(platform::AppContext& ctx, QWidget* parent);

/** Registers the entry under the sub-menu's name (shell::aperture::frmCondensatoriFTin) and the
 *  offer list's re-opening of condenser offers (apriCFT). */
void registraCondensatoriFT(platform::AppContext& ctx);

}  // namespace shelltube
