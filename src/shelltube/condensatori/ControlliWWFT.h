#pragma once
// The input checks of the water/water form, without the form: the values as the run reads them
// come in, the texts of the failing checks and whether one of them blocks the run come out, in the
// order the form's box lists them.

#include "AcquaAcquaFT.h"

#include "shelltube/comune/FluidiFT.h"

namespace shelltube::condensatori {

/** An input that cannot be rated (no shell fluid, a side with neither outlet nor flow); the two
 *  streams in opposite directions, on the outlets typed or, for a side given by its flow, on the
 *  outlet the run starts from; the temperature changes typed and the coldest temperature of each
 *  side; and the tube fluid's table reaching the tube side's coldest temperature (else the next
 *  fluid that does). Needs the texts database and the fluid database open. */
comune::RiscontriFT controlliWWFT(platform::AppContext& ctx, const InputAcquaAcqua& in);

}  // namespace shelltube::condensatori
