/*
 * Places, fits and paints the shell's windows and controls. Geometry comes in twips, rounded to
 * pixels by posiziona, and adattaFinestra then fits a finished window to the screen and freezes
 * its size. Panels and both button classes paint through disegnaRiquadro, a rounded box whose 0..1
 * gradient suRettangolo maps onto the widget. Picture buttons get an SVG icon and an event filter
 * that resizes it with the button.
 */
#include "Finestre.h"

#include "shell/forms/Controls.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/clsUtilities.h"

#include "platform/AppContext.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE has to be expanded outside any namespace, hence this helper at file scope.
static void initShellFormsResources() { Q_INIT_RESOURCE(shell_forms); }

namespace shell {

void inizializzaRisorse() {
    // A function-local static is initialised once and thread-safely, so the resources are
    // registered on the first call only.
    static const bool fatto = (initShellFormsResources(), true);
    Q_UNUSED(fatto);
}

void posiziona(QWidget* w, int left, int top, int width, int height) {
    // Rounds halves away from zero; at 15 twips a pixel, 1510 twips (100.67) gives 101.
    const auto px = [](int twips) { return int(std::lround(twips / double(kTwipsPerPixel))); };
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void adattaFinestra(platform::AppContext& ctx, QWidget& finestra) {
    // Only whether the utility object exists matters here; the overload below does not use it.
    if (ctx.objUtilities)
        adattaFinestra(finestra);
    else
        finestra.setFixedSize(finestra.size());
}

void adattaFinestra(QWidget& finestra) {
    clsUtilities::adeguaControlli(&finestra);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // The smaller ratio to the 800 x 600 design screen: 1920 x 1080 gives 2.4 and 1.8, so k is
        // 1.8.
        const qreal k = std::min(s->geometry().width() / 800.0, s->geometry().height() / 600.0);
        if (k > 1.05) {
            // Every font is read before any is set, so nested controls are scaled once.
            const QList<QWidget*> all = controlsOf(&finestra) << &finestra;
            QList<QFont> fonts;
            for (const QWidget* w : all) fonts << w->font();
            for (qsizetype i = 0; i < all.size(); ++i) {
                // Fonts set in pixels report a point size of -1 and stay unscaled; with the factor
                // capped at 2.5, an 8-point font becomes 14.4 points at k 1.8.
                if (fonts[i].pointSizeF() > 0) fonts[i].setPointSizeF(fonts[i].pointSizeF() * std::min<qreal>(k, 2.5));
                all[i]->setFont(fonts[i]);
            }
        }
    }
    // Frozen at the size reached after the fit, whether or not fonts were scaled.
    finestra.setFixedSize(finestra.size());
}

void preparaDisegno(QWidget& finestra) {
    // Each control is drawn alone, only its top left pixel, on a sheet of one pixel: what a
    // control computes and keeps whatever part of it is painted (its fonts loaded, its texts laid
    // out) is done; its pictures and icons are drawn on the thread pool meanwhile; what only
    // covers pixels (backgrounds, frames, gradients) is left to the real paint.
    const qreal dpr = finestra.devicePixelRatioF();
    // One logical pixel at the window's pixel ratio, so controls lay out their texts and icons at
    // the scale they will be shown.
    QImage foglio(QSize(1, 1) * dpr, QImage::Format_ARGB32_Premultiplied);
    foglio.setDevicePixelRatio(dpr);
    QPainter p(&foglio);
    const QRegion pixel(0, 0, 1, 1);
    // Lives through the whole loop, ending only after the last control has been rendered.
    const DisegniAParte aParte;
    for (QWidget* w : finestra.findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) && w->isVisibleTo(&finestra) && !w->size().isEmpty())
            w->render(&p, QPoint(), pixel, QWidget::DrawChildren);
}

void finestraBianca(QWidget& finestra, qreal puntiCarattere) {
    finestra.setAutoFillBackground(true);
    QPalette pal = finestra.palette();
    pal.setColor(QPalette::Window, Qt::white);
    finestra.setPalette(pal);
    QFont f = finestra.font();
    f.setPointSizeF(puntiCarattere);
    finestra.setFont(f);
}

