#pragma once
// A filled data sheet as a paginated A4 page model: the template filled with the offer's data
// and laid out by QTextDocument on A4 pages, then painted on any paged device (the PDF writer,
// the printer of the viewer) or written as a word-processor file.
//
// Layout runs at 96 units per inch whatever the device, so the PDF, the printout and the viewer
// break the pages at the same places; painting scales to the device's resolution.

#include "ReportData.h"
#include "ReportTemplate.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QTextDocument;

class QIODevice;

namespace stampa {

class ReportDocument {
public:
    /** Fills `t` with `data` and lays it out on A4 pages. */
    ReportDocument(const ReportTemplate& t, const ReportData& data);
    ~ReportDocument();
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    /** The filled HTML of the body (markers replaced, pictures as "stampa-img:N" resources). */
    QString html() const { return m_html; }
    const QTextDocument& document() const { return *m_doc; }
    QString title() const { return m_title; }

    int pageCount() const;
    /** The page model as text: one line per paragraph, a table row as its cells joined by " | ",
     *  a picture as "[image WxH]", the footer last; lines in reading order. */
    QStringList pageLines(int page) const;
    /** Every page: "--- page i/n ---" then its lines. */
    QString pageModel() const;

    /** A4 portrait with the sheet's margins, for the printer of the viewer. */
    static QPageLayout pageLayout();
    /** Paints page `page` (from 0) with the painter's origin at the paper's top left corner and
     *  `dpi` device units per inch. */
    void paintPage(QPainter& p, int page, double dpi) const;
    /** Paints every page on a paged device (PDF writer, printer) set to A4 without margins of its
     *  own; `fromPage`/`toPage` (from 1, 0 for all) limit the range as a print dialog does.
     *  False when the device cannot be painted on (a printer that cannot be opened). */
    bool print(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0) const;

    /** Writes a PDF file (A4). Written under a temporary name and renamed, so a failure leaves the
     *  previous file as it was; throws ReportError(ExportFailed) when it cannot be written. */
    void writePdf(const QString& path) const;
    /** Writes the PDF to `out`; false when it could not be written. */
    bool writePdf(QIODevice& out) const;
    /** Writes the word-processor file (RTF, which word processors open whatever its name), the same
     *  way. Throws ReportError(ExportFailed). */
    void writeWord(const QString& path) const;
    /** The word-processor form of the sheet. */
    QByteArray rtf() const;

    // Page geometry, in layout units (96 per inch).
    static double unitsPerMm();
    static QSizeF paperSize();
    static QSizeF contentSize();
    static QPointF contentOrigin();

private:
    QString footerHtml(const QVariant& number, const QVariant& total) const;
    void layoutFooter(QTextDocument& footer, const QString& html) const;

    std::unique_ptr<QTextDocument> m_doc;
    QString m_html;
    QString m_title;
    std::vector<TemplateNode> m_footer;
    ReportData m_data;
    std::vector<QImage> m_images;
};

}  // namespace stampa
