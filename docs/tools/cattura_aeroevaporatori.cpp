// Pictures for docs/: the unit-air-cooler input form, its result window after a real run and the
// data sheet of the offer printed from it (exported as PDF, first page turned into PNG by
// pdftoppm). Run by hand (see CMakeLists.txt); it works on a copy of the program folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "aircooler/forms/AeroEvaporatori.h"
#include "aircooler/forms/DatiAE.h"
#include "aircooler/forms/RegistrazioneAeroevaporatori.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

namespace {

using testsupport::scrivi;
using testsupport::salva;

}  // namespace

// The air-cooler form is opened by its registered name. Each step below handles one window, and
// its int argument counts that window's visits.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    const QDir& docs = avvio.docs;
    const QString& suffisso = avvio.suffisso;
    platform::AppContext& ctx = avvio.ctx();
    aircooler::registraAeroevaporatori(*ctx.aperture);
    testsupport::DocumentiAperti documenti;

    // Stays 0 unless the result step runs.
    int righe = 0;
    testsupport::Pilota p;
    p.passi[QStringLiteral("AeroEvaporatori")] = [&](QWidget* w, int n) {
        // The form is filled and calculated only on its first visit; later it is just closed.
        if (n > 1) return testsupport::chiudiDopo(w);
        // Catalogue and series are chosen by row index (third catalogue, first series), so the
        // pictures follow the order of those lists.
        w->findChild<QListWidget*>(QStringLiteral("lstCataloghi"))->setCurrentRow(2);
        w->findChild<QListWidget*>(QStringLiteral("serie"))->setCurrentRow(0);
        scrivi(w, "t1", QStringLiteral("2"));
        scrivi(w, "tevap", QStringLiteral("-6"));
        scrivi(w, "potenza", QStringLiteral("15"));
        // Tolerance is also chosen by position, the third entry.
        auto* tol = w->findChild<QComboBox*>(QStringLiteral("tol"));
        tol->setCurrentIndex(2);
        salva(w, docs.filePath(QStringLiteral("aircooler-form%1.png").arg(suffisso)));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiAE")] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
        auto* d = static_cast<aircooler::DatiAE*>(w);
        righe = d->grModelli().rows();
        // Picks the second row, or the first when only one exists: with 5 rows min(1, 4) = 1, with
        // 1 row min(1, 0) = 0; column 1 is the cell clicked.
        const QRect cella = d->grModelli().visualItemRect(d->grModelli().item(std::min(1, righe - 1), 1));
        // A real mouse click on the viewport, so the grid's own click handling selects the model
        // as a user's click would before the picture.
        QTest::mouseClick(d->grModelli().viewport(), Qt::LeftButton, {}, cella.center());
        salva(d, docs.filePath(QStringLiteral("aircooler-results%1.png").arg(suffisso)));
    });
    // The shared accessory step, here with argument 2.
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(2);
    // Customer fields for the offer, which passoOffertaPdf exports as PDF into documenti.
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Frigoriferi Adriatici S.p.A."), QStringLiteral("Via del Porto 14"),
         QStringLiteral("60121 Ancona"), QStringLiteral("Ing. Paola Ricci"), QStringLiteral("Cella -2 °C, rif. 44/26")});
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::AeroEvaporatori), ctx, nullptr); });
    // Prints the row count ahead of the windows visited.
    testsupport::stampaVisite(QStringLiteral("DatiAE: %1 rows, ").arg(righe), p, avvio.programma.ui());
    // Success only if the data sheet from the exported PDF was saved.
    return testsupport::salvaScheda(documenti, docs.filePath(QStringLiteral("datasheet-aircooler%1").arg(suffisso))) ? 0
                                                                                                                   : 1;
}
