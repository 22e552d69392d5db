/*
 * Registers the unit-air-cooler family's three open actions in one registry: the selection entry,
 * the factory of the result window, and the routine that re-opens archived offers.
 */
#include "RegistrazioneAeroevaporatori.h"

#include "AeroEvaporatori.h"
#include "DatiAE.h"

#include "offers/TipiOfferta.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/RegistroAperture.h"

namespace aircooler {

void registraAeroevaporatori(shell::RegistroAperture& registro) {
    registro.registra(QString::fromLatin1(shell::aperture::AeroEvaporatori), &apriSelezioneAE);
    // Each call builds a new DatiAE on the given input form, and the caller owns it through the
    // returned pointer.
    registro.registraForm(QStringLiteral("DatiAE"), [](platform::AppContext& ctx, QWidget* form) -> std::unique_ptr<QDialog> {
        return std::make_unique<DatiAE>(ctx, form);
    });
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriAE), &apriAE);
}

}  // namespace aircooler
