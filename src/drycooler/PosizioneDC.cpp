#include "PosizioneDC.h"

#include "ArchivioDC.h"
#include "RatingDC.h"
#include "SelezioneDC.h"
#include "SuonoDC.h"

#include "platform/AppContext.h"
#include "platform/Dao.h"
#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

#include <cmath>

namespace drycooler {

namespace {

QVariant testoONull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

/** The columns both kinds open with: the drawing, the air flow, the capacity rated (to a tenth of
 *  a kW, as the run lists the model and the windows show it), the fluid's name, and the model's
 *  catalogue data as the catalogue holds it. */
famiglia::ColonnePosizione colonneModello(platform::AppContext& ctx, const ModelloOffertoDC& offerto, bool orizzontale,
                         std::optional<double> potenza, qint16 fluido) {
    famiglia::ColonnePosizione c{{QStringLiteral("Disegno"), testoONull(offerto.disegno)},
                {QStringLiteral("insDC"), orizzontale},
                // Over the recalculation window's label of the capacity.
                {QStringLiteral("PotCalc"), potenza ? QVariant(std::round(*potenza * 10.0) / 10.0) : QVariant(), true},
                {QStringLiteral("DenomFluido"), testoONull(properties::Interpolazioni::nomeFluido(ctx, ctx.linguaOfferta, fluido))}};
    if (offerto.catalogo && offerto.catalogo->rsDatiTec) {
        const dao::Recordset& m = *offerto.catalogo->rsDatiTec;
        for (const char* n : {"V", "Mrpm", "MkW", "St", "Vol", "P", "A", "B", "C", "D", "E", "F"})
            c.emplace_back(QLatin1String(n), shell::getCampoNumero(m, QLatin1String(n)));
        for (const char* n : {"MA", "De"}) c.emplace_back(QLatin1String(n), testoONull(shell::getCampoTesto(m, QLatin1String(n))));
    }
    return c;
}

}  // namespace

famiglia::ColonnePosizione posizioneRisultatoDC(platform::AppContext& ctx, const IngressiSelezioneDC& corsa,
                               const shell::RigaSelezione& riga, const QString& modello,
                               const ModelloOffertoDC& offerto) {
    famiglia::ColonnePosizione c = colonneModello(ctx, offerto, corsa.orizzontale, double(riga.Qt), corsa.fluido);
    // The run's conditions and the row's results as numbers (the windows show them rounded), over
    // the input form's boxes of the same columns.
    const std::pair<const char*, QVariant> corsaERiga[] = {
        {"TwiDC", corsa.Twi},   {"TwoDC", corsa.Two},         {"TiDC", corsa.Ta},
        {"RivMDC", corsa.distanza}, {"PortwDC", corsa.Qw},    {"PotDC", corsa.Q / 1000.0f},
        {"RisDC", riga.Ris},    {"Modello", modello},         {"VelFluidoDC", riga.v},
        {"dTwDC", riga.Dtw},    {"Lp", riga.Lp},              {"Lw", riga.Lw}};
    for (const auto& [n, v] : corsaERiga) c.emplace_back(QLatin1String(n), v, true);
    return c;
}

famiglia::ColonnePosizione posizioneRicalcoloDC(platform::AppContext& ctx, const IngressiSelezioneDC& corsa,
                               const RicalcoloOffertoDC& ricalcolo, const ModelloOffertoDC& offerto) {
    const IngressiRicalcoloDC& in = ricalcolo.ingressi;
    const RisultatoRicalcoloDC& r = ricalcolo.risultato;
    famiglia::ColonnePosizione c = colonneModello(ctx, offerto, corsa.orizzontale, r.Q / 1000.0, ricalcolo.fluido);
    // The conditions and results as rated (the altitude included), the listening distance of the
    // run's sound, what the result window showed of the run: numbers over the boxes and labels of
    // the same columns.
    const std::pair<const char*, QVariant> valori[] = {
        {"PortwDC", in.Qw}, {"TwiDC", in.Twi}, {"TiDC", in.Ta},  {"AltDC", in.altitudine},
        {"VelFluidoDC", r.v}, {"TwoDC", r.Tout}, {"Tau", r.Tau}, {"dTwDC", r.dp},
        {"RivMDC", corsa.distanza}};
    for (const auto& [n, v] : valori) c.emplace_back(QLatin1String(n), v, true);
    for (const auto& [n, v] : {std::pair{"PotDC", ricalcolo.potenzaRichiesta}, {"RisDC", ricalcolo.riserva}})
        c.emplace_back(QLatin1String(n), v ? QVariant(*v) : QVariant());
    if (offerto.catalogo && offerto.catalogo->rsDatiTec) {
        // The sound of the model offered, also after a switch of its fan connection (the result
        // window's row holds the other connection's): power and pressure together.
        const ModelloDC m = leggiModello(*offerto.catalogo->rsDatiTec);
        const float Lp = m.LS + correzioneSonora(*offerto.catalogo, m, corsa.riverbero, corsa.distanza, corsa.orizzontale);
        c.emplace_back(QStringLiteral("Lw"), m.LS);
        c.emplace_back(QStringLiteral("Lp"), Lp);
        c.emplace_back(QStringLiteral("LS"), Lp, true);  // over the window's label of the level
    }
    return c;
}

}  // namespace drycooler
