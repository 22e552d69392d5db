#pragma once
// The dry-cooler input form and the family's entry. apriSelezioneDC opens the catalogue and the
// fluid database, prepares the form (fluid list, margin, result grid, texts, the main window's
// colour) and shows it modally; its calculate button checks the inputs, keeps them in the row 0 of
// AppDc, runs the selection and shows the result window DatiDC, or says why nothing was found.

#include <QDialog>
#include <memory>

#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"

namespace platform {
struct AppContext;
}
namespace shell {
class RegistroAperture;
}
namespace Ui {
class INDryCooler;
}

namespace drycooler {

class DatiDC;

class INDryCooler : public QDialog {
    Q_OBJECT
public:
    /** Builds the form on the open catalogue `archivio` (its load step: centred). */
    INDryCooler(platform::AppContext& ctx, ArchivioDC& archivio, QWidget* parent = nullptr);
    ~INDryCooler() override;

    /** The entry's preparation: fluids of the language (position 7, the 19th removed), margin
     *  " 5", the result window loaded with its grid laid out, the texts translated. */
    void prepara();
    /** The calculate button's run (Calcolo). */
    void Calcolo();

    /** The result window (loaded by prepara). */
    DatiDC* risultati() const { return m_dati.get(); }
    ArchivioDC& archivio() const { return m_archivio; }
    Ui::INDryCooler* form() const { return ui.get(); }

    // What the result window reads back from the form.
    QString nomeFluido() const;
    bool orizzontale() const;
    bool riverbero() const;

    /** The sound correction of the run (the distance table of the family, the form's
     *  reverberation, distance and air flow); replaced in tests. */
    CorrezioneSonoraDC correzione;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void chkTipo_Click(int i);
    void disegnoTipi();
    /** Non-empty: the message of the first box holding no number, with its caption. */
    QString caselleNonNumeriche() const;

    platform::AppContext& m_ctx;
    ArchivioDC& m_archivio;
    std::unique_ptr<Ui::INDryCooler> ui;
    std::unique_ptr<DatiDC> m_dati;
    bool m_tipiInCorso = false;
};

/** The family's entry (main window, family 3): opens the databases, shows the form, closes them.
 *  A catalogue or fluid database that cannot be opened is a message box naming the file. */
void apriSelezioneDC(platform::AppContext& ctx, QWidget* parent);

/** Registers the entry under the input form's name (the main window's hidden tile opens it). */
void registraDryCooler(shell::RegistroAperture& registro);

}  // namespace drycooler
