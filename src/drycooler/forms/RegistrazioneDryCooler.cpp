/*
 * Registers the dry-cooler family's entries in the open-action registry: the input form, a start
 * entry, a factory for the result window "DatiDC", and two offer-list reopening routines. The two
 * routines differ only in the flag they pass to riapriDC.
 */
#include "RegistrazioneDryCooler.h"

#include "DatiDC.h"
#include "INDryCooler.h"
#include "RiaperturaDC.h"

#include "drycooler/StatoRunDC.h"
#include "offers/TipiOfferta.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/RegistroAperture.h"

namespace drycooler {

void registraDryCooler(shell::RegistroAperture& registro) {
    registro.registra(QString::fromLatin1(shell::aperture::INDryCooler), &apriSelezioneDC);
    registro.registraAvvio({QStringLiteral("dry coolers' input record"), true, &apriAppDc});
    // Each call builds a new DatiDC owned by the returned pointer, so the caller decides how long
    // it lives.
    registro.registraForm(QStringLiteral("DatiDC"), [](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<DatiDC>(ctx, parent);
    });
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriDC),
                               [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
                                   riapriDC(ctx, numero, apriScheda, lista, false);
                               });
    // With ricalcolo true, riapriDC also opens the recalculation window over the form, but only
    // once the offer's position row is found.
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriDCR),
                               [](platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
                                   riapriDC(ctx, numero, apriScheda, lista, true);
                               });
}

}  // namespace drycooler
