#pragma once
// Every product family of the program registered in one run: the input forms the main window and
// the sub-menus open, the result windows their runs hand over to, the offer list, and the routines
// that re-open an archived offer of each kind. The program calls it once at start-up; the
// generator of the example offers and the road tests register the same families through it.

namespace platform {
struct AppContext;
}

namespace programma {

/** Creates ctx.aperture when it has none and registers every family in it. */
void registraFamiglie(platform::AppContext& ctx);

}  // namespace programma
