#include "SelezioneDesurriscaldatore.h"

#include "plate/rating/clsScambiatoriPiastre.h"

#include <algorithm>

namespace plate {

SelezioneDesurriscaldatore::SelezioneDesurriscaldatore(platform::AppContext& ctx, clsScambiatoriPiastre& motore,
                                                       ConsegnaRisultati* consegna)
    : m_ctx(ctx), m_motore(motore), m_consegna(consegna) {}

std::vector<Precontrollo> SelezioneDesurriscaldatore::precontrolli(const IngressiDesurriscaldatore& in) const {
    const bool uscita = !(in.qw > 0);  // with the flow given the outlet is the rating's result
    const float gasMinimo = std::max(in.Tc, in.Twi + 0.5f);
    return {
        {uscita && arrotondaSingolo(in.Twu - in.Twi) < 0.1, in.Twu - in.Twi, QStringLiteral("DESDtw")},
        {uscita && arrotondaSingolo(in.TScarico - in.Twu) < 0.1, in.TScarico - in.Twu, QStringLiteral("DESTwu")},
        {arrotondaSingolo(in.TScarico - gasMinimo) < 0.1, in.TScarico - gasMinimo, QStringLiteral("DESTScar")},
        // A fluid entering below its freezing point.
        {true, in.Twi - float(m_motore.getTCongelamento(qint16(in.fluido))), QStringLiteral("PGelo")},
    };
}

EsitoCalcoloDes SelezioneDesurriscaldatore::calcola(const IngressiDesurriscaldatore& in) {
    selezioneCondivisa(m_ctx).ClearSel();
    if (!esitoControlli(m_ctx, precontrolli(in))) return EsitoCalcoloDes::Controlli;
    // The fluid is looked up on the shared fluid connection, which stays open.
    if (codiceFluido(m_ctx, in.nomeFluido, true) == kFluidoRifiutato) {
        messaggioSemplice(m_ctx, QStringLiteral("10"));
        return EsitoCalcoloDes::FluidoRifiutato;
    }
    if (in.soloStandard) {
        calcoloStandard(in, !(in.Pa > 0));
        return EsitoCalcoloDes::Standard;
    }
    // A plate count with an absorbed power rates that count; the absorbed power alone runs
    // over every second count.
    if (in.Pa > 0 && in.nPiastre > 0) {
        calcoloNPiastre(in);
        return EsitoCalcoloDes::NPiastre;
    }
    if (in.Pa > 0) {
        calcoloPotenza(in);
        return EsitoCalcoloDes::Potenza;
    }
    messaggioInformativo(m_ctx, QStringLiteral("cap"));
    return EsitoCalcoloDes::NessunDato;
}

int SelezioneDesurriscaldatore::calcoloPotenza(const IngressiDesurriscaldatore& in) {
    const int righe = esegui(candidatiPotenza(m_motore, in.modelli), in, true, false);
    if (righe == 0) messaggioInformativo(m_ctx, QStringLiteral("2"));
    return righe;
}

int SelezioneDesurriscaldatore::calcoloStandard(const IngressiDesurriscaldatore& in, bool noCap) {
    if (in.modelli.isEmpty()) {
        messaggioInformativo(m_ctx, QStringLiteral("3"));
        return 0;
    }
    const std::vector<Candidato> candidati = candidatiStandard(m_ctx, in.modelli);
    if (candidati.empty()) return 0;  // no standard pack for the chosen models: nothing to say
    const int righe = esegui(candidati, in, !noCap, true);
    if (righe == 0) messaggioControllo(m_ctx, QStringLiteral("7"));
    return righe;
}

int SelezioneDesurriscaldatore::calcoloNPiastre(const IngressiDesurriscaldatore& in) {
    const int righe = esegui(candidatiNPiastre(in.modelli, in.nPiastre), in, false, false);
    if (righe == 0) messaggioInformativo(m_ctx, QStringLiteral("2"));
    return righe;
}

int SelezioneDesurriscaldatore::esegui(const std::vector<Candidato>& candidati, const IngressiDesurriscaldatore& in,
                                       bool finestra, bool calcStandard) {
    shell::clsSel& sel = selezioneCondivisa(m_ctx);
    CorsaPiastre corsa(m_ctx, sel, m_consegna, colonneTabellaB());
    properties::clsFreon& freon = freonCondiviso(m_ctx);
    // The window is centred on the absorbed power: the heat a desuperheater can recover is
    // measured against what the compressor takes in.
    const FinestraAccettazione window = FinestraAccettazione::attorno(in.Pa, numeroDaTesto(in.margine));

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

        const QString margine = testoDecimale(m_motore.MargDES());
        // The gas outlet temperature travels as the decimal text the grid reads back.
        const float Tc1 = float(numeroDaTesto(testoDecimale(m_motore.getTc1DES())));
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
    if (corsa.righe() > 0) m_risultato = corsa.consegna(calcStandard);
    return corsa.righe();
}

}  // namespace plate
