// Pictures for docs/: the evaporator input form, its result window after a run with a required
// capacity, the two access windows it reaches and the data sheet of the offer printed from it
// (exported as PDF, first page turned into PNG by pdftoppm). Run by hand (see CMakeLists.txt); it
// works on a copy of the program folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shell/forms/DatiVelocita.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/Password.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/evaporatori/forms/DatiFT.h"
#include "shelltube/evaporatori/forms/RegistrazioneEvaporatoriFT.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"

using namespace shelltube::evaporatori;

namespace {

using testsupport::scrivi;
using testsupport::salva;

}  // namespace

// The evaporator form is built here and run with exec rather than opened through the registry. The
// steps still match windows by name, with their visit count.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    const QDir& docs = avvio.docs;
    platform::AppContext& ctx = avvio.ctx();
    // The registration lets the windows reached from the form, such as the result window, be
    // opened by name.
    registraEvaporatoriFT(*ctx.aperture);
    testsupport::DocumentiAperti documenti;
    {
        ArchivioEvapFT archivio(ctx);
        // The fluid tables stay open for the whole run; chiudiFluidi closes them at the end of the
        // scope.
        properties::Interpolazioni::apriFluidi(ctx);
        frmEvaporatoriFTin form(ctx, archivio);
        testsupport::Pilota p;
        p.passi[QStringLiteral("frmEvaporatoriFTin")] = [&](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            // The combo index is set and then the click handler is called by hand, so the form
            // reacts to the second circuit choice before 250 kW is typed.
            auto* c = w->findChild<QComboBox*>(QStringLiteral("cboCircuiti"));
            c->setCurrentIndex(1);
            form.cboCircuiti_Click();
            scrivi(w, "txtPRFT", QStringLiteral("250"));
            // File names here carry no language suffix, unlike the other capture tools.
            salva(w, docs.filePath(QStringLiteral("shelltube-evaporatori-form.png")));
            testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
        };
        p.passi[QStringLiteral("DatiFT")] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
            auto* d = static_cast<DatiFT*>(w);
            // Shows the data section before the picture, so the results image includes it.
            d->cmdDatiVisibile(true);
            salva(d, docs.filePath(QStringLiteral("shelltube-evaporatori-risultati.png")));
            // The password and speed windows are built on the result window, shown, pictured and
            // closed at once, without a modal run.
            shell::PasswordDatiVel pwd(ctx, d);
            pwd.show();
            salva(&pwd, docs.filePath(QStringLiteral("shelltube-evaporatori-password.png")));
            pwd.close();
            // The five speeds start at 0 and getselvel fills them for the row selected in the
            // result grid; impostaVelocita then shows them.
            float vi = 0, vu = 0, via = 0, vua = 0, vw = 0;
            ctx.objSel->getselvel(d->grModelli().row(), vi, vu, via, vua, vw);
            shell::DatiVelocita vel(ctx, d);
            vel.impostaVelocita(vi, vu, via, vua, vw);
            vel.show();
            salva(&vel, docs.filePath(QStringLiteral("shelltube-evaporatori-velocita.png")));
            vel.close();
        });
        // The accessory dialog is pictured before any box is ticked; then two are chosen and
        // confirmed.
        p.passi[QStringLiteral("frmAccessori")] = [&](QWidget* w, int) {
            salva(w, docs.filePath(QStringLiteral("shelltube-evaporatori-accessori.png")));
            testsupport::scegliAccessori(w, 2);
            testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdConferma")));
        };
        const QStringList clienti{QStringLiteral("Frigoimpianti Lombardi S.r.l."), QStringLiteral("Via Emilia 112"),
                                  QStringLiteral("40026 Imola"), QStringLiteral("Ing. Paola Ricci"),
                                  QStringLiteral("Rif. chiller 2x125 kW")};
        p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(clienti);
        // exec runs the form's own modal loop; the steps act as each window appears inside it.
        p.esegui([&] { form.exec(); });
        // Empty prefix: no row count is kept in this run.
        testsupport::stampaVisite(QString(), p, avvio.programma.ui());
        properties::Interpolazioni::chiudiFluidi(ctx);
    }
    // Saves the first page of the exported offer as the sheet picture and fails the run when there
    // is none.
    return testsupport::salvaScheda(documenti, docs.filePath(QStringLiteral("datasheet-evaporatore-ft"))) ? 0 : 1;
}
