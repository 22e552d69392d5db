// Pictures of the dry-cooler windows for docs/ (see CMakeLists.txt): the input form on its
// defaults, the result window of a run on them (vertical units, second row picked), the accessory
// dialog with two accessories ticked, the result window afterwards and the recalculation window at
// other conditions; the data sheets of the recalculation's offer and of the result window's offer.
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
#include "drycooler/StatoRunDC.h"
#include "drycooler/forms/DatiDC.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RegistrazioneDryCooler.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

using testsupport::clickDopo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    const QDir& docs = avvio.docs;
    platform::AppContext& ctx = avvio.ctx();
    drycooler::registraDryCooler(*ctx.aperture);
    drycooler::apriAppDc(ctx);  // as start-up: the input record kept for the run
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
    testsupport::DocumentiAperti documenti;
    // Renders the data sheet exported last once it is there, then runs `poi`.
    auto scheda = [&](QWidget* w, int quante, const char* nome, std::function<void()> poi) {
        auto* attesa = new QTimer(w);
        QObject::connect(attesa, &QTimer::timeout, w, [&, attesa, quante, nome, poi] {
            if (documenti.aperti.size() < quante) return;
            attesa->stop();
            const QString png = docs.filePath(QString::fromLatin1(nome));
            errori += !testsupport::salvaPrimaPagina(documenti.aperti.last().toLocalFile(), png);
            poi();
        });
        attesa->start(50);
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
        } else if (n == 3) {
            scheda(d, 1, "drycooler-scheda-ricalcolo", [&, d] { clickDopo(d->pulsante("cmdStampa")); });
        } else if (n == 4) {
            scheda(d, 2, "drycooler-scheda", [&, d] { clickDopo(d->pulsante("mEsci")); });
        }
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Termotecnica Rossi S.r.l."), QStringLiteral("Via dell'Industria 12"),
         QStringLiteral("37135 Verona"), QStringLiteral("Ing. Bianchi"), QStringLiteral("RFQ 2026/114")});
    p.passi[QStringLiteral("frmAccessori")] = [&](QWidget* a, int) {
        testsupport::scegliAccessori(a, 2);
        salva(a, "drycooler-accessori.png");
        clickDopo(a->findChild<QAbstractButton*>(QStringLiteral("cmdConferma")));
    };
    p.passi[QStringLiteral("RicDC")] = [&](QWidget* r, int n) {
        if (n > 1) return;  // active again under the closing offer window
        testsupport::scrivi(r, "Tif", QStringLiteral("48"));
        testsupport::scrivi(r, "Tain", QStringLiteral("28"));
        testsupport::scrivi(r, "Alt", QStringLiteral("800"));
        salva(r, "drycooler-ricalcolo.png");
        clickDopo(r->findChild<QAbstractButton*>(QStringLiteral("cmdStampa")));
    };
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(shell::aperture::INDryCooler), ctx, nullptr); });
    const bool tutte = p.visite.contains(QStringLiteral("RicDC:1")) && documenti.aperti.size() == 2;
    if (!tutte) std::fprintf(stderr, "windows seen: %s\n", qPrintable(p.visite.join(QLatin1Char(' '))));
    return errori == 0 && tutte ? 0 : 1;
}
