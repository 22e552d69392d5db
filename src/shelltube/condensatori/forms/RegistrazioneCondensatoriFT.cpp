/*
 * Enters the three input forms, the two result windows and the three offer-list reopening routines
 * into the open-action registry under their names.
 */
#include "RegistrazioneCondensatoriFT.h"

#include "DatiCFT.h"
#include "DatiCFTWW.h"
#include "frmCondensatoriFTin.h"
#include "frmDesurriscaldatori.h"
#include "frmScambiatoriWW.h"

#include "offers/TipiOfferta.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/RegistroAperture.h"

namespace shelltube::condensatori {

void registraCondensatoriFT(shell::RegistroAperture& registro) {
    registro.registra(QString::fromLatin1(shell::aperture::frmCondensatoriFTin), &apriSelezioneCondFT);
    registro.registra(QString::fromLatin1(shell::aperture::frmDesurriscaldatori), &apriSelezioneDesFT);
    registro.registra(QString::fromLatin1(shell::aperture::frmScambiatoriWW), &apriSelezioneWW);
    // Result windows are built by name. "DatiCFT" is the name the input forms' base passes to
    // FormSelezione.
    registro.registraForm(QStringLiteral("DatiCFT"), [](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<DatiCFT>(ctx, parent);
    });
    registro.registraForm(QStringLiteral("DatiCFTWW"), [](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<DatiCFTWW>(ctx, parent);
    });
    // Each offer-list routine name is bound to the function that reopens a stored offer in its
    // form.
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriCFT), &riapriCFT);
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriDFT), &riapriDFT);
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriWWS), &riapriWWS);
}

}  // namespace shelltube::condensatori
