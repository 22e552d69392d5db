#pragma once
// The shell-and-tube condensers, desuperheaters and water/water exchangers in the run's
// open-action registry: the sub-menu's entries (frmCondensatoriFTin, frmDesurriscaldatori,
// frmScambiatoriWW), the result windows the runs hand their rows to ("DatiCFT" for condensers and
// desuperheaters, "DatiCFTWW"), and the offer list's routines apriCFT, apriDFT and apriWWS.

namespace shell {
class RegistroAperture;
}

namespace shelltube::condensatori {

void registraCondensatoriFT(shell::RegistroAperture& registro);

}  // namespace shelltube::condensatori
