#include "StepStampa.h"

#include "StampaReport.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/RigaOfferta.h"
#include "offers/forms/Offerta.h"
#include "offers/stampa/modStampa.h"
#include "platform/AppContext.h"
#include "shell/Formato.h"
#include "shell/Impostazioni.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Controls.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

#include <QTimer>

#include <cmath>
#include <optional>

namespace stampa {

namespace {

// The grid is hidden while the step moves its current column, and shown again on every way out.
class GrigliaNascosta {
public:
    explicit GrigliaNascosta(shell::Griglia& g) : m_g(g) { m_g.setVisible(false); }
    ~GrigliaNascosta() { mostra(); }
    void mostra() {
        m_g.setCol(0);
        m_g.setColSel(m_g.cols() - 1);
        m_g.setVisible(true);
    }

private:
    shell::Griglia& m_g;
};

// The window's report timer "Timer1", made at its first print: a one-shot timer whose event
// produces the report from the event loop, after the print handler has returned and the offer
// databases are closed. Arming it again before it fires restarts it (one report), and it dies with
// the window, so a window closed meanwhile produces nothing.
QTimer& timerReport(platform::AppContext& ctx, QWidget& finestra) {
    if (auto* t = finestra.findChild<QTimer*>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly)) return *t;
    auto* t = new QTimer(&finestra);
    t->setObjectName(QStringLiteral("Timer1"));
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, &finestra, [&ctx, w = &finestra] { stampaReport(ctx, w); });
    return *t;
}

}  // namespace

namespace {

// The steps of the print step; `griglia` is the window's result grid (none: a window without one,
// priced by `prezzoListino`).
bool eseguiStampa(platform::AppContext& ctx, QWidget& finestra, shell::Griglia* griglia,
                  const std::function<double()>& prezzoListino, const ConfigStampa& config) {
    bool armato = false;
    try {
        std::optional<platform::BusyGuard> occupato(std::in_place, ctx.ui.get());
        if (griglia && ctx.objSel) ctx.objSel->CurIndex = griglia->row();
        offers::OperazioneOfferte operazione(ctx);  // closed on every way out, also after a leave
        if (!operazione.aperta()) return false;

        offers::frmAccessori accessori(ctx, &finestra);
        offers::Offerta& offerta = offers::Offerta::istanza(ctx);
        {
            std::optional<GrigliaNascosta> nascosta;
            if (griglia) nascosta.emplace(*griglia);
            occupato.reset();
            const qint32 codice = offers::nuovoCodiceOfferta(ctx);
            offerta.impostaCodice(codice);
            offerta.impostaSconto(ctx.rsDefault ? shell::Impostazioni(*ctx.rsDefault).sconto() : 0.0f);
            if (!config.baseDopoOfferta && config.codiceBase) {
                accessori.modBase = config.codiceBase();
                accessori.Inizio();
            }
            // The unit with its accessories, summed to the cent.
            const double prezzo = prezzoListino();
            const shell::Importo totale = shell::Importo::daValore(prezzo) +
                                          shell::Importo::daValore(ctx.objAccessori ? ctx.objAccessori->getTotaleAccessori() : 0.0);
            offerta.impostaPrezzi(totale.valore(), config.prezzoProdotto ? config.prezzoProdotto(prezzo) : prezzo);
        }
        ctx.esportaWord = shell::esisteFile(ctx.programFile(QStringLiteral("Word.txt")));

        if (offerta.mostra() > offers::OffertaAbbandonata) {
            platform::BusyGuard occupatoScrittura(ctx.ui.get());
            offers::ARKOFF& a = offers::arkoff(ctx);
            const qint32 codice = a.codiceOfferta;
            const bool confermata = offers::confermaOfferta(ctx, config.tabellaPosizione, [&](offers::ScritturaOfferta& s) {
                if (config.baseDopoOfferta && config.codiceBase) {
                    accessori.modBase = config.codiceBase();
                    accessori.Inizio();
                }
                offers::DatiRigaOfferta riga;
                riga.selezione = config.selezione;
                riga.codDescr = config.codDescr;
                riga.fileReport = config.fileReport;
                riga.nf = config.nf;
                riga.accessori = ctx.objAccessori ? ctx.objAccessori->getAccessoriSelezionati() : QString();
                riga.modello = accessori.lbModelloText();
                riga.totaleListino = offerta.totaleListino();
                riga.totaleNetto = offerta.totaleNetto();
                riga.sconto = offerta.sconto();
                riga.prezziComeSalvati = config.prezziComeSalvati;
                offers::scriviRigaOfferta(ctx, s.offerta, riga, config.completaOfferta);
                return !config.scriviPosizione || config.scriviPosizione(s);
            });
            if (griglia) griglia->setCol(0);
            if (confermata) {
                offers::salvaCurOffer(ctx, a.numeroOfferta);
                if (preparaStampa(ctx, codice, config.codiceStampa, offerta.prezzoProdotto())) {
                    a.fileReport = ctx.dataFile(config.fileReport);
                    a.formulaSelezione = offers::formulaOfferta(codice);
                    if (!config.reportDalChiamante) timerReport(ctx, finestra).start(kRitardoReport);
                    armato = true;
                }
            }
        }
    } catch (const dao::DaoError& e) {
        // An archive found in use after the operation opened is named as in use, as at its opening;
        // any other fault of an archive is told in the user's language, naming it.
        if (e.code() == dao::ErrLocked)
            shell::mostraErroreArchivio(ctx, e);
        else
            mostraErroreStampa(ctx, MsgArchivio, shell::testoErroreArchivio(ctx, e));
        armato = false;
    }
    return armato;
}

}  // namespace

bool stampaRisultato(platform::AppContext& ctx, QWidget& finestra, shell::Griglia& grModelli, const ConfigStampa& config) {
    const bool armato = eseguiStampa(ctx, finestra, &grModelli, [&] {
        grModelli.setCol(config.colonnaPrezzo);
        // The cell's number whole, not cut to a single's seven digits; no number reads as 0.
        double prezzo = 0;
        return shell::valoreNumerico(shell::mainValue(&grModelli), &prezzo) && std::isfinite(prezzo) ? prezzo : 0.0;
    }, config);
    shell::selezionaRiga(grModelli, grModelli.row());
    return armato;
}

bool stampaPosizione(platform::AppContext& ctx, QWidget& finestra, double prezzoListino, const ConfigStampa& config) {
    return eseguiStampa(ctx, finestra, nullptr, [prezzoListino] { return prezzoListino; }, config);
}

}  // namespace stampa
