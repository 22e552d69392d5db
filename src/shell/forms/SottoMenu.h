#pragma once
// What the two family sub-menus share: a small modal window with a white background, a fixed
// tool-window border without control box, not in the task bar, a product picture, one button per
// kind of product and a picture button to leave. Loading sets the normal pointer, translates the
// window and centres it.

#include <QDialog>

#include <functional>
#include <initializer_list>

namespace platform {
struct AppContext;
}

namespace shell {

class SottoMenu : public QDialog {
    Q_OBJECT

protected:
    SottoMenu(platform::AppContext& ctx, QWidget* parent, const QString& nome, const QString& titolo,
              const QString& immagine);
    /** A product button: its name, text key, design caption, the registry name of what it opens
     *  (RegistroAperture) and whether it is shown. */
    struct Voce {
        const char* nome;
        const char* chiave;
        const char* testo;
        const char* apertura;
        bool visibile = true;
    };
    /** Adds the product buttons in a column (hidden ones share the rows of the shown ones), each
     *  passing its registry name to `apri` when clicked, then the exit button (key `chiaveEsci`),
     *  and loads the window. */
    void costruisci(std::initializer_list<Voce> voci, const QString& chiaveEsci, const std::function<void(const QString&)>& apri);

    platform::AppContext& m_ctx;

private:
    /** Adds the exit button below `righe` rows, then loads the window. */
    void completa(const QString& chiaveEsci, int righe);
};

}  // namespace shell
