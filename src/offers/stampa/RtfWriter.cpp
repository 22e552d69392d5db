/*
 * Turns a laid-out QTextDocument, plus an optional footer document, into one RTF byte string.
 * write() walks the root frame through frameRtf, which sends each paragraph to blockRtf and each
 * table to tableRtf. Tables recurse into their cells with a deeper nesting level and a narrower
 * width. While the body is written, fontIndex and colorIndex grow the font and colour tables, so
 * the header that lists them is built after the body. For the same reason setFooter must run
 * before write() for the footer's fonts and colours to be listed. m_current names the document
 * whose defaults are read and must be set before any paragraph is written.
 */
#include "RtfWriter.h"

#include "CarattereScheda.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace stampa {

namespace {

// That is 15 twips to the layout unit, so a 10-unit margin becomes 150 twips.
constexpr double kTwipsPerUnit = 1440.0 / 96.0;  // layout units are 96 to the inch
// About 56.69 twips to the millimetre: 210 mm gives lround(11905.5) = 11906, the default paper
// width.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Rounds to the nearest whole twip, with halves going away from zero.
int twips(double units) { return int(std::lround(units * kTwipsPerUnit)); }

// One item of a cell's contents, in order: a paragraph (table null) or a nested table (block
// invalid). An item with neither stands for a closing empty paragraph.
struct CellItem {
    QTextBlock block;
    QTextTable* table = nullptr;
};

// The picture as PNG in hexadecimal lines of 128 digits. Encoding a drawing costs more than the
// rest of the file: the last few are kept, by the image's identity (the report hands out the same
// decoded drawing again).
QString pngEsadecimale(const QImage& image) {
    // The cache is static and shared by every writer, with the mutex guarding each lookup and
    // insertion.
    static QMutex mutex;
    static std::deque<std::pair<qint64, QString>> voci;  // most recent first
    constexpr size_t kVoci = 4;
    QMutexLocker lock(&mutex);
    // A hit returns the stored text without moving it, so eviction follows insertion order, not
    // use.
    for (const auto& v : voci)
        if (v.first == image.cacheKey()) return v.second;
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    // Each PNG byte becomes two hex digits.
    const QByteArray hex = png.toHex();
    QString righe;
    // Reserves room for one newline per 128 digits, plus one spare.
    righe.reserve(hex.size() + hex.size() / 128 + 1);
    // Each line holds up to 128 digits and ends with a newline; the last line can be shorter.
    for (qsizetype i = 0; i < hex.size(); i += 128) righe += QString::fromLatin1(hex.mid(i, 128)) + QLatin1Char('\n');
    voci.emplace_front(image.cacheKey(), righe);
    // At most four entries are kept; the oldest inserted entry is dropped.
    if (voci.size() > kVoci) voci.pop_back();
    return righe;
}

}  // namespace

ImmagineTesto immagineTesto(const QTextDocument& doc, const QTextImageFormat& formato) {
    ImmagineTesto out;
    // The picture is looked up by the format's name as a resource URL; a missing resource gives a
    // null image.
    out.immagine = doc.resource(QTextDocument::ImageResource, QUrl(formato.name())).value<QImage>();
    // A zero or negative width or height in the format counts as unset.
    double w = formato.width(), h = formato.height();
    const QImage& i = out.immagine;
    if (!i.isNull()) {
        if (w <= 0 && h <= 0) {
            // When neither is set, the image's pixel size is used directly as layout units.
            w = i.width();
            h = i.height();
        } else if (h <= 0) {
            // Example: with width 200 set, height unset and a 400x300 image, h = 200 * 300 / 400 =
            // 150. With a null image the format's own values are kept unchanged.
            h = w * i.height() / i.width();
        } else if (w <= 0) {
            w = h * i.width() / i.height();
        }
    }
    out.dimensione = QSizeF(w, h);
    return out;
}

