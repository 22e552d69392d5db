#pragma once
// The named columns of an offer's position row, the one list type every family's position builder
// returns (Posizione<Family>.cpp: from the run's record, the chosen row of the run's list and the
// model's catalogue row, never from a widget's text), and the one routine that sets them into the
// row. The print step writes them after the tagged controls of the input form (and of the result
// window, where the family stores those), in the same update (forms/ScritturaPosizione.h).

#include "platform/Dao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace famiglia {

/** One named column of a position row and its value (a null value stores Null).
 *  `sopraControlli`: the family gives this column on purpose although a tagged control of the
 *  input form or of the window names it too (the rated value where the form holds the typed one,
 *  or a column a hidden box must leave empty); that control then writes only its other columns
 *  (a typed value beside, a list's key). */
struct ColonnaPosizione {
    QString nome;
    QVariant valore;
    bool sopraControlli = false;
};

/** A position's named columns, each at most once. */
using ColonnePosizione = std::vector<ColonnaPosizione>;

/** The columns of `colonne` named more than once. */
QStringList colonneRipetute(const ColonnePosizione& colonne);

/** Sets every column of `colonne` into the current row of `posizione`, which is being edited (the
 *  caller's edit: the row is updated once, by the caller). */
void impostaColonne(dao::Recordset& posizione, const ColonnePosizione& colonne);

}  // namespace famiglia
