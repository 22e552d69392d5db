#include "Immagine.h"

#include "DisegniConservati.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace shell {

QSvgRenderer& rendererSvg(const QString& svg) {
    static QHash<QString, QPointer<QSvgRenderer>> letti;
    QPointer<QSvgRenderer>& r = letti[svg];
    if (!r) r = new QSvgRenderer(svg, QCoreApplication::instance());
    return *r;
}

namespace {

thread_local int tDisegniAParte = 0;

}  // namespace

// The drawing's state, shared by its owner and the pool's task: a drawing dropped before the pool
// starts it is not drawn at all.
struct DisegnoAParte::Stato {
    enum class Fase { Attesa, InCorso, Fatta, Abbandonata };
    std::mutex m;
    std::condition_variable cv;
    Fase fase = Fase::Attesa;
    std::function<QImage()> disegno;
    QImage immagine;
    /** Draws it on the calling thread unless it was dropped or taken meanwhile. */
    void disegnaQui();
};

namespace {

// The drawings wait in one queue, drawn in turn by one task of the application's thread pool: a
// thread that draws a text loads its own copy of the fonts, and each further thread costs its
// stack, its heap and their page faults, while the painting thread takes any drawing not started
// yet itself (prendi).
class CodaDisegni {
public:
    static CodaDisegni& istanza() {
        static CodaDisegni coda;
        return coda;
    }
    void aggiungi(std::shared_ptr<DisegnoAParte::Stato> s) {
        std::lock_guard lock(m_m);
        m_attesa.push_back(std::move(s));
        if (m_inCorso) return;
        m_inCorso = true;
        QThreadPool::globalInstance()->start([this] { disegnaTutti(); });
    }

private:
    void disegnaTutti() {
        for (;;) {
            std::shared_ptr<DisegnoAParte::Stato> s;
            {
                std::lock_guard lock(m_m);
                if (m_attesa.empty()) {
                    m_inCorso = false;
                    return;
                }
                s = std::move(m_attesa.front());
                m_attesa.pop_front();
            }
            s->disegnaQui();
        }
    }
    std::mutex m_m;
    std::deque<std::shared_ptr<DisegnoAParte::Stato>> m_attesa;
    bool m_inCorso = false;
};

}  // namespace

void DisegnoAParte::Stato::disegnaQui() {
    {
        std::lock_guard lock(m);
        if (fase == Fase::Abbandonata) return;
        fase = Fase::InCorso;
    }
    QImage fatta = disegno();
    std::lock_guard lock(m);
    immagine = std::move(fatta);
    fase = Fase::Fatta;
    cv.notify_all();
}

DisegnoAParte::DisegnoAParte(std::function<QImage()> disegno) : m_s(std::make_shared<Stato>()) {
    m_s->disegno = std::move(disegno);
    CodaDisegni::istanza().aggiungi(m_s);
}

DisegnoAParte::~DisegnoAParte() { abbandona(); }

DisegnoAParte& DisegnoAParte::operator=(DisegnoAParte&& altro) noexcept {
    if (this != &altro) {
        abbandona();
        m_s = std::move(altro.m_s);
    }
    return *this;
}

QImage DisegnoAParte::prendi() {
    if (!m_s) return {};
    std::unique_lock lock(m_s->m);
    if (m_s->fase == Stato::Fase::Attesa) {
        // Not started yet: drawn here rather than waited for behind the pool's other work.
        m_s->fase = Stato::Fase::Abbandonata;
        lock.unlock();
        QImage immagine = m_s->disegno();
        m_s.reset();
        return immagine;
    }
    m_s->cv.wait(lock, [&] { return m_s->fase == Stato::Fase::Fatta; });
    QImage immagine = std::move(m_s->immagine);
    lock.unlock();
    m_s.reset();
    return immagine;
}

