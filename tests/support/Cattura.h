// Typing into a form's box and saving a window's picture, shared by the offscreen road tests and
// the programs that take the screenshots of docs/.
#pragma once

#include <QLineEdit>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <cstdio>

namespace testsupport {

// Types a text into the named box as a user does (focus, select all, keys). False when the form
// has no such box.
inline bool scrivi(QWidget* form, const char* nome, const QString& testo) {
    auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(nome));
    if (!e) {
        std::fprintf(stderr, "no box %s\n", nome);
        return false;
    }
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, testo);
    return true;
}

// Saves the window's picture once its pending paints are done.
inline bool salva(QWidget* w, const QString& file) {
    QTest::qWait(250);
    const bool ok = w->grab().save(file);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return ok;
}

// Renders the first page of a PDF into `png` (without its extension) at 90 dpi, through pdftoppm.
inline bool salvaPrimaPagina(const QString& pdf, const QString& png) {
    const bool ok = QProcess::execute(QStringLiteral("pdftoppm"),
                                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png}) == 0;
    if (!ok) std::fprintf(stderr, "pdftoppm failed on %s\n", qPrintable(pdf));
    return ok;
}

}  // namespace testsupport
