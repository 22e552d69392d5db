#pragma once
// What the two family sub-menus share: a small modal window with a white background, a fixed
// tool-window border without control box, not in the task bar, a product picture, one button per
// kind of product and a picture button to leave. Loading sets the normal pointer, translates the
// window and centres it.

#include <QDialog>

class QPushButton;

namespace platform {
struct AppContext;
}

namespace shell {

class SottoMenu : public QDialog {
    Q_OBJECT

protected:
    SottoMenu(platform::AppContext& ctx, QWidget* parent, const QString& nome, const QString& titolo,
              const QString& immagine);
    /** Adds a product button at row `riga` of the button column. */
    QPushButton* aggiungiPulsante(const QString& nome, const QString& chiave, const QString& testo, int riga);
    /** Adds the exit button (key `chiave`) below `righe` rows, then loads the window. */
    void completa(const QString& chiave, int righe);

    platform::AppContext& m_ctx;
};

}  // namespace shell