RtfWriter::RtfWriter(const QTextDocument& doc) : m_doc(doc) {
    // Black is entry 1 from the start, so black text and the black border default resolve to index
    // 1 without growing the table.
    m_colors << QColor(Qt::black);
}

void RtfWriter::setPage(double paperW, double paperH, double left, double right, double top, double bottom) {
    // The conversion happens once here; write() puts these twip values straight into the header.
    m_paperW = int(std::lround(paperW * kTwipsPerMm));
    m_paperH = int(std::lround(paperH * kTwipsPerMm));
    m_left = int(std::lround(left * kTwipsPerMm));
    m_right = int(std::lround(right * kTwipsPerMm));
    m_top = int(std::lround(top * kTwipsPerMm));
    m_bottom = int(std::lround(bottom * kTwipsPerMm));
}

int RtfWriter::fontIndex(const QString& family) {
    // An empty family falls back to the document's default font.
    QString f = family.isEmpty() ? m_doc.defaultFont().family() : family;
    // The sheets' own font is the program's: the word file names the font it is a copy of.
    if (f == famigliaScheda()) f = famigliaSistema();
    // Each family is listed once, and its position is its \f number. Index 0 is therefore the
    // first font met, the one \deff0 names.
    qsizetype i = m_fonts.indexOf(f);
    if (i < 0) {
        m_fonts << f;
        i = m_fonts.size() - 1;
    }
    return int(i);
}

// Index in the colour table, from 1 (0 is the automatic colour).
int RtfWriter::colorIndex(const QColor& c) {
    // Colours are matched on their opaque RGB value, so alpha plays no part and colours from other
    // colour models that convert alike share an entry.
    const QColor rgb = c.toRgb();
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        if (m_colors[i].rgb() == rgb.rgb()) return int(i) + 1;
    // A new colour gets the next index: with black and red already listed, blue returns 3.
    m_colors << rgb;
    return int(m_colors.size());
}

QString RtfWriter::text(const QString& s) const {
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        const ushort u = ch.unicode();
        // The page fields carry a placeholder result of 1 until the field is updated.
        if (ch == kPageField) out += QStringLiteral("{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}");
        else if (ch == kPageCountField) out += QStringLiteral("{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}");
        else if (u == 0xFFFC) continue;  // object replacement: pictures are written apart
        else if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) out += QLatin1Char('\\') + ch;
        else if (ch == QLatin1Char('\t')) out += QStringLiteral("\\tab ");
        else if (ch == QChar::LineSeparator || ch == QLatin1Char('\n')) out += QStringLiteral("\\line ");
        else if (ch == QChar::Nbsp) out += QStringLiteral("\\~");
        else if (u >= 0x20 && u < 0x7f) out += ch;
        else if (u < 0x20) continue;
        else out += QStringLiteral("\\u%1?").arg(short(u));
    }
    // Every character added to out is printable ASCII, which write() relies on when it converts to
    // Latin-1.
    return out;
}

namespace {

QString paragraphStart(int depth) {
    // \pard\plain resets paragraph and character properties, so each paragraph states all of its
    // own.
    QString out = QStringLiteral("\\pard\\plain");
    // Depth 1 only marks the paragraph as in a table; deeper levels also give the level, so depth
    // 2 gives \intbl\itap2.
    if (depth > 0) out += QStringLiteral("\\intbl");
    if (depth > 1) out += QStringLiteral("\\itap%1").arg(depth);
    return out;
}

// Cells of a table of the page end with \cell, and cells of nested tables end with \nestcell.
QString cellEnd(int depth) { return depth > 1 ? QStringLiteral("\\nestcell\n") : QStringLiteral("\\cell\n"); }


}  // namespace

// An empty paragraph that ends a cell, in the document's font so the row keeps its height.
QString RtfWriter::emptyCell(int depth) { return paragraphStart(depth) + charRtf(QTextCharFormat()) + QLatin1Char(' ') + cellEnd(depth); }

