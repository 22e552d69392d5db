#pragma once
// The hand-off from an input form to its result window.
//
// A family's result window is a QDialog that also implements FinestraRisultati (DatiModelli.h
// does) and is registered under its name in the run's open-action registry at start-up:
//
//     ctx.aperture->registraForm("DatiPT", [](platform::AppContext& c, QWidget* parent) {
//         return std::make_unique<DatiPT>(c, parent);   // its load step: translation, accessories
//     });
//
// The window needs its grid "grModelli" (shell::Griglia) and its title labels "Titolo_0",
// "Titolo_1", ... (one per column; their widths give the columns'). A run of an input form then:
//   1. creates the window through the registry the first time it needs it (its "load"), or takes
//      the one it kept; calls initDB() first when the run asks for it; lays the grid out from the
//      Titolo labels (shell::impostaGriglia);
//   2. rates the candidates and fills clsSel;
//   3. when it accepted candidates: sorts clsSel, writes the grid (rows, cell texts, the text
//      colour of the whole grid), makes row 0 current, calls initDati(0), calls
//      setCalcStandard(true) after a standard run, and shows the window modally with exec();
//      when exec() returns the window is released (unloaded), so the next run loads a fresh one
//      with a new accessory selection. A run that accepted nothing leaves the window loaded and
//      hidden for the next run.
// While the window is shown the input form stays open with the values of the run. The window is
// handed the run's typed inputs (IngressiCorsa: the family's record) and the input form's tagged
// controls as they stood at the hand-off (shell::FotoForm), which the print step saves into the
// family's position table: no result window reads an input form's boxes.
// With no window registered under the name, a run ends with the filled, sorted selection list.

#include "famiglia/Corsa.h"

#include "shell/forms/TagBinding.h"

#include <QString>

#include <memory>

class QDialog;
class QWidget;

namespace shell {
class Griglia;
}

namespace famiglia {

/** What an input form uses of its result window. A window that builds its offer position from the
 *  run's record also derives from RiceveIngressiDi<its record>. */
class FinestraRisultati : public virtual RiceveIngressi {
public:
    virtual ~FinestraRisultati() = default;
    /** The result grid. */
    virtual shell::Griglia& grModelli() = 0;
    /** Opens the window's model database. */
    virtual void initDB() = 0;
    /** Fills the model-data panel for the grid's current row (the argument is not used). */
    virtual void initDati(int riga) = 0;
    /** The window's flag of a standard run; windows without one ignore it. */
    virtual void setCalcStandard(bool) {}
    /** The input form's tagged controls as they stood when the run handed its list over, given
     *  before the grid is shown: what the print step stores of the input form. */
    virtual void impostaFotoIngresso(shell::FotoForm) {}
};

/** ConsegnaRisultati on the result window registered under a name: what a form's runs hand
 *  their sorted list to. */
class ConsegnaFinestra : public ConsegnaRisultati {
public:
    /** `modulo` is the input form (the window's parent); `nome` the window's registered name. */
    ConsegnaFinestra(platform::AppContext& ctx, QWidget* modulo, QString nome);
    ~ConsegnaFinestra() override;

    void prepara(bool apriArchivio) override;
    void consegna(const RisultatoSelezione& risultato) override;

    /** The window loaded and kept hidden (after a run that accepted nothing), or null. */
    QDialog* finestra() const { return m_finestra.get(); }

private:
    FinestraRisultati* risultati() const;

    platform::AppContext& m_ctx;
    QWidget* m_modulo;
    QString m_nome;
    std::unique_ptr<QDialog> m_finestra;
};

/** Writes the grid data into a result grid: rows, cell texts (as many columns as both have), the
 *  text colour; row 0 current. */
void scriviGriglia(shell::Griglia& griglia, const RisultatoSelezione& risultato);

}  // namespace famiglia
