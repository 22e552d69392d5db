// Pictures for docs/: the shell-and-tube condenser and desuperheater input forms, their result
// window after a real run and the exported data sheets (first page through pdftoppm). Run by hand on a copy of the program
// folder:
//   SELEZIONE_PROGRAM_DIR=$PWD/build/program QT_QPA_PLATFORM=offscreen build/bin/cattura_condensatori_ft docs [language]

#include <QApplication>
#include <QDir>
#include <QToolButton>

#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/DatiCFT.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"
#include "shelltube/condensatori/forms/frmDesurriscaldatori.h"

namespace {

using testsupport::salva;

// One road: the form filled in by `compila` and pictured, calculated, the result window pictured,
// two accessories, the offer to PDF; the data sheet's first page pictured. False without a sheet.
bool strada(testsupport::ProgrammaAvviato& programma, const char* apertura, const QString& nomeForm,
            const std::function<void(QWidget*)>& compila, const QDir& docs, const QString& nome,
            const QString& suffisso) {
    platform::AppContext& ctx = programma.ctx();
    testsupport::DocumentiAperti documenti;
    int righe = 0;
    testsupport::Pilota p;
    p.passi[nomeForm] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        compila(w);
        salva(w, docs.filePath(QStringLiteral("shelltube-%1%2.png").arg(nome, suffisso)));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiCFT")] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
        righe = static_cast<shelltube::condensatori::DatiCFT*>(w)->grModelli().rows();
        salva(w, docs.filePath(QStringLiteral("shelltube-results-%1%2.png").arg(nome, suffisso)));
    });
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(2);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Frigoimpianti Adriatica S.r.l."), QStringLiteral("Via del Porto 12"),
         QStringLiteral("60121 Ancona"), QStringLiteral("Ing. Paola Ricci"), QStringLiteral("Rif. 77/26")});
    p.esegui([&] { ctx.aperture->apri(QString::fromLatin1(apertura), ctx, nullptr); });
    testsupport::stampaVisite(QStringLiteral("%1: %2 rows, ").arg(nome).arg(righe), p, programma.ui());
    return testsupport::salvaScheda(documenti, docs.filePath(QStringLiteral("datasheet-%1-ft%2").arg(nome, suffisso)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    testsupport::ProgrammaAvviato& programma = avvio.programma;
    const QDir& docs = avvio.docs;
    const QString& suffisso = avvio.suffisso;
    shelltube::condensatori::registraCondensatoriFT(*avvio.ctx().aperture);

    // A condenser of 120 kW, the water warmed to 34.4 °C.
    const bool condensatore = strada(
        programma, shell::aperture::frmCondensatoriFTin, QStringLiteral("frmCondensatoriFTin"),
        [](QWidget* w) {
            testsupport::scrivi(w, "txtPRFT", QStringLiteral("120"));
            testsupport::scrivi(w, "txtUAFT", QStringLiteral("34.4"));
        },
        docs, QStringLiteral("condensatore"), suffisso);
    // A desuperheater on the compressor's defaults (300 kW, 100 kW absorbed), gas at 95 °C, water
    // 40 -> 50 °C.
    const bool desurriscaldatore = strada(
        programma, shell::aperture::frmDesurriscaldatori, QStringLiteral("frmDesurriscaldatori"),
        [](QWidget* w) {
            testsupport::scrivi(w, "txtTSurr", QStringLiteral("95"));
            testsupport::scrivi(w, "txtUAFT", QStringLiteral("50"));
            testsupport::scrivi(w, "txtFSporc", QStringLiteral("0.000043"));
        },
        docs, QStringLiteral("desurriscaldatore"), suffisso);
    return condensatore && desurriscaldatore ? 0 : 1;
}
