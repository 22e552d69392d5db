#include "RiaperturaDC.h"

#include <QTimer>

#include "DatiDC.h"
#include "INDryCooler.h"
#include "RicDC.h"
#include "drycooler/PosizioneDC.h"
#include "famiglia/forms/Riapertura.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "platform/AppContext.h"
#include "properties/Interpolazioni.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shell/forms/TagBinding.h"
#include "ui_PannelloDC.h"

namespace drycooler {

namespace {

// The recalculation window of a stored recalculation offer, over the input form: the result
// window's labels and this window's boxes as stored, the run's record and the tagged controls of
// the form as it was re-opened, the model positioned, the selection list holding the model (the accessory dialog of its print
// reads it).
void apriRicalcolo(platform::AppContext& ctx, INDryCooler& form, qint32 numero) {
    DatiDC dati(ctx, &form);
    const IngressiSelezioneDC corsa = form.ingressi();
    RicDC finestra(ctx, &dati, corsa);
    bool pronta = false;
    famiglia::riapriPosizione(
        ctx, {numero, true, &form}, finestra, QLatin1String(kPosizioneDC),
        [&](QDialog&, dao::Recordset& pos) {
            dati.initDB();
            dati.caricaPosizione(pos);
            dati.impostaIngressi(corsa);
            dati.impostaFotoIngresso(shell::fotografaForm(&form, true));  // the form as re-opened
            if (!dati.archivio().posizionaModello(dati.pannelloDC()->lbModello->text())) return;
            const QString chiave = shell::getCampoTesto(*dati.archivio().rsDatiTec, QStringLiteral("Mod"));
            if (ctx.objSel) {
                shell::clsSel& sel = *ctx.objSel;
                sel.ClearSel();
                sel.CurIndex = 0;
                sel.oSerie(chiave.left(3));
                sel.oModello(chiave.mid(4));
                sel.oSiglaCompleta(chiave);
                sel.nSel = 1;
            }
            finestra.riempi();
            finestra.caricaPosizione(pos);  // what was offered, as it was shown
            pronta = true;
        },
        [&](QDialog&) {
            if (pronta) finestra.exec();
        });
}

}  // namespace

void riapriDC(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista, bool ricalcolo) {
    ArchivioDC archivio;
    if (!apriArchiviDC(ctx, archivio)) return;
    {
        INDryCooler form(ctx, archivio, lista);  // its load step: lists, texts
        bool trovata = false;
        famiglia::riapriPosizione(
            ctx, {numero, apriScheda, lista}, form, QLatin1String(kPosizioneDC),
            [&](QDialog&, dao::Recordset& pos) {
                form.caricaPosizione(pos);
                trovata = true;
            },
            [&](QDialog&) {
                if (ricalcolo && trovata) {
                    if (apriScheda)
                        QTimer::singleShot(0, &form, [&] { apriRicalcolo(ctx, form, numero); });
                    else
                        apriRicalcolo(ctx, form, numero);
                }
                if (apriScheda) form.exec();
            });
    }
    chiudiDB_DC(archivio);
    properties::Interpolazioni::chiudiFluidi(ctx);
}

}  // namespace drycooler
