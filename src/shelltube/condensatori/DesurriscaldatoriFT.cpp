#include "DesurriscaldatoriFT.h"
#include "LatoTubiFT.h"
#include "RatingInternoFT.h"
#include "RigheCondFT.h"

#include "properties/Refrigeranti.h"
#include "properties/clsFreon.h"
#include "shell/clsSel.h"
#include "shelltube/comune/ComuneFT.h"

#include <algorithm>
#include <functional>

namespace shelltube::condensatori {

namespace {

constexpr float kAlfaGas = 2200.0f;  // gas-side coefficient of the desuperheaters, W/(m2 K)

// Counter-flow mean difference: gas Tsurr -> Tc against water Tin -> Tout.
float lmtdDes(float dT1, float dT2) {
    if (dT1 == dT2) return dT1;
    return (dT2 - dT1) / std::log(dT2 / dT1);
}

// Pressure drop, price and row of an accepted desuperheater; false when it cannot be offered.
Accettazione scriviRigaDes(CondensatoriFT& ft, shell::clsSel& sel, Listino& listino, const DatiDesurriscaldatore& d,
                           const ModelloCond& m, const Proprieta& p, float Tout, float Q, float Mw, float v) {
    const std::optional<float> dpt = dpAcquaTubi(m.L, ft.nPassi, 15.35f, v, p.rho, p.mu);
    if (!dpt) return Accettazione::Scartata;
    const std::optional<float> prezzo =
        listino.prezzo(QStringLiteral("D-") + m.codProdotto + (d.fluido == 18 ? QStringLiteral("M") : QString()));
    if (!prezzo || *prezzo <= 0) return Accettazione::Scartata;
    ft.codProdottoCorrente = m.codProdotto;
    QString testo =
        m.modello + QLatin1Char(' ') + shell::formatta(double(ft.nPassi), QStringLiteral("0")) + QStringLiteral("P H");
    if (d.fluido == 18) testo += QStringLiteral("/M");
    // Desuperheater rows carry no margin ("-"), like the condenser form's empty capacity box.
    if (salvaSelezioneCondFT(ft, sel, m.serie, testo, Tout, Q, Mw / 1000.0f, v, *dpt, float(d.Mf), *prezzo, 0))
        return Accettazione::Scritta;
    return sel.nSel >= shell::clsSel::kRighe ? Accettazione::ListaPiena : Accettazione::Scartata;
}

bool datiDesValidi(const DatiDesurriscaldatore& d) {
    return std::isfinite(d.Tin) && std::isfinite(d.Tc) && std::isfinite(d.Tsurr) && d.Tsurr > d.Tc &&
           std::isfinite(d.Rf) && d.Rf >= 0 && d.Qsensibile > 0;
}

float capacitaIniziale(const DatiDesurriscaldatore& d, const ModelloCond& m) {
    if (d.Q != 0) return d.Q;
    return d.posPassi == 0 ? m.Pt2p * 0.5f : (d.posPassi == 1 ? m.Pt4p * 0.5f : 0.0f);
}

bool nellaFinestra(const DatiDesurriscaldatore& d, float Q) { return d.QtMax <= 0 || (Q >= d.QtMin && Q <= d.QtMax); }

// What a desuperheater variant's balance gives one model: capacity (kW), water flow (l/h), tube
// velocity (m/s) and water outlet (degC).
struct BilancioDes {
    float Q = 0, Mw = 0, v = 0, Tout = 0;
};
using BilanciaDes = std::function<std::optional<BilancioDes>(const ModelloCond&, float Q, float S, const Proprieta&)>;

// The models of a desuperheater run with the water's properties at `Tproprieta`: `bilancia`
// balances each from its starting capacity and its surface (grown with the gas's superheat over
// condensing); a balanced model whose outlet stays below the entering gas, whose velocity lies in
// the archive's window and whose capacity lies in the run's window is written. The result keeps
// the capacity (and, with `uscitaCalcolata`, the outlet) of the last model balanced.
EsitoCondensatore modelliDes(CondensatoriFT& ft, shell::clsSel& sel, const DatiDesurriscaldatore& d, float Tproprieta,
                             bool uscitaCalcolata, const BilanciaDes& bilancia) {
    EsitoCondensatore esito;
    platform::AppContext& ctx = ft.ctx();
    FluidiAperti fluidi(ctx);
    properties::Interpolazioni::caricaCoeffFluido(ctx, d.fluido);
    Proprieta p;
    if (!proprietaA(ctx, Tproprieta, d.fluido, &p)) return esito;
    const float vmin = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmin"));
    const float vmax = shell::getCampoNumero(ft.rsDefaultFT(), QStringLiteral("Vwmax"));
    Listino listino(ft);
    for (const QString& nome : d.modelli) {
        ModelloCond m;
        if (!leggiModello(ft, d.serie, nome, QString(), &m)) continue;
        const float Q = capacitaIniziale(d, m);
        if (!(Q > 0)) continue;
        const float S = m.S * (1.0f + 0.0015f * (d.Tsurr - d.Tc));
        const std::optional<BilancioDes> b = bilancia(m, Q, S, p);
        if (!b) continue;
        esito.Q = b->Q;
        if (uscitaCalcolata) esito.Tw2 = b->Tout;
        if (!(b->Tout < d.Tsurr) || !(b->v > vmin && b->v < vmax) || !nellaFinestra(d, b->Q)) continue;
        const Accettazione a = scriviRigaDes(ft, sel, listino, d, m, p, b->Tout, b->Q, b->Mw, b->v);
        if (a == Accettazione::ListaPiena) break;
        if (a == Accettazione::Scritta) ++esito.righe;
    }
    return esito;
}

}  // namespace

EsitoCondensatore calcoloDesFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiDesurriscaldatore& d) {
    const float dTw = d.Tout - d.Tin;
    // The water cannot be heated above the entering gas.
    if (!datiDesValidi(d) || !(dTw > 0) || !(d.Tsurr > d.Tout)) return {};
    const float Tm = (d.Tin + d.Tout) / 2.0f;
    const float dT1 = std::max(d.Tc - d.Tin, 1.0f), dT2 = d.Tsurr - d.Tout;
    const float dT = lmtdDes(dT1, dT2);
    const auto bilancia = [&](const ModelloCond& m, float Q, float S,
                              const Proprieta& p) -> std::optional<BilancioDes> {
        bool convergente = false;
        float Mw = 0, v = 0;
        for (int it = 0; it < kMaxIterazioniDes; ++it) {
            Mw = Q / (dTw * p.cp * p.rho) * 3600.0f * 1000000.0f;
            v = velAcquaTubi(Mw, m.nTubi, ft.nPassi, kAreaCondensatori);
            const float U = float(comune::coeffGlobale(alfaAcqua(v, Tm, p), kAlfaGas, d.Rf)) * m.KCorr;
            const float Sreq = Q / (U * dT) * 1000.0f;
            if (!std::isfinite(Sreq) || !(Sreq > 0)) break;
            if (std::fabs(Sreq - S) < 0.001f) {
                convergente = true;
                break;
            }
            Q = Q * S / Sreq;
        }
        if (!convergente) return std::nullopt;
        // Never more than the gas gives from discharge down to condensing: a model with more
        // surface than that needs takes all of it, at the flow that carries it.
        if (Q > d.Qsensibile) {
            Q = d.Qsensibile;
            Mw = Q / (dTw * p.cp * p.rho) * 3600.0f * 1000000.0f;
            v = velAcquaTubi(Mw, m.nTubi, ft.nPassi, kAreaCondensatori);
        }
        return BilancioDes{Q, Mw, v, d.Tout};
    };
    return modelliDes(ft, sel, d, Tm, false, bilancia);
}

