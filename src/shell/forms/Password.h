#pragma once
// The two hidden-feature access forms. The user types an access code; when it is the right one
// (checked against its salted hash in the settings, letter case included) the form creates its
// empty marker file in the program folder and switches the feature on. Right or wrong, the form
// then closes without a word. Not translated.
//
//   Password          code hash "Accesso/Word"          "Word.txt"  word-processor export (ctx.esportaWord)
//   PasswordDatiVel   code hash "Accesso/DatiVelocita"  "Pwd.txt"   the "DATI" button cmdDati of the
//                                                                   shell-and-tube evaporator results

#include <QDialog>

class QLineEdit;

namespace platform {
struct AppContext;
}

namespace shell {

class FormAccesso : public QDialog {
    Q_OBJECT

public:
    /** Checks the typed code: on a match creates the marker file (emptying one that exists) and
     *  switches the feature on; always closes the form. Returns whether the code matched. */
    bool cmdConferma_Click();

signals:
    /** The right code was typed and the marker file created. */
    void abilitato();

protected:
    FormAccesso(platform::AppContext& ctx, QWidget* parent, const QString& nome, const char* chiaveCodice,
                const QString& fileMarcatore);
    virtual void abilita() = 0;

    platform::AppContext& m_ctx;

private:
    QLineEdit* m_txtPassword = nullptr;
    const char* m_chiaveCodice;
    QString m_fileMarcatore;
};

class Password : public FormAccesso {
    Q_OBJECT

public:
    explicit Password(platform::AppContext& ctx, QWidget* parent = nullptr);

protected:
    void abilita() override;
};

class PasswordDatiVel : public FormAccesso {
    Q_OBJECT

public:
    /** `parent` is the evaporator result window whose button "cmdDati" becomes visible. */
    explicit PasswordDatiVel(platform::AppContext& ctx, QWidget* parent = nullptr);

protected:
    void abilita() override;
};

}  // namespace shell
