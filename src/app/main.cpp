// The program: the Qt application, the run's context with the message boxes on widgets, then the
// start-up of the shell, which shows the main window; the event loop runs until it is closed.

#include "aircooler/forms/AeroEvaporatori.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RiaperturaDC.h"
#include "aircondenser/forms/inCND.h"
#include "offers/lista/forms/ListaOff.h"
#include "plate/rating/forms/RegistrazionePiastre.h"
#include "plate/results/forms/DatiPiastre.h"
#include "platform/AppContext.h"
#include "properties/clsFreon.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/WidgetUi.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>


namespace {

// The folder of the executable, known before the Qt application exists.
QString cartellaEseguibile(const char* argv0) {
    const QFileInfo proc(QStringLiteral("/proc/self/exe"));
    const QString eseguibile = proc.exists() ? proc.canonicalFilePath() : QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
    return QFileInfo(eseguibile).absolutePath();
}

}  // namespace

int main(int argc, char** argv) {
    auto ctx = platform::AppContext::forProgramFolder(cartellaEseguibile(argv[0]));
    ctx.ui = std::make_shared<shell::WidgetUi>();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selezione"));
    // The families register here the windows the main window and the sub-menus open.
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    offers::registraListaOfferte(*ctx.aperture);  // the offers button
    piastre::registraFormPiastre(*ctx.aperture);  // the plate sub-menu's input forms
    piastre::registraFinestreRisultati(*ctx.aperture);  // the plate result windows of those forms
    shelltube::evaporatori::registraEvaporatoriFT(*ctx.aperture);  // shell-and-tube evaporators, apriFT
    aeroevap::registraAeroevaporatori(*ctx.aperture);   // unit air coolers: family entry, offer re-open
    drycooler::registraDryCooler(*ctx.aperture);  // the dry coolers' entry (hidden tile of family 3)
    drycooler::registraRiaperturaDC(*ctx.aperture);  // dry-cooler offers: apriDC, apriDCR
    condassiali::registraCondensatoriAssiali(ctx);  // axial condensers: entry and re-opening of offers
    shelltube::registraCondensatoriFT(ctx);  // the shell-and-tube condensers and their offers (apriCFT)
    shelltube::registraScambiatoriWW(ctx);  // the shell-and-tube water/water exchangers and their offers (apriWWS)
    // The refrigerant object lives for the whole run (its database open from the start).
    const std::unique_ptr<QWidget> finestra = shell::Main(ctx, shell::ZV1::principale(), [](platform::AppContext& c) {
        c.objFreon = std::make_shared<properties::clsFreon>(c);
    });
    if (!finestra) return 1;
    if (QCoreApplication::arguments().contains(QStringLiteral("--solo-avvio"))) {
        QCoreApplication::processEvents();  // start-up measure: ends once the window is painted
        return 0;
    }
    return app.exec();
}
