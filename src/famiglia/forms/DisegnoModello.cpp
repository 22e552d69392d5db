/*
 * Renders stored drawing bytes into a white image of a given pixel size, scaled to fit with
 * proportions kept and centred; bytes whose opening text looks like SVG go through the SVG
 * renderer, anything else through the image readers. The widget keeps the bytes, checks once
 * whether they render, and renders them again at its own size on every set and resize; a drawing
 * that does not render clears the label, leaving its white background.
 */
#include "DisegnoModello.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace famiglia {

namespace {
bool isSvg(const QByteArray& d) {
    const QByteArray inizio = d.left(512).trimmed();
    return inizio.startsWith("<?xml") || inizio.startsWith("<svg") || inizio.contains("<svg");
}
}  // namespace

DisegnoModello::DisegnoModello(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(1, 1);
}

QImage DisegnoModello::rendi(const QByteArray& dati, QSize size) {
    if (dati.isEmpty() || size.isEmpty()) return {};
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isSvg(dati)) {
        QSvgRenderer svg(dati);
        if (!svg.isValid()) return {};
        QSizeF s = svg.defaultSize();
        // A drawing with no width and height of its own takes its view box size instead.
        if (s.isEmpty()) s = svg.viewBoxF().size();
        // Example: a 100×50 drawing in a 300×300 area becomes 300×150, so the rectangle below
        // starts at (0, 75).
        s.scale(QSizeF(size), Qt::KeepAspectRatio);
        const QRectF r((size.width() - s.width()) / 2.0, (size.height() - s.height()) / 2.0, s.width(), s.height());
        svg.render(&painter, r);
        return out;
    }
    QImage img;
    if (!img.loadFromData(dati)) return {};
    const QImage scalata = img.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint((size.width() - scalata.width()) / 2, (size.height() - scalata.height()) / 2), scalata);
    return out;
}

void DisegnoModello::setDisegno(const QByteArray& dati) {
    m_dati = dati;
    // A 16×16 trial render decides readability once, so resizes skip drawings known to fail.
    m_valido = !rendi(dati, QSize(16, 16)).isNull();
    ridisegna();
}

void DisegnoModello::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    ridisegna();
}

void DisegnoModello::ridisegna() {
    const qreal dpr = devicePixelRatioF();
    // Rendered in device pixels: a 200×100 widget at ratio 2 gets a 400×200 image, tagged below so
    // it shows at 200×100 logical size.
    QImage img = m_valido ? rendi(m_dati, (QSizeF(size()) * dpr).toSize()) : QImage();
    if (img.isNull()) {
        clear();
        return;
    }
    img.setDevicePixelRatio(dpr);
    setPixmap(QPixmap::fromImage(img));
}

}  // namespace famiglia
