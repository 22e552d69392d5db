/*
 * Result window of the condenser and desuperheater selections. The constructor builds the model
 * panel, keeps the tags of the two connection cells and leaves out one of them. impostaIngressi
 * stores the run's record, which the other methods read. mostraModello points the shared selection
 * list at a grid row, finds its catalogue row by series and model and loads the panel. It then
 * shows "-" in empty cells and loads the drawing from TDisegno, a table opened once and closed in
 * the destructor. The print and offer hooks choose the report kind, the list price and the row's
 * rated values.
 */
#include "DatiCFT.h"
#include "ui_PannelloCFT.h"

#include <QLabel>

#include "famiglia/forms/DisegnoModello.h"
#include "offers/Arkoff.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/Letture.h"
#include "shelltube/comune/RisultatiFT.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TagBinding.h"

namespace shelltube::condensatori {

namespace {

// An empty or zero value of the panel shows "-".
void trattino(QLabel* l) {
    // Only the panel's data cells pass through here.
    const QString t = l->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) l->setText(QStringLiteral("-"));
}

// The model text without its sea-water suffix "/M", and whether it had one.
QString senzaMare(const QString& modello, bool* mare) {
    *mare = modello.endsWith(QLatin1Char('M'));
    // The last two characters, "/M", are dropped: "P H/M" becomes "P H".
    return *mare ? modello.left(modello.size() - 2) : modello;
}

}  // namespace

// Built once: title and window size, nine columns with their keys and widths, then the button and
// print keys.
const famiglia::ConfigurazioneRisultati& configurazioneDatiCFT() {
    static const famiglia::ConfigurazioneRisultati c = famiglia::componiRisultati(
        {QStringLiteral("DatiCFT"), QStringLiteral("CONDENSATORI A FASCIO TUBIERO"), 0, 0, 17400, 4950},
        {{QStringLiteral("Modello"), QStringLiteral("d0"), 1800},
         {QStringLiteral("Resa [kW]"), QStringLiteral("d1"), 900},
         {QStringLiteral("Marg. [%]"), QStringLiteral("d2"), 800},
         {QStringLiteral("Uscita acqua [°C]"), QStringLiteral("d3"), 1100},
         {QStringLiteral("Portata acqua [m³/h]"), QStringLiteral("d20"), 1250},
         {QStringLiteral("Dp acqua [kPa]"), QStringLiteral("d4"), 1000},
         {QStringLiteral("Vel. acqua [m/s]"), QStringLiteral("d6"), 1000},
         {QStringLiteral("Refr. [kg/h]"), QStringLiteral("d5"), 1100},
         {QStringLiteral("Listino"), QStringLiteral("d7"), 1200}},
        8, comune::kPulsantiFT,
        {QStringLiteral("CFT"), QStringLiteral("CFT"), QStringLiteral("7_FTcnd.rpt"),
         QStringLiteral("STAMPA_DATIFTcnd"), QStringLiteral("CFT"), QStringLiteral("posCondensatoriFT")});
    return c;
}

DatiCFT::DatiCFT(platform::AppContext& ctx, QWidget* form)
    : DatiModelli(ctx, configurazioneDatiCFT(), form), pannello(std::make_unique<Ui::PannelloCFT>()) {
    pannello->setupUi(pannelloModello());
    pannello->layDim->setRowStretch(pannello->layDim->rowCount(), 1);  // the letters stay at the top
    // Cells 18 and 19 are the connection cells of the two pass options. Their tags are saved
    // before escludiAttacco clears one of them.
    for (int i = 0; i < 2; ++i) m_tagAttacchi[i] = shell::tagOf(cella(18 + i));
    // Until a run's record arrives, pass option 0 is shown.
    escludiAttacco(0);
    caricaFinestra();
    // The condensers' caption is kept so that a later condenser run can restore it after a
    // desuperheater run.
    m_titolo = windowTitle();
}

void DatiCFT::escludiAttacco(int posPassi) {
    // The connections of the pass option not chosen are neither shown nor saved.
    for (int i = 0; i < 2; ++i) shell::setTag(cella(18 + i), m_tagAttacchi[i]);
    // Option 0 leaves out cell 19, any other option leaves out cell 18.
    QLabel* esclusa = posPassi != 0 ? cella(18) : cella(19);
    shell::setTag(esclusa, QString());
    esclusa->setText(QStringLiteral("-"));
}

void DatiCFT::impostaIngressi(const IngressiCFT& ingressi) {
    m_ingressi = ingressi;
    escludiAttacco(ingressi.posPassi);
    setWindowTitle(ingressi.desurriscaldatore ? pannello->lblTitoloDES->text() : m_titolo);
}

DatiCFT::~DatiCFT() {
    // Errors while closing are swallowed, so the destructor never throws.
    if (m_rsDisegni) {
        try {
            m_rsDisegni->close();
        } catch (...) {
        }
    }
}

QLabel* DatiCFT::cella(int indice) const {
    return pannelloModello()->findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(indice));
}

