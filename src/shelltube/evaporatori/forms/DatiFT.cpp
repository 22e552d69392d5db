#include "DatiFT.h"
#include "ui_DatiFT.h"

#include "frmEvaporatoriFTin.h"
#include "ui_frmEvaporatoriFTin.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "offers/Arkoff.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/DatiVelocita.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/Password.h"
#include "shell/forms/RoutineGriglia.h"
#include "shelltube/evaporatori/ArchivioEvapFT.h"

namespace shelltube::evaporatori {

namespace {

QString cella(float v) { return shell::testoNumero(v); }

float prezzoModello(platform::AppContext& ctx, const QString& codice, bool& trovato) {
    dao::Database db = ctx.openArchive(QStringLiteral("Listino.mdb"));
    auto rs = db.openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto=?"), {codice});
    trovato = !rs->eof();
    const float p = trovato ? shell::getCampoNumero(*rs, QStringLiteral("Prezzo")) : 0.0f;
    return p;
}

}  // namespace

DatiFT::DatiFT(platform::AppContext& ctx, ArchivioEvapFT& archivio, frmEvaporatoriFTin* form)
    : QDialog(form), m_ctx(ctx), m_archivio(archivio), m_form(form), ui(std::make_unique<Ui::DatiFT>()) {
    ui->setupUi(this);
    auto* l = new QVBoxLayout(ui->picDisegno);
    l->setContentsMargins(1, 1, 1, 1);
    m_disegno = new QLabel(ui->picDisegno);
    m_disegno->setObjectName(QStringLiteral("lblDatiVel"));
    m_disegno->setAlignment(Qt::AlignCenter);
    l->addWidget(m_disegno);
    m_disegno->installEventFilter(this);
    ui->grModelli->setCols(8);
    ui->grModelli->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->Titolo_10->setVisible(false);
    connect(ui->grModelli, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 0) grModelli_Click();
    });
    connect(ui->cmdStampa, &QPushButton::clicked, this, &DatiFT::cmdStampa_Click);
    connect(ui->cmdCopia, &QPushButton::clicked, this, &DatiFT::cmdCopia_Click);
    connect(ui->cmdAccessori, &QPushButton::clicked, this, &DatiFT::cmdAccessori_Click);
    connect(ui->cmdDati, &QPushButton::clicked, this, &DatiFT::cmdDati_Click);
    connect(ui->mEsci, &QPushButton::clicked, this, &DatiFT::mEsci_Click);
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
    }
    m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;
}

DatiFT::~DatiFT() {
    if (m_ctx.objAccessori == m_accessori) m_ctx.objAccessori.reset();
}

shell::Griglia& DatiFT::grModelli() { return *ui->grModelli; }

void DatiFT::mostraColonnaTw2(bool tw2) {
    m_colonnaTw2 = tw2;
    ui->Titolo_3->setVisible(!tw2);
    ui->Titolo_10->setVisible(tw2);
}

void DatiFT::cmdDatiVisibile(bool visibile) { ui->cmdDati->setVisible(visibile); }

void DatiFT::riempi() {
    shell::clsSel& sel = *m_ctx.objSel;
    shell::Griglia& g = *ui->grModelli;
    g.setRows(sel.nSel);
    for (int i = 0; i < sel.nSel; ++i) {
        sel.CurIndex = i;
        const QStringList t = {sel.iSiglaCompleta(), cella(sel.iQt()), sel.iMarg(), cella(sel.iTw2()),
                               cella(sel.iDpw()), cella(sel.iMf()), cella(sel.iDpf()), cella(sel.iListino())};
        for (int c = 0; c < 8; ++c) {
            auto* it = new QTableWidgetItem(t[c]);
            it->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            g.setItem(i, c, it);
        }
    }
    // Column widths from the title labels above the grid.
    shell::impostaGriglia(g, *this);
    if (sel.nSel > 0) {
        g.setRow(0);
        shell::selezionaRiga(g, 0);
        grModelli_Click();
    }
}

