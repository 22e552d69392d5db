/*
 * Builds the "Anteprima" dialog: a row of text buttons and a page label above a
 * QPrintPreviewWidget that draws on the dialog's own high-resolution printer. The preview repaints
 * through m_dati.disegna whenever it asks, so the preview and the printout come from the same
 * drawing code. The page buttons and previewChanged keep the "current / total" label up to date.
 * The print button opens a print dialog on that same printer, then stampa redraws onto it with the
 * chosen page range. m_dati.adatta runs before the size is fixed, so whatever size it leaves is
 * the one kept.
 */
#include "frmStampa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace stampa {

namespace {

// Sizes given in twips are divided by this to get pixels, e.g. 11910 / 15 = 794.
constexpr int kTwips = 15;  // twips per pixel

QToolButton* pulsante(QWidget* parent, const char* nome, const QString& testo, const char* tag) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setText(testo);
    b->setToolTip(QStringLiteral("*"));  // replaced by the translation
    b->setProperty("Tag", QLatin1String(tag));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

frmStampa::frmStampa(DatiAnteprima dati, QWidget* parent)
    : QDialog(parent), m_dati(std::move(dati)), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frmStampa"));
    setWindowTitle(QStringLiteral("Anteprima"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 11910 / 15 = 794 by 8520 / 15 = 568 pixels, before adatta and setFixedSize.
    resize(11910 / kTwips, 8520 / kTwips);

    m_printer->setPageLayout(m_dati.pagina);
    // Full-page mode measures from the paper's edge, so only the sheet's own margins apply.
    m_printer->setFullPage(true);
    m_printer->setDocName(m_dati.titolo);

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(0, 0, 0, 0);
    auto* cmdStampa = pulsante(this, "cmdStampa", QStringLiteral("Stampa"), "d0");
    auto* cmdPrecedente = pulsante(this, "cmdPrecedente", QStringLiteral("Pagina precedente"), "d1");
    auto* cmdSuccessiva = pulsante(this, "cmdSuccessiva", QStringLiteral("Pagina successiva"), "d2");
    auto* cmdZoomPiu = pulsante(this, "cmdZoomPiu", QStringLiteral("Ingrandisci"), "d3");
    auto* cmdZoomMeno = pulsante(this, "cmdZoomMeno", QStringLiteral("Riduci"), "d4");
    auto* cmdLarghezza = pulsante(this, "cmdLarghezza", QStringLiteral("Larghezza pagina"), "d5");
    auto* cmdPagina = pulsante(this, "cmdPagina", QStringLiteral("Pagina intera"), "d6");
    auto* mEsci = pulsante(this, "mEsci", QStringLiteral("Chiudi"), "d7");
    m_pagina = new QLabel(this);
    m_pagina->setObjectName(QStringLiteral("lblPagina"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdStampa, cmdPrecedente, cmdSuccessiva, m_pagina, cmdZoomPiu, cmdZoomMeno,
                                                      cmdLarghezza, cmdPagina})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(mEsci);

    // The viewer: Qt's print preview on the window's printer, so what is seen is what prints.
    m_rep9 = new QPrintPreviewWidget(m_printer.get(), this);
    m_rep9->setObjectName(QStringLiteral("Rep9"));
    // The range 0, 0 means no range, so the preview always draws every page; stampa uses the same
    // convention.
    connect(m_rep9, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { m_dati.disegna(*p, 0, 0); });
    connect(m_rep9, &QPrintPreviewWidget::previewChanged, this, &frmStampa::aggiornaPagina);

    auto* layout = new QVBoxLayout(this);
    // Left 4, top 4, right 1, bottom 7 pixels (60, 60, 15, 105 twips divided by 15).
    layout->setContentsMargins(60 / kTwips, 60 / kTwips, 15 / kTwips, 105 / kTwips);
    layout->setSpacing(2);
    layout->addLayout(barra);
    layout->addWidget(m_rep9, 1);

    connect(cmdStampa, &QToolButton::clicked, this, &frmStampa::cmdStampa_Click);
    // The preview widget ignores page numbers outside 1..pageCount, so Previous on page 1 stays
    // there.
    connect(cmdPrecedente, &QToolButton::clicked, this, [this] { m_rep9->setCurrentPage(m_rep9->currentPage() - 1); aggiornaPagina(); });
    connect(cmdSuccessiva, &QToolButton::clicked, this, [this] { m_rep9->setCurrentPage(m_rep9->currentPage() + 1); aggiornaPagina(); });
    connect(cmdZoomPiu, &QToolButton::clicked, this, [this] { m_rep9->zoomIn(1.25); });
    connect(cmdZoomMeno, &QToolButton::clicked, this, [this] { m_rep9->zoomOut(1.25); });
    connect(cmdLarghezza, &QToolButton::clicked, m_rep9, &QPrintPreviewWidget::fitToWidth);
    connect(cmdPagina, &QToolButton::clicked, m_rep9, &QPrintPreviewWidget::fitInView);
    connect(mEsci, &QToolButton::clicked, this, &QDialog::accept);

    // The caption and the buttons take the language's texts and the program's look and place.
    if (m_dati.adatta) m_dati.adatta(*this);
    // Called after adatta, so the size adatta set becomes the fixed one.
    setFixedSize(size());
    m_rep9->fitToWidth();
    aggiornaPagina();
}

frmStampa::~frmStampa() = default;

void frmStampa::aggiornaPagina() {
    m_pagina->setText(QStringLiteral("%1 / %2").arg(m_rep9->currentPage()).arg(m_rep9->pageCount()));
}

void frmStampa::cmdStampa_Click() {
    QPrintDialog dialog(m_printer.get(), this);
    // The dialog only lets the user pick pages between 1 and the sheet's page count.
    dialog.setMinMax(1, m_dati.pagine);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    // The result is dropped: on failure stampa has already passed the printer name on for the
    // message.
    stampa(*m_printer);
}

bool frmStampa::stampa(QPrinter& printer) {
    // The sheet is an A4 page with margins of its own, whatever paper the dialog left selected.
    printer.setPageLayout(m_dati.pagina);
    printer.setFullPage(true);
    const bool range = printer.printRange() == QPrinter::PageRange;
    // For example, choosing pages 2 to 3 draws (2, 3); any other choice draws (0, 0), the whole
    // sheet.
    if (m_dati.disegna(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0)) return true;
    // Reached only when drawing fails; the callback is optional.
    if (m_dati.stampanteNonUsabile) m_dati.stampanteNonUsabile(printer.printerName());
    return false;
}

}  // namespace stampa
