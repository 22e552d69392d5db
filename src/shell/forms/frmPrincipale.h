#pragma once
// The plate sub-menu: one button per plate product; each opens the product's input form modally
// with every model of its list chosen. Until a family has registered its form (RegistroAperture),
// its button opens nothing.

#include "SottoMenu.h"

namespace shell {

class frmPrincipale : public SottoMenu {
    Q_OBJECT

public:
    explicit frmPrincipale(platform::AppContext& ctx, QWidget* parent = nullptr);

    /** Opens the input form registered under `nome`: every item of its model list "lstModelli"
     *  selected, shown modally. Nothing when no form is registered under the name. */
    void apriForm(const QString& nome);
};

}  // namespace shell
