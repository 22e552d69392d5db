#pragma once
// Drives the chain of modal windows a user action opens, window by window and visit by visit.

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "Scadenze.h"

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

/** Waits until `w`, just shown as the modal window, is the active one: focus moves (and what a box
 *  does when it is left) need it, and on a busy machine its activation can come well after it
 *  has become the modal window. */
inline void attendiAttiva(QWidget* w) {
    if (!w->isActiveWindow()) (void)QTest::qWaitForWindowActive(w, kScadenzaMs);
}

/** The one-window case: runs `azione`, which opens the modal window `nome`, and lets `passo` act
 *  on it at its first visit, in place (a window it opens meanwhile is driven by a Pilota of its own,
 *  e.g. another allaFinestra around the click); any other window is closed. */
inline void allaFinestra(const QString& nome, const std::function<void(QWidget*)>& passo,
                         const std::function<void()>& azione) {
    Pilota p;
    p.passi[nome] = [&passo](QWidget* w, int visita) {
        if (visita != 1) return;
        attendiAttiva(w);
        passo(w);
    };
    p.esegui(azione);
}

inline void clickDopo(QWidget* b) { QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection); }
inline void chiudiDopo(QWidget* w) { QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection); }

/** Step of a sub-menu or a form on the way: at its first visit clicks the button `pulsante` (which
 *  opens the next window); back from it, closes. */
inline std::function<void(QWidget*, int)> passoPulsante(const char* pulsante) {
    return [pulsante](QWidget* w, int visita) {
        if (visita == 1)
            clickDopo(w->findChild<QAbstractButton*>(QString::fromLatin1(pulsante)));
        else
            chiudiDopo(w);
    };
}

/** The texts of a window's boxes and lists by name: line edits, and the current text of the
 *  combo boxes. */
inline QMap<QString, QString> testiCaselle(const QWidget* w) {
    QMap<QString, QString> testi;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) testi[e->objectName()] = e->text();
    for (const QComboBox* c : w->findChildren<QComboBox*>()) testi[c->objectName()] = c->currentText();
    return testi;
}

/** Runs `poi` once, when `fatto` holds (looked at every 50 ms) or after `attesaMs` at the latest
 *  (a road gone astray: the test fails on what did not come); never waits in place, so the
 *  handler that made `w` the active window can go on meanwhile. */
inline void quando(QWidget* w, std::function<bool()> fatto, std::function<void()> poi, int attesaMs = kScadenzaMs) {
    auto* attesa = new QTimer(w);
    auto una = [attesa, poi] {
        if (!attesa->isActive()) return;
        attesa->stop();
        poi();
    };
    QObject::connect(attesa, &QTimer::timeout, w, [fatto, una] {
        if (fatto()) una();
    });
    attesa->start(50);
    QTimer::singleShot(attesaMs, w, una);
}

/** Closes `w` once `fatto` holds, at the latest after `attesaMs` (quando). */
inline void chiudiQuando(QWidget* w, std::function<bool()> fatto, int attesaMs = kScadenzaMs) {
    quando(w, std::move(fatto), [w] { chiudiDopo(w); }, attesaMs);
}

/** In the accessory dialog, ticks up to `quanti` accessories not chosen yet that may be chosen (a
 *  refused one stays unticked) and returns how many it ticked. */
inline int scegliAccessori(QWidget* dialogo, int quanti) {
    auto* lista = dialogo->findChild<QListWidget*>(QStringLiteral("lstAccessori"));
    int scelti = 0;
    for (int i = 0; i < lista->count() && scelti < quanti; ++i)
        if (lista->item(i)->checkState() == Qt::Unchecked) {
            lista->setCurrentRow(i);
            lista->item(i)->setCheckState(Qt::Checked);
            scelti += lista->item(i)->checkState() == Qt::Checked;
        }
    return scelti;
}

/** Step of the accessory dialog: ticks `quanti` accessories (scegliAccessori), keeps the dialog's
 *  model caption in `etichetta` when asked, and confirms. */
inline std::function<void(QWidget*, int)> passoAccessori(int quanti, QString* etichetta = nullptr) {
    return [quanti, etichetta](QWidget* w, int) {
        scegliAccessori(w, quanti);
        if (etichetta) *etichetta = w->findChild<QLabel*>(QStringLiteral("lbModello"))->text();
        clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdConferma")));
    };
}

/** Step of the offer window: types the customer block (name, address, town, attention of,
 *  reference) into the boxes still empty, then exports the data sheet to PDF. */
inline std::function<void(QWidget*, int)> passoOffertaPdf(const QStringList& cliente) {
    return [cliente](QWidget* w, int) {
        const char* caselle[] = {"DatoOfferta_0", "Indirizzo", "Città", "Attenzione", "Text1"};
        for (int i = 0; i < 5 && i < cliente.size(); ++i) {
            auto* e = w->findChild<QLineEdit*>(QString::fromUtf8(caselle[i]));
            if (e && e->text().isEmpty()) {
                e->setFocus();
                QTest::keyClicks(e, cliente[i]);
            }
        }
        clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_1")));
    };
}

/** Opens a family of the main window as a user does: the pointer moved over tile `n` shows its
 *  picture, a click on the picture opens the family. */
inline void apriTessera(QWidget* zv1, int n) {
    QTest::mouseMove(zv1, QPoint(1, 1));  // from outside the tile: a pointer left over it by an earlier test enters it again
    QTest::mouseMove(zv1->findChild<QWidget*>(QStringLiteral("PicIco_%1").arg(n)));
    QTRY_VERIFY(zv1->findChild<QWidget*>(QStringLiteral("PicImg_%1").arg(n))->isVisible());
    QTest::mouseClick(zv1->findChild<QWidget*>(QStringLiteral("PicImg_%1").arg(n)), Qt::LeftButton);
}

/** Records the documents handed to the desktop (the exported data sheets) instead of opening them. */
class DocumentiAperti : public QObject {
    Q_OBJECT

public:
    DocumentiAperti() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "apri"); }
    ~DocumentiAperti() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> aperti;

public slots:
    void apri(const QUrl& u) { aperti << u; }
};

/** Step of a result window on the road to a data sheet: the first visit runs `prima` (looks at
 *  the window) and opens the accessory dialog, the second prints the current row, the third
 *  closes the window once the exported data sheet has reached the desktop (it comes 500 ms after
 *  the print button's handler has returned). */
inline std::function<void(QWidget*, int)> passoRisultati(DocumentiAperti& documenti,
                                                         std::function<void(QWidget*)> prima = {}) {
    return [&documenti, prima](QWidget* w, int n) {
        if (n == 1) {
            if (prima) prima(w);
            clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdAccessori")));
        } else if (n == 2) {
            clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
}

}  // namespace testsupport
