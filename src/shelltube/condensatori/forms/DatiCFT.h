#pragma once
// The result window of the shell-and-tube condenser (and desuperheater) selections (design in
// DatiCFT.ui): the accepted models cheapest first, and for the grid's current row the model's
// drawing, connections, volumes, weight and dimensions from the condenser catalogue. Its buttons
// print the row as an offer (kinds "CFT", "CFTM" for the sea-water version), copy the grid, open
// the accessory dialog and close the window.

#include <QDialog>

#include <memory>
#include <vector>

#include "shelltube/condensatori/CondensatoriFT.h"

class QLabel;

namespace Ui {
class DatiCFT;
}
namespace offers {
class ClsAccessori;
}
namespace shell {
class Griglia;
}
namespace famiglia {
class DisegnoModello;
}

namespace shelltube {

class DatiCFT : public QDialog {
    Q_OBJECT

public:
    /** Builds the window and runs its load step: the connection cell of the pass option not
     *  chosen in `formIngresso` is left out ("-", untagged), a new accessory selection, texts. */
    DatiCFT(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* formIngresso);
    ~DatiCFT() override;

    shell::Griglia& grModelli() { return *m_grid; }
    /** The run's grid texts, row 0 current, the panel filled for it. */
    void riempi(const std::vector<QStringList>& righe);
    /** Shows the catalogue data and drawing of the grid's current row. */
    void grModelli_Click();
    /** The cell `indice` of the model panel (txtFT_n). */
    QLabel* cella(int indice) const;
    /** Whether the drawing area shows a drawing. */
    bool haDisegno() const;

    void cmdStampa_Click();
    void cmdCopia_Click();
    void cmdAccessori_Click();

    /** Report file and kinds of a row by its model text: "CFTM" for the "/M" version. */
    static QString selezioneRiga(const QString& modello);
    /** Price-list key of a row: the standard model, followed by "M" for the "/M" version. */
    static QString chiaveListino(const QString& modello, const QString& modelloStd);

private:
    platform::AppContext& m_ctx;
    CondensatoriFT& m_ft;
    QWidget* m_formIngresso;
    std::unique_ptr<Ui::DatiCFT> ui;
    shell::Griglia* m_grid = nullptr;
    famiglia::DisegnoModello* m_disegno = nullptr;
    std::shared_ptr<offers::ClsAccessori> m_accessori;
    std::unique_ptr<dao::Recordset> m_rsDisegni;
};

}  // namespace shelltube
