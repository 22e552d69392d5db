#pragma once
// The tube side of the condenser archive's exchangers, shared by the condenser, desuperheater and
// water/water ratings: the water velocity in the tubes and its pressure drop.

#include <QtGlobal>

#include <optional>

namespace shelltube::condensatori {

/** Area constants of velAcquaTubi: the flow in l/h through one tube at 1 m/s. */
constexpr double kAreaCondensatori = 666.0;  // 15.35 mm bore
constexpr double kAreaAcquaAcqua = 817.0;

/** Tube-side water velocity, m/s: flow (l/h) / (tubes x k / passes). 0 when the tubes or the
 *  passes are not positive. */
float velAcquaTubi(double portata, float tubi, qint16 passi, double k);

/** Tube-side water pressure drop (before the model's factor), kPa: friction on a straight-line
 *  law in logarithmic coordinates through (3000, 0.011), (9000, 0.008), (1e7, 0.0025), plus a
 *  return allowance per change of pass by the bore. No value (std::nullopt) when the inputs
 *  cannot give a pressure drop: no pass, no length, no velocity, no density or viscosity. */
std::optional<float> dpAcquaTubi(float L, qint16 n, float d, double v, double rho, double mu);

}  // namespace shelltube::condensatori