QString RtfWriter::charRtf(const QTextCharFormat& cf) {
    // This reads m_current, so write() or setFooter must have set it first. The size falls back to
    // the document's default, then to 9 points.
    const QFont base = m_current->defaultFont();
    double pt = cf.fontPointSize();
    // Pixel sizes convert at 72 points per 96 units: 16 px gives 12 pt.
    if (pt <= 0 && cf.hasProperty(QTextFormat::FontPixelSize)) pt = cf.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
    if (pt <= 0) pt = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    const QStringList families = cf.fontFamilies().toStringList();
    // \fs is in half points, so 10.5 pt becomes \fs21. Only the first listed family is used.
    QString out = QStringLiteral("\\f%1\\fs%2").arg(fontIndex(families.isEmpty() ? QString() : families.first())).arg(int(std::lround(pt * 2)));
    // DemiBold and heavier weights all become plain bold.
    if (cf.fontWeight() >= QFont::DemiBold) out += QStringLiteral("\\b");
    if (cf.fontItalic()) out += QStringLiteral("\\i");
    if (cf.fontUnderline()) out += QStringLiteral("\\ul");
    // A foreground with no brush writes no \cf, so the text keeps the colour already in effect.
    if (cf.foreground().style() != Qt::NoBrush) out += QStringLiteral("\\cf%1").arg(colorIndex(cf.foreground().color()));
    return out;
}

QString RtfWriter::blockRtf(const QTextBlock& b, int depth, bool lastInCell) {
    const QTextBlockFormat bf = b.blockFormat();
    QString out = paragraphStart(depth);
    const Qt::Alignment a = bf.alignment();
    // An alignment with no horizontal flag, or with only other flags, falls back to left.
    if (a & Qt::AlignHCenter) out += QStringLiteral("\\qc");
    else if (a & Qt::AlignRight) out += QStringLiteral("\\qr");
    else if (a & Qt::AlignJustify) out += QStringLiteral("\\qj");
    else out += QStringLiteral("\\ql");
    // Space before and after comes from the block's top and bottom margins, in twips.
    out += QStringLiteral("\\sb%1\\sa%2").arg(twips(bf.topMargin())).arg(twips(bf.bottomMargin()));
    if (bf.leftMargin() > 0 || bf.indent() > 0)
        out += QStringLiteral("\\li%1").arg(twips(bf.leftMargin() + bf.indent() * m_current->indentWidth()));
    // A trailing horizontal rule is written as a single bottom border under the paragraph.
    if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        out += QStringLiteral("\\brdrb\\brdrs\\brdrw10\\brsp20");
    // The paragraph's own font sets the height of an empty line (an empty cell, a spacer).
    out += charRtf(b.charFormat()) + QLatin1Char(' ');

    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) continue;
        const QTextCharFormat cf = f.charFormat();
        // Pictures go inline as PNG blips. picw and pich are pixel sizes, and picwgoal and
        // pichgoal are the shown size in twips. A picture whose resource is missing is left out.
        if (cf.isImageFormat()) {
            const ImmagineTesto img = immagineTesto(*m_current, cf.toImageFormat());
            const QImage& image = img.immagine;
            if (image.isNull()) continue;
            out += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
                       .arg(image.width()).arg(image.height()).arg(twips(img.dimensione.width())).arg(twips(img.dimensione.height()));
            out += pngEsadecimale(image);
            out += QStringLiteral("}");
            continue;
        }
        // Each fragment is its own group, so its character formatting ends at the closing brace
        // and the next fragment starts again from the paragraph's formatting.
        out += QLatin1Char('{') + charRtf(cf) + QLatin1Char(' ') + text(f.text()) + QLatin1Char('}');
    }
    // Only the last paragraph of a cell closes the cell. Other paragraphs in a cell, and every
    // paragraph outside tables, end with \par.
    out += lastInCell && depth > 0 ? cellEnd(depth) : QStringLiteral("\\par\n");
    return out;
}

