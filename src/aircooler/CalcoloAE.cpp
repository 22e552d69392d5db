#include "CalcoloAE.h"

#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"

#include <cmath>
#include <optional>

namespace aircooler {

namespace {

// A box's number, written with either decimal separator; none for a text that is no number.
std::optional<float> numero(QString testo) {
    if (testo.trimmed().isEmpty()) return std::nullopt;
    try {
        const float v = shell::valoreDecimale(testo);
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const dao::DaoError&) {
        return std::nullopt;
    }
}

bool nonNumerico(platform::AppContext& ctx, const QString& nome) {
    shell::mostraMessaggio(ctx, QStringLiteral("AENUM"),
                           {platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "), QLatin1Char(' ') + nome, true});
    return false;
}

}  // namespace

bool controlliAE(platform::AppContext& ctx, const CaselleAE& in, RichiestaAE* out) {
    if (in.modelliInLista == 0) {
        int stile = 1;
        const QString testo = shell::controllaValore(ctx, stile, -1, QStringLiteral("NOModel"));
        shell::mostraTesto(ctx, testo, shell::Riquadro(platform::vbCritical | platform::vbOKOnly));
        return false;
    }
    const auto t1 = numero(in.t1);
    if (!t1) return nonNumerico(ctx, in.nomeT1);
    const auto te = numero(in.te);
    if (!te) return nonNumerico(ctx, in.nomeTe);
    std::optional<float> potenza = 0.f;
    if (!in.potenza.trimmed().isEmpty()) potenza = numero(in.potenza);
    if (!potenza) return nonNumerico(ctx, in.nomePotenza);

    // Each panel is held to what its correction table rates: the brine and ammonia tables end at
    // a room of 10 degC (below their first column, -25 and -35 degC, the table extrapolates), and
    // a brine that warms 4 K in the coil needs a dT1 of 4 K at least, or it would leave warmer
    // than the room air. The required capacity has no range: a request no model meets lists none.
    const bool brine = in.pannello == Pannello::Brine;
    const QString chiaveT1 = brine                                  ? QStringLiteral("AET1BR")
                             : in.pannello == Pannello::Ammoniaca ? QStringLiteral("AET1NH3")
                                                                  : QStringLiteral("AET1");
    shell::ControlloIngressi c(ctx);
    c.controllaValore(*t1 - *te, brine ? QStringLiteral("AEDT1BR") : QStringLiteral("AEDT1"));
    c.controllaValore(*t1, chiaveT1);
    for (const QString& voce : in.serieSelezionate) c.controllaValore(*t1, QStringLiteral("AELim") + codiceSerie(voce));
    if (!c.esito()) return false;
    if (out) {
        out->pannello = in.pannello;
        out->T1 = *t1;
        out->Te = *te;
        out->potenza = *potenza;
        out->tolleranza = tolleranza(in.tol);
    }
    return true;
}

bool CalcoloAeroevaporatori(platform::AppContext& ctx, Aeroevap& modulo, shell::clsSel& sel, const RichiestaAE& r,
                            const QString& serie, const QStringList& modelli, bool* fuoriTabella) {
    const TabellaCorrezione tab = tabellaCorrezione(r.pannello);
    modulo.apriTabella(tab.nome);
    int n = 0;
    const float coeff = modulo.coeffCorrezioneAE(r.T1, r.T1 - r.Te, tab.colonne);
    if (fuoriTabella) *fuoriTabella = !(coeff > 0);
    if (coeff > 0) {
        n = modulo.selezioneAE(sel, coeff, r.tolleranza, r.potenza, int(std::lround(r.T1)), serie, modelli);
        if (!modulo.senzaPrezzo().isEmpty())
            shell::mostraMessaggio(ctx, QStringLiteral("AENOPREZZO"),
                                   {platform::vbExclamation | platform::vbOKOnly, QStringLiteral(" "),
                                    QStringLiteral("\r\n") + modulo.senzaPrezzo().join(QStringLiteral(", "))});
    } else {
        modulo.riempiGrigliaAE(sel);
    }
    modulo.chiudiTabella();
    return n > 0;
}

}  // namespace aircooler
