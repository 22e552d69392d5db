#include "RatingCondFT.h"
#include "LatoTubiFT.h"
#include "RatingInternoFT.h"
#include "RigheCondFT.h"

#include "shell/clsSel.h"
#include "shelltube/comune/ComuneFT.h"

namespace shelltube::condensatori {

namespace {

float lmtd(float Tc, float Tw1, float Tw2) {
    const float dt1 = Tc - Tw1, dt2 = Tc - Tw2;
    if (dt1 == dt2) return dt1;
    return (dt1 - dt2) / std::log(dt1 / dt2);
}

// Condensing-side coefficient, W/(m2 K).
float alfaCondensazione(const DatiCondensatore& d, float fp, float KR, double dhRif) {
    float ar = d.fluido == 18 ? 9000.0f - 750.0f * (d.sottoraffreddamento - 3.0f)
                              : 13000.0f - 750.0f * (d.sottoraffreddamento - 3.0f);
    ar = ar * fp * KR;
    ar = float(double(ar) * dhRif / double(d.dh));
    return ar;
}

QString testoModello(const CondensatoriFT& ft, const ModelloCond& m, short fluido) {
    QString t =
        m.modello + QLatin1Char(' ') + shell::formatta(double(ft.nPassi), QStringLiteral("0")) + QLatin1Char('P');
    if (fluido == 18) t += QStringLiteral("/M");
    return t;
}

// Pressure drop, price and row of an accepted model; false when the model cannot be offered.
bool scriviRiga(CondensatoriFT& ft, shell::clsSel& sel, Listino& listino, const DatiCondensatore& d,
                const ModelloCond& m, const Proprieta& p, float Tw2, float Q, float Mw, float v, float Mf) {
    const qint16 passi = qint16(d.valorePassi);
    const std::optional<float> dp0 = dpAcquaTubi(m.L, passi, 15.35f, v, p.rho, p.mu);
    if (!dp0) return false;
    const float dpw = *dp0 * (passi == 2 ? m.Kd2 : m.Kd4);
    const QString chiave = m.codProdotto + (d.fluido == 18 ? QStringLiteral("M") : QString());
    const std::optional<float> prezzo = listino.prezzo(chiave);
    if (!prezzo || *prezzo <= 0) return false;
    ft.codProdottoCorrente = m.codProdotto;
    return salvaSelezioneCondFT(ft, sel, m.serie, testoModello(ft, m, d.fluido), Tw2, Q, Mw / 1000.0f, v, dpw, Mf,
                                *prezzo, d.QtRichiesta);
}

// One step of the capacity iteration: converged when the computed capacity Qc is within 0.01 kW
// of the working one Q, otherwise Q moves halfway to Qc. A capacity that is no number ends the
// iteration unconverged.
enum class Passo { Avanti, Convergente, Fallito };
Passo passoCapacita(float Qc, float& Q) {
    if (!std::isfinite(Qc)) return Passo::Fallito;
    if (0.01f > std::fabs(Qc - Q)) return Passo::Convergente;
    Q = (Qc + Q) / 2.0f;
    return Passo::Avanti;
}

// Acceptance of a converged model (velocity window, capacity window), then its row.
Accettazione accettaModello(CondensatoriFT& ft, shell::clsSel& sel, Listino& listino, const DatiCondensatore& d,
                            const ModelloCond& m, const Proprieta& p, float vmin, float vmax, float Tw2, float Q,
                            float Mw, float v, float Mf) {
    if (!(v > vmin && v < vmax)) return Accettazione::Scartata;
    if (Q < d.QtMin || Q > d.QtMax) return Accettazione::Scartata;
    if (scriviRiga(ft, sel, listino, d, m, p, Tw2, Q, Mw, v, Mf)) return Accettazione::Scritta;
    return sel.nSel >= shell::clsSel::kRighe ? Accettazione::ListaPiena : Accettazione::Scartata;
}

// The ranges of the condenser form's checks on the water outlet (MessaggiErrore VMin..VMax):
// "CFTTc" condensing minus outlet, "CFTDtw" outlet minus inlet. The flow variant applies them to
// the outlet it finds, as the form applies them to a typed one; a code without a row is no limit.
struct LimitiUscita {
    float approccioMin = -1e9f, approccioMax = 1e9f, saltoMin = -1e9f, saltoMax = 1e9f;
    // The outlet is rated to 0.01 K: a row at the edge of a range stays listed in both variants.
    bool accetta(float Tc, float Tw1, float Tw2) const {
        constexpr float kTolleranza = 0.01f;
        const float approccio = Tc - Tw2, salto = Tw2 - Tw1;
        return approccio >= approccioMin - kTolleranza && approccio <= approccioMax + kTolleranza &&
               salto >= saltoMin - kTolleranza && salto <= saltoMax + kTolleranza;
    }
};
LimitiUscita limitiUscita(platform::AppContext& ctx) {
    LimitiUscita l;
    if (!ctx.dbTesti.isOpen()) return l;
    auto rs = ctx.dbTesti.openTable(QStringLiteral("MessaggiErrore"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    auto leggi = [&](const char* codice, float& vmin, float& vmax) {
        rs->seek(QStringLiteral("="), QVariantList{QLatin1String(codice), 0});
        if (rs->noMatch()) return;
        vmin = shell::getCampoNumero(*rs, QStringLiteral("VMin"));
        vmax = shell::getCampoNumero(*rs, QStringLiteral("VMax"));
    };
    leggi("CFTTc", l.approccioMin, l.approccioMax);
    leggi("CFTDtw", l.saltoMin, l.saltoMax);
    return l;
}

bool datiValidi(const DatiCondensatore& d) {
    return std::isfinite(d.Tc) && std::isfinite(d.Tw1) && d.Tc > d.Tw1 && d.dh > 0 && std::isfinite(d.Rf) &&
           d.Rf >= 0 && d.valorePassi > 0;
}

}  // namespace

EsitoCondensatore calcoloCondFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiCondensatore& d) {
    EsitoCondensatore esito;
    esito.Q = d.Q;
    const float Tm = (d.Tw1 + d.Tw2) / 2.0f;
    const float dTw = d.Tw2 - d.Tw1;
    // An outlet not above the inlet, or not below the condensing temperature, has no solution.
    if (!datiValidi(d) || !(dTw > 0) || !(d.Tc > d.Tw2)) return esito;
    platform::AppContext& ctx = ft.ctx();
    FluidiAperti fluidi(ctx);
    properties::Interpolazioni::caricaCoeffFluido(ctx, d.fluido);
    Proprieta p;
    if (!proprietaA(ctx, Tm, d.fluido, &p)) return esito;

    if (d.Q > 0) {
        // Flow from the required capacity and the two temperatures; the flow variant rates at it.
        const float Mw = d.Q / (dTw * p.cp * p.rho) * 3600.0f * 1000000.0f;
        DatiCondensatore q = d;
        q.portata = Mw;
        esito = calcoloCondFT_Qw(ft, sel, q);
        esito.portataDerivata = comeMostrato(Mw / 1000.0f, "0.0");
        return esito;
    }

    const float fp = d.posPassi == 0 ? 1.07f : 0.9f;
    const float vmin = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmin"));
    const float vmax = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmax"));
    const float dT = lmtd(d.Tc, d.Tw1, d.Tw2);
    Listino listino(ft);
    for (const QString& nome : d.modelli) {
        ModelloCond m;
        if (!leggiModello(ft, d.serie, nome, d.refrigerante, &m)) continue;
        const float S = m.S * (1.0f + 0.0015f * (d.Tgas - d.Tc));
        const int nT = shell::interoArrotondato(double(m.nTubi));
        float Q = d.posPassi == 0 ? m.Pt2p : (d.posPassi == 1 ? m.Pt4p : 0.0f);
        if (!(Q > 0) || nT <= 0) continue;
        bool convergente = false;
        float Mw = 0, v = 0;
        for (int it = 0; it < kMaxIterazioniTw; ++it) {
            Mw = Q / (dTw * p.cp * p.rho) * 3600.0f * 1000000.0f;
            v = velAcquaTubi(Mw, m.nTubi, ft.nPassi, kAreaCondensatori);
            const float aw = alfaAcqua(v, Tm, p);
            const float ar = alfaCondensazione(d, fp, m.KR, ft.dhRifR22);
            const float U = float(comune::coeffGlobale(aw, ar, d.Rf)) * m.KCorr;
            const Passo passo = passoCapacita(U * S * dT / 1000.0f, Q);
            if (passo == Passo::Avanti) continue;
            convergente = passo == Passo::Convergente;
            break;
        }
        esito.Q = Q;
        if (!convergente) continue;
        // The flow variant's limit: at most twice the nominal flow of the pass option.
        const float limite = 2.0f * (d.posPassi == 0 ? m.PH2O2p : m.PH2O4p);
        if (Mw / 1000.0f > limite) continue;
        const float Mf = Q * 860.0f / (float(nT) * d.dh) * float(nT);
        const Accettazione a = accettaModello(ft, sel, listino, d, m, p, vmin, vmax, d.Tw2, Q, Mw, v, Mf);
        if (a == Accettazione::ListaPiena) break;
        if (a == Accettazione::Scritta) ++esito.righe;
    }
    return esito;
}

EsitoCondensatore calcoloCondFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiCondensatore& d) {
    EsitoCondensatore esito;
    esito.Tw2 = d.Tw2;
    if (!datiValidi(d) || d.portata < 0) return esito;
    platform::AppContext& ctx = ft.ctx();
    FluidiAperti fluidi(ctx);
    properties::Interpolazioni::caricaCoeffFluido(ctx, d.fluido);
    const float fp = d.posPassi == 0 ? 1.07f : 0.9f;
    const float vmin = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmin"));
    const float vmax = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmax"));
    Proprieta p0;
    // The outlet received only seeds the first evaluation; without one the inlet does.
    const float TmSeme = d.Tw2 > d.Tw1 ? (d.Tw1 + d.Tw2) / 2.0f : d.Tw1;
    if (!proprietaA(ctx, TmSeme, d.fluido, &p0) && !proprietaA(ctx, d.Tw1 + 0.01f, d.fluido, &p0)) return esito;
    const LimitiUscita limiti = limitiUscita(ctx);
    Listino listino(ft);
    for (const QString& nome : d.modelli) {
        ModelloCond m;
        if (!leggiModello(ft, d.serie, nome, d.refrigerante, &m)) continue;
        const float S = m.S * (1.0f + 0.0015f * (d.Tgas - d.Tc));
        float Q = 0, limite = 0, Mw = d.portata;
        if (d.posPassi == 0) {
            Q = m.Pt2p;
            limite = 2.0f * m.PH2O2p;
            if (d.portata == 0) Mw = m.PH2O2p * 1000.0f;
        } else if (d.posPassi == 1) {
            Q = m.Pt4p;
            limite = 2.0f * m.PH2O4p;
            if (d.portata == 0) Mw = m.PH2O4p * 1000.0f;
        }
        if (!(Q > 0) || Mw / 1000.0f > limite || !(Mw > 0)) {
            ctx.ui->beep();
            ++esito.scartatiPortata;
            continue;
        }
        Proprieta p = p0;
        float Tm = TmSeme, Tw2 = d.Tw2, v = 0, Mf = 0;
        bool convergente = false, limitata = false;
        for (int it = 0; it < kMaxIterazioniQw; ++it) {
            Mf = Q * 860.0f / d.dh;
            Tw2 = Q / (p.cp * Mw * p.rho) * 3600.0f * 1000000.0f + d.Tw1;
            Tm = (Tw2 + d.Tw1) / 2.0f;
            if (!proprietaA(ctx, Tm, d.fluido, &p)) break;
            limitata = Tw2 > d.Tc;
            if (limitata) Tw2 = d.Tc - 0.1f;
            v = velAcquaTubi(Mw, m.nTubi, ft.nPassi, kAreaCondensatori);
            const float aw = alfaAcqua(v, Tm, p);
            const float ar = alfaCondensazione(d, fp, m.KR, ft.dhRifR22);
            const float U = float(comune::coeffGlobale(aw, ar, d.Rf)) * m.KCorr;
            const Passo passo = passoCapacita(U * S * lmtd(d.Tc, d.Tw1, Tw2) / 1000.0f, Q);
            if (passo == Passo::Avanti) continue;
            convergente = passo == Passo::Convergente;
            break;
        }
        esito.Q = Q;
        esito.Tw2 = Tw2;
        // A balance held only by bounding the outlet below the condensing temperature is no
        // solution: the water cannot take that capacity. Nor is an outlet the form would refuse
        // when typed (closer to the condensing temperature than its approach, too small or too
        // large a rise).
        if (!convergente || limitata || !limiti.accetta(d.Tc, d.Tw1, Tw2)) continue;
        const Accettazione a = accettaModello(ft, sel, listino, d, m, p, vmin, vmax, Tw2, Q, Mw, v, Mf);
        if (a == Accettazione::ListaPiena) break;
        if (a == Accettazione::Scritta) ++esito.righe;
    }
    return esito;
}

}  // namespace shelltube::condensatori