namespace {
// A box with a rounded border over its fill: straight edges as rectangles, each corner a quarter
// arc of the border's width, antialiased as the fill's rounded outline.
void disegnaRiquadro(QPainter& p, const QRectF& r, const QBrush& fondo, const QColor& bordo, qreal spessore, qreal raggio) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath contorno;
    contorno.addRoundedRect(r, raggio, raggio);
    p.fillPath(contorno, fondo);
    // An invalid colour or a thickness of zero or less leaves only the fill.
    if (!bordo.isValid() || spessore <= 0) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal s = spessore, d = 2 * raggio;
    // The straight edges run between the corners, each 2 x raggio shorter than its side: a 100 x
    // 30 box with raggio 5 gets a top strip 90 long.
    p.fillRect(QRectF(r.left() + raggio, r.top(), r.width() - d, s), bordo);
    p.fillRect(QRectF(r.left() + raggio, r.bottom() - s, r.width() - d, s), bordo);
    p.fillRect(QRectF(r.left(), r.top() + raggio, s, r.height() - d), bordo);
    p.fillRect(QRectF(r.right() - s, r.top() + raggio, s, r.height() - d), bordo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bordo, s, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    // The pen sits half its width inside the box on a circle one pen width smaller than the corner
    // square, so the stroke's outer edge meets the box: raggio 5, spessore 2 gives a circle 8
    // across inset by 1.
    const qreal m = s / 2, l = d - s;
    const qreal x2 = r.left() + r.width() - d, y2 = r.top() + r.height() - d;
    // Angles are in sixteenths of a degree from three o'clock: 90-180 top left, 0-90 top right,
    // 180-270 bottom left, 270-360 bottom right.
    p.drawArc(QRectF(r.left() + m, r.top() + m, l, l), 90 * 16, 90 * 16);
    p.drawArc(QRectF(x2 + m, r.top() + m, l, l), 0, 90 * 16);
    p.drawArc(QRectF(r.left() + m, y2 + m, l, l), 180 * 16, 90 * 16);
    p.drawArc(QRectF(x2 + m, y2 + m, l, l), 270 * 16, 90 * 16);
}

// The brush stretched over the rectangle when given in 0..1 coordinates.
QBrush suRettangolo(QBrush b, const QRectF& r) {
    // A gradient in object-bounding coordinates is rebuilt in logical ones, so it stretches over r
    // rather than over the box of whatever shape it fills.
    if (b.gradient() && b.gradient()->coordinateMode() == QGradient::ObjectBoundingMode) {
        QGradient g = *b.gradient();
        g.setCoordinateMode(QGradient::LogicalMode);
        QBrush nuovo(g);
        // (0, 0) maps to r's top left and (1, 1) to its bottom right: on a 200 x 50 rectangle at
        // (10, 20), 0.5 along x lands at 110.
        nuovo.setTransform(QTransform(r.width(), 0, 0, r.height(), r.x(), r.y()));
        return nuovo;
    }
    return b;
}

class Pannello : public QWidget {
public:
    Pannello(const AspettoPannello& a, QWidget* parent) : QWidget(parent), m_a(a) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const QBrush fondo = suRettangolo(m_a.fondo, r);
        // With rounded corners the border always goes all round; soloSopra counts only for square
        // panels.
        if (m_a.raggio > 0) {
            disegnaRiquadro(p, r, fondo, m_a.bordo, m_a.spessore, m_a.raggio);
            return;
        }
        p.fillRect(r, fondo);
        if (!m_a.bordo.isValid()) return;
        if (m_a.soloSopra) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), m_a.spessore), m_a.bordo);
            return;
        }
        p.setPen(QPen(m_a.bordo, m_a.spessore));
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen so the whole line falls inside the widget; a 2-pixel border is
        // drawn on a rectangle 1 pixel in.
        p.drawRect(QRectF(r).adjusted(m_a.spessore / 2.0, m_a.spessore / 2.0, -m_a.spessore / 2.0, -m_a.spessore / 2.0));
    }

private:
    AspettoPannello m_a;
};
}  // namespace

QBrush sfumatura(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& da, const QColor& a) {
    QLinearGradient g(x1, y1, x2, y2);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, da);
    g.setColorAt(1, a);
    return QBrush(g);
}

QWidget* pannello(QWidget* parent, const QString& nome, const AspettoPannello& aspetto, int left, int top, int width,
                  int height) {
    auto* f = new Pannello(aspetto, parent);
    f->setObjectName(nome);
    posiziona(f, left, top, width, height);
    return f;
}

void setBackColor(QWidget* w, const QColor& c) {
    w->setProperty("BackColor", c);
    w->update();
}

