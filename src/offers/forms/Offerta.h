#pragma once
// The offer window "GESTORE OFFERTE": the modal dialog the print step of a result window shows
// once it has numbered a new offer and put in its prices. The user types the customer block,
// quantity, discount and transport, sees the amount, may take the customer from the registry or
// store it there, may edit the company data, and chooses the output. An output button or the print
// button stores the window's values in the offer's Offerte row (within the offer's pending
// writes, see offers::confermaOfferta), hides the window and leaves the outcome (ARKOFF::
// esitoOfferta) and the output mode (ARKOFF::modoStampa) for the print step.
//
// Prices travel as numbers: the window keeps the list prices it is given and the net price it
// computes, and stores those, never the texts it shows (which carry the regional grouping). The
// quantity (whole, at least 1), discount (0-100 %) and transport (not negative) are read as typed,
// with either decimal separator (shell/NumeriDigitati.h); a box that holds no such number is named
// in a message and the offer is not stored until it is corrected. An empty or 0 quantity becomes
// "1", selected, so that the next key typed replaces it; the transport is written "#,##0" when it
// loses the focus and when the window becomes active, so the amount, the stored offer and the data
// sheet carry the one figure the box shows.
//
// The window is created once per run and afterwards only hidden (istanza()): a new offer finds the
// customer block, quantity, transport and reference of the previous offer of the run, and the
// date of the first use; the print step gives it a new number, discount and prices.
//
// The print step:
//     auto& f = offers::Offerta::istanza(ctx);
//     f.impostaCodice(codice); f.impostaSconto(scontoDefault); f.impostaPrezzi(listino, przMak);
//     if (f.mostra() > offers::OffertaAbbandonata) { ... offers::confermaOfferta(...) ... }

#include "offers/Anagrafe.h"
#include "offers/Arkoff.h"
#include "shell/Importo.h"
#include "shell/NumeriDigitati.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace offers {

class Offerta : public QDialog {
    Q_OBJECT
public:
    /** The run's offer window, created at its first use. */
    static Offerta& istanza(platform::AppContext& ctx);

    explicit Offerta(platform::AppContext& ctx, QWidget* parent = nullptr);
    ~Offerta() override;

    // What the print step fills in before showing the window.
    /** The number of a new offer (box `Codice`, pattern "0"); also sets ARKOFF::codiceOfferta.
     *  The other boxes keep what the previous offer of the run left in them. */
    void impostaCodice(qint32 codice);
    /** The discount in percent (box `Sconto`, pattern "0.00"). */
    void impostaSconto(float sconto);
    /** The list price of one unit with accessories and of the product alone (shown in the hidden
     *  `TotaleListino` and `PrzMak`), each to the cent. */
    void impostaPrezzi(double totaleListino, double przMak);

    /** Shows the window modally and returns the outcome: -1 left, 0 an output button, 1 the print
     *  button; on 0 and 1 the Offerte row numbered ARKOFF::codiceOfferta holds the window's values. */
    int mostra();

    /** Amount of the offer: net price × quantity + transport, exact to the cent; 0 while a box
     *  holds no sound number. */
    shell::Importo getImportoTot() const;

    // What the print step reads afterwards (the values stored in the offer), in currency units.
    double sconto() const;
    double totaleNetto() const;
    double totaleListino() const { return m_listino.valore(); }
    double prezzoProdotto() const { return m_prezzoProdotto.valore(); }
    Cliente cliente() const;

    /** The activation step: translation, the word-processor button, transport and amounts. Runs
     *  when the window is shown and again when a window opened from it closes. */
    void attiva();

protected:
    void reject() override;  // Esc leaves like the exit button
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;  // sized for the screen's fonts as it shows

private:
    /** The window's fixed size for its texts as they are now, centred on the screen. */
    void adattaDimensioni();
    void costruisci();
    void scontoCambiato();
    void quantitaCambiata();
    void trasportoLasciato();
    void aggiornaImporto();
    /** The amount while every condition box holds a sound number. */
    std::optional<shell::Importo> importo() const;
    void codiceCambiato();
    void uscita(int indice);  // output button i, -1 for the print button
    bool salvaOfferta(int esito);
    void esci();
    void datiAziendali();
    void apriAnagrafe();
    void registraCliente();
    void impostaCliente(const Cliente& c);
    shell::Grandezza grandezza(const QLineEdit* casella) const;
    /** Writes `valore` into a condition box with `pattern` ("0.00", "#,##0", whose places it is
     *  rounded to) and keeps the number beside the text, so that the box reads as that number
     *  while it shows the text, never by reading the formatted text again. */
    void scriviNumero(QLineEdit* casella, double valore, int decimali, const QString& pattern);
    /** The number in one of the three condition boxes: the one the window wrote while its text is
     *  still there, else the text as typed; an empty discount or transport is 0, an empty
     *  quantity is no number. */
    shell::EsitoCasella lettura(const QLineEdit* casella, double* valore) const;
    /** The first condition box that holds no sound number is named in a message and gets the
     *  focus; false then. */
    bool controllaCondizioni();

    platform::AppContext& m_ctx;
    QLineEdit* m_codice = nullptr;
    QLineEdit* m_data = nullptr;
    QLineEdit* m_ragioneSociale = nullptr;
    QLineEdit* m_indirizzo = nullptr;
    QLineEdit* m_citta = nullptr;
    QLineEdit* m_attenzione = nullptr;
    QLineEdit* m_riferimento = nullptr;
    QLineEdit* m_molt = nullptr;
    QLineEdit* m_sconto = nullptr;
    QLineEdit* m_trasporto = nullptr;
    QLabel* m_totaleListino = nullptr;
    QLabel* m_przMak = nullptr;
    QLabel* m_totaleNetto = nullptr;
    QLabel* m_importoTotale = nullptr;
    QToolButton* m_anteprima[3] = {};
    QLabel* m_apriAnag = nullptr;
    QLabel* m_salvaAnag = nullptr;
    QLabel* m_nomeMolt = nullptr;  // the captions that name the condition boxes in a message
    QLabel* m_nomeSconto = nullptr;
    QLabel* m_nomeTrasporto = nullptr;
    shell::Importo m_listino;         // list price of one unit with accessories
    shell::Importo m_prezzoProdotto;  // list price of the product alone
    std::optional<shell::Importo> m_netto;  // net price of one unit, rounded by the price rule; none while the discount is unsound
    /** A number the window wrote into a condition box and the text it wrote (scriviNumero). */
    struct NumeroScritto {
        const QLineEdit* casella;
        QString testo;
        double valore;
    };
    std::vector<NumeroScritto> m_scritti;
};

}  // namespace offers
