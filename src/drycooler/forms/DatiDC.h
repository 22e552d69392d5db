#pragma once
// The dry-cooler result window: the candidates of a run in the grid grDC (cheapest first), the
// operating point of the run, and the catalogue data and drawing of the row the user picks; the
// grid copy and the accessories. It reads the air flow, the reverberation and the fluid's name
// back from the input form that loaded it, which stays open beneath it.

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Dao.h"

namespace platform {
struct AppContext;
}
namespace offers {
class ClsAccessori;
}
namespace shell {
class Griglia;
}
namespace Ui {
class DatiDC;
}

namespace drycooler {

class INDryCooler;
struct IngressiSelezioneDC;

class DatiDC : public QDialog {
    Q_OBJECT
public:
    /** Form_Load: the fluid's name, a new accessory selection for the run, the window centred. */
    DatiDC(platform::AppContext& ctx, INDryCooler* formIngresso);
    ~DatiDC() override;

    shell::Griglia& grDC() const;
    Ui::DatiDC* form() const { return ui.get(); }

    /** Opens the drawing table and the price list (a second call opens new handles). */
    void initDB_DC();
    /** The end of a run that kept rows: tables opened, texts translated, the request shown (the
     *  capacity in kW and the flow), the rows in the grid, row 0 shown and selected; then the
     *  window is shown modally. */
    void mostraRisultati(const IngressiSelezioneDC& in, const std::vector<QStringList>& righe);
    /** Shows the grid's current row: catalogue data, reserve, pressure drop, velocity, levels,
     *  model text, reverberation caption, drawing. */
    void mostraModelloDC();
    /** The model text of the current row: grid column 0 and " H" or " V". */
    QString modelloGriglia() const;
    /** The drawing code shown (empty when the drawing table has no row for the model). */
    QString codiceDisegno() const;

    void grDC_Click();
    void cmdCopia_Click();
    void cmdAccessori_Click();
    void mEsci_Click();
    /** Fills the recalculation window for the model shown, rates it once and shows it modally
     *  (attivaRicalcolo); afterwards the grid's current row is selected again. */
    void attivaRicalcolo();
    /** The recalculation window while it is open (tests). */
    class RicDC* ricalcolo() const {
        return m_ricalcolo;
    }

private:
    void chiudiDB();
    void mostraDisegno(const QString& bmp);

    platform::AppContext& m_ctx;
    INDryCooler* m_form;
    std::unique_ptr<Ui::DatiDC> ui;
    std::shared_ptr<offers::ClsAccessori> m_accessori;
    dao::Database m_db, m_dbListino;
    std::unique_ptr<dao::Recordset> m_rsDisegno, m_rsListino;
    class RicDC* m_ricalcolo = nullptr;
};

}  // namespace drycooler
