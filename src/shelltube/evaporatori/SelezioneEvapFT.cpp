/*
 * Turns the evaporator form's boxes into rating conditions, runs one of two rating variants and
 * writes every arrangement the rating hands back into the shared selection list, then sorts that
 * list. calcola empties the list first, opens a single read transaction on the archive and passes
 * the rating a callback that forwards each arrangement to a ScrittoreRigheEvapFT. The writer takes
 * its row number from the list's current count. It adds accessory prices and codes, stores the
 * numbers rounded the way the grid shows them, and converts the price with the context's exchange
 * rate. colonneEvapFT maps the eight grid columns onto the stored fields.
 */
#include "SelezioneEvapFT.h"

#include "properties/clsFreon.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

#include <QLocale>

#include <cmath>

namespace shelltube::evaporatori {

namespace {

// A number as its display pattern with `decimali` digits shows it, read back.
float comeMostrato(float v, int decimali) { return QString::number(double(v), 'f', decimali).toFloat(); }

}  // namespace

ScrittoreRigheEvapFT::ScrittoreRigheEvapFT(platform::AppContext& ctx, shell::clsSel& sel, const QString& serie,
                                           float Qrichiesta)
    : ScrittoreRigheEvapFT(ctx, sel, leggiPrezziSerie(ctx, serie), Qrichiesta) {}

ScrittoreRigheEvapFT::ScrittoreRigheEvapFT(platform::AppContext& ctx, shell::clsSel& sel,
                                           const QHash<QString, float>& prezzi, float Qrichiesta)
    : m_ctx(ctx), m_sel(sel), m_Qrichiesta(Qrichiesta), m_prezzi(prezzi) {}

bool ScrittoreRigheEvapFT::scrivi(const ArrangiamentoEvapFT& a) {
    const int riga = m_sel.nSel;
    // A full list makes the writer return false and write nothing.
    if (riga >= shell::clsSel::kRighe) return false;  // the list is full: further rows are not kept
    QString codici;
    float prezzo = a.prezzo;
    // Letter "S" gives an empty suffix, so the code ends in a space. "I" or "R" stays as the
    // suffix.
    const QString lettera = a.lettera == QLatin1String("S") ? QString() : a.lettera;
    QString sigla = a.serie + QLatin1Char(' ') + a.modello + QLatin1Char(' ') + lettera;
    // At Te of -10 or below, the series-and-model low-temperature price must exist, or the
    // arrangement is rejected. When it exists, its price is added, "E-TL;" joins the codes and "
    // L" ends the full code.
    if (bassaTemperatura(a.Te)) {
        const auto it = m_prezzi.constFind(QStringLiteral("E-TL|E-") + a.serie + a.modello + QStringLiteral("-TL"));
        if (it == m_prezzi.constEnd()) return false;  // no low-temperature construction listed
        prezzo += *it;
        codici += QStringLiteral("E-TL;");
        sigla += QStringLiteral(" L");
    }
    // Unlike the low-temperature price, a missing pitch price counts as 0 and never rejects the
    // row.
    if (lettera == QLatin1String("I") || lettera == QLatin1String("R")) {
        const QString cod = lettera == QLatin1String("I") ? QStringLiteral("E-INT") : QStringLiteral("E-RID");
        prezzo += m_prezzi.value(cod + QLatin1Char('|') + a.modello, 0.0f);
        codici += cod + QLatin1Char(';');
    }
    m_sel.CurIndex = riga;
    m_sel.oSerie(a.serie);
    m_sel.oModello(a.modello);
    m_sel.oSiglaCompleta(sigla);
    m_sel.oPasso(qint16(QStringLiteral("SIR").indexOf(a.lettera) + 1));
    // Rounding goes through text, so the stored value equals the shown one: 123.6 at 0 decimals
    // reads back as 124.
    m_sel.oQt(comeMostrato(a.Q, 0));
    // Margin example: capacity 110 against a required 100 gives (110-100)/100*100 = 10, written as
    // "10.0" in the locale's notation. With no required capacity the margin is "-".
    m_sel.oMarg(m_Qrichiesta > 0 ? QLocale().toString((a.Q - m_Qrichiesta) / m_Qrichiesta * 100, 'f', 1)
                                 : QStringLiteral("-"));
    m_sel.oTw2(comeMostrato(a.quarta, 1));
    m_sel.oDpw(comeMostrato(a.dpw, 0));
    m_sel.oMf(comeMostrato(a.Mf, 0));
    m_sel.oDpf(comeMostrato(a.dpf, 2));
    // The price is converted by the exchange rate, passed to formattaPrezzo, and then rounded to a
    // whole number before it is stored.
    float listino = float(double(prezzo) * m_ctx.cambio);
    shell::formattaPrezzo(m_ctx, listino);
    m_sel.oListino(float(std::round(double(listino))));
    m_sel.PutSelVel(riga, a.vi, a.vu, a.via, a.vua, a.v);
    // The codes are the accessories joined with ";", for example "E-TL;E-INT;".
    m_sel.PutSel(a.serie, a.modello, codici);
    return true;
}

CondizioniEvapFT SelezioneEvapFT::condizioni(const CaselleEvapFT& d) {
    CondizioniEvapFT in;
    in.refrigerante = d.refrigerante;
    in.Tc = d.Tc;
    in.sottoraffreddamento = d.sottoraffreddamento;
    in.fluido = d.fluido;
    in.Tw1 = d.Tw1;
    in.Te = d.Te;
    in.dTsurr = d.dTsurr;
    m_freon.setFreon(d.refrigerante);
    // The refrigerant is set on the shared clsFreon first, so the enthalpy difference uses that
    // refrigerant's tables. The result is divided by 4.186.
    in.dh = float(double(m_freon.get_DHEvap(d.Te, d.dTsurr, d.Tc, d.sottoraffreddamento)) / 4.186);
    const float Q = d.Qrichiesta;
    in.Qt = Q;
    // Window example: Q=100 and margine=10 give QtMin 90 and QtMax 110. Q=0 gives a window of 0 to
    // 0.
    in.QtMin = Q - Q * 10 / 100;
    in.QtMax = d.margine * Q / 100 + Q;
    in.fCorrKI = m_archivio.fCorrKI(d.codiceRefrigerante);
    in.setti = d.setti;
    in.circuiti = d.circuiti;
    in.Rf = d.Rf;
    in.modelli = d.modelli;
    in.serie = d.serie;
    if (d.uscitaData) {
        in.Tw2 = d.Tw2;
    } else {
        // Without an outlet temperature, Tw2 becomes Tw1-5 and the typed flow is multiplied by
        // 1000.
        in.Tw2 = d.Tw1 - 5;
        in.portata = d.portata * 1000;
    }
    return in;
}

EsitoEvapFT SelezioneEvapFT::calcola(const CaselleEvapFT& d) {
    // The list must be emptied first, because the writer numbers rows from its current count.
    m_sel.ClearSel();
    EsitoEvapFT esito;
    // The models are sought one by one: in one read of the archive, not one each.
    const dao::ReadTransaction lettura(m_archivio.db());
    CondizioniEvapFT in = condizioni(d);
    EvaporatoriFT rating(m_ctx, m_archivio, m_freon);
    ScrittoreRigheEvapFT scrittore(m_ctx, m_sel, m_archivio.prezziSerie(d.serie), d.Qrichiesta);
    const auto scrivi = [&](const ArrangiamentoEvapFT& a) { return scrittore.scrivi(a); };
    if (d.uscitaData) {
        esito.righe = rating.calcoloEvapFT_Tw(in, scrivi);
        // The derived flow is divided by 1000 back to the box's unit. Above 0, the form writes it
        // into the flow box.
        esito.portataDerivata = rating.portataDerivata() / 1000;
        // The variant that ran decides what column 3 holds: flows only when the outlet
        // temperature was given without a capacity.
        esito.colonnaTw2 = esito.portataDerivata > 0;
    } else {
        esito.righe = rating.calcoloEvapFT_Qw(in, scrivi);
        esito.colonnaTw2 = true;
    }
    // Sorting happens only after every row is written.
    m_sel.ordinaVettore();
    return esito;
}

const famiglia::ColonneGriglia& colonneEvapFT() {
    using shell::clsSel;
    static const famiglia::ColonneGriglia colonne = {
        famiglia::colonnaTesto(&clsSel::iSiglaCompleta), famiglia::colonnaDecimale(&clsSel::iQt),
        famiglia::colonnaTesto(&clsSel::iMarg),          famiglia::colonnaDecimale(&clsSel::iTw2),
        famiglia::colonnaDecimale(&clsSel::iDpw),        famiglia::colonnaDecimale(&clsSel::iMf),
        famiglia::colonnaDecimale(&clsSel::iDpf),        famiglia::colonnaListino()};
    return colonne;
}

}  // namespace shelltube::evaporatori
