#pragma once
// Message boxes, beeps, the busy pointer and the clock behind one small interface, so logic and
// start-up run headless in tests with scripted answers. The program installs the widget-based
// implementation; tests install a recording fake (tests/support/FakeUi.h).

#include <QDateTime>
#include <QObject>
#include <QString>

namespace platform {

/** Message-box style: buttons + icon + default button, summed as the forms write them. */
enum MsgStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};

/** Answers, as the platform's codes. */
enum MsgAnswer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class UiServices {
public:
    virtual ~UiServices() = default;
    /** Shows a message box with `style` (see MsgStyle) and returns the button pressed (MsgAnswer). */
    virtual int msgBox(const QString& text, int style = vbOKOnly, const QString& title = {}) = 0;
    virtual void beep() = 0;
    /** Busy (hourglass) pointer on or off; calls nest. */
    virtual void setBusy(bool busy) = 0;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    /** One line of news that needs no answer (where an exported file went), over the window
     *  `finestra` it concerns (none: the active one), which takes no input until it is read; the
     *  work goes on meanwhile. */
    virtual void informa(const QString& testo, QObject* finestra) { (void)testo, (void)finestra; }
};

/** Shows the busy pointer for its lifetime, restored on every exit path. */
class BusyGuard {
public:
    explicit BusyGuard(UiServices* ui) : m_ui(ui) { if (m_ui) m_ui->setBusy(true); }
    ~BusyGuard() { if (m_ui) m_ui->setBusy(false); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    UiServices* m_ui;
};

}  // namespace platform
