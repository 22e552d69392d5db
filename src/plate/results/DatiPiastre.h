#pragma once
// The plate result windows: DatiPT (evaporators), DatiCP (condensers), DatiDesP (desuperheaters),
// DatiSP (water/water exchangers) and DatiEP (economizers), one design configured by product
// (ConfigurazioniPiastre.h).
//
// The window lists the candidates of a selection run in its grid grModelli, cheapest first, shows
// the drawing and the model-data panel of the model in the grid's current row, copies the grid to
// the clipboard, opens the accessory dialog for the current row and turns it into an offer
// (print button, StampaPiastre.h).
//
// The input forms reach the windows through the run's open-action registry (registraFinestre-
// Risultati, called at start-up) and drive them through FinestraRisultatiPiastre:
//     DatiPiastre w(ctx, ProdottoPiastre::Evaporatore, inputForm);  // load: texts, accessories
//     w.initDB();                          // only the plate-count runs of two forms
//     w.impostaGriglia();                  // column widths from the title labels
//     w.riempi(righe, colore);             // the run's grid texts, row 0 current
//     w.initDati(0);
//     w.exec();                            // modal; destroying the window is its unload
//
// The panel always shows the grid's current row, whether the user clicked it or moved to it with
// the keyboard; the print step and the accessory button read the row and the panel together.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "ArchivioPiastre.h"
#include "ConfigurazioniPiastre.h"
#include "PosizionePiastre.h"
#include "plate/rating/forms/FinestraRisultatiPiastre.h"

class QLabel;
class QToolButton;

namespace offers {
class ClsAccessori;
}
namespace platform {
struct AppContext;
}
namespace shell {
class Griglia;
class RegistroAperture;
}  // namespace shell

namespace piastre {

class DisegnoModello;

class DatiPiastre : public QDialog, public FinestraRisultatiPiastre {
    Q_OBJECT

public:
    /** Builds the window and runs its load step: translation, row selection of the (empty) grid,
     *  a new current accessory selection. `formIngresso` is the input form whose controls the
     *  print step reads; it is also the window's parent. */
    DatiPiastre(platform::AppContext& ctx, ProdottoPiastre prodotto, QWidget* formIngresso = nullptr);
    /** The unload step: closes the plate database and releases the window's accessory selection. */
    ~DatiPiastre() override;

    const ConfigurazionePiastre& configurazione() const { return m_conf; }
    shell::Griglia& grModelli() override { return *m_grid; }
    QWidget* formIngresso() const { return m_formIngresso; }

    /** Pincipale.impostaGriglia for this window: column widths from the title labels. */
    void impostaGriglia();
    /** Opens the plate database (initDB_PT, initDB_CP, ... of each window); opening again closes
     *  the connection held before.
     *  A database that cannot be opened leaves the panel empty. */
    void initDB() override;
    /** Opens the database and fills the panel for the grid's current row (the argument, the
     *  caller's row, is not used). */
    void initDati(int riga = 0) override;
    /** The grid texts of a run: one row per list, the grid's text colour (0 black, 255 red). */
    void riempi(const std::vector<QStringList>& righe, int colore = 0);
    /** Copies every row of the grid to the clipboard (cells by tabs, rows by carriage returns). */
    void copiaGrid();

    /** Set by the standard runs of the condenser, desuperheater and water/water forms; nothing
     *  reads it. */
    bool CalcStandard = false;
    void setCalcStandard(bool valore) override { CalcStandard = valore; }

    /** The row the panel shows, -1 before the first fill. */
    int rigaPannello() const { return m_rigaPannello; }
    /** Text of panel box txtFT_i (empty for a box the window does not have). */
    QString casella(int i) const;
    ArchivioPiastre& archivio() { return m_archivio; }
    /** The window's accessory selection (the run's current one while the window is shown). */
    const std::shared_ptr<offers::ClsAccessori>& accessori() const { return m_accessori; }
    DisegnoModello& OLE1() const { return *m_disegno; }

    // Handlers of the window's controls.
    void grModelli_Click();
    void cmdCopia_Click() { copiaGrid(); }
    void cmdAccessori_Click();
    void cmdStampa_Click();
    void mEsci_Click();

    /** Refills the panel when the grid's current row is not the one it shows. */
    void allineaPannello();
    /** The named columns of the position row for the grid's current row (print step). */
    ValoriPosizione valoriPosizioneCorrente() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void costruisci();
    void costruisciPannello(QWidget* pannelloConnessioni, QWidget* pannelloDimensioni);
    void caricaDatiModello();
    void svuotaPannello();
    QString cella(int riga, int colonna) const;
    /** Makes sure the window has its accessory selection and that it is the run's current one. */
    void attivaAccessori();

    platform::AppContext& m_ctx;
    const ConfigurazionePiastre& m_conf;
    QPointer<QWidget> m_formIngresso;
    ArchivioPiastre m_archivio;
    std::shared_ptr<offers::ClsAccessori> m_accessori;

    shell::Griglia* m_grid = nullptr;
    DisegnoModello* m_disegno = nullptr;
    std::vector<QLabel*> m_caselle;  // txtFT_i by index, nullptr where the window has none
    int m_rigaPannello = -1;
    bool m_pronto = false;  // initDati has run: the panel follows the grid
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

/** Registers the five windows in the run's open-action registry under their names ("DatiPT", ...),
 *  where the plate input forms look them up; the program calls it once at start-up. */
void registraFinestreRisultati(shell::RegistroAperture& registro);

}  // namespace piastre
