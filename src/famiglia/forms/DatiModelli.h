#pragma once
// The result-window base every family's result windows derive from, built from DatiModelli.ui:
// the drawing area of the model, the result grid "grModelli" under its title labels "Titolo_i",
// the slot "pannelloModello" where a family sets up its own model panel (its own .ui), the button
// strip (print, copy, accessories, exit) and the report timer "Timer1" of the print step. What
// tells the windows apart is data (famiglia/ConfigurazioneRisultati.h); what a family adds is its
// panel and the few hooks below.
//
// A family's window, in short:
//     class DatiX : public famiglia::DatiModelli {
//         DatiX(ctx, QWidget* inputForm) : DatiModelli(ctx, configurazioneX(), inputForm) {
//             pannello.setupUi(pannelloModello());   // the family's own .ui
//             caricaFinestra();                      // load step: translation, accessories
//         }
//         void mostraModello(int riga) override { ... fill the panel for grid row `riga` ... }
//         std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override {
//             return colonnePosizioneX(m_ingressi, rigaScelta(), catalogo);  // logic: PosizioneX.cpp
//         }
//     };
// The base owns the buttons: a family changes what they do through the hooks below (a check
// before the print, the copy's last column, what follows the accessory dialog), never by
// reconnecting a button. The print writes the offer position itself (scriviPosizioneOfferta):
// the family gives its named columns only.
//
// The input forms reach the windows through the run's open-action registry and drive them through
// FinestraRisultati (ConsegnaFinestra.h). The panel always shows the grid's current row, whether
// the user clicked it or moved to it with the keyboard; the print step and the accessory button
// read the row and the panel together.

#include "ConsegnaFinestra.h"

#include "famiglia/ConfigurazioneRisultati.h"
#include "famiglia/Posizione.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QTimer;

namespace offers {
class ClsAccessori;
class frmAccessori;
struct ScritturaOfferta;
}  // namespace offers
namespace stampa {
struct ConfigStampa;
}

namespace Ui {
class DatiModelli;
}

namespace famiglia {

class DisegnoModello;

/** The look of the result windows, for the families' panels: navy title labels, red captions. */
inline constexpr const char* kBluTitoli = "#17326b";
inline constexpr const char* kRossoDidascalie = "#a32a2a";
/** A caption label: white text on `sfondo`, centred, wrapped; `chiave` is its text key. */
QLabel* etichetta(QWidget* parent, const QString& nome, const QString& testo, const QString& chiave, const char* sfondo,
                  bool grassetto);
/** A light panel frame of the result windows (named `nome`, styled). */
void stilePannello(QFrame* f);

class DatiModelli : public QDialog, public FinestraRisultati {
    Q_OBJECT

public:
    /** Builds the window from its design and configuration. `formIngresso` is the input form
     *  whose controls the print step reads; it is also the window's parent. The configuration
     *  must outlive the window. */
    DatiModelli(platform::AppContext& ctx, const ConfigurazioneRisultati& conf, QWidget* formIngresso = nullptr);
    /** The unload step: releases the window's accessory selection. */
    ~DatiModelli() override;

    const ConfigurazioneRisultati& configurazioneRisultati() const { return m_conf; }
    shell::Griglia& grModelli() override;
    const shell::Griglia& grModelli() const;
    QWidget* formIngresso() const { return m_formIngresso; }
    /** The slot of the family's model panel. */
    QWidget* pannelloModello() const;
    DisegnoModello& OLE1() const;

    /** Column widths from the title labels (shell::impostaGriglia). */
    void impostaGriglia();
    /** Opens the family's model database; the base has none. */
    void initDB() override {}
    /** Opens the database and fills the panel for the grid's current row (the argument, the
     *  caller's row, is not used). */
    void initDati(int riga = 0) override;
    /** The grid texts of a run: one row per list, the grid's text colour (0 black, 255 red). */
    void riempi(const std::vector<QStringList>& righe, int colore = 0);
    /** Copies every row of the grid to the clipboard (cells by tabs, rows by carriage returns), the
     *  columns up to ultimaColonnaCopiata(). */
    void copiaGrid();

