/*
 * Drives the dry-cooler result window. It takes a column layout built once, a model panel, and a
 * recalculation button placed in the button strip before the exit button. initDB opens the
 * catalogue, its drawing table and the price list a single time. initDati fills the panel with the
 * run's operating point and then shows the grid row. mostraModello fills the panel from the
 * catalogue row, the grid cells and the matching selection row. The offer and print hooks reuse
 * that state, and attivaRicalcolo opens a modal window on the model the panel names.
 */
#include "DatiDC.h"
#include "ui_PannelloDC.h"

#include "RicDC.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "drycooler/ArchivioDC.h"
#include "drycooler/OffertaDC.h"
#include "drycooler/PosizioneDC.h"
#include "drycooler/StatoRunDC.h"
#include "famiglia/ComposizioneRisultati.h"
#include "famiglia/forms/DisegnoModello.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/Arkoff.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/stampa/forms/StepStampa.h"
#include "platform/AppContext.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shell/forms/Finestre.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/TagBinding.h"

namespace drycooler {

const famiglia::ConfigurazioneRisultati& configurazioneDatiDC() {
    // A function-local static, so the configuration is composed on the first call and shared by
    // every window after that.
    static const famiglia::ConfigurazioneRisultati c = [] {
        const TipoOffertaDC& tipo = tipoOffertaDC(false);
        return famiglia::componiRisultati(
            {QStringLiteral("DatiDC"), QStringLiteral("Dati tecnici Dry-Coolers"), 0, 0, 17850, 4200},
            {{QStringLiteral("Modello"), QStringLiteral("d2"), 1650},
             {QStringLiteral("Potenza [kW]"), QStringLiteral("d28"), 1050},
             {QStringLiteral("Riserva [%]"), QStringLiteral("d7"), 900},
             {QStringLiteral("Lp [dB(A)]"), QStringLiteral("d29"), 900},
             {QStringLiteral("Lw [dB(A)]"), QStringLiteral("d30"), 900},
             {QStringLiteral("Perdita di carico [kPa]"), QStringLiteral("d31"), 1350},
             {QStringLiteral("Prezzo di listino"), QStringLiteral("d22"), 1500}},
            6, {QStringLiteral("d25"), QStringLiteral("d24"), QStringLiteral("d26"), QStringLiteral("d21")},
            // The position takes the panel's values as numbers from the run, not its tagged labels.
            {tipo.selezione, tipo.selezione, tipo.report, tipo.nf, tipo.selezione, QString::fromLatin1(kPosizioneDC),
             false});
    }();
    return c;
}

DatiDC::DatiDC(platform::AppContext& ctx, QWidget* form)
    : DatiModelli(ctx, configurazioneDatiDC(), form), pannello(std::make_unique<Ui::PannelloDC>()) {
    pannello->setupUi(pannelloModello());
    famiglia::stilePannello(pannello->SSPanel1);
    famiglia::stilePannello(pannello->SSPanel3);
    // The grid shows its columns whole, beside the panel.
    int colonne = 0;
    // The column widths are twips. The seven columns give 1650+1050+900+900+900+1350+1500 = 8250
    // twips, converted to pixels and widened by 24.
    for (const famiglia::TitoloColonna& t : configurazioneRisultati().colonne) colonne += t.larghezza;
    grModelli().setMinimumWidth(shell::Griglia::twipsToPixels(colonne) + 24);

    // The recalculation of the model shown, beside the exit in the button strip.
    auto* ricalcolo = new QToolButton(this);
    ricalcolo->setObjectName(QStringLiteral("cmdRicalcolo"));
    shell::immaginePulsante(ricalcolo, QStringLiteral(":/drycooler/ricalcolo.svg"), 0.8);
    shell::chiave(ricalcolo, QStringLiteral("d27"));
    ricalcolo->setFixedSize(36, 36);
    // The button borrows the exit button's style sheet, so both look alike.
    ricalcolo->setStyleSheet(pulsante("mEsci")->styleSheet());
    // If the strip's layout is not a QHBoxLayout, the button is never inserted and stays an
    // unplaced child of the window.
    if (auto* strip = qobject_cast<QHBoxLayout*>(findChild<QFrame*>(QStringLiteral("SSPanel2"))->layout()))
        strip->insertWidget(strip->indexOf(pulsante("mEsci")), ricalcolo);
    connect(ricalcolo, &QToolButton::clicked, this, &DatiDC::attivaRicalcolo);
    // The base's load step runs only once the panel and the extra button exist.
    caricaFinestra();
}

// Releases the window's own handles and the catalogue together.
DatiDC::~DatiDC() { chiudiDB(); }

void DatiDC::impostaIngressi(const IngressiSelezioneDC& ingressi) {
    m_ingressi = ingressi;
    pannello->Ref->setText(ingressi.nomeFluido);
}

QToolButton* DatiDC::pulsante(const char* nome) const {
    return findChild<QToolButton*>(QString::fromLatin1(nome));
}

void DatiDC::initDB() {
    // A run opens the window's archives before it hands its list over and again as the panel is
    // filled: they stay open from the first call.
    if (m_archivio.aperto()) return;
    // Any handles left from an earlier, incomplete opening are released before opening again.
    chiudiDB();
    apriDB_DC(m_ctx, m_archivio);
    m_rsDisegno = m_archivio.db.openTable(QStringLiteral("TDisegno"));
    m_rsDisegno->setIndex(QStringLiteral("PrimaryKey"));
    m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    m_rsListino = m_dbListino.openTable(QStringLiteral("Listino"));
    m_rsListino->setIndex(QStringLiteral("PrimaryKey"));
}

void DatiDC::chiudiDB() {
    // Each close sits in its own try, so one failing recordset does not keep the other, the
    // catalogue or the price list open.
    for (auto* rs : {m_rsDisegno.get(), m_rsListino.get()}) {
        try {
            if (rs) rs->close();
        } catch (...) {
        }
    }
    m_rsDisegno.reset();
    m_rsListino.reset();
    chiudiDB_DC(m_archivio);
    try {
        if (m_dbListino.isOpen()) m_dbListino.close();
    } catch (...) {
    }
}

void DatiDC::initDati(int riga) {
    // The operating point: the inputs of the run as kept in row 0 of AppDc, the request as rated.
    if (const auto& appDc = statoRunDC(m_ctx).rsAppDc) {
        dao::Recordset& rs = *appDc;
        // Row 0 holds the run's inputs. On no match the panel keeps whatever it showed.
        rs.seek(QStringLiteral("="), 0);
        if (!rs.noMatch()) shell::caricaForm(m_ctx, rs, pannelloModello());
    }
    if (m_ingressi) {
        const IngressiSelezioneDC& in = *m_ingressi;
        pannello->Ref->setText(in.nomeFluido);
        // A request of 25000 W becomes 25.0 kW and shows as "25.0".
        m_potenzaRichiesta = double(in.Q) / 1000.0;  // kW, a flow typed or not
        pannello->Pr->setText(shell::formatta(*m_potenzaRichiesta, QStringLiteral("0.0")));
        pannello->C_6->setText(shell::formatta(double(in.Qw), QStringLiteral("0.00")));
    }
    // The base then shows the row, which reaches mostraModello.
    DatiModelli::initDati(riga);
}

QString DatiDC::modelloGriglia() const { return getModelloDC(cella(grModelli().row(), 0), orizzontale()); }

QString DatiDC::codiceDisegno() const { return pannello->Disegno->text(); }

QString DatiDC::codiceDisegno(const dao::Recordset& modello, bool orizzontale) const {
    if (!m_rsDisegno) return {};
    // The drawing key is the model's BMP field plus "-H" for horizontal air flow or "-V" for
    // vertical.
    m_rsDisegno->seek(QStringLiteral("="), shell::getCampoTesto(modello, QStringLiteral("BMP")) +
                                                (orizzontale ? QStringLiteral("-H") : QStringLiteral("-V")));
    return m_rsDisegno->noMatch() ? QString() : shell::getCampoTesto(*m_rsDisegno, QStringLiteral("CodDisegno"));
}

void DatiDC::mostraModelloDC() { mostraModello(grModelli().row()); }

void DatiDC::mostraModello(int riga) {
    // A negative row means the grid has no current row, and nothing changes.
    if (riga < 0) return;
    const QString codice = cella(riga, 0);
    ArchivioDC& a = m_archivio;
    // A code missing from the catalogue leaves the panel as it was.
    if (!a.posizionaModello(codice)) return;
    shell::caricaForm(m_ctx, *a.rsDatiTec, pannelloModello());
    // Grid cells 2 to 5 hold the reserve, Lp, Lw and pressure drop of the row.
    pannello->C_1->setText(cella(riga, 2));
    pannello->lbLp->setText(cella(riga, 3));
    pannello->lbLw->setText(cella(riga, 4));
    pannello->C_3->setText(cella(riga, 5));
    // The fluid velocity and the reserve of the row's rating (the list is sorted as the grid).
    m_riserva.reset();
    if (m_ctx.objSel && riga < m_ctx.objSel->nSel) {
        // Moving CurIndex makes iv() and iRis() read this row. colonnePosizione later takes the
        // same index.
        m_ctx.objSel->CurIndex = riga;
        pannello->C_7->setText(shell::testoNumero(m_ctx.objSel->iv()));
        m_riserva = m_ctx.objSel->iRis();
    }
    pannello->lbModello->setText(getModelloDC(codice, orizzontale()));
    // Without the run's record, the label for no reverberation shows.
    const bool riv = m_ingressi && m_ingressi->riverbero != 0;
    pannello->Riv_1->setVisible(riv);
    pannello->Riv_0->setVisible(!riv);
    mostraDisegno(shell::getCampoTesto(*a.rsDatiTec, QStringLiteral("BMP")) +
                  (orizzontale() ? QStringLiteral("-H") : QStringLiteral("-V")));
}

void DatiDC::mostraDisegno(const QString& bmp) {
    // The text and picture are cleared before the lookup, so a miss leaves both empty.
    pannello->Disegno->clear();
    OLE1().setDisegno({});
    if (!m_rsDisegno) return;
    m_rsDisegno->seek(QStringLiteral("="), bmp);
    if (m_rsDisegno->noMatch()) return;  // no drawing for the model: the area stays white
    pannello->Disegno->setText(shell::getCampoTesto(*m_rsDisegno, QStringLiteral("CodDisegno")));
    OLE1().setDisegno(m_rsDisegno->value(QStringLiteral("Disegno")).toByteArray());
}

// The code is taken from the selection's current row, which mostraModello set.
QString DatiDC::baseAccessori() const { return getModelloDC(m_ctx.objSel->iSiglaCompleta(), orizzontale()); }


std::optional<famiglia::ColonnePosizione> DatiDC::colonnePosizione(const offers::ScritturaOfferta& s) {
    if (!m_ingressi || !m_ctx.objSel) return std::nullopt;  // no run: nothing to offer
    ModelloOffertoDC offerto;
    // When the grid's model is not in the catalogue, the offer has no catalogue row and falls back
    // to the drawing code the panel shows.
    if (m_archivio.posizionaModello(cella(grModelli().row(), 0))) {
        offerto.catalogo = &m_archivio;
        offerto.disegno = codiceDisegno(*m_archivio.rsDatiTec, orizzontale());
    } else {
        offerto.disegno = codiceDisegno();
    }
    // The row chosen as the run rated it; the model as the offer names it (accessory letters
    // included).
    const shell::RigaSelezione& riga = m_ctx.objSel->rigaN(m_ctx.objSel->CurIndex);
    return posizioneRisultatoDC(m_ctx, *m_ingressi, riga, s.offerta.value(QStringLiteral("Modello")).toString(),
                                offerto);
}

bool DatiDC::scriviTabelleOfferta(offers::ScritturaOfferta& s) {
    // Always true: writing the description raises no refusal here.
    scriviDescrDC(m_ctx, s.db, s.codice);
    return true;
}

void DatiDC::adattaStampa(stampa::ConfigStampa& c) {
    // The description kind is read when the print completes the offer, not when the hook is set.
    c.completaOfferta = [](dao::Recordset& o) { o.setValue(QStringLiteral("NFDescr"), tipoOffertaDC(false).nfDescr); };
}

void DatiDC::accessoriScelti(offers::frmAccessori& dialogo) {
    dialogo.Inizio();  // the choice as the dialog left it
    pannello->lbModello->setText(dialogo.lbModelloText());
}

void DatiDC::caricaPosizione(const dao::Recordset& pos) {
    shell::caricaForm(m_ctx, pos, pannelloModello());
    // Null or invalid columns give no value instead of 0, so the getters report none for positions
    // stored without them.
    auto numero = [&](const char* colonna) -> std::optional<double> {
        const QVariant v = pos.value(QLatin1String(colonna));
        if (v.isNull() || !v.isValid()) return std::nullopt;
        return double(shell::getCampoNumero(pos, QLatin1String(colonna)));
    };
    m_potenzaRichiesta = numero("PotDC");
    m_riserva = numero("RisDC");
}

void DatiDC::attivaRicalcolo() {
    shell::Griglia& g = grModelli();
    // With no rows or no run's record there is nothing to recalculate.
    if (g.rows() == 0 || !m_ingressi) return;
    const int riga = g.row();
    {
        // The busy state lasts only for the catalogue lookup. The early return inside the block
        // also ends it.
        platform::BusyGuard occupato(m_ctx.ui.get());
        // The model is sought by the panel's text, which may include accessory letters added by
        // accessoriScelti.
        if (!m_archivio.posizionaModello(pannello->lbModello->text())) return;
    }
    RicDC finestra(m_ctx, this, *m_ingressi);
    // The pointer refers to the window on the stack, so it is cleared as soon as exec returns.
    m_ricalcolo = &finestra;
    finestra.riempi(true);
    finestra.exec();
    m_ricalcolo = nullptr;
    // The modal window may have moved the grid, so the row is selected again.
    shell::selezionaRiga(g, riga);
}

}  // namespace drycooler
