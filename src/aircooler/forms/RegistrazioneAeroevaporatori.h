#pragma once
// The unit air coolers in the run's open-action registry: the family entry under the main
// window's name (its tile is hidden: the family is reached through the offer list), the result
// window "DatiAE" the runs hand their rows to, and the offer list's routine apriAE.

namespace shell {
class RegistroAperture;
}

namespace aircooler {

void registraAeroevaporatori(shell::RegistroAperture& registro);

}  // namespace aircooler
