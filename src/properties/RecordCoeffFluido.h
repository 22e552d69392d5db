#pragma once

#include <QString>

#include <array>

namespace properties {

/** One property point of a secondary fluid, single precision: temperature (degC), conductivity
 *  (W/(m K)), specific heat (J/(kg K)), density (kg/m3), viscosity (Pa s). */
struct RecordCoeffFluido {
    float T = 0;
    float C = 0;
    float CS = 0;
    float D = 0;
    float V = 0;
};

/** Points 0 to 50 of one fluid; a point after the fluid's last one is all zero. */
using PuntiFluido = std::array<RecordCoeffFluido, 51>;

/** The four properties at T on the straight line through the points a and b (single precision):
 *  y = (y(a) (T(b) - T) + y(b) (T - T(a))) / (T(b) - T(a)). Needs T(a) != T(b). */
inline RecordCoeffFluido interpolaPunti(const RecordCoeffFluido& a, const RecordCoeffFluido& b, float T) {
    auto y = [&](float ya, float yb) { return (ya * (b.T - T) + yb * (T - a.T)) / (b.T - a.T); };
    return {T, y(a.C, b.C), y(a.CS, b.CS), y(a.D, b.D), y(a.V, b.V)};
}

/** Stores one value of a coefficient row of kind S ("F", "C", "CS", "D", "V") into point p;
 *  another kind is ignored. */
inline void assegnaPunto(RecordCoeffFluido& p, const QString& S, float v) {
    if (S == QLatin1String("F"))
        p.T = v;
    else if (S == QLatin1String("C"))
        p.C = v;
    else if (S == QLatin1String("CS"))
        p.CS = v;
    else if (S == QLatin1String("D"))
        p.D = v;
    else if (S == QLatin1String("V"))
        p.V = v;
}

}  // namespace properties
