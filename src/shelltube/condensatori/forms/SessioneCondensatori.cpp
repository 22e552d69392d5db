#include "SessioneCondensatori.h"

#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"

namespace shelltube::condensatori {

namespace Fl = properties::Interpolazioni;

SessioneCondensatori::SessioneCondensatori(platform::AppContext& ctx) : m_ctx(ctx), m_ft(ctx) {
    m_ft.apriDB_CondFT();
    Fl::apriFluidi(ctx);
}

SessioneCondensatori::~SessioneCondensatori() {
    m_ft.chiudiDB_CondFT();
    try {
        Fl::chiudiFluidi(m_ctx);
    } catch (...) {
    }
}

void erroreArchivio(platform::AppContext& ctx, const dao::DaoError& e) {
    shell::mostraErroreArchivio(ctx, e);
}

bool fluidoNonAdatto(platform::AppContext& ctx, int codice, float temperatura, QString* consigliato) {
    auto& s = Fl::stato(ctx);
    // The first temperature of a fluid's table, when the fluid has one.
    auto minimo = [&](int c, bool* trovato) -> float {
        *trovato = false;
        if (!s.rsCoeffFluidi) return 0;
        s.rsCoeffFluidi->seek(QStringLiteral("="), QVariantList{c, QStringLiteral("F")});
        if (s.rsCoeffFluidi->noMatch()) return 0;
        *trovato = true;
        return shell::getCampoNumero(*s.rsCoeffFluidi, QStringLiteral("0"));
    };
    bool trovato = false;
    if (!(minimo(codice, &trovato) > temperatura) || !trovato) return false;
    if (consigliato) consigliato->clear();
    for (int g = codice + 1;; ++g) {
        const float t = minimo(g, &trovato);
        if (!trovato) break;
        if (t <= temperatura) {
            if (s.rsFluidi && consigliato) {
                s.rsFluidi->seek(QStringLiteral("="), QVariantList{ctx.lingua, g});
                if (!s.rsFluidi->noMatch()) *consigliato = shell::getCampoTesto(*s.rsFluidi, QStringLiteral("Fluido"));
            }
            break;
        }
    }
    return true;
}

}  // namespace shelltube::condensatori
