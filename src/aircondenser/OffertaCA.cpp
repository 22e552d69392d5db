#include "OffertaCA.h"

#include "famiglia/Tabelle.h"
#include "platform/Dao.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

#include <algorithm>

namespace aircondenser {

void scriviPosizioneCA(dao::Recordset& pos, const dao::Recordset& catalogo, const PosizioneCA& p)
{
    const IngressoCA& in = p.richiesta;
    const bool multi = p.piuCircuiti;
    pos.edit();
    pos.setValue(QStringLiteral("Disegno"), p.disegno.isEmpty() ? QVariant() : QVariant(p.disegno));
    pos.setValue(QStringLiteral("instCA"), in.orizzontale);
    // Type code of the data sheet: certified units "1", high efficiency and double pack "0",
    // low noise and single phase "2".
    static const char* tipi[] = {"1", "0", "0", "2", "2"};
    pos.setValue(QStringLiteral("Tipo"), QString::fromLatin1(tipi[std::clamp(p.tipoModello, 0, 4)]));
    pos.setValue(QStringLiteral("Selezione"), QStringLiteral("CA"));
    pos.setValue(QStringLiteral("Modello"), p.modello);
    pos.setValue(QStringLiteral("Mod"), p.mod);

    // The request (the air temperature is also the input form's box, which a re-opened offer
    // gets back).
    pos.setValue(QStringLiteral("TaCA"), in.tAria);
    pos.setValue(QStringLiteral("ALT"), in.altitudine);
    pos.setValue(QStringLiteral("Margine"), in.margine);
    pos.setValue(QStringLiteral("LSMAX"), in.limiteSonoro + in.tolleranza);
    pos.setValue(QStringLiteral("Dist"), in.distanza);
    pos.setValue(QStringLiteral("RIVERBERO"), in.riverbero ? 1 : 0);
    pos.setValue(QStringLiteral("INST"), in.orizzontale ? -1 : 0);
    pos.setValue(QStringLiteral("TCR"), p.tcRichiesta);
    pos.setValue(QStringLiteral("PCondCA"), p.potenzaRichiesta);
    pos.setValue(QStringLiteral("RefrigCA"), multi ? QStringLiteral("-") : p.refrigerante);
    pos.setValue(QStringLiteral("NCirc"), p.circuiti);
    pos.setValue(QStringLiteral("PrzAcc"), 0);

    // The row's rating.
    pos.setValue(QStringLiteral("PCCA"), p.potenzaEffettiva);
    pos.setValue(QStringLiteral("TCCA"), p.tcEffettiva);
    pos.setValue(QStringLiteral("Lp"), p.lp);
    pos.setValue(QStringLiteral("Lw"), p.lw);
    pos.setValue(QStringLiteral("LS"), p.lpDistanza);

    // The catalogue row.
    for (const char* c : {"V", "St", "Vol", "Mrpm", "MkW", "P"})
        pos.setValue(QLatin1String(c), famiglia::numeroCampo(catalogo, QLatin1String(c)));
    // A dimension the model has none of (0 in the catalogue) is stored as none, not as 0 mm.
    for (const char* c : {"A", "B", "C", "D", "E", "F"}) {
        const float v = famiglia::numeroCampo(catalogo, QLatin1String(c));
        pos.setValue(QLatin1String(c), v > 0 ? QVariant(v) : QVariant());
    }
    for (const char* c : {"MA", "BMP"}) {
        const QString t = shell::getCampoTesto(catalogo, QLatin1String(c));
        pos.setValue(QLatin1String(c), t.isEmpty() ? QVariant() : QVariant(t));
    }
    // Several circuits: each circuit has its own connections (CircuitiCNDAria), the unit none.
    for (const char* c : {"de", "du"}) {
        const float v = famiglia::numeroCampo(catalogo, QLatin1String(c));
        pos.setValue(QLatin1String(c), multi || !(v > 0) ? QVariant() : QVariant(shell::testoNumero(v)));
    }
    pos.update();
}

}  // namespace aircondenser
