#pragma once
// The fluid a shell-and-tube input form suggests when the property table of the chosen one does
// not reach a temperature the run would rate it at, and what the forms' checks hand back.

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shelltube::comune {

/** What an input form's checks found: the joined texts of the failing checks, and 0 in `stile`
 *  when one of them blocks the run (1: warnings only). Empty text: nothing found. */
struct RiscontriFT {
    QString testo;
    int stile = 1;
    QStringList codici;  // the message codes of the failing checks, in order

    /** The range check of `codice` on `valore` (shell::controllaValore, which turns `stile`):
     *  its text added when it fails. Whether it failed. */
    bool controlla(platform::AppContext& ctx, float valore, const QString& codice);
    /** A finding that is not a range: its code and its text. */
    void aggiungi(const QString& codice, const QString& testoMessaggio) {
        codici << codice;
        testo += testoMessaggio;
    }
};

/** The next fluid of the list after an unsuitable one: its code and name. When no later fluid's
 *  table reaches the temperature, the code is the first one without a table and the name is
 *  empty. */
struct FluidoConsigliato {
    int codice = 0;
    QString nome;
};

/** Nothing when the property table of fluid `codice` starts at or below `temperatura`, or when
 *  the fluid has no table; otherwise the fluid to suggest (see FluidoConsigliato), its name in
 *  ctx.lingua. Needs the fluid database open. */
std::optional<FluidoConsigliato> fluidoConsigliato(platform::AppContext& ctx, int codice, float temperatura);

}  // namespace shelltube::comune
