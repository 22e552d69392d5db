// The program's modules linked into the tests in place of their files beside the executable (see
// shell/Moduli.h): the tests drive the update download and the preview window directly.

#include "offers/stampa/forms/frmStampa.h"
#include "shell/Moduli.h"
#include "shell/forms/TrasferimentoInternet.h"

namespace {

const bool registrati = [] {
    shell::registraModulo(stampa::kModuloStampa, []() -> QObject* { return new stampa::FabbricaFrmStampa; });
    shell::registraModulo(shell::kModuloRete, []() -> QObject* { return new shell::FabbricaTrasferimento; });
    return true;
}();

}  // namespace
