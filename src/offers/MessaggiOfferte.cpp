#include "MessaggiOfferte.h"

#include "platform/Dao.h"

#include <QDir>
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
    return shell::mostraTesto(ctx, testo, shell::Riquadro(stile, m.titolo));
}

int mostraErrore(platform::AppContext& ctx, int numero, const dao::DaoError& e, const QString& archivio) {
    return mostraErrore(ctx, numero, shell::testoErroreArchivio(ctx, e, ctx.dataFile(archivio)));
}

int mostraErroreArchivioOfferte(platform::AppContext& ctx, const dao::DaoError& e) {
    QString dettaglio = QDir::toNativeSeparators(ctx.dataFile(QStringLiteral("Offerte2000.mdb")));
    switch (e.code()) {
    case dao::ErrReadOnly: return mostraErrore(ctx, ErrOfferteSolaLettura, dettaglio);
    case dao::ErrLocked: return mostraErrore(ctx, ErrOfferteBloccato, dettaglio);
    case dao::ErrDiskFull: return mostraErrore(ctx, ErrOfferteDiscoPieno, dettaglio);
    default: return mostraErrore(ctx, ErrOfferteScrittura, e, QStringLiteral("Offerte2000.mdb"));
    }
}

}  // namespace offers
