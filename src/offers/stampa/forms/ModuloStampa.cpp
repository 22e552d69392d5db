// The module "selezione_stampa": the preview window and its printout, loaded when a data sheet is
// first previewed (see Anteprima.h).

#include "frmStampa.h"

#include <QtPlugin>

namespace stampa {

class ModuloStampa : public FabbricaFrmStampa {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "selezione.stampa.FabbricaAnteprima/1")
};

}  // namespace stampa

#include "ModuloStampa.moc"
