#pragma once
// The dry-cooler input form and the family's entry. apriSelezioneDC opens the catalogue and the
// fluid database and shows the form modally; its load step fills the fluid list and the margin and
// translates it. Its calculate button checks the inputs, keeps them in the row 0 of AppDc, runs
// the selection and hands the list to the result window registered as "DatiDC", or says why
// nothing was found.

#include "famiglia/forms/FormSelezione.h"

#include <memory>

#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"

namespace platform {
struct AppContext;
}
namespace Ui {
class INDryCooler;
}
namespace dao {
class Recordset;
}

namespace drycooler {

class INDryCooler : public famiglia::FormSelezione {
    Q_OBJECT
public:
    /** Builds the form on the open catalogue `archivio`; the fluid tables must be open. Its load
     *  step: fluids of the language (position 7, the 19th removed when shown), margin " 5", the
     *  texts translated, the main window's colour, centred. */
    INDryCooler(platform::AppContext& ctx, ArchivioDC& archivio, QWidget* parent = nullptr);
    ~INDryCooler() override;

    /** The calculate button's run (Calcolo). */
    void Calcolo();

    /** What the last run was asked (capacity in W, flow, conditions), as its record. */
    const IngressiSelezioneDC& richiesta() const { return m_richiesta; }
    /** The boxes, lists and options as they stand, as the run's record (the numbers as the boxes
     *  read; capacity in W, the flow 0 when a capacity is typed). */
    IngressiSelezioneDC ingressi() const;
    /** A stored position into the form: its tagged controls and the air flow of the installation. */
    void caricaPosizione(const dao::Recordset& pos);
    ArchivioDC& archivio() const { return m_archivio; }
    Ui::INDryCooler* form() const { return ui.get(); }

    /** The sound correction of the run (the distance table of the family, the form's
     *  reverberation, distance and air flow); replaced in tests. */
    CorrezioneSonoraDC correzione;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool orizzontale() const;
    bool riverbero() const;
    void chkTipo_Click(int i);
    void disegnoTipi();
    /** False after a message naming the first box left empty that must hold a number. */
    bool caselleRiempite();

    ArchivioDC& m_archivio;
    std::unique_ptr<Ui::INDryCooler> ui;
    IngressiSelezioneDC m_richiesta;
    bool m_tipiInCorso = false;
};

/** Opens the catalogue and the fluid database for the family's windows; a database that cannot
 *  be opened is a message box naming the file, and nothing stays open (false). */
bool apriArchiviDC(platform::AppContext& ctx, ArchivioDC& archivio);

/** The family's entry (main window, family 3): opens the databases, shows the form, closes them.
 *  A catalogue or fluid database that cannot be opened is a message box naming the file. */
void apriSelezioneDC(platform::AppContext& ctx, QWidget* parent);

}  // namespace drycooler
