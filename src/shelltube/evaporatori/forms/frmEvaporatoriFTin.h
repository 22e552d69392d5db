#pragma once
// The evaporator input form: refrigerant, evaporating and condensing conditions, circuits, fluid
// and water temperatures or flow, baffle pitch, fouling, required capacity and margin, the series
// and its models. Its calculate button checks the boxes against the coded ranges, runs the
// selection (SelezioneEvapFT) and shows the result window DatiFT modally, handing it the run's
// record (IngressiEvapFT). Its tagged boxes are the columns of the offer position posEvaporatoriFT.

#include "famiglia/forms/FormSelezione.h"

#include <memory>

#include "shelltube/evaporatori/PosizioneEvapFT.h"
#include "shelltube/evaporatori/SelezioneEvapFT.h"

namespace Ui {
class frmEvaporatoriFTin;
}

namespace shelltube::evaporatori {

class frmEvaporatoriFTin : public famiglia::FormSelezione {
    Q_OBJECT

public:
    /** Works on the open archive (the opener's); the fluid tables must be open. Its load step
     *  fills the lists of refrigerants and fluids and sets one circuit, margin 10 %, water and
     *  every pitch; the runs hand their rows to the window registered as "DatiFT". */
    frmEvaporatoriFTin(platform::AppContext& ctx, ArchivioEvapFT& archivio, QWidget* parent = nullptr);
    ~frmEvaporatoriFTin() override;

    ArchivioEvapFT& archivio() const { return m_archivio; }

    /** The coded checks of the boxes; false stops the calculation. */
    bool controlliFT();
    /** The selection into the run's list (a flow derived from the capacity into its box); true
     *  when at least one row was written. */
    bool calcoloFasciTubieri();
    /** The calculate (0) and close (1) buttons. */
    void Tasti_Click(int indice);

    /** The boxes as the selection reads them. */
    CaselleEvapFT caselle() const;
    /** The outcome of the last calculation (column 3 of the grid). */
    const EsitoEvapFT& esito() const { return m_esito; }
    /** The boxes as the last calculation read them. */
    const CaselleEvapFT& datiCorsa() const { return m_corsa; }
    /** The last calculation as the result window takes it. */
    IngressiEvapFT ingressiRisultati() const;

    Ui::frmEvaporatoriFTin& controlli() { return *ui; }

    // List handlers (public: the re-opening sets the lists as the user would).
    void cboRefFT_Click();
    void cboCircuiti_Click();
    void cmbSerie_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void caricaListe();

    ArchivioEvapFT& m_archivio;
    std::unique_ptr<Ui::frmEvaporatoriFTin> ui;
    EsitoEvapFT m_esito;
    CaselleEvapFT m_corsa;
};

/** apriSelezioneEvapFT: opens the archive and the fluid tables, prepares and shows the form
 *  modally over `parent`, closes them when it closes. An archive that cannot be opened is named
 *  in a message box. */
void apriSelezioneEvapFT(platform::AppContext& ctx, QWidget* parent);

/** The offer list's routine apriFT: offer `numero` in the form, shown modally over `lista` when
 *  `apriScheda`. */
void riapriFT(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista);

}  // namespace shelltube::evaporatori
