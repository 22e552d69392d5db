#include "CondensatoriFT.h"
#include "ModelloCatalogo.h"

#include "properties/Interpolazioni.h"
#include "properties/ModuliProprieta.h"
#include "properties/Refrigeranti.h"
#include "properties/clsFreon.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"
#include "shelltube/comune/ComuneFT.h"

#include <cmath>
#include <functional>

namespace shelltube::condensatori {

bool leggiModelloCatalogo(CondensatoriFT& ft, const QString& serie, const QString& modello, ModelloCatalogo* m) {
    dao::Recordset& rs = ft.rsCondensatori();
    rs.seek(QStringLiteral("="), QVariantList{serie, modello});
    if (rs.noMatch()) return false;
    auto n = [&](const char* c) { return shell::getCampoNumero(rs, QLatin1String(c)); };
    m->serie = serie;
    m->modello = modello;
    m->codProdotto = shell::getCampoTesto(rs, QStringLiteral("codProdotto"));
    m->S = n("SupScambio");
    m->nTubi = n("NTubiTot");
    m->Pt2p = n("Pt2p");
    m->Pt4p = n("Pt4p");
    m->PH2O2p = n("PH2O2p");
    m->PH2O4p = n("PH2O4p");
    m->L = n("LungTubi");
    m->KCorr = n("KCorr");
    return true;
}

namespace {

const QString kArchivio = QStringLiteral("CondensatoriFT2000.mdb");

dao::Recordset& aperta(const std::unique_ptr<dao::Recordset>& rs, const char* nome) {
    if (!rs || !rs->isOpen())
        throw dao::DaoError(dao::ErrNotOpen,
                            QStringLiteral("%1 of %2 is not open.").arg(QLatin1String(nome), kArchivio));
    return *rs;
}

// A number cut to the decimals of its display pattern and read back, as the grid shows it.
float comeMostrato(float v, const char* pattern) {
    double d = 0;
    shell::leggiNumero(shell::formatta(double(v), QLatin1String(pattern)), &d);
    return float(d);
}

// The catalogue values of one model that the condenser rating reads.
struct ModelloCond : ModelloCatalogo {
    float Kd2 = 0, Kd4 = 0;
    float KR = 1;
};

bool leggiModello(CondensatoriFT& ft, const QString& serie, const QString& modello, const QString& refrigerante,
                  ModelloCond* m) {
    if (!leggiModelloCatalogo(ft, serie, modello, m)) return false;
    dao::Recordset& rs = ft.rsCondensatori();
    auto n = [&](const char* c) { return shell::getCampoNumero(rs, QLatin1String(c)); };
    m->Kd2 = n("KCorrdpw2");
    m->Kd4 = n("KCorrdpw4");
    // Compared exactly, letter case included: another spelling rates with 1.
    if (refrigerante == QLatin1String("R407C")) m->KR = n("KR407C");
    else if (refrigerante == QLatin1String("R134a")) m->KR = n("KR134A");
    else if (refrigerante == QLatin1String("R410A")) m->KR = n("KR410A");
    else if (refrigerante == QLatin1String("R22")) m->KR = n("KR22");
    else if (refrigerante == QLatin1String("R404A")) m->KR = n("KR404a");
    else m->KR = 1.0f;
    return true;
}

// Water-side properties of the fluid loaded last at T; false when the fluid's table does not
// reach T (the values would be meaningless).
struct Proprieta {
    float k = 0, cp = 0, rho = 0, mu = 0;
};
bool proprietaA(platform::AppContext& ctx, float T, short fluido, Proprieta* p) {
    Proprieta q;
    properties::Interpolazioni::interpolaFluido(ctx, T, fluido, q.k, q.cp, q.rho, q.mu);
    if (!(q.k > 0 && q.cp > 0 && q.rho > 0 && q.mu > 0)) return false;
    *p = q;
    return true;
}

// Opens the fluid services for a rating when the form has not, and closes them again after it.
class FluidiAperti {
public:
    explicit FluidiAperti(platform::AppContext& ctx) : m_ctx(ctx) {
        if (!properties::Interpolazioni::stato(ctx).dbFluidi.isOpen()) {
            properties::Interpolazioni::apriFluidi(ctx);
            m_aperti = true;
        }
    }
    ~FluidiAperti() {
        if (m_aperti) properties::Interpolazioni::chiudiFluidi(m_ctx);
    }

private:
    platform::AppContext& m_ctx;
    bool m_aperti = false;
};

// The model prices of the price list.
class Listino {
public:
    explicit Listino(CondensatoriFT& ft) : m_rs(ft.listino()) {}
    std::optional<float> prezzo(const QString& codice) {
        m_rs.seek(QStringLiteral("="), codice);
        if (m_rs.noMatch()) return std::nullopt;
        const QVariant v = m_rs.value(QStringLiteral("Prezzo"));
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return shell::getCampoNumero(m_rs, QStringLiteral("Prezzo"));
    }

private:
    dao::Recordset& m_rs;
};

float lmtd(float Tc, float Tw1, float Tw2) {
    const float dt1 = Tc - Tw1, dt2 = Tc - Tw2;
    if (dt1 == dt2) return dt1;
    return (dt1 - dt2) / std::log(dt1 / dt2);
}

// Water-side film coefficient of the tubes, W/(m2 K).
float alfaAcqua(float v, float Tm, const Proprieta& p) {
    const float Pr = p.mu * p.cp / p.k;
    return std::pow(v, 0.8f) * ((41.6f * Tm + 2850.0f) * 2.85f) * std::pow(3.95f / Pr, 0.33f);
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
    QString t = m.modello + QLatin1Char(' ') + shell::formatta(double(ft.nPassi), QStringLiteral("0")) +
                QLatin1Char('P');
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
enum class Accettazione { Scritta, Scartata, ListaPiena };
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
    return std::isfinite(d.Tc) && std::isfinite(d.Tw1) && d.Tc > d.Tw1 && d.dh > 0 && std::isfinite(d.Rf) && d.Rf >= 0 &&
           d.valorePassi > 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Archive

CondensatoriFT::CondensatoriFT(platform::AppContext& ctx) : m_ctx(ctx) {}

CondensatoriFT::~CondensatoriFT() {
    try {
        chiudiDB_CondFT();
    } catch (...) {
    }
}

void CondensatoriFT::apriDB_CondFT() {
    chiudiDB_CondFT();
    m_db = m_ctx.openArchive(kArchivio);
    auto tabella = [&](const char* nome) {
        auto rs = m_db.openTable(QLatin1String(nome));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        return rs;
    };
    m_rsCondensatori = tabella("Condensatori");
    m_rsNPassi = tabella("NPassiCorr");
    m_rsRefrigeranti = tabella("Refrigeranti");
    m_rsMiscele = tabella("MisceleRefrigeranti");
    m_rsDefault = m_db.openTable(QStringLiteral("Default"));
    m_rsDefault->moveFirst();
}

void CondensatoriFT::chiudiDB_CondFT() {
    for (auto* rs : {&m_rsCondensatori, &m_rsRefrigeranti, &m_rsMiscele, &m_rsDefault, &m_rsNPassi}) {
        if (*rs) {
            try {
                (*rs)->close();
            } catch (...) {
            }
            rs->reset();
        }
    }
    if (m_rsListino) {
        try {
            m_rsListino->close();
        } catch (...) {
        }
        m_rsListino.reset();
    }
    for (dao::Database* db : {&m_dbListino, &m_db}) {
        if (db->isOpen()) {
            try {
                db->close();
            } catch (...) {
            }
        }
    }
    m_freon.reset();
}

properties::clsFreon& CondensatoriFT::freon() {
    if (!m_freon) m_freon = std::make_unique<properties::clsFreon>(m_ctx);
    return *m_freon;
}

dao::Recordset& CondensatoriFT::listino() {
    if (!m_rsListino) {
        m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
        m_rsListino = m_dbListino.openTable(QStringLiteral("Listino"));
        m_rsListino->setIndex(QStringLiteral("PrimaryKey"));
    }
    return *m_rsListino;
}

dao::Recordset& CondensatoriFT::rsCondensatori() { return aperta(m_rsCondensatori, "Condensatori"); }

dao::Recordset& CondensatoriFT::rsDefaultFT() {
    dao::Recordset& rs = aperta(m_rsDefault, "Default");
    if (!rs.hasCurrent()) rs.moveFirst();
    return rs;
}

std::vector<RefrigeranteFT> CondensatoriFT::caricaRefrigerantiCondFT(int* daScegliere) const {
    std::vector<RefrigeranteFT> lista;
    int pos = 0;
    dao::Recordset& rs = aperta(m_rsMiscele, "MisceleRefrigeranti");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (shell::getCampoNumero(rs, QStringLiteral("Utilizzata")) == 0) continue;
        RefrigeranteFT r;
        r.nome = shell::getCampoTesto(rs, QStringLiteral("Nome"));
        r.codice = int(shell::getCampoNumero(rs, QStringLiteral("CodiceMiscela")));
        if (r.nome == QLatin1String("R22")) pos = int(lista.size());
        lista.push_back(r);
    }
    if (daScegliere) *daScegliere = pos;
    return lista;
}

int CondensatoriFT::caricaModelliCondFT(QStringList* modelli, const QString& serie, int posPassi,
                                        int codAllung) const {
    auto q = m_db.openQuery(
        QStringLiteral("select * from Condensatori where Serie = ? and CodAllung = ? order by Ordinamento"),
        QVariantList{serie, codAllung});
    if (q->eof()) return 0;
    const int tipo = int(shell::getCampoNumero(*q, QStringLiteral("Tipo")));
    QStringList nuovi;
    for (; !q->eof(); q->moveNext()) {
        const bool offerto = (posPassi == 1 && shell::getCampoNumero(*q, QStringLiteral("Pt4p")) > 0) ||
                             (posPassi <= 0 && shell::getCampoNumero(*q, QStringLiteral("Pt2p")) > 0);
        if (offerto) nuovi << shell::getCampoTesto(*q, QStringLiteral("Modello"));
    }
    if (modelli) *modelli = nuovi;
    return tipo;
}

QStringList CondensatoriFT::serie(const QString& prefisso) const {
    auto q = m_db.openQuery(QStringLiteral("select Serie, min(Ordinamento) as o from Condensatori where "
                                           "substr(Serie, 1, ?) = ? group by Serie order by o"),
                            QVariantList{int(prefisso.size()), prefisso});
    QStringList s;
    for (; !q->eof(); q->moveNext()) s << shell::getCampoTesto(*q, QStringLiteral("Serie"));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Tube side

float velAcquaTubi(double portata, float tubi, qint16 passi, double k) {
    if (!(tubi > 0) || passi <= 0 || !(k > 0)) return 0;
    return float(portata / (double(tubi) * k / double(passi)));
}

std::optional<float> dpAcquaTubi(float L, qint16 n, float d, double v, double rho, double mu) {
    if (n <= 0 || !(L > 0) || !(d > 0) || !(v > 0) || !(rho > 0) || !(mu > 0)) return std::nullopt;
    const double b = d < 11 ? 0.35 : (d < 14 ? 0.4 : 0.42);
    const double dm = double(d) / 1000.0;
    const float Re = float(v * rho * dm / mu);
    static const double sBasso = (std::log(0.008) - std::log(0.011)) / (std::log(9000.0) - std::log(3000.0));
    static const double sAlto = (std::log(0.0025) - std::log(0.008)) / (std::log(10000000.0) - std::log(9000.0));
    const double s = Re < 9000 ? sBasso : sAlto;
    const double f = std::exp(s * std::log(double(Re)) + std::log(0.008) - s * std::log(9000.0));
    const double dp = v * v * 2 * f * rho * ((n - 1) * b + n * double(L)) / (dm * 9.81) / 100;
    if (!std::isfinite(dp) || dp <= 0) return std::nullopt;
    return float(dp * 2.5);
}

// ---------------------------------------------------------------------------------------------
// Rows and grid

bool salvaSelezioneCondFT(CondensatoriFT& ft, shell::clsSel& sel, const QString& serie, const QString& modello,
                          float Tw2, float Q, float portata, float v, float dpw, float Mf, float prezzo,
                          float QtRichiesta) {
    if (sel.nSel >= shell::clsSel::kRighe) return false;
    sel.CurIndex = sel.nSel;
    sel.oModelloSTD(ft.codProdottoCorrente);
    sel.oSerie(serie);
    sel.oModello(modello);
    sel.oSiglaCompleta(serie + QLatin1Char(' ') + modello);
    sel.oQt(comeMostrato(Q, Q >= 100 ? "0" : "0.0"));
    if (QtRichiesta == 0) {
        sel.oMarg(QStringLiteral("-"));
    } else {
        const float margine = QtRichiesta > 0 ? (Q - QtRichiesta) / QtRichiesta * 100.0f : 0.0f;
        sel.oMarg(shell::formatta(double(margine), QStringLiteral("0.0")));
    }
    sel.oMw(comeMostrato(portata, portata >= 100 ? "0" : "0.0"));
    sel.oTw2(comeMostrato(Tw2, "0.0"));
    sel.oDpw(comeMostrato(dpw, "0.0"));
    sel.oMf(comeMostrato(Mf, "0"));
    sel.ovw(comeMostrato(v, "0.0"));
    float p = float(double(prezzo) * ft.ctx().cambio);
    shell::formattaPrezzo(ft.ctx(), p);  // rounds p by the price rule
    sel.oListino(comeMostrato(p, "#,##0"));
    sel.nSel += 1;
    return true;
}

const famiglia::ColonneGriglia& colonneCondFT() {
    using shell::clsSel;
    static const famiglia::ColonneGriglia colonne = {
        famiglia::colonnaTesto(&clsSel::iSiglaCompleta), famiglia::colonnaDecimale(&clsSel::iQt),
        famiglia::colonnaTesto(&clsSel::iMarg),          famiglia::colonnaDecimale(&clsSel::iTw2),
        famiglia::colonnaDecimale(&clsSel::iMw),         famiglia::colonnaDecimale(&clsSel::iDpw),
        famiglia::colonnaDecimale(&clsSel::ivw),         famiglia::colonnaDecimale(&clsSel::iMf),
        famiglia::colonnaNumero(&clsSel::iListino, "#,##0")};
    return colonne;
}

// ---------------------------------------------------------------------------------------------
// Rating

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

// ---------------------------------------------------------------------------------------------
// Selection run

DatiComuniFT datiComuni(const InputComuneFT& in, float QtMin, float QtMax, float Q) {
    DatiComuniFT d;
    d.fluido = in.fluido;
    d.portata = in.portata * 1000.0f;
    d.Tc = in.Tc;
    d.QtMin = QtMin;
    d.QtMax = QtMax;
    d.Q = Q;
    d.Rf = in.Rf;
    d.modelli = in.modelli;
    d.serie = in.serie;
    d.posPassi = in.posPassi;
    return d;
}

EsitoSelezione calcoloCondFasciTubieri(CondensatoriFT& ft, shell::clsSel& sel, const InputCondensatore& in) {
    EsitoSelezione esito;
    platform::AppContext& ctx = ft.ctx();
    properties::clsFreon& freon = ft.freon();
    freon.setFreon(in.refrigerante);
    const float dh = freon.get_DHCond1(2.0, 0, in.Tc, in.sottoraffreddamento, in.Tgas) / 4.186f;

    const float QtMin = in.QtRichiesta - in.QtRichiesta * 10.0f / 100.0f;
    float QtMax = in.margine * in.QtRichiesta / 100.0f + in.QtRichiesta;
    if (QtMax == 0) QtMax = 10000.0f;

    double hv = 0;
    const double hl = properties::Refrigeranti::getEntalpieMiscela(ctx, QStringLiteral("R22"), 2.0,
                                                                   in.Tgas - in.Tc, in.Tc, in.sottoraffreddamento, hv);
    ft.dhRifR22 = (hv - hl) / 4186.8;
    ft.nPassi = ft.nPassi > 0 ? ft.nPassi : 1;

    DatiCondensatore d;
    static_cast<DatiComuniFT&>(d) = datiComuni(in, QtMin, QtMax, in.QtRichiesta);
    d.Tw1 = in.Tw1;
    d.Tw2 = in.conUscita ? in.Tw2 : 0.0f;
    d.Tgas = in.Tgas;
    d.dh = dh;
    d.sottoraffreddamento = in.sottoraffreddamento;
    d.refrigerante = in.refrigerante;
    d.valorePassi = ft.nPassi;
    d.QtRichiesta = in.QtRichiesta;
    if (!(ft.dhRifR22 > 0) || !std::isfinite(dh)) return esito;

    const EsitoCondensatore e = in.conUscita ? calcoloCondFT_Tw(ft, sel, d) : calcoloCondFT_Qw(ft, sel, d);
    esito.righe = e.righe;
    esito.portataDerivata = e.portataDerivata;
    esito.scartatiPortata = e.scartatiPortata;
    return esito;
}

// ---------------------------------------------------------------------------------------------
// Desuperheaters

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
    QString testo = m.modello + QLatin1Char(' ') + shell::formatta(double(ft.nPassi), QStringLiteral("0")) +
                    QStringLiteral("P H");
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
EsitoCondensatore modelliDes(CondensatoriFT& ft, shell::clsSel& sel, const DatiDesurriscaldatore& d,
                             float Tproprieta, bool uscitaCalcolata, const BilanciaDes& bilancia) {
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
    const auto bilancia = [&](const ModelloCond& m, float Q, float S, const Proprieta& p) -> std::optional<BilancioDes> {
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
    const auto bilancia = [&](const ModelloCond& m, float Q, float S, const Proprieta& p) -> std::optional<BilancioDes> {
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

EsitoDesurriscaldatore calcoloDesurriscaldatori(CondensatoriFT& ft, shell::clsSel& sel, const InputDesurriscaldatore& in) {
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
