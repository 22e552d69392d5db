#include "DatiAE.h"

#include "AeroEvaporatori.h"
#include "ui_DatiAE.h"

#include "offers/Arkoff.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace aeroevap {

namespace {

// The boxes of the model panel and the columns they show.
struct CasellaModello {
    int indice;
    const char* colonna;
};
constexpr CasellaModello kCaselle[] = {{6, "de"}, {5, "du"}, {3, "Volume"}, {7, "Peso1"}, {2, "Peso2"}};

// A number of a grid cell (regional text); 0 for "-" or any text that is no number.
float numeroCella(const shell::Griglia& g, int riga, int colonna) {
    const QTableWidgetItem* it = g.item(riga, colonna);
    double v = 0;
    return it && shell::leggiNumero(it->text(), &v) ? float(v) : 0.f;
}

}  // namespace

DatiAE::DatiAE(platform::AppContext& ctx, AeroEvaporatori* form)
    : QDialog(form), m_ctx(ctx), m_form(form), m_ui(std::make_unique<Ui::DatiAE>()) {
    initRisorse();
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("DatiAE"));
    shell::traduciForm(m_ctx, m_ctx.lingua, this);
    m_accessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    m_ctx.objAccessori = m_accessori;

    shell::Griglia& g = grModelli();
    g.setCols(7);
    g.setRows(0);
    connect(&g, &shell::Griglia::click, this, &DatiAE::grModelli_Click);
    // The panel follows the current row however it moves (keyboard included), after the event.
    connect(&g, &QTableWidget::currentCellChanged, this, [this](int riga, int, int prima, int) {
        if (riga != prima) QMetaObject::invokeMethod(this, &DatiAE::grModelli_Click, Qt::QueuedConnection);
    });
    connect(m_ui->cmdStampa, &QToolButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(m_ui->cmdCopia, &QToolButton::clicked, this, &DatiAE::cmdCopia_Click);
    connect(m_ui->cmdAccessori, &QToolButton::clicked, this, &DatiAE::cmdAccessori_Click);
    connect(m_ui->mEsci, &QToolButton::clicked, this, &DatiAE::mEsci_Click);
}

DatiAE::~DatiAE() {
    chiudiDB();
    if (m_ctx.objAccessori == m_accessori) m_ctx.objAccessori.reset();
}

shell::Griglia& DatiAE::grModelli() const { return *m_ui->grModelli; }

void DatiAE::initDB_AE() {
    chiudiDB();
    m_dbAE = m_ctx.openArchive(QStringLiteral("AeroEvaporatori2000.mdb"));
    m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
}

void DatiAE::chiudiDB() {
    if (m_dbListino.isOpen()) m_dbListino.close();
    if (m_dbAE.isOpen()) m_dbAE.close();
}

void DatiAE::riempi(const std::vector<RigaGriglia>& righe) {
    shell::Griglia& g = grModelli();
    const QSignalBlocker blocco(&g);
    g.setRows(int(righe.size()));
    g.setCols(7);
    shell::impostaGriglia(g, *this);
    for (int r = 0; r < int(righe.size()); ++r)
        for (int c = 0; c < 7; ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setText(righe[size_t(r)][size_t(c)]);
        }
    if (g.rows() > 0) {
        g.setRow(0);
        g.setCol(0);
        shell::selezionaRiga(g, 0);
        grModelli_Click();
    }
}

QString DatiAE::casella(int i) const {
    const auto* l = findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(i));
    return l ? l->text() : QString();
}

QString DatiAE::lbModello() const { return m_ui->lbModello->text(); }

void DatiAE::grModelli_Click() {
    shell::Griglia& g = grModelli();
    if (g.rows() == 0 || !m_ctx.objSel || !m_dbAE.isOpen()) return;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = g.row();
    const QString serie = sel.iSerie(), modello = sel.iModello();
    try {
        auto rs = m_dbAE.openQuery(QStringLiteral("select * from AeroEvaporatori where Serie = ? and Modello = ?"), {serie, modello});
        if (rs->eof()) return;
        for (const auto& c : kCaselle) {
            const QString t = shell::getCampoTesto(*rs, QString::fromLatin1(c.colonna));
            if (auto* l = findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(c.indice))) l->setText(t == QLatin1String("0") ? QStringLiteral("-") : t);
        }
        m_ui->lbModello->setText(serie);
        const QString codice = shell::getCampoTesto(*rs, QStringLiteral("Disegno"));
        // A model without a drawing code keeps the drawing on screen.
        if (!codice.isEmpty() && codice != m_codiceDisegno) {
            auto d = m_dbAE.openQuery(QStringLiteral("select Disegno from TDisegno where Codice = ?"), {codice});
            m_disegno = d->eof() ? QByteArray() : d->value(0).toByteArray();
            m_codiceDisegno = codice;
            mostraImmagineAE(m_ui->OLE1, m_disegno);
        }
    } catch (const dao::DaoError& e) {
        if (m_ctx.ui) m_ctx.ui->msgBox(e.message(), platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "));
    }
}

void DatiAE::cmdAccessori_Click() {
    shell::Griglia& g = grModelli();
    if (g.rows() == 0 || !m_ctx.objSel) return;
    m_ctx.objAccessori = m_accessori;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = g.row();
    offers::frmAccessori dlg(m_ctx, this);
    dlg.modBase = sel.iSiglaCompleta();
    dlg.Inizio();
    dlg.exec();
}

