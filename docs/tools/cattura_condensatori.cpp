// Pictures of the axial-condenser windows for docs/: the input form in both modes, the circuit
// dialog, the result window (unit and circuit panels) after a real run handed to it by the
// calculate button, and the data sheet of the offer printed from it (exported as PDF, turned into
// PNG by pdftoppm). Run by hand (see CMakeLists.txt); it works on a copy of the program folder.
// Arguments: folder [, language]; a language other than Italian adds "-<language>" to the names.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "aircondenser/StatoRunCA.h"
#include "aircondenser/forms/MultiCircuito.h"
#include "aircondenser/forms/RegistrazioneCondensatoriAssiali.h"
#include "aircondenser/forms/inCND.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

using namespace aircondenser;
using testsupport::salva;
using testsupport::scrivi;

namespace {

// A window not shown by a modal run: shown, laid out, saved, hidden again.
bool foto(QWidget& w, const QString& file)
{
    w.show();
    w.adjustSize();
    const bool ok = salva(&w, file);
    w.hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testsupport::AvvioCattura avvio(argc, argv);
    const QDir& docs = avvio.docs;
    platform::AppContext& ctx = avvio.ctx();
    registraCondensatoriAssiali(*ctx.aperture);
    apriDistanze(ctx);  // as start-up: the distance table kept for the run
    testsupport::DocumentiAperti documenti;
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);

    bool ok = scrivi(&form, "Pc", QStringLiteral("85"));
    ok = foto(form, docs.filePath(QStringLiteral("ca-input-singolo") + avvio.suffisso + QStringLiteral(".png"))) && ok;
    form.findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
    const char* circuiti[][3] = {{"40", "45", "75"}, {"25", "42", "70"}, {"15", "48", "80"}};
    for (auto& c : circuiti) {
        const auto dialogo = form.dialogoCircuito(form.griglia().rows() - 1);
        MultiCircuito& dlg = *dialogo;
        ok = scrivi(&dlg, "Pc", QLatin1String(c[0])) && scrivi(&dlg, "Tc", QLatin1String(c[1])) &&
             scrivi(&dlg, "Ts", QLatin1String(c[2])) && dlg.conferma() && ok;
    }
    {
        const auto dialogo = form.dialogoCircuito(1);
        MultiCircuito& dlg = *dialogo;
        ok = foto(dlg, docs.filePath(QStringLiteral("ca-circuito") + avvio.suffisso + QStringLiteral(".png"))) && ok;
    }
    ok = foto(form, docs.filePath(QStringLiteral("ca-input-multi") + avvio.suffisso + QStringLiteral(".png"))) && ok;

    // The calculate button hands the run to the result window; its print button makes the offer.
    testsupport::Pilota p;
    p.passi[QStringLiteral("DatiCA")] = [&](QWidget* w, int visita) {
        if (visita > 1) return testsupport::chiudiQuando(w, [&] { return !documenti.aperti.isEmpty(); });
        auto* sc = w->findChild<QScrollBar*>(QStringLiteral("SC"));
        ok = salva(w, docs.filePath(QStringLiteral("ca-risultati") + avvio.suffisso + QStringLiteral(".png"))) && ok;
        sc->setValue(1);
        ok = salva(w, docs.filePath(QStringLiteral("ca-risultati-circuiti") + avvio.suffisso + QStringLiteral(".png"))) && ok;
        sc->setValue(0);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf(
        {QStringLiteral("Frigoristi Uniti S.r.l."), QStringLiteral("Via dei Mille 14"), QStringLiteral("40121 Bologna")});
    p.esegui([&] { form.findChild<QPushButton*>(QStringLiteral("Tasti_0"))->click(); });
    if (documenti.aperti.isEmpty()) {
        std::fprintf(stderr, "no data sheet was exported (%s)\n", qPrintable(p.visite.join(QLatin1Char(' '))));
        return 1;
    }
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-singlefile"), documenti.aperti.first().toLocalFile(),
                                                   docs.filePath(QStringLiteral("ca-datasheet") + avvio.suffisso)});
    return ok ? 0 : 1;
}
