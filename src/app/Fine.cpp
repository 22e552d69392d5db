/*
 * Ends the run by closing the archives and releasing the run's objects. Unless this is an
 * address-checker build or the program owns the clipboard, it then flushes C stdio and leaves
 * through _Exit.
 */
#include "Fine.h"

#include "platform/AppContext.h"
#include "shell/Pincipale.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define SELEZIONE_CONTROLLO_INDIRIZZI 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SELEZIONE_CONTROLLO_INDIRIZZI 1
#endif
#endif

namespace programma {

int termina(platform::AppContext& ctx, int esito) {
    shell::chiudiDatabase(ctx);
    shell::rilasciaOggetti(ctx);
#ifdef SELEZIONE_CONTROLLO_INDIRIZZI
    return esito;
#else
    const QClipboard* appunti = QGuiApplication::clipboard();
    if (appunti && appunti->ownsClipboard()) return esito;
    // _Exit skips atexit handlers and stream flushing, so any buffered output is written here
    // first.
    std::fflush(nullptr);
    std::_Exit(esito);
#endif
}

}  // namespace programma
