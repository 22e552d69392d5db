// Pictures for docs/: the unit-air-cooler input form, its result window after a real run and the
// data sheet of the offer printed from it (exported as PDF, first page turned into PNG by
// pdftoppm). Run by hand (see CMakeLists.txt); it works on a copy of the program folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "aircooler/forms/AeroEvaporatori.h"
#include "aircooler/forms/DatiAE.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

namespace {

using testsupport::scrivi;
using testsupport::salva;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The first argument names the output folder; without it the pictures go to "docs" under the
    // working directory.
    const QDir docs(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    // The second argument is the language number; toInt gives 0 when it is missing or not a
    // number.
    const int lingua = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    testsupport::ProgrammaAvviato programma(true, lingua);
    platform::AppContext& ctx = programma.ctx();
    // A new registry holds only what registraAeroevaporatori adds, so the open call below finds
    // the air-cooler form in it.
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    aeroevap::registraAeroevaporatori(*ctx.aperture);
    testsupport::DocumentiAperti documenti;
    // Language 0 adds nothing to the names; language 2, for example, turns the names into
    // aircooler-form-2.png, aircooler-results-2.png and datasheet-aircooler-2.png.
    const QString suffisso = lingua ? QStringLiteral("-%1").arg(lingua) : QString();

    int righe = 0;
    testsupport::Pilota p;
    // A step runs on every visit to the window of that name, with n counting the visits. The first
    // visit fills the form; a later visit, after the result window has closed, closes it.
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        w->findChild<QListWidget*>(QStringLiteral("lstCataloghi"))->setCurrentRow(2);
        w->findChild<QListWidget*>(QStringLiteral("serie"))->setCurrentRow(0);
        scrivi(w, "t1", QStringLiteral("2"));
        scrivi(w, "tevap", QStringLiteral("-6"));
        scrivi(w, "potenza", QStringLiteral("15"));
        auto* tol = w->findChild<QComboBox*>(QStringLiteral("tol"));
        tol->setCurrentIndex(2);
        // The picture is taken before the click so that it shows the typed inputs and not the
        // result.
        salva(w, docs.filePath(QStringLiteral("aircooler-form%1.png").arg(suffisso)));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiAE")] = [&](QWidget* w, int n) {
        auto* d = static_cast<aeroevap::DatiAE*>(w);
        if (n == 1) {
            righe = d->grModelli().rows();
            // std::min picks the second row, or the first when the grid has only one. With 5 rows
            // it clicks row 1; with 1 row it clicks row 0.
            const QRect cella = d->grModelli().visualItemRect(d->grModelli().item(std::min(1, righe - 1), 1));
            // A real mouse click on the cell selects the model, so the result picture shows a
            // selected row.
            QTest::mouseClick(d->grModelli().viewport(), Qt::LeftButton, {}, cella.center());
            salva(d, docs.filePath(QStringLiteral("aircooler-results%1.png").arg(suffisso)));
            // Visit 1 opens the accessories, visit 2 (back from them) prints, and visit 3 waits
            // for the printed PDF before it closes.
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdAccessori")));
        } else if (n == 2) {
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(2);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Frigoriferi Adriatici S.p.A."), QStringLiteral("Via del Porto 14"),
         QStringLiteral("60121 Ancona"), QStringLiteral("Ing. Paola Ricci"), QStringLiteral("Cella -2 °C, rif. 44/26")});
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    // This summary is for the person running the tool: the rows found and the order in which the
    // windows were visited.
    std::printf("DatiAE: %d rows, visits %s\n", righe, qPrintable(p.visite.join(QLatin1Char(' '))));
    for (const auto& b : programma.ui().boxes) std::printf("  message: %s\n", qPrintable(b.text.simplified()));
    // If no document was opened, no data sheet was printed, and the run fails.
    if (documenti.aperti.isEmpty()) {
        std::fprintf(stderr, "no data sheet\n");
        return 1;
    }
    const QString pdf = documenti.aperti.first().toLocalFile();
    const QString png = docs.filePath(QStringLiteral("datasheet-aircooler%1").arg(suffisso));
    // pdftoppm renders only page 1 (-f 1 -l 1) at 90 dpi. -singlefile drops the page number, so it
    // writes the name plus ".png". Any nonzero result from execute, including a failure to start,
    // gives exit code 1.
    return QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png}) == 0
               ? 0
               : 1;
}
