/*
 * Builds the desuperheater form's findings; the fluid check is the condenser form's one.
 */
#include "ControlliDesFT.h"

#include "ControlliCondFT.h"

#include "shell/Messaggi.h"

namespace shelltube::condensatori {

comune::RiscontriFT controlliDesFT(platform::AppContext& ctx, const InputDesurriscaldatore& in) {
    comune::RiscontriFT r;
    auto campo = [&](float v, const QString& codice) { r.controlla(ctx, v, codice); };
    if (in.conUscita) campo(in.Tout - in.Tin, QStringLiteral("CFTDtw"));
    // With neither an outlet nor a flow, nothing fixes the duty, so the text asking for one of
    // them is added.
    if (!in.conUscita && !in.conPortata)
        r.aggiungi(QStringLiteral("CFTInseris"), shell::getMessaggio(ctx, r.stile, QStringLiteral("CFTInseris")));
    campo(in.Tsurr, QStringLiteral("CFTSurr"));
    campo(in.Tc, QStringLiteral("CFTTe"));
    // The fluid check needs an outlet temperature, so it runs only when one was typed.
    if (in.conUscita) controlloFluidoCondFT(ctx, in.fluido, in.Tout, r);
    return r;
}

}  // namespace shelltube::condensatori
