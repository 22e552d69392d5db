/*
 * Returns an empty list of duties, so this family checks no widest row.
 */
#include "RigheLarghe.h"
namespace righelarghe {
std::vector<Dovere> doveriFasciTubieri() { return {}; }
}  // namespace righelarghe
