/*
 * Reads the offer's row of the position table and hands it to the family's load step or to the Tag
 * binding, then shows the form. The archive connection lives only inside the try block, so it is
 * closed before the form shows. A failure shows a message and returns false without showing the
 * form.
 */
#include "Riapertura.h"

#include "famiglia/Controlli.h"

#include "platform/Dao.h"
#include "shell/forms/TagBinding.h"

#include <QDialog>

namespace famiglia {

bool riapriPosizione(platform::AppContext& ctx, const shell::RichiestaRiapertura& r, QDialog& form,
                     const QString& tabella, const CaricaPosizione& carica, const MostraForm& mostra) {
    bool trovata = false;
    try {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto pos = db.openQuery(QStringLiteral("select * from %1 where Offerta = ?").arg(tabella), {r.numero});
        trovata = !pos->eof();
        if (trovata) {
            if (carica) carica(form, *pos);
            else shell::caricaForm(ctx, *pos, &form);
        }
    } catch (const std::exception& e) {
        mostraErrore(ctx, e);
        return false;
    }
    // The form is shown even when no row was found.
    if (mostra) mostra(form);
    else if (r.apriScheda) form.exec();
    return trovata;
}

}  // namespace famiglia