void DisegnoAParte::abbandona() noexcept {
    if (!m_s) return;
    std::unique_lock lock(m_s->m);
    if (m_s->fase == Stato::Fase::Attesa) m_s->fase = Stato::Fase::Abbandonata;
    // One being drawn is waited for: nothing draws once its control (and maybe the application)
    // is gone.
    m_s->cv.wait(lock, [&] { return m_s->fase != Stato::Fase::InCorso; });
    lock.unlock();
    m_s.reset();
}

namespace {

// The renderer of `svg` on the calling thread: the one kept for the run on the application's
// thread, one of its own on any other (a renderer belongs to the thread that made it).
class RendererQui {
public:
    explicit RendererQui(const QString& svg) {
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread()) {
            m_r = &rendererSvg(svg);
        } else {
            m_proprio.emplace(svg);
            m_r = &*m_proprio;
        }
    }
    QSvgRenderer* operator->() const { return m_r; }

private:
    std::optional<QSvgRenderer> m_proprio;
    QSvgRenderer* m_r = nullptr;
};

const QString kPuntatore = QStringLiteral(":/shell/puntatore.svg");

// The keys of the drawings kept from one run to the next: only the program's own pictures (its
// resources) are kept; a picture read from a file may change under the same name.
bool daConservare(const QString& svg) { return svg.startsWith(QLatin1String(":/")); }

QByteArray chiaveIcona(const QString& svg, QSize size) {
    return "icona|" + svg.toUtf8() + '|' + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

QByteArray chiaveImmagine(const QString& svg, Immagine::Cornice cornice, qreal margine, QSize size, qreal dpr) {
    return "immagine|" + svg.toUtf8() + '|' + QByteArray::number(int(cornice)) + '|' + QByteArray::number(margine, 'g', 17) + '|' +
           QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + '|' + QByteArray::number(dpr, 'g', 17);
}

// The drawing `disegno` makes, kept under `chiave` unless that is empty (not kept).
template <class F>
QImage disegnaEConserva(const QByteArray& chiave, F&& disegno) {
    QImage img = disegno();
    if (!chiave.isEmpty()) disegniConservati::conserva(chiave, img);
    return img;
}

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
    RendererQui(kPuntatore)->render(&p, QRectF(r.right() - b - d * 1.5, r.top() + d * 1.5, b, b));
}

