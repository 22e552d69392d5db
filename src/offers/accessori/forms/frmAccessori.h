#pragma once
// The accessory dialog: the accessories of the selection row under the result grid's cursor as a
// check list, chosen under the one-per-category rule (locked accessories cannot be changed), with
// the unit price of the clicked accessory, the total of the chosen ones and the model code
// followed by the suffixes of the chosen accessories. It works on the run's current accessory
// selection (AppContext::objAccessori) and the current row of the selection list.
//
// A result window's accessory button:
//     frmAccessori dlg(ctx, this);
//     dlg.modBase = serie + " " + modello + "-" + piastre;   // the window's base code
//     dlg.Inizio();
//     dlg.exec();
// Its print step does the same without exec() and takes dlg.lbModelloText() as the model code.

#include <QDialog>
#include <QString>

#include <memory>

class QListWidgetItem;

namespace platform {
struct AppContext;
}

namespace Ui {
class frmAccessori;
}

namespace offers {

class ClsAccessori;

class frmAccessori : public QDialog {
    Q_OBJECT

public:
    /** Builds and translates the window (its load step). */
    explicit frmAccessori(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~frmAccessori() override;

    QString modBase;  // base model code, set by the caller before Inizio
    QString serie;    // series and model of the last Inizio (taken from the selection row)
    QString Modello;

    /** Fills the list for the selection row clsSel.CurIndex (nothing when it is negative) and
     *  refreshes the model label; does not show the window. Creates the current accessory
     *  selection when the run has none. */
    void Inizio();

    /** The caption of lbModello: modBase followed by the suffixes of the chosen accessories. */
    QString lbModelloText() const;

private:
    void lstAccessori_ItemCheck(QListWidgetItem* item);
    void lstAccessori_Click(int riga);
    void cmdConferma_Click();
    void cmdAnnulla_Click();

    ClsAccessori& accessori();
    /** Sets every mark to its record's chosen flag without raising ItemCheck. */
    void allineaSegni();
    void adattaLista();

    platform::AppContext& m_ctx;
    std::unique_ptr<Ui::frmAccessori> ui;
    bool m_pronto = false;  // true when check events come from the user
};

}  // namespace offers
