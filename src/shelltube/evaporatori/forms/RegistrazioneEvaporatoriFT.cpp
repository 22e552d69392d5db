/*
 * Registers the evaporator entry, the DatiFT result window and the apriFT re-opening under their
 * names.
 */
#include "RegistrazioneEvaporatoriFT.h"

#include "DatiFT.h"
#include "frmEvaporatoriFTin.h"

#include "offers/TipiOfferta.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/RegistroAperture.h"

namespace shelltube::evaporatori {

void registraEvaporatoriFT(shell::RegistroAperture& registro) {
    registro.registra(QString::fromLatin1(shell::aperture::frmEvaporatoriFTin), &apriSelezioneEvapFT);
    // Each request builds a new DatiFT, which the caller owns.
    registro.registraForm(QStringLiteral("DatiFT"), [](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<DatiFT>(ctx, parent);
    });
    offers::registraRiapertura(registro, QString::fromLatin1(offers::riaperture::apriFT), &riapriFT);
}

}  // namespace shelltube::evaporatori
