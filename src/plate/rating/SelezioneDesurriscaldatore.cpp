#include "SelezioneDesurriscaldatore.h"

#include "plate/rating/clsScambiatoriPiastre.h"

#include <algorithm>

namespace plate {

SelezioneDesurriscaldatore::SelezioneDesurriscaldatore(platform::AppContext& ctx, clsScambiatoriPiastre& motore)
    : m_ctx(ctx), m_motore(motore) {}

std::vector<famiglia::Precontrollo> SelezioneDesurriscaldatore::precontrolli(
    const IngressiDesurriscaldatore& in) const {
    const bool uscita = !(in.qw > 0);  // with the flow given the outlet is the rating's result
    const float gasMinimo = std::max(in.Tc, in.Twi + 0.5f);
    std::vector<famiglia::Precontrollo> controlli{
        {uscita && famiglia::arrotondaSingolo(in.Twu - in.Twi) < 0.1, in.Twu - in.Twi, QStringLiteral("DESDtw")},
        {uscita && famiglia::arrotondaSingolo(in.TScarico - in.Twu) < 0.1, in.TScarico - in.Twu,
         QStringLiteral("DESTwu")},
        {famiglia::arrotondaSingolo(in.TScarico - gasMinimo) < 0.1, in.TScarico - gasMinimo,
         QStringLiteral("DESTScar")},
        // A fluid entering below its freezing point.
        {true, in.Twi - float(m_motore.getTCongelamento(qint16(in.fluido))), QStringLiteral("PGelo")},
    };
    // The condensing temperature within the refrigerant's tables (a blend's mean, the highest).
    const float condensazione = famiglia::isMiscela(in.refrigerante) ? std::max(in.Tc, in.TcBubble) : in.Tc;
    for (famiglia::Precontrollo& p :
         controlliTabelleFreon(famiglia::freonCondiviso(m_ctx), in.refrigerante, std::nullopt, condensazione))
        controlli.push_back(std::move(p));
    return controlli;
}

std::optional<famiglia::CorsaForm> SelezioneDesurriscaldatore::corsa(const IngressiDesurriscaldatore& in,
                                                                     EsitoCalcoloDes* esito) {
    EsitoCalcoloDes scarto = EsitoCalcoloDes::NessunDato;
    EsitoCalcoloDes& e = esito ? *esito : scarto;
    famiglia::selezioneCondivisa(m_ctx).ClearSel();
    if (!famiglia::esitoControlli(m_ctx, precontrolli(in))) {
        e = EsitoCalcoloDes::Controlli;
        return std::nullopt;
    }
    // The fluid is looked up on the shared fluid connection, which stays open.
    if (codiceFluido(m_ctx, in.nomeFluido, true) == kFluidoRifiutato) {
        famiglia::messaggioSemplice(m_ctx, QStringLiteral("10"));
        e = EsitoCalcoloDes::FluidoRifiutato;
        return std::nullopt;
    }
    if (in.soloStandard) {
        e = EsitoCalcoloDes::Standard;
        return corsaStandard(in, !(in.Pa > 0));
    }
    // A plate count with an absorbed power rates that count; the absorbed power alone runs
    // over every second count.
    if (in.Pa > 0 && in.nPiastre > 0) {
        e = EsitoCalcoloDes::NPiastre;
        return corsaNPiastre(in);
    }
    if (in.Pa > 0) {
        e = EsitoCalcoloDes::Potenza;
        return corsaPotenza(in);
    }
    famiglia::messaggioInformativo(m_ctx, QStringLiteral("cap"));
    e = EsitoCalcoloDes::NessunDato;
    return std::nullopt;
}

famiglia::CorsaForm SelezioneDesurriscaldatore::corsaPotenza(const IngressiDesurriscaldatore& in) {
    famiglia::CorsaForm corsa = corsaCandidati(candidatiPotenza(m_motore, in.modelli), in, true, false);
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

std::optional<famiglia::CorsaForm> SelezioneDesurriscaldatore::corsaStandard(const IngressiDesurriscaldatore& in,
                                                                             bool noCap) {
    if (in.modelli.isEmpty()) {
        famiglia::messaggioInformativo(m_ctx, QStringLiteral("3"));
        return std::nullopt;
    }
    std::vector<Candidato> candidati = candidatiStandard(m_ctx, in.modelli);
    if (candidati.empty()) return std::nullopt;  // no standard pack for the chosen models: nothing to say
    famiglia::CorsaForm corsa = corsaCandidati(std::move(candidati), in, !noCap, true);
    corsa.nessuna = [this] { famiglia::messaggioControllo(m_ctx, QStringLiteral("7")); };
    return corsa;
}

famiglia::CorsaForm SelezioneDesurriscaldatore::corsaNPiastre(const IngressiDesurriscaldatore& in) {
    famiglia::CorsaForm corsa = corsaCandidati(candidatiNPiastre(m_motore, in.modelli, in.nPiastre), in, false, false);
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

famiglia::CorsaForm SelezioneDesurriscaldatore::corsaCandidati(std::vector<Candidato> candidati,
                                                               const IngressiDesurriscaldatore& in, bool finestra,
                                                               bool calcStandard) {
    famiglia::CorsaForm form;
    form.colonne = colonneTabellaB();
    form.calcStandard = calcStandard;
    form.righe = [this, candidati = std::move(candidati), in, finestra](famiglia::CorsaSelezione& corsa)
                   -> std::optional<famiglia::IngressiCorsa> {
        scriviRighe(corsa, candidati, in, finestra);
        return famiglia::IngressiCorsa::di(in);  // the offer position is built from the inputs rated
    };
    return form;
}

void SelezioneDesurriscaldatore::scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                                             const IngressiDesurriscaldatore& in, bool finestra) {
    properties::clsFreon& freon = famiglia::freonCondiviso(m_ctx);
    // The window is centred on the absorbed power: the heat a desuperheater can recover is
    // measured against what the compressor takes in.
    const famiglia::FinestraAccettazione window =
        famiglia::FinestraAccettazione::attorno(in.Pa, famiglia::numeroDaTesto(in.margine));

    for (const Candidato& c : candidati) {
        if (corsa.piena()) break;
        m_motore.setTFreon(freon);
        const bool valutato = m_motore.setDesurriscaldatore(in.refrigerante, c.modello, c.piastre, in.Twi, in.Twu,
                                                            qint16(in.fluido), in.FSporc, true, in.qw) &&
                              m_motore.calcoloDesurriscaldatore(in.refrigerante, in.Tc, in.TScarico, in.Pf, in.Pa);
        const float P = m_motore.getPotDES();
        // A rating that reports failure is dropped in every run, even when the capacity it
        // leaves lies in the window.
        if (!valutato || !(P > 0)) continue;
        if (finestra && !window.accetta(P)) continue;

        corsa.impostaColore(coloreVelocita(m_motore.getDatovAcquaDES(), m_motore.getDatovFreonDES()));
        const QString margine = famiglia::testoDecimale(m_motore.MargDES());
        // The gas outlet temperature travels as the decimal text the grid reads back.
        const float Tc1 = float(famiglia::numeroDaTesto(famiglia::testoDecimale(m_motore.getTc1DES())));
        const float prezzo = m_motore.getPrezzo(c.modello, c.piastre).toFloat();
        corsa.scriviRiga([&](shell::clsSel& s) {
            s.oSerie(QStringLiteral("DES"));
            s.oModello(c.modello);
            s.oPiastre(c.piastre);
            s.oQt(P);
            s.oMarg(margine);
            s.oMf(m_motore.getQFreonDES());
            s.oMw(m_motore.getQwDES());
            s.oDpw(m_motore.getdpwDES());
            s.oTc1(Tc1);
            s.oTu1(float(m_motore.datiDES().Twout));  // the fluid outlet, typed or rated
            s.oListino(prezzo);
        });
    }
}

}  // namespace plate
