#include "MessaggiOfferte.h"

#include "platform/Dao.h"
#include "shell/Messaggi.h"

namespace offers {

int mostraErrore(platform::AppContext& ctx, int numero, const QString& dettaglio) {
    shell::MessaggioNumerato m;
    try {
        m = shell::messaggioNumerato(ctx, numero);
    } catch (const dao::DaoError&) {
        // The message table is not open (a run that was not started): the number stands in.
    }
    // Without its row the box still says which message and why, rather than nothing.
    QString testo = m.trovato ? m.testo : QString::number(numero);
    if (!dettaglio.isEmpty()) testo += QStringLiteral("\r\n\r\n") + dettaglio;
    const int stile = m.trovato ? m.stile : platform::vbOKOnly + platform::vbExclamation;
    return ctx.ui->msgBox(testo, stile, m.titolo);
}

}  // namespace offers
