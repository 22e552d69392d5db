#pragma once
// Window and grid routines every window shares: centring on the screen, the column layout of a
// result grid from the row of title labels `Titolo_0`, `Titolo_1`, ... above it, emptying a grid,
// highlighting a whole row and copying a grid to the clipboard as tab-separated text.
// Sizes are in twips (15 to a pixel). None of them guards against a missing label or a negative
// row: the failure (GrigliaError) passes to the caller, as the windows expect.

#include "Griglia.h"

#include <QPoint>
#include <QSize>

class QWidget;

namespace shell {

/** Top-left corner, in the screen's own coordinates, that centres `window` on `screen` (pixels):
 *  half the difference of the widths and of the heights; negative when the window is larger. */
QPoint posizioneCentrata(const QSize& screen, const QSize& window);

/** Centres the window on its screen. */
void centraForm(QWidget& window);

/** Column i takes the width of label `Titolo_i` of `window` less 15 twips; columns from 1 on are
 *  centred, column 0 keeps its alignment. */
void impostaGriglia(Griglia& grid, const QWidget& window);

/** The dry-cooler layout: columns 0 to 6 as impostaGriglia with column 0 left-aligned, every
 *  further column 1 twip wide (out of sight), its alignment unchanged. */
void impostaGrigliaDC(Griglia& grid, const QWidget& window);

/** Leaves one row whose cells are all empty; the current cell ends on the last column of row 0. */
void pulisciGriglia(Griglia& grid);

/** Highlights row `row` whole when the grid has it; otherwise nothing. */
void selezionaRiga(Griglia& grid, int row);

/** The text of the grid's copy: the data rows of the grid, columns 0 to `lastCol`, with no title
 *  line (the titles are labels of the window, not part of the grid); cells joined by a tab, each
 *  row ended by the platform's newline, so a spreadsheet or a text editor sees one line per row. */
QString testoCopiaGriglia(const Griglia& grid, int lastCol);

/** Puts testoCopiaGriglia on the clipboard, then highlights again the row that was current. */
void copiaGriglia(Griglia& grid, int lastCol);

}  // namespace shell
