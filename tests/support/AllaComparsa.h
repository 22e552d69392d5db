#pragma once
// Runs an action on a modal window as soon as it is the top modal window, for tests that drive a
// window opened with exec(). A window that never comes, or that the action leaves open, is closed
// after `tentativi` ticks of 10 ms so that a failing test cannot hang.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace testsupport {

inline void allaComparsa(const QString& nome, std::function<void(QWidget*)> azione, int tentativi = 500) {
    auto* t = new QTimer;
    auto contati = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, t, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == nome && w->isVisible()) {
            t->stop();
            t->deleteLater();
            azione(w);
        } else if (++*contati > tentativi) {
            t->stop();
            t->deleteLater();
            if (w) w->close();
        }
    });
    t->start(10);
}

}  // namespace testsupport
