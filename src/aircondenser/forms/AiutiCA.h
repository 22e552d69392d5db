#pragma once
// What the family's windows share: the header labels above a grid ("Label2_i", "Label5_i",
// translated with the window) become the grid's own column headers, each column at least as wide
// as its text, so the headers stay over their columns in every language; grid cells; numbers typed
// with either decimal separator; the discharge-gas rule of a circuit; why no heat to reject
// came from an evaporator capacity.

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;
namespace shell {
class Griglia;
}

namespace aircondenser {

class CondAssiali;

void intestazioni(shell::Griglia& g, QWidget& finestra, const QString& etichette, int colonne);

/** The compressor column `colonna` of a circuit grid at least as wide as the longest word of the
 *  compressor names `compressori` (the language's list) needs: a name of two words goes on two
 *  lines, the rows taking the height of their texts, so no name is cut short and the grid keeps
 *  its width. */
void compressoriInteri(shell::Griglia& g, int colonna, const QStringList& compressori);

/** The text of a grid cell (empty when it has none). */
QString cella(const shell::Griglia& g, int r, int c);
/** Writes a grid cell (row and column become current). */
void scriviCella(shell::Griglia& g, int r, int c, const QString& t);

/** A number typed with either decimal separator; an empty box or a text that is no finite number
 *  reads as 0 with `ok` false. */
float leggi(const QString& testo, bool* ok = nullptr);
float leggi(const QLineEdit* casella, bool* ok = nullptr);

/** The discharge gas at least 25 K above the condensing temperature: a lower value in `ts` becomes
 *  tc + 25, after the range message and a beep when `avvisa` (the user left the box). */
void regolaScarico(platform::AppContext& ctx, const QLineEdit* tc, QLineEdit* ts, bool avvisa);

/** Why an evaporator capacity gave no heat to reject: a condensing temperature `tc` outside the
 *  heat-rejection table is named with the table's range (MsgTcFuoriTabella); otherwise the point
 *  lies outside it in te (MsgQcNonDerivabile). */
void mostraQcNonDerivabile(platform::AppContext& ctx, const CondAssiali& motore, float tc);

}  // namespace aircondenser
