#pragma once
// Registers the plate input forms in the run's open-action registry, under the names the plate
// sub-menu opens (shell::aperture::frmEvaporatorePiastre, ...). The program calls it once at
// start-up; the sub-menu then creates the form, selects every model and shows it modally.

namespace shell {
class RegistroAperture;
}

namespace piastre {

void registraFormPiastre(shell::RegistroAperture& registro);

}  // namespace piastre