EsitoCondensatore calcoloDesFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiDesurriscaldatore& d) {
    if (!datiDesValidi(d) || !(d.portata > 0) || !(d.Tc > d.Tin)) return {};
    const auto bilancia = [&](const ModelloCond& m, float Q, float S,
                              const Proprieta& p) -> std::optional<BilancioDes> {
        const float Mw = d.portata;
        const float v = velAcquaTubi(Mw, m.nTubi, ft.nPassi, kAreaCondensatori);
        float Tout = d.Tin + 5.0f, Tm = (d.Tin + Tout) / 2.0f;
        bool convergente = false;
        for (int it = 0; it < kMaxIterazioniDes; ++it) {
            const float U = float(comune::coeffGlobale(alfaAcqua(v, Tm, p), kAlfaGas, d.Rf)) * m.KCorr;
            const float dT2 = d.Tsurr - Tout;
            if (!(dT2 > 0)) break;  // the water would pass the entering gas
            const float Sreq = Q / (U * lmtdDes(d.Tc - d.Tin, dT2)) * 1000.0f;
            if (!std::isfinite(Sreq) || !(Sreq > 0)) break;
            if (std::fabs(Sreq - S) < 0.01f) {
                convergente = true;
                break;
            }
            Q = Q * S / Sreq;
            Tout = Q / (p.cp * Mw * p.rho) * 3600.0f * 1000000.0f + d.Tin;
            Tm = (Tout + d.Tin) / 2.0f;
        }
        if (!convergente) return std::nullopt;
        // At most the gas's sensible heat (see the outlet variant); the row's outlet is the one
        // the final capacity gives the water. Without a duty typed there is no window.
        Q = std::min(Q, d.Qsensibile);
        Tout = Q / (p.cp * Mw * p.rho) * 3600.0f * 1000000.0f + d.Tin;
        return BilancioDes{Q, Mw, v, Tout};
    };
    return modelliDes(ft, sel, d, d.Tin + 2.5f, true, bilancia);
}

