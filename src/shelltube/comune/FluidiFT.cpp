/*
 * Implements the check collector and the suggested-fluid search, which seeks each fluid's first
 * "F" row in rsCoeffFluidi.
 */
#include "FluidiFT.h"

#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"

namespace shelltube::comune {

bool RiscontriFT::controlla(platform::AppContext& ctx, float valore, const QString& codice) {
    const QString t = shell::controllaValore(ctx, stile, valore, codice);
    // An empty text from controllaValore means the check passed, so nothing is added.
    if (t.isEmpty()) return false;
    aggiungi(codice, t);
    return true;
}

std::optional<FluidoConsigliato> fluidoConsigliato(platform::AppContext& ctx, int codice, float temperatura) {
    auto& s = properties::Interpolazioni::stato(ctx);
    if (!s.rsCoeffFluidi) return std::nullopt;
    // The first temperature of a fluid's table, when the fluid has one.
    auto minimo = [&](int c, bool* trovato) -> float {
        s.rsCoeffFluidi->seek(QStringLiteral("="), QVariantList{c, QStringLiteral("F")});
        *trovato = !s.rsCoeffFluidi->noMatch();
        return *trovato ? shell::getCampoNumero(*s.rsCoeffFluidi, QStringLiteral("0")) : 0.0f;
    };
    bool trovato = false;
    // Example: a table starting at 5 with temperature 10 returns nothing; one starting at 20 goes
    // on to the search.
    if (!(minimo(codice, &trovato) > temperatura) || !trovato) return std::nullopt;
    FluidoConsigliato f;
    // Walks the codes upward from codice + 1, skipping fluids whose table starts above the
    // temperature. It stops at the first suitable fluid, or at the first code without a table,
    // which leaves the name empty.
    for (f.codice = codice + 1;; ++f.codice) {
        const float t = minimo(f.codice, &trovato);
        if (!trovato) break;
        if (t > temperatura) continue;
        if (s.rsFluidi) {
            s.rsFluidi->seek(QStringLiteral("="), QVariantList{ctx.lingua, f.codice});
            if (!s.rsFluidi->noMatch()) f.nome = shell::getCampoTesto(*s.rsFluidi, QStringLiteral("Fluido"));
        }
        break;
    }
    return f;
}

}  // namespace shelltube::comune
