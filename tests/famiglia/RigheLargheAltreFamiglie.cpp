#include "RigheLarghe.h"
namespace righelarghe {
std::vector<Dovere> doveriAltreFamiglie() { return {}; }
}  // namespace righelarghe
