#pragma once
// The recalculation window: one chosen dry cooler rated again, live, as the user changes the fluid
// flow, the air and fluid inlet temperatures, the altitude, the fluid, or the fan connection (D
// or Y: the catalogue model with the other letter). Filled and shown by the result window, with
// the run's record (the listening distance, reverberation and air flow of its sound, the outlet it
// was asked) and the result window's catalogue; the change handlers do nothing while it loads. A
// recalculation that cannot be rated says so and shows no values.

#include <QDialog>
#include <QHash>
#include <memory>

#include "drycooler/RicalcoloDC.h"
#include "drycooler/SelezioneDC.h"

namespace platform {
struct AppContext;
}
namespace Ui {
class RicDC;
}
namespace dao {
class Recordset;
}
class QLineEdit;

namespace drycooler {

class DatiDC;

class RicDC : public QDialog {
    Q_OBJECT
public:
    /** Over the result window `dati`, for the run of record `corsa`. */
    RicDC(platform::AppContext& ctx, DatiDC* dati, IngressiSelezioneDC corsa);
    ~RicDC() override;
    Ui::RicDC* form() const { return ui.get(); }

    /** The result window's filling (attivaRicalcolo, steps 3 to 6 but the showing): the model
     *  text, the conditions of the selection (its altitude included), the fluid list, the sound
     *  level, one rating, the connection option of the model's letter (both disabled without
     *  one), the texts. `dallaCorsa`: the request of the run the result window lists, whose
     *  numbers are rated, whatever digits the boxes show, until a box is typed into; otherwise
     *  the result window's panel as loaded (a stored offer) and the record's altitude. */
    void riempi(bool dallaCorsa = false);
    /** A stored recalculation offer's position into the boxes and results, as it was offered;
     *  its numbers are what a new print of it stores until the user changes an input. */
    void caricaPosizione(const dao::Recordset& pos);
    /** The box and list handlers (nothing while the window loads). */
    void cambio();
    /** The connection options' handler. */
    void CollegamentoVent_Click(int indice);
    /** The print button (stampaRicalcolo): the model shown, at the conditions shown, becomes a new
     *  offer of its own kind, priced as a run would list that model; once it is written the window
     *  closes and the data sheet follows at once. False when no offer was written. */
    bool stampaRicalcolo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    /** The typed boxes read by the shared typed-number check, each with its quantity: false, with
     *  the refusal naming the first bad box in `rifiuto`, when one holds no number or one outside
     *  what its quantity can be. */
    bool ingressi(IngressiRicalcoloDC* in, QString* rifiuto) const;
    /** A recalculation that shows nothing: the results cleared, no print, `motivo` said. */
    void nessunRisultato(const QString& motivo);
    void ricalcola();
    void aggiornaModello();

    platform::AppContext& m_ctx;
    DatiDC* m_dati;
    IngressiSelezioneDC m_corsa;
    std::unique_ptr<Ui::RicDC> ui;
    RicalcoloDC m_ricalcolo;
    bool m_caricamento = true;
    /** The number a box was filled with, while the box shows the text it was filled with. */
    void semina(QLineEdit* casella, double valore, const QString& testo);
    double m_uscita = 0;      // fluid outlet of the last rating (or the required one), degC
    QString m_testoFallito;  // the window's own "cannot be rated" text
    struct Seme {
        QString testo;
        double valore = 0;
    };
    QHash<const QLineEdit*, Seme> m_semi;
    // What a print offers: the inputs and results of the last rating shown (or of the offer loaded).
    IngressiRicalcoloDC m_offertoIn;
    RisultatoRicalcoloDC m_offerto;
};

}  // namespace drycooler
