#pragma once
// Drives the chain of modal windows a user action opens, window by window and visit by visit.

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

// Drives the modal windows: each time a window becomes the active modal one (again, when a window
// it opened has closed), the step for its name runs with the number of that visit; a window
// without a step is closed.
struct Pilota {
    QMap<QString, std::function<void(QWidget*, int)>> passi;
    QStringList visite;

    void esegui(const std::function<void()>& azione) {
        QTimer t;
        t.setInterval(10);
        QPointer<QWidget> ultimo;
        QMap<QString, int> conta;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == ultimo) return;
            ultimo = m;
            const int n = ++conta[m->objectName()];
            visite << QStringLiteral("%1:%2").arg(m->objectName()).arg(n);
            if (const auto passo = passi.value(m->objectName()))
                passo(m, n);
            else
                QMetaObject::invokeMethod(m, "close", Qt::QueuedConnection);
        });
        t.start();
        azione();
        t.stop();
    }
};

inline void clickDopo(QWidget* b) { QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection); }
inline void chiudiDopo(QWidget* w) { QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection); }

}  // namespace testsupport