// The icon's picture as Qt's SVG icons draw it: the whole picture in the largest size of its
// aspect within `size`.
QImage disegnaIcona(const QString& svg, QSize size) {
    RendererQui r(svg);
    if (!r->isValid()) return {};
    QSize lato = r->defaultSize();
    if (!lato.isNull()) lato.scale(size, Qt::KeepAspectRatio);
    if (lato.isEmpty()) return {};
    QImage img(lato, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    r->render(&p);
    return img;
}

class MotoreIconaSvg final : public QIconEngine {
public:
    explicit MotoreIconaSvg(const QString& svg) : m_svg(svg) {}

    QIconEngine* clone() const override { return new MotoreIconaSvg(m_svg); }
    QString key() const override { return QStringLiteral("shell::iconaSvg"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize lato = rendererSvg(m_svg).defaultSize();
        if (!lato.isNull()) lato.scale(size, Qt::KeepAspectRatio);
        return lato.isEmpty() ? QSize() : lato;
    }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize lato = rect.size();
        if (p->device()) lato *= p->device()->devicePixelRatio();
        p->drawPixmap(rect, pixmap(lato, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // Kept in the pixmap cache, as Qt's SVG icons are: a window opened again finds them.
        const QString chiave = QStringLiteral("shell::iconaSvg %1 %2x%3 %4").arg(m_svg).arg(size.width()).arg(size.height());
        QPixmap pm;
        if (QPixmapCache::find(chiave.arg(int(mode)), &pm)) return pm;
        if (!QPixmapCache::find(chiave.arg(int(QIcon::Normal)), &pm)) {
            const auto lato = std::make_pair(size.width(), size.height());
            const QByteArray chiaveTenuta = daConservare(m_svg) ? chiaveIcona(m_svg, size) : QByteArray();
            auto corso = m_inCorso.find(lato);
            // Kept from an earlier run, or drawn (aside during a pass off screen) and kept.
            const QImage tenuta = corso == m_inCorso.end() && !chiaveTenuta.isEmpty() ? disegniConservati::leggi(chiaveTenuta) : QImage();
            if (corso == m_inCorso.end() && tenuta.isNull() && DisegniAParte::attivi()) {
                m_inCorso.emplace(lato, DisegnoAParte([svg = m_svg, size, chiaveTenuta] {
                    return disegnaEConserva(chiaveTenuta, [&] { return disegnaIcona(svg, size); });
                }));
                return {};
            }
            if (!tenuta.isNull()) {
                pm = QPixmap::fromImage(tenuta);
            } else if (corso != m_inCorso.end()) {
                pm = QPixmap::fromImage(corso->second.prendi());
                m_inCorso.erase(corso);
            } else {
                pm = QPixmap::fromImage(disegnaEConserva(chiaveTenuta, [&] { return disegnaIcona(m_svg, size); }));
            }
            if (pm.isNull()) return pm;
            QPixmapCache::insert(chiave.arg(int(QIcon::Normal)), pm);
        }
        if (mode != QIcon::Normal) {
            QStyleOption opt(0);
            opt.palette = QGuiApplication::palette();
            const QPixmap derivata = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!derivata.isNull()) pm = derivata;
            QPixmapCache::insert(chiave.arg(int(mode)), pm);
        }
        return pm;
    }

private:
    QString m_svg;
    std::map<std::pair<int, int>, DisegnoAParte> m_inCorso;  // sizes being drawn
};

}  // namespace

DisegniAParte::DisegniAParte() { ++tDisegniAParte; }
DisegniAParte::~DisegniAParte() { --tDisegniAParte; }
bool DisegniAParte::attivi() { return tDisegniAParte > 0; }

QIcon iconaSvg(const QString& svg) { return QIcon(new MotoreIconaSvg(svg)); }

Immagine::Immagine(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

void Immagine::setSvg(const QString& svg, Cornice cornice, qreal margine) {
    m_svg = svg;
    m_cornice = cornice;
    m_margine = margine;
    m_disegno = QImage();
    m_aParte = {};
    update();
}

QImage Immagine::disegna(const QString& svg, Cornice cornice, qreal margine, QSize size, qreal dpr) {
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    if (size.isEmpty()) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    disegnaCornice(p, all, cornice);
    RendererQui r(svg);
    if (r->isValid()) {
        const qreal m = margine * std::min(all.width(), all.height());
        const QRectF box = all.adjusted(m, m, -m, -m);
        QSizeF s = r->defaultSize();
        s.scale(box.size(), Qt::KeepAspectRatio);
        r->render(&p, QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s));
    }
    return img;
}

void Immagine::paintEvent(QPaintEvent* e) {
    if (m_svg.isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    if (m_aParte.valido()) m_disegno = m_aParte.prendi();
    if (m_disegno.isNull() || m_disegno.size() != size() * dpr || m_disegno.devicePixelRatio() != dpr) {
        // Kept from an earlier run, or drawn (aside during a pass off screen) and kept.
        const QByteArray chiave = daConservare(m_svg) ? chiaveImmagine(m_svg, m_cornice, m_margine, size(), dpr) : QByteArray();
        m_disegno = chiave.isEmpty() ? QImage() : disegniConservati::leggi(chiave);
        if (m_disegno.isNull() && DisegniAParte::attivi()) {
            m_aParte = DisegnoAParte([svg = m_svg, c = m_cornice, m = m_margine, s = size(), dpr, chiave] {
                return disegnaEConserva(chiave, [&] { return disegna(svg, c, m, s, dpr); });
            });
            return;
        }
        if (m_disegno.isNull())
            m_disegno = disegnaEConserva(chiave, [&] { return disegna(m_svg, m_cornice, m_margine, size(), dpr); });
    }
    QPainter(this).drawImage(0, 0, m_disegno);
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
