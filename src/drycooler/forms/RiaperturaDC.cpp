#include "RiaperturaDC.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "DatiDC.h"
#include "INDryCooler.h"
#include "RicDC.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/OffertaDC.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "platform/AppContext.h"
#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shell/forms/TagBinding.h"
#include "ui_DatiDC.h"
#include "ui_INDryCooler.h"

namespace drycooler {

namespace {

// The recalculation window of a stored recalculation offer, over the input form: the result
// window's labels and this window's boxes as stored, the model positioned, the selection list
// holding the model (the accessory dialog of its print reads it).
void apriRicalcolo(platform::AppContext& ctx, INDryCooler& form, const dao::Recordset& pos) {
    DatiDC* dati = form.risultati();
    if (!dati) return;
    dati->initDB_DC();
    shell::caricaForm(ctx, pos, dati);
    dati->form()->Ref->setText(form.nomeFluido());
    const QString modello = dati->form()->lbModello->text();
    if (!form.archivio().posizionaModello(modello)) return;
    const QString chiave = shell::getCampoTesto(*form.archivio().rsDatiTec, QStringLiteral("Mod"));
    if (ctx.objSel) {
        shell::clsSel& sel = *ctx.objSel;
        sel.ClearSel();
        sel.CurIndex = 0;
        sel.oSerie(chiave.left(3));
        sel.oModello(chiave.mid(4));
        sel.oSiglaCompleta(chiave);
        sel.nSel = 1;
    }
    RicDC finestra(ctx, dati, &form);
    finestra.riempi();
    // what was offered, as it was shown
    shell::caricaForm(ctx, pos, &finestra);
    finestra.exec();
}

}  // namespace

void riapriDC(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista, bool ricalcolo) {
    ArchivioDC archivio;
    try {
        apriDB_DC(ctx, archivio);
        properties::Interpolazioni::apriFluidi(ctx);
    } catch (const dao::DaoError& e) {
        chiudiDB_DC(archivio);
        if (ctx.ui) ctx.ui->msgBox(e.message(), platform::vbOKOnly | platform::vbCritical, QStringLiteral("DRY COOLERS"));
        return;
    }
    {
        INDryCooler form(ctx, archivio, lista);
        std::unique_ptr<dao::Recordset> pos;
        dao::Database db;
        try {
            form.prepara();
            // A connection of its own: the offer operations of the windows open the archive again.
            db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
            pos = db.openQuery(QStringLiteral("select * from %1 where Offerta = ?").arg(QLatin1String(kPosizioneDC)), {numero});
            if (pos->eof()) {
                pos.reset();
            } else {
                shell::caricaForm(ctx, *pos, &form);
                const bool orizzontale = shell::getCampoNumero(*pos, QStringLiteral("insDC")) != 0;
                (orizzontale ? form.form()->InstDc_0 : form.form()->InstDc_1)->setChecked(true);
            }
        } catch (const dao::DaoError& e) {
            pos.reset();
            if (ctx.ui) ctx.ui->msgBox(e.message(), platform::vbOKOnly | platform::vbCritical, form.windowTitle());
        }
        if (ricalcolo && pos) {
            if (apriScheda)
                QTimer::singleShot(0, &form, [&] { apriRicalcolo(ctx, form, *pos); });
            else
                apriRicalcolo(ctx, form, *pos);
        }
        if (apriScheda) form.exec();
    }
    chiudiDB_DC(archivio);
    properties::Interpolazioni::chiudiFluidi(ctx);
}

void registraRiaperturaDC(shell::RegistroAperture& registro) {
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriDC),
                               [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
                                   riapriDC(ctx, numero, apriScheda, lista, false);
                               });
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriDCR),
                               [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
                                   riapriDC(ctx, numero, apriScheda, lista, true);
                               });
}

}  // namespace drycooler
