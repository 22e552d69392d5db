#pragma once
// Widget behaviours of the plate input forms: the standard-only box and the fouling-factor list.
// The box behaviours every family's forms share are in famiglia/forms/Caselle.h.

#include "plate/rating/MacchinaPiastre.h"

#include "famiglia/forms/Caselle.h"

class QComboBox;
class QLineEdit;

namespace plate {

/** Fills a fouling-factor list with the five factors ("0.000000") and chooses the first. */
void riempiFattoriSporcamento(QComboBox* lista);

/** The standard-only box of the evaporator and condenser forms: ticked, the plate count is
 *  emptied and disabled; cleared, coded check "8" is shown, then the plate count proposes 50
 *  in an enabled box when no capacity is typed, and stays empty and disabled otherwise. */
void cambioSoloStandard(platform::AppContext& ctx, bool spuntato, QLineEdit* txtNPiastre, const QLineEdit* txtCap);

}  // namespace plate
