#include "SelezioneEvapCond.h"

#include "plate/rating/clsScambiatoriPiastre.h"

#include <algorithm>

namespace plate {

SelezioneEvapCond::SelezioneEvapCond(platform::AppContext& ctx, clsScambiatoriPiastre& motore, DovereEvapCond dovere)
    : m_ctx(ctx), m_motore(motore), m_dovere(dovere) {}

std::optional<famiglia::CorsaForm> SelezioneEvapCond::corsa(const IngressiEvapCond& in, EsitoCalcolo* esito) {
    EsitoCalcolo scarto = EsitoCalcolo::NessunDato;
    EsitoCalcolo& e = esito ? *esito : scarto;
    // The condenser looks the code up on the shared fluid connection, which stays open for the
    // property module's next user; the evaporator on a connection of its own.
    const int codice = codiceFluido(m_ctx, in.nomeFluido, condensatore());
    // A new selection starts from clean rows: ClearSel also empties the accessory codes an
    // earlier selection of another family left in the rows.
    famiglia::selezioneCondivisa(m_ctx).ClearSel();
    if (!controlli(in)) {
        e = EsitoCalcolo::Controlli;
        return std::nullopt;
    }
    if (codice == kFluidoRifiutato) {
        famiglia::messaggioSemplice(m_ctx, QStringLiteral("10"));
        e = EsitoCalcolo::FluidoRifiutato;
        return std::nullopt;
    }
    if (in.soloStandard) {
        e = EsitoCalcolo::Standard;
        return corsaStandard(in, !(in.cap > 0));
    }
    if (in.cap > 0) {
        e = EsitoCalcolo::Potenza;
        return corsaPotenza(in);
    }
    if (in.nPiastre > 0) {
        e = EsitoCalcolo::NPiastre;
        return corsaNPiastre(in);
    }
    famiglia::messaggioInformativo(m_ctx, QStringLiteral("cap"));
    e = EsitoCalcolo::NessunDato;
    return std::nullopt;
}

std::vector<famiglia::Precontrollo> SelezioneEvapCond::precontrolli(const IngressiEvapCond& in) const {
    // Blends are checked on their dew evaporating and bubble condensing temperatures.
    const bool miscela = famiglia::isMiscela(in.refrigerante);
    const float Te = miscela ? in.TeDew : in.Te;
    const float Twi = in.Twi, Twu = in.Twu;
    // With the flow given the outlet temperature is the rating's result, not an input.
    const bool uscita = !(in.qw > 0);
    const float gelo = float(m_motore.getTCongelamento(qint16(in.fluido)));
    std::vector<famiglia::Precontrollo> controlli;
    if (!condensatore()) {
        controlli = {
            {uscita && famiglia::arrotondaSingolo(Twu - Te) < 1.9, Twu - Te, QStringLiteral("PETwTe")},
            {uscita && famiglia::arrotondaSingolo(Twi - Twu) < 0.1, Twi - Twu, QStringLiteral("PEDtw")},
            {uscita && (Twi + Twu) / 2 < Te + in.DTSurr, Te + in.DTSurr, QStringLiteral("PETSurr")},
            {famiglia::arrotondaSingolo(in.DTSub) > 10, in.DTSub, QStringLiteral("PETSott")},
            // No evaporator can rate a fluid that enters, or with the outlet given leaves, at or
            // below the evaporating temperature: these stop the click.
            {famiglia::arrotondaSingolo(Twi - Te) < 0.1, Twi - Te, QStringLiteral("PETwiTe")},
            {uscita && famiglia::arrotondaSingolo(Twu - Te) < 0.1, Twu - Te, QStringLiteral("PETwuTe")},
            // Nor a fluid that leaves (or, with the flow given, enters) below its freezing point.
            {true, (uscita ? Twu : Twi) - gelo, QStringLiteral("PGelo")},
        };
    } else {
        const float Tc = miscela ? in.TcBubble : in.Tc;
        controlli = {
            {uscita && famiglia::arrotondaSingolo(Tc - Twu) < 1.9, Tc - Twu, QStringLiteral("PCTwTc")},
            {uscita && famiglia::arrotondaSingolo(Twu - Twi) < 0.1, Twu - Twi, QStringLiteral("PCDtw")},
            {famiglia::arrotondaSingolo(in.DTSurr) > 0, in.DTSurr, QStringLiteral("PCTSurr")},
            {uscita && famiglia::arrotondaSingolo(Tc - in.DTSub) < famiglia::arrotondaSingolo((Twi + Twu) / 2),
             Tc - in.DTSub, QStringLiteral("PCTSott")},
            // A fluid entering at or above the condensing temperature cannot take up its heat.
            {famiglia::arrotondaSingolo(Tc - Twi) < 0.1, Tc - Twi, QStringLiteral("PCTwiTc")},
            {true, Twi - gelo, QStringLiteral("PGelo")},
        };
    }
    // Both sides within the refrigerant's tables, judged by the highest temperature given for
    // each (a blend's dew evaporating and mean condensing temperature), and a cycle to rate: the
    // rating takes the typed evaporating and condensing temperatures (a blend's mean ones).
    const float evaporazione = miscela ? std::max(in.Te, in.TeDew) : in.Te;
    const float condensazione = miscela ? std::max(in.Tc, in.TcBubble) : in.Tc;
    for (famiglia::Precontrollo& p :
         controlliTabelleFreon(famiglia::freonCondiviso(m_ctx), in.refrigerante, evaporazione, condensazione))
        controlli.push_back(std::move(p));
    controlli.push_back(controlloTeTc(in.Te, in.Tc));
    return controlli;
}

bool SelezioneEvapCond::controlli(const IngressiEvapCond& in) {
    return famiglia::esitoControlli(m_ctx, precontrolli(in));
}

famiglia::CorsaForm SelezioneEvapCond::corsaPotenza(const IngressiEvapCond& in) {
    famiglia::CorsaForm corsa =
        corsaCandidati(candidatiPotenza(m_motore, in.modelli), in, Accettazione::Finestra, true, false, false);
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

std::optional<famiglia::CorsaForm> SelezioneEvapCond::corsaStandard(const IngressiEvapCond& in, bool noCap) {
    if (in.modelli.isEmpty()) {
        famiglia::messaggioInformativo(m_ctx, QStringLiteral("3"));
        return std::nullopt;
    }
    std::vector<Candidato> candidati = candidatiStandard(m_ctx, in.modelli);
    if (candidati.empty()) return std::nullopt;  // no standard pack for the chosen models: nothing to say
    famiglia::CorsaForm corsa = corsaCandidati(
        std::move(candidati), in, noCap ? Accettazione::Potenza : Accettazione::Finestra, true, false, condensatore());
    // An evaporator's standard run that accepts nothing says so; a condenser's is silent.
    if (condensatore())
        corsa.nessuna = [] {};
    else
        corsa.nessuna = [this] { famiglia::messaggioControllo(m_ctx, QStringLiteral("6")); };
    return corsa;
}

famiglia::CorsaForm SelezioneEvapCond::corsaNPiastre(const IngressiEvapCond& in) {
    // The evaporator window opens its plate database before this run rates (initDB_PT).
    famiglia::CorsaForm corsa = corsaCandidati(candidatiNPiastre(m_motore, in.modelli, in.nPiastre), in, Accettazione::Potenza,
                                               false, !condensatore(), false);
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

famiglia::CorsaForm SelezioneEvapCond::corsaCandidati(std::vector<Candidato> candidati, const IngressiEvapCond& in,
                                                      Accettazione accettazione, bool margineNumerico,
                                                      bool apriArchivio, bool calcStandard) {
    famiglia::CorsaForm form;
    form.colonne = colonneTabellaA();
    form.apriArchivio = apriArchivio;
    form.calcStandard = calcStandard;
    form.righe = [this, candidati = std::move(candidati), in, accettazione,
                  margineNumerico](famiglia::CorsaSelezione& corsa)
                   -> std::optional<famiglia::IngressiCorsa> {
        scriviRighe(corsa, candidati, in, accettazione, margineNumerico);
        return famiglia::IngressiCorsa::di(in);  // the offer position is built from the inputs rated
    };
    return form;
}

void SelezioneEvapCond::scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                                    const IngressiEvapCond& in, Accettazione accettazione, bool margineNumerico) {
    properties::clsFreon& freon = famiglia::freonCondiviso(m_ctx);
    const famiglia::FinestraAccettazione finestra =
        famiglia::FinestraAccettazione::attorno(in.cap, famiglia::numeroDaTesto(in.margine));
    const QString serie = condensatore() ? QStringLiteral("C") : QStringLiteral("E");
    const bool cnd = condensatore();

    for (const Candidato& c : candidati) {
        if (corsa.piena()) break;
        m_motore.setTFreon(freon);
        bool valutato = false;
        if (cnd) {
            valutato = m_motore.setCondensatore(in.refrigerante, c.modello, c.piastre, in.Te, in.Twi, in.Twu, in.qw,
                                                qint16(in.fluido), in.FSporc, true) &&
                       m_motore.calcoloCondensatore(in.refrigerante, in.Te, in.DTSurr, in.Tc, in.DTSub, in.cap);
        } else {
            valutato = m_motore.setEvaporatore(in.refrigerante, c.modello, c.piastre, in.Te, in.Twi, in.Twu, in.qw,
                                               qint16(in.fluido), in.FSporc, true) &&
                       m_motore.calcoloEvaporatore(in.refrigerante, in.Te, in.DTSurr, in.Tc, in.DTSub, in.cap);
        }
        const float P = cnd ? m_motore.getPotCND() : m_motore.getPotEVAP();
        // A candidate the engine could not rate has capacity 0 and is dropped in every run.
        if (!valutato || !(P > 0)) continue;
        if (accettazione == Accettazione::Finestra && !finestra.accetta(P)) continue;

        corsa.impostaColore(cnd ? coloreVelocita(m_motore.getDatovAcquaCND(), m_motore.getDatovFreonCND())
                                : coloreVelocita(m_motore.getDatovAcquaEVAP(), m_motore.getDatovFreonEVAP()));
        const QString margine = margineNumerico
                                    ? famiglia::testoDecimale(cnd ? m_motore.MargCND() : m_motore.MargEvap())
                                    : QStringLiteral("-");
        const float prezzo = m_motore.getPrezzo(c.modello, c.piastre).toFloat();
        corsa.scriviRiga([&](shell::clsSel& s) {
            s.oSerie(serie);
            s.oModello(c.modello);
            s.oPiastre(c.piastre);
            s.oQt(P);
            s.oMarg(margine);
            s.oMf(cnd ? m_motore.getQFreonCND() : m_motore.getQFreonEVAP());
            s.oMw(cnd ? m_motore.getQwCND() : m_motore.getQwEVAP());
            s.oDpw(cnd ? m_motore.getdpwCND() : m_motore.getdpwEVAP());
            // The fluid outlet: the typed one, or the one the rating found for a typed flow.
            s.oTu1(float(cnd ? m_motore.datiCND().Twout : m_motore.datiEVAP().Twout));
            s.oListino(prezzo);
        });
    }
}

}  // namespace plate
