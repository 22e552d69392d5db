#include "AcquaAcquaFT.h"
#include "ModelloCatalogo.h"

#include "properties/Interpolazioni.h"
#include "properties/RecordCoeffFluido.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shelltube/comune/ComuneFT.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace shelltube::condensatori {

namespace {

namespace Fl = properties::Interpolazioni;

// Shell cross-flow velocity the baffles are spaced for, and the most the shell film is taken at, m/s.
constexpr float kVelocitaMantello = 1.5f;
constexpr float kAlesaggio = 17.0f;  // tube bore, mm (kAreaAcquaAcqua)
constexpr short kAcquaDiMare = 18;   // the fluid list's sea water: the shell film has its own base
// Velocity exponent of the film of a liquid crossing a tube bank: h grows as Re^0.55 (Kern's
// shell-side method, Process Heat Transfer, 1950, ch. 7), below the velocity the baffles are spaced for.
constexpr float kEsponenteFasciato = 0.55f;
// Both variants settle the capacity to 0.01 %, so a row's flow typed back gives the row again;
// the flow variant to 0.1 kW as well where that is tighter (above 1,000 kW).
constexpr double kTolleranzaRelativa = 1e-4;
constexpr double kTolleranzaPortate = 0.1;  // kW
double tolleranzaTemperature(double Q) { return kTolleranzaRelativa * Q; }
double tolleranzaPortate(double Q) { return std::min(kTolleranzaPortate, kTolleranzaRelativa * Q); }
using Tolleranza = double (*)(double Q);
// Halvings of a bracket around the balance: past about 60 its ends are neighbouring doubles.
constexpr int kMaxDimezzamenti = 100;

// A number cut to the decimals of its display pattern and read back, as the grid shows it.
float comeMostrato(double v, const char* pattern) {
    double d = 0;
    shell::leggiNumero(shell::formatta(v, QLatin1String(pattern)), &d);
    return float(d);
}

struct Proprieta {
    float k = 0, cp = 0, rho = 0, mu = 0;
};

// The property points of one fluid, loaded once per run: the two sides interpolate in their own
// table however often the iterations ask.
class TabellaFluido {
public:
    TabellaFluido(platform::AppContext& ctx, short codice) {
        Fl::caricaCoeffFluido(ctx, codice);
        m_punti = Fl::stato(ctx).coeffFluido;
    }
    // The properties at T; false when the fluid's table does not reach T.
    bool a(float T, Proprieta* p) const {
        if (!std::isfinite(T)) return false;
        size_t i = 0;
        while (i < m_punti.size() && !(T <= m_punti[i].T)) ++i;
        if (i == 0 || i == m_punti.size() || m_punti[i].T == m_punti[i - 1].T) return false;
        const properties::RecordCoeffFluido r = properties::interpolaPunti(m_punti[i - 1], m_punti[i], T);
        if (!(r.C > 0 && r.CS > 0 && r.D > 0 && r.V > 0)) return false;
        *p = {r.C, r.CS, r.D, r.V};
        return true;
    }

private:
    properties::PuntiFluido m_punti{};
};

// Opens the fluid database for a rating when the form has not, and closes it again after it.
class FluidiDellaCorsa {
public:
    explicit FluidiDellaCorsa(platform::AppContext& ctx) : m_ctx(ctx) {
        if (!Fl::stato(ctx).dbFluidi.isOpen()) {
            Fl::apriFluidi(ctx);
            m_aperti = true;
        }
    }
    ~FluidiDellaCorsa() {
        if (m_aperti) {
            try {
                Fl::chiudiFluidi(m_ctx);
            } catch (...) {
            }
        }
    }
    FluidiDellaCorsa(const FluidiDellaCorsa&) = delete;
    FluidiDellaCorsa& operator=(const FluidiDellaCorsa&) = delete;

private:
    platform::AppContext& m_ctx;
    bool m_aperti = false;
};

// Both sides' fluids for one run: their database open while the run lasts, each side's table.
struct FluidiWW {
    FluidiWW(platform::AppContext& ctx, const DatiAcquaAcqua& d)
        : apertura(ctx), tubi(ctx, d.fluidoTubi), mantello(ctx, d.fluidoMantello) {}
    // Each side's properties at the mean of its inlet and the given outlet; false when either
    // table does not reach it.
    bool a(const DatiAcquaAcqua& d, double Tt2, double Tm2, Proprieta* pt, Proprieta* pm) const {
        return tubi.a(float((d.Tt1 + Tt2) / 2), pt) && mantello.a(float((d.Tm1 + Tm2) / 2), pm);
    }
    FluidiDellaCorsa apertura;
    const TabellaFluido tubi, mantello;
};

// The catalogue values of one model that the water/water rating reads.
struct ModelloWW : ModelloCatalogo {
    GeometriaMantello g;
};

bool leggiModello(CondensatoriFT& ft, const QString& serie, const QString& modello, ModelloWW* m) {
    if (!leggiModelloCatalogo(ft, serie, modello, m)) return false;
    dao::Recordset& rs = ft.rsCondensatori();
    auto n = [&](const char* c) { return shell::getCampoNumero(rs, QLatin1String(c)); };
    m->g.A = shell::interoArrotondato(double(n("A")));
    m->g.K = shell::interoArrotondato(double(n("K")));
    m->g.C = n("C");
    m->g.SpMantello = n("SpMantello");
    m->g.NTubi1 = shell::interoArrotondato(double(n("NTubi1")));
    m->g.DiametroTubi = n("DiametroTubi");
    m->g.Nc = n("Nc");
    m->g.Ncw = n("Ncw");
    return true;
}

// The limits of the Default record.
LimitiWW leggiLimiti(CondensatoriFT& ft) {
    dao::Recordset& rs = ft.rsDefaultFT();
    auto n = [&](const char* c) { return shell::getCampoNumero(rs, QLatin1String(c)); };
    return {n("Vtmin"), n("Vtmax"), n("dpmmax"), n("FAttrito")};
}

// Film coefficients, W/(m2 K), the water law v^0.8 (41.6 Tm + 2850) scaled by the conductivity
// ratio: the tubes at their velocity; the shell at the 1.5 m/s its baffles are spaced for. When the
// closest buildable spacing leaves the shell slower, its film is that of 1.5 m/s scaled down by the
// cross-flow law of a tube bank, (vm / 1.5)^0.55 (taken at 1.5 m/s, a shell at 0.3 m/s would be
// credited with 2.4 times its film). Sea water across the shell has its own base and no
// conductivity ratio.
float alfaTubi(float vt, float Tmt, const Proprieta& p) {
    return std::pow(vt, 0.8f) * (41.6f * Tmt + 2850.0f) * p.k / 0.6f;
}
float alfaMantello(short fluido, float vm, float Tmm, const Proprieta& p) {
    const float v08 = std::pow(kVelocitaMantello, 0.8f);
    const float lento = vm < kVelocitaMantello ? std::pow(vm / kVelocitaMantello, kEsponenteFasciato) : 1.0f;
    if (fluido == kAcquaDiMare) return v08 * (41.6f * Tmm + 2050.0f) * lento;
    return v08 * (41.6f * Tmm + 2850.0f) * p.k / 0.6f * lento;
}

// Counter-flow mean difference; the ends must both be positive (no temperature cross). In double
// precision and with its limit for equal ends: with balanced streams the two ends differ by
// little and a single-precision quotient would be noise at the 0.1 % level.
std::optional<float> lmtd(double dTa, double dTb) {
    if (!(dTa > 0) || !(dTb > 0)) return std::nullopt;
    const double r = dTa / dTb;
    const double l = std::fabs(r - 1) < 1e-6 ? (dTa + dTb) / 2 : (dTa - dTb) / std::log(r);
    if (!std::isfinite(l) || !(l > 0)) return std::nullopt;
    return float(l);
}

// The two end differences: the tube inlet meets the shell outlet. `segno` is +1 when the tube
// stream is the warm one.
double differenzaA(const DatiAcquaAcqua& d, double Tm2, float segno) { return segno * (d.Tt1 - Tm2); }
double differenzaB(double Tt2, const DatiAcquaAcqua& d, float segno) { return segno * (Tt2 - d.Tm1); }

// Flow (l/h) of Q kW over a temperature change dT of a liquid.
double portataPer(double Q, double dT, const Proprieta& p) {
    return Q / (std::fabs(dT) * double(p.cp) * double(p.rho)) * 3.6e9;
}
// Temperature change of Q kW over a flow (l/h).
double salto(double Q, double portata, const Proprieta& p) {
    return Q / (double(p.cp) * portata * double(p.rho)) * 3.6e9;
}

float capacitaCatalogo(const ModelloWW& m, qint16 passi) {
    if (passi == 1 || passi == 2) return m.Pt2p;
    if (passi == 4 || passi == 6) return m.Pt4p;
    return 0;
}
float portataCatalogo(const ModelloWW& m, qint16 passi) {
    if (passi == 1 || passi == 2) return m.PH2O2p;
    if (passi == 4 || passi == 6) return m.PH2O4p;
    return 0;
}

QString testoModello(const ModelloWW& m, qint16 passi) {
    return m.modello + QLatin1Char(' ') + shell::formatta(double(passi), QStringLiteral("0")) + QLatin1Char('P');
}

// What one evaluation of a model at a working capacity gives.
struct Punto {
    double Tt2 = 0, Tm2 = 0, Mt = 0, Mm = 0;
    float vt = 0, vm = 0, Qc = 0;
    double passo = 0;
    qint16 setti = 0;
    Proprieta pt, pm;
};

// The model's coefficient and capacity at the point's flows and temperatures.
bool valuta(const DatiAcquaAcqua& d, const ModelloWW& m, float segno, Punto* p) {
    p->vt = velAcquaTubi(p->Mt, m.nTubi, d.passi, kAreaAcquaAcqua);
    double vm = 0, passo = 0;
    // The baffles of this duty's shell flow.
    p->setti = calcolaSettiWW(m.g.A, m.g.K, p->Mm, m.g.NTubi1, &vm, m.g.C, m.g.SpMantello, m.g.DiametroTubi, &passo);
    p->vm = float(vm);
    p->passo = passo;
    const float Tmt = float((d.Tt1 + p->Tt2) / 2), Tmm = float((d.Tm1 + p->Tm2) / 2);
    const float U = float(comune::coeffGlobale(alfaTubi(p->vt, Tmt, p->pt),
                                               alfaMantello(d.fluidoMantello, p->vm, Tmm, p->pm), d.Rf)) *
                    m.KCorr;
    const std::optional<float> dT = lmtd(differenzaA(d, p->Tm2, segno), differenzaB(p->Tt2, d, segno));
    if (!dT || !(U > 0)) return false;
    p->Qc = U * m.S * *dT / 1000.0f;
    return std::isfinite(p->Qc);
}

// A working capacity Q and the model's evaluation there (false: the sides cross, or leave their
// fluid's table).
using PuntoA = std::function<bool(double Q, Punto* r)>;

// Settles the balance Qc(Q) = Q inside [basso, alto] by halving: at basso the rating gives more
// than the working capacity, at alto less (or no valid point). The rated capacity minus the
// working one falls as the working one grows, so halving always closes on the balance, whatever
// the slope that made the steps swing across it.
// A bracket can close without its rating meeting the tolerance: with a shell flow of a hundredth
// of the model's or less the shell water leaves within thousandths of a K of the tube inlet, where
// the single-precision rating jumps across the balance between neighbouring working capacities
// or the sides cross right where it would balance. Once the bracket is narrower than the
// tolerance the model is rated at the point it closed on: the end whose rating is nearer its
// working capacity, or, where the sides cross at the upper end, the lower one, the largest
// capacity at which they do not (the exchanger is larger than the duty; the shell water leaves
// at the tube inlet).
bool dimezza(const PuntoA& punto, Tolleranza tolleranza, double basso, double alto, double* Q, Punto* r) {
    for (int it = 0; it < kMaxDimezzamenti && alto > basso; ++it) {
        const double medio = (basso + alto) / 2;
        if (!punto(medio, r)) {
            alto = medio;
            continue;
        }
        if (std::fabs(double(r->Qc) - medio) < tolleranza(medio)) {
            *Q = medio;
            return true;
        }
        (double(r->Qc) > medio ? basso : alto) = medio;
    }
    if (!(basso > 0) || !(alto - basso < tolleranza(basso))) return false;
    Punto sopra;
    const bool altoValido = punto(alto, &sopra);
    if (!punto(basso, r)) return false;
    *Q = basso;
    if (altoValido && std::fabs(double(sopra.Qc) - alto) < std::fabs(double(r->Qc) - basso)) {
        *Q = alto;
        *r = sopra;
    }
    return true;
}

// The balance from a working capacity Q whose steps did not settle: the capacity is doubled (or
// halved) until the rating gives less (or more) than it, then the bracket so found is halved.
bool assesta(const PuntoA& punto, Tolleranza tolleranza, double Q, double* esito, Punto* r) {
    const auto sotto = [&](double q) { return punto(q, r) && double(r->Qc) > q; };
    double basso = Q, alto = Q;
    if (sotto(Q)) {
        for (int it = 0; it < kMaxDimezzamenti && sotto(alto); ++it) alto *= 2;
    } else {
        for (int it = 0; it < kMaxDimezzamenti && !sotto(basso); ++it) basso /= 2;
    }
    if (!(basso < alto) || !(basso > 0) || !std::isfinite(alto)) return false;
    return dimezza(punto, tolleranza, basso, alto, esito, r);
}

// Shell and tube pressure drops, limits, price and row of a rated model.
enum class Esito { Scritta, Scartata, ListaPiena };
// Both variants apply the same limits: the tube flow at most twice the model's nominal flow of
// the pass option (given or derived), the tube velocity window and the shell pressure drop limit.
Esito scriviSeAccettato(CondensatoriFT& ft, shell::clsSel& sel, const DatiAcquaAcqua& d, const ModelloWW& m,
                        const LimitiWW& lim, VarianteWW variante, double Q, const Punto& p) {
    if (p.setti <= 0) return Esito::Scartata;  // no shell length: no shell velocity nor pressure drop
    if (float(p.Mt / 1000.0) > 2.0f * portataCatalogo(m, d.passi)) return Esito::Scartata;
    const std::optional<float> dpm = dpMantelloWW(p.Mm / 1000.0, p.pm.rho, p.pm.mu, m.g, p.passo, p.setti, lim.fAttrito);
    if (!dpm) return Esito::Scartata;
    if (!neiLimitiWW(lim, variante, p.vt, *dpm)) return Esito::Scartata;
    const std::optional<float> dpt0 = dpAcquaTubi(m.L, d.passi, kAlesaggio, p.vt, p.pt.rho, p.pt.mu);
    if (!dpt0) return Esito::Scartata;
    // Priced from the price list like every other model (a model without its row is not offered).
    dao::Recordset& listino = ft.listino();
    listino.seek(QStringLiteral("="), m.codProdotto);
    if (listino.noMatch()) return Esito::Scartata;
    const float prezzo = shell::getCampoNumero(listino, QStringLiteral("Prezzo"));
    if (!(prezzo > 0)) return Esito::Scartata;
    ft.codProdottoCorrente = m.codProdotto;
    if (salvaSelezioneWWFT(ft, sel, m.serie, testoModello(m, d.passi), 0, Q, p.Tt2, p.Mt / 1000.0, p.vt,
                           double(*dpt0 / 1.85f), p.Tm2, p.Mm / 1000.0, p.vm, double(*dpm), p.setti, double(prezzo)))
        return Esito::Scritta;
    return Esito::ListaPiena;
}

bool numeriFiniti(const DatiAcquaAcqua& d) {
    for (double v : {d.Tt1, d.Tt2, d.Tm1, d.Tm2, d.Mt, d.Mm, d.QtMin, d.QtMax, d.Qt, d.Rf})
        if (!std::isfinite(v)) return false;
    return d.Rf >= 0 && d.passi > 0 && d.Mt >= 0 && d.Mm >= 0 && d.fluidoTubi >= 0 && d.fluidoMantello >= 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shell side

float velMantelloWW(double portata, double C, double DiametroTubi, double SpMantello, int NTubi1, double passo) {
    const float Sm = float((C - 2 * SpMantello - NTubi1 * DiametroTubi) * passo);
    if (!(Sm > 0)) return 0;
    return float(portata / 3600000.0 / (double(Sm) / 1000000.0));
}

qint16 calcolaSettiWW(int A, int K, double portata, int NTubi1, double* velocita, double C, double SpMantello,
                      double DiametroTubi, double* passo) {
    if (A == 0) return 0;
    const float L = float(A - K - 200);
    // Segmental baffles are built no closer than a fifth of the shell's bore (and 50 mm): closer
    // the shell cannot be assembled (a small shell at a low flow would take 89 baffles 22 mm
    // apart). The count is the first one above 1.5 m/s, or the most baffles that spacing allows;
    // a shell too short for 3 baffles at the closest spacing keeps 3, never fewer.
    const float Di = float(C) - 2.0f * float(SpMantello);
    const float minimo = std::max(Di / 5.0f, 50.0f);
    qint16 n = 3;
    for (;;) {
        const double p = double(L / float(n));
        const float v = velMantelloWW(portata, double(float(C)), double(float(DiametroTubi)), double(float(SpMantello)),
                                      NTubi1, double(float(p)));
        if (passo) *passo = p;
        if (velocita) *velocita = v;
        if (v > kVelocitaMantello || n + 2 > 100 || L / float(n + 2) < minimo) return n;
        n += 2;
    }
}

std::optional<float> dpMantelloWW(double portata, float rho, float mu, const GeometriaMantello& g, double passo,
                                  qint16 setti, float fAttrito) {
    const float Sm = float((double(g.C) - 2.0 * double(g.SpMantello) - g.NTubi1 * double(g.DiametroTubi)) * passo /
                           1000000.0);
    if (!(Sm > 0) || !(rho > 0) || !(mu > 0) || !(g.Nc > 0) || setti <= 0 || !(portata >= 0)) return std::nullopt;
    const float m = rho / 1000.0f * (float(portata) * 1000.0f / 3600.0f);
    const float f = fAttrito * std::sqrt(mu / 0.001297945f);
    const float dpc = (m * m * 0.002f * f * g.Nc / (Sm * Sm * rho)) / 9.81f;
    const float dpw = (m * m * 0.0005f * (2.0f + 0.6f * g.Ncw) / (Sm * 0.01f * rho)) / 9.81f;
    const float dp = float(setti - 1) * dpc + float(setti) * dpw + (g.Ncw / g.Nc + 1.0f) * 2.0f * dpc;
    if (!std::isfinite(dp) || dp < 0) return std::nullopt;
    return dp;
}

QString getDiametroAttacchiWW(double portata) {
    const double d = 2.0 * 1000.0 * std::sqrt(std::max(0.0, portata) / 22608.0);
    // Written as the catalogue writes the tube-side connections (1 1/4", 2 1/2", ...), so one
    // data sheet has one notation.
    if (d < 42) return QStringLiteral("1 1/4\"");
    if (d < 48) return QStringLiteral("1 1/2\"");
    if (d < 60) return QStringLiteral("2\"");
    if (d < 76) return QStringLiteral("2 1/2\"");
    if (d < 89) return QStringLiteral("3\"");
    if (d < 114.3) return shell::formatta(114.3, QStringLiteral("0.0"));
    return shell::formatta(141.3, QStringLiteral("0.0"));
}

// ---------------------------------------------------------------------------------------------
// Rating

bool neiLimitiWW(const LimitiWW& lim, VarianteWW variante, float vt, float dpm) {
    if (!(vt > lim.vtMin && vt < lim.vtMax)) return false;
    return variante == VarianteWW::Temperature ? dpm < lim.dpmMax : dpm <= lim.dpmMax;
}

EsitoAcquaAcqua calcoloWWFT_Tw(CondensatoriFT& ft, shell::clsSel& sel, const DatiAcquaAcqua& d) {
    EsitoAcquaAcqua esito;
    if (!numeriFiniti(d)) return esito;
    const FluidiWW fluidi(ft.ctx(), d);
    Proprieta pt, pm;
    if (!fluidi.a(d, d.Tt2, d.Tm2, &pt, &pm)) return esito;

    // No change on a side, or both streams warming (or cooling): nothing to exchange.
    const double dTt = d.Tt1 - d.Tt2, dTm = d.Tm1 - d.Tm2;
    if (dTt == 0 || dTm == 0 || !(dTt * dTm < 0)) return esito;
    const float segno = dTt > 0 ? 1.0f : -1.0f;
    if (!lmtd(differenzaA(d, d.Tm2, segno), differenzaB(d.Tt2, d, segno))) return esito;  // temperature cross

    if (d.Qt > 0) {
        // A required capacity fixes the tube flow: the flow variant rates at it.
        DatiAcquaAcqua q = d;
        q.Mt = portataPer(d.Qt, dTt, pt);
        esito = calcoloWWFT_Qw(ft, sel, q);
        esito.portataTubiDerivata = q.Mt / 1000.0;
        return esito;
    }

    const LimitiWW lim = leggiLimiti(ft);
    for (const QString& nome : d.modelli) {
        ModelloWW m;
        if (!leggiModello(ft, d.serie, nome, &m)) continue;
        double Q = capacitaCatalogo(m, d.passi);
        if (!(Q > 0)) continue;
        Punto p;
        p.pt = pt;
        p.pm = pm;
        p.Tt2 = d.Tt2;
        p.Tm2 = d.Tm2;
        // Both flows follow from the working capacity at the typed temperatures.
        const PuntoA punto = [&](double q, Punto* r) {
            r->Mt = portataPer(q, dTt, pt);
            r->Mm = portataPer(q, dTm, pm);
            return valuta(d, m, segno, r);
        };
        bool convergente = false;
        for (int it = 0; it < kMaxIterazioniWWTw; ++it) {
            if (!punto(Q, &p)) break;
            if (std::fabs(double(p.Qc) - Q) < kTolleranzaRelativa * Q) {
                convergente = true;
                break;
            }
            Q = (double(p.Qc) + Q) / 2.0;
        }
        if (!convergente) convergente = assesta(punto, tolleranzaTemperature, Q, &Q, &p);
        if (!convergente) {
            ++esito.irrisolti;
            continue;
        }
        const Esito e = scriviSeAccettato(ft, sel, d, m, lim, VarianteWW::Temperature, Q, p);
        if (e == Esito::ListaPiena) break;
        if (e == Esito::Scritta) ++esito.righe;
    }
    return esito;
}

EsitoAcquaAcqua calcoloWWFT_Qw(CondensatoriFT& ft, shell::clsSel& sel, const DatiAcquaAcqua& d) {
    EsitoAcquaAcqua esito;
    if (!numeriFiniti(d)) return esito;
    const bool tubiData = d.Mt > 0, mantelloData = d.Mm > 0;
    if (!tubiData && !mantelloData) return esito;  // one flow at least fixes the duty
    // The directions of the two streams (from the outlets typed or guessed): opposite, and a side
    // whose flow follows from the capacity needs its temperature change.
    const double dTt = d.Tt1 - d.Tt2, dTm = d.Tm1 - d.Tm2;
    if (!(dTt * dTm < 0)) return esito;
    const float segno = dTt > 0 ? 1.0f : -1.0f;
    // The warm stream must enter warmer than the cold one.
    if (!(segno * float(d.Tt1 - d.Tm1) > 0)) return esito;

    const FluidiWW fluidi(ft.ctx(), d);
    Proprieta pt0, pm0;
    if (!fluidi.a(d, d.Tt2, d.Tm2, &pt0, &pm0)) return esito;
    const LimitiWW lim = leggiLimiti(ft);

    for (const QString& nome : d.modelli) {
        ModelloWW m;
        if (!leggiModello(ft, d.serie, nome, &m)) continue;
        // A typed flow on either side above twice the model's nominal flow of the pass option
        // skips the model; a flow that follows from the capacity is not judged here.
        const float limite = 2.0f * portataCatalogo(m, d.passi);
        if (tubiData && float(d.Mt / 1000.0) > limite) continue;
        if (mantelloData && float(d.Mm / 1000.0) > limite) continue;

        // The sides at a working capacity Q: a given flow moves its outlet, a given outlet its flow.
        // Every model starts from the same outlets, so its result does not depend on the others.
        Punto p;
        p.pt = pt0;
        p.pm = pm0;
        p.Tt2 = d.Tt2;
        p.Tm2 = d.Tm2;
        // Each side balances with the properties at its own mean temperature (three passes settle
        // them well under 0.01 %), as the temperature variant's do.
        const PuntoA punto = [&](double Q, Punto* r) {
            *r = p;
            for (int passo = 0; passo < 3; ++passo) {
                if (tubiData) {
                    r->Mt = d.Mt;
                    r->Tt2 = d.Tt1 - double(segno) * salto(Q, d.Mt, r->pt);
                } else {
                    r->Mt = portataPer(Q, dTt, r->pt);
                }
                if (mantelloData) {
                    r->Mm = d.Mm;
                    r->Tm2 = d.Tm1 + double(segno) * salto(Q, d.Mm, r->pm);
                } else {
                    r->Mm = portataPer(Q, dTm, r->pm);
                }
                if (!fluidi.a(d, r->Tt2, r->Tm2, &r->pt, &r->pm)) return false;
            }
            return valuta(d, m, segno, r);
        };

        double Q = tubiData ? std::fabs(dTt) * double(pt0.cp) * d.Mt * double(pt0.rho) / 3.6e9
                            : std::fabs(dTm) * double(pm0.cp) * d.Mm * double(pm0.rho) / 3.6e9;
        // The capacity the rating gives falls behind the working capacity as it grows (the
        // temperature differences shrink; a flow that follows from it raises its film only as its
        // 0.8th power): a bracket around the balance keeps every step inside it, so the iteration
        // neither oscillates nor runs into a temperature cross.
        double basso = 0, alto = std::numeric_limits<double>::infinity();
        bool convergente = false;
        Punto r;
        for (int it = 0; it < kMaxIterazioniWWQw && Q > 0; ++it) {
            const bool valido = punto(Q, &r);
            double prossimo = 0;
            if (!valido) {
                alto = Q;  // the sides cross (or leave their fluid's table): less capacity
                prossimo = basso > 0 ? (basso + alto) / 2 : Q / 2;
            } else {
                if (std::fabs(double(r.Qc) - Q) < tolleranzaPortate(Q)) {
                    convergente = true;
                    break;
                }
                if (double(r.Qc) > Q) basso = Q;
                else alto = Q;
                prossimo = double(r.Qc);
                if (!(prossimo > basso && prossimo < alto))
                    prossimo = std::isfinite(alto) ? (basso + alto) / 2 : 2 * Q;
            }
            Q = prossimo;
        }
        // Where the rated capacity falls about as fast as the working one grows, the steps swing
        // from one side of the balance to the other and the bracket closes by little a step:
        // halving what is left of it settles the balance.
        if (!convergente)
            convergente = std::isfinite(alto) ? dimezza(punto, tolleranzaPortate, basso, alto, &Q, &r)
                                              : assesta(punto, tolleranzaPortate, Q, &Q, &r);
        if (!convergente) {
            ++esito.irrisolti;
            continue;
        }
        if (Q < d.QtMin || Q > d.QtMax) continue;
        const Esito e = scriviSeAccettato(ft, sel, d, m, lim, VarianteWW::Portate, Q, r);
        if (e == Esito::ListaPiena) break;
        if (e == Esito::Scritta) ++esito.righe;
    }
    return esito;
}

// ---------------------------------------------------------------------------------------------
// Rows and grid

bool salvaSelezioneWWFT(CondensatoriFT& ft, shell::clsSel& sel, const QString& serie, const QString& modello,
                        double QtRic, double Qn, double Tt2, double Mt, double vt, double Dpt, double Tm2, double Mm,
                        double vm, double Dpm, qint16 setti, double prezzo) {
    if (sel.nSel >= shell::clsSel::kRighe) return false;
    sel.CurIndex = sel.nSel;
    sel.oSerie(serie);
    sel.oModello(modello);
    sel.oModelloSTD(ft.codProdottoCorrente);
    sel.oSiglaCompleta(serie + QLatin1Char(' ') + modello);
    if (QtRic == 0) {
        sel.oMarg(QStringLiteral("-"));
    } else {
        const float margine = QtRic > 0 ? float((Qn - QtRic) / QtRic * 100.0) : 0.0f;
        sel.oMarg(shell::formatta(double(margine), QStringLiteral("0.0")));
    }
    sel.oQn(comeMostrato(Qn, "0.0"));
    sel.oTt2(comeMostrato(Tt2, "0.0"));
    sel.oMt(comeMostrato(Mt, "0.0"));
    sel.ovt(comeMostrato(vt, "0.0"));
    sel.oDpt(comeMostrato(Dpt, "0"));
    sel.oTm2(comeMostrato(Tm2, "0.0"));
    sel.oMm(comeMostrato(Mm, "0.0"));
    sel.ovm(comeMostrato(vm, "0.0"));
    sel.oDpm(comeMostrato(Dpm, "0"));
    sel.oSetti(qint16(comeMostrato(double(setti), "0")));
    float p = float(prezzo * ft.ctx().cambio);
    shell::formattaPrezzo(ft.ctx(), p);  // rounds p by the price rule
    sel.oListino(comeMostrato(double(p), "#,##0"));
    sel.nSel += 1;
    return true;
}

const famiglia::ColonneGriglia& colonneWWFT() {
    using shell::clsSel;
    static const famiglia::ColonneGriglia colonne = {
        famiglia::colonnaTesto(&clsSel::iSiglaCompleta), famiglia::colonnaDecimale(&clsSel::iQn),
        famiglia::colonnaTesto(&clsSel::iMarg),          famiglia::colonnaDecimale(&clsSel::iTt2),
        famiglia::colonnaDecimale(&clsSel::iMt),         famiglia::colonnaDecimale(&clsSel::ivt),
        famiglia::colonnaDecimale(&clsSel::iDpt),        famiglia::colonnaDecimale(&clsSel::iTm2),
        famiglia::colonnaDecimale(&clsSel::iMm),         famiglia::colonnaDecimale(&clsSel::ivm),
        famiglia::colonnaDecimale(&clsSel::iDpm),        famiglia::colonnaIntero(&clsSel::iSetti),
        famiglia::colonnaListino()};
    return colonne;
}

// ---------------------------------------------------------------------------------------------
// Selection run

RifiutoWW rifiutoInput(const InputAcquaAcqua& in) {
    if (in.fluidoMantello < 0) return RifiutoWW::FluidoMantello;
    // Both outlets typed: the temperature variant needs no flow. Otherwise the flow variant
    // rates from the guessed outlets, its capacity fixed by a typed flow.
    if (!(in.conTt2 && in.conTm2) && !(in.Mt > 0) && !(in.Mm > 0)) return RifiutoWW::SenzaPortata;
    return RifiutoWW::Nessuno;
}

void uscitePresunte(const InputAcquaAcqua& in, double* Tt2, double* Tm2) {
    if (in.conTt2 && in.conTm2) {
        *Tt2 = in.Tt2;
        *Tm2 = in.Tm2;
    } else if (!in.conTt2 && !in.conTm2) {
        // the warm stream cools by 5 K, the cold one warms by 5 K
        if (in.Tt1 > in.Tm1) {
            *Tt2 = in.Tt1 - 5;
            *Tm2 = in.Tm1 + 5;
        } else {
            *Tt2 = in.Tt1 + 5;
            *Tm2 = in.Tm1 - 5;
        }
    } else if (!in.conTt2) {
        *Tt2 = in.conTm1 ? in.Tt1 - (in.Tm2 - in.Tm1) : in.Tt1 + 5;
        *Tm2 = in.Tm2;
    } else {
        *Tt2 = in.Tt2;
        *Tm2 = in.Tm1 - (in.Tt2 - in.Tt1);
    }
}

EsitoAcquaAcqua calcoloScambiatoriWW(CondensatoriFT& ft, shell::clsSel& sel, const InputAcquaAcqua& in) {
    if (rifiutoInput(in) != RifiutoWW::Nessuno) return {};
    const double Q = in.QtRichiesta;
    DatiAcquaAcqua d;
    d.fluidoTubi = in.fluidoTubi;
    d.fluidoMantello = in.fluidoMantello;
    d.QtMin = Q - Q * 10.0 / 100.0;
    d.QtMax = in.margine * Q / 100.0 + Q;
    if (d.QtMax == 0) d.QtMax = 10000.0;
    d.Rf = in.RfTubi + in.RfMantello;
    d.modelli = in.modelli;
    d.serie = in.serie;
    d.passi = in.passi;
    d.Tt1 = in.Tt1;
    d.Tm1 = in.Tm1;
    d.Mm = in.Mm * 1000.0;
    if (in.conTt2 && in.conTm2) {
        d.Tt2 = in.Tt2;
        d.Tm2 = in.Tm2;
        d.Qt = Q;
        return calcoloWWFT_Tw(ft, sel, d);
    }
    uscitePresunte(in, &d.Tt2, &d.Tm2);
    d.Mt = in.Mt * 1000.0;
    return calcoloWWFT_Qw(ft, sel, d);
}

}  // namespace shelltube::condensatori
