/*
 * The circuit dialog of multi-circuit input. The constructor fills the compressor and refrigerant
 * lists from the engine, preloads a circuit being edited, and wires the boxes. Editing Qe, te or
 * tc derives the heat to reject through the engine, and typing Qc by hand drops the evaporator
 * data. Leaving tc or ts adjusts the discharge temperature. OK runs conferma, which checks the
 * boxes, derives Qc once more, hands the circuit and its compressor key to the receiver, and
 * accepts.
 */
#include "MultiCircuito.h"

#include "AiutiCA.h"
#include "ui_MultiCircuito.h"

#include "famiglia/forms/NumeriCaselle.h"

#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/Traduzione.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace aircondenser {

MultiCircuito::MultiCircuito(platform::AppContext& ctx, CondAssiali& motore, int numero,
                             const std::optional<RigaCircuito>& circuito, Ricevente ricevente, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_motore(motore), m_ricevente(std::move(ricevente)),
      ui(std::make_unique<Ui::MultiCircuito>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->Comp->addItems(motore.compressori());
    ui->Ref->addItems(motore.refrigeranti());
    // The second compressor and the third refrigerant are the defaults, clamped to the last entry
    // of a shorter list; on an empty list min gives -1, meaning no selection.
    ui->Comp->setCurrentIndex(std::min(1, ui->Comp->count() - 1));
    ui->Ref->setCurrentIndex(std::min(2, ui->Ref->count() - 1));
    ui->NC->setText(QString::number(numero));
    using G = shell::Grandezza;
    // Each box declares its quantity for the shared numeric check. Its caption, named "lbl" plus
    // the box's name, becomes its buddy, and conferma uses that caption to name a bad box.
    for (auto [casella, gr] : {std::pair{ui->Pc, G::Potenza}, {ui->Pe, G::Potenza}, {ui->Te, G::Temperatura},
                               {ui->Tc, G::Temperatura}, {ui->Ts, G::Temperatura}})
    {
        famiglia::dichiaraGrandezza(casella, gr);
        if (auto* didascalia = findChild<QLabel*>(QStringLiteral("lbl") + casella->objectName())) didascalia->setBuddy(casella);
    }
    if (circuito) {
        // As the circuit grid shows it: no evaporator capacity or temperature when none was given.
        const RigaCircuito& c = *circuito;
        ui->Comp->setCurrentText(c.compressore);
        ui->Ref->setCurrentText(c.refrigerante);
        ui->Tc->setText(shell::testoNumero(c.tc));
        ui->Ts->setText(shell::testoNumero(c.ts));
        ui->Pc->setText(shell::testoNumero(c.qcKW));
        ui->Pe->setText(c.qeKW > 0 ? shell::testoNumero(c.qeKW) : QString());
        ui->Te->setText(c.qeKW > 0 ? shell::testoNumero(c.te) : QString());
    }
    shell::traduciForm(ctx, ctx.lingua, this);
    // Typing Qc by hand clears Qe and te, so Qc is no longer derived from them.
    connect(ui->Pc, &QLineEdit::textEdited, this, [this] {
        ui->Pe->clear();
        ui->Te->clear();
    });
    // Each edit of Qe, te or tc re-derives Qc and overwrites Pc. textEdited fires only on user
    // typing, so that setText does not trigger the Pc handler above and clear the evaporator
    // boxes.
    for (QLineEdit* e : {ui->Pe, ui->Te, ui->Tc}) connect(e, &QLineEdit::textEdited, this, [this] { qcDaQe(); });
    // Leaving tc adjusts ts without a warning; leaving ts itself passes avvisa true.
    connect(ui->Tc, &QLineEdit::editingFinished, this, [this] { regolaTs(false); });
    connect(ui->Ts, &QLineEdit::editingFinished, this, [this] { regolaTs(true); });
    // No button is the default, and Enter in a box is discarded with a beep: it neither presses a
    // button nor moves on.
    for (QPushButton* b : {ui->Tasti_0, ui->Tasti_1}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The filter swallows Enter in all five boxes (see eventFilter).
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
            // The beep needs a UI to be present. Returning true consumes the key either way, so
            // Enter neither presses a button nor reaches the box.
            if (m_ctx.ui) m_ctx.ui->beep();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void MultiCircuito::qcDaQe()
{
    // With no evaporator capacity there is nothing to derive, and Pc keeps what was typed. Qe is
    // typed in kW and passed ×1000, and the result is divided by 1000 for the box: 12 kW typed
    // goes in as 12000. A non-positive result empties Pc.
    if (ui->Pe->text().trimmed().isEmpty()) return;
    const float qc = m_motore.getQcDaQe(leggi(ui->Pe) * 1000.0f, leggi(ui->Te), leggi(ui->Tc));
    ui->Pc->setText(qc > 0 ? shell::formatta(qc / 1000.0f, QStringLiteral("0.0")) : QString());
}

void MultiCircuito::regolaTs(bool avvisa)
{
    regolaScarico(m_ctx, ui->Tc, ui->Ts, avvisa);
}

RigaCircuito MultiCircuito::circuito() const
{
    // This reads the boxes as they stand; conferma validates them before relying on the values.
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
    // Tc and Ts must parse, while Qc, Qe and te may also be left empty. The first failing box is
    // named by its caption, or by its object name when it has no caption, and then takes the
    // focus.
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
    // Qc must be positive. When Qe was given, the message explains why no Qc came out at this tc;
    // with neither value, there is no circuit.
    if (!(c.qcKW > 0)) {
        if (c.qeKW > 0)
            mostraQcNonDerivabile(m_ctx, m_motore, c.tc);
        else
            shell::mostraMessaggio(m_ctx, MsgNessunCircuito);
        return false;
    }
    if (!tcOk) {
        shell::mostraMessaggio(m_ctx, MsgNessunCircuito);
        return false;
    }
    // A compressor the engine does not know (negative index) is handed on as key 0.
    QString comp = c.compressore;
    const int tCompr = m_motore.getIndiceCompressore(comp);
    // The dialog accepts even when no receiver was given.
    if (m_ricevente) m_ricevente(c, tCompr < 0 ? 0 : tCompr);
    accept();
    return true;
}

}  // namespace aircondenser
