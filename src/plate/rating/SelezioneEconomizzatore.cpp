#include "SelezioneEconomizzatore.h"

#include "plate/rating/clsScambiatoriPiastre.h"

namespace plate {

FinestraAccettazione finestraEconomizzatore(double cap, double margine) {
    // Economizers are chosen with room to spare: up to half as much again as required.
    return FinestraAccettazione::tra(cap, margine, 50);
}

SelezioneEconomizzatore::SelezioneEconomizzatore(platform::AppContext& ctx, clsScambiatoriPiastre& motore,
                                                 ConsegnaRisultati* consegna)
    : m_ctx(ctx), m_motore(motore), m_consegna(consegna) {}

std::vector<Precontrollo> SelezioneEconomizzatore::precontrolli(const IngressiEconomizzatore& in) const {
    const bool sottoraffreddata = !(in.ql > 0);  // with the liquid flow given TSub is the result
    return {
        {arrotondaSingolo(in.Tc - in.Te) < 2.1, in.Tc - in.Te, QStringLiteral("ECOTcTe")},
        {sottoraffreddata && arrotondaSingolo(in.Tc - in.TSub) < 0.1, in.Tc - in.TSub, QStringLiteral("ECOTSub")},
    };
}

EsitoCalcoloEco SelezioneEconomizzatore::calcola(const IngressiEconomizzatore& in) {
    selezioneCondivisa(m_ctx).ClearSel();
    if (!esitoControlli(m_ctx, precontrolli(in))) return EsitoCalcoloEco::Controlli;
    if (in.soloStandard) {
        calcoloStandard(in, !(in.cap > 0));
        return EsitoCalcoloEco::Standard;
    }
    if (in.cap > 0) {
        calcoloPotenza(in);
        return EsitoCalcoloEco::Potenza;
    }
    if (in.nPiastre > 0) {
        calcoloNPiastre(in);
        return EsitoCalcoloEco::NPiastre;
    }
    messaggioInformativo(m_ctx, QStringLiteral("cap"));
    return EsitoCalcoloEco::NessunDato;
}

int SelezioneEconomizzatore::calcoloPotenza(const IngressiEconomizzatore& in) {
    const int righe = esegui(candidatiPotenza(m_motore, in.modelli), in, in.cap, true, false);
    if (righe == 0) messaggioInformativo(m_ctx, QStringLiteral("2"));
    return righe;
}

int SelezioneEconomizzatore::calcoloStandard(const IngressiEconomizzatore& in, bool noCap) {
    if (in.modelli.isEmpty()) {
        messaggioInformativo(m_ctx, QStringLiteral("3"));
        return 0;
    }
    const std::vector<Candidato> candidati = candidatiStandard(m_ctx, in.modelli);
    if (candidati.empty()) return 0;  // no standard pack for the chosen models: nothing to say
    const int righe = esegui(candidati, in, in.cap, !noCap, false);
    // The check of "7" with the style starting at 1: its type decides the buttons.
    if (righe == 0) messaggioControllo(m_ctx, QStringLiteral("7"), platform::vbOKCancel);
    return righe;
}

int SelezioneEconomizzatore::calcoloNPiastre(const IngressiEconomizzatore& in) {
    // The plate count alone: the rating searches the capacity (no capacity passed); the result
    // window opens its plate database before the rating (initDB_EP).
    const int righe = esegui(candidatiNPiastre(in.modelli, in.nPiastre), in, 0, false, true);
    if (righe == 0) messaggioInformativo(m_ctx, QStringLiteral("2"));
    return righe;
}

int SelezioneEconomizzatore::esegui(const std::vector<Candidato>& candidati, const IngressiEconomizzatore& in,
                                    double cap, bool finestra, bool apriArchivio) {
    shell::clsSel& sel = selezioneCondivisa(m_ctx);
    CorsaPiastre corsa(m_ctx, sel, m_consegna, colonneTabellaD(), apriArchivio);
    properties::clsFreon& freon = freonCondiviso(m_ctx);
    const FinestraAccettazione window = finestraEconomizzatore(in.cap, numeroDaTesto(in.margine));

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

        const QString margine = testoDecimale(m_motore.MargECO());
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
    // Economizer rows keep black text: no velocity colour.
    if (corsa.righe() > 0) m_risultato = corsa.consegna();
    return corsa.righe();
}

}  // namespace plate
