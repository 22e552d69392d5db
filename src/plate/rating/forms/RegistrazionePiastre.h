#pragma once
// Registers the plate input forms in the run's open-action registry, under the names the plate
// sub-menu opens (shell::aperture::frmEvaporatorePiastre, ...), and the offer list's routines that
// re-open an archived plate offer in its form ("apriPT", "apriDES", "apriEP", the names of
// offers/TipiOfferta.h). The program calls it once at start-up.

namespace shell {
class RegistroAperture;
}

namespace plate {

void registraFormPiastre(shell::RegistroAperture& registro);

}  // namespace plate
