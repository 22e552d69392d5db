/*
 * Drives the input form of each benchmarked kind as a user would. `tipi()` holds a fixed table of
 * kinds, each naming its form, its calculate button, its result window, an optional plate sub-menu
 * button and an optional filler, and `tipo()` finds one by name. `conForm` opens the form, either
 * through a modal sub-menu dialog or through the opening registry, and polls the active modal
 * window every 5 ms. The first time the target form shows, the poll fills it, hands it and its
 * button to the caller's callback and then closes it. On the sub-menu dialog it clicks the plate
 * button, and it closes any other window it sees.
 */
#include "TipiClic.h"

#include "platform/AppContext.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/frmPrincipale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tipiclic {

namespace {

// `setText` does not emit `editingFinished`, so the signal is emitted by hand and handlers tied to
// it see the new value; a missing line edit is skipped.
void scrivi(QWidget* w, const char* nome, const QString& testo) {
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nome))) {
        e->setText(testo);
        emit e->editingFinished();
    }
}
// A check box that is not found is skipped without any error.
void spunta(QWidget* w, const char* nome, bool si) {
    if (auto* c = w->findChild<QCheckBox*>(QString::fromLatin1(nome))) c->setChecked(si);
}

}  // namespace

// The duties of the example offers (data/tools/esempi_offerte.cpp): a form's own defaults where
// the example takes them; the plates, which have no example offer, on their forms' own defaults.
const std::vector<Tipo>& tipi() {
    // The table is built once, on the first call. Field order is name, form, button, result
    // window, sub-menu button and filler; entries with no sub-menu button open their form directly
    // by its registered name.
    static const std::vector<Tipo> v = {
        {"PT", "frmEvaporatorePiastre", "cmdCalcolo", "DatiPT", "cmdEvaporatoriPiastre"},
        {"CP", "frmCondensatoriPiastre", "cmdCalcolo", "DatiCP", "cmdCondensatoriPiastre"},
        {"SP", "frmScambiatoriPWW", "cmdCalcolo", "DatiSP", "cmdScambiatoriWW"},
        {"DES", "frmDesurriscaldatorePiastre", "cmdCalcolo", "DatiDesP", "cmdDesurriscaldatori"},
        {"EP", "frmEconomizzatorePiastre", "cmdCalcolo", "DatiEP", "cmdSottoraffreddatori"},
        {"FT", "frmEvaporatoriFTin", "Tasti_0", "DatiFT"},
        {"CFT", "frmCondensatoriFTin", "Tasti_0", "DatiCFT"},
        {"DFT", "frmDesurriscaldatori", "Tasti_0", "DatiCFT", nullptr,
         [](QWidget* w) {
             w->findChild<QComboBox*>(QStringLiteral("cboRefFT"))->setCurrentText(QStringLiteral("R134a"));
             w->findChild<QComboBox*>(QStringLiteral("cmbPassi"))->setCurrentIndex(1);
             scrivi(w, "txtTSurr", QStringLiteral("95"));
             scrivi(w, "txtFSporc", QStringLiteral("0.000050"));
             scrivi(w, "txtUAFT", QStringLiteral("55"));
             scrivi(w, "txtPfCompr", QStringLiteral("60"));
             scrivi(w, "txtPaCompr", QStringLiteral("20"));
         }},
        {"WWS", "frmScambiatoriWW", "Tasti_0", "DatiCFTWW"},
        {"CA", "inCND", "Tasti_0", "DatiCA", nullptr,
         [](QWidget* w) {
             // Only `Cond_0` ends up ticked; `Cond_1` through `Cond_4` are cleared.
             for (int k = 0; k < 5; ++k) spunta(w, qPrintable(QStringLiteral("Cond_%1").arg(k)), k == 0);
             scrivi(w, "Pc", QStringLiteral("85"));
         }},
        {"DC", "INDryCooler", "Tasti_0", "DatiDC", nullptr,
         [](QWidget* w) {
             scrivi(w, "QRichDc", QStringLiteral("100"));
             scrivi(w, "Altdc", QStringLiteral("500"));
         }},
        {"AE", "AeroEvaporatori", "Tasti_0", "DatiAE", nullptr, [](QWidget* w) { scrivi(w, "t1", QStringLiteral("4")); }},
    };
    return v;
}

// Linear search that returns the first kind whose name matches, or nullptr when none does.
const Tipo* tipo(const QString& nome) {
    for (const Tipo& t : tipi())
        if (nome == QLatin1String(t.nome)) return &t;
    return nullptr;
}

void conForm(platform::AppContext& ctx, const Tipo& t, QWidget* padre,
             const std::function<void(QWidget*, QAbstractButton*)>& clic) {
    QTimer poll;
    poll.setInterval(5);
    // Remembers the last modal window handled, so each window is acted on once per appearance;
    // `QPointer` resets to null when that window is destroyed.
    QPointer<QWidget> visto;
    bool fatto = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == visto) return;
        visto = m;
        // `fatto` lets the form be filled and clicked only once; if it shows again it falls to the
        // last branch and is closed.
        if (m->objectName() == QLatin1String(t.form) && !fatto) {
            fatto = true;
            // The timer is stopped while the filler and `clic` run, so this handler cannot run
            // again from event processing inside them.
            poll.stop();
            if (t.compila) t.compila(m);
            clic(m, m->findChild<QAbstractButton*>(QString::fromLatin1(t.pulsante)));
            // Restarted so that windows appearing after the click, such as messages or the
            // sub-menu dialog again, still get closed.
            poll.start();
            QMetaObject::invokeMethod(m, "close", Qt::QueuedConnection);
        } else if (m->objectName() == QLatin1String("frmPrincipale") && !fatto) {
            // The sub-menu's button is clicked through a queued call, so the form opens after this
            // handler returns.
            QMetaObject::invokeMethod(m->findChild<QAbstractButton*>(QString::fromLatin1(t.sottomenu)), "click",
                                      Qt::QueuedConnection);
        } else {
            // This branch also closes `frmPrincipale` once the form is done, which ends
            // `sottomenu.exec()` below.
            QMetaObject::invokeMethod(m, "close", Qt::QueuedConnection);
        }
    });
    poll.start();
    // For plate kinds, `exec()` blocks in the dialog's own event loop, and the poll does its work
    // inside that loop.
    if (t.sottomenu) {
        shell::frmPrincipale sottomenu(ctx, padre);
        sottomenu.exec();
    } else {
        ctx.aperture->apri(QString::fromLatin1(t.form), ctx, padre);
    }
    // The timer lives on this stack frame, so it is stopped before the captured locals go out of
    // scope.
    poll.stop();
}

}  // namespace tipiclic
