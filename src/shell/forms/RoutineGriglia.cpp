/*
 * Implements the shared window and grid routines. Centring uses half the difference of screen and
 * window sizes. Column widths come from the labels Titolo_0, Titolo_1, ... converted from pixels
 * to twips less 15, and a missing label throws GrigliaError out of the layout call. The copy first
 * selects the whole block, builds tab-separated text from the grid's items and then highlights the
 * row that was current again.
 */
#include "RoutineGriglia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace shell {

namespace {
// Width of the title label over column i, in twips; a window without it cannot lay out the grid.
int larghezzaTitolo(const QWidget& window, int i) {
    const auto* l = window.findChild<QLabel*>(QStringLiteral("Titolo_%1").arg(i));
    if (!l) throw GrigliaError("Titolo_" + std::to_string(i) + " missing: column " + std::to_string(i) + " has no title label");
    return Griglia::pixelsToTwips(l->width());
}
}  // namespace

QPoint posizioneCentrata(const QSize& screen, const QSize& window) {
    // Halves in single precision as the windows were laid out; a pixel is the smallest step.
    const float x = (float(screen.width()) - float(window.width())) / 2.0f;
    const float y = (float(screen.height()) - float(window.height())) / 2.0f;
    // int() truncates toward zero. A 1920-pixel screen and a 1001-pixel window give 459.5, so 459;
    // a window 1 pixel wider than the screen gives -0.5, so 0.
    return {int(x), int(y)};
}

void centraForm(QWidget& window) {
    const QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->geometry();
    // Once shown, the frame geometry includes the title bar and borders; before that only the
    // client size is known.
    const QSize size = window.isVisible() ? window.frameGeometry().size() : window.size();
    window.move(g.topLeft() + posizioneCentrata(g.size(), size));
}

void impostaGriglia(Griglia& grid, const QWidget& window) {
    const int n = grid.cols();
    for (int i = 0; i < n; ++i) {
        // A label 100 pixels wide gives 1500 twips, so the column is 1485 twips.
        grid.setColWidth(i, larghezzaTitolo(window, i) - 15);
        if (i > 0) grid.setColAlignment(i, Griglia::Centro);
    }
}

void impostaGrigliaDC(Griglia& grid, const QWidget& window) {
    const int n = grid.cols();
    for (int i = 0; i < n; ++i) {
        if (i <= 6) {
            grid.setColWidth(i, larghezzaTitolo(window, i) - 15);
            grid.setColAlignment(i, i == 0 ? Griglia::SinistraAlto : Griglia::Centro);
        } else {
            grid.setColWidth(i, 1);
        }
    }
}

void pulisciGriglia(Griglia& grid) {
    // Emptying cell by cell after cutting to one row leaves the current cell on the last column of
    // row 0.
    grid.setRows(1);
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setRow(0);
        grid.setCol(c);
        grid.setText(QString());
    }
}

void selezionaRiga(Griglia& grid, int row) {
    if (row + 1 > grid.rows()) return;
    grid.setCol(0);
    grid.setRow(row);
    grid.setRowSel(row);
    grid.setColSel(grid.cols() - 1);
}

QString testoCopiaGriglia(const Griglia& grid, int lastCol) {
#ifdef Q_OS_WIN
    const QString aCapo = QStringLiteral("\r\n");
#else
    const QString aCapo = QStringLiteral("\n");
#endif
    // The column count caps lastCol: with 5 columns and lastCol 9, five columns are copied.
    const int colonne = std::min(lastCol + 1, grid.cols());
    QStringList righe;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList celle;
        for (int c = 0; c < colonne; ++c) {
            const QTableWidgetItem* it = grid.item(r, c);
            // A cell without an item still adds an empty field, so the tabs keep every later value
            // in its column.
            celle << (it ? it->text() : QString());
        }
        righe << celle.join(QLatin1Char('\t'));
    }
    // The newline is appended after the last row too; a grid with no rows gives just one newline.
    return righe.join(aCapo) + aCapo;
}

void copiaGriglia(Griglia& grid, int lastCol) {
    // The current row is saved first because the selection moves to row 0 below.
    const int current = grid.row();
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    grid.setCol(0);
    grid.setRow(0);
    grid.setColSel(lastCol);
    // The whole block from row 0, column 0, to lastCol on the last row is highlighted while the
    // copy is made.
    grid.setRowSel(grid.rows() - 1);
    cb->setText(testoCopiaGriglia(grid, lastCol));
    selezionaRiga(grid, current);
}

}  // namespace shell
