#include "frmFasciTubieri.h"

#include "RegistroAperture.h"

#include "platform/AppContext.h"

namespace shell {

frmFasciTubieri::frmFasciTubieri(platform::AppContext& ctx, QWidget* parent)
    : SottoMenu(ctx, parent, QStringLiteral("frmFasciTubieri"), QStringLiteral("Scambiatori a fascio tubiero"),
                QStringLiteral(":/shell/famiglie/fasciotubiero.svg")) {
    // The desuperheater and water/water buttons exist but nothing shows them: those products are
    // reached through the offer list (re-opening a stored offer opens their forms).
    costruisci({{"cmdEvaporatori", "d0", "Evaporatori", aperture::frmEvaporatoriFTin},
                {"cmdCondensatori", "d1", "Condensatori", aperture::frmCondensatoriFTin},
                {"cmdRecuperatori", "d2", "Desurriscaldatori", aperture::frmDesurriscaldatori, false},
                {"cmdAltriScambiatori", "d3", "Scambiatori acqua/acqua", aperture::frmScambiatoriWW, false}},
               QStringLiteral("d4"), [this](const QString& nome) {
                   if (m_ctx.aperture) m_ctx.aperture->apri(nome, m_ctx, this);
               });
}

}  // namespace shell