    /** The input form's tagged controls as the run handed its list over. */
    void impostaFotoIngresso(shell::FotoForm foto) override { m_fotoIngresso = std::move(foto); }
    const shell::FotoForm& fotoIngresso() const { return m_fotoIngresso; }

    /** Set by the standard runs; nothing in the window reads it. */
    bool CalcStandard = false;
    void setCalcStandard(bool valore) override { CalcStandard = valore; }

    /** The row the panel shows, -1 before the first fill. */
    int rigaPannello() const { return m_rigaPannello; }
    /** The text of a grid cell (empty outside the grid). */
    QString cella(int riga, int colonna) const;
    /** The window's accessory selection (the run's current one while the window is shown). */
    const std::shared_ptr<offers::ClsAccessori>& accessori() const { return m_accessori; }

    // Handlers of the window's controls.
    void grModelli_Click();
    void cmdCopia_Click() { copiaGrid(); }
    void cmdAccessori_Click();
    void cmdStampa_Click();
    void mEsci_Click();

    /** Refills the panel when the grid's current row is not the one it shows. */
    void allineaPannello();

protected:
    /** The load step, once the family has set up its panel: the window's texts, the (empty)
     *  grid's row, a new current accessory selection. */
    void caricaFinestra();

    /** Fills the family's panel (and drawing) for grid row `riga`, whose model cell is not empty. */
    virtual void mostraModello(int riga) = 0;
    /** Base code of the accessory dialog for the current selection row: series, blank, model. */
    virtual QString baseAccessori() const;
    /** Base code the print step gives the accessory dialog: the accessory dialog's base unless
     *  the family's print names the model otherwise. */
    virtual QString codiceBase() const;
    /** The family's named columns of the offer position for the grid's current row (the run's
     *  list's CurIndex is that row): from the run's record, the chosen row and the model's
     *  catalogue row, a column a tagged control names too declared ColonnaPosizione::sopraControlli.
     *  Nothing when no position can be made (no run, a model missing from the catalogue). */
    virtual std::optional<ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) = 0;
    /** What the family writes of the offer besides its position row, in the same transaction, once
     *  the row is written (rows of a table of its own). False when a write failed. */
    virtual bool scriviTabelleOfferta(offers::ScritturaOfferta&) { return true; }
    /** A check of the print button before the print step, after the base's own (a grid with rows,
     *  motivoSenzaOfferta): false when it has told the user why no offer is made. */
    virtual bool stampaPossibile() { return true; }
    /** The last grid column the copy button copies (from 0). */
    virtual int ultimaColonnaCopiata() const;
    /** What follows the accessory dialog once it has closed (`dialogo` is still there): a family
     *  that shows the model code with the accessories' suffixes takes it here. */
    virtual void accessoriScelti(offers::frmAccessori& dialogo) { Q_UNUSED(dialogo); }
    /** The print step's values for the grid's current row, set from the configuration: a family
     *  whose rows differ in kind or price key adjusts them here. */
    virtual void adattaStampa(stampa::ConfigStampa&) {}
    /** Why no offer can be made from the window (its model archive cannot be read, so neither could
     *  the data sheet): the text the print button shows instead of writing an offer; empty when
     *  nothing stands in the way. */
    virtual QString motivoSenzaOfferta() const { return {}; }

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    platform::AppContext& m_ctx;

private:
    /** The print step's write of the position row (ScritturaPosizione.h): the input form's tagged
     *  controls as the run handed its list over, the window's own where the configuration stores
     *  them (controlliFinestra), the family's named columns (colonnePosizione); then the family's
     *  other tables of the offer (scriviTabelleOfferta). */
    bool scriviPosizioneOfferta(offers::ScritturaOfferta& s);
    void posizionaTitoli();
    void caricaDatiModello();
    /** Makes sure the window has its accessory selection and that it is the run's current one. */
    void attivaAccessori();

    std::unique_ptr<Ui::DatiModelli> ui;
    const ConfigurazioneRisultati& m_conf;
    QPointer<QWidget> m_formIngresso;
    shell::FotoForm m_fotoIngresso;
    std::shared_ptr<offers::ClsAccessori> m_accessori;
    QTimer* m_timer = nullptr;
    int m_rigaPannello = -1;
    bool m_pronto = false;  // initDati has run: the panel follows the grid
};

}  // namespace famiglia
