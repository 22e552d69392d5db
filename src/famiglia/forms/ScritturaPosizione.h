#pragma once
// The print step's write of an offer's position row, the one every result window's print goes
// through (the result-window base DatiModelli, the dry coolers' recalculation window), in one
// update and in this order of passes:
//   1. the tagged controls of the input form, as the run handed its list over;
//   2. the tagged controls of the window that prints, where its family stores them (a column both
//      name is the window's: the window's pass comes second);
//   3. the family's named columns (famiglia/Posizione.h), from the run's record, the chosen row of
//      the run's list and the model's catalogue row.
// Every column has one writer. A named column that a tagged control of pass 1 or 2 names too is
// the family's only where it declares it so (ColonnaPosizione::sopraControlli): the control then
// writes its other columns alone (a typed value beside the rated one, a list's key). An undeclared
// one, or a column named twice, is a fault of the family's code: nothing is written. A named
// column is the archive's column whose name matches it without regard to case, as the database
// layer writes it: "QT" is the column Qt that a control tagged "Qt" writes.

#include "famiglia/Posizione.h"

#include "platform/AppContext.h"
#include "platform/Dao.h"
#include "shell/forms/TagBinding.h"

#include <QStringList>

namespace famiglia {

/** Writes the three passes above into the current row of `posizione` and updates it once: true.
 *  False when a value cannot be stored (the Tag binding's beep; the row keeps its stored values)
 *  or when the passes break the one-writer rule (nothing written; `doppie`, when given, receives
 *  the columns at fault). */
bool scriviPosizione(platform::AppContext& ctx, dao::Recordset& posizione, const shell::FotoForm& ingresso,
                     const shell::FotoForm& finestra, const ColonnePosizione& colonne, QStringList* doppie = nullptr);

/** The columns of `colonne` that a control of `controlli` writes too without the column being
 *  declared sopraControlli, and the columns `colonne` names twice: what scriviPosizione refuses. */
QStringList colonneSenzaUnoScrittore(const dao::Recordset& posizione, const shell::FotoForm& controlli,
                                     const ColonnePosizione& colonne);

}  // namespace famiglia
