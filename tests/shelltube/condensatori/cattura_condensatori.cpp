// Pictures for docs/: the condenser input form, its result window after a real run and the
// exported data sheet (first page through pdftoppm). Run by hand (see CMakeLists.txt); it works on
// a copy of the program folder.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/DatiCFT.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"

namespace {

using testsupport::salva;

}  // namespace

// First argument: the output folder for pictures, default "docs". Second argument: the language
// number, default 0.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir docs(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    const int lingua = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    testsupport::ProgrammaAvviato programma(true, lingua);
    platform::AppContext& ctx = programma.ctx();
    // Registers the condenser forms in a fresh opening registry, so apri below can open
    // frmCondensatoriFTin by name.
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    shelltube::registraCondensatoriFT(ctx);
    testsupport::DocumentiAperti documenti;
    // File names get no suffix for language 0 and "-N" otherwise, for example
    // shelltube-condensatore-1.png for language 1.
    const QString suffisso = lingua == 0 ? QString() : QStringLiteral("-%1").arg(lingua);

    // Set at the first visit of the result window and printed at the end.
    int righe = 0;
    testsupport::Pilota p;
    // n counts visits. The first visit types 120 into txtPRFT and 34.4 into txtUAFT, saves the
    // picture and starts the run with Tasti_0. The second visit, after the result window closes,
    // closes the form.
    p.passi[QStringLiteral("frmCondensatoriFTin")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        auto* cap = w->findChild<QLineEdit*>(QStringLiteral("txtPRFT"));
        cap->setFocus();
        QTest::keyClicks(cap, QStringLiteral("120"));
        auto* out = w->findChild<QLineEdit*>(QStringLiteral("txtUAFT"));
        out->setFocus();
        QTest::keyClicks(out, QStringLiteral("34.4"));
        salva(w, docs.filePath(QStringLiteral("shelltube-condensatore%1.png").arg(suffisso)));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    // First visit: note the row count, save the picture and open the accessories. Second visit:
    // print. Any later visit: close only once a data sheet has been recorded.
    p.passi[QStringLiteral("DatiCFT")] = [&](QWidget* w, int n) {
        auto* d = static_cast<shelltube::DatiCFT*>(w);
        if (n == 1) {
            righe = d->grModelli().rows();
            salva(d, docs.filePath(QStringLiteral("shelltube-results-condensatore%1.png").arg(suffisso)));
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdAccessori")));
        } else if (n == 2) {
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(2);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Frigoimpianti Adriatica S.r.l."), QStringLiteral("Via del Porto 12"),
         QStringLiteral("60121 Ancona"), QStringLiteral("Ing. Paola Ricci"), QStringLiteral("Rif. 77/26")});
    // Runs the steps above while the input form is opened by name.
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::frmCondensatoriFTin), ctx, nullptr); });
    std::printf("DatiCFT: %d rows, visits %s\n", righe, qPrintable(p.visite.join(QLatin1Char(' '))));
    for (const auto& b : programma.ui().boxes) std::printf("  message: %s\n", qPrintable(b.text.simplified()));
    // Without a recorded data sheet there is nothing to render, so exit with 1.
    if (documenti.aperti.isEmpty()) {
        std::fprintf(stderr, "no data sheet\n");
        return 1;
    }
    // pdftoppm renders only page 1 at 90 dpi. -singlefile makes it write the name plus ".png"
    // without a page number. main returns 0 only if pdftoppm exits with 0.
    const QString png = docs.filePath(QStringLiteral("datasheet-condensatore-ft%1").arg(suffisso));
    return QProcess::execute(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"),
                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                              QStringLiteral("-singlefile"), documenti.aperti.first().toLocalFile(), png}) == 0
               ? 0
               : 1;
}
