#pragma once
// The state the program keeps for its whole run: folders, settings, the archives' connect string,
// the language and the flags the windows share. One object per run (tests make their own), handed
// by reference to whatever needs it.

#include "Dao.h"
#include "Settings.h"
#include "UiServices.h"

#include <QString>

#include <memory>

namespace offers {
class ClsAccessori;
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
    /** The accessory selection of the result window that is open: each result window puts a new
     *  one here when it loads and resets it when it unloads; the accessory dialog, the print step
     *  and the print tables work on it. */
    std::shared_ptr<offers::ClsAccessori> objAccessori;
};

}  // namespace platform
