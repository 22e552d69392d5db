/*
 * Turns a platform message style into the buttons, icon and default button of a QMessageBox, shows
 * it modally and maps the pressed button back to a platform answer code. informa shows a
 * non-blocking information box over a window, and setBusy pushes or pops the wait cursor.
 */
#include "WidgetUi.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

namespace shell {

AspettoMessaggio aspettoMessaggio(int stile) {
    using B = QMessageBox;
    AspettoMessaggio a;
    // The low three bits pick the button set, and any value not listed falls back to OK alone.
    switch (stile & 7) {
        case platform::vbOKCancel:
            a.pulsanti = {B::Ok, B::Cancel};
            break;
        case platform::vbAbortRetryIgnore:
            a.pulsanti = {B::Abort, B::Retry, B::Ignore};
            break;
        case platform::vbYesNoCancel:
            a.pulsanti = {B::Yes, B::No, B::Cancel};
            break;
        case platform::vbYesNo:
            a.pulsanti = {B::Yes, B::No};
            break;
        case platform::vbRetryCancel:
            a.pulsanti = {B::Retry, B::Cancel};
            break;
        default:
            a.pulsanti = {B::Ok};
            break;
    }
    // Bits 0x10 to 0x70 pick the icon, and an unlisted combination shows none.
    switch (stile & 0x70) {
        case platform::vbCritical:
            a.icona = B::Critical;
            break;
        case platform::vbQuestion:
            a.icona = B::Question;
            break;
        case platform::vbExclamation:
            a.icona = B::Warning;
            break;
        case platform::vbInformation:
            a.icona = B::Information;
            break;
        default:
            a.icona = B::NoIcon;
            break;
    }
    // For example, 0x100 gives n = 1, the second button. Asking for the third button (0x200) of
    // Yes/No falls back to the first one, Yes.
    const int n = (stile & 0x300) / 256;  // 0, 1 or 2: first, second, third button
    a.predefinito = a.pulsanti.value(n < a.pulsanti.size() ? n : 0);
    return a;
}

int rispostaPiattaforma(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Ok:
            return platform::vbOK;
        case QMessageBox::Cancel:
            return platform::vbCancel;
        case QMessageBox::Abort:
            return platform::vbAbort;
        case QMessageBox::Retry:
            return platform::vbRetry;
        case QMessageBox::Ignore:
            return platform::vbIgnore;
        case QMessageBox::Yes:
            return platform::vbYes;
        case QMessageBox::No:
            return platform::vbNo;
        default:
            // Any other button, NoButton included, counts as Cancel.
            return platform::vbCancel;
    }
}

int WidgetUi::msgBox(const QString& text, int style, const QString& title) {
    const AspettoMessaggio a = aspettoMessaggio(style);
    QMessageBox box(a.icona, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    for (auto b : a.pulsanti) box.addButton(b);
    box.setDefaultButton(a.predefinito);
    // The busy pointer must not stay over a question the user has to answer.
    const bool occupato = QGuiApplication::overrideCursor() != nullptr;
    // The arrow is pushed over the busy pointer and popped right after, so the caller's busy state
    // survives the box.
    if (occupato) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (occupato) QGuiApplication::restoreOverrideCursor();
    QAbstractButton* premuto = box.clickedButton();
    const auto b = premuto ? box.standardButton(premuto) : QMessageBox::NoButton;
    // Esc answers Cancel when Cancel is offered, and otherwise the last button: No for Yes/No, OK
    // for OK alone.
    if (b == QMessageBox::NoButton)  // closed with Esc or the close box
        return a.pulsanti.contains(QMessageBox::Cancel) ? platform::vbCancel
                                                        : rispostaPiattaforma(a.pulsanti.constLast());
    return rispostaPiattaforma(b);
}

void WidgetUi::beep() { QApplication::beep(); }

void WidgetUi::informa(const QString& testo, QObject* finestra) {
    // Modal to the window it concerns and owned by it, so it neither outlives that window nor
    // waits behind another modal one; the code goes on while the user reads it (on looking back
    // from the document that was opened).
    auto* sopra = qobject_cast<QWidget*>(finestra);
    // Without a window, the active window is used. With none at all, the box is application-modal.
    if (!sopra) sopra = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral(" "), testo, QMessageBox::Ok, sopra);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(sopra ? Qt::WindowModal : Qt::ApplicationModal);
    // show() returns at once, and WA_DeleteOnClose frees the box when the user closes it.
    box->show();
}

void WidgetUi::setBusy(bool busy) {
    // Each true pushes one wait cursor and each false pops one. A false with nothing pushed does
    // nothing.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace shell
