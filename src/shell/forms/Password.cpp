/*
 * Lays out and checks the access-code dialog that the two hidden-feature forms share. Each
 * subclass gives its settings key, marker file and object name, and its abilita says what is
 * switched on. The constructor places a label, a masked box and a default button in twips, then
 * sets the dialog's own size, fits it and centres it. Clicking confirm runs cmdConferma_Click.
 * Only when the code matches and the marker file opens for writing does it call abilita and emit
 * abilitato.
 */
#include "Password.h"

#include "CodiciAccesso.h"
#include "Finestre.h"
#include "RoutineGriglia.h"

#include "shell/forms/Controls.h"

#include "platform/AppContext.h"
#include "platform/Paths.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

FormAccesso::FormAccesso(platform::AppContext& ctx, QWidget* parent, const QString& nome, const char* chiaveCodice,
                         const QString& fileMarcatore)
    : QDialog(parent), m_ctx(ctx), m_chiaveCodice(chiaveCodice), m_fileMarcatore(fileMarcatore) {
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* l = new QLabel(QStringLiteral("INSERT YOUR PASSWORD"), this);
    l->setObjectName(QStringLiteral("lblPassword"));
    l->setAlignment(Qt::AlignCenter);
    posiziona(l, 240, 240, 3720, 300);
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    posiziona(m_txtPassword, 240, 600, 3720, 375);
    auto* ok = new QPushButton(QStringLiteral("CONFIRM"), this);
    ok->setObjectName(QStringLiteral("cmdConferma"));
    // Being the default button, Enter typed in the password box presses confirm.
    ok->setDefault(true);
    posiziona(ok, 1320, 1140, 1560, 450);
    connect(ok, &QPushButton::clicked, this, &FormAccesso::cmdConferma_Click);
    // The dialog's own size must be set before centraForm, which centres by the size the window
    // has while it is still hidden.
    posiziona(this, 0, 0, 4200, 1800);
    adattaFinestra(m_ctx, *this);
    centraForm(*this);
}

bool FormAccesso::cmdConferma_Click() {
    const QString stored = m_ctx.settings.text(QLatin1String(m_chiaveCodice));
    const bool giusto = verificaCodiceAccesso(stored, m_txtPassword->text());
    if (giusto) {
        QFile marcatore(platform::resolvePath(m_ctx.programFolder, m_fileMarcatore));
        // Opening with Truncate creates the file or empties an existing one. If it cannot be
        // opened, the feature stays off and no signal is sent, yet the method still returns true
        // for the matching code.
        if (marcatore.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            marcatore.close();
            abilita();
            emit abilitato();
        }
    }
    // The box is emptied and the dialog accepted whatever the outcome, so a wrong code closes the
    // form without any message.
    m_txtPassword->clear();
    accept();
    return giusto;
}

Password::Password(platform::AppContext& ctx, QWidget* parent)
    : FormAccesso(ctx, parent, QStringLiteral("Password"), kCodiceWord, QStringLiteral("Word.txt")) {}

void Password::abilita() { m_ctx.esportaWord = true; }

PasswordDatiVel::PasswordDatiVel(platform::AppContext& ctx, QWidget* parent)
    : FormAccesso(ctx, parent, QStringLiteral("PasswordDatiVel"), kCodiceDatiVelocita, QStringLiteral("Pwd.txt")) {}

void PasswordDatiVel::abilita() {
    // A dialog without a parent, or one whose parent has no cmdDati, switches nothing on.
    if (QWidget* dati = parentWidget() ? findControl(parentWidget(), QStringLiteral("cmdDati")) : nullptr) dati->setVisible(true);
}

}  // namespace shell
