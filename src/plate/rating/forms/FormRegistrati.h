#pragma once
// The five plate input forms in the run's open-action registry, under the names the plate
// sub-menu opens (shell::aperture::frmEvaporatorePiastre, ...), each created with its boxes bound
// to the offer's position (LegamiPosizione.h). The family registers through registraPiastre
// (plate/forms/RegistrazionePiastre.h), which adds the result windows; tests of the forms
// alone register just these.

namespace shell {
class RegistroAperture;
}

namespace plate {

void registraFormPiastre(shell::RegistroAperture& registro);

}  // namespace plate
