// The plate rating engine, water/water rating and the flow of a largest pressure drop.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

bool clsScambiatoriPiastre::wwPossibile(const DatiScambiatore& r, const RigaModello& riga, float Cap, double twi1,
                                        double twu1, float qwr1, double twi2, double twu2, float qwr2) {
    // The hot side must enter above the cold one, every outlet that is given must lie between
    // the two inlets (the cold side heats up, the hot one cools down), and a typed flow must lie
    // within the pack's channel-flow window. A temperature that is no number refuses too.
    const bool uscita1Data = Cap > 0 || !(qwr1 > 0);
    const bool uscita2Data = Cap > 0 || !(qwr2 > 0);
    bool possibile = twi1 < twi2 && !(Cap < 0);
    if (uscita1Data) possibile = possibile && twu1 > twi1 && twu1 < twi2;
    if (uscita2Data) possibile = possibile && twu2 < twi2 && twu2 > twi1;
    if (!(Cap > 0)) {
        possibile = possibile && !(qwr1 < 0) && !(qwr2 < 0);
        if (qwr1 > 0) possibile = possibile && entroFinestra(riga, r.NC, qwr1);
        if (qwr2 > 0) possibile = possibile && entroFinestra(riga, r.NC, qwr2);
    }
    return possibile;
}

