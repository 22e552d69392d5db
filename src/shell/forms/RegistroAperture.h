#pragma once
// The windows the shell opens but does not own: the input forms of the product families and the
// archived-offer list. Each family registers, under the name of the window it opens, how to open
// it; the main window and the sub-menus look the name up when a button is pressed. A name nobody
// registered opens nothing and says nothing, so the shell links no family and runs before the
// families exist.

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace platform {
struct AppContext;
}

namespace shell {

/** Names under which the families register (the windows the shell's buttons open). */
namespace aperture {
// Plate input forms (plate sub-menu): registered as forms, the sub-menu selects every model.
inline constexpr const char* frmEvaporatorePiastre = "frmEvaporatorePiastre";
inline constexpr const char* frmCondensatoriPiastre = "frmCondensatoriPiastre";
inline constexpr const char* frmDesurriscaldatorePiastre = "frmDesurriscaldatorePiastre";
inline constexpr const char* frmScambiatoriPWW = "frmScambiatoriPWW";
inline constexpr const char* frmEconomizzatorePiastre = "frmEconomizzatorePiastre";
// Shell-and-tube input forms (shell-and-tube sub-menu): registered as actions that prepare the
// form, show it modally and close the family's databases (apriSelezioneEvapFT, and
// apriSelezioneCondFT with the form and 0, or 1 for the water/water form).
inline constexpr const char* frmEvaporatoriFTin = "frmEvaporatoriFTin";
inline constexpr const char* frmCondensatoriFTin = "frmCondensatoriFTin";
inline constexpr const char* frmDesurriscaldatori = "frmDesurriscaldatori";
inline constexpr const char* frmScambiatoriWW = "frmScambiatoriWW";
// Main-window families reached by their tiles: apriSelezioneCA(0), apriSelezioneDC, apriSelezioneAE.
inline constexpr const char* inCND = "inCND";
inline constexpr const char* INDryCooler = "INDryCooler";
inline constexpr const char* AeroEvaporatori = "AeroEvaporatori";
// The archived-offer list of the offers button: opens the offer databases, fills the list, shows
// it modally and closes the databases when it closes.
inline constexpr const char* ListaOff = "ListaOff";
}  // namespace aperture

/** A request to re-open an archived offer in its family's input form. */
struct RichiestaRiapertura {
    qint32 numero = 0;         // the offer's number (Offerte.Codice)
    bool apriScheda = true;    // show the form modally; false: prepare and load it only
    QWidget* padre = nullptr;  // the window the form is shown over (the offer list)
};

class RegistroAperture {
public:
    /** Opens a window modally over `parent` and returns when it is closed. */
    using Azione = std::function<void(platform::AppContext&, QWidget* parent)>;
    /** Creates a window (loaded, not shown) whose parent is `parent`. */
    using Fabbrica = std::function<std::unique_ptr<QDialog>(platform::AppContext&, QWidget* parent)>;
    /** Re-opens the offer of the request; returns when the form has closed. */
    using Riapertura = std::function<void(platform::AppContext&, const RichiestaRiapertura&)>;

    void registra(const QString& nome, Azione azione);
    void registraForm(const QString& nome, Fabbrica fabbrica);

    /** True when something is registered under the name (as an action or as a form). */
    bool esiste(const QString& nome) const;

    /** Runs the action registered under the name, or shows the registered form modally.
     *  Returns false, having done nothing, when nothing is registered. */
    bool apri(const QString& nome, platform::AppContext& ctx, QWidget* parent) const;

    /** A new instance of the form registered under the name; null when none is. */
    std::unique_ptr<QDialog> creaForm(const QString& nome, platform::AppContext& ctx, QWidget* parent) const;

    /** The re-open routines of the offer list, by routine name ("apriFT", ...). */
    void registraRiapertura(const QString& routine, Riapertura riapertura);
    bool esisteRiapertura(const QString& routine) const;
    /** Runs the routine for the request; false, having done nothing, when none is registered. */
    bool riapri(const QString& routine, platform::AppContext& ctx, const RichiestaRiapertura& richiesta) const;

    /** A family's step of the start: opens what the family keeps for the run (its holder in
     *  ctx.famiglie, closed at shutdown with the kept records). Start-up runs the steps in the order
     *  registered, while the main window is built: those on the offers archive kept for the run
     *  (`archivioOfferte`) after it is opened and before the shell's records of it, the others
     *  beside them. A failure throws ErroreAvvio, as the shell's own steps do. */
    struct PassoAvvio {
        QString nome;  // for a reader and a debugger
        bool archivioOfferte = false;
        std::function<void(platform::AppContext&)> apri;
    };
    void registraAvvio(PassoAvvio passo);
    const std::vector<PassoAvvio>& passiAvvio() const { return m_passiAvvio; }
    /** Runs every start-up step in the order registered (a run started without the main window). */
    void eseguiPassiAvvio(platform::AppContext& ctx) const;

private:
    std::map<QString, Azione> m_azioni;
    std::map<QString, Fabbrica> m_forms;
    std::map<QString, Riapertura> m_riaperture;
    std::vector<PassoAvvio> m_passiAvvio;
};

}  // namespace shell
