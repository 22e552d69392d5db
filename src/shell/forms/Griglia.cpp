/*
 * Wraps a QTableWidget so code addresses it by current cell, selection corner and twip widths. The
 * four indices m_row, m_col, m_rowSel and m_colSel lead; each setter of rows, columns, current
 * cell, selection or highlight ends in showSelection, which copies them into Qt. Moves made by Qt
 * come back through onUserCurrentChanged, and m_internal marks this class's own moves so they are
 * not taken for the user's.
 */
#include "Griglia.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
// Any code other than 4 and 8, including unknown ones, gives left alignment.
Qt::Alignment qtAlignment(int code) {
    switch (code) {
    case Griglia::Centro: return Qt::AlignCenter;
    case Griglia::DestraBasso: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;  // single-line rows: "top" reads as centred
    }
}

// The low byte is red: 0x0000FF is red, 0xFF0000 blue.
QColor fromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}  // namespace

Griglia::Griglia(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Minimum sizes of 1 and 0 let code shrink rows to one pixel and hide a column with width 0.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection is ours: code sets it through row/col/rowSel/colSel, a click makes the
    // clicked cell current, and the click handlers of the windows select the row they want.
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setRowCount(1);
    setColumnCount(1);
    fitColumns();
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { onUserCurrentChanged(r, c); });
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit click(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int px) {
        // A drag stores its new width, but a report matching the stored twips keeps them: 1000
        // twips shows as 67 pixels, and 67 reported back does not become 1005.
        if (c < int(m_widths.size()) && twipsToPixels(m_widths[c]) != px) m_widths[c] = pixelsToTwips(px);
    });
    showSelection();
}

int Griglia::twipsToPixels(int twips) { return int(std::lround(twips / 15.0)); }

void Griglia::checkRow(int r, const char* what) const {
    if (r < 0 || r >= rowCount()) throw GrigliaError(std::string(what) + ": row " + std::to_string(r) + " outside the grid");
}

void Griglia::checkCol(int c, const char* what) const {
    if (c < 0 || c >= columnCount())
        throw GrigliaError(std::string(what) + ": column " + std::to_string(c) + " outside the grid");
}

void Griglia::fitColumns() {
    const int n = columnCount();
    // New columns take the grid's default width (960 twips, 64 pixels) and left alignment.
    while (int(m_widths.size()) < n) {
        const int c = int(m_widths.size());
        m_widths.push_back(960);
        m_align.push_back(SinistraAlto);
        setColumnWidth(c, twipsToPixels(960));
    }
    // Shrinking drops the entries of removed columns; a column added again gets 960 twips and left
    // alignment afresh.
    m_widths.resize(n);
    m_align.resize(n);
}

void Griglia::setRows(int n) {
    if (n < 0) throw GrigliaError("Rows: negative row count");
    // Resizing may move Qt's current cell; the flag keeps that move from being read as the user's.
    m_internal = true;
    setRowCount(n);
    m_internal = false;
    // With no rows both become 0, so text() then throws through checkRow.
    m_row = std::clamp(m_row, 0, std::max(0, n - 1));
    m_rowSel = std::clamp(m_rowSel, 0, std::max(0, n - 1));
    showSelection();
}

void Griglia::setCols(int n) {
    if (n < 0) throw GrigliaError("Cols: negative column count");
    m_internal = true;
    setColumnCount(n);
    m_internal = false;
    fitColumns();
    m_col = std::clamp(m_col, 0, std::max(0, n - 1));
    m_colSel = std::clamp(m_colSel, 0, std::max(0, n - 1));
    showSelection();
}

void Griglia::setRow(int r) {
    checkRow(r, "Row");
    // The selection collapses to the new current cell.
    m_row = m_rowSel = r;
    m_colSel = m_col;
    showSelection();
}

void Griglia::setCol(int c) {
    checkCol(c, "Col");
    m_col = m_colSel = c;
    m_rowSel = m_row;
    showSelection();
}

void Griglia::setRowSel(int r) {
    checkRow(r, "RowSel");
    // Only the far corner moves; the current cell stays.
    m_rowSel = r;
    showSelection();
}

