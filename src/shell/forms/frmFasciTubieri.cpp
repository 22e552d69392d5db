#include "frmFasciTubieri.h"

#include "RegistroAperture.h"

#include "platform/AppContext.h"

#include <QPushButton>

namespace shell {

frmFasciTubieri::frmFasciTubieri(platform::AppContext& ctx, QWidget* parent)
    : SottoMenu(ctx, parent, QStringLiteral("frmFasciTubieri"), QStringLiteral("Scambiatori a fascio tubiero"),
                QStringLiteral(":/shell/famiglie/fasciotubiero.svg")) {
    struct Voce {
        const char* nome;
        const char* chiave;
        const char* testo;
        const char* apertura;
        bool visibile;
    };
    static constexpr Voce voci[] = {
        {"cmdEvaporatori", "d0", "Evaporatori", aperture::frmEvaporatoriFTin, true},
        {"cmdCondensatori", "d1", "Condensatori", aperture::frmCondensatoriFTin, true},
        {"cmdRecuperatori", "d2", "Desurriscaldatori", aperture::frmDesurriscaldatori, false},
        {"cmdAltriScambiatori", "d3", "Scambiatori acqua/acqua", aperture::frmScambiatoriWW, false},
    };
    int riga = 0;
    for (const Voce& v : voci) {
        // The hidden buttons share the rows of the visible ones: nothing shows them.
        auto* b = aggiungiPulsante(QString::fromLatin1(v.nome), QString::fromLatin1(v.chiave), QString::fromUtf8(v.testo),
                                   v.visibile ? riga++ : 0);
        b->setVisible(v.visibile);
        const QString nome = QString::fromLatin1(v.apertura);
        connect(b, &QPushButton::clicked, this, [this, nome] {
            if (m_ctx.aperture) m_ctx.aperture->apri(nome, m_ctx, this);
        });
    }
    completa(QStringLiteral("d4"), riga);
}

}  // namespace shell
