#pragma once
// The preview window "Anteprima": the data sheet page by page in the viewer Rep9 (Qt's print
// preview), with buttons to print through the print dialog, zoom, fit and turn the pages.
// Built into the module "selezione_stampa" (see Anteprima.h) and linked directly by the tests.

#include "Anteprima.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace stampa {

class frmStampa : public QDialog {
    Q_OBJECT

public:
    /** The window for the sheet of `dati`. */
    frmStampa(DatiAnteprima dati, QWidget* parent = nullptr);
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

    DatiAnteprima m_dati;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_rep9 = nullptr;
    QLabel* m_pagina = nullptr;
};

/** The root object of the module "selezione_stampa" (and what the tests register in its place). */
class FabbricaFrmStampa : public QObject, public FabbricaAnteprima {
    Q_OBJECT
    Q_INTERFACES(stampa::FabbricaAnteprima)

public:
    std::unique_ptr<QDialog> crea(DatiAnteprima dati, QWidget* parent) override {
        return std::make_unique<frmStampa>(std::move(dati), parent);
    }
};

}  // namespace stampa
