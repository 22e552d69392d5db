#include "DatiCA.h"

#include "AiutiCA.h"
#include "ui_PannelloCA.h"

#include "aircondenser/CondAssiali.h"
#include "aircondenser/OffertaCA.h"
#include "aircondenser/PosizioneCA.h"
#include "famiglia/ComposizioneRisultati.h"
#include "famiglia/forms/DisegnoModello.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/TagBinding.h"

#include <QLayout>
#include <QScrollBar>
#include <QToolButton>

namespace aircondenser {

namespace {

float numeroTesto(const QString& t)
{
    double v = 0;
    shell::leggiNumero(t, &v);
    return float(v);
}

}  // namespace

const famiglia::ConfigurazioneRisultati& configurazioneDatiCA()
{
    // The kind by model type is set for each print (adattaStampa). The position takes the panel's
    // values as numbers from the run, not the panel's tagged labels.
    static const famiglia::ConfigurazioneRisultati c = famiglia::componiRisultati(
        {QString::fromLatin1(kFinestraRisultati), QStringLiteral("CONDENSATORI ASSIALI - RISULTATI"), 0, 0, 6600, 2700},
        {{QStringLiteral("Modello"), QStringLiteral("d28"), 1500},
         {QStringLiteral("Potenza [kW]"), QStringLiteral("d38"), 1300},
         {QStringLiteral("Ris [%]"), QStringLiteral("d34"), 1000},
         {QStringLiteral("Lp [dB(A)]"), QStringLiteral("d35"), 1100},
         {QStringLiteral("Lw [dB(A)]"), QStringLiteral("d36"), 1100},
         {QStringLiteral("Listino"), QStringLiteral("d29"), 1300}},
        5, {QStringLiteral("d31"), QStringLiteral("d30"), QStringLiteral("d32"), QStringLiteral("d33")},
        {QStringLiteral("CA"), QStringLiteral("CA"), QStringLiteral("7_CA.rpt"), QStringLiteral("STAMPA_DATICA"),
         QStringLiteral("CA"), QStringLiteral("posCNDAssiali"), false});
    return c;
}

DatiCA::DatiCA(platform::AppContext& ctx, QWidget* form)
    : DatiModelli(ctx, configurazioneDatiCA(), form), pannello(std::make_unique<Ui::PannelloCA>())
{
    pannello->setupUi(pannelloModello());
    // The grid as wide as its columns (and the scroll bar) beside the panel.
    int larghezza = 0;
    for (const famiglia::TitoloColonna& t : configurazioneDatiCA().colonne) larghezza += t.larghezza;
    grModelli().setMinimumWidth(shell::Griglia::twipsToPixels(larghezza) + 24);
    for (int c = 1; c < grModelli().cols(); ++c) grModelli().setColAlignment(c, shell::Griglia::Centro);
    shell::Griglia& g2 = *pannello->Grid2;
    g2.setCols(9);
    // The refrigerant column takes the widest refrigerant name ("R404A", "R410A") whole.
    const int larghezze[9] = {450, 1400, 780, 900, 900, 900, 900, 700, 700};
    for (int c = 0; c < 9; ++c) g2.setColWidth(c, larghezze[c]);
    // The scroll bar turns between the unit panel and the circuit panel.
    connect(pannello->SC, &QScrollBar::valueChanged, this, [this](int v) {
        pannello->PNC_0->setVisible(v == 0);
        pannello->PNC_1->setVisible(v != 0);
    });
    caricaFinestra();
    // The family's accessory rows carry the series as "CA-" & series ("CL" is a shell-and-tube
    // series too).
    if (accessori()) accessori()->impostaPrefissoSerie(QStringLiteral("CA-"));
    // The circuit grid's headers in the window's language, then every column in sight.
    intestazioni(g2, *this, QStringLiteral("Label5"), 9);
    // Every compressor name of the language whole (two words on two lines).
    if (m_ctx.rsCompressori) compressoriInteri(g2, 1, tipiCompressore(*m_ctx.rsCompressori, m_ctx.lingua));
    int larghezza2 = 0;
    for (int c = 0; c < g2.cols(); ++c) larghezza2 += g2.colWidth(c);
    g2.setMinimumWidth(shell::Griglia::twipsToPixels(larghezza2) + 24);
    // The unit panel and the circuit panel share one place, as wide as the circuit panel.
    pannello->PNC_0->setMinimumWidth(pannello->PNC_1->sizeHint().width());
    // The window's fixed size again, from the layouts as they are now.
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();  // no size kept from before
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    setFixedSize(layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize()));
}

