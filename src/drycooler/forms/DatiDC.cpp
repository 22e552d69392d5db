#include "DatiDC.h"

#include "INDryCooler.h"
#include "RicDC.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/SelezioneDC.h"
#include "famiglia/forms/DisegnoModello.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "platform/AppContext.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "ui_DatiDC.h"
#include "ui_INDryCooler.h"

namespace drycooler {

DatiDC::DatiDC(platform::AppContext& ctx, INDryCooler* formIngresso)
    // Not a child of the input form (whose translation and Tag binding walk its children), but of
    // the window beneath it; shown modally over the form.
    : QDialog(formIngresso->parentWidget()), m_ctx(ctx), m_form(formIngresso), ui(std::make_unique<Ui::DatiDC>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->grDC->setRows(0);
    ui->grDC->setCols(9);
    ui->grDC->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; gridline-color: #c9d1da; border: 1px solid #a9b3bf; }"
                       "QTableWidget::item:selected { background: #cfe0f5; color: black; }"));
    // The print comes with the offers of the family.
    ui->cmdStampa->hide();

    ui->Ref->setText(m_form->nomeFluido());
    m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
    shell::centraForm(*this);

    connect(ui->grDC, &shell::Griglia::click, this, &DatiDC::grDC_Click);
    connect(ui->cmdCopia, &QPushButton::clicked, this, &DatiDC::cmdCopia_Click);
    connect(ui->cmdAccessori, &QPushButton::clicked, this, &DatiDC::cmdAccessori_Click);
    connect(ui->mEsci, &QPushButton::clicked, this, &DatiDC::mEsci_Click);
    connect(ui->cmdRicalcolo, &QPushButton::clicked, this, &DatiDC::attivaRicalcolo);
}

DatiDC::~DatiDC() {
    chiudiDB();
    if (m_ctx.objAccessori == m_accessori) m_ctx.objAccessori.reset();
}

shell::Griglia& DatiDC::grDC() const { return *ui->grDC; }

void DatiDC::initDB_DC() {
    chiudiDB();
    m_db = m_ctx.openArchive(QStringLiteral("Drycoolers2000.mdb"));
    m_rsDisegno = m_db.openTable(QStringLiteral("TDisegno"));
    m_rsDisegno->setIndex(QStringLiteral("PrimaryKey"));
    m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    m_rsListino = m_dbListino.openTable(QStringLiteral("Listino"));
    m_rsListino->setIndex(QStringLiteral("PrimaryKey"));
}

void DatiDC::chiudiDB() {
    for (auto* rs : {m_rsDisegno.get(), m_rsListino.get()}) {
        try {
            if (rs) rs->close();
        } catch (...) {
        }
    }
    m_rsDisegno.reset();
    m_rsListino.reset();
    for (auto* db : {&m_db, &m_dbListino}) {
        try {
            if (db->isOpen()) db->close();
        } catch (...) {
        }
    }
}

void DatiDC::mostraRisultati(const IngressiSelezioneDC& in, const std::vector<QStringList>& righe) {
    initDB_DC();
    if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    ui->Ref->setText(m_form->nomeFluido());
    ui->Pr->setText(shell::testoNumero(in.Q / 1000.0f));
    ui->C_6->setText(shell::formatta(double(in.Qw), QStringLiteral("0.00")));
    shell::Griglia& g = *ui->grDC;
    g.setRows(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        g.setRow(r);
        for (int c = 0; c < g.cols() && c < righe[size_t(r)].size(); ++c) {
            g.setCol(c);
            g.setText(righe[size_t(r)][c]);
        }
    }
    g.setRow(0);
    g.setCol(0);
    if (m_ctx.objSel) m_ctx.objSel->CurIndex = 0;
    mostraModelloDC();
    shell::selezionaRiga(g, 0);
    exec();
}

QString DatiDC::modelloGriglia() const {
    shell::Griglia& g = *ui->grDC;
    g.setCol(0);
    return getModelloDC(g.text(), m_form->orizzontale());
}

QString DatiDC::codiceDisegno() const { return ui->Disegno->text(); }

void DatiDC::mostraModelloDC() {
    shell::Griglia& g = *ui->grDC;
    if (g.rows() == 0) return;
    const int riga = g.row();
    g.setCol(0);
    const QString codice = g.text();
    ArchivioDC& a = m_form->archivio();
    if (!a.posizionaModello(codice)) return;
    shell::caricaForm(m_ctx, *a.rsDatiTec, this);
    auto cella = [&](int c) {
        g.setRow(riga);
        g.setCol(c);
        return g.text();
    };
    ui->C_1->setText(cella(2));
    ui->lbLp->setText(cella(3));
    ui->lbLw->setText(cella(4));
    ui->C_3->setText(cella(5));
    ui->C_7->setText(cella(8));
    g.setCol(0);
    ui->lbModello->setText(getModelloDC(codice, m_form->orizzontale()));
    const bool riv = m_form->riverbero();
    ui->Riv_1->setVisible(riv);
    ui->Riv_0->setVisible(!riv);
    mostraDisegno(shell::getCampoTesto(*a.rsDatiTec, QStringLiteral("BMP")) +
                  (m_form->orizzontale() ? QStringLiteral("-H") : QStringLiteral("-V")));
}

void DatiDC::mostraDisegno(const QString& bmp) {
    ui->Disegno->clear();
    ui->OLE1->setDisegno({});
    if (!m_rsDisegno) return;
    m_rsDisegno->seek(QStringLiteral("="), bmp);
    if (m_rsDisegno->noMatch()) return;  // no drawing for the model: the area stays white
    ui->Disegno->setText(shell::getCampoTesto(*m_rsDisegno, QStringLiteral("CodDisegno")));
    ui->OLE1->setDisegno(m_rsDisegno->value(QStringLiteral("Disegno")).toByteArray());
}

void DatiDC::grDC_Click() {
    shell::Griglia& g = *ui->grDC;
    if (m_ctx.objSel) m_ctx.objSel->CurIndex = g.row();
    g.setVisible(false);
    mostraModelloDC();
    shell::selezionaRiga(g, g.row());
    g.setVisible(true);
}

void DatiDC::cmdCopia_Click() { shell::copiaGriglia(*ui->grDC, 4); }

void DatiDC::cmdAccessori_Click() {
    shell::Griglia& g = *ui->grDC;
    if (g.rows() == 0 || !m_ctx.objSel) return;
    m_ctx.objSel->CurIndex = g.row();
    m_ctx.objAccessori = m_accessori;
    offers::frmAccessori dlg(m_ctx, this);
    dlg.modBase = getModelloDC(m_ctx.objSel->iSiglaCompleta(), m_form->orizzontale());
    dlg.Inizio();
    dlg.exec();
    dlg.Inizio();
    ui->lbModello->setText(dlg.lbModelloText());
}

void DatiDC::mEsci_Click() { hide(); }

void DatiDC::attivaRicalcolo() {
    shell::Griglia& g = *ui->grDC;
    if (g.rows() == 0) return;
    const int riga = g.row();
    {
        platform::BusyGuard occupato(m_ctx.ui.get());
        if (!m_form->archivio().posizionaModello(ui->lbModello->text())) return;
    }
    RicDC finestra(m_ctx, this, m_form);
    m_ricalcolo = &finestra;
    finestra.riempi();
    finestra.exec();
    m_ricalcolo = nullptr;
    shell::selezionaRiga(g, riga);
}

}  // namespace drycooler
