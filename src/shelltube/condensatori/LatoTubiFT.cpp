/*
 * Computes the tube-side water velocity and pressure drop of one model, both returning nothing
 * usable (0 or no value) on non-positive inputs.
 */
#include "LatoTubiFT.h"

#include <cmath>

namespace shelltube::condensatori {

float velAcquaTubi(double portata, float tubi, qint16 passi, double k) {
    if (!(tubi > 0) || passi <= 0 || !(k > 0)) return 0;
    // Flow divided by one pass's capacity at 1 m/s: 6660 l/h through 20 tubes in 2 passes with k
    // 666 gives 6660 / (20 × 666 / 2) = 1 m/s.
    return float(portata / (double(tubi) * k / double(passi)));
}

std::optional<float> dpAcquaTubi(float L, qint16 n, float d, double v, double rho, double mu) {
    if (n <= 0 || !(L > 0) || !(d > 0) || !(v > 0) || !(rho > 0) || !(mu > 0)) return std::nullopt;
    // Bore in mm: 15.35 mm (as the callers pass) falls in the 0.42 bracket.
    const double b = d < 11 ? 0.35 : (d < 14 ? 0.4 : 0.42);
    const double dm = double(d) / 1000.0;
    const float Re = float(v * rho * dm / mu);
    // Computed once; both lines meet at Re 9000, f 0.008, anchoring the formula below.
    static const double sBasso = (std::log(0.008) - std::log(0.011)) / (std::log(9000.0) - std::log(3000.0));
    static const double sAlto = (std::log(0.0025) - std::log(0.008)) / (std::log(10000000.0) - std::log(9000.0));
    const double s = Re < 9000 ? sBasso : sAlto;
    const double f = std::exp(s * std::log(double(Re)) + std::log(0.008) - s * std::log(9000.0));
    // Each of the n − 1 pass changes adds b to the n tube lengths.
    const double dp = v * v * 2 * f * rho * ((n - 1) * b + n * double(L)) / (dm * 9.81) / 100;
    if (!std::isfinite(dp) || dp <= 0) return std::nullopt;
    return float(dp * 2.5);
}

}  // namespace shelltube::condensatori