EsitoDesurriscaldatore calcoloDesurriscaldatori(CondensatoriFT& ft, shell::clsSel& sel,
                                                const InputDesurriscaldatore& in) {
    EsitoDesurriscaldatore esito;
    platform::AppContext& ctx = ft.ctx();
    // The chosen refrigerant throughout; its vapour density sizes the gas connections.
    double hv = 0;
    properties::Refrigeranti::getEntalpieMiscela(ctx, in.refrigerante, 2.0, in.Tsurr - in.Tc, in.Tc, 5.0, hv);
    esito.densitaGas = properties::Refrigeranti::DVMiscela(ctx);
    if (!(in.Tsurr > in.Tc)) return esito;
    // The refrigerant flow carries the heat the compressor's gas rejects (capacity plus absorbed
    // power) over what each kilogram gives from the discharge gas at the condensing pressure down
    // to the liquid 5 K subcooled: the condensing side's balance, not the evaporator's.
    properties::clsFreon& freon = ft.freon();
    freon.setFreon(in.refrigerante);
    const double dhCond = freon.get_DHCond1(2.0, 0.0, in.Tc, 5.0, in.Tsurr);  // kJ/kg
    if (!(dhCond > 0) || !std::isfinite(dhCond)) return esito;
    esito.Mf = double(in.potenzaAssorbita + in.potenzaFrigorifera) * 3600.0 / dhCond;
    const double dhDes = freon.get_DHDes(in.Tc, in.Tc, in.Tsurr);  // kJ/kg
    esito.Qsensibile = float(esito.Mf / 3600.0 * dhDes);
    // The duty: the compressor's absorbed power, but never more than the gas's sensible heat
    // (15-25 % of the heat rejected, often less than the absorbed power): a window the gas
    // cannot fill would list nothing. Nor does the margin cut off a model that takes all the
    // gas gives: it cannot take more, however large it is.
    const float Q = std::min(in.potenzaAssorbita, esito.Qsensibile);
    const float QtMin = Q - Q * 10.0f / 100.0f;
    const float QtMax = Q > 0 ? std::max(in.margine * Q / 100.0f + Q, esito.Qsensibile) : 0.0f;
    DatiDesurriscaldatore d;
    static_cast<DatiComuniFT&>(d) = datiComuni(in, QtMin, QtMax, Q);
    d.Tin = in.Tin;
    d.Tout = in.Tout;
    d.Tsurr = in.Tsurr;
    d.Mf = esito.Mf;
    d.Qsensibile = esito.Qsensibile;
    esito.righe = (in.conUscita ? calcoloDesFT_Tw(ft, sel, d) : calcoloDesFT_Qw(ft, sel, d)).righe;
    return esito;
}

std::optional<int> diametroAttacchiDES(double Mf, double rho) {
    if (!(rho > 0) || !(Mf >= 0) || !std::isfinite(Mf) || !std::isfinite(rho)) return std::nullopt;
    const double d = 2.0 * 1000.0 * std::sqrt(Mf / rho / 3600.0 / 15.0 / 3.14);
    for (const int misura : {22, 28, 35, 42, 54, 64, 76})
        if (d <= misura) return misura;
    return 89;
}

QString getDiametroAttacchiDES(double Mf, double rho) {
    const std::optional<int> d = diametroAttacchiDES(Mf, rho);
    return d ? QString::number(*d) : QStringLiteral("-");
}

}  // namespace shelltube::condensatori
