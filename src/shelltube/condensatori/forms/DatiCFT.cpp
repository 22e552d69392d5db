#include "DatiCFT.h"

#include "frmCondensatoriFTin.h"
#include "ui_DatiCFT.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "famiglia/forms/DisegnoModello.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/forms/Controls.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

namespace shelltube {

namespace {

constexpr int kColonne = 9;
constexpr int kColonnaPrezzo = 8;

shell::clsSel& selezione(platform::AppContext& ctx) {
    if (!ctx.objSel) ctx.objSel = std::make_shared<shell::clsSel>();
    return *ctx.objSel;
}

// An empty or zero value of the panel shows "-".
void trattino(QLabel* l) {
    const QString t = l->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) l->setText(QStringLiteral("-"));
}

}  // namespace

DatiCFT::DatiCFT(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* formIngresso)
    : QDialog(formIngresso), m_ctx(ctx), m_ft(ft), m_formIngresso(formIngresso), ui(std::make_unique<Ui::DatiCFT>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->PrzAcc->hide();
    ui->Label3->hide();

    auto* layGriglia = new QVBoxLayout(ui->fraGriglia);
    layGriglia->setContentsMargins(0, 0, 0, 0);
    m_grid = new shell::Griglia(ui->fraGriglia);
    m_grid->setObjectName(QStringLiteral("grModelli"));
    m_grid->setRows(0);
    m_grid->setCols(kColonne);
    layGriglia->addWidget(m_grid);
    auto* layDisegno = new QVBoxLayout(ui->picDisegno);
    layDisegno->setContentsMargins(1, 1, 1, 1);
    m_disegno = new famiglia::DisegnoModello(ui->picDisegno);
    m_disegno->setObjectName(QStringLiteral("OLE1"));
    layDisegno->addWidget(m_disegno);

    connect(m_grid, &shell::Griglia::click, this, [this] { grModelli_Click(); });
    connect(ui->cmdStampa, &QToolButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(ui->cmdCopia, &QToolButton::clicked, this, [this] { cmdCopia_Click(); });
    connect(ui->cmdAccessori, &QToolButton::clicked, this, [this] { cmdAccessori_Click(); });
    connect(ui->mEsci, &QToolButton::clicked, this, [this] { accept(); });

    // Load step: the connections of the pass option not chosen are neither shown nor saved.
    int p = 0;
    if (m_formIngresso)
        if (auto* passi = m_formIngresso->findChild<QComboBox*>(QStringLiteral("cmbPassi"))) p = passi->currentIndex();
    QLabel* esclusa = p != 0 ? cella(18) : cella(19);
    shell::setTag(esclusa, QString());
    esclusa->setText(QStringLiteral("-"));
    m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
    }
    shell::impostaGriglia(*m_grid, *ui->SSPanel4);
}

DatiCFT::~DatiCFT() {
    if (m_rsDisegni) {
        try {
            m_rsDisegni->close();
        } catch (...) {
        }
    }
    if (m_ctx.objAccessori == m_accessori) m_ctx.objAccessori.reset();
}

QLabel* DatiCFT::cella(int indice) const { return findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(indice)); }

bool DatiCFT::haDisegno() const { return m_disegno->haDisegno(); }

void DatiCFT::riempi(const std::vector<QStringList>& righe) {
    m_grid->setRows(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        m_grid->setRow(r);
        for (int c = 0; c < kColonne && c < righe[size_t(r)].size(); ++c) {
            m_grid->setCol(c);
            m_grid->setText(righe[size_t(r)][c]);
        }
    }
    if (righe.empty()) return;
    m_grid->setRow(0);
    m_grid->setCol(0);
    grModelli_Click();
}

void DatiCFT::grModelli_Click() {
    if (m_grid->rows() == 0) return;
    shell::clsSel& sel = selezione(m_ctx);
    sel.CurIndex = m_grid->row();
    m_grid->setCol(0);
    const QString serie = sel.iSerie();
    QString modello = sel.iModello();
    if (modello.contains(QLatin1Char(' '))) modello = modello.section(QLatin1Char(' '), 0, 0).trimmed();
    if (modello.isEmpty()) return;
    dao::Recordset& rs = m_ft.rsCondensatori();
    rs.seek(QStringLiteral("="), QVariantList{serie, modello});
    if (!rs.noMatch()) {
        const QString chiaveDisegno = shell::getCampoTesto(rs, QStringLiteral("DisegnoCond"));
        shell::caricaForm(m_ctx, rs, ui->pnlDestra);
        for (QLabel* l : ui->pnlDestra->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("txtFT_"))) trattino(l);
        if (!m_rsDisegni) {
            m_rsDisegni = m_ft.db().openTable(QStringLiteral("TDisegno"));
            m_rsDisegni->setIndex(QStringLiteral("PrimaryKey"));
        }
        m_rsDisegni->seek(QStringLiteral("="), chiaveDisegno);
        m_disegno->setDisegno(m_rsDisegni->noMatch() ? QByteArray()
                                                     : m_rsDisegni->value(QStringLiteral("Disegno")).toByteArray());
    }
    m_grid->setColSel(m_grid->cols() - 1);
    sel.CurIndex = m_grid->row();
    shell::selezionaRiga(*m_grid, m_grid->row());
}

