#include "ReportDocument.h"

#include "CarattereScheda.h"
#include "RtfWriter.h"
#include "shell/Formato.h"

#include <QAbstractTextDocumentLayout>
#include <QMutex>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <numeric>
#include <utility>

namespace stampa {

namespace {

constexpr double kDpi = 96.0;
constexpr double kPdfDpi = 300.0;  // resolution of the PDF file, and the finest a picture is kept at
constexpr double kPaperW = 210.0, kPaperH = 297.0;  // A4, mm
constexpr double kMarginLeft = 15.0, kMarginRight = 15.0, kMarginTop = 12.0, kMarginBottom = 20.0;
constexpr double kFooterFromBottom = 14.0;  // top of the footer above the paper's lower edge, mm

const QString kImageScheme = QStringLiteral("stampa-img");

// A paint device that only tells its resolution: the sheet is laid out at 96 units per inch on
// every output, so pages break alike on screen, paper and PDF.
class LayoutDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return int(kDpi);
        case PdmWidth: return int(kPaperW * kDpi / 25.4);
        case PdmHeight: return int(kPaperH * kDpi / 25.4);
        case PdmWidthMM: return int(kPaperW);
        case PdmHeightMM: return int(kPaperH);
        case PdmNumColors: return 0xffffff;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

LayoutDevice& layoutDevice() {
    static LayoutDevice device;
    return device;
}

// What a section over a column tests: Null, an empty text, the mark "-" of a value that does not
// apply (the connections of a unit on several circuits, in offers stored so) and "no" count as no
// value; a number is a value even when it is 0 (0 °C is a temperature).
bool hasValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QByteArray) return !v.toByteArray().isEmpty();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        return !t.isEmpty() && t != QLatin1String("-");
    }
    return true;
}

QString escapeText(const QString& s) {
    QString out = s.toHtmlEscaped();
    out.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return out;
}

