// Pictures of the axial-condenser windows for docs/: the input form in both modes, the circuit
// dialog, the result window (unit and circuit panels) after real runs, and the data sheet of a
// printed offer (PDF rendered with pdftoppm). Run by hand on a copy of the program folder:
//     SELEZIONE_PROGRAM_DIR=build/program QT_QPA_PLATFORM=offscreen build/bin/cattura_condensatori docs
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "aircondenser/forms/DatiCA.h"
#include "aircondenser/forms/MultiCircuito.h"
#include "aircondenser/forms/inCND.h"
#include "shell/forms/Griglia.h"

using namespace condassiali;

namespace {

// Shows the widget, sizes it to its layout and lets pending events run so it is painted before
// `grab`. It hides the widget again afterwards, so later pictures of other windows are not covered
// by it.
void foto(QWidget& w, const QString& file)
{
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    w.grab().save(file);
    w.hide();
}

// Expects a line edit with that object name. There is no check, so a wrong name dereferences null.
void scrivi(QWidget* w, const char* nome, const QString& t)
{
    w->findChild<QLineEdit*>(QLatin1String(nome))->setText(t);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    testsupport::ProgrammaAvviato prog(true, 0);
    platform::AppContext& ctx = prog.ctx();
    testsupport::DocumentiAperti documenti;
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);
    scrivi(&form, "Pc", QStringLiteral("85"));
    foto(form, dir + QStringLiteral("/ca-input-singolo.png"));
    // Ticking the box switches the form to multi-circuit input, whose grid starts with one empty
    // row.
    form.findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
    // Each entry is one circuit's Qc, tc and ts, in that order.
    const char* c[][3] = {{"40", "45", "75"}, {"25", "42", "70"}, {"15", "48", "80"}};
    for (auto& x : c) {
        // Each dialog opens on the grid's last, empty row, and confirming it adds a circuit and a
        // new empty row beneath.
        MultiCircuito dlg(ctx, form, form.griglia().rows() - 1);
        scrivi(&dlg, "Pc", QLatin1String(x[0]));
        scrivi(&dlg, "Tc", QLatin1String(x[1]));
        scrivi(&dlg, "Ts", QLatin1String(x[2]));
        dlg.conferma();
    }
    {
        // Opened on row 1, so the picture shows the second circuit already filled in.
        MultiCircuito dlg(ctx, form, 1);
        foto(dlg, dir + QStringLiteral("/ca-circuito.png"));
    }
    foto(form, dir + QStringLiteral("/ca-input-multi.png"));
    form.calcoloCondAssiali(false);
    DatiCA& d = *form.risultati();
    foto(d, dir + QStringLiteral("/ca-risultati.png"));
    // Value 1 brings up the circuit panel for the second picture; the value is set back to 0 so
    // the printed sheet starts from the unit panel.
    d.findChild<QScrollBar*>(QStringLiteral("SC"))->setValue(1);
    foto(d, dir + QStringLiteral("/ca-risultati-circuiti.png"));
    d.findChild<QScrollBar*>(QStringLiteral("SC"))->setValue(0);
    testsupport::Pilota p;
    // When the offer window appears, the step types the customer name into the first offer field
    // and clicks button 1 of the preview buttons.
    p.passi[QStringLiteral("Offerta")] = [&](QWidget* w, int) {
        w->findChild<QLineEdit*>(QStringLiteral("DatoOfferta_0"))->setText(QStringLiteral("Frigoristi Uniti S.r.l."));
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_1")));
    };
    p.esegui([&] { d.StampaDatiCA(); });
    // Waits up to 20 s for the print to open a document and exits with 1 if none appears.
    if (!QTest::qWaitFor([&] { return !documenti.aperti.isEmpty(); }, 20000)) return 1;
    // Renders only the first page at 80 dpi into one PNG named ca-datasheet.
    if (!documenti.aperti.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                       QStringLiteral("-singlefile"), documenti.aperti.first().toLocalFile(),
                                                       dir + QStringLiteral("/ca-datasheet")});
    return 0;
}
