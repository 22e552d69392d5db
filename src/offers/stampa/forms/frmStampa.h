#pragma once
// The preview window "Anteprima": the data sheet page by page in the viewer Rep9 (Qt's print
// preview), with buttons to print through the print dialog, zoom, fit and turn the pages.

#include <QDialog>

#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace platform {
struct AppContext;
}

namespace stampa {

class ReportDocument;

class frmStampa : public QDialog {
    Q_OBJECT

public:
    /** The window for `report`, which must outlive it. */
    frmStampa(platform::AppContext& ctx, const ReportDocument& report, QWidget* parent = nullptr);
    ~frmStampa() override;

    QPrintPreviewWidget* Rep9() const { return m_rep9; }
    /** The printer of the window: A4, paper-sized pages (the sheet has its own margins). */
    QPrinter& printer() const { return *m_printer; }

    /** Prints the sheet on `printer`, the pages its range names; false when the printer could not
     *  be used (the message has been shown). */
    bool stampa(QPrinter& printer);

public slots:
    /** The print button: the print dialog, then the printout on the printer chosen. */
    void cmdStampa_Click();

private:
    void aggiornaPagina();

    platform::AppContext& m_ctx;
    const ReportDocument& m_report;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_rep9 = nullptr;
    QLabel* m_pagina = nullptr;
};

}  // namespace stampa