// A picture as the paper shows it: opaque, on the white of the sheet. The PDF writer otherwise
// adds a transparency mask to every transparent picture (an SVG drawing is) and compresses it at
// each file, about a fifth of the processor time of a sheet.
QImage suCartaBianca(const QImage& img) {
    if (!img.hasAlphaChannel()) return img;
    QImage out(img.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(img.devicePixelRatio());
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

// The last few pictures made from a key, most recent first, shared by the threads that print.
template <typename Chiave>
class UltimeImmagini {
public:
    template <typename Fai>
    QImage prendi(const Chiave& chiave, Fai fai) {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_voci.begin(); it != m_voci.end(); ++it)
            if (it->first == chiave) {
                auto voce = std::move(*it);
                m_voci.erase(it);
                m_voci.push_front(std::move(voce));
                return m_voci.front().second;
            }
        QImage img = fai();
        if (img.isNull()) return img;
        m_voci.emplace_front(chiave, img);
        if (m_voci.size() > kVoci) m_voci.pop_back();
        return img;
    }

private:
    static constexpr size_t kVoci = 4;
    QMutex m_mutex;
    std::deque<std::pair<Chiave, QImage>> m_voci;
};

// A stored drawing or picture decoded (an SVG drawn into an image) and laid on white: the last
// few are kept, so a model's sheet printed again, to PDF and then to the word file, decodes its
// drawing once. The same QImage is handed out again, which also lets the word file keep its PNG
// (RtfWriter).
QImage immagineDecodificata(const QByteArray& dati) {
    static UltimeImmagini<QByteArray> decodificate;
    return decodificate.prendi(dati, [&] {
        QImage img;
        return img.loadFromData(dati) ? suCartaBianca(img) : QImage();
    });
}

// A picture reduced to at least `pixel` for a sheet that shows it that small: a drawing stored at
// 1400 pixels and shown 66 mm wide would otherwise reach the PDF at 540 per inch, and the PDF
// writer compresses every pixel of it at each file. The reduced picture keeps the exact aspect
// of the stored one (sizes and the word file's picture sizes derive from it), so it is made only
// where such a size lies within a quarter above `pixel`; smooth reduction, once per picture and
// size (the last few are kept). Otherwise the picture is handed back as it is.
QImage immagineRidotta(const QImage& img, const QSizeF& pixel) {
    if (img.isNull() || pixel.width() <= 0 || pixel.height() <= 0) return img;
    const int w = img.width(), h = img.height();
    const int passo = w / std::gcd(w, h);  // widths with a whole height of the same aspect
    const double minima = std::max(pixel.width(), pixel.height() * w / h);
    const qint64 larghezza = qint64(std::ceil(minima / passo)) * passo;
    if (larghezza > 0.9 * w || larghezza > 1.25 * minima) return img;
    const QSize dim(int(larghezza), int(larghezza * h / w));
    static UltimeImmagini<std::pair<qint64, QSize>> ridotte;
    return ridotte.prendi({img.cacheKey(), dim},
                          [&] { return img.scaled(dim, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
}

// Fills template nodes with the data of one sheet.
class Filler {
public:
    Filler(const ReportData& d, std::vector<QImage>& images) : m_data(d), m_images(images) {}

    const ReportRecord* accessory = nullptr;
    const ReportRecord* page = nullptr;

    QString fill(const std::vector<TemplateNode>& nodes) {
        QString out;
        for (const auto& n : nodes) out += fill(n);
        return out;
    }

private:
    QVariant valueOf(const FieldRef& f) const {
        // A field of the current row of a list being repeated, of the accessory line, of the page,
        // or of a record of the sheet.
        const ReportRecord* r = m_rows.value(f.alias.toLower());
        if (r)
            return r->value(f.column);
        if (accessory && f.alias.compare(QLatin1String(ReportTemplate::kAccessoryAlias), Qt::CaseInsensitive) == 0)
            r = accessory;
        else if (page && f.alias.compare(QLatin1String(ReportTemplate::kPageAlias), Qt::CaseInsensitive) == 0)
            r = page;
        else
            r = m_data.record(f.alias);
        return r ? r->value(f.column) : QVariant();
    }

    QString format(const QVariant& v, const QString& pattern) const {
        if (!v.isValid() || v.isNull()) return {};
        if (pattern.compare(QLatin1String("prezzo"), Qt::CaseInsensitive) == 0)
            return shell::formatta(v, m_data.priceFormat.isEmpty() ? QStringLiteral("#,##0") : m_data.priceFormat);
        if (pattern.isEmpty()) return shell::testoValore(v);
        static const QRegularExpression cifre(QStringLiteral("^cifre:([1-9])$"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = cifre.match(pattern);
        bool numero = false;
        const double d = v.toDouble(&numero);
        if (m.hasMatch() && numero) return shell::formattaCifre(d, m.captured(1).toInt());
        return shell::formatta(v, pattern);
    }

    static QVariant scaled(const QVariant& v, double divisor) {
        if (divisor == 1 || !v.isValid() || v.isNull()) return v;
        bool ok = false;
        const double x = v.toDouble(&ok);
        return ok ? QVariant(x / divisor) : v;
    }

    QString image(const QVariant& v) {
        if (v.typeId() != QMetaType::QByteArray) return {};
        const QImage img = immagineDecodificata(v.toByteArray());
        if (img.isNull()) return {};
        m_images.push_back(img);
        return kImageScheme + QLatin1Char(':') + QString::number(m_images.size() - 1);
    }

    QString fill(const TemplateNode& n) {
        switch (n.type) {
        case TemplateNode::Html: return n.text;
        case TemplateNode::Field: return escapeText(format(scaled(valueOf(n.field), n.divisor), n.pattern));
        case TemplateNode::Label: return escapeText(m_data.labels.value(n.text, n.text));
        case TemplateNode::Image: return image(valueOf(n.field));
        case TemplateNode::Section:
        case TemplateNode::Inverted: {
            const bool inverted = n.type == TemplateNode::Inverted;
            if (n.list == QLatin1String(ReportTemplate::kAccessoryList)) {
                if (inverted) return m_data.accessories.empty() ? fill(n.children) : QString();
                QString out;
                for (const auto& a : m_data.accessories) {
                    accessory = &a;
                    out += fill(n.children);
                }
                accessory = nullptr;
                return out;
            }
            if (!n.list.isEmpty()) {
                // A row list: the section's lines once per row, its fields from that row.
                const std::vector<ReportRecord>& rows = m_data.rows(n.list);
                if (inverted) return rows.empty() ? fill(n.children) : QString();
                const QString key = n.list.toLower();
                QString out;
                for (const auto& r : rows) {
                    m_rows.insert(key, &r);
                    out += fill(n.children);
                }
                m_rows.remove(key);
                return out;
            }
            return hasValue(valueOf(n.field)) != inverted ? fill(n.children) : QString();
        }
        }
        return {};
    }

    const ReportData& m_data;
    std::vector<QImage>& m_images;
    QHash<QString, const ReportRecord*> m_rows;  // the current row of each list being repeated
};

void prepare(QTextDocument& doc, const std::vector<QImage>& images, double width) {
    doc.documentLayout()->setPaintDevice(&layoutDevice());
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(0);
    QFont font;
    font.setFamilies(famiglieScheda());
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    for (size_t i = 0; i < images.size(); ++i)
        doc.addResource(QTextDocument::ImageResource, QUrl(kImageScheme + QLatin1Char(':') + QString::number(i)), images[i]);
    doc.setTextWidth(width);
}

// The sheet into the empty document, laid out once. Replacing the whole document (setHtml) is laid
// out in steps, as an editor shows a long text while it is still being laid out, and a step ends
// only past a table: a sheet whose table of lines runs over two pages had it laid out twice. One
// insertion into the document is laid out in one go; the empty paragraph the document starts with
// is taken off after it.
void inserisciFoglio(QTextDocument& doc, const QString& html) {
    QTextCursor cursore(&doc);
    cursore.beginEditBlock();
    cursore.insertHtml(html);
    cursore.movePosition(QTextCursor::End);
    if (cursore.block().length() == 1 && cursore.block().previous().isValid()) cursore.deletePreviousChar();
    cursore.endEditBlock();
}

// The sheet's title, as its <title> says it: read by the same HTML reader from the head alone.
QString titolo(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<title\\b.*</title>"), QRegularExpression::CaseInsensitiveOption |
                                                                                 QRegularExpression::DotMatchesEverythingOption |
                                                                                 QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch m = tag.match(html);
    if (!m.hasMatch()) return {};
    QTextDocument testa;
    testa.setHtml(QStringLiteral("<html><head>") + m.captured(0) + QStringLiteral("</head></html>"));
    return testa.metaInformation(QTextDocument::DocumentTitle);
}

// After the layout: each picture kept at the size the sheet shows it (its largest use), at the
// resolution of the PDF. The layout stays as it is: it took the size from the template's width
// and the picture's aspect, which the reduced picture keeps.
void adattaImmagini(QTextDocument& doc, std::vector<QImage>& images) {
    if (images.empty()) return;
    std::vector<QSizeF> mostrata(images.size());
    const QString prefisso = kImageScheme + QLatin1Char(':');
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (!cf.isImageFormat()) continue;
            const QTextImageFormat f = cf.toImageFormat();
            if (!f.name().startsWith(prefisso)) continue;
            bool ok = false;
            const qsizetype i = f.name().mid(prefisso.size()).toLongLong(&ok);
            if (!ok || i < 0 || i >= qsizetype(images.size())) continue;
            mostrata[size_t(i)] = mostrata[size_t(i)].expandedTo(immagineTesto(doc, f).dimensione);
        }
    for (size_t i = 0; i < images.size(); ++i) {
        const QImage ridotta = immagineRidotta(images[i], mostrata[i] * (kPdfDpi / kDpi));
        if (ridotta.cacheKey() == images[i].cacheKey()) continue;
        images[i] = ridotta;
        doc.addResource(QTextDocument::ImageResource, QUrl(prefisso + QString::number(i)), ridotta);
    }
}

// --- the page model as text ---

QString blockText(const QTextDocument& doc, const QTextBlock& b) {
    QString t;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) continue;
        const QTextCharFormat cf = f.charFormat();
        if (cf.isImageFormat()) {
            const QSizeF dim = immagineTesto(doc, cf.toImageFormat()).dimensione;
            t += QStringLiteral("[image %1x%2]").arg(qRound(dim.width())).arg(qRound(dim.height()));
        } else {
            t += f.text();
        }
    }
    t.replace(QChar::LineSeparator, QLatin1Char(' '));
    t.replace(QChar::Nbsp, QLatin1Char(' '));
    return t.simplified();
}

struct Line {
    double y;
    QString text;
};

// `pageHeight` 0: no pages (the text of a table cell).
void collect(const QTextDocument& doc, QTextFrame* frame, std::vector<Line>& out, double pageHeight = 0);

QString cellText(const QTextDocument& doc, const QTextTableCell& cell) {
    std::vector<Line> inner;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            collect(doc, f, inner);
        } else {
            const QString t = blockText(doc, it.currentBlock());
            if (!t.isEmpty()) inner.push_back({0, t});
        }
    }
    QStringList parts;
    for (const auto& l : inner) parts << l.text;
    return parts.join(QLatin1String(" / "));
}

void collect(const QTextDocument& doc, QTextFrame* frame, std::vector<Line>& out, double pageHeight) {
    auto* layout = doc.documentLayout();
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        // The heading rows are painted again at the top of every page the table runs on.
        const int heading = std::min(table->format().headerRowCount(), table->rows());
        std::vector<Line> headingLines;
        int lastPage = -1;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            double y = -1;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c) continue;  // covered by a span
                if (y < 0) y = layout->blockBoundingRect(cell.firstCursorPosition().block()).top();
                const QString t = cellText(doc, cell);
                if (!t.isEmpty()) cells << t;
            }
            const QString text = cells.join(QLatin1String(" | "));
            const int page = pageHeight > 0 ? int(std::floor(y / pageHeight)) : 0;
            if (r < heading) {
                if (!cells.isEmpty()) headingLines.push_back({y, text});
            } else if (lastPage >= 0 && page != lastPage) {
                for (size_t k = 0; k < headingLines.size(); ++k)
                    out.push_back({y - 1e-3 * double(headingLines.size() - k), headingLines[k].text});
            }
            lastPage = page;
            if (!cells.isEmpty()) out.push_back({y, text});
        }
        return;
    }
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            collect(doc, f, out, pageHeight);
        } else {
            const QTextBlock b = it.currentBlock();
            const QString t = blockText(doc, b);
            if (!t.isEmpty()) out.push_back({layout->blockBoundingRect(b).top(), t});
        }
    }
}

