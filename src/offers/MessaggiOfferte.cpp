#include "MessaggiOfferte.h"

#include "platform/Dao.h"

namespace offers {

int mostraErrore(platform::AppContext& ctx, int numero, const QString& dettaglio) {
    QString testo, titolo;
    int stile = platform::vbOKOnly + platform::vbExclamation;
    if (ctx.rsErrore) {
        try {
            dao::Recordset& rs = *ctx.rsErrore;
            rs.seek(QStringLiteral("="), numero);
            if (!rs.noMatch()) {
                const QString n = QString::number(ctx.lingua + 1);
                testo = rs.value(QStringLiteral("D") + n).toString();
                titolo = rs.value(QStringLiteral("T") + n).toString();
                stile = rs.value(QStringLiteral("Flag")).toInt();
            }
        } catch (const dao::DaoError&) {
        }
    }
    if (testo.isEmpty()) testo = QString::number(numero);
    if (!dettaglio.isEmpty()) testo += QStringLiteral("\r\n\r\n") + dettaglio;
    ctx.ui->beep();
    return ctx.ui->msgBox(testo, stile, titolo);
}

}  // namespace offers
