/*
 * Registers the five plate input forms in the open-action registry, each under its shell::aperture
 * name read as Latin-1. Each is given a factory that builds the form on the given context and
 * parent, binds its boxes to the offer's position, and returns it as a dialog.
 */
#include "FormRegistrati.h"

#include "LegamiPosizione.h"
#include "frmCondensatoriPiastre.h"
#include "frmDesurriscaldatorePiastre.h"
#include "frmEconomizzatorePiastre.h"
#include "frmEvaporatorePiastre.h"
#include "frmScambiatoriPWW.h"

#include "shell/forms/RegistroAperture.h"

namespace plate {

namespace {
template <class Form>
shell::RegistroAperture::Fabbrica fabbrica() {
    return [](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<Form>(ctx, parent);
        // The binding runs only after the constructor has built the boxes and run the load step,
        // because legaPosizione looks boxes up by name and leaves any it cannot find unbound.
        legaPosizione(ctx, *form);
        return form;
    };
}
}  // namespace

void registraFormPiastre(shell::RegistroAperture& registro) {
    registro.registraForm(QString::fromLatin1(shell::aperture::frmEvaporatorePiastre), fabbrica<frmEvaporatorePiastre>());
    registro.registraForm(QString::fromLatin1(shell::aperture::frmCondensatoriPiastre), fabbrica<frmCondensatoriPiastre>());
    registro.registraForm(QString::fromLatin1(shell::aperture::frmDesurriscaldatorePiastre),
                          fabbrica<frmDesurriscaldatorePiastre>());
    registro.registraForm(QString::fromLatin1(shell::aperture::frmScambiatoriPWW), fabbrica<frmScambiatoriPWW>());
    registro.registraForm(QString::fromLatin1(shell::aperture::frmEconomizzatorePiastre),
                          fabbrica<frmEconomizzatorePiastre>());
}

}  // namespace plate
