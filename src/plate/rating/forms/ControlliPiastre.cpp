/*
 * Two widget helpers for the plate forms: one refills a fouling-factor combo box and selects its
 * first entry, and the other drives the plate-count box from the standard-only tick.
 */
#include "ControlliPiastre.h"

#include <QComboBox>
#include <QLineEdit>

namespace plate {

void riempiFattoriSporcamento(QComboBox* lista) {
    lista->clear();
    lista->addItems(testiFattoriSporcamento());
    lista->setCurrentIndex(0);
}

void cambioSoloStandard(platform::AppContext& ctx, bool spuntato, QLineEdit* txtNPiastre, const QLineEdit* txtCap) {
    if (spuntato) {
        txtNPiastre->clear();
        txtNPiastre->setEnabled(false);
        return;
    }
    famiglia::messaggioControllo(ctx, QStringLiteral("8"));
    // Capacity and plate count are paired inputs, so a typed capacity keeps the count empty and
    // locked, while no capacity gets a proposed 50.
    if (txtCap->text().isEmpty()) {
        txtNPiastre->setText(QStringLiteral("50"));
        txtNPiastre->setEnabled(true);
    } else {
        txtNPiastre->clear();
        txtNPiastre->setEnabled(false);
    }
}

}  // namespace plate
