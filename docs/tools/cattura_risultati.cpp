// Pictures for docs/: the five plate result windows after a real run of their input forms, the
// offer list holding the five offers so made, and
// the data sheets of the offers printed from them (exported as PDF, first page turned into PNG by
// pdftoppm). Run by hand (see CMakeLists.txt); it works on a copy of the program folder.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "offers/lista/forms/ListaOff.h"
#include "ProgrammaAvviato.h"
#include "plate/forms/RegistrazionePiastre.h"
#include "plate/results/forms/DatiPiastre.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

namespace {

using testsupport::scrivi;
using testsupport::salva;

struct Caso {
    // Name under which the form is registered, as creaForm looks it up.
    const char* form;
    // Object name of the result window the run opens; the pilot step that pictures it is keyed by
    // this name.
    const char* finestra;
    const char* nome;                                // file names: plate-results-<nome>.png, datasheet-<nome>.png
    const char* gas;                                 // refrigerant, empty for water/water
    QList<QPair<const char*, const char*>> caselle;  // boxes typed in
    int rigaScelta;                                  // grid row the user picks
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    const QDir& docs = avvio.docs;
    platform::AppContext& ctx = avvio.ctx();
    // Registers the plate forms so creaForm can build them by name; a form left unregistered is
    // reported, counted as an error and skipped.
    plate::registraPiastre(*ctx.aperture);
    testsupport::DocumentiAperti documenti;

    // Only the evaporator picks the second row; every other case picks the first.
    const QList<Caso> casi{
        {"frmEvaporatorePiastre", "DatiPT", "evaporatore", "R407C", {{"txtCap", "100"}}, 1},
        {"frmCondensatoriPiastre", "DatiCP", "condensatore", "R410A", {{"txtCap", "150"}, {"txtqw", "25"}}, 0},
        {"frmDesurriscaldatorePiastre",
         "DatiDesP",
         "desurriscaldatore",
         "R410A",
         {{"txtPf", "100"}, {"txtPa", "35"}},
         0},
        {"frmScambiatoriPWW", "DatiSP", "acqua-acqua", "", {{"txtCap", "100"}}, 0},
        {"frmEconomizzatorePiastre", "DatiEP", "economizzatore", "R410A", {{"txtCap", "30"}}, 0},
    };
    const QStringList clienti{QStringLiteral("Termoidraulica Veneta S.r.l."), QStringLiteral("Via dell'Industria 27"),
                              QStringLiteral("35129 Padova"), QStringLiteral("Ing. Marco Zanon"),
                              QStringLiteral("Vs. richiesta 118/26")};
    int errori = 0;
    for (const Caso& caso : casi) {
        std::unique_ptr<QDialog> form = ctx.aperture->creaForm(QLatin1String(caso.form), ctx, nullptr);
        if (!form) {
            std::fprintf(stderr, "%s is not registered\n", caso.form);
            ++errori;
            continue;
        }
        auto* modelli = form->findChild<QListWidget*>(QStringLiteral("lstModelli"));
        for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
        // Emptied for each case so that salvaScheda sees only the documents this case's offer
        // opened.
        documenti.aperti.clear();
        int righe = 0;
        testsupport::Pilota p;
        // The first visit fills the form and presses the calculate button; any later visit only
        // closes it, which lets the exec below return.
        p.passi[QLatin1String(caso.form)] = [&](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            // A form without a gas box, or a case with no gas (water/water), keeps the refrigerant
            // the form starts with.
            if (auto* gas = w->findChild<QComboBox*>(QStringLiteral("cmbGas")); gas && *caso.gas)
                gas->setCurrentIndex(gas->findText(QLatin1String(caso.gas)));
            for (const auto& [nome, testo] : caso.caselle) scrivi(w, nome, QLatin1String(testo));
            // Clicked rather than set, so the box's handler runs, and only when checked, since a
            // click on an unchecked box would tick it.
            if (auto* std = w->findChild<QCheckBox*>(QStringLiteral("chkSTDOnly")); std && std->isChecked())
                std->click();
            testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdCalcolo")));
        };
        p.passi[QLatin1String(caso.finestra)] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
            auto* d = static_cast<plate::DatiPiastre*>(w);
            righe = d->grModelli().rows();
            // The chosen row is held to the last one: with rigaScelta 1 and a single row, r =
            // min(1, 0) = 0.
            const int r = std::min(caso.rigaScelta, righe - 1);
            // The click goes through the viewport to the centre of the row's second cell, so the
            // grid handles it as a user's click.
            const QRect cella = d->grModelli().visualItemRect(d->grModelli().item(r, 1));
            QTest::mouseClick(d->grModelli().viewport(), Qt::LeftButton, {}, cella.center());
            salva(d, docs.filePath(QStringLiteral("plate-results-%1.png").arg(QLatin1String(caso.nome))));
        });
        p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(2);
        p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(clienti);
        // The form runs modally; each window that opens meanwhile is answered by the step
        // registered under its name.
        p.esegui([&] { form->exec(); });
        testsupport::stampaVisite(QStringLiteral("%1: %2 rows, ").arg(QLatin1String(caso.finestra)).arg(righe), p,
                                  avvio.programma.ui());
        // A data sheet that cannot be saved counts as an error; the remaining cases still run.
        if (!testsupport::salvaScheda(documenti,
                                      docs.filePath(QStringLiteral("datasheet-%1").arg(QLatin1String(caso.nome)))))
            ++errori;
    }
    // The offer list with the five offers just made, as the main window's offers button opens it.
    {
        testsupport::Pilota p;
        // Stays false if the list never appears, which is then reported as an error.
        bool vista = false;
        p.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int) {
            vista = true;
            // Gives the list 200 ms to fill and paint before the picture.
            QTest::qWait(200);
            salva(w, docs.filePath(QStringLiteral("lista-offerte.png")));
            testsupport::chiudiDopo(w);
        };
        p.esegui([&] { offers::apriListaOfferte(ctx, nullptr); });
        if (!vista) {
            std::fprintf(stderr, "the offer list was not shown\n");
            ++errori;
        }
    }
    // Exit status 1 when any form, data sheet or the offer list failed.
    return errori == 0 ? 0 : 1;
}
