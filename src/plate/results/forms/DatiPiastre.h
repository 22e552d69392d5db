#pragma once
// The plate result windows: DatiPT (evaporators), DatiCP (condensers), DatiDesP (desuperheaters),
// DatiSP (water/water exchangers) and DatiEP (economizers): the result-window base of every family
// (famiglia/forms/DatiModelli.h) configured by product (ConfigurazioniPiastre.h), with the plate
// model panel (PannelloPiastre.ui: connections and volumes, dimensions and weight) in its slot.
//
// The window lists the candidates of a selection run in its grid grModelli, cheapest first, shows
// the drawing and the model-data panel of the model in the grid's current row, copies the grid to
// the clipboard, opens the accessory dialog for the current row and turns it into an offer
// (print button, StampaPiastre.h).
//
// The input forms reach the windows through the run's open-action registry (registraPiastre,
// plate/forms/RegistrazionePiastre.h, called at start-up) under the names of FinestrePiastre.h and
// drive them through famiglia::FinestraRisultati:
//     DatiPiastre w(ctx, ProdottoPiastre::Evaporatore, inputForm);  // load: texts, accessories
//     w.initDB();                          // only the plate-count runs of two forms
//     w.impostaGriglia();                  // column widths from the title labels
//     w.riempi(righe, colore);             // the run's grid texts, row 0 current
//     w.initDati(0);
//     w.exec();                            // modal; destroying the window is its unload
//
// The panel always shows the grid's current row, whether the user clicked it or moved to it with
// the keyboard; the print step and the accessory button read the row and the panel together.

#include <memory>
#include <vector>

#include "plate/results/ArchivioPiastre.h"
#include "plate/results/ConfigurazioniPiastre.h"
#include "plate/results/PosizionePiastre.h"
#include "famiglia/forms/DatiModelli.h"
#include "famiglia/forms/DisegnoModello.h"
#include "plate/results/forms/FinestrePiastre.h"

class QLabel;

namespace plate {

class DatiPiastre : public famiglia::DatiModelli,
                    public famiglia::RiceveIngressiDi<IngressiEvapCond>,
                    public famiglia::RiceveIngressiDi<IngressiDesurriscaldatore>,
                    public famiglia::RiceveIngressiDi<IngressiWW>,
                    public famiglia::RiceveIngressiDi<IngressiEconomizzatore> {
    Q_OBJECT

public:
    /** Builds the window and runs its load step: translation, row selection of the (empty) grid,
     *  a new current accessory selection. `formIngresso` is the input form whose tagged controls
     *  the print step saves; it is also the window's parent. */
    DatiPiastre(platform::AppContext& ctx, ProdottoPiastre prodotto, QWidget* formIngresso = nullptr);
    /** The unload step: closes the plate database and releases the window's accessory selection. */
    ~DatiPiastre() override;

    const ConfigurazionePiastre& configurazione() const { return m_conf; }

    /** Opens the plate database (initDB_PT, initDB_CP, ... of each window); opening again closes
     *  the connection held before.
     *  A database that cannot be opened leaves the panel empty. */
    void initDB() override;

    /** Text of panel box txtFT_i (empty for a box the window does not have). */
    QString casella(int i) const;
    ArchivioPiastre& archivio() { return m_archivio; }

    /** The inputs the run rated, handed over with its list (the selection's Ingressi record). */
    void impostaIngressi(const IngressiEvapCond& in) override { m_ingressi = in; }
    void impostaIngressi(const IngressiDesurriscaldatore& in) override { m_ingressi = in; }
    void impostaIngressi(const IngressiWW& in) override { m_ingressi = in; }
    void impostaIngressi(const IngressiEconomizzatore& in) override { m_ingressi = in; }

protected:
    void mostraModello(int riga) override;
    QString motivoSenzaOfferta() const override { return m_erroreArchivio; }
    void segnalaArchivio(const dao::DaoError& e);
    QString baseAccessori() const override;
    QString codiceBase() const override;
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;

private:
    void svuotaPannello();

    const ConfigurazionePiastre& m_conf;
    ArchivioPiastre m_archivio;
    QString m_erroreArchivio;  // the plate archive could not be read: told once, no offer
    std::vector<QLabel*> m_caselle;  // txtFT_i by index, nullptr where the window has none
    IngressiPiastre m_ingressi;      // the inputs of the run whose list the window shows
};

/** The five windows by their names: DatiPT, DatiCP, DatiDesP, DatiSP, DatiEP. */
template <ProdottoPiastre P>
class DatiFinestra : public DatiPiastre {
public:
    explicit DatiFinestra(platform::AppContext& ctx, QWidget* formIngresso = nullptr)
        : DatiPiastre(ctx, P, formIngresso) {}
};
using DatiPT = DatiFinestra<ProdottoPiastre::Evaporatore>;
using DatiCP = DatiFinestra<ProdottoPiastre::Condensatore>;
using DatiDesP = DatiFinestra<ProdottoPiastre::Desurriscaldatore>;
using DatiSP = DatiFinestra<ProdottoPiastre::AcquaAcqua>;
using DatiEP = DatiFinestra<ProdottoPiastre::Economizzatore>;

/** A new window of the product. */
std::unique_ptr<DatiPiastre> creaDatiPiastre(platform::AppContext& ctx, ProdottoPiastre p, QWidget* formIngresso);

}  // namespace plate
