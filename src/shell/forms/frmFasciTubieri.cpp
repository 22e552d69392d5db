#include "frmFasciTubieri.h"

#include "RegistroAperture.h"

#include "platform/AppContext.h"

namespace shell {

frmFasciTubieri::frmFasciTubieri(platform::AppContext& ctx, QWidget* parent)
    : SottoMenu(ctx, parent, QStringLiteral("frmFasciTubieri"), QStringLiteral("Scambiatori a fascio tubiero"),
                QStringLiteral(":/shell/famiglie/fasciotubiero.svg")) {
    // Every product of the family has its button.
    costruisci({{"cmdEvaporatori", "d0", "Evaporatori", aperture::frmEvaporatoriFTin},
                {"cmdCondensatori", "d1", "Condensatori", aperture::frmCondensatoriFTin},
                {"cmdRecuperatori", "d2", "Desurriscaldatori", aperture::frmDesurriscaldatori},
                {"cmdAltriScambiatori", "d3", "Scambiatori acqua/acqua", aperture::frmScambiatoriWW}},
               QStringLiteral("d4"), [this](const QString& nome) {
                   if (m_ctx.aperture) m_ctx.aperture->apri(nome, m_ctx, this);
               });
}

}  // namespace shell
