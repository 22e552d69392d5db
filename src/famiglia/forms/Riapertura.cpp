#include "Riapertura.h"

#include "platform/Dao.h"
#include "shell/forms/TagBinding.h"

#include <QDialog>

namespace famiglia {

bool riapriPosizione(platform::AppContext& ctx, const shell::RichiestaRiapertura& r, const QString& form,
                     const QString& tabella, const std::function<void(QDialog&, dao::Recordset&)>& prima) {
    if (!ctx.aperture) return false;
    std::unique_ptr<QDialog> f = ctx.aperture->creaForm(form, ctx, r.padre);
    if (!f) return false;
    bool trovata = false;
    {
        // A connection of its own, closed before the form is shown: the offer operations of the
        // form's result window open the archive again.
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto pos = db.openQuery(QStringLiteral("select * from %1 where Offerta = ?").arg(tabella), {r.numero});
        trovata = !pos->eof();
        if (trovata) {
            if (prima) prima(*f, *pos);
            shell::caricaForm(ctx, *pos, f.get());
        }
    }
    if (r.apriScheda) f->exec();
    return trovata;
}

}  // namespace famiglia
