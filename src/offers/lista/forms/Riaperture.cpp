/*
 * Wraps each family routine in a closure that unpacks the registry's request, and riapriOfferta
 * packs the list's arguments into that request for the run's registry to run.
 */
#include "Riaperture.h"

#include "shell/forms/RegistroAperture.h"

namespace offers {

void registraRiapertura(shell::RegistroAperture& registro, const QString& routine, RiaperturaOfferta azione) {
    // An empty routine is never registered.
    if (!azione) return;
    registro.registraRiapertura(routine, [azione = std::move(azione)](platform::AppContext& ctx,
                                                                       const shell::RichiestaRiapertura& r) {
        azione(ctx, r.numero, r.apriScheda, r.padre);
    });
}

bool riapriOfferta(platform::AppContext& ctx, const QString& routine, qint32 numero, bool apriScheda, QWidget* lista) {
    return ctx.aperture && ctx.aperture->riapri(routine, ctx, {numero, apriScheda, lista});
}

}  // namespace offers