void Griglia::setColSel(int c) {
    checkCol(c, "ColSel");
    m_colSel = c;
    showSelection();
}

QTableWidgetItem* Griglia::cell(int r, int c) {
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        // Items are created only when written, taking the column's alignment; c must already be
        // checked.
        it->setTextAlignment(qtAlignment(m_align[c]));
        setItem(r, c, it);
    }
    return it;
}

QString Griglia::text() const {
    checkRow(m_row, "Text");
    checkCol(m_col, "Text");
    const QTableWidgetItem* it = item(m_row, m_col);
    return it ? it->text() : QString();
}

void Griglia::setText(const QString& t) {
    checkRow(m_row, "Text");
    checkCol(m_col, "Text");
    cell(m_row, m_col)->setText(t);
}

int Griglia::colWidth(int c) const {
    checkCol(c, "ColWidth");
    return m_widths[c];
}

void Griglia::setColWidth(int c, int twips) {
    checkCol(c, "ColWidth");
    m_widths[c] = std::max(0, twips);
    setColumnWidth(c, twipsToPixels(m_widths[c]));
}

int Griglia::colAlignment(int c) const {
    checkCol(c, "ColAlignment");
    return m_align[c];
}

void Griglia::setColAlignment(int c, int code) {
    checkCol(c, "ColAlignment");
    m_align[c] = code;
    // Only existing items change; later ones take the new code in cell().
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, c)) it->setTextAlignment(qtAlignment(code));
}

void Griglia::setForeColor(int bgr) {
    // Kept as given so foreColor reads back the same number; the palette's Text colour covers
    // every cell.
    m_foreColor = bgr;
    QPalette p = palette();
    p.setColor(QPalette::Text, fromBgr(bgr));
    setPalette(p);
}

QString Griglia::clip() const {
    if (rowCount() == 0 || columnCount() == 0) return {};
    // Corners count in either order: row 2 with rowSel 0 and col 1 with colSel 1 yields column 1
    // of rows 0 to 2, on three lines.
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    QStringList lines;
    for (int r = r0; r <= r1; ++r) {
        QStringList cells;
        for (int c = c0; c <= c1; ++c) {
            const QTableWidgetItem* it = item(r, c);
            cells << (it ? it->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void Griglia::addItem(const QString& cells) {
    const int r = rowCount();
    m_internal = true;
    setRowCount(r + 1);
    m_internal = false;
    const QStringList parts = cells.split(QLatin1Char('\t'));
    // Texts beyond the last column are dropped and missing ones leave cells empty: "a\tb\tc" on
    // two columns fills a and b.
    for (int c = 0; c < columnCount() && c < parts.size(); ++c) cell(r, c)->setText(parts[c]);
    showSelection();
}

void Griglia::removeItem(int r) {
    checkRow(r, "RemoveItem");
    m_internal = true;
    removeRow(r);
    m_internal = false;
    // Re-clamps the current cell and the selection, which may have pointed at the removed last
    // row.
    setRows(rowCount());
}

void Griglia::setHighlight(bool on) {
    m_highlight = on;
    showSelection();
}

void Griglia::showSelection() {
    if (!selectionModel()) return;
    if (rowCount() > 0 && columnCount() > 0) {
        m_internal = true;
        // NoUpdate moves the current cell without touching the selection, which is rebuilt below.
        setCurrentCell(m_row, m_col, QItemSelectionModel::NoUpdate);
        m_internal = false;
    }
    if (!m_highlight || rowCount() == 0 || columnCount() == 0) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex a = model()->index(std::min(m_row, m_rowSel), std::min(m_col, m_colSel));
    const QModelIndex b = model()->index(std::max(m_row, m_rowSel), std::max(m_col, m_colSel));
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
}

void Griglia::onUserCurrentChanged(int r, int c) {
    // A row or column of -1 arrives when Qt has no current cell, as in an emptied table.
    if (m_internal || r < 0 || c < 0) return;
    // A click or a key moves the current cell, which becomes the whole selection.
    m_row = m_rowSel = r;
    m_col = m_colSel = c;
    showSelection();
}

}  // namespace shell
