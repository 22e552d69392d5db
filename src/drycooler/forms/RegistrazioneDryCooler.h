#pragma once
// The dry coolers in the run's open-action registry: the family entry under the input form's name
// (the main window's hidden tile opens it), the result window "DatiDC" the runs hand their rows
// to, and the offer list's routines apriDC (a result window's offer) and apriDCR (a
// recalculation's offer).

namespace shell {
class RegistroAperture;
}

namespace drycooler {

void registraDryCooler(shell::RegistroAperture& registro);

}  // namespace drycooler
