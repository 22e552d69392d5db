#include "EvaporatoriFT.h"

#include "properties/Interpolazioni.h"
#include "properties/clsFreon.h"
#include "shell/Letture.h"

#include <cmath>

namespace shelltube::evaporatori {

namespace {

namespace Fl = properties::Interpolazioni;

// The outlet's approach range, a check the form blocks on, and the water difference's
// recommended range, a warning there.
const QString kCampoApproccio = QStringLiteral("FTTwout-Te");
const QString kCampoSalto = QStringLiteral("FTDtw");

// Halves to even, as every conversion of the ratings to a whole number.
qint16 intero(double x) { return qint16(std::nearbyint(x)); }

float colonna(const dao::Recordset& rs, const char* nome) { return shell::getCampoNumero(rs, QString::fromLatin1(nome)); }

// The refrigerant-side factor column of the model for the refrigerant (exact names).
const char* colonnaKR(const QString& refr) {
    if (refr == QLatin1String("R407C")) return "KR407C";
    if (refr == QLatin1String("R134a")) return "KR134A";
    if (refr == QLatin1String("R410A")) return "KR410A";
    if (refr == QLatin1String("R404A")) return "KR404a";
    if (refr == QLatin1String("R22")) return "KR22";
    return nullptr;
}

const char* const kLettere[4] = {"", "S", "I", "R"};

}  // namespace

float velAcquaMantello(float portata, float C, float dTubi, float spMantello, qint16 nTubi, float passo) {
    const float Sm = float((double(C) - 2.0 * spMantello - double(nTubi) * dTubi) * passo / 1000000.0);
    return float(double(portata) / 3600000.0 / Sm);
}

float dpFreonEvapFT(float G, float lForcina, double fCorrKI) {
    const double g = G;
    const float A = float(0.00005 * g * g + 0.00047 * g + 0.04233);
    const float B = float(0.00002 * g * g + 0.00156 * g + 0.01193);
    const float C3 = float(0.00004 * g * g + 0.00036 * g + 0.03766);
    float K = B;
    if (G <= 30)
        K = (A + B) / 2;
    else if (G <= 45)
        K = (B + C3) / 2;
    return float(double(lForcina) * K / 1000.0 / fCorrKI);
}

EvaporatoriFT::EvaporatoriFT(platform::AppContext& ctx, ArchivioEvapFT& archivio, properties::clsFreon& freon)
    : m_ctx(ctx), m_archivio(archivio), m_freon(freon) {
    m_dbListino = ctx.openArchive(QStringLiteral("Listino.mdb"));
    m_rsListino = m_dbListino.openTable(QStringLiteral("Listino"));
    m_rsListino->setIndex(QStringLiteral("PrimaryKey"));
    m_letturaListino.emplace(m_dbListino);
    // The coded ranges the variants apply to the outlet, read once per run.
    if (ctx.dbTesti.isOpen()) {
        auto rs = ctx.dbTesti.openTable(QStringLiteral("MessaggiErrore"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        for (const QString& c : {kCampoApproccio, kCampoSalto}) {
            rs->seek(QStringLiteral("="), QVariantList{c, 0});
            if (!rs->noMatch())
                m_campi.insert(c, {colonna(*rs, "VMin"), colonna(*rs, "VMax")});
        }
    }
}

EvaporatoriFT::~EvaporatoriFT() {
    try {
        m_letturaListino.reset();
        m_rsListino.reset();
        m_dbListino.close();
    } catch (const dao::DaoError&) {
    }
}

bool EvaporatoriFT::fuoriCampo(const QString& codice, float valore, float tolleranza) const {
    const auto it = m_campi.constFind(codice);
    if (it == m_campi.constEnd()) return false;
    return valore < it->first - tolleranza || valore > it->second + tolleranza;
}

bool EvaporatoriFT::proprieta(float T) {
    // The property routine leaves its outputs alone outside the fluid's table: take that as no
    // answer, never as the values of an earlier temperature.
    float k = -1, cp = -1, rho = -1, mu = -1;
    Fl::interpolaFluido(m_ctx, T, 0, k, cp, rho, mu);
    if (!(rho > 0 && cp > 0 && k > 0 && mu > 0)) return false;
    m_k = k;
    m_cp = cp;
    m_rho = rho;
    m_mu = mu;
    return true;
}

bool EvaporatoriFT::dentroTabella(float T) {
    float k = -1, cp = -1, rho = -1, mu = -1;
    Fl::interpolaFluido(m_ctx, T, 0, k, cp, rho, mu);
    return rho > 0;
}

bool EvaporatoriFT::avvio(const CondizioniEvapFT& in) {
    m_freon.setFreon(in.refrigerante);
    if (!Fl::stato(m_ctx).dbFluidi.isOpen()) Fl::apriFluidi(m_ctx);
    Fl::caricaCoeffFluido(m_ctx, in.fluido);
    m_vwmin = in.fluido <= 0 ? m_archivio.limiti().vwmin1 : m_archivio.limiti().vwmin2;
    // No enthalpy difference, or inlet not above the outlet: nothing can be rated.
    if (!(in.dh > 0) || !(in.Tw1 > in.Te)) return false;
    return proprieta((in.Tw1 + in.Tw2) / 2);
}

bool EvaporatoriFT::leggiModello(const CondizioniEvapFT& in, const QString& nome, Modello& m) {
    if (!m_archivio.cercaModello(in.serie, nome)) return false;
    const dao::Recordset& rs = m_archivio.rsEvaporatori();
    m.serie = shell::getCampoTesto(rs, QStringLiteral("Serie"));
    m.modello = shell::getCampoTesto(rs, QStringLiteral("Modello"));
    m.codProdotto = shell::getCampoTesto(rs, QStringLiteral("codProdotto"));
    m.nCircuiti = intero(colonna(rs, "NCircuiti"));
    m.supScambio = colonna(rs, "SupScambio");
    m.Qn = colonna(rs, "Qn");
    m.Mn = colonna(rs, "Mn");
    m.Mm = colonna(rs, "Mm");
    m.nTubiTotale = intero(colonna(rs, "NTubiTotale"));
    m.nTubi = intero(colonna(rs, "NTubi"));
    m.dTubi = colonna(rs, "DiametroTubi");
    m.C = colonna(rs, "C");
    m.spMantello = colonna(rs, "SpMantello");
    m.passo[1] = colonna(rs, "LdSTD");
    m.passo[2] = colonna(rs, "LdINT");
    m.passo[3] = colonna(rs, "LdRID");
    m.Ld1 = colonna(rs, "Ld1");
    m.nSetti = intero(colonna(rs, "NSetti"));
    m.kCorr = colonna(rs, "KCorr");
    const char* kr = colonnaKR(in.refrigerante);
    m.KR = kr ? colonna(rs, kr) : 1.0f;
    m.lForcina = colonna(rs, "LForcina");
    m.Nc = colonna(rs, "Nc");
    m.Ncw = colonna(rs, "Ncw");
    m.Sw = colonna(rs, "Sw");
    m.dpAttacchi = colonna(rs, "dpAttacchi");
    m.d2 = colonna(rs, "d2");
    m.d3 = colonna(rs, "d3");
    m_corrente = m;
    return true;
}

float EvaporatoriFT::aFreon(const Modello& m, const CondizioniEvapFT& in, float Q, float& G) const {
    G = float(double(Q) * 860.0 / (double(m.nTubiTotale) * in.dh));
    const float base = float(4180.0 + 20.3 * G);
    return float(double(base) * in.fCorrKI * m.KR);
}

float EvaporatoriFT::aAcqua(const Modello& m, float v, float Tm) const {
    const float Pr = float(double(m_mu) * m_cp / m_k);
    const float parentesi = float(std::pow(double(v), 0.8) * (2850.0 + 41.6 * Tm));
    return float(double(m.kCorr) * (parentesi / 0.86) * (2.1 / std::pow(double(Pr), 0.333)));
}

bool EvaporatoriFT::dpAcquaMantello(float portata, float Tm, float passo, qint16 setti, float& v, float& dp) {
    const Modello& m = m_corrente;
    const double Sm = (double(m.C) - 2.0 * m.spMantello - double(m.nTubi) * m.dTubi) * passo / 1000000.0;
    v = float(portata / 3600.0 / Sm);
    float k = -1, cp = -1, rho = -1, mu = -1;
    Fl::interpolaFluido(m_ctx, Tm, 0, k, cp, rho, mu);
    if (!(rho > 0 && mu > 0)) return false;
    const double W = rho / 1000.0 * (portata * 1000.0 / 3600.0);
    const double dpc = double(m_archivio.limiti().fAttrito) * std::sqrt(mu / 0.001297945) * 0.002 * W * W * m.Nc /
                       (Sm * Sm * rho) / 9.81;
    const double dpw1 = 0.0005 * W * W * (2 + 0.6 * m.Ncw) / (double(m.Sw) * Sm * rho) / 9.81;
    dp = float(m.dpAttacchi + (setti - 1) * dpc + setti * dpw1 + 2 * dpc * (1 + m.Ncw / m.Nc));
    return std::isfinite(dp);
}

bool EvaporatoriFT::accetta(const CondizioniEvapFT& in, const Modello& m, int arr, ArrangiamentoEvapFT& a, float G,
                           float Tm, bool datoTw) {
    const float portata = a.portata;  // m3/h
    if (datoTw && portata > m.Mm) return false;
    if (in.QtMin > 0 && !(in.QtMin <= a.Q && a.Q <= in.QtMax)) return false;
    const float passo = m.passo[arr];
    const float Lb = float(m.nSetti) * m.passo[1] + m.Ld1;
    const qint16 nb = passo > 0 ? intero((Lb - m.Ld1) / passo) : 0;
    if (nb <= 0) return false;
    float v = a.v, dp = 0;
    if (!dpAcquaMantello(portata, Tm, passo, nb, v, dp)) return false;
    if (!(v >= m_vwmin) || !(dp <= m_archivio.limiti().dpwmax)) return false;
    // A model the price list does not carry cannot be offered.
    m_rsListino->seek(QStringLiteral("="), m.codProdotto);
    if (m_rsListino->noMatch()) return false;
    a.prezzo = shell::getCampoNumero(*m_rsListino, QStringLiteral("Prezzo"));
    a.serie = m.serie;
    a.modello = m.modello;
    a.lettera = QString::fromLatin1(kLettere[arr]);
    a.v = v;
    a.dpw = dp;
    a.setti = nb;
    a.Mf = float(double(m.nTubiTotale) * G);
    a.dpf = dpFreonEvapFT(G, m.lForcina, in.fCorrKI);
    a.Te = in.Te;
    const float dInt = m.dTubi - 1;
    const float perCircuito = float(double(m.nTubiTotale) / (m.nCircuiti > 0 ? m.nCircuiti : 1) * G);
    a.vu = m_freon.get_velFreon(in.Te, G, dInt, QStringLiteral("Vapore"));
    a.vi = m_freon.get_velFreonBifase(in.Te, in.Tc, in.sottoraffreddamento, G, dInt);
    a.vua = m_freon.get_velFreon(in.Te, perCircuito, m.d3, QStringLiteral("Vapore"));
    a.via = m_freon.get_velFreonBifase(in.Te, in.Tc, in.sottoraffreddamento, perCircuito, m.d2);
    return true;
}

bool EvaporatoriFT::limitiUscita(const CondizioniEvapFT& in, float Tw2, bool conSalto) const {
    // The outlet is rated to well under 0.01 K: a row at the edge of a range stays listed in
    // both variants (an outlet typed at 2 K approach comes back as 1.9999 K).
    constexpr float kTolleranza = 0.01f;
    const float Tm = (in.Tw1 + Tw2) / 2;
    if (!(in.dTsurr <= 4 || Tm - in.Te >= in.dTsurr - 2 - kTolleranza)) return false;
    if (conSalto && fuoriCampo(kCampoSalto, in.Tw1 - Tw2, kTolleranza)) return false;
    return !fuoriCampo(kCampoApproccio, Tw2 - in.Te, kTolleranza);
}

bool EvaporatoriFT::capacita(const CondizioniEvapFT& in, const Modello& m, int arr, float S, Stato& s) {
    // Fluid properties at the mean water temperature; none outside the fluid's table.
    s.Tm = (in.Tw1 + s.Tw2) / 2;
    if (!dentroTabella(s.Tw2) || !proprieta(s.Tm)) return false;
    if (s.Q < 0) s.Q = float(double(m_cp) * s.portata * (in.Tw1 - s.Tw2) * m_rho / 3600.0 / 1000000.0);
    if (s.portata < 0) s.portata = float(double(s.Q) / (double(in.Tw1 - s.Tw2) * m_cp * m_rho) * 3600.0 * 1000000.0);
    const float aRef = aFreon(m, in, s.Q, s.G);
    s.v = velAcquaMantello(s.portata, m.C, m.dTubi, m.spMantello, m.nTubi, m.passo[arr]);
    s.U = float(comune::coeffGlobale(aRef, aAcqua(m, s.v, s.Tm), in.Rf));
    const double d1 = double(in.Tw1) - in.Te, d2 = double(s.Tw2) - in.Te;
    s.lmtd = float((d1 - d2) / std::log(d1 / d2));
    s.Qc = float(double(s.U) * S * s.lmtd / 1000.0);
    return std::isfinite(s.Qc) && s.Qc > 0;
}

int EvaporatoriFT::righe(const CondizioniEvapFT& in, bool datoTw, const Ammesso& ammesso, const Risolvi& risolvi,
                         const ScriviRiga& scrivi) {
    int righe = 0;
    for (const QString& nome : in.modelli) {
        Modello m;
        if (!leggiModello(in, nome, m)) continue;
        const float S = float(m.supScambio * float(1 - (in.dTsurr - 4) * 0.025));
        if (S == 0 || (in.circuiti != 0 && m.nCircuiti != in.circuiti) || m.nTubiTotale <= 0 || !ammesso(m)) continue;
        const int da = in.setti == 0 ? 1 : in.setti, a = in.setti == 0 ? 3 : in.setti;
        for (int arr = da; arr <= a; ++arr) {
            if (m.passo[arr] == 0) continue;
            Stato s;
            if (!risolvi(m, arr, S, s)) continue;
            ArrangiamentoEvapFT r;
            r.Q = s.Q;
            r.portata = s.portata / 1000;
            r.quarta = datoTw ? r.portata : s.Tw2;
            r.v = s.v;
            r.Tw2 = s.Tw2;
            r.U = s.U;
            r.S = S;
            r.lmtd = s.lmtd;
            if (!accetta(in, m, arr, r, s.G, s.Tm, datoTw)) continue;
            if (scrivi(r)) ++righe;
        }
    }
    return righe;
}

int EvaporatoriFT::calcoloEvapFT_Tw(CondizioniEvapFT& in, const ScriviRiga& scrivi) {
    m_portataDerivata = 0;
    if (!avvio(in) || !(in.Tw2 > in.Te) || !(in.Tw1 > in.Tw2) || !dentroTabella(in.Tw2)) return 0;
    const float dT = in.Tw1 - in.Tw2;
    if (in.Qt > 0) {
        in.portata = float(double(in.Qt) / (double(dT) * m_cp * m_rho) * 3600.0 * 1000000.0);
        m_portataDerivata = in.portata;
        // A typed difference outside the recommended range has been warned about and passed:
        // the rows at the flow it gives are listed whatever difference each model ends at.
        return portataData(in, scrivi, !fuoriCampo(kCampoSalto, dT));
    }
    // The limits the flow-given variant applies to the outlet it finds (the form checks them
    // too; the typed difference only with a warning the user has passed).
    if (!limitiUscita(in, in.Tw2, false)) return 0;
    // The capacity Q the model transfers when the flow is the one that carries Q from Tw1 to
    // Tw2. The transfer grows more slowly than Q at large flows, so Q is bracketed between a
    // small capacity (the model transfers more) and the one of the model's maximum flow: a model
    // whose maximum flow cannot carry what it transfers needs more water than it may take and is
    // not listed.
    const auto risolvi = [&](const Modello& m, int arr, float S, Stato& s) {
        auto stato = [&](float Q, Stato& st) {
            st = Stato{};
            st.Q = Q;
            st.Tw2 = in.Tw2;
            return capacita(in, m, arr, S, st);
        };
        Stato alto, basso;
        const float Qmax = float(double(m.Mm) * 1000 * dT * m_cp * m_rho / 3600.0 / 1000000.0);
        if (!stato(Qmax, alto) || alto.Qc > alto.Q) return false;
        if (!stato(Qmax / 1000, basso) || !(basso.Qc > basso.Q)) return false;
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            // Bisection on the logarithm of the capacity.
            const float Q = float(std::sqrt(double(alto.Q) * basso.Q));
            if (!stato(Q, s)) return false;
            (s.Qc > s.Q ? basso : alto) = s;
            if (alto.Q - basso.Q < 1e-5f * alto.Q) return true;
        }
        return false;
    };
    const int n = righe(in, true, [](const Modello&) { return true; }, risolvi, scrivi);
    in.Qt = 0;
    return n;
}

int EvaporatoriFT::portataData(CondizioniEvapFT& in, const ScriviRiga& scrivi, bool conSalto) {
    if (!avvio(in)) return 0;
    // The typed flow, or each model's nominal one; a model whose maximum it exceeds is not rated.
    const float ricevuta = in.portata;
    const auto portataDi = [ricevuta](const Modello& m) { return ricevuta == 0 ? m.Mn * 1000 : ricevuta; };
    const auto ammesso = [&](const Modello& m) {
        const float portata = portataDi(m);
        return !(portata / 1000 > m.Mm) && portata > 0;
    };
    // The outlet at which the water gives what the model transfers: between the inlet (the
    // model transfers more than the water gives) and the evaporating temperature or the fluid's
    // first tabulated point (less). When the model still transfers more at the coldest outlet
    // the fluid can reach, the water would freeze: no result.
    const auto risolvi = [&](const Modello& m, int arr, float S, Stato& s) {
        const float portata = portataDi(m);
        auto stato = [&](float Tw2, Stato& st) {
            st = Stato{};
            st.portata = portata;
            st.Tw2 = Tw2;
            return capacita(in, m, arr, S, st);
        };
        Stato caldo, freddo;
        if (!stato(in.Tw1 - 0.001f * (in.Tw1 - in.Te), caldo) || !(caldo.Qc > caldo.Q)) return false;
        if (!stato(in.Te + 0.001f, freddo)) {
            // The coldest outlet the fluid's table reaches, to 0.001 K.
            float fuori = in.Te + 0.001f, dentro = caldo.Tw2;
            while (dentro - fuori > 0.001f) {
                const float t = (dentro + fuori) / 2;
                (stato(t, s) ? dentro : fuori) = t;
            }
            if (!stato(dentro, freddo)) return false;
        }
        if (freddo.Qc > freddo.Q) return false;
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            if (!stato((caldo.Tw2 + freddo.Tw2) / 2, s)) return false;
            (s.Qc > s.Q ? caldo : freddo) = s;
            if (caldo.Tw2 - freddo.Tw2 < 1e-4f) return limitiUscita(in, s.Tw2, conSalto);
        }
        return false;
    };
    return righe(in, false, ammesso, risolvi, scrivi);
}

}  // namespace shelltube::evaporatori
