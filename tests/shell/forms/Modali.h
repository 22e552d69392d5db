#pragma once
// Drives the modal windows a test action opens: every time a modal window is active, the step
// given for its name runs once (it may queue clicks that open further windows), and at a later
// tick the window is closed. The names of the windows opened are kept in order.

#include <QApplication>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

struct Modali {
    QMap<QString, std::function<void(QWidget*)>> passi;
    QStringList aperte;

    void esegui(const std::function<void()>& azione) {
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (!m->property("modaleVista").toBool()) {
                m->setProperty("modaleVista", true);
                aperte << m->objectName();
                if (const auto passo = passi.value(m->objectName())) {
                    passo(m);
                    return;
                }
            }
            m->close();
        });
        t.start();
        azione();
        t.stop();
    }
};

/** Clicks a button once the event loop runs again (from inside a step). */
inline void clickDopo(QWidget* button) { QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection); }

}  // namespace testsupport
