// Pictures of the plate evaporator and condenser forms filled in, and of the grid a capacity run
// hands to the result window, for docs/. Run by hand under a display (see CMakeLists.txt).
#include "ProgrammaAvviato.h"

#include "plate/results/forms/FinestrePiastre.h"
#include "plate/rating/forms/frmCondensatoriPiastre.h"
#include "plate/rating/forms/frmEvaporatorePiastre.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstdio>

namespace {

// The grid as the result window lays it out: one title label per column above it.
class Anteprima : public QDialog, public famiglia::FinestraRisultati {
public:
    // Builds the titled grid that the capacity run writes into: eight labels in a row, the
    // eight-column grid under them, and the dialog sized around both.
    explicit Anteprima(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("DatiPT"));
        setWindowTitle(QStringLiteral("grModelli"));
        const char* titoli[] = {"Modello", "Piastre N°", "Qt [kW]", " Marg. [%]", "Mf [kg/h]", "Mw [m³/h]", "Dpw [kPa]", "Listino"};
        // Each label starts one pixel before the previous one ends, so their borders overlap. The
        // first is 70 wide and steps x by 69; the other seven are 80 wide and step it by 79. So x
        // ends at 8 + 69 + 553 = 630, the grid gets 630 − 8 + 18 = 640 pixels and the dialog 656.
        int x = 8;
        for (int i = 0; i < 8; ++i) {
            auto* t = new QLabel(QString::fromUtf8(titoli[i]), this);
            t->setObjectName(QStringLiteral("Titolo_%1").arg(i));
            t->setAlignment(Qt::AlignCenter);
            t->setStyleSheet(QStringLiteral("QLabel { background: #1f3c6e; color: white; border: 1px solid white; }"));
            const int w = i == 0 ? 70 : 80;
            t->setGeometry(x, 8, w, 24);
            x += w - 1;
        }
        m_griglia = new shell::Griglia(this);
        m_griglia->setObjectName(QStringLiteral("grModelli"));
        m_griglia->setCols(8);
        m_griglia->setGeometry(8, 32, x - 8 + 18, 330);
        resize(x + 26, 370);
    }
    shell::Griglia& grModelli() override { return *m_griglia; }
    void initDB() override {}
    void initDati(int) override {}
    // Does not block: shows the dialog, gives it 200 ms to paint, saves the picture to percorso
    // and reports Accepted, so the run that called it carries on at once.
    int exec() override {
        show();
        QTest::qWait(200);
        grab().save(percorso);
        return Accepted;
    }
    // Read by exec, so it must be set before the run delivers its result.
    inline static QString percorso;

private:
    shell::Griglia* m_griglia;
};

// Clears the box, then types the text key by key so the form's edit handlers run as they would for
// a user; the box must exist under that object name.
void scrivi(QWidget* form, const char* nome, const QString& testo) {
    auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(nome));
    e->clear();
    QTest::keyClicks(e, testo);
}

// Shows the widget and waits 300 ms so it is laid out and painted before the grab; a failed write
// is only reported on stderr and the run goes on.
void salva(QWidget* w, const QString& file) {
    w->show();
    QTest::qWait(300);
    if (!w->grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

// Selects every entry of the model list so the run considers all models; the list must exist.
void scegliModelli(QWidget* form) {
    auto* modelli = form->findChild<QListWidget*>(QStringLiteral("lstModelli"));
    for (int i = 0; i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The first argument names the output folder, else docs under the working directory.
    const QDir docs(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    testsupport::ProgrammaAvviato programma(false, 0);
    platform::AppContext& ctx = programma.ctx();

    {
        plate::frmEvaporatorePiastre form(ctx);
        scegliModelli(&form);
        auto* gas = form.findChild<QComboBox*>(QStringLiteral("cmbGas"));
        // findText gives -1 when R407C is not offered, and index -1 leaves the box with no gas
        // chosen.
        gas->setCurrentIndex(gas->findText(QStringLiteral("R407C")));
        form.findChild<QCheckBox*>(QStringLiteral("chkSTDOnly"))->setChecked(false);
        scrivi(&form, "txtCap", QStringLiteral("100"));
        // Third entry of the margin box.
        form.findChild<QComboBox*>(QStringLiteral("cboMargineFT"))->setCurrentIndex(2);
        salva(&form, docs.filePath(QStringLiteral("plate-evaporatore.png")));

        Anteprima::percorso = docs.filePath(QStringLiteral("plate-risultati.png"));
        Anteprima anteprima(&form);
        famiglia::ConsegnaRisultati* consegna = nullptr;
        // Passes the run's result straight to the preview: prepara lays the grid out on it, and
        // consegna writes the rows and calls exec, which saves the results picture.
        struct Diretta : famiglia::ConsegnaRisultati {
            Anteprima* a;
            void prepara(bool) override { shell::impostaGriglia(a->grModelli(), *a); }
            void consegna(const famiglia::RisultatoSelezione& r) override {
                famiglia::scriviGriglia(a->grModelli(), r);
                a->exec();
            }
        } diretta;
        // The pointer is set before the form gets the object; diretta and anteprima live in this
        // block, past the calculation that uses them.
        diretta.a = &anteprima;
        consegna = &diretta;
        form.setConsegna(consegna);
        // Runs the calculation on the values typed above; the results picture is taken inside this
        // call, when the result is delivered.
        form.cmdCalcolo_Click();
        // Rows the shared selection holds after the run.
        std::printf("evaporator: %d rows\n", ctx.objSel->nSel);
    }
    {
        // Only the filled-in condenser form is pictured; no calculation runs for it.
        plate::frmCondensatoriPiastre form(ctx);
        scegliModelli(&form);
        auto* gas = form.findChild<QComboBox*>(QStringLiteral("cmbGas"));
        gas->setCurrentIndex(gas->findText(QStringLiteral("R410A")));
        scrivi(&form, "txtCap", QStringLiteral("150"));
        scrivi(&form, "txtqw", QStringLiteral("25"));
        form.findChild<QComboBox*>(QStringLiteral("cmbFS"))->setCurrentIndex(1);
        salva(&form, docs.filePath(QStringLiteral("plate-condensatore.png")));
    }
    return 0;
}
