#pragma once
// Every product family of the program registered in one run: the input forms the main window and
// the sub-menus open, the result windows their runs hand over to, the offer list, and the routines
// that re-open an archived offer of each kind. The program calls it once at start-up; the
// generator of the example offers and the road tests register the same families through it.
// The list of the families (famiglie()) is the one the program registers: the test
// app_elenchi_famiglie holds every other table that lists the families against it.

#include <QObject>

#include <future>
#include <vector>

namespace platform {
struct AppContext;
}

namespace shell {
class RegistroAperture;
}

namespace programma {

/** A product family of the program. */
struct Famiglia {
    const char* nome;                            // its folder: src/<nome>/, tests/<nome>/, bench/<nome>/
    void (*registra)(shell::RegistroAperture&);  // its forms, windows, re-open routines and start-up steps
    std::vector<const char*> tipi;               // the kinds of its offers (Offerte.Selezione, offers/TipiOfferta.cpp)
};

/** Every family, in the order registered. */
const std::vector<Famiglia>& famiglie();

/** Creates ctx.aperture when it has none and registers the offer list and every family in it. */
void registraFamiglie(platform::AppContext& ctx);

/** What the first click and the first data sheet of the run would otherwise pay themselves,
 *  prepared while the program waits for the user's first action: `attesaMs` after it is made
 *  (once the main window has been painted), the archives of the data folder are opened on a
 *  thread of their own and left idle for the forms, their runs and the data sheets (the database
 *  layer takes an idle connection up again), and a data sheet is laid out and painted in memory
 *  on the application's thread (its fonts found and loaded). Each only fills a cache: a failure
 *  is left for the step that needs it. The destructor waits for the thread. */
/** How long after the main window is shown the program starts them, ms: it has been painted by
 *  then, and the user has not yet reached for the mouse. */
inline constexpr int kAttesaPrimiUsi = 250;

class PrimiUsi {
public:
    PrimiUsi(const platform::AppContext& ctx, int attesaMs);
    ~PrimiUsi();
    PrimiUsi(const PrimiUsi&) = delete;
    PrimiUsi& operator=(const PrimiUsi&) = delete;

private:
    QObject m_timer;  // the timer's context: nothing starts once this is gone
    std::future<void> m_archivi;
};

}  // namespace programma
