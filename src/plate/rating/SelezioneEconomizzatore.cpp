#include "SelezioneEconomizzatore.h"

#include "plate/rating/clsScambiatoriPiastre.h"

#include <algorithm>

namespace plate {

famiglia::FinestraAccettazione finestraEconomizzatore(double cap, double margine) {
    // Economizers are chosen with room to spare: up to half as much again as required.
    return famiglia::FinestraAccettazione::tra(cap, margine, 50);
}

SelezioneEconomizzatore::SelezioneEconomizzatore(platform::AppContext& ctx, clsScambiatoriPiastre& motore)
    : m_ctx(ctx), m_motore(motore) {}

std::vector<famiglia::Precontrollo> SelezioneEconomizzatore::precontrolli(const IngressiEconomizzatore& in) const {
    const bool sottoraffreddata = !(in.ql > 0);  // with the liquid flow given TSub is the result
    std::vector<famiglia::Precontrollo> controlli{
        {famiglia::arrotondaSingolo(in.Tc - in.Te) < 2.1, in.Tc - in.Te, QStringLiteral("ECOTcTe")},
        {sottoraffreddata && famiglia::arrotondaSingolo(in.Tc - in.TSub) < 0.1, in.Tc - in.TSub,
         QStringLiteral("ECOTSub")},
    };
    // Both sides within the refrigerant's tables, judged by the highest temperature given for
    // each (a blend's dew evaporating and mean condensing temperature).
    const bool miscela = famiglia::isMiscela(in.refrigerante);
    const float evaporazione = miscela ? std::max(in.Te, in.TeDew) : in.Te;
    const float condensazione = miscela ? std::max(in.Tc, in.TcBubble) : in.Tc;
    for (famiglia::Precontrollo& p :
         controlliTabelleFreon(famiglia::freonCondiviso(m_ctx), in.refrigerante, evaporazione, condensazione))
        controlli.push_back(std::move(p));
    return controlli;
}

std::optional<famiglia::CorsaForm> SelezioneEconomizzatore::corsa(const IngressiEconomizzatore& in,
                                                                  EsitoCalcoloEco* esito) {
    EsitoCalcoloEco scarto = EsitoCalcoloEco::NessunDato;
    EsitoCalcoloEco& e = esito ? *esito : scarto;
    famiglia::selezioneCondivisa(m_ctx).ClearSel();
    if (!famiglia::esitoControlli(m_ctx, precontrolli(in))) {
        e = EsitoCalcoloEco::Controlli;
        return std::nullopt;
    }
    if (in.soloStandard) {
        e = EsitoCalcoloEco::Standard;
        return corsaStandard(in, !(in.cap > 0));
    }
    if (in.cap > 0) {
        e = EsitoCalcoloEco::Potenza;
        return corsaPotenza(in);
    }
    if (in.nPiastre > 0) {
        e = EsitoCalcoloEco::NPiastre;
        return corsaNPiastre(in);
    }
    famiglia::messaggioInformativo(m_ctx, QStringLiteral("cap"));
    e = EsitoCalcoloEco::NessunDato;
    return std::nullopt;
}

famiglia::CorsaForm SelezioneEconomizzatore::corsaPotenza(const IngressiEconomizzatore& in) {
    famiglia::CorsaForm corsa = corsaCandidati(candidatiPotenza(m_motore, in.modelli), in, in.cap, true, false);
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

std::optional<famiglia::CorsaForm> SelezioneEconomizzatore::corsaStandard(const IngressiEconomizzatore& in,
                                                                          bool noCap) {
    if (in.modelli.isEmpty()) {
        famiglia::messaggioInformativo(m_ctx, QStringLiteral("3"));
        return std::nullopt;
    }
    std::vector<Candidato> candidati = candidatiStandard(m_ctx, in.modelli);
    if (candidati.empty()) return std::nullopt;  // no standard pack for the chosen models: nothing to say
    famiglia::CorsaForm corsa = corsaCandidati(std::move(candidati), in, in.cap, !noCap, false);
    // The check of "7" with the style starting at 1: its type decides the buttons.
    corsa.nessuna = [this] { famiglia::messaggioControllo(m_ctx, QStringLiteral("7"), platform::vbOKCancel); };
    return corsa;
}

famiglia::CorsaForm SelezioneEconomizzatore::corsaNPiastre(const IngressiEconomizzatore& in) {
    // The plate count alone: the rating searches the capacity (no capacity passed); the result
    // window opens its plate database before the rating (initDB_EP).
    famiglia::CorsaForm corsa = corsaCandidati(candidatiNPiastre(m_motore, in.modelli, in.nPiastre), in, 0, false, true);
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

famiglia::CorsaForm SelezioneEconomizzatore::corsaCandidati(std::vector<Candidato> candidati,
                                                            const IngressiEconomizzatore& in, double cap, bool finestra,
                                                            bool apriArchivio) {
    famiglia::CorsaForm form;
    form.colonne = colonneTabellaD();
    form.apriArchivio = apriArchivio;
    // Economizer rows keep black text: no velocity colour.
    form.righe = [this, candidati = std::move(candidati), in, cap, finestra](famiglia::CorsaSelezione& corsa)
                   -> std::optional<famiglia::IngressiCorsa> {
        scriviRighe(corsa, candidati, in, cap, finestra);
        return famiglia::IngressiCorsa::di(in);  // the offer position is built from the inputs rated
    };
    return form;
}

void SelezioneEconomizzatore::scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                                          const IngressiEconomizzatore& in, double cap, bool finestra) {
    properties::clsFreon& freon = famiglia::freonCondiviso(m_ctx);
    const famiglia::FinestraAccettazione window = finestraEconomizzatore(in.cap, famiglia::numeroDaTesto(in.margine));

    for (const Candidato& c : candidati) {
        if (corsa.piena()) break;
        m_motore.setTFreon(freon);
        if (!m_motore.setEconomizzatore(in.refrigerante, c.modello, c.piastre, true)) continue;
        // The rating writes back into its arguments (dew temperature, pressure, subcooled
        // temperature): it works on copies, so every candidate starts from the typed values.
        double Cap = cap, ql = in.ql, Te = in.Te, TeDew = in.TeDew, Pe = in.Pe, Tc = in.Tc, TSub = in.TSub;
        const bool valutato = m_motore.calcoloEconomizzatore(Cap, ql, Te, TeDew, Pe, Tc, TSub);
        const float P = m_motore.getPotECO();
        if (!valutato || !(P > 0)) continue;
        if (finestra && !window.accetta(P)) continue;

        const QString margine = famiglia::testoDecimale(m_motore.MargECO());
        const float prezzo = m_motore.getPrezzo(c.modello, c.piastre).toFloat();
        corsa.scriviRiga([&](shell::clsSel& s) {
            s.oSerie(QStringLiteral("EC"));
            s.oModello(c.modello);
            s.oPiastre(c.piastre);
            s.oQt(P);
            s.oMarg(margine);
            s.oMf(m_motore.getqFreonECO());
            s.oMw(m_motore.getqfLiquidoECO());
            s.oDpw(m_motore.getdpLiquidoECO());
            s.oPe(m_motore.getPe());
            s.oTeMid(m_motore.getTeMidECO());
            s.oTeDew(m_motore.getTeDewECO());
            s.oTc1(m_motore.getTSub());
            s.oListino(prezzo);
        });
    }
}

}  // namespace plate
