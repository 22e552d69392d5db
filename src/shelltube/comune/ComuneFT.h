#pragma once
// Pieces shared by every shell-and-tube rating (evaporators, condensers, desuperheaters,
// water/water exchangers).

namespace shelltube::comune {

/** Overall heat-transfer coefficient, W/(m2 K), of two film coefficients a1, a2 (W/(m2 K)) and a
 *  fouling resistance Rf (m2 K/W): 1 / (1/a1 + 1/a2 + Rf). 0 when a film coefficient is not
 *  positive (no transfer). */
inline double coeffGlobale(double a1, double a2, double Rf) {
    if (!(a1 > 0) || !(a2 > 0)) return 0;
    return 1.0 / (1.0 / a1 + 1.0 / a2 + Rf);
}

}  // namespace shelltube::comune
