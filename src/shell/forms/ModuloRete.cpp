// The module "selezione_rete": the update download, loaded by the main window when a download
// starts (see Scaricamento.h).

#include "TrasferimentoInternet.h"

#include <QtPlugin>

namespace shell {

class ModuloRete : public FabbricaTrasferimento {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "selezione.shell.FabbricaScaricamento/1")
};

}  // namespace shell

#include "ModuloRete.moc"
