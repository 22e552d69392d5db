/*
 * Maps Qt widgets onto the program's control model. kindOf picks a control kind from the widget's
 * class, and mainValue and setMainValue switch on that kind. They then cast to the same class
 * kindOf matched, so each cast in a handled case finds its widget. Control arrays rest only on the
 * "Name_i" objectName form that arraySeparator recognises. setMainValue throws dao::DaoError
 * through refuse for a text its control cannot take. getValoreControllo and valoreControllo reduce
 * mainValue to a single-precision number.
 */
#include "Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/Formato.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

namespace shell {

namespace {

// Such a tool button acts as an option button; every other tool button counts as a command button.
bool isOptionLikeToolButton(const QToolButton* b) { return b->isCheckable() && b->autoExclusive(); }

// Never returns, so a setMainValue case that calls it leaves the control unchanged. The message
// carries the control's objectName and the refused text.
[[noreturn]] void refuse(const QWidget* w, const QString& text) {
    throw dao::DaoError(dao::ErrTypeMismatch,
                        QStringLiteral("Type mismatch: control %1 refuses the value '%2'").arg(w->objectName(), text));
}

// A number for the controls whose value is a number (regional notation, or a plain C one).
bool parseNumber(const QString& text, double* out) {
    // The regional reader goes first; if it refuses, the C-locale reading of the trimmed text
    // still accepts a plain form such as "2" or "1.5".
    if (leggiNumero(text, out)) return true;
    bool ok = false;
    *out = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

}  // namespace

ControlKind kindOf(const QWidget* w) {
    if (!w) return ControlKind::Other;
    // Labels are tested before the QFrame branch because QLabel derives from QFrame. A label that
    // has text is a Label even when it also shows a picture.
    if (auto l = qobject_cast<const QLabel*>(w)) {
        // A picture control draws its picture itself when painted: it names it in property "svg".
        const bool picture = (!l->pixmap().isNull() || !l->property("svg").toString().isEmpty()) && l->text().isEmpty();
        return picture ? ControlKind::Picture : ControlKind::Label;
    }
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w))
        return ControlKind::TextBox;
    if (qobject_cast<const QCheckBox*>(w)) return ControlKind::CheckBox;
    if (qobject_cast<const QComboBox*>(w)) return ControlKind::ComboBox;
    if (qobject_cast<const QListWidget*>(w)) return ControlKind::ListBox;
    if (qobject_cast<const QRadioButton*>(w)) return ControlKind::OptionButton;
    if (auto t = qobject_cast<const QToolButton*>(w))
        return isOptionLikeToolButton(t) ? ControlKind::OptionButton : ControlKind::CommandButton;
    if (qobject_cast<const QPushButton*>(w)) return ControlKind::CommandButton;
    if (qobject_cast<const QTableWidget*>(w)) return ControlKind::Grid;
    if (qobject_cast<const QGroupBox*>(w)) return ControlKind::Frame;
    // The text edits and QTableWidget also derive from QFrame, but they were matched above. A
    // QFrame subclass fails the exact metaobject test and falls to Other.
    if (auto f = qobject_cast<const QFrame*>(w)) {
        // QFrame is the base of many widgets; only a plain QFrame is a frame or a line.
        if (f->metaObject() == &QFrame::staticMetaObject) {
            const auto shape = f->frameShape();
            // Any other shape of a plain QFrame, a box or no frame at all, is a Frame.
            return shape == QFrame::HLine || shape == QFrame::VLine ? ControlKind::Line : ControlKind::Frame;
        }
    }
    return ControlKind::Other;
}

// Position of the last '_' when only digits follow it, else -1. "Titolo_3" gives 6, "x_1_2" gives
// 3 (name "x_1", index 2), while "_3", "Titolo_" and "a_b" give -1.
static int arraySeparator(const QString& name) {
    const int us = name.lastIndexOf(QLatin1Char('_'));
    if (us <= 0 || us == name.size() - 1) return -1;
    for (int i = us + 1; i < name.size(); ++i)
        if (!name[i].isDigit()) return -1;
    return us;
}

QString controlName(const QWidget* w) {
    const QString n = w ? w->objectName() : QString();
    const int us = arraySeparator(n);
    return us < 0 ? n : n.left(us);
}

int controlIndex(const QWidget* w) {
    const QString n = w ? w->objectName() : QString();
    const int us = arraySeparator(n);
    // "Name_007" gives 7; a digit run too long for an int reads as 0, because QString::toInt
    // fails.
    return us < 0 ? -1 : n.mid(us + 1).toInt();
}

QList<QWidget*> controlsOf(const QWidget* form) {
    if (!form) return {};
    // Inner widgets that Qt creates itself, such as scroll-area viewports, are returned too;
    // kindOf mostly reports them as Other.
    return form->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively);
}

QWidget* findControl(const QWidget* form, const QString& name) {
    // Checked first because findChild with an empty name would match any unnamed child.
    if (!form || name.isEmpty()) return nullptr;
    return form->findChild<QWidget*>(name, Qt::FindChildrenRecursively);
}

QWidget* findControl(const QWidget* form, const QString& name, int index) {
    // ("Titolo", 3) looks for the objectName "Titolo_3".
    return findControl(form, name + QLatin1Char('_') + QString::number(index));
}

QList<QWidget*> controlArray(const QWidget* form, const QString& name) {
    QList<QWidget*> out;
    for (QWidget* w : controlsOf(form))
        if (controlIndex(w) >= 0 && controlName(w) == name) out << w;
    // Gaps are skipped, so position k need not hold index k. Name_0 and Name_2 end up at positions
    // 0 and 1. The stable sort keeps discovery order for a duplicated index.
    std::stable_sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return controlIndex(a) < controlIndex(b); });
    return out;
}

