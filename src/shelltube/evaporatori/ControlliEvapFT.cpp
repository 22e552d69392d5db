/*
 * Runs the evaporator form's input checks in a fixed order and collects each failing check's text
 * in a RiscontriFT; a separate function builds the freezing warning for water. Range checks go
 * through `controlla` by code, and extra messages join the text database's message to a tail. The
 * checks that use the outlet run only when one was given.
 */
#include "ControlliEvapFT.h"

#include "shell/Messaggi.h"

namespace shelltube::evaporatori {

comune::RiscontriFT controlliEvapFT(platform::AppContext& ctx, const CaselleEvapFT& d) {
    comune::RiscontriFT r;
    auto campo = [&](float v, const QString& codice) { return r.controlla(ctx, v, codice); };
    auto messaggio = [&](const QString& codice, const QString& coda) {
        r.aggiungi(codice, shell::getMessaggio(ctx, r.stile, codice) + coda);
    };
    // With a series shorter than two characters this is a null QChar, so it counts as "not F":
    // R134a then draws NOR134a.
    const QChar seconda = d.serie.size() > 1 ? d.serie.at(1) : QChar();
    const bool r134a = d.refrigerante == QLatin1String("R134a");
    if (d.uscitaData) campo(d.Tw1 - d.Tw2, QStringLiteral("FTDtw"));
    campo(d.sottoraffreddamento, QStringLiteral("FTSott"));
    // Superheat: its range, and a superheat the mean water temperature cannot give.
    if (!campo(d.dTsurr, QStringLiteral("FTSurr")) && d.dTsurr > 4 && d.uscitaData &&
        (d.Tw1 + d.Tw2) / 2 - d.Te < d.dTsurr - 2) {
        messaggio(QStringLiteral("FTSurr"), QStringLiteral("\r\n\r\n"));
        r.stile = 0;
    }
    campo(d.Te, QStringLiteral("FTTe"));
    if (d.uscitaData) campo(d.Tw2 - d.Te, QStringLiteral("FTTwout-Te"));
    campo(d.Tc, QStringLiteral("FTTc"));
    // A blank outlet is range-checked as 0.
    campo(d.uscitaData ? d.Tw2 : 0.0f, QStringLiteral("FTTw2"));
    // An outlet below the chosen fluid's table: suggest the first fluid that reaches it.
    int codice = d.fluido;
    if (d.uscitaData) {
        if (const auto f = comune::fluidoConsigliato(ctx, d.fluido, d.Tw2)) {
            codice = f->codice;
            r.stile = 0;
            messaggio(QStringLiteral("FTGlic"), QLatin1Char(' ') + f->nome);
        }
    }
    if (seconda != QLatin1Char('F') && r134a) campo(1, QStringLiteral("NOR134a"));
    if (seconda == QLatin1Char('F') && !r134a) campo(1, QStringLiteral("22"));
    // Uses the suggested fluid's code when one was found, otherwise the chosen one.
    if (codice == 18) messaggio(QStringLiteral("10"), {});
    if (seconda == QLatin1Char('B') && d.refrigerante == QLatin1String("R407C")) campo(1, QStringLiteral("NOR407C"));
    return r;
}

QString avvisoGeloEvapFT(platform::AppContext& ctx, const CaselleEvapFT& d) {
    if (d.fluido != 0) return {};
    const bool miscela = d.refrigerante == QLatin1String("R404A") || d.refrigerante == QLatin1String("R407C");
    // `stile` is local, so whatever the call writes back to it is dropped.
    int stile = 1;
    return shell::controllaValore(ctx, stile, d.Te, miscela ? QStringLiteral("FreezMisc") : QStringLiteral("FreezPuro"))
        .trimmed();
}

}  // namespace shelltube::evaporatori
