// Pictures of the plate water/water, desuperheater and economizer forms for the documentation:
//     cattura_piastre_ww_des_eco <output folder> [language index, 1 English by default]
// Runs on the build's program folder with the message boxes recorded and saves plate-ww.png,
// plate-des.png (a blend chosen: its panel over the condensing temperature) and plate-eco.png
// (a blend: both panels) into the folder. Run it under xvfb-run.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include "ProgrammaAvviato.h"
#include "plate/rating/forms/frmDesurriscaldatorePiastre.h"
#include "plate/rating/forms/frmEconomizzatorePiastre.h"
#include "plate/rating/forms/frmScambiatoriPWW.h"
#include "shell/forms/Controls.h"

namespace {

bool salva(QDialog& form, const QString& file) {
    if (auto* modelli = shell::findControlAs<QListWidget>(&form, QStringLiteral("lstModelli")))
        for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
    form.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return form.grab().save(file);
}

void metti(QWidget& form, const char* nome, const QString& testo) {
    if (auto* c = shell::findControlAs<QLineEdit>(&form, QString::fromLatin1(nome))) c->setText(testo);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int lingua = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    QDir().mkpath(out.path());
    testsupport::ProgrammaAvviato programma(false, lingua);
    platform::AppContext& ctx = programma.ctx();
    bool ok = true;
    {
        plate::frmScambiatoriPWW ww(ctx);
        metti(ww, "txtCap", QStringLiteral("50"));
        ok = salva(ww, out.filePath(QStringLiteral("plate-ww.png"))) && ok;
    }
    {
        plate::frmDesurriscaldatorePiastre des(ctx);
        shell::findControlAs<QComboBox>(&des, QStringLiteral("cmbGas"))->setCurrentText(QStringLiteral("R407C"));
        ok = salva(des, out.filePath(QStringLiteral("plate-des.png"))) && ok;
    }
    {
        plate::frmEconomizzatorePiastre eco(ctx);
        shell::findControlAs<QComboBox>(&eco, QStringLiteral("cmbGas"))->setCurrentText(QStringLiteral("R404A"));
        metti(eco, "txtCap", QStringLiteral("10"));
        ok = salva(eco, out.filePath(QStringLiteral("plate-eco.png"))) && ok;
    }
    return ok ? 0 : 3;
}