QString tagOf(const QObject* control) { return control ? control->property("Tag").toString() : QString(); }
// Unlike tagOf, the setters require a non-null control.
void setTag(QObject* control, const QString& tag) { control->setProperty("Tag", tag); }
QString dataFieldOf(const QObject* control) { return control ? control->property("DataField").toString() : QString(); }
void setDataField(QObject* control, const QString& field) { control->setProperty("DataField", field); }

QVariant mainValue(const QWidget* w) {
    switch (kindOf(w)) {
        case ControlKind::Label:
            return qobject_cast<const QLabel*>(w)->text();
        case ControlKind::TextBox:
            if (auto e = qobject_cast<const QLineEdit*>(w)) return e->text();
            if (auto p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
            return qobject_cast<const QTextEdit*>(w)->toPlainText();
        case ControlKind::CheckBox: {
            // 0 clear, 1 ticked, 2 greyed (Qt numbers the last two the other way round).
            const Qt::CheckState s = qobject_cast<const QCheckBox*>(w)->checkState();
            // Returned as an int, so callers see 0, 1 or 2 rather than Qt's enum.
            return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
        }
        case ControlKind::ComboBox:
            return qobject_cast<const QComboBox*>(w)->currentText();
        case ControlKind::ListBox: {
            auto l = qobject_cast<const QListWidget*>(w);
            // An empty string when nothing is selected; the same holds for a grid without a
            // current cell.
            return l->currentItem() ? l->currentItem()->text() : QString();
        }
        case ControlKind::OptionButton:
            return qobject_cast<const QAbstractButton*>(w)->isChecked();
        case ControlKind::CommandButton:
            return false;  // a command button's value is "not pressed"
        case ControlKind::Grid: {
            auto g = qobject_cast<const QTableWidget*>(w);
            return g->currentItem() ? g->currentItem()->text() : QString();
        }
        case ControlKind::Frame:
            if (auto g = qobject_cast<const QGroupBox*>(w)) return g->title();
            return {};
        default:
            return {};
    }
}

void setMainValue(QWidget* w, const QString& text) {
    double n = 0;
    switch (kindOf(w)) {
        case ControlKind::Label:
            qobject_cast<QLabel*>(w)->setText(text);
            return;
        case ControlKind::TextBox:
            if (auto e = qobject_cast<QLineEdit*>(w))
                e->setText(text);
            else if (auto p = qobject_cast<QPlainTextEdit*>(w))
                p->setPlainText(text);
            else
                qobject_cast<QTextEdit*>(w)->setPlainText(text);
            return;
        case ControlKind::CheckBox: {
            // Only the integers 0, 1 and 2 pass, so "1.5", "3" and "-1" are refused.
            if (!parseNumber(text, &n) || n < 0 || n > 2 || n != int(n)) refuse(w, text);
            auto c = qobject_cast<QCheckBox*>(w);
            // Tristate is switched on for 2 and never switched off here, so a box set to 2 and
            // then to 0 stays tristate.
            if (n == 2) c->setTristate(true);
            c->setCheckState(n == 1 ? Qt::Checked : n == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
            return;
        }
        case ControlKind::ComboBox: {
            auto c = qobject_cast<QComboBox*>(w);
            // An editable combo takes any text. A drop-down list takes an empty text as index -1,
            // which clears its selection.
            if (c->isEditable()) {
                c->setEditText(text);
            } else {
                // A drop-down list takes only one of its own items.
                const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (i < 0 && !text.isEmpty()) refuse(w, text);
                c->setCurrentIndex(i);
            }
            return;
        }
        case ControlKind::ListBox: {
            auto l = qobject_cast<QListWidget*>(w);
            const auto found = l->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // Unlike a drop-down combo box, an unknown text is ignored without error and the
            // selection stays as it was.
            if (!found.isEmpty()) l->setCurrentItem(found.first());
            return;
        }
        case ControlKind::OptionButton:
            if (!parseNumber(text, &n)) refuse(w, text);
            qobject_cast<QAbstractButton*>(w)->setChecked(n != 0);
            return;
        case ControlKind::CommandButton:
            if (!parseNumber(text, &n)) refuse(w, text);
            // click() runs the button's clicked handlers before setMainValue returns; a 0 does
            // nothing.
            if (n != 0) qobject_cast<QAbstractButton*>(w)->click();
            return;
        case ControlKind::Grid: {
            auto g = qobject_cast<QTableWidget*>(w);
            // With no current cell the text is dropped silently.
            if (g->currentRow() < 0 || g->currentColumn() < 0) return;
            auto item = g->currentItem();
            // A cell without an item gets a new one, which the table then owns.
            if (!item) g->setItem(g->currentRow(), g->currentColumn(), item = new QTableWidgetItem);
            item->setText(text);
            return;
        }
        case ControlKind::Frame:
            if (auto g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
            return;
        default:
            return;
    }
}

float getValoreControllo(platform::AppContext& ctx, const QWidget* controllo) {
    double d = 0;
    if (!valoreNumerico(mainValue(controllo), &d)) return 0;
    // Anything beyond the single range, such as 1E40, gives 0 and sets the flag. A non-numeric
    // value gives 0 and leaves the flag untouched.
    if (std::fabs(d) > double(std::numeric_limits<float>::max())) {
        ctx.erroreLettura = -1;
        return 0;
    }
    return float(d);
}

float valoreControllo(const QWidget* controllo) {
    double d = 0;
    if (!valoreNumerico(mainValue(controllo), &d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return 0;
    return float(d);
}

}  // namespace shell
