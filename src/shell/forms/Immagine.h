#pragma once
// The program's SVG pictures on screen. Immagine: a label showing a picture at the label's size (the
// windows are scaled to the screen), optionally on a card of its own; the picture is drawn when
// the control is first painted at a size and kept until the size changes, so a hidden tile costs
// nothing until it is shown; it reports clicks, presses with their keys held, and pointer moves.
// iconaSvg: a button's icon drawn from a picture. While a DisegniAParte lives, both are drawn on
// other threads instead of the painting one.

#include <QIcon>
#include <QImage>
#include <QLabel>

#include <functional>
#include <memory>

class QSvgRenderer;

namespace shell {

/** The renderer of `svg` (a resource path), read once for as long as the application lives.
 *  The application's thread only. */
QSvgRenderer& rendererSvg(const QString& svg);

/** While one lives, the pictures (Immagine) and icons (iconaSvg) painted on this thread at a size
 *  they are not drawn at yet are not drawn: their drawing is queued for the application's thread
 *  pool, and the next paint at that size takes it (waiting for it if it is not done). For a pass
 *  over a window off screen before its first paint, whose own paint is thrown away. */
class DisegniAParte {
public:
    DisegniAParte();
    ~DisegniAParte();
    DisegniAParte(const DisegniAParte&) = delete;
    DisegniAParte& operator=(const DisegniAParte&) = delete;
    /** Whether one lives on this thread. */
    static bool attivi();
};

/** The icon of `svg` (a resource path) drawn at the size asked, its aspect kept, as Qt's SVG
 *  icons are; the other modes (disabled ...) as the style derives them. The drawings are kept by
 *  picture and size for every icon of that picture: a window opened again paints its buttons from
 *  what its first opening drew (an icon of a .ui file is a new one at each opening, whose drawings
 *  would be kept besides the earlier ones). */
QIcon iconaSvg(const QString& svg);

/** A picture being drawn on the application's thread pool, where the pictures wait in one queue
 *  and are drawn one after the other on one thread. Dropped before its turn, it is not drawn;
 *  dropped while it is drawn, the drawing is waited for, so none outlives its owner. */
class DisegnoAParte {
public:
    DisegnoAParte() = default;
    explicit DisegnoAParte(std::function<QImage()> disegno);
    ~DisegnoAParte();
    DisegnoAParte(DisegnoAParte&& altro) noexcept = default;
    DisegnoAParte& operator=(DisegnoAParte&& altro) noexcept;
    bool valido() const { return m_s != nullptr; }
    /** The picture, drawn here if the pool has not started it yet; empty afterwards. */
    QImage prendi();

    struct Stato;  // shared with the queue

private:
    void abbandona() noexcept;
    std::shared_ptr<Stato> m_s;
};

class Immagine : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString svg READ svg)

public:
    explicit Immagine(QWidget* parent = nullptr);

    /** What is drawn behind the picture: nothing, a light card, or the highlighted card of a
     *  tile (blue, with the pointer badge). Cards keep their rounded corners at any size. */
    enum class Cornice { Nessuna, Scheda, SchedaAttiva };

    /** The picture (a resource path such as ":/shell/famiglie/piastre.svg"), the card behind
     *  it, and the margin around the picture, as a fraction of the smaller side. */
    void setSvg(const QString& svg, Cornice cornice = Cornice::Nessuna, qreal margine = 0.0);
    QString svg() const { return m_svg; }

    /** The picture of `svg` drawn into `size` pixels (aspect kept, centred) on its card. Any
     *  thread may call it. */
    static QImage disegna(const QString& svg, Cornice cornice, qreal margine, QSize size, qreal dpr);

    /** Whether pointer moves stop here (an icon or a tile) or go on to the window below. */
    void setTrattieniMovimenti(bool on) { m_trattieni = on; }

signals:
    void clicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString m_svg;
    QImage m_disegno;                   // the picture at the size it was last painted
    DisegnoAParte m_aParte;             // the picture being drawn on another thread
    Cornice m_cornice = Cornice::Nessuna;
    qreal m_margine = 0.0;
    bool m_premuto = false;
    bool m_trattieni = false;
};

}  // namespace shell
