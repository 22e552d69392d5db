/*
 * Plate correlations as stateless formulas: a rounding helper that the channel count uses,
 * straight-line plate-count factors, the logarithmic mean, velocity conversions from l/h and mm to
 * m/s, and per-model power-law pressure drops. The float functions compute mostly in single
 * precision, widening to double only where the code casts.
 */
#include "Correlazioni.h"

#include <cmath>
#include <limits>

namespace plate {

namespace {
template <typename I>
I arrotondaPari(double v) {
    // NaN has no integer value, so it maps to 0.
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding mode: halves to even
    // Clamping before the cast avoids the undefined conversion of an out-of-range double; 40000.0
    // gives 32767 for 16 bits.
    if (r <= double(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (r >= double(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return I(r);
}
}  // namespace

std::int16_t arrotondaPari16(double v) { return arrotondaPari<std::int16_t>(v); }
std::int32_t arrotondaPari32(double v) { return arrotondaPari<std::int32_t>(v); }

// 9 plates: 4.5 rounds to even 4; 7 plates: 3.5 rounds to 4.
std::int16_t numeroCanali(std::int16_t nPiastre) { return arrotondaPari16(nPiastre / 2.0); }

float fattoreNPiastre(std::int16_t nPiastre) {
    const float s = float((0.96 - 0.98) / 49);
    // The intercept puts the line through 0.98 at 50 plates; 20 plates gives about 0.98 + 30 *
    // 0.000408 = 0.9922.
    const float b = float(0.98 - 50 * double(s));
    return float(nPiastre) * s + b;
}

float fattoreNPiastreECO(std::int16_t nPiastre) {
    const float s = float((0.90 - 0.95) / 49);
    const float b = float(0.95 - 50 * double(s));
    return float(nPiastre) * s + b;
}

// dT1 = 10, dT2 = 5: 5 / ln 2 = 7.21.
float mediaLogaritmica(float dT1, float dT2) { return float((dT1 - dT2) / std::log(dT1 / dT2)); }

// l/h to m3/s over a gap of mm to m; 3600 l/h through 2 x 100 mm: 0.001 / 0.0002 = 5 m/s.
float velocitaCanale(float q, float h, float w) { return (q / 1000.0f / 3600.0f) / ((h / 1000.0f) * (w / 1000.0f)); }

float velocitaAttacco(float q, float D) {
    const double r = double(D) / 2000.0;
    // D = 50 mm: r = 0.025 m, area 0.001964 m2; 3600 l/h gives 0.509 m/s.
    return float((double(q) / 1000.0 / 3600.0) / (r * r * 3.142857142857143));
}

bool haLeggePerdite(const QString& cod) {
    return cod == QLatin1String("P7") || cod == QLatin1String("P15") || cod == QLatin1String("P30");
}

double perditaCaricoAcqua(const QString& cod, std::int16_t nPiastre, std::int16_t nc, double Q) {
    // The negated test also turns a NaN flow into 0, and nc < 1 keeps the divisions by n from
    // dividing by zero.
    if (!(Q > 0) || nc < 1) return 0;  // no flow (or none that is a number), no drop
    const double n = nc;
    if (cod == QLatin1String("P7")) return 15.84 * std::pow(5.0 / n, 1.75) * std::pow(Q, 1.8);
    if (cod == QLatin1String("P15")) return 0.22 * std::pow(30.0 / n, 1.65) * std::pow(Q, 1.8);
    if (cod == QLatin1String("P30")) {
        // Exactly 90 plates still takes the lower fit below.
        if (nPiastre > 90) return 0.02 * std::pow(75.0 / n, 1.55) * std::pow(Q, 1.75);
        return 0.11 * std::pow(20.0 / n, 1.55) * std::pow(Q, 1.75);
    }
    return 0;
}

}  // namespace plate
