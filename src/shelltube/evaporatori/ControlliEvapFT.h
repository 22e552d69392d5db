#pragma once
// The input checks of the evaporator form, without the form: the boxes as the run reads them come
// in, the texts of the failing checks and whether one of them blocks the run come out, in the
// order the form's box lists them.

#include "SelezioneEvapFT.h"

#include "shelltube/comune/FluidiFT.h"

namespace shelltube::evaporatori {

/** Water temperature change, subcooling, superheat (its range, and a superheat the mean water
 *  temperature cannot give: 2 K of it beyond the mean's excess over evaporating, above 4 K),
 *  evaporating temperature, approach, condensing temperature and outlet ranges (an outlet left
 *  blank counts as 0 degC); an outlet below the chosen fluid's table suggests the first fluid that
 *  reaches it; then refrigerant and series: R134a only on an F series and only R134a there, no
 *  R407C on a B series, and message 10 for sea water. Needs the texts database and the fluid
 *  database open. */
comune::RiscontriFT controlliEvapFT(platform::AppContext& ctx, const CaselleEvapFT& d);

/** The freezing warning that goes with the rows when water (fluid 0) evaporates below its limit
 *  (the blend refrigerants R404A and R407C have their own); empty otherwise. */
QString avvisoGeloEvapFT(platform::AppContext& ctx, const CaselleEvapFT& d);

}  // namespace shelltube::evaporatori
