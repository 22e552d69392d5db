/*
 * Builds the condenser form's findings: each range check adds its text through controlla, and the
 * fluid check adds the "CFTGlic" text and the suggested fluid.
 */
#include "ControlliCondFT.h"

#include "shell/Messaggi.h"

namespace shelltube::condensatori {

void controlloFluidoCondFT(platform::AppContext& ctx, int fluido, float Tw2, comune::RiscontriFT& r) {
    const auto f = comune::fluidoConsigliato(ctx, fluido, Tw2);
    // With no suggested fluid, the table reaches Tw2 and nothing is added.
    if (!f) return;
    r.stile = 0;
    int st = 1;
    const QString codice = QStringLiteral("CFTGlic");
    r.aggiungi(codice, shell::getMessaggio(ctx, st, codice) + QLatin1Char(' ') + f->nome);
}

comune::RiscontriFT controlliCondFT(platform::AppContext& ctx, const InputCondensatore& in) {
    comune::RiscontriFT r;
    auto campo = [&](float v, const QString& codice) { r.controlla(ctx, v, codice); };
    // The rise and the condensing excess need the water outlet, so they are checked only when it
    // was typed.
    if (in.conUscita) campo(in.Tw2 - in.Tw1, QStringLiteral("CFTDtw"));
    campo(in.sottoraffreddamento, QStringLiteral("CFTSott"));
    campo(in.Tgas, QStringLiteral("CFTSurr"));
    campo(in.Tc, QStringLiteral("CFTTe"));
    if (in.conUscita) {
        campo(in.Tc - in.Tw2, QStringLiteral("CFTTc"));
        // The fluid's property table must reach the outlet temperature (the warm end of the water).
        controlloFluidoCondFT(ctx, in.fluido, in.Tw2, r);
    }
    return r;
}

}  // namespace shelltube::condensatori
