#pragma once

namespace platform {
struct AppContext;
}

namespace programma {

/** The end of a run whose main window was shown: the archives closed and the run's objects
 *  released, as closing the main window does, then the process ends with `esito` at once. Its
 *  windows and Qt's objects are left to the system rather than taken apart one by one, which cost
 *  the process about a tenth of its start's processor time. Returns `esito` (the caller then ends
 *  the normal way) when the program holds the clipboard, which Qt hands to the desktop's clipboard
 *  manager as it ends, and in a build with the address checker, which looks for leaks at the end. */
int termina(platform::AppContext& ctx, int esito);

}  // namespace programma