QString DatiCFT::selezioneRiga(const QString& modello) {
    const bool mare = modello.endsWith(QLatin1Char('M'));
    const QString m = mare ? modello.left(modello.size() - 2) : modello;
    if (m.endsWith(QLatin1Char('H'))) return QStringLiteral("DFT");
    return mare ? QStringLiteral("CFTM") : QStringLiteral("CFT");
}

QString DatiCFT::chiaveListino(const QString& modello, const QString& modelloStd) {
    // A desuperheater ("P H", "P H/M") is priced under its own "D-" rows, its sea-water version
    // too (not under the condenser's "M" row).
    const bool mare = modello.endsWith(QLatin1Char('M'));
    const QString m = mare ? modello.left(modello.size() - 2) : modello;
    if (m.endsWith(QLatin1Char('H'))) return QStringLiteral("D-") + modelloStd + (mare ? QStringLiteral("M") : QString());
    return mare ? modelloStd + QLatin1Char('M') : modelloStd;
}

void DatiCFT::cmdStampa_Click() {
    if (m_grid->rows() == 0) return;
    shell::clsSel& sel = selezione(m_ctx);
    sel.CurIndex = m_grid->row();
    m_grid->setCol(0);
    const QString tipo = selezioneRiga(sel.iModello());
    stampa::ConfigStampa c;
    c.tabellaPosizione = QStringLiteral("posCondensatoriFT");
    c.colonnaPrezzo = kColonnaPrezzo;
    c.selezione = tipo;
    c.codDescr = tipo;
    c.codiceStampa = tipo;
    c.fileReport = QStringLiteral("7_FTcnd.rpt");
    c.nf = QStringLiteral("STAMPA_DATIFTcnd");
    c.codiceBase = [this] {
        const shell::clsSel& s = selezione(m_ctx);
        return s.iSerie() + QLatin1Char(' ') + s.iModello();
    };
    // The input form's data controls only: this window and the dialogs it opens are children of
    // the input form too, and their tagged controls are not the form's.
    c.formIngresso = m_formIngresso ? m_formIngresso->findChild<QWidget*>(QStringLiteral("pnlIngressi")) : nullptr;
    // The product's price is the price list's, under the row's own key.
    c.prezzoProdotto = [this](float prezzoCella) {
        const shell::clsSel& s = selezione(m_ctx);
        dao::Recordset& listino = m_ft.listino();
        listino.seek(QStringLiteral("="), chiaveListino(s.iModello(), s.iModelloSTD()));
        if (listino.noMatch()) return prezzoCella;
        float p = float(double(shell::getCampoNumero(listino, QStringLiteral("Prezzo"))) * m_ctx.cambio);
        shell::formattaPrezzo(m_ctx, p);
        return p;
    };
    c.completaPosizione = [this](offers::ScritturaOfferta& s) {
        // The panel's tagged cells and hidden labels (the accessory dialog, a child of this
        // window while the print runs, carries text keys in its Tags).
        if (!shell::salvaForm(m_ctx, s.posizione, ui->pnlDestra)) return false;
        const shell::clsSel& r = selezione(m_ctx);
        auto cella = [this](int col) {
            m_grid->setCol(col);
            return shell::getValoreControllo(m_ctx, m_grid);
        };
        dao::Recordset& p = s.posizione;
        p.edit();
        p.setValue(QStringLiteral("Condensatore"), r.iSiglaCompleta());
        p.setValue(QStringLiteral("Modello"), r.iSiglaCompleta().section(QLatin1Char(' '), 1, 1));
        p.setValue(QStringLiteral("Qt"), cella(1));
        p.setValue(QStringLiteral("qw"), cella(4));
        p.setValue(QStringLiteral("twout"), cella(3));
        p.setValue(QStringLiteral("dpw"), cella(5));
        p.setValue(QStringLiteral("qf"), cella(7));
        p.setValue(QStringLiteral("dpf"), 0);
        if (auto* form = qobject_cast<frmCondensatoriFTin*>(m_formIngresso))
            p.setValue(QStringLiteral("CodAllung"), form->codAllung());
        p.update();
        m_grid->setCol(0);
        return true;
    };
    stampa::stampaRisultato(m_ctx, *this, *m_grid, c);
}

void DatiCFT::cmdCopia_Click() { shell::copiaGriglia(*m_grid, m_grid->cols() - 1); }

void DatiCFT::cmdAccessori_Click() {
    if (m_grid->rows() == 0) return;
    shell::clsSel& sel = selezione(m_ctx);
    sel.CurIndex = m_grid->row();
    m_ctx.objAccessori = m_accessori;
    offers::frmAccessori dlg(m_ctx, this);
    dlg.modBase = sel.iSerie() + QLatin1Char(' ') + sel.iModello();
    dlg.Inizio();
    dlg.exec();
}

}  // namespace shelltube