QString RtfWriter::tableRtf(const QTextDocument& doc, QTextTable* table, int depth, int larghezza) {
    auto* layout = doc.documentLayout();
    const QTextTableFormat tf = table->format();
    const int cols = table->columns();
    const QRectF frame = layout->frameBoundingRect(table);
    const double pad = tf.cellPadding();
    const double border = tf.border();

    // Column edges from the layout: a cell's first paragraph starts one padding (and border) right
    // of the cell's left edge.
    std::vector<double> edge(cols + 1, std::numeric_limits<double>::quiet_NaN());
    // The outer edges are the table frame less its margin on each side.
    edge[0] = frame.left() + tf.margin();
    edge[cols] = frame.right() - tf.margin();
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 1; c < cols; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A spanned position returns the spanning cell, which is skipped unless it starts
            // here. So only cells that begin in column c set its edge, and the leftmost x across
            // all rows wins.
            if (cell.row() != r || cell.column() != c) continue;
            const double x = layout->blockBoundingRect(cell.firstCursorPosition().block()).left() - pad - border - tf.cellSpacing() / 2;
            if (std::isnan(edge[c]) || x < edge[c]) edge[c] = x;
        }
    for (int c = 1; c < cols; ++c)  // columns never started in a row: share the room evenly
        if (std::isnan(edge[c])) {
            int next = c + 1;
            while (std::isnan(edge[next])) ++next;
            // Example with three columns where columns 1 and 2 start in no row, edge[0] = 0 and
            // edge[3] = 300. Column 1 finds next = 3 and gets 0 + 300 / 3 = 100, then column 2
            // gets 100 + 200 / 2 = 200. edge[cols] is always set, so the search always ends.
            edge[c] = edge[c - 1] + (edge[next] - edge[c - 1]) / (next - c + 1);
        }

    // The edges in twips from the table's left edge. A word processor puts a table inside its cell
    // (or the page's text width) with the cell's padding on both sides, where the layout has no
    // such room: a table wider than the room it has is narrowed in proportion, or its right edge
    // is cut ("2.738 EUF").
    const double left = edge[0];
    std::vector<int> x(cols + 1);
    // Example: a table 600 units wide is 9000 twips, and with larghezza 6000 the scale is 6000 /
    // 9000, so every edge shrinks to two thirds. A table that fits, or has no width, keeps a scale
    // of 1.
    const double scala = edge[cols] - left > 0 && twips(edge[cols] - left) > larghezza ? larghezza / ((edge[cols] - left) * kTwipsPerUnit) : 1.0;
    // Edges are floored, so rounding cannot push the last edge past larghezza.
    for (int c = 0; c <= cols; ++c) x[c] = int(std::floor((edge[c] - left) * kTwipsPerUnit * scala));
    QString out;
    const int headerRows = tf.headerRowCount();
    // A table border thinner than one twip is still written with width 1.
    const QString borderWidth = QString::number(std::clamp(int(std::lround(border * kTwipsPerUnit)), 1, 75));
    // The border colour is black when the table has no border brush.
    const QString borderColor = QString::number(colorIndex(tf.borderBrush().style() != Qt::NoBrush ? tf.borderBrush().color() : QColor(Qt::black)));
    for (int r = 0; r < table->rows(); ++r) {
        // Row definition: cell edges are measured from the table's own left edge.
        // Every padding stated: a word processor gives a side left unsaid its own default (a
        // fifth of a centimetre), which pushes the cell's text past its right edge.
        QString def = QStringLiteral("\\trowd\\trgaph%1\\trleft0\\trpaddl%1\\trpaddfl3\\trpaddr%1\\trpaddfr3"
                                     "\\trpaddt%2\\trpaddft3\\trpaddb%2\\trpaddfb3")
                          .arg(twips(pad))
                          .arg(twips(pad / 2));
        // Only centring carries over; any other table alignment leaves the row at the left.
        if (tf.alignment() & Qt::AlignHCenter) def += QStringLiteral("\\trqc");
        // \trhdr marks header rows to repeat on each page, and \trkeep keeps each row from
        // breaking across pages.
        if (r < headerRows) def += QStringLiteral("\\trhdr");
        def += QStringLiteral("\\trkeep\n");
        for (int c = 0; c < cols; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A cell covered by a column span from its left is skipped, since the spanning cell's
            // \cellx already reaches past it.
            if (cell.column() != c) continue;
            // In a row span, the first row starts the merge with \clvmgf and each later row gets a
            // merged continuation cell with \clvmrg.
            if (cell.row() != r) def += QStringLiteral("\\clvmrg");
            else if (cell.rowSpan() > 1) def += QStringLiteral("\\clvmgf");
            const QTextTableCellFormat cf = cell.format().toTableCellFormat();
            if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle) def += QStringLiteral("\\clvertalc");
            else if (cf.verticalAlignment() == QTextCharFormat::AlignBottom) def += QStringLiteral("\\clvertalb");
            // With a table border, all four sides of every cell are drawn alike. Without one, only
            // the cell's own sides wider than zero are written.
            if (border > 0) {
                for (const char* side : {"t", "l", "b", "r"})
                    def += QStringLiteral("\\clbrdr%1\\brdrs\\brdrw%2\\brdrcf%3").arg(QLatin1String(side), borderWidth, borderColor);
            } else {
                const struct {
                    const char* side;
                    double width;
                    QBrush brush;
                } sides[] = {{"t", cf.topBorder(), cf.topBorderBrush()},
                             {"l", cf.leftBorder(), cf.leftBorderBrush()},
                             {"b", cf.bottomBorder(), cf.bottomBorderBrush()},
                             {"r", cf.rightBorder(), cf.rightBorderBrush()}};
                for (const auto& sd : sides)
                    if (sd.width > 0)
                        def += QStringLiteral("\\clbrdr%1\\brdrs\\brdrw%2\\brdrcf%3")
                                   .arg(QLatin1String(sd.side))
                                   .arg(std::clamp(int(std::lround(sd.width * kTwipsPerUnit)), 1, 75))
                                   .arg(colorIndex(sd.brush.style() != Qt::NoBrush ? sd.brush.color() : QColor(Qt::black)));
            }
            if (cf.background().style() != Qt::NoBrush) def += QStringLiteral("\\clcbpat%1").arg(colorIndex(cf.background().color()));
            // The cell's right edge is the edge after its last spanned column, capped at the
            // table's right edge.
            def += QStringLiteral("\\cellx%1\n").arg(x[std::min(cols, c + cell.columnSpan())]);
        }

        // A table of the page states its row before the cells; a nested one after them.
        if (depth == 1) out += def;
        for (int c = 0; c < cols; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.column() != c) continue;
            // Continuation cells of a row span write only an empty paragraph, which closes the
            // cell.
            if (cell.row() != r) {
                out += emptyCell(depth);
                continue;
            }
            std::vector<CellItem> items;
            // Walks the cell's direct contents. Frames inside a cell that are not tables are not
            // written.
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (QTextFrame* f = it.currentFrame()) {
                    if (auto* t = qobject_cast<QTextTable*>(f)) items.push_back({QTextBlock(), t});
                } else {
                    items.push_back({it.currentBlock(), nullptr});
                }
            }
            // A cell that is empty or ends in a nested table gets a trailing empty paragraph, so
            // the cell always ends with a paragraph that closes it.
            if (items.empty() || items.back().table) items.push_back({QTextBlock(), nullptr});
            for (size_t i = 0; i < items.size(); ++i) {
                const bool last = i + 1 == items.size();
                // A nested table gets the cell's width less padding and border on both sides. For
                // example, a 3000-twip cell with pad 4 and border 1 unit gets 3000 - 2 * 75 =
                // 2850.
                if (items[i].table)
                    out += tableRtf(doc, items[i].table, depth + 1,
                                    x[std::min(cols, c + cell.columnSpan())] - x[c] - 2 * twips(pad + border));
                else if (items[i].block.isValid()) out += blockRtf(items[i].block, depth, last);
                else out += emptyCell(depth);
            }
        }
        if (depth == 1) out += QStringLiteral("\\row\n");
        else out += QStringLiteral("{\\*\\nesttableprops ") + def + QStringLiteral("\\nestrow}{\\nonesttables\\par}\n");
    }
    return out;
}

