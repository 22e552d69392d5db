#pragma once
// The unit-air-cooler result window on the family result-window base: the models a selection kept,
// cheapest first; the chosen model's connections, internal volume, weights and drawing, with the
// series code in the drawing's corner; accessories, copy of the grid, and print, which turns the
// chosen row into a new offer with its position and shows or exports the data sheet "7_AE.rpt".

#include "famiglia/forms/DatiModelli.h"

#include "aircooler/Aeroevap.h"
#include "aircooler/CalcoloAE.h"
#include "famiglia/Corsa.h"
#include "platform/Dao.h"

#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class PannelloAE;
}

namespace aircooler {

/** Loads the icons of the family's windows (once). */
void initRisorse();

class DatiAE : public famiglia::DatiModelli, public famiglia::RiceveIngressiDi<IngressiAE> {
    Q_OBJECT

public:
    /** The load step: the window translated, with a new current accessory selection. `form` is
     *  the input form, the window's parent, whose tagged controls the run hands over. */
    DatiAE(platform::AppContext& ctx, QWidget* form);
    /** The unload step: closes the archives. */
    ~DatiAE() override;

    /** Opens the catalogue (models and drawings) and the price list. */
    void initDB() override;
    void initDB_AE() { initDB(); }

    /** Text of panel box txtFT_i (empty for a box the window does not have). */
    QString casella(int i) const;
    QString lbModello() const;

    /** The inputs of the run whose list the window shows: the offer's kind (AE, AEBRINE, AENH3,
     *  by the run's catalogue) and its position are made from them. */
    void impostaIngressi(const IngressiAE& ingressi) override { m_ingressi = ingressi; }
    const std::optional<IngressiAE>& ingressi() const { return m_ingressi; }

protected:
    /** The print: refused with a message when the chosen model has no price row (no offer window,
     *  nothing written), and never without the run's inputs. */
    bool stampaPossibile() override;
    void mostraModello(int riga) override;
    QString baseAccessori() const override;
    void adattaStampa(stampa::ConfigStampa& c) override;
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;

private:
    void chiudiDB();

    std::optional<IngressiAE> m_ingressi;
    std::unique_ptr<Ui::PannelloAE> m_pannello;
    QLabel* m_lbModello = nullptr;
    dao::Database m_dbAE;
    dao::Database m_dbListino;
    QString m_codiceDisegno;
};

}  // namespace aircooler
