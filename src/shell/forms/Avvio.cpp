#include "Avvio.h"

#include <QAbstractButton>
#include <QLabel>

#include "Controls.h"
#include "Traduzione.h"
#include "clsUtilities.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

namespace shell {

namespace {

void selezionaLingua(QWidget* finestra, int lingua) {
    auto b = findControlAs<QAbstractButton>(finestra, QStringLiteral("RLingua"), lingua);
    if (!b) return;
    if (b->isCheckable())
        b->setChecked(true);
    else
        b->click();
}

}  // namespace

void mostraAvviso(platform::AppContext& ctx, QWidget* finestra) {
    auto avviso = findControlAs<QLabel>(finestra, QStringLiteral("lbAvviso"));
    ctx.ui->msgBox(avviso ? avviso->text() : QString(), platform::vbOKOnly + platform::vbCritical, QString());
}

std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const CreaFinestraPrincipale& creaFinestra,
                              const CreaOggetti& creaOggetti) {
    try {
        ctx.objSel = std::make_shared<clsSel>();
        if (creaOggetti) creaOggetti(ctx);
        try {
            ctx.objUtilities = std::make_shared<clsUtilities>(ctx);
        } catch (const dao::DaoError&) {
            // Name the file and the fault as the other archives do.
            verificaTabella(ctx, QStringLiteral("Testi2000.mdb"), QStringLiteral("TestiVideo"));
            throw;
        }
        ctx.esportaWord = false;
        apriArchivioOfferte(ctx);  // kept for the run: the reads of start-up share it
        calcolaAvvisoAggiornamento(ctx);
        caricaCambioValuta(ctx);
        apriDatabase(ctx, &ctx.objUtilities->testiVideo());  // TestiVideo is read once

        std::unique_ptr<QWidget> finestra = creaFinestra(ctx);
        selezionaLingua(finestra.get(), ctx.lingua);
        traduciForm(ctx, ctx.lingua, finestra.get());
        ctx.esportaWord = esisteFile(ctx.programFile(QStringLiteral("Word.txt")));
        finestra->show();
        return finestra;
    } catch (const ErroreAvvio& e) {
        ctx.ui->msgBox(e.testo(), platform::vbCritical, QStringLiteral("Selezione"));
    } catch (const dao::DaoError& e) {
        ctx.ui->msgBox(ErroreAvvio(ctx.dataFolder, e.message()).testo(), platform::vbCritical,
                       QStringLiteral("Selezione"));
    } catch (const std::exception& e) {
        ctx.ui->msgBox(ErroreAvvio(ctx.dataFolder, QString::fromStdString(e.what())).testo(), platform::vbCritical,
                       QStringLiteral("Selezione"));
    }
    chiudiDatabase(ctx);
    rilasciaOggetti(ctx);
    return nullptr;
}

}  // namespace shell
