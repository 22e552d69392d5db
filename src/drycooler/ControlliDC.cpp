/*
 * Runs the dry-cooler input checks as a function of plain values that returns message numbers, and
 * turns such a list into the form's message text, one line per number.
 */
#include "ControlliDC.h"

#include "shell/Formato.h"
#include "shell/Messaggi.h"

namespace drycooler {

QList<int> controlliDC(const IngressiControlliDC& v, float distanzaMinima, float distanzaMassima, float maxTwin) {
    QList<int> m;
    if (v.Two <= v.Ta) m << kUscitaSottoAria;
    if (v.Twi <= v.Two) m << kIngressoSottoUscita;
    // Written with ! and >, so a NaN capacity or flow also counts as not positive.
    if (!(v.capacita > 0) && !(v.portata > 0)) m << kCapacitaOPortata;
    // The bounds are inclusive: a distance equal to either limit passes.
    if (v.distanza < distanzaMinima || v.distanza > distanzaMassima) m << kDistanza;
    if (v.Twi > maxTwin) m << kIngressoMassimo;
    return m;
}

QString testoControlliDC(platform::AppContext& ctx, const QList<int>& messaggi, float maxTwin) {
    QString t;
    for (int n : messaggi) {
        t += shell::messaggioNumerato(ctx, n).testo;
        if (n == kIngressoMassimo)
            t +=
                QStringLiteral(" (") + shell::formatta(double(maxTwin), QStringLiteral("0.0")) + QStringLiteral(" °C)");
        t += QStringLiteral("\r\n");
    }
    return t;
}

}  // namespace drycooler
