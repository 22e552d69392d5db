#include "MultiCircuito.h"

#include "AiutiCA.h"
#include "inCND.h"
#include "ui_MultiCircuito.h"

#include "famiglia/forms/NumeriCaselle.h"

#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace aircondenser {

MultiCircuito::MultiCircuito(platform::AppContext& ctx, inCND& form, int riga, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_form(form), m_riga(riga), ui(std::make_unique<Ui::MultiCircuito>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CondAssiali& m = form.motore();
    ui->Comp->addItems(m.compressori());
    ui->Ref->addItems(m.refrigeranti());
    ui->Comp->setCurrentIndex(std::min(1, ui->Comp->count() - 1));
    ui->Ref->setCurrentIndex(std::min(2, ui->Ref->count() - 1));
    const shell::Griglia& g = form.griglia();
    ui->NC->setText(QString::number(riga + 1));
    using G = shell::Grandezza;
    for (auto [casella, gr] : {std::pair{ui->Pc, G::Potenza}, {ui->Pe, G::Potenza}, {ui->Te, G::Temperatura},
                               {ui->Tc, G::Temperatura}, {ui->Ts, G::Temperatura}})
    {
        famiglia::dichiaraGrandezza(casella, gr);
        if (auto* didascalia = findChild<QLabel*>(QStringLiteral("lbl") + casella->objectName())) didascalia->setBuddy(casella);
    }
    if (riga < g.rows() - 1 && !cella(g, riga, 0).isEmpty()) {
        ui->Comp->setCurrentText(cella(g, riga, 0));
        ui->Ref->setCurrentText(cella(g, riga, 1));
        ui->Tc->setText(cella(g, riga, 2));
        ui->Ts->setText(cella(g, riga, 3));
        ui->Pc->setText(cella(g, riga, 4));
        ui->Pe->setText(cella(g, riga, 5));
        ui->Te->setText(cella(g, riga, 6));
    }
    shell::traduciForm(ctx, ctx.lingua, this);
    connect(ui->Pc, &QLineEdit::textEdited, this, [this] {
        ui->Pe->clear();
        ui->Te->clear();
    });
    for (QLineEdit* e : {ui->Pe, ui->Te, ui->Tc}) connect(e, &QLineEdit::textEdited, this, [this] { qcDaQe(); });
    connect(ui->Tc, &QLineEdit::editingFinished, this, [this] { regolaTs(false); });
    connect(ui->Ts, &QLineEdit::editingFinished, this, [this] { regolaTs(true); });
    // No button is the default, and Enter in a box is discarded with a beep: it neither presses a
    // button nor moves on.
    for (QPushButton* b : {ui->Tasti_0, ui->Tasti_1}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QLineEdit* e : {ui->Pc, ui->Pe, ui->Te, ui->Tc, ui->Ts}) e->installEventFilter(this);
    connect(ui->Tasti_0, &QPushButton::clicked, this, [this] { conferma(); });
    connect(ui->Tasti_1, &QPushButton::clicked, this, &QDialog::reject);
    shell::centraForm(*this);
}

MultiCircuito::~MultiCircuito() = default;

bool MultiCircuito::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            if (m_ctx.ui) m_ctx.ui->beep();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void MultiCircuito::qcDaQe()
{
    if (ui->Pe->text().trimmed().isEmpty()) return;
    const float qc = m_form.motore().getQcDaQe(leggi(ui->Pe) * 1000.0f, leggi(ui->Te), leggi(ui->Tc));
    ui->Pc->setText(qc > 0 ? shell::formatta(qc / 1000.0f, QStringLiteral("0.0")) : QString());
}

void MultiCircuito::regolaTs(bool avvisa)
{
    regolaScarico(m_ctx, ui->Tc, ui->Ts, avvisa);
}

RigaCircuito MultiCircuito::circuito() const
{
    return RigaCircuito{.compressore = ui->Comp->currentText(),
                        .refrigerante = ui->Ref->currentText(),
                        .tc = leggi(ui->Tc),
                        .ts = leggi(ui->Ts),
                        .qcKW = leggi(ui->Pc),
                        .qeKW = leggi(ui->Pe),
                        .te = leggi(ui->Te)};
}

bool MultiCircuito::conferma()
{
    // Every typed number finite and physically possible, its box named otherwise; then every box
    // a number, or empty where the value may be derived (Qc, Qe, te).
    if (!famiglia::controllaCaselleNumeriche(m_ctx, this)) return false;
    for (QLineEdit* e : {ui->Pc, ui->Pe, ui->Te, ui->Tc, ui->Ts}) {
        bool ok = false;
        leggi(e, &ok);
        const bool facoltativa = e == ui->Pc || e == ui->Pe || e == ui->Te;
        if (ok || (facoltativa && e->text().trimmed().isEmpty())) continue;
        QLabel* didascalia = findChild<QLabel*>(QStringLiteral("lbl") + e->objectName());
        shell::mostraMessaggio(m_ctx, MsgValoreNonValido,
                               QLatin1Char(' ') + (didascalia ? didascalia->text().trimmed() : e->objectName()));
        e->setFocus();
        return false;
    }
    // The heat to reject typed, or derived from Qe and te; a discharge gas at least 25 K above tc.
    qcDaQe();
    regolaTs(false);
    RigaCircuito c = circuito();
    bool tcOk = false;
    leggi(ui->Tc, &tcOk);
    if (!(c.qcKW > 0)) {
        shell::mostraMessaggio(m_ctx, c.qeKW > 0 ? MsgQcNonDerivabile : MsgNessunCircuito);
        return false;
    }
    if (!tcOk) {
        shell::mostraMessaggio(m_ctx, MsgNessunCircuito);
        return false;
    }
    QString comp = c.compressore;
    const int tCompr = m_form.motore().getIndiceCompressore(comp);
    m_form.scriviCircuito(m_riga, c, tCompr < 0 ? 0 : tCompr);
    accept();
    return true;
}

}  // namespace aircondenser
