#include "frmAccessori.h"

#include "ui_frmAccessori.h"

#include "offers/accessori/ClsAccessori.h"
#include "platform/AppContext.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"

#include <QGuiApplication>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace offers {

namespace {
// Coded message shown when the price list cannot be read.
const QString kListinoIlleggibile = QStringLiteral("ACCLISTINO");
}  // namespace

frmAccessori::frmAccessori(platform::AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), ui(std::make_unique<Ui::frmAccessori>()) {
    ui->setupUi(this);
    // Fixed border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // ItemCheck: a mark changed by the user or by code (code changes come while not ready).
    connect(ui->lstAccessori, &QListWidget::itemChanged, this, &frmAccessori::lstAccessori_ItemCheck);
    // Click: a new current item by mouse or keyboard, or a click on the current one.
    connect(ui->lstAccessori, &QListWidget::currentRowChanged, this, &frmAccessori::lstAccessori_Click);
    connect(ui->lstAccessori, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstAccessori_Click(ui->lstAccessori->row(item)); });
    connect(ui->cmdConferma, &QPushButton::clicked, this, &frmAccessori::cmdConferma_Click);
    connect(ui->cmdAnnulla, &QPushButton::clicked, this, &frmAccessori::cmdAnnulla_Click);

    try {
        shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
        // the form texts are not open: the design texts stay
    }
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

frmAccessori::~frmAccessori() = default;

ClsAccessori& frmAccessori::accessori() {
    // A result window creates the selection when it loads; a dialog reached without one works on a
    // fresh selection rather than on nothing.
    if (!m_ctx.objAccessori) m_ctx.objAccessori = std::make_shared<ClsAccessori>(m_ctx);
    return *m_ctx.objAccessori;
}

void frmAccessori::Inizio() {
    m_pronto = false;
    ui->lstAccessori->clear();
    ClsAccessori& acc = accessori();
    shell::clsSel* sel = m_ctx.objSel.get();
    if (sel && sel->CurIndex >= 0 && sel->CurIndex < shell::clsSel::kRighe) {
        serie = sel->iSerie();
        Modello = sel->iModello();
        const QString codAuto = sel->iCodAUTO();
        if (!acc.LoadAccessori(serie, Modello, m_ctx.lingua)) {
            shell::Riquadro r{platform::vbOKOnly | platform::vbCritical};
            r.coda = QStringLiteral("\r\n\r\n") + acc.errore();
            r.riserva = QStringLiteral("Listino.mdb");
            shell::mostraMessaggio(m_ctx, kListinoIlleggibile, r);
        }
        const int corrente = acc.applicaScelte(codAuto);
        for (int n = 0; n < acc.NumAcc(); ++n) {
            const Accessorio& a = acc.getAccessori(n);
            auto* item = new QListWidgetItem(a.descrizione);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(a.selezionato ? Qt::Checked : Qt::Unchecked);
            ui->lstAccessori->addItem(item);
        }
        if (corrente >= 0) ui->lstAccessori->setCurrentRow(corrente);
    }
    ui->lbModello->setText(acc.SiglaChange(modBase));
    adattaLista();
    m_pronto = true;
}

void frmAccessori::adattaLista() {
    // The list as wide as its longest description (with its check box) needs, within the
    // screen: a description is read whole, not cut at the box's edge.
    QListWidget* l = ui->lstAccessori;
    const int margini = 2 * l->frameWidth() + l->verticalScrollBar()->sizeHint().width();
    const int larghezza = l->sizeHintForColumn(0);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int massima = s ? s->availableGeometry().width() * 9 / 10 - (width() - l->width()) : larghezza + margini;
    l->setMinimumWidth(std::clamp(larghezza + margini, 440, std::max(massima, 440)));
    adjustSize();
    if (s) move(s->availableGeometry().center() - rect().center());
}

QString frmAccessori::lbModelloText() const { return ui->lbModello->text(); }

void frmAccessori::allineaSegni() {
    const QSignalBlocker blocco(ui->lstAccessori);
    const ClsAccessori& acc = accessori();
    for (int i = 0; i < ui->lstAccessori->count(); ++i)
        ui->lstAccessori->item(i)->setCheckState(acc.getAccessori(i).selezionato ? Qt::Checked : Qt::Unchecked);
}

void frmAccessori::lstAccessori_ItemCheck(QListWidgetItem* item) {
    if (!m_pronto) return;
    ClsAccessori& acc = accessori();
    const int i = ui->lstAccessori->row(item);
    const bool segno = item->checkState() == Qt::Checked;
    if (acc.cambiaScelta(i, segno))
        ui->lbModello->setText(acc.SiglaChange(modBase));
    else
        allineaSegni();  // refused (message "9" shown): the mark follows the record again, no second event
}

void frmAccessori::lstAccessori_Click(int riga) {
    if (!m_pronto || riga < 0) return;
    ClsAccessori& acc = accessori();
    ui->lblPrezzoUnitario->setText(shell::testoNumero(acc.getAccessori(riga).prezzo));
    ui->lbTot->setText(shell::testoNumero(acc.GetTotale()));
}

void frmAccessori::cmdConferma_Click() {
    accessori().saveAccessori();
    accept();
}

void frmAccessori::cmdAnnulla_Click() { reject(); }

}  // namespace offers
