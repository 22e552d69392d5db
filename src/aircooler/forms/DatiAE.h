#pragma once
// The unit-air-cooler result window: the models a selection kept, cheapest first; the chosen
// model's connections, internal volume, weights and drawing; accessories, copy of the grid, and
// print, which turns the chosen row into a new offer with its position and shows or exports the
// data sheet "7_AE.rpt".

#include "platform/Dao.h"

#include "aircooler/Aeroevap.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;

namespace Ui {
class DatiAE;
}

namespace offers {
class ClsAccessori;
}

namespace shell {
class Griglia;
}

namespace aeroevap {

class AeroEvaporatori;

/** Loads the icons of the family's windows (once). */
void initRisorse();

/** Draws a picture of the archive (SVG or any format Qt reads) into a label, on white. */
void mostraImmagineAE(QLabel* l, const QByteArray& dati);

class DatiAE : public QDialog {
    Q_OBJECT

public:
    /** The load step: translation, a new current accessory selection. `form` is the input form
     *  whose controls the print step stores; it is also the window's parent. */
    DatiAE(platform::AppContext& ctx, AeroEvaporatori* form);
    /** The unload step: closes the archives and releases the accessory selection. */
    ~DatiAE() override;

    /** Opens the catalogue (drawings) and the price list. */
    void initDB_AE();
    /** The grid texts of a run, laid out by the title labels, row 0 current and shown. */
    void riempi(const std::vector<RigaGriglia>& righe);

    shell::Griglia& grModelli() const;
    /** Text of panel box txtFT_i (empty for a box the window does not have). */
    QString casella(int i) const;
    QString lbModello() const;
    /** Whether the drawing area shows a drawing. */
    bool haDisegno() const { return !m_disegno.isEmpty(); }

    // Handlers of the window's controls.
    void grModelli_Click();
    void cmdAccessori_Click();
    void cmdCopia_Click();
    /** The print button; true when an offer was written and its report is on its way. */
    bool cmdStampa_Click();
    void mEsci_Click() { accept(); }

private:
    void chiudiDB();

    platform::AppContext& m_ctx;
    AeroEvaporatori* m_form;
    std::unique_ptr<Ui::DatiAE> m_ui;
    std::shared_ptr<offers::ClsAccessori> m_accessori;
    dao::Database m_dbAE;
    dao::Database m_dbListino;
    QByteArray m_disegno;
    QString m_codiceDisegno;
};

}  // namespace aeroevap
