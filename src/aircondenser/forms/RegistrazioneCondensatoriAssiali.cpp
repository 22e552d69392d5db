/*
 * Registers four openings: the family's input form under "inCND", an entry in the start-up list
 * for the distance table, a factory for the result window under its registered name, and the offer
 * list's re-opening routine. That routine re-opens a stored offer and shows the form when asked
 * to.
 */
#include "RegistrazioneCondensatoriAssiali.h"

#include "DatiCA.h"
#include "inCND.h"

#include "aircondenser/StatoRunCA.h"
#include "offers/TipiOfferta.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/RegistroAperture.h"

namespace aircondenser {

void registraCondensatoriAssiali(shell::RegistroAperture& registro) {
    registro.registra(QString::fromLatin1(shell::aperture::inCND), &apriSelezioneCA);
    registro.registraAvvio({QStringLiteral("axial condensers' distance table"), false, &apriDistanze});
    registro.registraForm(QString::fromLatin1(kFinestraRisultati), [](platform::AppContext& c, QWidget* form) {
        return std::unique_ptr<QDialog>(std::make_unique<DatiCA>(c, form));
    });
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriCA),
                               [](platform::AppContext& c, qint32 numero, bool apriScheda, QWidget* lista) {
                                   apriCA(c, numero, apriScheda, lista);
                               });
}

}  // namespace aircondenser
