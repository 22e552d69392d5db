#pragma once
// The plates in the run's open-action registry, called once at start-up: the five input forms
// under the names the plate sub-menu opens (rating/forms/FormRegistrati.h) and their result
// windows under the names the forms hand their runs to ("DatiPT", "DatiCP", "DatiDesP", "DatiSP",
// "DatiEP"). The offer list neither lists nor re-opens plate offers: the plates are reached
// through their tile.

namespace shell {
class RegistroAperture;
}

namespace plate {

void registraPiastre(shell::RegistroAperture& registro);

}  // namespace plate
