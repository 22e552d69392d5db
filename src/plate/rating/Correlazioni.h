#pragma once
// Correlations of the plate rating that need no property tables: channels per side, the
// plate-count factors, logarithmic mean temperature difference, channel and connection
// velocities and the water pressure-drop laws of the plate models.
//
// Units: flows in l/h (m3/h where said), lengths in mm, velocities in m/s, pressure drops in kPa.
// Where a value is said to be single precision it is a float, as the ratings hold it.

#include <QString>
#include <cstdint>

namespace plate {

/** Conversion of a double to a 16-bit integer, halves to the even neighbour (2.5 -> 2,
 *  3.5 -> 4); values outside the 16-bit range are clamped. */
std::int16_t arrotondaPari16(double v);
/** The same to a 32-bit integer. */
std::int32_t arrotondaPari32(double v);

/** Channels per side: half the plate count, halves to even (10 -> 5, 11 -> 6, 13 -> 6, 15 -> 8). */
std::int16_t numeroCanali(std::int16_t nPiastre);

/** Plate-count factor of the evaporator, condenser, desuperheater and water/water ratings: a
 *  straight line through 1.0 at 1 plate, 0.98 at 50 and 0.96 at 99 plates (slope and intercept
 *  held in single precision); the longer the pack, the less evenly the channels are fed. */
float fattoreNPiastre(std::int16_t nPiastre);
/** Plate-count factor of the economizer: 1.0 at 1 plate, 0.95 at 50, 0.90 at 99 plates. */
float fattoreNPiastreECO(std::int16_t nPiastre);

/** Logarithmic mean of two end temperature differences, single precision:
 *  (dT1 - dT2) / ln(dT1 / dT2). Not defined for equal or non-positive differences (NaN/inf). */
float mediaLogaritmica(float dT1, float dT2);

/** Water velocity in a channel (m/s) of flow q (l/h) through a gap h (mm) of width w (mm),
 *  single arithmetic. */
float velocitaCanale(float q, float h, float w);
/** Water velocity in a round connection (m/s) of flow q (l/h), inside diameter D (mm); pi as
 *  22/7. */
float velocitaAttacco(float q, float D);

/** Water pressure drop (kPa) of model `codModello` with `nPiastre` plates and `nc` channels per
 *  side at the flow Q (m3/h), before any viscosity correction. The laws are the makers' fits
 *  of measured drops with water at about 10 degC; the "P30" fit changes above 90 plates.
 *  Model codes are compared exactly; a model without a law, and a flow that is not positive,
 *  give 0. */
double perditaCaricoAcqua(const QString& codModello, std::int16_t nPiastre, std::int16_t nc, double Q);

/** True when a law exists for the model code. */
bool haLeggePerdite(const QString& codModello);

}  // namespace plate
