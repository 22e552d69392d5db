#pragma once
// The evaporator result window: the accepted arrangements cheapest first, the outline drawing
// and the data of the model in the grid's current row, accessories, copy, the technical-data view
// of the velocities (behind the access form) and the print step into a new offer.

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class DatiFT;
}
namespace offers {
class ClsAccessori;
}
namespace platform {
struct AppContext;
}
namespace shell {
class Griglia;
}

namespace shelltube::evaporatori {

class ArchivioEvapFT;
class frmEvaporatoriFTin;

class DatiFT : public QDialog {
    Q_OBJECT

public:
    /** Load step: texts, a new current accessory selection. */
    DatiFT(platform::AppContext& ctx, ArchivioEvapFT& archivio, frmEvaporatoriFTin* form);
    ~DatiFT() override;

    /** Column 3 shows outlet temperatures ("Tw2 [°C]") or flows ("Mw [m³/h]"). */
    void mostraColonnaTw2(bool tw2);
    bool colonnaTw2() const { return m_colonnaTw2; }
    /** The grid from the selection list (already sorted), row 0 current, its model shown. */
    void riempi();
    void cmdDatiVisibile(bool visibile);

    shell::Griglia& grModelli();
    Ui::DatiFT& controlli() { return *ui; }

    void grModelli_Click();
    void cmdStampa_Click();
    void cmdCopia_Click();
    void cmdAccessori_Click();
    void cmdDati_Click();
    void mEsci_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void disegna();

    platform::AppContext& m_ctx;
    ArchivioEvapFT& m_archivio;
    frmEvaporatoriFTin* m_form;
    std::unique_ptr<Ui::DatiFT> ui;
    std::shared_ptr<offers::ClsAccessori> m_accessori;
    bool m_colonnaTw2 = true;
    QLabel* m_disegno = nullptr;
};

}  // namespace shelltube::evaporatori
