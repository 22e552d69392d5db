#pragma once
// Tag binding: a control whose Tag names a column of a record ("Peso", "qw:0.00": column, then
// after the first ":" a number pattern) is loaded from that column and saved into it. This is how
// input forms, result windows and the offer form persist: the column names of the offer and
// position tables are the Tags of their controls.
//
// Loading: numbers formatted with the Tag's pattern (default "#": whole, 0 shown empty), dates as
// "dd-mm-yyyy", texts as they are (Null empty). A list or combo box selects the stored number as
// position when the column name contains "Index", otherwise the item whose text equals the value.
// Saving: text and date columns take the control's text (empty -> Null); numeric columns take a
// check box's state, a combo box's position (column with "Index" or a Tag with a pattern) or text,
// a list box's position ("Index") or text, any other control's number (control reader); 32-bit
// integer columns (offer codes, offer keys) are never written: the caller sets them.

#include <QString>

#include "platform/AppContext.h"
#include "platform/Dao.h"

class QWidget;

namespace shell {

/** Splits a Tag at its first ":": returns the column name and puts the rest in `formato`
 *  (empty when there is no ":"). */
QString splitTag(const QString& tag, QString* formato);
QString splitTag(const QWidget* controllo, QString* formato);

/** Loads every bound control of `form` from the current row of `rs`. A control tagged "L" beeps.
 *  A value a control refuses (an empty text for a check box) throws dao::DaoError. */
void caricaForm(platform::AppContext& ctx, const dao::Recordset& rs, QWidget* form);

/** Edits the current row of `rs` (or completes the caller's pending AddNew), writes every bound
 *  control into it and updates it: true. Only this save's reads count: the flag is cleared first. On a
 *  control whose number cannot be read (ctx.erroreLettura) or a value the database refuses: one
 *  beep, the flag cleared, the edit cancelled (the row keeps its stored values), false. */
bool salvaForm(platform::AppContext& ctx, dao::Recordset& rs, QWidget* form);

/** Position of the first item whose text equals `testo` exactly, or -1 (list or combo box). */
int cercaInLista(const QWidget* lista, const QString& testo);

}  // namespace shell
