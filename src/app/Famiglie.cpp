#include "Famiglie.h"

#include "aircondenser/forms/inCND.h"
#include "aircooler/forms/AeroEvaporatori.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RiaperturaDC.h"
#include "offers/lista/forms/ListaOff.h"
#include "plate/rating/forms/RegistrazionePiastre.h"
#include "plate/results/forms/DatiPiastre.h"
#include "platform/AppContext.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"

namespace programma {

void registraFamiglie(platform::AppContext& ctx) {
    if (!ctx.aperture) ctx.aperture = std::make_shared<shell::RegistroAperture>();
    shell::RegistroAperture& registro = *ctx.aperture;
    offers::registraListaOfferte(registro);  // the offers button
    plate::registraFormPiastre(registro);  // the plate sub-menu's input forms, plate offers
    plate::registraFinestreRisultati(registro);  // the plate result windows of those forms
    shelltube::evaporatori::registraEvaporatoriFT(registro);  // shell-and-tube evaporators, apriFT
    aircooler::registraAeroevaporatori(registro);  // unit air coolers: family entry, offer re-open
    drycooler::registraDryCooler(registro);  // the dry coolers' entry (hidden tile of family 3)
    drycooler::registraRiaperturaDC(registro);  // dry-cooler offers: apriDC, apriDCR
    aircondenser::registraCondensatoriAssiali(ctx);  // axial condensers: entry and re-opening of offers
    shelltube::registraCondensatoriFT(ctx);  // shell-and-tube condensers, desuperheaters (apriCFT, apriDFT)
    shelltube::registraScambiatoriWW(ctx);  // shell-and-tube water/water exchangers (apriWWS)
}

}  // namespace programma