void DatiFT::grModelli_Click() {
    shell::clsSel& sel = *m_ctx.objSel;
    const int r = ui->grModelli->row();
    if (r < 0 || r >= sel.nSel) return;
    sel.CurIndex = r;
    if (!m_archivio.cercaModello(sel.iSerie(), sel.iModello())) return;
    shell::caricaForm(m_ctx, m_archivio.rsEvaporatori(), this);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("txtFT_")) && l->text() == QLatin1String("0")) l->setText(QStringLiteral("-"));
    sel.CurIndex = r;
    disegna();
}

void DatiFT::disegna() {
    // Outline of the model from its catalogue dimensions: shell, head, nozzles, saddles; the
    // letters are those of the dimension panel.
    const dao::Recordset& rs = m_archivio.rsEvaporatori();
    auto v = [&](const char* c) { return shell::getCampoNumero(rs, QString::fromLatin1(c)); };
    const QSize area = ui->picDisegno->size() - QSize(4, 4);
    QPixmap pm(area.isValid() && area.width() > 100 ? area : QSize(760, 300));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double A = v("A"), C = v("C"), G = v("G"), L = v("L"), N = v("N"), H = v("H"), F = v("F"), D = v("D"),
                 E = v("E"), S = v("S");
    if (A <= 0 || C <= 0) return;
    const double scala = std::min((pm.width() - 120) / A, (pm.height() - 90) / (N + H + 20));
    const double x0 = 60, yb = pm.height() - 35;
    auto X = [&](double mm) { return x0 + mm * scala; };
    auto Y = [&](double mm) { return yb - mm * scala; };
    p.setPen(QPen(QColor(0x17, 0x32, 0x6b), 1.6));
    p.drawRect(QRectF(QPointF(X(G), Y(N + C / 2)), QPointF(X(G + L), Y(N - C / 2))));          // shell
    p.drawRect(QRectF(QPointF(X(0), Y(N + C / 2 - 15)), QPointF(X(G), Y(N - C / 2 + 15))));      // head
    for (double xn : {G + E, G + E + D}) p.drawRect(QRectF(QPointF(X(xn - 25), Y(N + H)), QPointF(X(xn + 25), Y(N + C / 2))));
    for (double xs : {G + (L - F) / 2, G + (L + F) / 2})
        p.drawRect(QRectF(QPointF(X(xs - S / 2), Y(N - C / 2)), QPointF(X(xs + S / 2), Y(0))));
    p.drawLine(QPointF(X(-20), Y(0)), QPointF(X(A + 20), Y(0)));
    QFont f = p.font();
    f.setPointSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xa3, 0x2a, 0x2a));
    auto quota = [&](double a, double b, double y, const QString& t) {
        p.drawLine(QPointF(X(a), y), QPointF(X(b), y));
        p.drawText(QRectF(X(a), y - 16, X(b) - X(a), 14), Qt::AlignCenter, t);
    };
    quota(0, A, Y(N + H) - 22, QStringLiteral("A"));
    quota(G, G + L, yb + 18, QStringLiteral("L"));
    quota(G + E, G + E + D, Y(N + H) - 4, QStringLiteral("D"));
    quota(0, G, Y(N - C / 2) + 14, QStringLiteral("G"));
    p.drawText(QPointF(X(A) + 6, Y(N)), QStringLiteral("C"));
    p.drawText(QPointF(X(A) + 6, Y(N / 2)), QStringLiteral("N"));
    p.drawText(QPointF(X(G + E + D) + 30, Y(N + H / 2 + C / 4)), QStringLiteral("H"));
    p.end();
    m_disegno->setPixmap(pm);
}

void DatiFT::cmdCopia_Click() { shell::copiaGriglia(*ui->grModelli, ui->grModelli->cols() - 1); }

void DatiFT::cmdAccessori_Click() {
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = ui->grModelli->row();
    offers::frmAccessori dlg(m_ctx, this);
    dlg.modBase = sel.iSerie() + QLatin1Char(' ') + sel.iModello();
    dlg.Inizio();
    dlg.exec();
}