QString RtfWriter::frameRtf(const QTextDocument& doc, QTextFrame* frame) {
    QString out;
    // Frames that are not tables are flattened, so their contents join the surrounding flow.
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            // Tables of the page get the text width: the paper less both side margins.
            if (auto* t = qobject_cast<QTextTable*>(f)) out += tableRtf(doc, t, 1, m_paperW - m_left - m_right);
            else out += frameRtf(doc, f);
        } else if (it.currentBlock().length() <= 1 && !it.currentBlock().blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            // An empty paragraph between tables (spacer or separator): a thin line, so that word
            // processors, whose lines are taller, keep the sheet on as many pages as the PDF.
            out += QStringLiteral("\\pard\\plain\\sb0\\sa0\\sl-90\\slmult0\\f0\\fs8 \\par\n");
        } else {
            // Paragraphs outside tables have depth 0 and never end a cell.
            out += blockRtf(it.currentBlock(), 0, false);
        }
    }
    return out;
}

void RtfWriter::setFooter(const QTextDocument& footer) {
    // m_current is switched to the footer so its default font and indent width apply, then
    // restored. Fonts and colours found in the footer join this writer's tables.
    const QTextDocument* before = m_current;
    m_current = &footer;
    // The footer is rendered now, not in write(), so later changes to the footer document are not
    // seen unless setFooter is called again.
    m_footer = frameRtf(footer, footer.rootFrame());
    m_current = before;
}