DatiCA::~DatiCA() = default;

void DatiCA::impostaIngressi(const IngressiCA& ingressi)
{
    m_ingressi = ingressi;
    m_circuiti = ingressi.buffer;
}

void DatiCA::initDB()
{
    m_modelli.reset(), m_disegni.reset(), m_collettori.reset();
    m_archivio = m_ctx.openArchive(QStringLiteral("CNDAssiali2000.mdb"));
    for (auto [tabella, nome] : {std::pair{&m_modelli, "DatiTec"}, {&m_disegni, "TDisegno"}, {&m_collettori, "Collettori"}}) {
        *tabella = m_archivio.openTable(QLatin1String(nome));
        (*tabella)->setIndex(QStringLiteral("PrimaryKey"));
    }
}

shell::Griglia& DatiCA::grid2()
{
    return *pannello->Grid2;
}

QString DatiCA::testo(const QString& controllo) const
{
    const QWidget* w = shell::findControl(this, controllo);
    const QVariant v = w ? shell::mainValue(w) : QVariant();
    return v.toString();
}

void DatiCA::mostraModello(int r)
{
    if (!m_ingressi || !m_modelli) return;
    const IngressiCA& in = *m_ingressi;
    const IngressoCA& rq = in.richiesta;
    if (m_ctx.objSel) m_ctx.objSel->CurIndex = r;
    Ui::PannelloCA& ui = *pannello;

    // The request as the run read it.
    ui.TCR->setText(shell::formatta(in.tcRichiesta, QStringLiteral("0.0")));
    ui.Pr->setText(shell::formatta(in.potenzaRichiesta, QStringLiteral("0.0")));
    ui.Ta->setText(shell::formatta(rq.tAria, QStringLiteral("0.0")));
    ui.Alt->setText(shell::testoNumero(rq.altitudine));
    ui.Margine->setText(shell::testoNumero(rq.margine));
    ui.M->setText(shell::testoNumero(rq.distanza));
    ui.LSMAx->setText(shell::testoNumero(rq.limiteSonoro + rq.tolleranza));
    ui.Inst->setText(rq.orizzontale ? QStringLiteral("-1") : QStringLiteral("0"));
    ui.Riverbero->setText(rq.riverbero ? QStringLiteral("1") : QStringLiteral("0"));
    ui.Label6->setText(QString::number(numeroCircuiti(in)));

    dao::Recordset* modello = m_modelli.get();
    modello->seek(QStringLiteral("="), cella(r, 0));
    if (modello->noMatch()) return;
    shell::caricaForm(m_ctx, *modello, this);
    m_codiceModello = cella(r, 0);
    m_tipoModello = static_cast<int>(numeroCampo(*modello, QStringLiteral("Tipo")));

    // The chosen row as the run rated it; the unit's condensing temperature on it.
    if (m_ctx.objSel && r < m_ctx.objSel->nSel)
        m_riga = {m_ctx.objSel->iPotenza(), m_ctx.objSel->iLp(), m_ctx.objSel->iLw()};
    else
        m_riga = {numeroTesto(cella(r, 1)), numeroTesto(cella(r, 3)), numeroTesto(cella(r, 4))};
    ui.Pe->setText(cella(r, 1));
    ui.TCE->setText(shell::formatta(tcEffettivaCA(in, m_riga), QStringLiteral("0.0")));
    ui.lbLp->setText(cella(r, 3));
    ui.lbLw->setText(cella(r, 4));
    ui.Riv_1->setVisible(rq.riverbero);
    ui.Riv_0->setVisible(!rq.riverbero);
    if (in.termineDistanza) ui.d_1->setText(shell::formatta(lpDistanzaCA(in, *modello), QStringLiteral("0")));

    // Installation and drawing.
    dao::Recordset* disegni = m_disegni.get();
    disegni->seek(QStringLiteral("="), chiaveDisegnoCA(in, *modello));
    OLE1().setDisegno(disegni->noMatch() ? QByteArray() : disegni->value(QStringLiteral("Disegno")).toByteArray());
    m_mod = codiceInstallatoCA(in, *modello);
    m_disegno = disegni->noMatch() ? QString() : disegni->value(QStringLiteral("CodDisegno")).toString();
    ui.Disegno->setText(m_disegno);
    ui.lbModello->setText(m_mod);
    ui.Mod->setText(m_mod);

    // Several circuits: each circuit's share on this model (kept for the offer as well).
    const bool multi = piuCircuiti(in);
    ui.SC->setEnabled(multi);
    shell::Griglia& g2 = *ui.Grid2;
    shell::pulisciGriglia(g2);
    const auto circuiti = risultatiCircuiti(in.circuiti, m_riga.potenza, in.potenzaRichiesta, rq.tAria, *m_collettori, &m_circuiti);
    if (multi) {
        g2.setRows(int(circuiti.size()));
        for (int i = 0; i < int(circuiti.size()); ++i) {
            const RisultatoCircuito& x = circuiti[i];
            scriviCella(g2, i, 0, QString::number(i + 1));
            scriviCella(g2, i, 1, x.compressore);
            scriviCella(g2, i, 2, x.refrigerante);
            scriviCella(g2, i, 3, shell::formatta(x.tc, QStringLiteral("0.0")));
            scriviCella(g2, i, 4, shell::formatta(x.qcEffKW, QStringLiteral("0.0")));
            scriviCella(g2, i, 5, shell::formatta(x.tcEff, QStringLiteral("0.0")));
            float qc = x.qcKW;  // shown in the price format; the value itself stays unrounded
            scriviCella(g2, i, 6, m_ctx.rsDefault ? shell::formattaPrezzo(m_ctx, qc) : shell::testoNumero(qc));
            scriviCella(g2, i, 7, x.diametri ? shell::testoNumero(x.de) : QString());
            scriviCella(g2, i, 8, x.diametri ? shell::testoNumero(x.du) : QString());
        }
        ui.Ref->setText(QStringLiteral("-"));
        ui.d_9->setText(QStringLiteral("-"));
        ui.d_10->setText(QStringLiteral("-"));
    } else {
        ui.Ref->setText(in.refrigerante);
    }
    grModelli().setCol(0);
}

