/*
 * Builds the modal registry list and reports the user's choice through the shared ARKOFF state
 * rather than a return value. Seleziona or a double click sets azioneAnagrafe to 1; Elimina sets
 * it to 2, but only after a Yes to the question. Annulla and Esc empty clienteScelto instead.
 * caricaListaClienti fills the dialog from a recordset, translates it and runs it, so the caller
 * reads those fields once it returns.
 */
#include "VArk.h"

#include "offers/Anagrafe.h"
#include "offers/Arkoff.h"
#include "offers/MessaggiOfferte.h"
#include "shell/forms/Controls.h"
#include "shell/Messaggi.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/RoutineGriglia.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace offers {

namespace {
// Twips are turned into pixels by shell::kTwipsPerPixel when the size is fixed below.
constexpr int kLarghezza = 5205, kAltezza = 2505;  // twips
}

VArk::VArk(platform::AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("VArk"));
    setWindowTitle(QStringLiteral("Anagrafe"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(0, 0, 0, 0);
    auto* pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("Pannello"));
    pannello->setStyleSheet(QStringLiteral("QFrame#Pannello { background: #e4e4e4; }"));
    radice->addWidget(pannello);
    auto* v = new QVBoxLayout(pannello);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);
    m_lista = new QListWidget(pannello);
    m_lista->setObjectName(QStringLiteral("Gr"));
    v->addWidget(m_lista, 1);

    auto* tasti = new QHBoxLayout;
    const char* nomi[] = {"Seleziona", "Elimina", "Annulla"};
    QPushButton* b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new QPushButton(QString::fromLatin1(nomi[i]), pannello);
        b[i]->setObjectName(QString::fromLatin1(nomi[i]));
        shell::setTag(b[i], QStringLiteral("d%1").arg(i));
        b[i]->setAutoDefault(false);
        tasti->addWidget(b[i]);
    }
    v->addLayout(tasti);

    connect(b[0], &QPushButton::clicked, this, &VArk::seleziona);
    connect(b[1], &QPushButton::clicked, this, &VArk::elimina);
    connect(b[2], &QPushButton::clicked, this, &VArk::annulla);
    // The chosen name follows the list's selection, whether the user or the code moves it.
    connect(m_lista, &QListWidget::currentTextChanged, this, [this](const QString& t) { arkoff(m_ctx).clienteScelto = t; });
    // Sets the name from the clicked item before accepting, so the choice does not depend on the
    // selection having moved first.
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        arkoff(m_ctx).clienteScelto = it->text();
        seleziona();
    });

    setFixedSize(kLarghezza / shell::kTwipsPerPixel, kAltezza / shell::kTwipsPerPixel);
    shell::centraForm(*this);
}

void VArk::caricaLista(const QStringList& nomi) {
    m_lista->clear();
    m_lista->addItems(nomi);
    // Setting row 0 fires currentTextChanged, so the first name becomes clienteScelto; an empty
    // list leaves clienteScelto as it was.
    if (m_lista->count() > 0) m_lista->setCurrentRow(0);
}

void VArk::seleziona() {
    arkoff(m_ctx).azioneAnagrafe = 1;
    accept();
}

void VArk::elimina() {
    m_ctx.ui->beep();
    // Any answer but Yes keeps the dialog open and azioneAnagrafe unchanged.
    if (shell::mostraMessaggio(m_ctx, ErrEliminaCliente) != platform::vbYes) return;
    arkoff(m_ctx).azioneAnagrafe = 2;
    accept();
}

void VArk::annulla() {
    // Only the name is emptied; azioneAnagrafe keeps whatever value it held before.
    arkoff(m_ctx).clienteScelto.clear();
    QDialog::reject();
}

void VArk::reject() { annulla(); }

bool caricaListaClienti(platform::AppContext& ctx, dao::Recordset& rs, QWidget* parent) {
    const QStringList nomi = elencoClienti(rs);
    if (nomi.isEmpty()) {
        ctx.ui->beep();
        return false;
    }
    VArk finestra(ctx, parent);
    finestra.caricaLista(nomi);
    shell::traduciForm(ctx, ctx.lingua, &finestra);
    // The exec result is ignored; callers read clienteScelto and azioneAnagrafe instead.
    finestra.exec();
    return true;
}

}  // namespace offers
