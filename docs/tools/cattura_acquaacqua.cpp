// Pictures for docs/: the shell-and-tube water/water input form, its result window after a real
// run and the exported data sheet (first page through pdftoppm). Run by hand (see CMakeLists.txt);
// it works on a copy of the program folder.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/DatiCFTWW.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"

// The run opens the water/water form by name, and each window reaches the step listed under its
// name in the Pilota's passi. The int a step receives counts that window's visits, so a step can
// act once and then only close or wait.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    const QDir& docs = avvio.docs;
    const QString& suffisso = avvio.suffisso;
    platform::AppContext& ctx = avvio.ctx();
    // Registers the shell-and-tube condenser forms with ctx.aperture before the run, so the apri
    // call below can open frmScambiatoriWW by its name.
    shelltube::condensatori::registraCondensatoriFT(*ctx.aperture);
    // Collects the documents exported during the run. The result step waits on it, and salvaScheda
    // pictures its first entry at the end.
    testsupport::DocumentiAperti documenti;

    // Row count of the result grid, set on the first DatiCFTWW visit; it is still 0 in the printed
    // line if that window never came.
    int righe = 0;
    testsupport::Pilota p;
    p.passi[QStringLiteral("frmScambiatoriWW")] = [&](QWidget* w, int n) {
        // On a later visit the form is closed rather than filled again.
        if (n > 1) return testsupport::chiudiDopo(w);
        // A closed heating loop 55 -> 45 degC warmed by well water 20 -> 30 degC, 150 kW required.
        testsupport::scrivi(w, "txtIAFT", QStringLiteral("55"));
        testsupport::scrivi(w, "txtUAFT", QStringLiteral("45"));
        testsupport::scrivi(w, "txtTwinM", QStringLiteral("20"));
        testsupport::scrivi(w, "txtTwoutM", QStringLiteral("30"));
        testsupport::scrivi(w, "txtPRFT", QStringLiteral("150"));
        // The picture is taken after the fields are typed and before the calculation, so it shows
        // the duty as entered.
        testsupport::salva(w, docs.filePath(QStringLiteral("shelltube-acquaacqua%1.png").arg(suffisso)));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiCFTWW")] = [&](QWidget* w, int n) {
        // The cast rests on this step being looked up by the window name DatiCFTWW.
        auto* d = static_cast<shelltube::condensatori::DatiCFTWW*>(w);
        if (n == 1) {
            righe = d->grModelli().rows();
            testsupport::salva(d, docs.filePath(QStringLiteral("shelltube-results-acquaacqua%1.png").arg(suffisso)));
            // The print button leads on to the accessory and offer windows handled below.
            testsupport::clickDopo(d->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            // Back on the result window, it is closed only once at least one document has been
            // exported.
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(1);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Termotecnica Valle Isarco S.r.l."), QStringLiteral("Via Brennero 40"),
         QStringLiteral("39100 Bolzano"), QStringLiteral("Ing. Marco Gruber"), QStringLiteral("Rif. 31/26")});
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::frmScambiatoriWW), ctx, nullptr); });
    testsupport::stampaVisite(QStringLiteral("DatiCFTWW: %1 rows, ").arg(righe), p, avvio.programma.ui());
    // The name has no extension, unlike the window pictures; it is passed to salvaScheda as it
    // stands.
    const QString png = docs.filePath(QStringLiteral("datasheet-acquaacqua-ft%1").arg(suffisso));
    // The exit code depends only on the data sheet; a failed window picture does not change it.
    return testsupport::salvaScheda(documenti, png) ? 0 : 1;
}
