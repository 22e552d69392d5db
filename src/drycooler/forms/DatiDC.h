#pragma once
// The dry-cooler result window on the family result-window base: the candidates of a run in the
// grid (cheapest first), the operating point of the run, and the catalogue data and drawing of the
// grid's current row; the grid copy, the accessories and the recalculation of the model shown. What
// the run was asked (air flow, reverberation, fluid, request) comes with the list as the run's
// record (IngressiSelezioneDC); the window reads the catalogue through handles of its own.

#include "famiglia/forms/DatiModelli.h"

#include <memory>
#include <optional>

#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"
#include "platform/Dao.h"

class QToolButton;

namespace Ui {
class PannelloDC;
}

namespace drycooler {

class RicDC;

/** Columns and texts of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiDC();

class DatiDC : public famiglia::DatiModelli, public famiglia::RiceveIngressiDi<IngressiSelezioneDC> {
    Q_OBJECT
public:
    /** Load step: the panel, texts, a new current accessory selection. `form` is the input form
     *  (INDryCooler), the window's parent. */
    DatiDC(platform::AppContext& ctx, QWidget* form);
    ~DatiDC() override;

    /** The model panel (operating point, catalogue data, the hidden print values). */
    Ui::PannelloDC* pannelloDC() const { return pannello.get(); }
    /** A button of the window's strip: "cmdStampa", "cmdCopia", "cmdRicalcolo", "cmdAccessori", "mEsci". */
    QToolButton* pulsante(const char* nome) const;

    /** The run's record, kept: what the panel, the recalculation and the offer position take of
     *  the run. The fluid's name shows at once. */
    void impostaIngressi(const IngressiSelezioneDC& ingressi) override;
    const std::optional<IngressiSelezioneDC>& ingressi() const { return m_ingressi; }
    /** The window's catalogue (open after initDB). */
    ArchivioDC& archivio() { return m_archivio; }

    /** Opens the catalogue, its drawing table and the price list, once (a second call keeps them). */
    void initDB() override;
    /** Before the window shows: the run's operating point (row 0 of AppDc; of the run's record
     *  the fluid and the request: capacity in kW and flow), then the panel for the grid's current
     *  row. */
    void initDati(int riga = 0) override;
    /** Shows the grid's current row (the panel for the row the grid is on). */
    void mostraModelloDC();
    /** The model text of the current row: grid column 0 and " H" or " V". */
    QString modelloGriglia() const;
    /** The drawing code shown (empty when the drawing table has no row for the model). */
    QString codiceDisegno() const;
    /** The drawing code of a catalogue row for the air flow (empty when the drawing table has no
     *  row for it, or is not open). */
    QString codiceDisegno(const dao::Recordset& modello, bool orizzontale) const;

    /** Fills the recalculation window for the model shown, rates it once and shows it modally;
     *  afterwards the grid's current row is selected again. */
    void attivaRicalcolo();
    /** What the panel shows of the run as numbers: the capacity asked, kW, and the reserve of the
     *  row shown, %; none before a run (or a stored position) gave them. */
    std::optional<double> potenzaRichiesta() const { return m_potenzaRichiesta; }
    std::optional<double> riserva() const { return m_riserva; }
    /** A stored position (a re-opened recalculation offer) into the panel and its run values. */
    void caricaPosizione(const dao::Recordset& pos);
    /** The recalculation window while it is open (tests). */
    RicDC* ricalcolo() const { return m_ricalcolo; }

protected:
    void mostraModello(int riga) override;
    /** The accessory dialog's and the print's base model: the row's full code and " H" or " V". */
    QString baseAccessori() const override;
    /** The position's named columns: the run's record, the row offered and its catalogue row
     *  (PosizioneDC.h). Nothing without a run's record. */
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;
    /** The offer's print texts (Descr). */
    bool scriviTabelleOfferta(offers::ScritturaOfferta& s) override;
    /** The offer's description kind. */
    void adattaStampa(stampa::ConfigStampa& c) override;
    /** The copy takes the grid's columns model to sound power. */
    int ultimaColonnaCopiata() const override { return 4; }
    /** The model text takes the letters of the ticked accessories. */
    void accessoriScelti(offers::frmAccessori& dialogo) override;

private:
    /** The installation's air flow of the run (horizontal without a record). */
    bool orizzontale() const { return !m_ingressi || m_ingressi->orizzontale; }
    void chiudiDB();
    void mostraDisegno(const QString& bmp);

    std::unique_ptr<Ui::PannelloDC> pannello;
    std::optional<IngressiSelezioneDC> m_ingressi;
    ArchivioDC m_archivio;
    dao::Database m_dbListino;
    std::unique_ptr<dao::Recordset> m_rsDisegno, m_rsListino;
    RicDC* m_ricalcolo = nullptr;
    std::optional<double> m_potenzaRichiesta, m_riserva;
};

}  // namespace drycooler
