#pragma once
// The state the program keeps for its whole run: folders, settings, the archives' connect string,
// the language and the flags the windows share. One object per run (tests make their own), handed
// by reference to whatever needs it.

#include "Dao.h"
#include "Settings.h"
#include "StatiFamiglie.h"
#include "UiServices.h"

#include <QString>

#include <memory>

namespace offers {
class ClsAccessori;
struct ARKOFF;
}
namespace shell {
class clsSel;
class clsUtilities;
class RegistroAperture;
}  // namespace shell
namespace properties {
class clsFreon;
struct ModuliProprieta;
}

namespace platform {

struct AppContext {
    /** Builds a context for the program folder `folder`: data folder "Archivi/", catalogue folder
     *  "Archivi/Cataloghi/" (names matched without regard to case) and the settings file. */
    static AppContext forProgramFolder(const QString& folder);

    QString programFolder;    // ends without '/'
    QString dataFolder;       // program folder + "/Archivi"
    QString catalogueFolder;  // data folder + "/Cataloghi"
    Settings settings;

    /** ";pwd=" followed by the archives' password from the settings. */
    QString connectString() const;
    /** Full path of an archive or report file in the data folder, matched without regard to case. */
    QString dataFile(const QString& name) const;
    /** Full path of a file in the program folder, matched without regard to case. */
    QString programFile(const QString& name) const;
    /** Opens an archive of the data folder with the common password; throws dao::DaoError. */
    dao::Database openArchive(const QString& name) const;

    /** Message boxes, beeps, busy pointer, clock: widgets in the program, a fake in tests. */
    std::shared_ptr<UiServices> ui;

    // Shared state of the run.
    int lingua = 0;                    // language index 0..5
    bool esportaWord = false;          // word-processor export enabled (marker file)
    bool avvisoAggiornamento = false;  // update notice due at start-up
    double cambio = 1.0;               // exchange factor of the settings' currency

    /** State of the property modules Interpolazioni and Refrigeranti (shared fluid connection,
     *  loaded fluid points, last blend density) and the run's cache of fluid points; created on
     *  first use by properties::moduli (src/properties/ModuliProprieta.h), also through a const
     *  context (the property objects of a rating hold one). */
    mutable std::shared_ptr<properties::ModuliProprieta> proprieta;
    /** The accessory selection of the result window that is open: each result window puts a new
     *  one here when it loads and resets it when it unloads; the accessory dialog, the print step
     *  and the print tables work on it. */
    std::shared_ptr<offers::ClsAccessori> objAccessori;

    // Start-up state of the shell (src/shell/Pincipale.h opens and closes it).
    int linguaOfferta = 0;  // language written into new offers; always equal to lingua
    int erroreLettura = 0;  // -1 after a control read whose conversion failed (src/shell/Letture.h)
    // Databases and records kept open from start-up to shutdown. The offer module, opening its
    // own connection to the offers archive, replaces the Database handle only: the kept records
    // stay on the start-up connection. Empty outside a started run.
    dao::Database dbOfferte, dbTesti, dbTraduz;
    std::shared_ptr<dao::Recordset> rsDefault;      // Offerte2000 Default, on its first record
    std::shared_ptr<dao::Recordset> rsTestiVideo;   // Testi2000 TestiVideo, primary key
    std::shared_ptr<dao::Recordset> rsDescrizioni;  // Traduz2000 Descrizioni, primary key
    std::shared_ptr<dao::Recordset> rsErrore;       // Traduz2000 Errore, primary key
    std::shared_ptr<dao::Recordset> rsCompressori;  // Traduz2000 Compressori, primary key
    // Long-lived objects of the run, created by start-up and released at shutdown.
    std::shared_ptr<shell::clsSel> objSel;
    std::shared_ptr<shell::clsUtilities> objUtilities;
    /** The refrigerant-property object lent to the plate ratings (Pincipale.objFreon); the plate
     *  input forms create it on first use (famiglia::freonCondiviso). Holds the refrigerant chosen
     *  last, so a form opened later does not load its tables again. */
    std::shared_ptr<properties::clsFreon> objFreon;
    // How to open the windows of the families that the shell's buttons name (src/shell/forms/
    // RegistroAperture.h); each family registers its input forms at start-up.
    std::shared_ptr<shell::RegistroAperture> aperture;
    /** State of the offer module (src/offers/Arkoff.h), created on its first use. Its offer
     *  operations point dbOfferte at a connection of their own. */
    std::shared_ptr<offers::ARKOFF> arkoff;
    /** What each product family keeps open for the run (its records opened at start-up), closed
     *  with the kept records. Shared by the copies of a context, as the records are. */
    std::shared_ptr<StatiFamiglie> famiglie = std::make_shared<StatiFamiglie>();
};

}  // namespace platform