// Writes an export under a temporary name beside it and renames it over the old one, so a reader
// finds the previous file or the whole new one and a failure leaves the previous file as it was.
// A program killed meanwhile leaves the temporary file: the next export removes it (modStampa).
// Not synced to the disk as QSaveFile would: an export is made again at every print and opened at
// once, and the wait for the disk was 1-15 ms of a sheet on a busy disk (up to 90).
void writeAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo info(path);
    const QString destinazione = info.isSymLink() ? info.symLinkTarget() : path;
    auto fallito = [&path](const QString& motivo) { return ReportError(ReportError::ExportFailed, path + QStringLiteral(": ") + motivo); };
    QFile file;
    for (int tentativo = 0;; ++tentativo) {
        file.setFileName(destinazione + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        if (tentativo >= 8 || !file.exists()) throw fallito(file.errorString());  // not a clash of names
    }
    struct Resti {  // the temporary file goes whatever happens, unless it became the export
        QFile& file;
        bool tenere = false;
        ~Resti() {
            if (!tenere) file.remove();
        }
    } resti{file};
    const bool scritto = write(file) && file.flush();
    QString motivo = file.errorString();
    file.close();
    if (scritto && file.error() == QFileDevice::NoError) {
        const QFileInfo vecchio(destinazione);
        if (vecchio.isFile()) file.setPermissions(vecchio.permissions());  // a replaced file keeps them
        std::error_code errore;
        std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                                std::filesystem::path(destinazione.toStdU16String()), errore);
        resti.tenere = !errore;
        if (!errore) return;
        motivo = QString::fromLocal8Bit(errore.message().c_str());
    } else if (file.error() != QFileDevice::NoError) {
        motivo = file.errorString();
    }
    throw fallito(motivo);
}

}  // namespace

