#pragma once
// The names under which the five plate result windows register, and under which the input forms
// hand their runs to them (famiglia/forms/ConsegnaFinestra.h): DatiPT (evaporators), DatiCP
// (condensers), DatiDesP (desuperheaters), DatiSP (water/water) and DatiEP (economizers). The
// evaporator's and economizer's plate-count runs open the window's plate database first.

#include "plate/rating/MacchinaPiastre.h"

#include "famiglia/forms/ConsegnaFinestra.h"

namespace plate {

/** Names under which the plate result windows register. */
namespace finestre {
inline constexpr const char* DatiPT = "DatiPT";
inline constexpr const char* DatiCP = "DatiCP";
inline constexpr const char* DatiDesP = "DatiDesP";
inline constexpr const char* DatiSP = "DatiSP";
inline constexpr const char* DatiEP = "DatiEP";
}  // namespace finestre

}  // namespace plate
