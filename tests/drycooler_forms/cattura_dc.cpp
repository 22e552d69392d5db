// Pictures of the dry-cooler windows for docs/, run by hand:
//   SELEZIONE_PROGRAM_DIR=build/program QT_QPA_PLATFORM=offscreen build/bin/cattura_dc docs
// the input form on its defaults with 100 kW, the result window of that run (vertical units,
// second row picked), the accessory dialog and the recalculation window.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "AllaComparsa.h"
#include "ProgrammaAvviato.h"
#include "drycooler/forms/DatiDC.h"
#include "drycooler/forms/INDryCooler.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "ui_PannelloDC.h"
#include "ui_INDryCooler.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The pictures go to the folder in the first argument, the working folder when none is given;
    // a second argument is read as an integer, 0 when absent or not a number.
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    testsupport::ProgrammaAvviato programma(true, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0);
    platform::AppContext& ctx = programma.ctx();
    // The registry must exist and know the dry-cooler windows before the input form is opened
    // through it at the end.
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    drycooler::registraDryCooler(*ctx.aperture);
    // Each picture is the widget's grab, written under the given file name in that folder.
    auto salva = [&](QWidget* w, const char* nome) { w->grab().save(QDir(cartella).filePath(QLatin1String(nome))); };

    // Each handler is set up before the click or call that opens its window, nesting in the order
    // the windows appear.
    testsupport::allaComparsa(QStringLiteral("INDryCooler"), [&](QWidget* w) {
        auto* f = qobject_cast<drycooler::INDryCooler*>(w);
        f->form()->QRichDc->setText(QStringLiteral("100"));
        salva(f, "drycooler-input.png");
        f->form()->InstDc_1->setChecked(true);
        testsupport::allaComparsa(QStringLiteral("DatiDC"), [&](QWidget* d) {
            auto* r = qobject_cast<drycooler::DatiDC*>(d);
            // A second row is picked only when the grid lists more than one; otherwise the first
            // row stays current.
            if (r->grModelli().rows() > 1) {
                r->grModelli().setRow(1);
                r->grModelli_Click();
            }
            salva(r, "drycooler-risultati.png");
            testsupport::allaComparsa(QStringLiteral("frmAccessori"), [&](QWidget* a) {
                // The first two accessories are checked only when the list is found and holds at
                // least two items.
                if (auto* l = a->findChild<QListWidget*>(QStringLiteral("lstAccessori")); l && l->count() > 1) {
                    l->item(0)->setCheckState(Qt::Checked);
                    l->item(1)->setCheckState(Qt::Checked);
                }
                salva(a, "drycooler-accessori.png");
                // Confirming closes the dialog so the result window can be captured with the
                // accessories applied.
                a->findChild<QAbstractButton*>(QStringLiteral("cmdConferma"))->click();
            });
            r->pulsante("cmdAccessori")->click();
            salva(r, "drycooler-risultati-accessori.png");
            testsupport::allaComparsa(QStringLiteral("RicDC"), [&](QWidget* ric) {
                // Tif is set to 48 only if that box is found, before the picture.
                if (auto* b = ric->findChild<QLineEdit*>(QStringLiteral("Tif"))) b->setText(QStringLiteral("48"));
                salva(ric, "drycooler-ricalcolo.png");
                ric->findChild<QPushButton*>(QStringLiteral("mEsci"))->click();
            });
            r->pulsante("cmdRicalcolo")->click();
            r->pulsante("mEsci")->click();
        });
        f->form()->Tasti_0->click();
        f->form()->Tasti_1->click();
    });
    // Opening the input form starts the whole chain; the program returns 0 whatever the windows
    // did.
    ctx.aperture->apri(QString::fromLatin1(shell::aperture::INDryCooler), ctx, nullptr);
    return 0;
}