void PulsanteColorato::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // State_MouseOver is only set with WA_Hover, which pulsanteColorato turns on; a disabled
    // button never looks hovered.
    const bool sopra = (opt.state & QStyle::State_MouseOver) && isEnabled();
    const int spessore = sopra || isChecked() ? 2 : 1;
    const QColor bordo = sopra ? QColor(0x5b, 0x9b, 0xd5) : isChecked() ? QColor(0x2f, 0x6d, 0xb5) : QColor(0x87, 0x96, 0xa5);
    // An unset or invalid BackColor falls back to the palette's button colour.
    const QColor fondo = backColor(this).isValid() ? backColor(this) : palette().color(QPalette::Button);
    disegnaRiquadro(p, rect(), fondo, bordo, spessore, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    opt.rect = rect().adjusted(spessore, spessore, -spessore, -spessore);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &opt, &p, this);
}

PulsanteFinestra::PulsanteFinestra(Aspetto aspetto, const QString& testo, QWidget* parent)
    : QPushButton(testo, parent), m_aspetto(aspetto) {
    setAttribute(Qt::WA_Hover);
    QPalette pal = palette();
    const QColor testoColore = aspetto == Collegamento ? QColor(Qt::white) : QColor(0x1d, 0x3b, 0x5c);
    for (auto g : {QPalette::Active, QPalette::Inactive}) pal.setColor(g, QPalette::ButtonText, testoColore);
    // A link keeps its white text when disabled; a boxed button turns grey.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, aspetto == Collegamento ? testoColore : QColor(0x87, 0x96, 0xa5));
    setPalette(pal);
}

void PulsanteFinestra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const bool sopra = (opt.state & QStyle::State_MouseOver) && isEnabled();
    if (m_aspetto == Collegamento) {
        if (sopra) {
            QFont f = font();
            f.setUnderline(true);
            p.setFont(f);
            // The metrics follow the underlined font so the width below is measured as painted.
            opt.fontMetrics = QFontMetrics(f);
        }
        // The icon, then the text, the pair against the right edge.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        const int largo = opt.fontMetrics.boundingRect(rect(), flags, opt.text).width();
        // The text starts where its width, laid against the right edge, begins; the icon sits 4
        // pixels to its left, vertically centred.
        const int x = width() - largo;
        if (!opt.icon.isNull())
            opt.icon.paint(&p, QRect(x - 4 - opt.iconSize.width(), (height() - opt.iconSize.height()) / 2, opt.iconSize.width(),
                                     opt.iconSize.height()));
        style()->drawItemText(&p, rect().adjusted(x, 0, 0, 0), flags, opt.palette, isEnabled(), opt.text, QPalette::ButtonText);
        return;
    }
    const QColor fondo = isDown() ? QColor(0xd6, 0xe6, 0xf8) : sopra ? QColor(0xee, 0xf5, 0xfd) : QColor(Qt::white);
    const QColor bordo = sopra ? QColor(0x2f, 0x6d, 0xb5) : QColor(0x87, 0x96, 0xa5);
    disegnaRiquadro(p, rect(), fondo, bordo, 1, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The label area lies within the 1-pixel border plus 6 pixels of padding left and right and 2
    // above and below.
    opt.rect = rect().adjusted(1 + 6, 1 + 2, -1 - 6, -1 - 2);
    style()->drawControl(QStyle::CE_PushButtonLabel, &opt, &p, this);
}

QColor backColor(const QWidget* w) { return w->property("BackColor").value<QColor>(); }

namespace {
// Keeps the icon as large as the button allows.
class AdattaIcona : public QObject {
public:
    AdattaIcona(QToolButton* b, qreal riempimento) : QObject(b), m_b(b), m_r(riempimento) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            // Height follows the shorter side, width the button's width: a 40 x 30 button at 0.78
            // gets an icon box of 31 x 23.
            const int lato = int(std::min(m_b->width(), m_b->height()) * m_r);
            m_b->setIconSize(QSize(int(m_b->width() * m_r), lato));
        }
        return false;
    }

private:
    QToolButton* m_b;
    qreal m_r;
};
}  // namespace

QToolButton* pulsanteImmagine(QWidget* parent, const QString& nome, const QString& svg, qreal riempimento) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    immaginePulsante(b, svg, riempimento);
    return b;
}

PulsanteColorato* pulsanteColorato(QWidget* parent, const QString& nome, const QString& svg, qreal riempimento) {
    auto* b = new PulsanteColorato(parent);
    b->setObjectName(nome);
    immaginePulsante(b, svg, riempimento);
    b->setAutoRaise(false);
    b->setAttribute(Qt::WA_Hover);
    return b;
}

void immaginePulsante(QToolButton* b, const QString& svg, qreal riempimento) {
    b->setIcon(iconaSvg(svg));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->installEventFilter(new AdattaIcona(b, riempimento));
}

void chiave(QAbstractButton* b, const QString& key) { setTag(b, key); }

}  // namespace shell
