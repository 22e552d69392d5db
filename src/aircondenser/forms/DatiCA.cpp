#include "DatiCA.h"

#include "Intestazioni.h"
#include "inCND.h"
#include "ui_DatiCA.h"

#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSvgRenderer>

namespace condassiali {

namespace {

QString cella(const shell::Griglia& g, int r, int c)
{
    const QTableWidgetItem* it = g.item(r, c);
    return it ? it->text() : QString();
}

void scrivi(shell::Griglia& g, int r, int c, const QString& t)
{
    g.setRow(r);
    g.setCol(c);
    g.setText(t);
}

float numeroTesto(const QString& t)
{
    double v = 0;
    shell::leggiNumero(t, &v);
    return float(v);
}

// The stored drawing (SVG or any picture Qt reads) rendered on white into `size`, proportions kept.
QPixmap disegno(const QByteArray& dati, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QSvgRenderer svg(dati);
    QSizeF s;
    QImage bitmap;
    if (svg.isValid()) {
        s = svg.defaultSize();
    } else if (bitmap.loadFromData(dati)) {
        s = bitmap.size();
    } else {
        return QPixmap();
    }
    const double scala = std::min(size.width() / s.width(), size.height() / s.height());
    const QSizeF d = s * scala;
    const QRectF dove((size.width() - d.width()) / 2, (size.height() - d.height()) / 2, d.width(), d.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (svg.isValid())
        svg.render(&p, dove);
    else
        p.drawImage(dove, bitmap);
    return QPixmap::fromImage(img);
}

// A connection size, or none (Null) for a circuit above every collector size.
QVariant diametro(float d)
{
    return d > 0 ? QVariant(d) : QVariant();
}

}  // namespace

QString selezioneTipo(int tipo)
{
    static const char* codici[] = {"CA", "CAE", "CAD", "CAT", "CAM"};
    return QString::fromLatin1(codici[std::clamp(tipo, 0, 4)]);
}

DatiCA::DatiCA(platform::AppContext& ctx, CondAssiali& motore, inCND& form, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_motore(motore), m_form(form), ui(std::make_unique<Ui::DatiCA>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    ui->grRis->setCols(6);
    ui->Grid2->setCols(9);
    const int larghezze[6] = {1500, 1300, 1000, 1100, 1100, 1300};
    for (int c = 0; c < 6; ++c) {
        ui->grRis->setColWidth(c, larghezze[c]);
        if (c > 0) ui->grRis->setColAlignment(c, shell::Griglia::Centro);
    }
    const int larghezze2[9] = {450, 1500, 700, 1000, 1000, 1000, 1000, 800, 800};
    for (int c = 0; c < 9; ++c) ui->Grid2->setColWidth(c, larghezze2[c]);
    try {
        if (m_ctx.rsTestiVideo) shell::traduciForm(m_ctx, m_ctx.lingua, this);
    } catch (const dao::DaoError&) {
    }
    intestazioni(*ui->grRis, *this, QStringLiteral("Titolo"), 6);
    intestazioni(*ui->Grid2, *this, QStringLiteral("Label5"), 9);
    m_ctx.objAccessori = std::make_shared<offers::ClsAccessori>(m_ctx);
    connect(ui->grRis, &QTableWidget::cellClicked, this, [this](int r, int) {
        ui->grRis->setRow(r);
        mostraDatiModello();
        if (m_ctx.objSel) m_ctx.objSel->CurIndex = r;
        shell::selezionaRiga(*ui->grRis, r);
    });
    connect(ui->SC, &QScrollBar::valueChanged, this, [this](int v) {
        ui->PNC_0->setVisible(v == 0);
        ui->PNC_1->setVisible(v != 0);
    });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { StampaDatiCA(); });
    connect(ui->cmdCopia, &QPushButton::clicked, this, [this] { copia(); });
    connect(ui->cmdAccessori, &QPushButton::clicked, this, [this] {
        if (!m_ctx.objSel || ui->grRis->rows() == 0) return;
        m_ctx.objSel->CurIndex = ui->grRis->row();
        offers::frmAccessori dlg(m_ctx, this);
        dlg.modBase = ui->Mod->text();
        dlg.Inizio();
        dlg.exec();
        dlg.Inizio();
        ui->lbModello->setText(dlg.lbModelloText());
    });
    connect(ui->mEsci, &QPushButton::clicked, this, &QDialog::hide);
}

DatiCA::~DatiCA()
{
    m_ctx.objAccessori.reset();
}

shell::Griglia& DatiCA::grRis()
{
    return *ui->grRis;
}

shell::Griglia& DatiCA::grid2()
{
    return *ui->Grid2;
}

QString DatiCA::testo(const QString& controllo) const
{
    const QWidget* w = shell::findControl(this, controllo);
    const QVariant v = w ? shell::mainValue(w) : QVariant();
    return v.toString();
}

void DatiCA::mostraRisultati(const IngressoCA& in, const EsitoSelezione& esito)
{
    m_ingresso = in;
    m_esito = esito;
    ui->TCR->setText(shell::formatta(esito.tcm, QStringLiteral("0.0")));
    ui->Pr->setText(shell::formatta(esito.Q / 1000.0f, QStringLiteral("0.0")));
    ui->Ta->setText(shell::formatta(in.tAria, QStringLiteral("0.0")));
    ui->Alt->setText(shell::testoNumero(in.altitudine));
    ui->Margine->setText(shell::testoNumero(in.margine));
    ui->M->setText(shell::testoNumero(in.distanza));
    ui->LSMAx->setText(shell::testoNumero(in.limiteSonoro + in.tolleranza));
    ui->Inst->setText(in.orizzontale ? QStringLiteral("-1") : QStringLiteral("0"));
    ui->Riverbero->setText(in.riverbero ? QStringLiteral("1") : QStringLiteral("0"));
    ui->Ref->setText(esito.refrigerante);
    shell::clsSel& sel = *m_ctx.objSel;
    shell::Griglia& g = *ui->grRis;
    g.setRows(sel.nSel);
    for (int i = 0; i < sel.nSel; ++i) {
        sel.CurIndex = i;
        scrivi(g, i, 0, sel.iSiglaCompleta());
        scrivi(g, i, 1, shell::formatta(sel.iPotenza(), QStringLiteral("0.0")));
        scrivi(g, i, 2, shell::testoNumero(sel.iRis()));
        scrivi(g, i, 3, shell::testoNumero(sel.iLp()));
        scrivi(g, i, 4, shell::testoNumero(sel.iLw()));
        scrivi(g, i, 5, shell::testoNumero(sel.iListino()));
    }
    sel.CurIndex = 0;
    g.setRow(0);
    g.setCol(0);
    ui->SC->setValue(0);
    mostraDatiModello();
    shell::selezionaRiga(g, 0);
}

void DatiCA::mostraDatiModello()
{
    shell::Griglia& g = *ui->grRis;
    if (g.rows() == 0) return;
    const int r = std::clamp(g.row(), 0, g.rows() - 1);
    int nCirc = 0;
    while (nCirc < kMaxCircuiti && !m_motore.circuitiCA[nCirc].Compressore.isEmpty()) ++nCirc;
    ui->Label6->setText(QString::number(nCirc));
    auto modello = m_motore.db().openTable(QStringLiteral("DatiTec"));
    modello->setIndex(QStringLiteral("PrimaryKey"));
    modello->seek(QStringLiteral("="), cella(g, r, 0));
    if (modello->noMatch()) return;
    shell::caricaForm(m_ctx, *modello, this);
    m_tipoModello = static_cast<int>(numeroCampo(*modello, QStringLiteral("Tipo")));

    // Unit values: the effective capacity and the condensing temperature the unit settles at.
    const float qEff = numeroTesto(cella(g, r, 1));
    ui->Pe->setText(cella(g, r, 1));
    ui->TCE->setText(shell::formatta(tcEffettiva(m_esito.tcm, m_ingresso.tAria, m_esito.Q / 1000.0f, qEff),
                                     QStringLiteral("0.0")));
    ui->lbLp->setText(cella(g, r, 3));
    ui->lbLw->setText(cella(g, r, 4));
    ui->Riv_1->setVisible(m_ingresso.riverbero);
    ui->Riv_0->setVisible(!m_ingresso.riverbero);
    if (m_ctx.rsDistanza) {
        const float c = getCorrezioneSonora(*m_ctx.rsDistanza, *modello, m_ingresso.riverbero ? 1 : 0,
                                            m_ingresso.distanza, m_ingresso.orizzontale);
        ui->d_1->setText(shell::formatta(numeroCampo(*modello, QStringLiteral("LS")) + c, QStringLiteral("0")));
    }

    // Installation and drawing.
    const QString suffisso = m_ingresso.orizzontale ? QStringLiteral("H") : QStringLiteral("V");
    const QString mod = modello->value(QStringLiteral("Mod")).toString();
    auto disegni = m_motore.db().openTable(QStringLiteral("TDisegno"));
    disegni->setIndex(QStringLiteral("PrimaryKey"));
    disegni->seek(QStringLiteral("="), modello->value(QStringLiteral("BMP")).toString() + QLatin1Char('-') + suffisso);
    m_disegno = disegni->noMatch() ? QByteArray() : disegni->value(QStringLiteral("Disegno")).toByteArray();
    ui->Disegno->setText(disegni->noMatch() ? QString() : disegni->value(QStringLiteral("CodDisegno")).toString());
    ui->OLE1->setPixmap(disegno(m_disegno, ui->OLE1->size().expandedTo(QSize(300, 170))));
    ui->lbModello->setText(mod + QLatin1Char(' ') + suffisso);
    ui->Mod->setText(mod + QLatin1Char(' ') + suffisso);

    // Several circuits: each circuit's share on this model.
    const bool multi = !m_motore.circuitiCA[1].Refrigerante.isEmpty();
    ui->SC->setEnabled(multi);
    shell::Griglia& g2 = *ui->Grid2;
    shell::pulisciGriglia(g2);
    if (multi) {
        const auto circuiti = m_motore.risultatiCircuiti(qEff, m_esito.Q / 1000.0f, m_ingresso.tAria);
        g2.setRows(int(circuiti.size()));
        for (int i = 0; i < int(circuiti.size()); ++i) {
            const RisultatoCircuito& x = circuiti[i];
            scrivi(g2, i, 0, QString::number(i + 1));
            scrivi(g2, i, 1, x.compressore);
            scrivi(g2, i, 2, x.refrigerante);
            scrivi(g2, i, 3, shell::formatta(x.tc, QStringLiteral("0.0")));
            scrivi(g2, i, 4, shell::formatta(x.qcEffKW, QStringLiteral("0.0")));
            scrivi(g2, i, 5, shell::formatta(x.tcEff, QStringLiteral("0.0")));
            float qc = x.qcKW;  // shown in the price format; the value itself stays unrounded
            scrivi(g2, i, 6, m_ctx.rsDefault ? shell::formattaPrezzo(m_ctx, qc) : shell::testoNumero(qc));
            scrivi(g2, i, 7, x.diametri ? shell::testoNumero(x.de) : QString());
            scrivi(g2, i, 8, x.diametri ? shell::testoNumero(x.du) : QString());
        }
        ui->Ref->setText(QStringLiteral("-"));
        ui->d_9->setText(QStringLiteral("-"));
        ui->d_10->setText(QStringLiteral("-"));
    } else {
        ui->Ref->setText(m_esito.refrigerante);
        m_motore.risultatiCircuiti(qEff, m_esito.Q / 1000.0f, m_ingresso.tAria);
    }
    g.setCol(0);
}

void DatiCA::copia()
{
    shell::copiaGriglia(*ui->grRis, ui->grRis->cols() - 1);
}

bool DatiCA::completaPosizione(dao::Database& db, dao::Recordset& pos, qint32 codice)
{
    if (!shell::salvaForm(m_ctx, pos, this)) return false;
    pos.edit();
    pos.setValue(QStringLiteral("Disegno"), ui->Disegno->text().isEmpty() ? QVariant() : QVariant(ui->Disegno->text()));
    pos.setValue(QStringLiteral("instCA"), m_ingresso.orizzontale);
    // Type code of the data sheet: certified units "1", high efficiency and double pack "0",
    // low noise and single phase "2".
    static const char* tipi[] = {"1", "0", "0", "2", "2"};
    pos.setValue(QStringLiteral("Tipo"), QString::fromLatin1(tipi[std::clamp(m_tipoModello, 0, 4)]));
    pos.setValue(QStringLiteral("TCCA"), numeroTesto(ui->TCE->text()));
    pos.update();
    // The circuits of the unit as the buffer holds them for the model shown; a stale row of a
    // reused number is replaced.
    db.execute(QStringLiteral("delete from CircuitiCNDAria where Offerta=?"), {codice});
    int n = 1;
    for (const RigaBuffer& b : m_motore.leggiBuffer()) {
        db.execute(QStringLiteral("insert into CircuitiCNDAria (Offerta, NCircuito, Compressore, Refrigerante, TCond, "
                                  "TSurr, PCond, PEvap, TEvap, TCompr, QcEff, TcEff, de, du) "
                                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {codice, n++, b.circuito.compressore, b.circuito.refrigerante, b.circuito.tc, b.circuito.ts,
                    b.circuito.qcKW * 1000.0f, b.circuito.qeKW * 1000.0f, b.circuito.te, b.tCompr, b.qcEff, b.tcEff,
                    diametro(b.de), diametro(b.du)});
    }
    return true;
}

bool DatiCA::StampaDatiCA()
{
    if (ui->grRis->rows() == 0) return false;
    mostraDatiModello();  // the buffer holds the circuits on the model printed
    stampa::ConfigStampa c;
    c.tabellaPosizione = QStringLiteral("posCNDAssiali");
    c.colonnaPrezzo = 5;
    c.selezione = selezioneTipo(m_tipoModello);
    c.codDescr = c.selezione;
    c.fileReport = QStringLiteral("7_CA.rpt");
    c.nf = QStringLiteral("STAMPA_DATICA");
    c.codiceStampa = c.selezione;
    c.codiceBase = [this] { return ui->Mod->text(); };
    c.formIngresso = &m_form;
    c.completaPosizione = [this](offers::ScritturaOfferta& s) { return completaPosizione(s.db, s.posizione, s.codice); };
    c.completaOfferta = [](dao::Recordset& o) { o.setValue(QStringLiteral("NFDescr"), QStringLiteral("STAMPADESCR")); };
    return stampa::stampaRisultato(m_ctx, *this, *ui->grRis, c);
}

}  // namespace condassiali