QByteArray RtfWriter::write() {
    // The body is written first so that its fonts and colours are in the tables before the header
    // lists them.
    m_current = &m_doc;
    const QString body = frameRtf(m_doc, m_doc.rootFrame());
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    // Makes sure \deff0 names a font even when the body used none.
    if (m_fonts.isEmpty()) fontIndex(QString());
    // Every font is declared as Swiss with charset 0, and its name goes through text() for
    // escaping.
    for (qsizetype i = 0; i < m_fonts.size(); ++i) out += QStringLiteral("{\\f%1\\fswiss\\fcharset0 %2;}").arg(i).arg(text(m_fonts[i]));
    // The empty first entry of \colortbl is index 0, the automatic colour, so m_colors[i] is index
    // i + 1, matching what colorIndex returns.
    out += QStringLiteral("}\n{\\colortbl;");
    for (const QColor& c : m_colors) out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    out += QStringLiteral("}\n");
    if (!m_title.isEmpty()) out += QStringLiteral("{\\info{\\title %1}}\n").arg(text(m_title));
    out += QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6\\footery454\\widowctrl\\viewkind1\n")
               .arg(m_paperW).arg(m_paperH).arg(m_left).arg(m_right).arg(m_top).arg(m_bottom);
    out += QStringLiteral("\\sectd\\pgwsxn%1\\pghsxn%2\n").arg(m_paperW).arg(m_paperH);
    // The footer text from setFooter goes into a single \footer group.
    if (!m_footer.isEmpty()) out += QStringLiteral("{\\footer ") + m_footer + QStringLiteral("}\n");
    out += body;
    out += QStringLiteral("}\n");
    // text() escapes every non-ASCII character and the rest is literals, numbers and hex, so the
    // Latin-1 conversion loses nothing.
    return out.toLatin1();
}

}  // namespace stampa
