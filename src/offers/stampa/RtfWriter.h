#pragma once
// Writes a laid-out QTextDocument as Rich Text Format, the word-processor form of a data sheet:
// paragraphs with their fonts, sizes, colours, alignment and rules, tables with column edges
// taken from the layout, cell shading and borders, pictures as embedded PNG, page size, margins
// and a footer with page fields. Word processors open it whatever the file is called.
// Tables inside table cells are written as nested tables.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QList>
#include <QString>
#include <QStringList>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextFrame;
class QTextImageFormat;
class QTextTable;

namespace stampa {

/** A picture of a laid-out document: its image and the size it is shown at, in layout units (the
 *  format's width and height, the missing one from the image's proportions). A null image when
 *  the document holds no picture of that name. */
struct ImmagineTesto {
    QImage immagine;
    QSizeF dimensione;
};
ImmagineTesto immagineTesto(const QTextDocument& doc, const QTextImageFormat& formato);

class RtfWriter {
public:
    /** Characters that stand for the page number and the page count in a footer text. */
    static constexpr QChar kPageField = QChar(0xE000);
    static constexpr QChar kPageCountField = QChar(0xE001);

    /** `doc` must be laid out; its layout units are 96 to the inch. */
    explicit RtfWriter(const QTextDocument& doc);

    /** Paper and margins in millimetres. */
    void setPage(double paperW, double paperH, double left, double right, double top, double bottom);
    void setTitle(const QString& title) { m_title = title; }
    /** A footer repeated on every page; its page-field characters become page fields. */
    void setFooter(const QTextDocument& footer);

    QByteArray write();

private:
    int fontIndex(const QString& family);
    int colorIndex(const QColor& c);
    QString text(const QString& s) const;
    QString charRtf(const QTextCharFormat& cf);
    QString emptyCell(int depth);
    // `depth` is the table nesting of the paragraph: 0 outside tables, 1 in a table of the page,
    // 2 and more in tables inside cells.
    QString blockRtf(const QTextBlock& b, int depth, bool lastInCell);
    QString frameRtf(const QTextDocument& doc, QTextFrame* frame);
    /** A table whose cells together are at most `larghezza` twips wide: the page's text width for
     *  a table of the page, the room inside its cell for a nested one. */
    QString tableRtf(const QTextDocument& doc, QTextTable* table, int depth, int larghezza);

    const QTextDocument& m_doc;
    const QTextDocument* m_current = nullptr;  // document whose blocks are being written
    int m_paperW = 11906, m_paperH = 16838;  // twips
    int m_left = 850, m_right = 850, m_top = 680, m_bottom = 1134;
    QString m_title;
    QString m_footer;
    QStringList m_fonts;
    QList<QColor> m_colors;
};

}  // namespace stampa