double ReportDocument::unitsPerMm() { return kDpi / 25.4; }
QSizeF ReportDocument::paperSize() { return QSizeF(kPaperW, kPaperH) * unitsPerMm(); }
QSizeF ReportDocument::contentSize() {
    return QSizeF(kPaperW - kMarginLeft - kMarginRight, kPaperH - kMarginTop - kMarginBottom) * unitsPerMm();
}
QPointF ReportDocument::contentOrigin() { return QPointF(kMarginLeft, kMarginTop) * unitsPerMm(); }

QPageLayout ReportDocument::pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportDocument::ReportDocument(const ReportTemplate& t, const ReportData& data)
    : m_doc(std::make_unique<QTextDocument>()), m_footer(t.footer()), m_data(data) {
    registraCarattereScheda();
    Filler filler(m_data, m_images);
    m_html = filler.fill(t.body());
    prepare(*m_doc, m_images, contentSize().width());
    m_doc->setPageSize(contentSize());
    inserisciFoglio(*m_doc, m_html);
    m_title = titolo(m_html);
    m_doc->documentLayout()->documentSize();  // lays the sheet out now, not at the first paint
    adattaImmagini(*m_doc, m_images);
}

ReportDocument::~ReportDocument() = default;

int ReportDocument::pageCount() const { return std::max(1, m_doc->pageCount()); }

