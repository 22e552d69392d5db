/*
 * Maps a type position to its selection code and to its sheet code; positions outside 0 to 4 clamp
 * to the nearest end, so 7 gives "CAM".
 */
#include "OffertaCA.h"

#include <algorithm>

namespace aircondenser {

QString selezioneTipo(int tipo)
{
    static const char* codici[] = {"CA", "CAE", "CAD", "CAT", "CAM"};
    return QString::fromLatin1(codici[std::clamp(tipo, 0, 4)]);
}

QString codiceTipoScheda(int tipo)
{
    // Positions 1 and 2 share sheet code "0", and 3 and 4 share "2".
    static const char* codici[] = {"1", "0", "0", "2", "2"};
    return QString::fromLatin1(codici[std::clamp(tipo, 0, 4)]);
}

}  // namespace aircondenser
