#pragma once
// The offer window "GESTORE OFFERTE": the modal dialog the print step of a result window shows
// once it has numbered a new offer and put in its prices. The user types the customer block,
// quantity, discount and transport, sees the amount, may take the customer from the registry or
// store it there, may edit the company data, and chooses the output. An output button or the print
// button stores the window's tagged controls in the offer's Offerte row (within the offer's pending
// writes, see offers::confermaOfferta), hides the window and leaves the outcome (ARKOFF::
// esitoOfferta) and the output mode (ARKOFF::modoStampa) for the print step.
//
// The window is created once per run and afterwards only hidden (istanza()): the customer block,
// quantity, transport and reference carry over to the next offer, the date is the day of the first
// use.
//
// The print step:
//     auto& f = offers::Offerta::istanza(ctx);
//     f.impostaCodice(codice); f.impostaSconto(scontoDefault); f.impostaPrezzi(listino, przMak);
//     if (f.mostra() > offers::OffertaAbbandonata) { ... offers::confermaOfferta(...) ... }

#include "offers/Anagrafe.h"
#include "offers/Arkoff.h"

#include <QDialog>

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
    /** The offer number (box `Codice`, pattern "0"); also sets ARKOFF::codiceOfferta. */
    void impostaCodice(qint32 codice);
    /** The discount in percent (box `Sconto`, pattern "0.00"). */
    void impostaSconto(float sconto);
    /** Captions of the hidden `TotaleListino` (product and accessories) and `PrzMak` (product). */
    void impostaPrezzi(const QString& totaleListino, const QString& przMak);

    /** Shows the window modally and returns the outcome: -1 left, 0 an output button, 1 the print
     *  button; on 0 and 1 the Offerte row numbered ARKOFF::codiceOfferta holds the window's values. */
    int mostra();

    /** Amount of the offer: net price × quantity + transport (single precision). */
    float getImportoTot() const;

    // What the print step reads afterwards.
    QString testoSconto() const;
    QString testoTotaleNetto() const;
    QString testoTotaleListino() const;
    QString testoPrzMak() const;
    Cliente cliente() const;

    /** The activation step: translation, the word-processor button, transport and amounts. Runs
     *  when the window is shown and again when a window opened from it closes. */
    void attiva();

protected:
    void reject() override;  // Esc leaves like the exit button
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisci();
    void scontoCambiato();
    void quantitaCambiata();
    void aggiornaImporto();
    void codiceCambiato();
    void uscita(int indice);  // output button i, -1 for the print button
    bool salvaOfferta(int esito);
    void esci();
    void datiAziendali();
    void apriAnagrafe();
    void registraCliente();
    void impostaCliente(const Cliente& c);
    float valore(const QWidget* controllo) const;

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
};

}  // namespace offers