// The footer of a page, with the head of the sheet (its style) so it looks like the body.
QString ReportDocument::footerHtml(const QVariant& number, const QVariant& total) const {
    ReportRecord pageRecord;
    pageRecord.set(QStringLiteral("Numero"), number);
    pageRecord.set(QStringLiteral("Totale"), total);
    std::vector<QImage> images;
    Filler filler(m_data, images);
    filler.page = &pageRecord;
    const qsizetype headEnd = m_html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    const QString head = headEnd < 0 ? QStringLiteral("<html><head>") : m_html.left(headEnd);
    return head + QStringLiteral("</head><body>") + filler.fill(m_footer) + QStringLiteral("</body></html>");
}

void ReportDocument::layoutFooter(QTextDocument& footer, const QString& html) const {
    prepare(footer, {}, contentSize().width());
    footer.setPageSize(QSizeF(contentSize().width(), kFooterFromBottom * unitsPerMm()));
    footer.setHtml(html);
}

QStringList ReportDocument::pageLines(int page) const {
    const double h = contentSize().height();
    std::vector<Line> all;
    collect(*m_doc, m_doc->rootFrame(), all, h);
    std::stable_sort(all.begin(), all.end(), [](const Line& a, const Line& b) { return a.y < b.y; });
    QStringList out;
    for (const auto& l : all)
        if (int(std::floor(l.y / h)) == page || (page == pageCount() - 1 && l.y >= h * pageCount())) out << l.text;
    if (!m_footer.empty()) {
        QTextDocument footer;
        layoutFooter(footer, footerHtml(page + 1, pageCount()));
        std::vector<Line> lines;
        collect(footer, footer.rootFrame(), lines);
        for (const auto& l : lines) out << l.text;
    }
    return out;
}

QString ReportDocument::pageModel() const {
    QString out;
    for (int i = 0; i < pageCount(); ++i) {
        out += QStringLiteral("--- page %1/%2 ---\n").arg(i + 1).arg(pageCount());
        for (const QString& l : pageLines(i)) out += l + QLatin1Char('\n');
    }
    return out;
}

void ReportDocument::paintPage(QPainter& p, int page, double dpi) const {
    const QSizeF content = contentSize();
    p.save();
    p.scale(dpi / kDpi, dpi / kDpi);
    p.save();
    p.translate(contentOrigin());
    p.setClipRect(QRectF(QPointF(0, 0), content));
    p.translate(0, -page * content.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, page * content.height(), content.width(), content.height());
    ctx.palette.setColor(QPalette::Text, Qt::black);
    m_doc->documentLayout()->draw(&p, ctx);
    p.restore();
    if (!m_footer.empty()) {
        QTextDocument footer;
        layoutFooter(footer, footerHtml(page + 1, pageCount()));
        p.translate(contentOrigin().x(), (kPaperH - kFooterFromBottom) * unitsPerMm());
        QAbstractTextDocumentLayout::PaintContext fctx;
        fctx.palette.setColor(QPalette::Text, Qt::black);
        footer.documentLayout()->draw(&p, fctx);
    }
    p.restore();
}

bool ReportDocument::print(QPagedPaintDevice& device, int fromPage, int toPage) const {
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(toPage, pageCount()) - 1 : pageCount() - 1;
    QPainter p(&device);
    if (!p.isActive()) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double dpi = device.logicalDpiY();
    for (int i = first; i <= last; ++i) {
        if (i > first) device.newPage();
        paintPage(p, i, dpi);
    }
    return p.end();
}

void ReportDocument::writePdf(const QString& path) const {
    writeAtomically(path, [this](QIODevice& out) { return writePdf(out); });
}

bool ReportDocument::writePdf(QIODevice& out) const {
    QPdfWriter writer(&out);
    writer.setResolution(int(kPdfDpi));
    writer.setPageLayout(pageLayout());
    writer.setCreator(QStringLiteral("Selezione"));
    writer.setTitle(m_title);
    return print(writer);
}

QByteArray ReportDocument::rtf() const {
    RtfWriter w(*m_doc);
    w.setPage(kPaperW, kPaperH, kMarginLeft, kMarginRight, kMarginTop, kMarginBottom);
    w.setTitle(m_title);
    if (!m_footer.empty()) {
        // The word processor numbers the pages itself: the footer is written once, with page
        // fields in place of the numbers.
        QTextDocument footer;
        layoutFooter(footer, footerHtml(QString(RtfWriter::kPageField), QString(RtfWriter::kPageCountField)));
        w.setFooter(footer);
    }
    return w.write();
}

void ReportDocument::writeWord(const QString& path) const {
    const QByteArray bytes = rtf();
    writeAtomically(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

}  // namespace stampa
