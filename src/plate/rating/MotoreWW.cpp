// The plate rating engine, water/water rating and the flow of a largest pressure drop.
#include "MotoreInterno.h"

#include "Correlazioni.h"
#include "properties/clsFreon.h"

namespace plate {

// The caller's two sides: side 1 (primary) the cold fluid heating from twi1 to twu1, side 2
// (secondary) the hot one cooling from twi2 to twu2, flows in l/h, the capacity in kW. The rating
// writes what it finds back into them (see calcoloScambiatoreWW).
struct clsScambiatoriPiastre::LatiWW {
    float& Cap;
    double& twi1;
    double& twu1;
    float& qwr1;
    double& twi2;
    double& twu2;
    float& qwr2;
};

// The last step of the water/water search: the primary and secondary flows (l/h), the heat the
// primary side takes up (W), the plates' capacity (W), and whether the two met.
struct clsScambiatoriPiastre::PassoWW {
    float q1 = 0, q2 = 0, Q1 = 0;
    double pot = 0;
    bool convergente = false;
};

bool clsScambiatoriPiastre::wwPossibile(const DatiScambiatore& r, const RigaModello& riga, const LatiWW& x) {
    // The hot side must enter above the cold one, every outlet that is given must lie between
    // the two inlets (the cold side heats up, the hot one cools down), and a typed flow must lie
    // within the pack's channel-flow window. A temperature that is no number refuses too.
    const bool uscita1Data = x.Cap > 0 || !(x.qwr1 > 0);
    const bool uscita2Data = x.Cap > 0 || !(x.qwr2 > 0);
    bool possibile = x.twi1 < x.twi2 && !(x.Cap < 0);
    if (uscita1Data) possibile = possibile && x.twu1 > x.twi1 && x.twu1 < x.twi2;
    if (uscita2Data) possibile = possibile && x.twu2 < x.twi2 && x.twu2 > x.twi1;
    if (!(x.Cap > 0)) {
        possibile = possibile && !(x.qwr1 < 0) && !(x.qwr2 < 0);
        if (x.qwr1 > 0) possibile = possibile && entroFinestra(riga, r.NC, x.qwr1);
        if (x.qwr2 > 0) possibile = possibile && entroFinestra(riga, r.NC, x.qwr2);
    }
    return possibile;
}

bool clsScambiatoriPiastre::wwGela(const LatiWW& x) const {
    // Neither fluid may freeze: the cold side enters at its lowest, the hot side leaves at its
    // lowest (checked again on the outlet a typed hot flow gives).
    return x.twi1 < puntoCongelamento(*m_primario->fluido) ||
           ((x.Cap > 0 || !(x.qwr2 > 0)) && x.twu2 < puntoCongelamento(*m_secondario->fluido));
}

bool clsScambiatoriPiastre::portataDaCapacitaWW(properties::clsFluidi& f, float Cap, double ti, double tu, float& q,
                                                float& qwr) {
    // A side of one step: its fluid's properties at its inlet and, with the capacity given, the
    // flow (l/h) that carries it between the side's two temperatures, written back as the side's
    // flow. False without a capacity: the side finds its flow its own way.
    f.getParametriFluido(float(ti));
    if (!(Cap > 0)) return false;
    q = float(f.getQw(Cap, ti, tu, f.CP, f.d) * 1000);
    qwr = q;
    return true;
}

double clsScambiatoriPiastre::alfaLatoWW(const DatiScambiatore& r, properties::clsFluidi& f, float q, float canali) {
    // The film coefficient of a side's flow q (l/h) in its channels, at its fluid's loaded
    // properties.
    const float vel = getVwPiastre(q / canali, r.Hm, r.L);
    m_fluido = &f;
    return getAlfaAcqua(vel) * 1.1;
}

double clsScambiatoriPiastre::latoPrimarioWW(const DatiScambiatore& r, LatiWW& x, float qMedio, float tMedio,
                                             PassoWW& p) {
    // The primary (cold) side of one step, in NC - 1 channels: its flow from the capacity, as
    // typed (its outlet then the middle of the outlet bracket) or the middle of the flow bracket;
    // the heat it takes up. Returns its film coefficient.
    properties::clsFluidi& f1 = *m_primario->fluido;
    if (!portataDaCapacitaWW(f1, x.Cap, x.twi1, x.twu1, p.q1, x.qwr1)) {
        if (x.qwr1 > 0) {
            x.twu1 = tMedio;
            p.q1 = x.qwr1;
        } else {
            p.q1 = qMedio;
        }
    }
    const double a1 = alfaLatoWW(r, f1, p.q1, float(r.NC - 1));
    p.Q1 = float(f1.getQt(p.q1, x.twu1, x.twi1, f1.CP, f1.d));  // W, q1 being in l/h
    return a1;
}

double clsScambiatoriPiastre::latoSecondarioWW(const DatiScambiatore& r, LatiWW& x, PassoWW& p) {
    // The secondary (hot) side of one step, in NC channels: it gives up the heat the primary side
    // takes up. Returns its film coefficient.
    properties::clsFluidi& f2 = *m_secondario->fluido;
    if (!portataDaCapacitaWW(f2, x.Cap, x.twi2, x.twu2, p.q2, x.qwr2)) {
        if (x.qwr2 > 0) {
            p.q2 = x.qwr2;
            x.twu2 = x.twi2 - f2.getDT(p.Q1, p.q2, x.twi2, f2.CP, f2.d);
            if (x.twi1 + 1 > x.twu2) {
                // The hot side may not end below the cold inlet + 1 K: more hot flow is needed.
                x.twu2 = x.twi1 + 1;
                p.q2 = float(f2.getQw(p.Q1, x.twi2, x.twu2, f2.CP, f2.d));
            }
        } else {
            p.q2 = float(f2.getQw(p.Q1, x.twi2, x.twu2, f2.CP, f2.d));
        }
    }
    return alfaLatoWW(r, f2, p.q2, float(r.NC));
}

clsScambiatoriPiastre::PassoWW clsScambiatoriPiastre::cercaBilancioWW(const DatiScambiatore& r, const RigaModello& riga,
                                                                      LatiWW& x) {
    // With the capacity given one step rates the pack. Otherwise bisection: on the primary
    // outlet between the two inlets when the primary flow is typed, else on the primary flow
    // within the model's flow window, until the plates carry the heat the primary side takes up.
    const float kNP = fattoreNPiastre(r.NPiastre);
    float qmin = float(riga.qwmin * r.NC);
    float qmax = float(riga.qwmax * r.NC);
    float lo = float(x.twi1), hi = float(x.twi2);
    PassoWW p;
    for (int passo = 0; passo < kPassiMassimi; ++passo) {
        const double a1 = latoPrimarioWW(r, x, (qmin + qmax) / 2, (lo + hi) / 2, p);
        const double a2 = latoSecondarioWW(r, x, p);
        // Counterflow.
        const float dTa = float(x.twi2 - x.twu1);
        const float dTb = float(x.twu2 - x.twi1);
        const float lmtd = dTa / dTb == 1.0f ? dTa : mediaLogaritmica(dTa, dTb);
        const float K = calcoloK(float(a1), float(a2), r.FSporc, r.FSporcsec);
        p.pot = K * r.S * lmtd * kNP * r.Kbase;
        if (std::fabs(p.pot - p.Q1) <= 10) {
            p.convergente = true;
        } else if (float(p.pot) < p.Q1) {
            // The plates carry less than the primary side takes up: a cooler primary outlet, or
            // less primary flow.
            if (x.qwr1 > 0)
                hi = float(x.twu1);
            else
                qmax = p.q1;
        } else {
            if (x.qwr1 > 0)
                lo = float(x.twu1);
            else
                qmin = p.q1;
        }
        // The outlet bracket closes far below 0.01 K, which on a large flow leaves hundreds of
        // watts between the plates and the water.
        if (!(x.Cap <= 0 && !p.convergente && std::fabs(qmax - qmin) >= 0.1f && std::fabs(hi - lo) >= 1e-4f)) break;
    }
    return p;
}

bool clsScambiatoriPiastre::risultatiWW(DatiScambiatore& r, const RigaModello& riga, const LatiWW& x, const PassoWW& p,
                                        double rif) {
    properties::clsFluidi& f1 = *m_primario->fluido;
    properties::clsFluidi& f2 = *m_secondario->fluido;
    const bool finito = std::isfinite(p.pot) && std::isfinite(p.Q1);
    // A search that ended on its bracket is kept only when the plates and the primary side
    // agree (one that ran into the end of the flow window is rejected).
    bool valido =
        finito && (x.Cap > 0 || p.convergente || bilancioChiuso(p.pot, p.Q1)) && x.twu2 >= puntoCongelamento(f2);
    if (valido) {
        r.Pot = p.pot / 1000;
        r.qw = p.q1;
        r.qw2 = p.q2;
    } else {
        r.Pot = 0;
        r.qw = 0;
        r.qw2 = 0;
    }
    r.Tu1 = float(x.twu1);
    r.Tu2 = float(x.twu2);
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
    r.Marg = margine(r.Pot, x.Cap);
    r.accettato = valido;
    return valido;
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
    LatiWW lati{Cap, twi1, twu1, qwr1, twi2, twu2, qwr2};
    const auto rifiuta = [&] {
        azzeraRisultati(r);
        r.Marg = margine(0, Cap);
        return false;
    };
    if (!wwPossibile(r, riga, lati)) return rifiuta();
    const double rif = rapportoAcquaRiferimento();
    caricaFluido(*m_primario, fluido1);
    caricaFluido(*m_secondario, fluido2);
    if (wwGela(lati)) return rifiuta();
    const PassoWW p = cercaBilancioWW(r, riga, lati);
    return risultatiWW(r, riga, lati, p, rif);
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
