#include "Famiglie.h"

#include "aircondenser/forms/RegistrazioneCondensatoriAssiali.h"
#include "aircooler/forms/RegistrazioneAeroevaporatori.h"
#include "drycooler/forms/RegistrazioneDryCooler.h"
#include "offers/lista/forms/ListaOff.h"
#include "plate/results/forms/RegistrazionePiastre.h"
#include "platform/AppContext.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/evaporatori/forms/RegistrazioneEvaporatoriFT.h"

namespace programma {

void registraFamiglie(platform::AppContext& ctx) {
    if (!ctx.aperture) ctx.aperture = std::make_shared<shell::RegistroAperture>();
    shell::RegistroAperture& registro = *ctx.aperture;
    offers::registraListaOfferte(registro);  // the offers button
    plate::registraPiastre(registro);  // the plate sub-menu's input forms, their result windows, plate offers
    shelltube::evaporatori::registraEvaporatoriFT(registro);  // shell-and-tube evaporators
    shelltube::condensatori::registraCondensatoriFT(registro);  // shell-and-tube condensers, desuperheaters, water/water
    aircondenser::registraCondensatoriAssiali(registro);  // axial-fan condensers
    drycooler::registraDryCooler(registro);  // dry coolers
    aircooler::registraAeroevaporatori(registro);  // unit air coolers
}

}  // namespace programma
