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
// integer columns (offer codes, offer keys) are never written: the caller sets them. A label that
// still shows the number a load put in it saves that number, not its text read back: a catalogue's
// 1.25 shown "1.3" under the pattern "0.0" is stored as 1.25.
//
// Offers are re-opened in any language and must come back as they were made, so:
// - a list declared with dichiaraChiave also stores its choice as a language-independent key (its
//   position in a fixed table) in a column of its own, and is set from that key; a row without the
//   key (archived before) is matched by its text, in the current language and then in all six
//   (the form's translated list, or the list's own matcher);
// - a row saved here carries FormatoRiga = 2 when the table has that column: an empty text box is
//   stored as Null and a stored 0 is shown as a 0; numbers go back into text boxes with every digit
//   they were stored with, in the regional notation (the Tag's pattern when it loses nothing).
//   Older rows stored an empty box as 0: there a 0 still shows as the pattern shows it.

#include <QString>

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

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
/** As salvaForm, for the controls of `form`'s own window only: a window opened over the form (a
 *  result window whose parent is its input form) stores its values itself, as numbers. */
bool salvaSoloForm(platform::AppContext& ctx, dao::Recordset& rs, QWidget* form);

/** One bound control as it stood when its form was taken (fotografaForm). */
struct ControlloFotografato {
    QString colonna, formato;  // the Tag, split
    QString chiave;            // the key column of a list (dichiaraChiave), or empty
    QString digitato;          // the typed-value column of a box (dichiaraDigitato), or empty
    int tipo = 0;              // its ControlKind
    QVariant valore;           // its main value
    std::optional<double> numero;  // the number a column loaded into a label that still shows it
    bool lista = false;        // a combo or list box: `indice` is its current position
    int indice = -1;
    QString testo;             // a combo box's current text
};
/** What the Tag binding would save of a form, taken at one moment: a result window stores the
 *  inputs of the run it shows, whatever its input form holds later. Plain data. */
struct FotoForm {
    std::vector<ControlloFotografato> controlli;
};

/** The bound controls of `form` (of its own window only, with `soloFinestra`), in control order. */
FotoForm fotografaForm(const QWidget* form, bool soloFinestra);
/** As salvaForm, from a snapshot: the same values salvaForm would have written when it was taken. */
bool salvaFoto(platform::AppContext& ctx, dao::Recordset& rs, const FotoForm& foto);
/** As salvaFoto, and `sopra` then sets the caller's own columns over the controls' in the same edit:
 *  the row is updated once. A dao::DaoError thrown by `sopra` fails the save as a refused value does. */
bool salvaFoto(platform::AppContext& ctx, dao::Recordset& rs, const FotoForm& foto,
               const std::function<void(dao::Recordset&)>& sopra);

/** Declares that list `lista` (combo or list box) also stores its position, a language-independent
 *  key, in `colonnaChiave`. `daTesto` (optional) gives the position of an archived text of any
 *  language, -1 when it knows none; without it the six translations of a translated list are
 *  searched. The matcher lives as long as the list. */
void dichiaraChiave(QWidget* lista, const QString& colonnaChiave, std::function<int(const QString&)> daTesto = {});

/** Declares that text box `casella` also stores the value typed in it in `colonnaDigitata`, for
 *  windows that later write a computed value (the rated one) into its Tag column; a row saved with
 *  FormatoRiga = 2 gives the box that typed value back (Null: empty). A box that is never left
 *  empty (`maiVuota`) reads a Null typed column as a row saved before that column: its Tag
 *  column, as before. */
void dichiaraDigitato(QWidget* casella, const QString& colonnaDigitata, bool maiVuota = false);

/** Position of the first item whose text equals `testo` exactly, or -1 (list or combo box). */
int cercaInLista(const QWidget* lista, const QString& testo);

}  // namespace shell
