#pragma once
// Helpers the shell's windows share: placing controls in twips, fitting a window designed for a
// 12000 x 9000 twip screen to the real one, the background colour of a control, and the program's
// pictures (Qt resources under ":/shell/").

#include <QBrush>
#include <QColor>
#include <QPushButton>
#include <QString>
#include <QToolButton>

class QAbstractButton;
class QToolButton;
class QWidget;

namespace platform {
struct AppContext;
}

namespace shell {

/** Makes the pictures of the shell's windows available (resources of a static library). */
void inizializzaRisorse();

/** Places a control at left/top with width/height given in twips (15 to a pixel). */
void posiziona(QWidget* w, int left, int top, int width, int height);

/** Fits a window to the screen as the utility object does (positions and sizes scaled from the
 *  12000 x 9000 twip design screen), and scales its fonts by the smaller factor so that texts
 *  keep their share of the controls; then fixes the window's size. Without the utility object
 *  (a context that was not started) the window keeps its design size. */
void adattaFinestra(platform::AppContext& ctx, QWidget& finestra);
/** The same fit whether or not the utility object exists yet (it needs nothing of it): for a
 *  window fitted while the start-up still opens the archives. */
void adattaFinestra(QWidget& finestra);

/** Prepares the window's first paint off screen: its buttons and labels are drawn once (fonts
 *  loaded, texts shaped) while their pictures and icons are drawn on the thread pool, so the
 *  first paint finds that done. For a window still waiting for something else before it is
 *  shown. */
void preparaDisegno(QWidget& finestra);

/** A white window with its design font size (points, before the fit to the screen). */
void finestraBianca(QWidget& finestra, qreal puntiCarattere);

/** How a decorative panel looks: its fill (a colour or a linear gradient in the panel's own 0..1
 *  coordinates), its border (all round, or only a line on top) and the radius of its corners. */
struct AspettoPannello {
    QBrush fondo = QBrush();
    QColor bordo = QColor();  ///< invalid: no border
    int spessore = 1;
    bool soloSopra = false;
    qreal raggio = 0;
};
/** A gradient from (x1, y1) to (x2, y2) in the panel's 0..1 coordinates, from `da` to `a`. */
QBrush sfumatura(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& da, const QColor& a);

/** A decorative panel painted as `aspetto` says, placed in twips. */
QWidget* pannello(QWidget* parent, const QString& nome, const AspettoPannello& aspetto, int left, int top, int width,
                  int height);

/** A control's background colour, kept in the dynamic property "BackColor" (a `PulsanteColorato`
 *  paints it; other controls keep it for whoever reads it). */
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);

/** A picture button painted on its BackColor with a rounded border: thicker and blue when chosen,
 *  light blue under the pointer. */
class PulsanteColorato : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override;
};

/** A push button of the main window: `Riquadro` white with a rounded border (blue and light under
 *  the pointer, darker when pressed, grey text when disabled); `Collegamento` a white link, its
 *  text right-aligned and underlined under the pointer. */
class PulsanteFinestra : public QPushButton {
public:
    enum Aspetto { Riquadro, Collegamento };
    PulsanteFinestra(Aspetto aspetto, const QString& testo, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Aspetto m_aspetto;
};

/** The light grey of the buttons not chosen (&H00E0E0E0). */
inline QColor grigioChiaro() { return QColor(0xE0, 0xE0, 0xE0); }

/** A picture button: the icon of `svg` filling the button as it is resized. */
QToolButton* pulsanteImmagine(QWidget* parent, const QString& nome, const QString& svg, qreal riempimento = 0.78);
/** The same as a `PulsanteColorato`. */
PulsanteColorato* pulsanteColorato(QWidget* parent, const QString& nome, const QString& svg, qreal riempimento);
/** The same on a button of a design. */
void immaginePulsante(QToolButton* b, const QString& svg, qreal riempimento = 0.78);

/** Sets the button's text key (its Tag). */
void chiave(QAbstractButton* b, const QString& key);

}  // namespace shell