bool clsScambiatoriPiastre::calcoloScambiatoreWW(float& Cap, double& twi1, double& twu1, float& qwr1,
                                                 std::int16_t fluido1, double& twi2, double& twu2, float& qwr2,
                                                 std::int16_t fluido2) {
    DatiScambiatore& r = m_sww;
    const RigaModello& riga = *m_rigaSww;
    // The primary side runs in NC - 1 channels: a pack needs two channels per side.
    if (!riga.trovato || r.NC < 2) {
        azzeraRisultati(r);
        return false;
    }
    if (!wwPossibile(r, riga, Cap, twi1, twu1, qwr1, twi2, twu2, qwr2)) {
        azzeraRisultati(r);
        r.Marg = margine(0, Cap);
        return false;
    }
    const double rif = rapportoAcquaRiferimento();
    const float kNP = fattoreNPiastre(r.NPiastre);
    float qmin = float(riga.qwmin * r.NC);
    float qmax = float(riga.qwmax * r.NC);
    float lo = float(twi1), hi = float(twi2);
    caricaFluido(*m_primario, fluido1);
    caricaFluido(*m_secondario, fluido2);
    properties::clsFluidi& f1 = *m_primario->fluido;
    properties::clsFluidi& f2 = *m_secondario->fluido;
    // Neither fluid may freeze: the cold side enters at its lowest, the hot side leaves at its
    // lowest (checked again on the outlet a typed hot flow gives).
    if (twi1 < puntoCongelamento(f1) || ((Cap > 0 || !(qwr2 > 0)) && twu2 < puntoCongelamento(f2))) {
        azzeraRisultati(r);
        r.Marg = margine(0, Cap);
        return false;
    }

    float q1 = 0, q2 = 0, Q1 = 0;
    double pot = 0;
    bool convergente = false;
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        // Primary (cold) side.
        f1.getParametriFluido(float(twi1));
        if (Cap > 0) {
            q1 = float(f1.getQw(Cap, twi1, twu1, f1.CP, f1.d) * 1000);
            qwr1 = q1;
        } else if (qwr1 > 0) {
            twu1 = (lo + hi) / 2;
            q1 = qwr1;
        } else {
            q1 = (qmin + qmax) / 2;
        }
        const float vel1 = getVwPiastre(q1 / float(r.NC - 1), r.Hm, r.L);
        m_fluido = &f1;
        const double a1 = getAlfaAcqua(vel1) * 1.1;
        Q1 = float(f1.getQt(q1, twu1, twi1, f1.CP, f1.d));  // W, q1 being in l/h

        // Secondary (hot) side: it gives up the heat the primary side takes up.
        f2.getParametriFluido(float(twi2));
        if (Cap > 0) {
            q2 = float(f2.getQw(Cap, twi2, twu2, f2.CP, f2.d) * 1000);
            qwr2 = q2;
        } else if (qwr2 > 0) {
            q2 = qwr2;
            twu2 = twi2 - f2.getDT(Q1, q2, twi2, f2.CP, f2.d);
            if (twi1 + 1 > twu2) {
                // The hot side may not end below the cold inlet + 1 K: more hot flow is needed.
                twu2 = twi1 + 1;
                q2 = float(f2.getQw(Q1, twi2, twu2, f2.CP, f2.d));
            }
        } else {
            q2 = float(f2.getQw(Q1, twi2, twu2, f2.CP, f2.d));
        }
        const float vel2 = getVwPiastre(q2 / float(r.NC), r.Hm, r.L);
        m_fluido = &f2;
        const double a2 = getAlfaAcqua(vel2) * 1.1;

        // Counterflow.
        const float dTa = float(twi2 - twu1);
        const float dTb = float(twu2 - twi1);
        const float lmtd = dTa / dTb == 1.0f ? dTa : mediaLogaritmica(dTa, dTb);
        const float K = calcoloK(float(a1), float(a2), r.FSporc, r.FSporcsec);
        pot = K * r.S * lmtd * kNP * r.Kbase;
        if (std::fabs(pot - Q1) <= 10) {
            convergente = true;
        } else if (float(pot) < Q1) {
            // The plates carry less than the primary side takes up: a cooler primary outlet, or
            // less primary flow.
            if (qwr1 > 0)
                hi = float(twu1);
            else
                qmax = q1;
        } else {
            if (qwr1 > 0)
                lo = float(twu1);
            else
                qmin = q1;
        }
        // The outlet bracket closes far below 0.01 K, which on a large flow leaves hundreds of
        // watts between the plates and the water.
        if (!(Cap <= 0 && !convergente && std::fabs(qmax - qmin) >= 0.1f && std::fabs(hi - lo) >= 1e-4f)) break;
    }

    const bool finito = std::isfinite(pot) && std::isfinite(Q1);
    // A search that ended on its bracket is kept only when the plates and the primary side
    // agree (one that ran into the end of the flow window is rejected).
    bool valido = finito && (Cap > 0 || convergente || bilancioChiuso(pot, Q1)) && twu2 >= puntoCongelamento(f2);
    if (valido) {
        r.Pot = pot / 1000;
        r.qw = q1;
        r.qw2 = q2;
    } else {
        r.Pot = 0;
        r.qw = 0;
        r.qw2 = 0;
    }
    r.Tu1 = float(twu1);
    r.Tu2 = float(twu2);
    // Both sides' drops by the model's law, corrected with the fourth root of the density over
    // viscosity ratio of each fluid at its inlet temperature.
    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.qw / 1000) * correzioneViscosita(rif, f1, 0.25);
    r.dpw2 = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.qw2 / 1000) * correzioneViscosita(rif, f2, 0.25);
    // Connection limit: more than 3.1 m/s in the primary connection rejects the candidate. A
    // model without a connection diameter has no limit.
    r.vAttacco = riga.STDSald > 0 ? getVattacco(float(r.qw), riga.STDSald) : 0.0f;
    if (r.vAttacco > 3.1f) {
        r.Pot = 0;
        valido = false;
    }
    r.Marg = margine(r.Pot, Cap);
    r.accettato = valido;
    return valido;
}

float clsScambiatoriPiastre::maxQwAmmessa(float dpMax) {
    const DatiScambiatore& r = m_sww;
    const RigaModello& riga = *m_rigaSww;
    if (!riga.trovato) return 0;
    float qmin = float(riga.qwmin * r.NC);
    float qmax = float(riga.qwmax * r.NC);
    float q = qmin;
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        q = (qmax + qmin) / 2;
        const float dp = float(perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, q / 1000.0));
        if (std::fabs(dp - dpMax) < 0.1f) break;
        if (dp > dpMax)
            qmax = q;
        else
            qmin = q;
        if (std::fabs(qmax - qmin) < 0.5f) break;
    }
    return q;
}

}  // namespace plate
