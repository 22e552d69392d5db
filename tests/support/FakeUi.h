#pragma once
// A recording stand-in for message boxes, beeps, busy pointer and clock: answers come from a
// script (default: the first button of the box), every box shown is kept for the test to read.

#include "platform/UiServices.h"

#include <QList>
#include <QStringList>

namespace testsupport {

class FakeUi : public platform::UiServices {
public:
    struct Box {
        QString text;
        int style = 0;
        QString title;
    };

    int msgBox(const QString& text, int style, const QString& title) override {
        boxes.append({text, style, title});
        if (!answers.isEmpty()) return answers.takeFirst();
        switch (style & 7) {
        case platform::vbOKCancel: return platform::vbOK;
        case platform::vbYesNo: case platform::vbYesNoCancel: return platform::vbYes;
        case platform::vbRetryCancel: return platform::vbRetry;
        case platform::vbAbortRetryIgnore: return platform::vbAbort;
        default: return platform::vbOK;
        }
    }
    void beep() override { ++beeps; }
    void setBusy(bool busy) override {
        busyDepth += busy ? 1 : -1;
        if (busy) ++busyCount;
    }
    QDateTime now() const override { return clock.isValid() ? clock : QDateTime::currentDateTime(); }
    void informa(const QString& testo, QObject* finestra) override {
        notizie.append(testo);
        finestreNotizie.append(finestra);
    }

    QList<int> answers;   // scripted answers, taken in order
    QList<Box> boxes;     // every box shown
    QStringList notizie;  // every line of news shown (informa)
    QList<QObject*> finestreNotizie;  // the window each line was shown over
    int beeps = 0;
    int busyDepth = 0;    // 0 when every busy pointer was restored
    int busyCount = 0;
    QDateTime clock;      // fixed "now" when valid
};

}  // namespace testsupport
