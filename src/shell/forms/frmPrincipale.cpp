/*
 * Builds the plate sub-menu. The constructor hands SottoMenu five button entries (control name,
 * text key, caption, registry name), the extra key "d5" and a callback that sends each click to
 * apriForm. apriForm asks the context's registry for a dialog and falls back to the registered
 * action when none is built.
 */
#include "frmPrincipale.h"

#include "RegistroAperture.h"

#include "shell/forms/Controls.h"

#include "platform/AppContext.h"

#include <QListWidget>

namespace shell {

frmPrincipale::frmPrincipale(platform::AppContext& ctx, QWidget* parent)
    : SottoMenu(ctx, parent, QStringLiteral("frmPrincipale"), QStringLiteral("Scambiatori a piastre"),
                QStringLiteral(":/shell/famiglie/piastre.svg")) {
    costruisci({{"cmdEvaporatoriPiastre", "d0", "Evaporatori", aperture::frmEvaporatorePiastre},
                {"cmdCondensatoriPiastre", "d1", "Condensatori", aperture::frmCondensatoriPiastre},
                {"cmdDesurriscaldatori", "d2", "Desurriscaldatori", aperture::frmDesurriscaldatorePiastre},
                {"cmdScambiatoriWW", "d3", "Scambiatori acqua/acqua", aperture::frmScambiatoriPWW},
                {"cmdSottoraffreddatori", "d4", "Economizzatori", aperture::frmEconomizzatorePiastre}},
               QStringLiteral("d5"), [this](const QString& form) { apriForm(form); });
}

void frmPrincipale::apriForm(const QString& nome) {
    if (!m_ctx.aperture) return;
    std::unique_ptr<QDialog> form = m_ctx.aperture->creaForm(nome, m_ctx, this);
    if (!form) {
        m_ctx.aperture->apri(nome, m_ctx, this);  // a family that registered an action instead
        return;
    }
    // The plate forms open with all their models chosen.
    if (auto* modelli = findControlAs<QListWidget>(form.get(), QStringLiteral("lstModelli")))
        for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
    // exec blocks until the form closes; the unique_ptr then destroys it, so each click builds a
    // fresh form.
    form->exec();
}

}  // namespace shell
