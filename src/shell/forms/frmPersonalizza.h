#pragma once
// The company-data form: the user's company name, address, city and province, kept in the
// settings record Default of the offers database. Opened modally by the offer form. Each load and
// each save works on a connection of its own; the record kept open at start-up is not involved.

#include <QDialog>

#include <array>

class QLineEdit;

namespace platform {
struct AppContext;
}

namespace shell {

class frmPersonalizza : public QDialog {
    Q_OBJECT

public:
    /** Loads the window: initDati, translation, centred. */
    explicit frmPersonalizza(platform::AppContext& ctx, QWidget* parent = nullptr);

    /** Fills the four fields from Default (an empty field reads as an empty text). */
    void initDati();
    /** Saves the four fields into Default (an empty field as no value) and closes the form.
     *  Returns false, with a message and the form still open, when the record cannot be saved. */
    bool cmdSalva_Click();

private:
    void errore(const QString& dettaglio);

    platform::AppContext& m_ctx;
    std::array<QLineEdit*, 4> m_dato{};
};

}  // namespace shell
