/*
 * Edits the company's name, address, city and province in a modal dialog. The fields are read from
 * the company data archive when the dialog is built and written back when the save button is
 * pressed. Any archive error shows the hidden lblErrore text followed by the detail in a critical
 * message. The dialog is accepted only after a save succeeds.
 */
#include "frmPersonalizza.h"

#include "Finestre.h"
#include "RoutineGriglia.h"

#include "shell/forms/Controls.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/Pincipale.h"
#include "shell/forms/Traduzione.h"

#include "platform/AppContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace shell {

namespace {
// Default captions of the four rows, in the same order as the DatiAzienda entries read and written
// below.
constexpr const char* kDescr[4] = {"Ragione sociale", "Indirizzo", "Città", "Provincia"};
}  // namespace

frmPersonalizza::frmPersonalizza(platform::AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx) {
    inizializzaRisorse();
    setObjectName(QStringLiteral("frmPersonalizza"));
    setWindowTitle(QStringLiteral("Personalizzazioni"));
    // No control box: the form is left through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Row i puts its label at y = 300 + 540i and its box 60 units higher, e.g. row 2 at 1380 and
    // 1320.
    for (int i = 0; i < 4; ++i) {
        auto* d = new QLabel(QString::fromUtf8(kDescr[i]), this);
        d->setObjectName(QStringLiteral("Descr_%1").arg(i));
        // Keys d0 to d3 go to the labels, d4 and d5 to the buttons and d6 to the error label.
        setDataField(d, QStringLiteral("d%1").arg(i));
        posiziona(d, 240, 300 + i * 540, 2160, 300);
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Dato_%1").arg(i));
        t->setMaxLength(50);
        posiziona(t, 2460, 240 + i * 540, 3600, 375);
        m_dato[i] = t;
    }
    auto* errore = new QLabel(QStringLiteral("I dati aziendali non possono essere letti o salvati:"), this);
    errore->setObjectName(QStringLiteral("lblErrore"));
    setDataField(errore, QStringLiteral("d6"));
    // The label is never shown; errore only uses its text as the heading of the message.
    errore->hide();

    auto* salva = pulsanteImmagine(this, QStringLiteral("cmdSalva"), QStringLiteral(":/shell/salva.svg"));
    salva->setToolTip(QStringLiteral("*"));
    chiave(salva, QStringLiteral("d4"));
    posiziona(salva, 4740, 2460, 600, 600);
    connect(salva, &QToolButton::clicked, this, &frmPersonalizza::cmdSalva_Click);
    auto* esci = pulsanteImmagine(this, QStringLiteral("mEsci"), QStringLiteral(":/shell/esci.svg"));
    esci->setToolTip(QStringLiteral("*"));
    chiave(esci, QStringLiteral("d5"));
    posiziona(esci, 5460, 2460, 600, 600);
    // Leaving through this button saves nothing.
    connect(esci, &QToolButton::clicked, this, &QDialog::reject);
    posiziona(this, 0, 0, 6300, 3300);

    // Load step.
    initDati();
    adattaFinestra(m_ctx, *this);
    traduciForm(m_ctx, m_ctx.lingua, this);
    centraForm(*this);
}

void frmPersonalizza::errore(const QString& dettaglio) {
    const auto* l = findControlAs<QLabel>(this, QStringLiteral("lblErrore"));
    mostraTesto(m_ctx, (l ? l->text() : QString()) + QStringLiteral("\r\n") + dettaglio, Riquadro(platform::vbCritical, QString()));
}

void frmPersonalizza::initDati() {
    try {
        const DatiAzienda dati = leggiDatiAzienda(m_ctx);
        for (int i = 0; i < 4; ++i) m_dato[i]->setText(dati[size_t(i)]);
    } catch (const dao::DaoError& e) {
        errore(testoErroreArchivio(m_ctx, e, m_ctx.dataFile(QStringLiteral("Offerte2000.mdb"))));
    }
}

bool frmPersonalizza::cmdSalva_Click() {
    try {
        DatiAzienda dati;
        for (int i = 0; i < 4; ++i) dati[size_t(i)] = m_dato[i]->text();
        salvaDatiAzienda(m_ctx, dati);
    } catch (const dao::DaoError& e) {
        errore(testoErroreArchivio(m_ctx, e, m_ctx.dataFile(QStringLiteral("Offerte2000.mdb"))));
        // The dialog stays open, so the user can correct the data and try again.
        return false;
    }
    accept();
    return true;
}

}  // namespace shell
