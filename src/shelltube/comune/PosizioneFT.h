#pragma once
// What the offer positions of the shell-and-tube result windows share: the named columns a
// position builder gives (evaporatori/PosizioneEvapFT.h, condensatori/PosizioneCondFT.h) and
// their writing into the position row after the Tag binding has stored the tagged controls.

#include "platform/Dao.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace shelltube::comune {

/** Column name and value, in the order they are written (a later value of a column replaces an
 *  earlier one). A null value empties the column. */
using ValoriPosizione = std::vector<std::pair<QString, QVariant>>;

/** Writes `valori` into the current row of `posizione` and updates it. */
inline void scriviPosizione(dao::Recordset& posizione, const ValoriPosizione& valori) {
    posizione.edit();
    for (const auto& [colonna, valore] : valori) posizione.setValue(colonna, valore);
    posizione.update();
}

}  // namespace shelltube::comune
