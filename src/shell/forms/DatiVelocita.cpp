/*
 * Builds a fixed modal dialog of five rows and fills in its boxes. Each row has a label, a
 * read-only, right-aligned line edit named from kRighe and an "m/s" label, with the rows spaced
 * 540 apart. A picture button accepts the dialog. impostaVelocita finds each box again by the
 * objectName taken from kRighe, so the table, the box names and the argument order must stay in
 * step.
 */
#include "DatiVelocita.h"

#include "Finestre.h"
#include "RoutineGriglia.h"

#include "shell/forms/Controls.h"
#include "shell/Formato.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace shell {

namespace {
// One row: the objectName of its box and the text of its label.
struct Riga {
    const char* casella;
    const char* etichetta;
};
constexpr Riga kRighe[5] = {
    {"txtVelInTubi", "Velocità ingresso refrigerante nei tubi"},
    {"txtVelOutTubi", "Velocità uscita refrigerante nei tubi"},
    {"txtVelInTesta", "Velocità refrigerante nella connessione di ingresso della testata"},
    {"txtVelOutTesta", "Velocità refrigerante nella connessione di uscita della testata"},
    {"txtVelSetti", "Velocità media acqua nell'attraversamento setti"},
};
}  // namespace

DatiVelocita::DatiVelocita(platform::AppContext& ctx, QWidget* parent) : QDialog(parent) {
    inizializzaRisorse();
    setObjectName(QStringLiteral("DatiVelocita"));
    setWindowTitle(QStringLiteral("Dati Velocità"));
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
    // maximise buttons; the exit button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Row i puts its label at 300 + 540·i and its box 60 higher; row 4, for example, has its label
    // at 2460 and its box at 2400.
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QString::fromUtf8(kRighe[i].etichetta), this);
        // The names lblVel_0 … lblVel_4 follow the "Name_i" form, so controlArray(this, "lblVel")
        // returns the labels in row order.
        l->setObjectName(QStringLiteral("lblVel_%1").arg(i));
        posiziona(l, 240, 300 + i * 540, 6480, 300);
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(kRighe[i].casella));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        posiziona(t, 6840, 240 + i * 540, 1080, 375);
        auto* u = new QLabel(QStringLiteral("m/s"), this);
        u->setObjectName(QStringLiteral("lblUnita_%1").arg(i));
        posiziona(u, 8040, 300 + i * 540, 600, 300);
    }
    auto* esci = pulsanteImmagine(this, QStringLiteral("mEsci"), QStringLiteral(":/shell/esci.svg"));
    esci->setToolTip(QStringLiteral("*"));
    chiave(esci, QStringLiteral("d16"));
    posiziona(esci, 8040, 2940, 600, 600);
    connect(esci, &QToolButton::clicked, this, &QDialog::accept);
    // The dialog's own geometry is set after its controls and before adattaFinestra and centraForm
    // run on the finished window.
    posiziona(this, 0, 0, 8880, 3780);
    adattaFinestra(ctx, *this);
    centraForm(*this);
}

void DatiVelocita::impostaVelocita(float vi, float vu, float via, float vua, float vw) {
    // Argument order follows kRighe; a box that cannot be found is skipped without error.
    const float v[5] = {vi, vu, via, vua, vw};
    for (int i = 0; i < 5; ++i)
        if (auto* t = findControlAs<QLineEdit>(this, QString::fromLatin1(kRighe[i].casella)))
            t->setText(formatta(double(v[i]), QStringLiteral("0.0")));
}

}  // namespace shell
