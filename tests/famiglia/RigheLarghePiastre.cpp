#include "RigheLarghe.h"
namespace righelarghe {
std::vector<Dovere> doveriPiastre() { return {}; }
}  // namespace righelarghe
