#pragma once
// The result grid of every result window and of the offer list: a table with no fixed row or
// column, addressed the way the windows were written against it. A current cell (`row`, `col`)
// and the other corner of the selection (`rowSel`, `colSel`) make the selected block; `text`
// reads and writes the current cell; widths are in twips (15 twips to a pixel); the text colour
// holds for the whole grid. Rows and columns are counted from 0.

#include <QTableWidget>

#include <stdexcept>
#include <vector>

namespace shell {

/** Raised when a row or column outside the grid is addressed (the windows do not guard). */
class GrigliaError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class Griglia : public QTableWidget {
    Q_OBJECT

public:
    /** Column alignments: 0 left and top, 4 centred, 8 right and bottom. */
    enum Allineamento { SinistraAlto = 0, Centro = 4, DestraBasso = 8 };

    explicit Griglia(QWidget* parent = nullptr);

    int rows() const { return rowCount(); }
    /** Rows that remain keep their texts; the current cell and the selection move inside. */
    void setRows(int n);
    int cols() const { return columnCount(); }
    void setCols(int n);

    int row() const { return m_row; }
    int col() const { return m_col; }
    /** Moving the current cell makes it the whole selection. Throws GrigliaError outside. */
    void setRow(int r);
    void setCol(int c);
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    void setRowSel(int r);
    void setColSel(int c);

    /** Text of the current cell. */
    QString text() const;
    void setText(const QString& t);

    /** Width of a column in twips. */
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int colAlignment(int c) const;
    void setColAlignment(int c, int code);

    /** Text colour of the whole grid as a colour number (0x00BBGGRR: 255 is red, 0 black). */
    int foreColor() const { return m_foreColor; }
    void setForeColor(int bgr);

    /** The selected block as text: cells joined by a tab, rows by a carriage return. */
    QString clip() const;

    /** Adds a row at the end; `cells` holds the texts of its cells separated by tabs. */
    void addItem(const QString& cells);
    /** Removes a row; throws GrigliaError outside the grid. */
    void removeItem(int r);

    /** Whether the selected block is shown highlighted. */
    bool highlight() const { return m_highlight; }
    void setHighlight(bool on);

    /** Twips to pixels (rounded) and back, 15 twips to a pixel. */
    static int twipsToPixels(int twips);
    static int pixelsToTwips(int pixels) { return pixels * 15; }

signals:
    /** The user clicked a cell; the clicked cell is current when it is emitted. */
    void click();

private:
    void checkRow(int r, const char* what) const;
    void checkCol(int c, const char* what) const;
    QTableWidgetItem* cell(int r, int c);
    void fitColumns();
    void showSelection();
    void onUserCurrentChanged(int r, int c);

    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_foreColor = 0;
    bool m_highlight = true;
    bool m_internal = false;  // true while code moves Qt's current cell
    std::vector<int> m_widths;  // twips as set, so a width reads back exactly
    std::vector<int> m_align;
};

}  // namespace shell
