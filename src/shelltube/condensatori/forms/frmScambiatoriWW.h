#pragma once
// The input form of the shell-and-tube water/water exchangers ("SELEZIONE SCAMBIATORI W/W A FASCIO
// A TUBIERO", design in frmScambiatoriWW.ui): series, passes and the models to rate; for the tube
// side and the shell side the fluid, the inlet, the outlet or the flow, the fouling; the required
// capacity and its margin. The calculate button checks the inputs, runs the selection
// (AcquaAcquaFT.h) and hands the rows with the run's record (IngressiCFTWW) to the result window
// DatiCFTWW. Its tagged controls are the water/water columns of the offer position
// posCondensatoriFT.

#include "famiglia/forms/FormSelezione.h"

#include "shelltube/condensatori/AcquaAcquaFT.h"
#include "shelltube/condensatori/PosizioneCondFT.h"

#include <memory>

namespace Ui {
class frmScambiatoriWW;
}
namespace dao {
class Recordset;
}

namespace shelltube::condensatori {

class frmScambiatoriWW : public famiglia::FormSelezione {
    Q_OBJECT

public:
    /** Works on the open archive `ft` and the open fluid database (the opener's). Its load step
     *  lists the series, their models and passes; riempiListe fills the fluid lists. */
    frmScambiatoriWW(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent = nullptr);
    ~frmScambiatoriWW() override;

    CondensatoriFT& archivio() const { return m_ft; }

    /** The opener's step: both fluid lists (the shell list without sea water), water on both
     *  sides, margin "10", the texts of the run's language. */
    void riempiListe();
    /** A stored offer position into the tagged controls: the series and the pass option it was
     *  rated with, every stored value as stored (no default replaces one). */
    void caricaPosizione(const dao::Recordset& posizione);

    /** The input checks; true when the calculation may go on. */
    bool controlliSWWFT();
    /** The calculate button (0) and the exit button (1). */
    void Tasti_Click(int indice);

    /** The form's values as the run reads them. */
    InputAcquaAcqua input() const;
    /** The values the last run read. */
    const InputAcquaAcqua& inputCorsa() const { return m_corsa; }
    /** The last run as the result window takes it. */
    IngressiCFTWW ingressiRisultati() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void serieScelta();
    void passiScelti();
    void impostaCondizioniPassi();
    void elencaModelli();

    CondensatoriFT& m_ft;
    std::unique_ptr<Ui::frmScambiatoriWW> ui;
    bool m_caricamento = false;  // values set by a load: the handlers set no defaults
    InputAcquaAcqua m_corsa;
};

/** The entry of the water/water selection (the sub-menu's "Scambiatori acqua/acqua" button):
 *  opens the condenser archive and the fluid database, shows the form modally, closes them. A
 *  missing or damaged archive is a message box naming the file. */
void apriSelezioneWW(platform::AppContext& ctx, QWidget* parent);

/** The offer list's routine apriWWS: offer `numero` in the form, shown modally over `lista` when
 *  `apriScheda`. */
void riapriWWS(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista);

}  // namespace shelltube::condensatori
