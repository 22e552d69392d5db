#pragma once
// The program's message boxes, beep and busy pointer: platform::UiServices on Qt Widgets.
// Installed by the start-up into AppContext::ui; tests use testsupport::FakeUi instead.

#include <QList>
#include <QMessageBox>

#include "platform/UiServices.h"

namespace shell {

/** What a message-box style (buttons + icon + default button, platform::MsgStyle) shows. */
struct AspettoMessaggio {
    QList<QMessageBox::StandardButton> pulsanti;  // in the order shown
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
};
AspettoMessaggio aspettoMessaggio(int stile);
/** A standard button as the platform's answer code (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore,
 *  6 Yes, 7 No). */
int rispostaPiattaforma(QMessageBox::StandardButton b);

class WidgetUi : public platform::UiServices {
public:
    int msgBox(const QString& text, int style = platform::vbOKOnly, const QString& title = {}) override;
    void beep() override;
    void setBusy(bool busy) override;
    void informa(const QString& testo, QObject* finestra) override;
};

}  // namespace shell
