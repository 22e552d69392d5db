#pragma once
// The axial-fan condensers in the run's open-action registry: the family entry ("inCND"), the
// result window ("DatiCA") the runs hand their rows to, and the offer list's routine apriCA.

namespace shell {
class RegistroAperture;
}

namespace aircondenser {

void registraCondensatoriAssiali(shell::RegistroAperture& registro);

}  // namespace aircondenser
