// The axial-condenser engine, selection run: the models of the ticked types rated with the
// circuits of the table, sound limit first, then the capacity window; priced models only.
#include "CondAssiali.h"
#include "StatoRunCA.h"

#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

#include <cmath>
#include <optional>

namespace aircondenser {

EsitoSelezione CondAssiali::selezioneCondensatori(float ta, float m, float u, float altitudine,
                                                  const std::array<bool, 5>& tipi, bool orizzontale, float distanza,
                                                  int riverbero, float limite, famiglia::CorsaSelezione* corsaForm)
{
    (void)ta;
    (void)altitudine;
    EsitoSelezione esito;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.nSel = 0;

    QStringList segnaposti;
    QVariantList tipiScelti;
    for (int k = 0; k < 5; ++k)
        if (tipi[k]) {
            segnaposti << QStringLiteral("?");
            tipiScelti << k;
        }
    if (tipiScelti.isEmpty()) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }

    // Circuits of the unit: total heat, heat-weighted temperatures, weighted factor.
    double Q = 0, tcQ = 0, tsQ = 0, KQ = 0;
    for (int i = 0; i < kMaxCircuiti && circuitiCA[i].PCond > 0; ++i) {
        const CircuitoCA& c = circuitiCA[i];
        Q += c.PCond;
        tcQ += double(c.PCond) * c.TCond;
        tsQ += double(c.PCond) * c.TSurr;
        KQ += double(c.KCorr) * c.PCond;
    }
    esito.refrigerante = circuitiCA[0].Refrigerante;
    if (Q <= 0) {
        esito.messaggio = MsgNessunCircuito;
        return esito;
    }
    esito.Q = float(Q);
    esito.tcm = float(tcQ / Q);
    esito.tsm = float(tsQ / Q);
    if (!(KQ > 0)) {
        // A circuit with no factor (outside the tables, or unknown names) cannot be rated.
        esito.messaggio = MsgFuoriTabelle;
        return esito;
    }

    auto modelli = m_db.openQuery(
        QStringLiteral("SELECT * FROM DatiTec WHERE Tipo IN (%1)").arg(segnaposti.join(QLatin1Char(','))), tipiScelti);
    if (modelli->recordCount() == 0) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }

    dao::Database listinoDb = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    auto listino = apriIndice(listinoDb, QStringLiteral("Listino"));

    // The input form's run frame when it drives the run (it hands the list on); a frame of the
    // engine's own otherwise, which sorts the list and gives the grid's rows back.
    std::optional<famiglia::CorsaSelezione> propria;
    famiglia::CorsaSelezione& corsa = corsaForm ? *corsaForm : propria.emplace(m_ctx, sel, nullptr, colonneCA());
    const double superheat = 1.0 + coeffKSurr * (esito.tsm - esito.tcm - 25.0);
    // Both ends of the window belong to it; a part in a million absorbs the rounding of the
    // percentages, so a model exactly at an end is not lost to it.
    const double tolleranza = 1e-6 * Q;
    const double minimo = (1.0 - m / 100.0) * Q - tolleranza;
    const double massimo = (1.0 + u / 100.0) * Q + tolleranza;
    for (modelli->moveFirst(); !modelli->eof(); modelli->moveNext()) {
        // Sound first: a model above the limit (or without a level) is passed over unpriced.
        const QVariant ls = modelli->value(QStringLiteral("LS"));
        if (!ls.isValid() || ls.isNull()) continue;
        const float lw = numeroCampo(*modelli, QStringLiteral("LS"));
        const float corr = getCorrezioneSonora(*statoRunCA(m_ctx).rsDistanza, *modelli, riverbero, distanza, orizzontale);
        const float lp = lw + corr;
        if (limite < lp) continue;

        const float qt = numeroCampo(*modelli, QStringLiteral("QT"));
        const float qeff = float(qt * Q / KQ * superheat);
        if (qeff < minimo || qeff > massimo) continue;
        const float ris = float((qeff - Q) / Q * 100.0);

        // Price: a model without its price row is not listed.
        QString chiave = modelli->value(QStringLiteral("codProdotto")).toString();
        if (!orizzontale) chiave += QLatin1Char('V');
        listino->seek(QStringLiteral("="), chiave);
        if (listino->noMatch()) continue;
        const float prezzo = numeroCampo(*listino, QStringLiteral("Prezzo"));
        if (!(prezzo > 0)) continue;

        // One candidate more than the list holds: the request is too wide to list.
        if (corsa.piena()) {
            sel.nSel = 0;
            esito.messaggio = MsgTroppiModelli;
            return esito;
        }
        const QString codice = modelli->value(QStringLiteral("Mod")).toString();
        corsa.scriviRiga([&](shell::clsSel& s) {
            const int punto = codice.indexOf(QLatin1Char('.'));
            if (punto >= 0) {
                s.oSerie(codice.left(punto));
                s.oModello(codice.mid(punto + 1));
            }
            s.oSiglaCompleta(codice);
            s.oModelloSTD(chiave);
            s.oPotenza(std::round(qeff / 1000.0f * 10.0f) / 10.0f);
            s.oRis(std::round(ris * 10.0f) / 10.0f);
            s.oLp(std::round(lp));
            s.oLw(std::round(lw));
            float listinoValuta = prezzo * float(m_ctx.cambio);
            if (m_ctx.rsDefault) shell::formattaPrezzo(m_ctx, listinoValuta);
            s.oListino(std::round(listinoValuta));
        });
    }
    esito.n = corsa.righe();
    if (esito.n == 0) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }
    if (!corsaForm) esito.risultato = corsa.consegna();  // sorted by list price, with the grid's rows
    return esito;
}

const famiglia::ColonneGriglia& colonneCA()
{
    static const famiglia::ColonneGriglia colonne = [] {
        auto numero = [](float (shell::clsSel::*membro)() const) -> famiglia::ColonnaGriglia {
            return [membro](const shell::clsSel& s) { return shell::testoNumero((s.*membro)()); };
        };
        return famiglia::ColonneGriglia{famiglia::colonnaTesto(&shell::clsSel::iSiglaCompleta),
                                        famiglia::colonnaNumero(&shell::clsSel::iPotenza, "0.0"),
                                        numero(&shell::clsSel::iRis), numero(&shell::clsSel::iLp),
                                        numero(&shell::clsSel::iLw), numero(&shell::clsSel::iListino)};
    }();
    return colonne;
}

EsitoSelezione CondAssiali::calcoloCondAssiali(const IngressoCA& in, EsitoControlli* controlli,
                                               famiglia::CorsaSelezione* corsa)
{
    EsitoSelezione esito;
    EsitoControlli ec = controlliCA(in);
    if (controlli) *controlli = ec;
    if (!ec.ok) return esito;
    bool qualcuno = false;
    for (bool t : in.tipi) qualcuno = qualcuno || t;
    if (!qualcuno) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }
    if (in.multiCircuito) {
        caricaCircuitiDaGriglia(in.tAria, in.altitudine, in.circuiti);
    } else {
        QString comp = in.singolo.compressore;
        tieniCircuitoSingolo(in.singolo, getIndiceCompressore(comp));
        caricaCircuitoSingolo(in.tAria, in.altitudine, in.singolo);
    }
    return selezioneCondensatori(in.tAria, in.margine, 30.0f, in.altitudine, in.tipi, in.orizzontale, in.distanza,
                                 in.riverbero ? 1 : 0, in.limiteSonoro + in.tolleranza, corsa);
}

}  // namespace aircondenser
