#include "Immagine.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QSvgRenderer>

namespace shell {

Immagine::Immagine(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

void Immagine::setSvg(const QString& svg, Cornice cornice, qreal margine) {
    m_svg = svg;
    m_cornice = cornice;
    m_margine = margine;
    m_disegno = QPixmap();
    update();
}

QSvgRenderer& rendererSvg(const QString& svg) {
    static QHash<QString, QPointer<QSvgRenderer>> letti;
    QPointer<QSvgRenderer>& r = letti[svg];
    if (!r) r = new QSvgRenderer(svg, QCoreApplication::instance());
    return *r;
}

namespace {
const QString kPuntatore = QStringLiteral(":/shell/puntatore.svg");

void disegnaCornice(QPainter& p, const QRectF& all, Immagine::Cornice cornice) {
    if (cornice == Immagine::Cornice::Nessuna) return;
    const bool attiva = cornice == Immagine::Cornice::SchedaAttiva;
    const qreal lato = std::min(all.width(), all.height());
    const qreal bordo = std::max<qreal>(1.0, lato * (attiva ? 0.02 : 0.01));
    const qreal raggio = lato * 0.08;
    const QRectF r = all.adjusted(bordo / 2, bordo / 2, -bordo / 2, -bordo / 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, attiva ? QColor(0xea, 0xf3, 0xff) : QColor(Qt::white));
    g.setColorAt(1, attiva ? QColor(0xbc, 0xd7, 0xf5) : QColor(0xee, 0xf2, 0xf6));
    p.setBrush(g);
    p.setPen(QPen(attiva ? QColor(0x2f, 0x6d, 0xb5) : QColor(0xc3, 0xcc, 0xd6), bordo));
    p.drawRoundedRect(r, raggio, raggio);
    if (!attiva) return;
    // A white inner line and the pointer badge in the top right corner.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), std::max<qreal>(1.0, bordo / 2)));
    const qreal d = bordo * 2;
    p.drawRoundedRect(r.adjusted(d, d, -d, -d), raggio * 0.8, raggio * 0.8);
    const qreal b = lato * 0.16;
    rendererSvg(kPuntatore).render(&p, QRectF(r.right() - b - d * 1.5, r.top() + d * 1.5, b, b));
}
}  // namespace

QImage Immagine::disegna(const QString& svg, Cornice cornice, qreal margine, QSize size, qreal dpr) {
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    if (size.isEmpty()) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    disegnaCornice(p, all, cornice);
    QSvgRenderer& r = rendererSvg(svg);
    if (r.isValid()) {
        const qreal m = margine * std::min(all.width(), all.height());
        const QRectF box = all.adjusted(m, m, -m, -m);
        QSizeF s = r.defaultSize();
        s.scale(box.size(), Qt::KeepAspectRatio);
        r.render(&p, QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s));
    }
    return img;
}

void Immagine::paintEvent(QPaintEvent* e) {
    if (m_svg.isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    if (m_disegno.isNull() || m_disegno.size() != size() * dpr || m_disegno.devicePixelRatio() != dpr)
        m_disegno = QPixmap::fromImage(disegna(m_svg, m_cornice, m_margine, size(), dpr));
    QPainter(this).drawPixmap(0, 0, m_disegno);
}

void Immagine::mousePressEvent(QMouseEvent* e) {
    m_premuto = e->button() == Qt::LeftButton;
    emit pressed(e->button(), e->modifiers());
    e->accept();
}

void Immagine::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = m_premuto && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_premuto = false;
    e->accept();
    if (click) emit clicked();
}

void Immagine::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    if (m_trattieni) e->accept();
    else e->ignore();
}

}  // namespace shell
