#pragma once
// The shell-and-tube evaporators in the run's open-action registry: the sub-menu's evaporator
// button, the result window ("DatiFT") the runs hand their rows to, and the offer list's routine
// apriFT.

namespace shell {
class RegistroAperture;
}

namespace shelltube::evaporatori {

void registraEvaporatoriFT(shell::RegistroAperture& registro);

}  // namespace shelltube::evaporatori
