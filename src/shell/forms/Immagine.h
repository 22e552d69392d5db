#pragma once
// A picture control: a label showing one of the program's SVG pictures at the label's size (the
// windows are scaled to the screen), optionally on a card of its own. The picture is drawn when
// the control is first painted at a size and kept until the size changes, so a hidden tile costs
// nothing until it is shown. It reports clicks, presses with their keys held, and pointer moves.

#include <QImage>
#include <QLabel>

class QSvgRenderer;


namespace shell {

/** The renderer of `svg` (a resource path), read once for as long as the application lives. */
QSvgRenderer& rendererSvg(const QString& svg);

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

    /** The picture of `svg` drawn into `size` pixels (aspect kept, centred) on its card. */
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
    QPixmap m_disegno;  // the picture at the size it was last painted
    Cornice m_cornice = Cornice::Nessuna;
    qreal m_margine = 0.0;
    bool m_premuto = false;
    bool m_trattieni = false;
};

}  // namespace shell