void DatiAE::cmdCopia_Click() { shell::copiaGriglia(grModelli(), grModelli().cols() - 1); }

bool DatiAE::cmdStampa_Click() {
    shell::Griglia& g = grModelli();
    if (g.rows() == 0 || !m_ctx.objSel || !m_form) return false;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = g.row();
    const int riga = g.row();
    const QString serie = sel.iSerie(), modello = sel.iModello();
    const Catalogo* cat = catalogo(m_form->catalogo());
    if (!cat) return false;

    // One price for one model: the offer is priced on the row the selection priced it by; without
    // it no offer is made.
    try {
        auto p = m_dbListino.openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto = ?"),
                                       {QStringLiteral("A-") + serie + modello});
        if (p->eof() || p->value(0).isNull()) {
            if (m_ctx.ui) {
                m_ctx.ui->beep();
                int stile = 0;
                m_ctx.ui->msgBox(shell::getMessaggio(m_ctx, stile, QStringLiteral("AEPREZZO")) + QLatin1Char(' ') + sel.iSiglaCompleta(),
                                 platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "));
            }
            return false;
        }
    } catch (const dao::DaoError& e) {
        if (m_ctx.ui) m_ctx.ui->msgBox(e.message(), platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "));
        return false;
    }

    m_ctx.objAccessori = m_accessori;
    stampa::ConfigStampa c;
    c.tabellaPosizione = QStringLiteral("posAeroevaporatori");
    c.colonnaPrezzo = 6;
    c.selezione = QStringLiteral("AE");
    c.codDescr = cat->codDescr;
    c.codiceStampa = cat->codDescr;
    c.fileReport = QStringLiteral("7_AE.rpt");
    c.nf = QStringLiteral("STAMPA_DATIAE");
    c.codiceBase = [&sel] { return sel.iSiglaCompleta(); };
    c.formIngresso = m_form;
    const float potCalc = numeroCella(g, riga, 1);
    const float riserva = numeroCella(g, riga, 2);
    const int posizione = m_form->catalogo();
    const bool ammoniaca = m_form->pannello() == Pannello::Ammoniaca;
    const auto* refr = m_form->findChild<QComboBox*>(QStringLiteral("cboRefr"));
    const auto* fluido = m_form->findChild<QComboBox*>(QStringLiteral("LFluidoDc"));
    const QString refrigerante = ammoniaca ? QStringLiteral("NH3") : (refr ? refr->currentText() : QString());
    const int codiceFluido = fluido ? fluido->currentIndex() : -1;
    // The temperature of the request, for the data sheet: evaporating or brine inlet.
    QString testoTe = m_form->casellaTemperatura()->text();
    float te = 0;
    try {
        te = shell::valoreDecimale(testoTe);
    } catch (const dao::DaoError&) {
        te = 0;
    }
    const bool brine = m_form->pannello() == Pannello::Brine;
    c.completaPosizione = [&, serie, modello](offers::ScritturaOfferta& s) {
        QString nomeFluido;
        {
            auto db = m_ctx.openArchive(QStringLiteral("Fluidi2000.mdb"));
            auto f = db.openQuery(QStringLiteral("select Fluido from Fluidi where Lingua = ? and codice = ?"),
                                  {m_ctx.linguaOfferta, codiceFluido});
            if (!f->eof()) nomeFluido = shell::getCampoTesto(*f, QStringLiteral("Fluido"));
        }
        auto m = m_dbAE.openQuery(QStringLiteral("select * from AeroEvaporatori where Serie = ? and Modello = ?"), {serie, modello});
        dao::Recordset& p = s.posizione;
        p.edit();
        p.setValue(QStringLiteral("Serie"), serie);
        p.setValue(QStringLiteral("Modello"), modello);
        p.setValue(QStringLiteral("PotCalc"), potCalc);
        p.setValue(QStringLiteral("Riserva"), riserva);
        p.setValue(QStringLiteral("Posizione"), posizione);
        p.setValue(QStringLiteral("Fluido"), nomeFluido.isEmpty() ? QVariant() : QVariant(nomeFluido));
        p.setValue(QStringLiteral("Refrigerante"), refrigerante);
        p.setValue(brine ? QStringLiteral("TIngresso") : QStringLiteral("TEvap"), te);
        if (!m->eof()) {
            // The model's data as offered, for the data sheet.
            for (const char* col : {"de", "du", "Volume", "Peso1", "Peso2"})
                p.setValue(QString::fromLatin1(col), m->value(QString::fromLatin1(col)));
            p.setValue(QStringLiteral("PortataAria"), m->value(QStringLiteral("Portata aria")));
            double sup = 0;
            QString testoSup = shell::getCampoTesto(*m, QStringLiteral("Superficie"));
            try {
                sup = shell::valoreDecimale(testoSup);
            } catch (const dao::DaoError&) {
                sup = 0;
            }
            p.setValue(QStringLiteral("Superficie"), sup);
            p.setValue(QStringLiteral("FrecciaAria"), sel.iFrecciaAria());
            p.setValue(QStringLiteral("Disegno"), m->value(QStringLiteral("Disegno")));
        }
        p.update();
        return true;
    };
    return stampa::stampaRisultato(m_ctx, *this, g, c);
}

}  // namespace aeroevap
