#pragma once
// Reading of the air-side families' rating tables: factor rows whose columns are named by numbers
// (air temperatures, altitudes, evaporating temperatures, listening distances), factors by column
// position, and the sound-pressure correction for a listening distance over a box-shaped
// measuring surface. The axial condensers and the dry coolers read their own distance tables
// with the same routines.

#include "platform/Dao.h"

#include <QString>

namespace famiglia {

/** A column name read as a number the way a typed number is read ("2,5" and "2.5" alike);
 *  `ok` is false when the name is no number. */
double numeroNome(const QString& nome, bool* ok = nullptr);

/** A field of the current row as a number: Null, an empty text or a text that is no number read
 *  as 0 (the numeric field reader of the catalogue tables). */
float numeroCampo(const dao::Recordset& rs, int posizione);
float numeroCampo(const dao::Recordset& rs, const QString& nome);

/** Value of the field at `posizione` of the current row as a single (0 when Null). */
float getValoreColonna(const dao::Recordset& rs, int posizione);

/** Linear interpolation at x across the fields of the current row from position `inizio` on,
 *  the field names being the abscissae in ascending order. Both ends are inclusive; outside the
 *  names, or with fewer than two fields from `inizio` on, the result is 0. */
float interpolaRiga(const dao::Recordset& rs, float x, int inizio);

/** Base-10 logarithm. */
float log10(float x);

/** Dimensions of a model as the catalogue holds them, mm. */
struct Ingombri {
    float A = 0;  // length
    float C = 0;  // depth of a unit that may be installed either way; 0: one installation only
    float D = 0;  // width of a unit with one installation
    float E = 0;  // height of the air face
};

/** The dimensions A, C, D, E of the current row of a model table (numeric field reader). */
Ingombri ingombriModello(const dao::Recordset& modello);

/** Area in m² of the measuring box at distance d (m) around the unit standing on the ground:
 *  (L + 2d)(W + 2d) + 2(W + 2d)(H + d) + 2(L + 2d)(H + d), with L, W, H from the dimensions and
 *  the installation (horizontal or vertical air flow). */
double superficieMisura(const Ingombri& m, float distanza, bool orizzontale);

/** The term in dB that turns the sound power level of a model into the sound pressure level at
 *  distance d: the distance term of the table row of the reverberation key minus 10·log10 of
 *  the measuring surface. The table is a recordset of the form of `Distanza` (key, then
 *  distances in ascending order); it is left on the sought row. A key without a row falls back
 *  to the free-field row (key 0). */
float getCorrezioneSonora(dao::Recordset& distanze, const Ingombri& modello, int riverbero, float distanza,
                          bool orizzontale);
/** The two parts of that term: the distance term of the table row (0 when neither row exists),
 *  which is the same for every model of a run, and the correction of a model from it. */
float termineDistanza(dao::Recordset& distanze, int riverbero, float distanza);
float correzioneSonora(float termine, const Ingombri& modello, float distanza, bool orizzontale);
float getCorrezioneSonora(dao::Recordset& distanze, const dao::Recordset& modello, int riverbero, float distanza,
                          bool orizzontale);

/** The smallest and the largest listening distance of a distance table (names of its field 1
 *  and of its last field); false when the table has fewer than two fields. */
bool limitiDistanza(const dao::Recordset& distanze, float* minima, float* massima);

}  // namespace famiglia
