/*
 * Implements the shared base of the condenser and desuperheater input forms. It reads the shared
 * controls into a run's inputs, fills the series, pass and model lists from the archive, and hands
 * each run to the family run machinery together with the record for the result window. Controls
 * are found by object name through c<>, so each design must provide every name used here. The
 * archive m_ft is shared state: leggiPassi writes its pass count and nuovaSelezione its calling
 * form before any rating reads them. apriFormCondensatoriFT keeps the archive open for the form's
 * whole life by tying it to a SessioneCondensatori.
 */
#include "FormCondensatoriFT.h"
#include "SessioneCondensatori.h"

#include "DatiCFT.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <tuple>

#include "famiglia/Corsa.h"
#include "famiglia/forms/Caselle.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "famiglia/forms/Riapertura.h"

#include "properties/Interpolazioni.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"

// Registers the condensatori_forms resource so its ":/" paths resolve. Q_INIT_RESOURCE cannot be
// used inside a namespace, so it sits in a file-scope function.
static void initCondensatoriFormsResources() { Q_INIT_RESOURCE(condensatori_forms); }

namespace shelltube::condensatori {

FormCondensatoriFT::FormCondensatoriFT(platform::AppContext& ctx, CondensatoriFT& ft, QWidget* parent)
    : FormSelezione(ctx, parent, "DatiCFT"), m_ft(ft) {
    initCondensatoriFormsResources();
}

int FormCondensatoriFT::posPassi() const {
    const auto* passi = c<QComboBox>("cmbPassi");
    // Gives -1 both when the combo is missing and when it is empty, because an empty QComboBox
    // reports currentIndex -1.
    return passi ? passi->currentIndex() : -1;
}

QStringList FormCondensatoriFT::modelliScelti() const { return famiglia::modelliScelti(c<QListWidget>("lstModelli")); }

void FormCondensatoriFT::preparaControlli() {
    // A fixed-size dialog that shows only the title bar and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    c<QWidget>("cboSetti")->hide();
    for (const char* nome : {"txtIAFT", "txtUAFT", "txtPAFT", "txtTC", "txtFSporc"})
        famiglia::selezionaTestoAlFuoco(c<QLineEdit>(nome));
    auto* portata = c<QLineEdit>("txtPAFT");
    auto* uscita = c<QLineEdit>("txtUAFT");
    // Each of the two boxes empties the other while the user types in it. leggiComuni then tells
    // which one was given from which text is non-empty.
    famiglia::svuotaDigitando(portata, {uscita}, puntoInVirgola());
    famiglia::svuotaDigitando(uscita, {portata}, puntoInVirgola());
    // The temperatures are needed by every rating; an outlet left empty chooses the typed flow,
    // both empty each model's nominal flow. The desuperheater opens with no fouling (empty: none).
    using shell::Grandezza;
    // Short aliases that keep the table below readable: R rejects an empty box, A accepts one.
    constexpr auto R = famiglia::Vuota::Rifiutata;
    constexpr auto A = famiglia::Vuota::Ammessa;
    // Each row gives a box name, the quantity used to check typed numbers, and whether the box may
    // stay empty.
    for (auto [nome, g, vuota] : {std::tuple<const char*, Grandezza, famiglia::Vuota>{"txtTC", Grandezza::Temperatura, R},
                                  {"txtTSurr", Grandezza::Temperatura, R},
                                  {"txtIAFT", Grandezza::Temperatura, R},
                                  {"txtUAFT", Grandezza::Temperatura, A},
                                  {"txtPAFT", Grandezza::Portata, A},
                                  {"txtFSporc", Grandezza::Sporcamento, A}})
        famiglia::dichiaraGrandezza(c<QWidget>(nome), g, vuota);
    // What an offer stores to come back as it was made, in any language: the fluid by its code,
    // the outlet and flow as typed (the print step writes the rated ones in their columns).
    shell::dichiaraChiave(c<QWidget>("cboFluido"), QStringLiteral("FluidoCod"),
                          [this](const QString& t) { return properties::forms::codiceFluido(m_ctx, t); });
    shell::dichiaraDigitato(uscita, QStringLiteral("twoutDig"));
    shell::dichiaraDigitato(portata, QStringLiteral("qwDig"));
    // Both buttons go through the virtual Tasti_Click, so each derived form decides what calculate
    // and exit do.
    connect(c<QToolButton>("Tasti_0"), &QToolButton::clicked, this, [this] { Tasti_Click(0); });
    connect(c<QToolButton>("Tasti_1"), &QToolButton::clicked, this, [this] { Tasti_Click(1); });
}

void FormCondensatoriFT::elencaModelli(int codAllung) {
    auto* lista = c<QListWidget>("lstModelli");
    QStringList modelli;
    // The current items go to caricaModelliCondFT through the pointer. Whatever it leaves in
    // `modelli` replaces the list.
    for (int i = 0; i < lista->count(); ++i) modelli << lista->item(i)->text();
    m_ft.caricaModelliCondFT(&modelli, c<QComboBox>("cmbSerie")->currentText(), posPassi(), codAllung);
    lista->clear();
    lista->addItems(modelli);
    // Every listed model starts selected, so a run rates all of them unless the user deselects
    // some.
    lista->selectAll();
}

void FormCondensatoriFT::ripristinaPassi(const dao::Recordset& posizione, int codAllung) {
    auto* passi = c<QComboBox>("cmbPassi");
    QStringList modelli;
    // The archive is asked with pass position 0 only for the series type it returns, which
    // rebuilds the pass list. The models it returns are discarded here.
    riempiPassi(passi, m_ft.caricaModelliCondFT(&modelli, c<QComboBox>("cmbSerie")->currentText(), 0, codAllung));
    // Falls back to position 0 when the stored text is not in the list. For example, a stored "4"
    // against the list "1", "2" selects "1".
    const int pos = passi->findText(shell::getCampoTesto(posizione, QStringLiteral("NPassi")).trimmed());
    passi->setCurrentIndex(pos >= 0 ? pos : 0);
    // Reads the pass count and lists the models explicitly, so the archive matches the restored
    // choice whatever the form's handlers did while m_caricamento was set.
    leggiPassi(passi);
    elencaModelli(codAllung);
}

void FormCondensatoriFT::leggiComuni(InputComuneFT& in) const {
    in.refrigerante = c<QComboBox>("cboRefFT")->currentText();
    in.Tc = valore("txtTC");
    in.margine = valore("cboMargineFT");
    in.fluido = short(c<QComboBox>("cboFluido")->currentIndex());
    // Presence is judged on the trimmed text, not on the value, so a box holding "0" still counts
    // as given.
    in.conUscita = !c<QLineEdit>("txtUAFT")->text().trimmed().isEmpty();
    in.portata = valore("txtPAFT");
    in.conPortata = !c<QLineEdit>("txtPAFT")->text().trimmed().isEmpty();
    in.Rf = double(valore("txtFSporc"));
    in.modelli = modelliScelti();
    in.serie = c<QComboBox>("cmbSerie")->currentText();
    in.posPassi = posPassi();
}

// Built after a run's rows, so virtuals such as senzaRichiesta already reflect the run just made.
IngressiCFT FormCondensatoriFT::ingressiRisultati() const {
    IngressiCFT r;
    r.desurriscaldatore = desurriscaldatore();
    r.posPassi = posPassi();
    r.codAllung = codAllung();
    r.conRichiesta = !senzaRichiesta();
    r.densitaGas = m_densitaGas;
    // Points at the form's archive, which the SessioneCondensatori in apriFormCondensatoriFT owns.
    r.archivio = &m_ft;
    return r;
}

void FormCondensatoriFT::riempiListe(QComboBox* refrigeranti, QComboBox* fluidi, QComboBox* margine) {
    refrigeranti->clear();
    int scelto = 0;
    // caricaRefrigerantiCondFT reports the position to choose through `scelto`. Each item keeps
    // the refrigerant code as its data.
    for (const RefrigeranteFT& r : m_ft.caricaRefrigerantiCondFT(&scelto)) refrigeranti->addItem(r.nome, r.codice);
    // Only applied when the archive gave refrigerants; otherwise the combo stays empty at -1.
    if (refrigeranti->count() > 0) refrigeranti->setCurrentIndex(scelto);
    fluidi->clear();
    properties::forms::caricaFluidi(m_ctx, *fluidi);
    margine->setCurrentIndex(1);
    fluidi->setCurrentIndex(0);
}

void FormCondensatoriFT::riempiSerie(QComboBox* serie, const QString& prefisso) {
    const QStringList s = m_ft.serie(prefisso);
    // When the archive has no series with this prefix, the design's own items stay untouched.
    if (s.isEmpty()) return;
    const QSignalBlocker blocco(serie);
    serie->clear();
    serie->addItems(s);
    // Left at -1 with signals blocked. The caller's next setCurrentIndex(0) is then a real change
    // and fires the series handler.
    serie->setCurrentIndex(-1);
}

void FormCondensatoriFT::riempiPassi(QComboBox* passi, int tipo) {
    // Signals are blocked so that clearing and refilling run no pass handler. Callers that want
    // the handler set -1 and then 0 afterwards.
    const QSignalBlocker blocco(passi);
    passi->clear();
    if (tipo == 0)
        passi->addItems({QStringLiteral("1"), QStringLiteral("2")});
    else
        passi->addItems({QStringLiteral("2"), QStringLiteral("4")});
}

void FormCondensatoriFT::leggiPassi(const QComboBox* passi) {
    // The list's text is read as a number and rounded to an integer, so "4" gives a pass count of
    // 4.
    m_ft.nPassi = qint16(shell::interoArrotondato(double(shell::valoreControllo(passi))));
}

shell::clsSel& FormCondensatoriFT::nuovaSelezione() {
    // Each run starts from an empty shared selection that names this form as the one that
    // calculated.
    m_ft.formChiamante = objectName();
    shell::clsSel& sel = famiglia::selezioneCondivisa(m_ctx);
    sel.ClearSel();
    return sel;
}

void FormCondensatoriFT::corsaCondensatori(const QComboBox* passi, const QString& nessuno,
                                           const std::function<void(shell::clsSel&)>& righe) {
    famiglia::CorsaForm corsa;
    corsa.colonne = colonneCondFT();
    // The order matters. The pass count is read first so the rating sees it, and the record is
    // built last so it carries what `righe` set during the rating.
    corsa.righe = [&](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
        leggiPassi(passi);
        righe(c.selezione());
        return famiglia::IngressiCorsa::di(ingressiRisultati());  // goes with the list
    };
    // Runs only when the rating listed no model; `nessuno` is the message shown.
    corsa.nessuna = [&] {
        shell::mostraMessaggio(m_ctx, nessuno, {platform::vbExclamation | platform::vbOKOnly, QString(), {}, true});
    };
    eseguiCorsa(corsa);
}

// --- entry and re-opening ----------------------------------------------------------------------

void apriFormCondensatoriFT(platform::AppContext& ctx,
                            const std::function<std::unique_ptr<FormCondensatoriFT>(CondensatoriFT&)>& crea,
                            qint32 numero, bool mostra) {
    // Catches archive errors raised while opening the session or the fluid data, building the
    // form, or reopening a stored offer.
    try {
        SessioneCondensatori sessione(ctx);
        // Declared after the session, so the form is destroyed first and the archive closes only
        // after nothing refers to it.
        std::unique_ptr<FormCondensatoriFT> form = crea(sessione.ft());
        // With an offer number, the stored position is loaded through caricaPosizione and shown
        // only when `mostra` is set. Without a number and without `mostra`, nothing is shown.
        if (numero > 0)
            famiglia::riapriPosizione(ctx, {numero, mostra, form->parentWidget()}, *form,
                                      QStringLiteral("posCondensatoriFT"),
                                      [&](QDialog&, dao::Recordset& pos) { form->caricaPosizione(pos); });
        else if (mostra)
            form->exec();
    } catch (const dao::DaoError& e) {
        shell::mostraErroreArchivio(ctx, e);
    }
}

}  // namespace shelltube::condensatori
