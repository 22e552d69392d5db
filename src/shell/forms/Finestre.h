#pragma once
// Helpers the shell's windows share: placing controls in twips, fitting a window designed for a
// 12000 x 9000 twip screen to the real one, the background colour of a control, and the program's
// pictures (Qt resources under ":/shell/").

#include <QColor>
#include <QString>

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

/** A white window with its design font size (points, before the fit to the screen). */
void finestraBianca(QWidget& finestra, qreal puntiCarattere);

/** A decorative panel (a plain frame) drawn by the style sheet `stile`, placed in twips. */
QWidget* pannello(QWidget* parent, const QString& nome, const QString& stile, int left, int top, int width, int height);

/** A control's background colour, kept in the dynamic property "BackColor" as well. */
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);

/** The light grey of the buttons not chosen (&H00E0E0E0). */
inline QColor grigioChiaro() { return QColor(0xE0, 0xE0, 0xE0); }

/** A picture button: the icon of `svg` filling the button as it is resized. */
QToolButton* pulsanteImmagine(QWidget* parent, const QString& nome, const QString& svg, qreal riempimento = 0.78);
/** The same on a button of a design. */
void immaginePulsante(QToolButton* b, const QString& svg, qreal riempimento = 0.78);

/** Sets the button's text key (its Tag). */
void chiave(QAbstractButton* b, const QString& key);

}  // namespace shell