bool DatiCFT::haDisegno() const { return OLE1().haDisegno(); }

void DatiCFT::mostraModello(int riga) {
    // Without the archive the run rated from, the panel keeps what it shows.
    if (!m_ingressi.archivio) return;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = riga;
    // The catalogue model: the model text up to its first blank.
    QString modello = sel.iModello();
    // "ABC 12" is looked up as "ABC".
    if (modello.contains(QLatin1Char(' '))) modello = modello.section(QLatin1Char(' '), 0, 0).trimmed();
    if (modello.isEmpty()) return;
    CondensatoriFT& ft = *m_ingressi.archivio;
    dao::Recordset& rs = ft.rsCondensatori();
    rs.seek(QStringLiteral("="), QVariantList{sel.iSerie(), modello});
    if (rs.noMatch()) return;
    // The drawing key is read from the catalogue row before the panel is loaded from it.
    const QString chiaveDisegno = shell::getCampoTesto(rs, QStringLiteral("DisegnoCond"));
    shell::caricaForm(m_ctx, rs, pannelloModello());
    if (m_ingressi.desurriscaldatore) {
        // A desuperheater's gas inlet and outlet: the size for the row's refrigerant flow.
        const QString misura = getDiametroAttacchiDES(double(sel.iMf()), m_ingressi.densitaGas);
        cella(20)->setText(misura);
        cella(24)->setText(misura);
    }
    // This runs after the desuperheater's sizes are written, so those cells keep them unless they
    // are empty or zero.
    for (QLabel* l : pannelloModello()->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("txtFT_"))) trattino(l);
    try {
        // The drawing table is opened for the first row shown and reused afterwards.
        if (!m_rsDisegni) {
            m_rsDisegni = ft.db().openTable(QStringLiteral("TDisegno"));
            m_rsDisegni->setIndex(QStringLiteral("PrimaryKey"));
        }
        m_rsDisegni->seek(QStringLiteral("="), chiaveDisegno);
        // A key missing from the table clears the drawing.
        OLE1().setDisegno(m_rsDisegni->noMatch() ? QByteArray()
                                                 : m_rsDisegni->value(QStringLiteral("Disegno")).toByteArray());
    } catch (const dao::DaoError&) {
        OLE1().setDisegno(QByteArray());
    }
    // The list is pointed at the shown row again before returning.
    sel.CurIndex = riga;
}

QString DatiCFT::selezioneRiga(const QString& modello) {
    bool mare = false;
    // "P H/M" is stripped to "P H" and gives "DFT"; "X/M" gives "CFTM".
    if (senzaMare(modello, &mare).endsWith(QLatin1Char('H'))) return QStringLiteral("DFT");
    return mare ? QStringLiteral("CFTM") : QStringLiteral("CFT");
}

QString DatiCFT::chiaveListino(const QString& modello, const QString& modelloStd) {
    // A desuperheater ("P H", "P H/M") is priced under its own "D-" rows, its sea-water version
    // too (not under the condenser's "M" row).
    bool mare = false;
    const QString prefisso =
        senzaMare(modello, &mare).endsWith(QLatin1Char('H')) ? QStringLiteral("D-") : QString();
    // Model "P H/M" with standard model "S" gives "D-SM"; a plain condenser "S/M" gives "SM".
    return prefisso + modelloStd + (mare ? QStringLiteral("M") : QString());
}

void DatiCFT::adattaStampa(stampa::ConfigStampa& c) {
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = grModelli().row();
    // The selection, description and print code all take the row's kind.
    c.selezione = c.codDescr = c.codiceStampa = selezioneRiga(sel.iModello());
    // The product's price is the price list's, under the row's own key.
    c.prezzoProdotto = [this](double prezzoCella) {
        if (!m_ingressi.archivio) return prezzoCella;
        const shell::clsSel& s = *m_ctx.objSel;
        dao::Recordset& listino = m_ingressi.archivio->listino();
        listino.seek(QStringLiteral("="), chiaveListino(s.iModello(), s.iModelloSTD()));
        // With no archive or no price-list row, the price printed in the cell stays.
        if (listino.noMatch()) return prezzoCella;
        // Converted and rounded as the row writer does.
        float p = float(double(shell::getCampoNumero(listino, QStringLiteral("Prezzo"))) * m_ctx.cambio);
        shell::formattaPrezzo(m_ctx, p);
        return double(p);
    };
}

std::optional<famiglia::ColonnePosizione> DatiCFT::colonnePosizione(const offers::ScritturaOfferta&) {
    // The chosen row's numbers as the rating wrote them, not the grid's texts read back.
    shell::clsSel& sel = *m_ctx.objSel;
    // The grid's current row decides which rated values the offer stores.
    sel.CurIndex = grModelli().row();
    return valoriPosizioneCFT(m_ingressi, sel.rigaN(sel.CurIndex));
}

}  // namespace shelltube::condensatori
