#pragma once
// The archived-offer list "OFFERTE ARCHIVIATE": the archived offers of the shell-and-tube, axial
// condenser, dry-cooler and unit-air-cooler families (no plate offer: the plate boxes list nothing)
// in the grid grOff (number, customer, model, discount, amount), filtered by the family boxes
// tipo_0 .. tipo_11, with the picture buttons Apri (re-open the offer in its family's input form),
// Anteprima (its data sheet again, in the output mode chosen last), Elimina (delete it, once the
// user has confirmed) and Annulla (close).
//
// The grid is a view on ModelloOfferte: it asks only for the cells it shows, so the list opens and
// refills as fast with tens of thousands of offers as with a few. The offer databases are open for
// the whole time the window is shown (apriListaOfferte opens and closes them); the list reads and
// deletes through the operation's connection.

#include <QDialog>
#include <array>
#include <functional>

#include "offers/lista/ListaOfferte.h"
#include "platform/AppContext.h"

class QCheckBox;
class QLabel;
class QTableView;
class QToolButton;

namespace shell {
class RegistroAperture;
}  // namespace shell

namespace offers {

class ListaOff : public QDialog {
    Q_OBJECT
public:
    /** Shows the data sheet of archived offer `numero`: prepares the print tables of the offer and
     *  produces its report in the current output mode, modal over `parent`. */
    using SchedaOfferta = std::function<void(platform::AppContext& ctx, qint32 numero, QWidget* parent)>;

    /** Loads the window: builds it with every family box set, translates it into the run's
     *  language and centres it on the screen. */
    explicit ListaOff(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~ListaOff() override;

    QTableView& grOff() { return *m_griglia; }
    ModelloOfferte& modello() { return *m_modello; }
    /** The selected row (the current row, highlighted whole); -1 when the list is empty. */
    int rigaCorrente() const;
    /** Selects row `riga` whole and scrolls it into sight; nothing when the list has no such row. */
    void selezionaRiga(int riga);
    /** Whether the selected row is shown highlighted: off once the only row was deleted, until the
     *  window is opened again. */
    bool evidenziazione() const { return m_evidenzia; }
    /** The state of the family boxes. */
    FiltroFamiglie filtro() const;
    /** What the data-sheet button runs: schedaOffertaArchiviata unless replaced. */
    void setSchedaOfferta(SchedaOfferta scheda) { m_scheda = std::move(scheda); }

    /** Re-opens offer `numero` with the family routine `routine` (ListaOff.apriFT ...), the input
     *  form shown when `apriScheda` is true; false when no family registered the routine. */
    bool apriOfferta(const QString& routine, qint32 numero, bool apriScheda);

    // Events of the window's controls, public so that tests drive them as the user does.
    void tipo_Click();
    void grOff_Click();
    void Apri_Click();
    void Anteprima_Click();
    void Elimina_Click();
    void Annulla_Click();

protected:
    bool event(QEvent* e) override;

private:
    void costruisci();
    /** The offer number of the current row, none when the list is empty. */
    std::optional<qint32> numeroRigaCorrente() const;
    void impostaEvidenziazione(bool on);

    platform::AppContext& m_ctx;
    ModelloOfferte* m_modello = nullptr;
    QTableView* m_griglia = nullptr;
    bool m_evidenzia = true;
    std::array<QCheckBox*, kNumeroFamiglie> m_tipo{};
    QToolButton* m_apri = nullptr;
    SchedaOfferta m_scheda;
    int m_larghezza = 0;  // the window's width, twips: the design's, and what the customer column adds
};

/** ARKOFF.caricaListaOfferte: lays out the columns of the grid from the title labels Titolo_0 ..
 *  Titolo_4 (width less 15 twips; columns 3 and 4 right-aligned), lists the offers that the family
 *  boxes of `lista` list, and selects the row of the offer written last (ARKOFF.codiceOfferta),
 *  else the first. Needs apriDBOfferte; throws dao::DaoError when the offers cannot be read. */
void caricaListaOfferte(platform::AppContext& ctx, ListaOff& lista);

/** The data sheet of an archived offer through the printing module: rewrites the print tables for
 *  the offer (with its stored accessories and price) and produces its report in the output mode
 *  chosen last in the run (viewer modal over `parent`, or the word-processor or PDF file). The
 *  printing module tells every failure itself. */
void schedaOffertaArchiviata(platform::AppContext& ctx, qint32 numero, QWidget* parent);

/** The offers button of the main window: under the busy pointer opens the offer databases, fills
 *  the list and shows it modally over `parent`; closes the offer databases when the list has
 *  closed. An offers database that cannot be opened or read is told and shows no list. */
void apriListaOfferte(platform::AppContext& ctx, QWidget* parent);

/** Registers apriListaOfferte under the name the main window's offers button opens ("ListaOff"). */
void registraListaOfferte(shell::RegistroAperture& registro);

}  // namespace offers
