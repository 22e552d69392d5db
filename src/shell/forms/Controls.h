#pragma once
// The control model every window of the program follows, so that the shell's services
// (translation, Tag binding, readers, screen adaptation) work on any window without code of its own.
//
//  * A control is a Qt widget whose objectName is the control's name: "txtTe", "cmdCalcola",
//    "cmbGas". A control array Name(i) is one widget per index named "Name_0", "Name_1", ...
//  * The control's Tag and DataField are the dynamic properties "Tag" and "DataField" (QString).
//    Tag: the column of the Tag binding ("Peso", "qw:0.00") and the text key of command and option
//    buttons ("d0", "d1", ...). DataField: the text key of labels, text boxes, check boxes and
//    combo boxes. A window's caption is its windowTitle; its name (the key of its texts) is the
//    window's objectName.
//  * Qt class per control kind (what kindOf() answers):
//      label ................ QLabel (showing text)
//      text box ............. QLineEdit; several lines: QPlainTextEdit (or QTextEdit)
//      check box ............ QCheckBox (value 0 clear, 1 ticked, 2 greyed: tristate)
//      combo box ............ QComboBox
//      list box ............. QListWidget
//      command button ....... QPushButton, or QToolButton for picture buttons
//      option button ........ QRadioButton, or a checkable auto-exclusive QToolButton for graphic ones
//      frame ................ QGroupBox or a plain QFrame
//      line ................. QFrame with shape HLine or VLine
//      picture box / image .. QLabel showing a pixmap (no text)
//      grid ................. QTableWidget (the shell's result-grid class derives from it)
//      menu item ............ QAction (objectName and "Tag" like a control)
//  * The main value of a control (its default property): the text of a text box, combo box and
//    list box (the selected item), the caption of a label or frame, the state of a check box (0, 1,
//    2), the state of an option button (true/false), the current cell's text of a grid.
//  * Positions and sizes given in twips are 15 twips to a pixel.
//  * Setting a control's value from code fires its change signal (toggled, currentIndexChanged,
//    textChanged), as the forms expect.

#include <QList>
#include <QString>
#include <QVariant>

class QAction;
class QWidget;

namespace platform {
struct AppContext;
}

namespace shell {

constexpr int kTwipsPerPixel = 15;

enum class ControlKind {
    Label,
    TextBox,
    CheckBox,
    ComboBox,
    ListBox,
    CommandButton,
    OptionButton,
    Frame,
    Line,
    Picture,
    Grid,
    Other,
};

/** The kind of control a widget stands for (table above). */
ControlKind kindOf(const QWidget* w);

/** The control's name without an array index: "Titolo" for "Titolo_3", "txtTe" for "txtTe". */
QString controlName(const QWidget* w);
/** The array index of "Name_i", or -1 for a control that is not part of an array. */
int controlIndex(const QWidget* w);

/** Every control of a window, nested ones included, in the window's control order (creation order,
 *  depth first). */
QList<QWidget*> controlsOf(const QWidget* form);
/** The control named `name` (the whole objectName), or nullptr. */
QWidget* findControl(const QWidget* form, const QString& name);
/** The element `index` of the control array `name` ("Name_index"), or nullptr. */
QWidget* findControl(const QWidget* form, const QString& name, int index);
/** The elements of the control array `name`, ordered by index (gaps left out). */
QList<QWidget*> controlArray(const QWidget* form, const QString& name);

template <class T>
T* findControlAs(const QWidget* form, const QString& name) {
    return qobject_cast<T*>(findControl(form, name));
}
template <class T>
T* findControlAs(const QWidget* form, const QString& name, int index) {
    return qobject_cast<T*>(findControl(form, name, index));
}

QString tagOf(const QObject* control);
void setTag(QObject* control, const QString& tag);
QString dataFieldOf(const QObject* control);
void setDataField(QObject* control, const QString& field);

/** The control's main value: a QString (text kinds), an int (check box state), a bool (option
 *  button), or an invalid QVariant (pictures, lines, frames without caption, other widgets). */
QVariant mainValue(const QWidget* w);
/** Sets the control's main value from a text, as assigning a text to the default property does.
 *  Check boxes take "0", "1" or "2", option buttons a number (not 0 = chosen), a command button
 *  a number (not 0 = pressed). A text the control refuses throws dao::DaoError (13, type mismatch). */
void setMainValue(QWidget* w, const QString& text);

/** The control's main value as a single when it is numeric (regional conversion), else 0. A
 *  numeric text beyond the single range (1E40) gives 0 and sets ctx.erroreLettura to -1; the
 *  flag is never cleared here (the Tag-binding saver clears it). */
float getValoreControllo(platform::AppContext& ctx, const QWidget* controllo);
/** The same conversion without the flag: 0 for anything that is not a single-range number. */
float valoreControllo(const QWidget* controllo);

}  // namespace shell
