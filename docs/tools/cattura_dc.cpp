// Pictures of the dry-cooler windows for docs/ (see CMakeLists.txt): the input form on its
// defaults, the result window of a run on them (vertical units, second row picked), the accessory
// dialog with two accessories ticked, the result window afterwards and the recalculation window.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "drycooler/forms/DatiDC.h"
#include "drycooler/forms/INDryCooler.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

using testsupport::clickDopo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir docs(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    testsupport::ProgrammaAvviato programma(true, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0);
    platform::AppContext& ctx = programma.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    drycooler::registraDryCooler(*ctx.aperture);
    int errori = 0;
    auto salva = [&](QWidget* w, const char* nome) {
        errori += !testsupport::salva(w, docs.filePath(QString::fromLatin1(nome)));
    };

    testsupport::Pilota p;
    p.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        salva(w, "drycooler-input.png");
        w->findChild<QRadioButton*>(QStringLiteral("InstDc_1"))->setChecked(true);
        clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        auto* d = static_cast<drycooler::DatiDC*>(w);
        if (n == 1) {
            if (d->grModelli().rows() > 1) {
                d->grModelli().setRow(1);
                d->grModelli_Click();
            }
            salva(d, "drycooler-risultati.png");
            clickDopo(d->pulsante("cmdAccessori"));
        } else if (n == 2) {
            // once the accessory dialog has closed and the model text has taken its letters
            QTimer::singleShot(300, d, [&, d] {
                salva(d, "drycooler-risultati-accessori.png");
                clickDopo(d->pulsante("cmdRicalcolo"));
            });
        } else {
            clickDopo(d->pulsante("mEsci"));
        }
    };
    p.passi[QStringLiteral("frmAccessori")] = [&](QWidget* a, int) {
        testsupport::scegliAccessori(a, 2);
        salva(a, "drycooler-accessori.png");
        clickDopo(a->findChild<QAbstractButton*>(QStringLiteral("cmdConferma")));
    };
    p.passi[QStringLiteral("RicDC")] = [&](QWidget* r, int) {
        testsupport::scrivi(r, "Tif", QStringLiteral("48"));
        salva(r, "drycooler-ricalcolo.png");
        clickDopo(r->findChild<QPushButton*>(QStringLiteral("mEsci")));
    };
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::INDryCooler), ctx, nullptr); });
    const bool tutte = p.visite.contains(QStringLiteral("RicDC:1"));
    if (!tutte) std::fprintf(stderr, "windows seen: %s\n", qPrintable(p.visite.join(QLatin1Char(' '))));
    return errori == 0 && tutte ? 0 : 1;
}
