#pragma once
// The sound pressure of a dry cooler at a listening distance: the air-side families' correction
// over the measuring box around the unit, on the dry coolers' own distance table.

#include <QtGlobal>

namespace drycooler {

struct ArchivioDC;
struct ModelloDC;

/** The term in dB added to the model's sound power level LS to give its sound pressure level at
 *  `distanza` m; reverberation key 0 or 1; `orizzontale` the air flow of the installation. */
float correzioneSonora(ArchivioDC& archivio, const ModelloDC& m, qint16 riverbero, float distanza, bool orizzontale);

}  // namespace drycooler
