#pragma once
// The numeric boxes of an input form, checked before any rating: every text box of the form whose
// name begins with "txt" (and any box given a quantity) that is shown, enabled and editable must
// hold nothing or a finite number as the reader of typed numbers reads it (the regional notation,
// else the other of "," and "." as the decimal sign), whole where its quantity counts pieces,
// inside the physical bounds of its quantity (shell/NumeriDigitati.h). The first box that does not is named
// in a message in the user's language and gets the focus; nothing is rated. The accepted texts are
// written again in the regional notation, so every later reader (the rating, the Tag binding of
// the offer position, the data sheet) reads what was typed.
//
// A box may be left empty unless the form says otherwise: a box whose value every rating needs is
// declared with Vuota::Rifiutata, and two or more boxes of which one is enough (a flow or an outlet
// temperature) are declared alternatives; boxes that one other box can stand in for together (an
// evaporating pressure for the evaporating temperatures) declare that box their substitute. Such a box left empty is refused like one holding letters,
// never rated as 0. A hidden or disabled box is not checked, so the blend boxes of a single
// refrigerant and the plate count of a standard-only run may stay empty.
//
// The input-form base (FormSelezione) runs the check in its calculate button: a family's form
// gets it for free and only declares the quantities of its boxes where the default is too loose:
//     dichiaraGrandezza(ui.txtTe, shell::Grandezza::Temperatura, famiglia::Vuota::Rifiutata);

#include "shell/NumeriDigitati.h"

#include "platform/AppContext.h"

#include <QList>
#include <QString>

class QWidget;

namespace famiglia {

/** Whether a box may be left empty when the check runs. */
enum class Vuota { Ammessa, Rifiutata };

/** The quantity of a box, and whether it may be empty (both kept on the box itself). */
void dichiaraGrandezza(QWidget* casella, shell::Grandezza g, Vuota vuota = Vuota::Ammessa);
/** The quantity declared for a box; Numero when none was. */
shell::Grandezza grandezzaCasella(const QWidget* casella);
/** Boxes of which at least one that is checked must hold a number; when all are empty the first
 *  one met in focus order is refused. */
void dichiaraAlternative(const QList<QWidget*>& caselle);
/** Boxes each of which may be left empty only when `sostituta` holds something: a quantity
 *  given either by one box or by all of several (an evaporating pressure, or the temperatures of
 *  the boxes shown for it). When all are empty the first of `caselle` met in focus order is refused. */
void dichiaraSostituta(const QList<QWidget*>& caselle, const QWidget* sostituta);
/** Whether the check refuses `casella` left empty, among the boxes it covers (caselleNumeriche). */
bool vuotaRifiutata(const QWidget* casella, const QList<QWidget*>& caselle);

/** The boxes the check covers, in the form's focus order. */
QList<QWidget*> caselleNumeriche(const QWidget* form);

/** The name of a box as the user sees it: the caption of the label beside it (to its left on the
 *  same line, else just above it), without a trailing colon; its object name when none is found. */
QString nomeCasella(const QWidget* casella);

/** Checks the numeric boxes of `form` as described above (an empty box that may not be empty is
 *  refused with the message for letters). Returns true when all are sound (their
 *  texts then in the regional notation); otherwise shows one stop box naming the first bad box,
 *  gives it the focus with its text selected, and returns false. */
bool controllaCaselleNumeriche(platform::AppContext& ctx, QWidget* form);

/** The number in a box as the check reads it (0 for an empty box or one that is no number). */
double valoreCasella(const QWidget* casella);

}  // namespace famiglia
