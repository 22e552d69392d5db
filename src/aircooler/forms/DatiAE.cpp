/*
 * Shows the models a unit-air-cooler run found, built on DatiModelli with one shared column
 * configuration. Choosing a grid row fills the model panel and the series label from the model's
 * catalogue row. Before printing, it checks that the model has a price list entry. It then builds
 * the offer position's columns through colonnePosizioneAE. The model archive and the price list
 * are opened lazily by initDB and closed in the destructor, and everything that depends on the run
 * returns early while m_ingressi is empty.
 */
#include "DatiAE.h"

#include "ui_PannelloAE.h"

#include "aircooler/PosizioneAE.h"
#include "famiglia/ComposizioneRisultati.h"
#include "famiglia/forms/DisegnoModello.h"
#include "offers/Arkoff.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"

#include <algorithm>
#include <QLabel>
#include <QToolButton>

namespace aircooler {

namespace {

// The boxes of the model panel and the columns they show.
struct CasellaModello {
    // Number n of the panel label txtFT_n; {6, "de"} puts the de column into txtFT_6.
    int indice;
    const char* colonna;
};
constexpr CasellaModello kCaselle[] = {{6, "de"}, {5, "du"}, {3, "Volume"}, {7, "Peso1"}, {2, "Peso2"}};

// The window; its three offer kinds differ only in the description code, which the print step
// takes from the run's catalogue (adattaStampa).
const famiglia::ConfigurazioneRisultati& configurazione() {
    // Built once on first use, so every window shares the same configuration object.
    static const famiglia::ConfigurazioneRisultati c = famiglia::componiRisultati(
        {QStringLiteral("DatiAE"), QStringLiteral("Dati tecnici aeroevaporatori"), 13800, 8490, 13575, 3900},
        {{QStringLiteral("Modello"), QStringLiteral("d0"), 1950},
         {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 1125},
         {QStringLiteral(" Margine [%]"), QStringLiteral("d2"), 1275},
         {QStringLiteral("Ma [m³/h] "), QStringLiteral("d3"), 1275},
         {QStringLiteral("Sup. [m²]"), QStringLiteral("d4"), 1125},
         {QStringLiteral("Freccia Aria [m]"), QStringLiteral("d5"), 1575},
         {QStringLiteral("Listino"), QStringLiteral("d6"), 1275}},
        6, {QStringLiteral("d15"), QStringLiteral("d14"), QStringLiteral("d16"), QStringLiteral("d17")},
        {QStringLiteral("AE"), QStringLiteral("AE"), QStringLiteral("7_AE.rpt"), QStringLiteral("STAMPA_DATIAE"),
         QStringLiteral("AE"), QStringLiteral("posAeroevaporatori")});
    return c;
}

// A stop-icon box with the given text, used here for archive errors.
void messaggio(platform::AppContext& ctx, const QString& testo) {
    shell::mostraTesto(ctx, testo, {platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "), {}, true});
}

}  // namespace

DatiAE::DatiAE(platform::AppContext& ctx, QWidget* form)
    : DatiModelli(ctx, configurazione(), form), m_pannello(std::make_unique<Ui::PannelloAE>()) {
    // Registers the resources before setupUi builds the panel.
    initRisorse();
    m_pannello->setupUi(pannelloModello());
    for (QFrame* f : {m_pannello->fraAttacchi, m_pannello->fraVolume, m_pannello->fraPeso}) famiglia::stilePannello(f);
    // The series code in the drawing's lower left corner.
    m_lbModello = new QLabel(&OLE1());
    m_lbModello->setObjectName(QStringLiteral("lbModello"));
    m_lbModello->setStyleSheet(QStringLiteral("color: #1d4f91; font-weight: bold; background: transparent;"));
    caricaFinestra();
}

DatiAE::~DatiAE() { chiudiDB(); }

void DatiAE::initDB() {
    // Opens each archive only when closed, so stampaPossibile and colonnePosizione can call it
    // repeatedly and reuse one connection.
    if (!m_dbAE.isOpen()) m_dbAE = m_ctx.openArchive(QStringLiteral("AeroEvaporatori2000.mdb"));
    if (!m_dbListino.isOpen()) m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
}

void DatiAE::chiudiDB() {
    if (m_dbListino.isOpen()) m_dbListino.close();
    if (m_dbAE.isOpen()) m_dbAE.close();
}

QString DatiAE::casella(int i) const {
    const auto* l = findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(i));
    return l ? l->text() : QString();
}

QString DatiAE::lbModello() const { return m_lbModello->text(); }

void DatiAE::mostraModello(int riga) {
    // Until initDB has opened the model archive, no row fills the panel.
    if (!m_ctx.objSel || !m_dbAE.isOpen()) return;
    shell::clsSel& sel = *m_ctx.objSel;
    // Makes iSerie and iModello read row riga of the selection.
    sel.CurIndex = riga;
    const QString serie = sel.iSerie(), modello = sel.iModello();
    try {
        auto rs = rigaModelloAE(m_dbAE, serie, modello);
        // A model missing from the catalogue leaves the panel showing the previous model.
        if (rs->eof()) return;
        for (const auto& c : kCaselle) {
            // A volume or weight of 0 shows "-".
            const QString t = shell::getCampoTesto(*rs, QString::fromLatin1(c.colonna));
            if (auto* l = findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(c.indice))) l->setText(t == QLatin1String("0") ? QStringLiteral("-") : t);
        }
        m_lbModello->setText(serie);
        m_lbModello->adjustSize();
        // Bottom left with a 4-pixel margin. A drawing 200 high and a label 20 high give y = 176;
        // a short drawing clamps y to 4.
        m_lbModello->move(6, std::max(4, OLE1().height() - m_lbModello->height() - 4));
        m_lbModello->raise();
        // A model without a drawing code keeps the drawing on screen.
        const QString codice = shell::getCampoTesto(*rs, QStringLiteral("Disegno"));
        // m_codiceDisegno skips reloading the drawing already shown. A code with no TDisegno row
        // clears the drawing.
        if (!codice.isEmpty() && codice != m_codiceDisegno) {
            auto d = m_dbAE.openQuery(QStringLiteral("select Disegno from TDisegno where Codice = ?"), {codice});
            OLE1().setDisegno(d->eof() ? QByteArray() : d->value(0).toByteArray());
            m_codiceDisegno = codice;
        }
    } catch (const dao::DaoError& e) {
        messaggio(m_ctx, shell::testoErroreArchivio(m_ctx, e));
    }
}

QString DatiAE::baseAccessori() const { return m_ctx.objSel->iSiglaCompleta(); }

bool DatiAE::stampaPossibile() {
    shell::Griglia& g = grModelli();
    if (!m_ingressi) return false;
    shell::clsSel& sel = *m_ctx.objSel;
    // The price is checked for the grid's current row, the one the position will be written from.
    sel.CurIndex = g.row();
    // One price for one model: the offer is priced on the row the selection priced it by; without
    // it no offer is made.
    try {
        initDB();
        // The product code is "A-" followed by series and model; series S and model 10 give
        // "A-S10".
        auto p = m_dbListino.openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto = ?"),
                                       {QStringLiteral("A-") + sel.iSerie() + sel.iModello()});
        // A missing row and a Null price both refuse the print, with the model's full code in the
        // message.
        if (p->eof() || p->value(0).isNull()) {
            shell::mostraMessaggio(m_ctx, QStringLiteral("AEPREZZO"),
                                   {platform::vbCritical | platform::vbOKOnly, QStringLiteral(" "),
                                    QLatin1Char(' ') + sel.iSiglaCompleta(), true});
            return false;
        }
    } catch (const dao::DaoError& e) {
        messaggio(m_ctx, shell::testoErroreArchivio(m_ctx, e));
        return false;
    }
    return true;
}

void DatiAE::adattaStampa(stampa::ConfigStampa& c) {
    // Without run inputs, or with a catalogue position that catalogo() does not know, the print
    // configuration is left as it was.
    if (const Catalogo* cat = m_ingressi ? catalogo(m_ingressi->catalogo) : nullptr) {
        c.codDescr = cat->codDescr;
        c.codiceStampa = cat->codDescr;
    }
}

std::optional<famiglia::ColonnePosizione> DatiAE::colonnePosizione(const offers::ScritturaOfferta&) {
    if (!m_ingressi) return std::nullopt;
    shell::clsSel& sel = *m_ctx.objSel;
    // The same row stampaPossibile checked.
    sel.CurIndex = grModelli().row();
    initDB();
    const auto modello = rigaModelloAE(m_dbAE, sel.iSerie(), sel.iModello());
    // A model absent from the catalogue passes null, so its data-sheet columns are omitted.
    return colonnePosizioneAE(*m_ingressi, sel, modello->eof() ? nullptr : modello.get());
}

}  // namespace aircooler