QString DatiCA::baseAccessori() const
{
    return m_mod;
}

void DatiCA::adattaStampa(stampa::ConfigStampa& c)
{
    c.selezione = c.codDescr = c.codiceStampa = selezioneTipo(m_tipoModello);
    c.completaOfferta = [](dao::Recordset& o) { o.setValue(QStringLiteral("NFDescr"), QStringLiteral("STAMPADESCR")); };
}

std::optional<famiglia::ColonnePosizione> DatiCA::colonnePosizione(const offers::ScritturaOfferta& s)
{
    // The panel's values from the run's record, the chosen row and the catalogue row, not from
    // the panel's rounded texts (the window's tagged controls are not stored).
    if (!m_ingressi || !m_modelli) return std::nullopt;
    m_modelli->seek(QStringLiteral("="), m_codiceModello);
    if (m_modelli->noMatch()) return std::nullopt;
    return colonnePosizioneCA(*m_ingressi, m_riga, *m_modelli, m_disegno,
                              s.offerta.value(QStringLiteral("Modello")).toString());
}

bool DatiCA::scriviTabelleOfferta(offers::ScritturaOfferta& s)
{
    // A stale row of a reused number is replaced.
    scriviCircuitiCA(s.db, s.codice, m_circuiti);
    return true;
}

void DatiCA::accessoriScelti(offers::frmAccessori& dialogo)
{
    dialogo.Inizio();  // the choice as the dialog left it
    pannello->lbModello->setText(dialogo.lbModelloText());
}

}  // namespace aircondenser
