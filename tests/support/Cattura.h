// Typing into a form's box and saving a window's picture, shared by the offscreen road tests and
// the programs that take the screenshots of docs/.
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "shell/forms/RegistroAperture.h"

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

// What a screenshot program starts from, read from its arguments `[folder [language]]`: the
// folder the pictures go to (docs/ by default), the language (0 by default) and the suffix of the
// picture names in it ("-<language>" past the first), and a started copy of the program in that
// language with an empty window registry for the program's family to fill.
struct AvvioCattura {
    QDir docs;
    int lingua;
    QString suffisso;
    ProgrammaAvviato programma;

    AvvioCattura(int argc, char** argv)
        : docs(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")),
          lingua(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0),
          suffisso(lingua == 0 ? QString() : QStringLiteral("-%1").arg(lingua)),
          programma(true, lingua) {
        programma.ctx().aperture = std::make_shared<shell::RegistroAperture>();
    }
    platform::AppContext& ctx() { return programma.ctx(); }
};

// Prints the windows a run went through after `intestazione` and the messages it showed, then
// forgets the messages.
inline void stampaVisite(const QString& intestazione, const Pilota& p, FakeUi& ui) {
    std::printf("%svisits %s\n", qPrintable(intestazione), qPrintable(p.visite.join(QLatin1Char(' '))));
    for (const auto& b : ui.boxes) std::printf("  message: %s\n", qPrintable(b.text.simplified()));
    ui.boxes.clear();
}

// Renders the first page of the first data sheet the run exported into `png` (salvaPrimaPagina);
// false when there is none.
inline bool salvaScheda(const DocumentiAperti& documenti, const QString& png) {
    if (documenti.aperti.isEmpty()) {
        std::fprintf(stderr, "no data sheet\n");
        return false;
    }
    return salvaPrimaPagina(documenti.aperti.first().toLocalFile(), png);
}

}  // namespace testsupport