void DatiFT::cmdDati_Click() {
    float vi = 0, vu = 0, via = 0, vua = 0, vw = 0;
    m_ctx.objSel->getselvel(ui->grModelli->row(), vi, vu, via, vua, vw);
    shell::DatiVelocita w(m_ctx, this);
    w.impostaVelocita(vi, vu, via, vua, vw);
    w.exec();
}

void DatiFT::mEsci_Click() {
    if (m_accessori) m_accessori->PutAccessoriSelezionati(QString());
    accept();
}

bool DatiFT::eventFilter(QObject* o, QEvent* e) {
    if (o == m_disegno && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && m->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
            shell::PasswordDatiVel pwd(m_ctx, this);
            pwd.exec();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void DatiFT::cmdStampa_Click() {
    shell::clsSel& sel = *m_ctx.objSel;
    const int riga = ui->grModelli->row();
    if (riga < 0 || riga >= sel.nSel) return;
    sel.CurIndex = riga;
    const QString serie = sel.iSerie(), modello = sel.iModello();
    // The model's own price from the price list: without it no offer can be made.
    bool trovato = false;
    float prezzo = 0;
    try {
        prezzo = prezzoModello(m_ctx, QStringLiteral("E-") + serie + modello, trovato);
    } catch (const dao::DaoError&) {
        trovato = false;
    }
    if (!trovato) {
        m_ctx.ui->beep();
        m_ctx.ui->msgBox(QStringLiteral("Listino.mdb: E-") + serie + modello, platform::vbCritical, QString());
        return;
    }
    stampa::ConfigStampa c;
    c.tabellaPosizione = QStringLiteral("posEvaporatoriFT");
    c.colonnaPrezzo = 7;
    c.selezione = QStringLiteral("FT");
    c.codDescr = QStringLiteral("FT");
    c.fileReport = QStringLiteral("7_FT.rpt");
    c.nf = QStringLiteral("STAMPA_DATIFT");
    c.codiceStampa = QStringLiteral("FT");
    c.baseDopoOfferta = true;
    c.codiceBase = [serie, modello] { return serie + QLatin1Char(' ') + modello; };
    c.formIngresso = m_form;
    c.prezzoProdotto = [prezzo](float) { return prezzo; };
    const bool tw2 = m_colonnaTw2;
    c.completaPosizione = [this, riga, tw2](offers::ScritturaOfferta& s) {
        shell::clsSel& sl = *m_ctx.objSel;
        sl.CurIndex = riga;
        dao::Recordset& p = s.posizione;
        p.edit();
        p.setValue(QStringLiteral("Evaporatore"), sl.iSiglaCompleta());
        p.setValue(QStringLiteral("Serie"), sl.iSerie());
        p.setValue(QStringLiteral("Modello"), sl.iModello());
        p.setValue(QStringLiteral("Qt"), sl.iQt());
        // Column 3 under the column it holds.
        p.setValue(tw2 ? QStringLiteral("twout") : QStringLiteral("qw"), sl.iTw2());
        p.setValue(QStringLiteral("dpw"), sl.iDpw());
        p.setValue(QStringLiteral("qf"), sl.iMf());
        p.setValue(QStringLiteral("dpf"), sl.iDpf());
        // The model's data the data sheet shows beside the duty.
        if (m_archivio.cercaModello(sl.iSerie(), sl.iModello())) {
            const dao::Recordset& m = m_archivio.rsEvaporatori();
            for (const char* c : {"A", "B", "C", "L", "Peso", "Vr", "Vw", "d2", "d3"})
                p.setValue(QString::fromLatin1(c), shell::getCampoNumero(m, QString::fromLatin1(c)));
            p.setValue(QStringLiteral("d1"), shell::getCampoTesto(m, QStringLiteral("d1")));
            p.setValue(QStringLiteral("Disegno"), shell::getCampoTesto(m, QStringLiteral("DisegnoEvap")));
        }
        p.update();
        return true;
    };
    stampa::stampaRisultato(m_ctx, *this, *ui->grModelli, c);
    shell::selezionaRiga(*ui->grModelli, riga);
}

}  // namespace shelltube::evaporatori
