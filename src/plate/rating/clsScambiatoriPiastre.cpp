#include "clsScambiatoriPiastre.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "Correlazioni.h"
#include "platform/AppContext.h"
#include "properties/Numeri.h"
#include "properties/clsFluidi.h"
#include "properties/clsFreon.h"

namespace plate {

namespace {

const QString kR410A = QStringLiteral("R410A");
const QString kLiquido = QStringLiteral("Liquido");
const QString kVapore = QStringLiteral("Vapore");

// Reference normalising pressures (bar) of the refrigerant-side fits: the evaporating pressure
// at about 5 degC and the bubble pressure at about 40 degC of R410A and of the other
// refrigerants of the lists (R22-like pressures).
double pressioneRiferimentoEvap(const QString& refr) { return refr == kR410A ? 8.35 : 5.5; }
double pressioneRiferimentoCond(const QString& refr) { return refr == kR410A ? 24.0 : 15.5; }

// A field as a number: Null, empty or non-numeric read as 0.
double numero(const dao::Recordset& rs, const char* colonna) {
    return properties::numero(rs.value(QLatin1String(colonna)));
}

// Viscosity correction of a pressure-drop law fitted with water at 9.5 degC: the ratio of
// density over viscosity of the reference water to that of the fluid, to the power `esponente`.
// Without usable properties the law stands uncorrected.
double correzioneViscosita(double rapportoRif, const properties::clsFluidi& f, double esponente) {
    const double c = std::pow(rapportoRif / (f.d / f.MU), esponente);
    return std::isfinite(c) && c > 0 ? c : 1.0;
}

float finitoOZero(double v) { return std::isfinite(v) ? float(v) : 0.0f; }

// Freezing point (degC) of a loaded fluid: its property table starts there (rounded up to the
// degree). Below it the fluid is ice, or a slush no rating here describes.
double puntoCongelamento(const properties::clsFluidi& f) { return f.punti()[0].T; }

// Closure of a search: the plates' capacity and the heat the fluid carries agree within 10 W,
// or within 0.5 % on large capacities. An accepted rating never reports a capacity its flow and
// temperatures do not carry.
bool bilancioChiuso(double pot, double calore) {
    return std::isfinite(pot) && std::isfinite(calore) && std::fabs(pot - calore) <= std::max(10.0, 0.005 * std::fabs(calore));
}

// Clears the results of a duty whose model could not be loaded.
void azzeraRisultati(DatiScambiatore& r) {
    r.Pot = 0;
    r.qw = 0;
    r.dpw = 0;
    r.qw2 = 0;
    r.dpw2 = 0;
    r.qFreon = 0;
    r.ql = 0;
    r.dpLiquido = 0;
    r.vAcqua = 0;
    r.vFreon = 0;
    r.vAttacco = 0;
    r.Marg = 0;
    r.accettato = false;
}

}  // namespace

// Columns of the current model row that the calculations read after the set operation.
struct clsScambiatoriPiastre::RigaModello {
    bool trovato = false;
    double qwmin = 0;  // l/h per channel
    double qwmax = 0;
    float STDSald = 0;  // connection diameter, mm
};

// A fluid object with the code loaded into it (-1: none); the coefficient rows are read from
// the fluid database only when the code changes.
struct clsScambiatoriPiastre::SlotFluido {
    std::unique_ptr<properties::clsFluidi> fluido;
    int codice = -1;
};

clsScambiatoriPiastre::clsScambiatoriPiastre(const platform::AppContext& ctx, properties::clsFreon& freon)
    : m_ctx(ctx),
      m_freon(&freon),
      m_rigaEvap(std::make_unique<RigaModello>()),
      m_rigaCnd(std::make_unique<RigaModello>()),
      m_rigaDes(std::make_unique<RigaModello>()),
      m_rigaEco(std::make_unique<RigaModello>()),
      m_rigaSww(std::make_unique<RigaModello>()),
      m_lavoro(std::make_unique<SlotFluido>()),
      m_primario(std::make_unique<SlotFluido>()),
      m_secondario(std::make_unique<SlotFluido>()) {
    m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    m_listino = m_dbListino.openTable(QStringLiteral("Listino"));
    m_listino->setIndex(QStringLiteral("PrimaryKey"));
}

clsScambiatoriPiastre::~clsScambiatoriPiastre() {
    // Closing is best effort: the handles go away with the engine anyway.
    try {
        if (m_modelli) m_modelli->close();
        if (m_dbPiastre.isOpen()) m_dbPiastre.close();
        if (m_listino) m_listino->close();
        if (m_dbListino.isOpen()) m_dbListino.close();
    } catch (const dao::DaoError&) {
    }
}

void clsScambiatoriPiastre::initClasse() {
    m_modelli.reset();
    m_dbPiastre = m_ctx.openArchive(QStringLiteral("Piastre.mdb"));
    m_modelli = m_dbPiastre.openTable(QStringLiteral("ScambiatoriPiastre"));
    m_modelli->setIndex(QStringLiteral("PrimaryKey"));
}

// ---------------------------------------------------------------------------------------------
// Model table and loading steps

QVariant clsScambiatoriPiastre::colonnaModello(const QString& codModello, const char* colonna) {
    if (!m_modelli) initClasse();
    m_modelli->seek(QStringLiteral("="), codModello);
    if (m_modelli->noMatch()) return {};
    return QString::number(numero(*m_modelli, colonna));
}

QVariant clsScambiatoriPiastre::getMinPiastre(const QString& codModello) {
    return colonnaModello(codModello, "minPiastre");
}

QVariant clsScambiatoriPiastre::getMaxPiastre(const QString& codModello) {
    return colonnaModello(codModello, "maxPiastre");
}

double clsScambiatoriPiastre::getTCongelamento(std::int16_t fluido) const {
    properties::clsFluidi f(m_ctx);
    f.initFluido(m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), fluido);
    return puntoCongelamento(f);
}

std::pair<double, double> clsScambiatoriPiastre::getFinestraCanale(const QString& codModello) {
    if (!m_modelli) initClasse();
    m_modelli->seek(QStringLiteral("="), codModello);
    if (m_modelli->noMatch()) return {0, 0};
    return {numero(*m_modelli, "qwmin"), numero(*m_modelli, "qwmax")};
}

bool clsScambiatoriPiastre::caricaModello(DatiScambiatore& r, RigaModello& riga, const QString& codModello,
                                          std::int16_t nPiastre, const char* colonnaBase, bool usaKCorr) {
    if (!m_modelli) initClasse();
    riga = RigaModello{};
    r.accettato = false;
    r.codModello = codModello;
    r.NPiastre = nPiastre;
    r.NC = numeroCanali(nPiastre);
    // A model the table does not hold, or a pack without a channel per side, is refused here;
    // the calculation that follows rejects the candidate.
    m_modelli->seek(QStringLiteral("="), codModello);
    if (m_modelli->noMatch() || r.NC < 1) return false;

    r.L = float(numero(*m_modelli, "L"));
    r.Kbase = numero(*m_modelli, colonnaBase);
    r.Hm = float(numero(*m_modelli, "H") / 2);
    r.S = numero(*m_modelli, "SC") * nPiastre;
    // A missing correction factor means no correction.
    const float k = float(numero(*m_modelli, "kCorr"));
    r.kCorr = usaKCorr && k > 0 ? k : 1.0f;
    riga.qwmin = numero(*m_modelli, "qwmin");
    riga.qwmax = numero(*m_modelli, "qwmax");
    riga.STDSald = float(numero(*m_modelli, "STDSald"));
    riga.trovato = true;
    return true;
}

void clsScambiatoriPiastre::caricaFluido(SlotFluido& slot, std::int16_t codice) {
    if (!slot.fluido) slot.fluido = std::make_unique<properties::clsFluidi>(m_ctx);
    if (slot.codice != codice) {
        slot.codice = -1;
        slot.fluido->initFluido(m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), codice);
        slot.codice = codice;
    }
}

void clsScambiatoriPiastre::caricaFluidoLavoro(std::int16_t codice, double Twin, double Twout) {
    caricaFluido(*m_lavoro, codice);
    m_fluido = m_lavoro->fluido.get();
    m_fluido->getParametriFluido(float((Twin + Twout) / 2));
}

double clsScambiatoriPiastre::rapportoAcquaRiferimento() {
    if (!m_rapportoRif) {
        properties::clsFluidi acqua(m_ctx);
        acqua.initFluido(m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), 0);
        acqua.getParametriFluido(9.5f);
        m_rapportoRif = acqua.d / acqua.MU;
    }
    return *m_rapportoRif;
}

bool clsScambiatoriPiastre::caricaDovereAcqua(DatiScambiatore& r, RigaModello& riga, const char* colonnaBase,
                                              const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                              double Twin, double Twout, float qw, std::int16_t fluido, double FSporc,
                                              bool usaKCorr) {
    if (!caricaModello(r, riga, codModello, nPiastre, colonnaBase, usaKCorr)) return false;
    r.FSporc = FSporc;
    r.Twin = Twin;
    r.Twout = Twout;
    r.qw = qw;  // m3/h until the calculation
    m_freon->setFreon(refr);
    caricaFluidoLavoro(fluido, Twin, Twout);
    return true;
}

bool clsScambiatoriPiastre::setEvaporatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                           double /*Te*/, double Twin, double Twout, float qw, std::int16_t fluido,
                                           double FSporc, bool usaKCorr) {
    return caricaDovereAcqua(m_evap, *m_rigaEvap, "KeBase", refr, codModello, nPiastre, Twin, Twout, qw, fluido, FSporc,
                             usaKCorr);
}

bool clsScambiatoriPiastre::setCondensatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                            double /*Te*/, double Twin, double Twout, float qw, std::int16_t fluido,
                                            double FSporc, bool usaKCorr) {
    return caricaDovereAcqua(m_cnd, *m_rigaCnd, "KcBase", refr, codModello, nPiastre, Twin, Twout, qw, fluido, FSporc,
                             usaKCorr);
}

bool clsScambiatoriPiastre::setDesurriscaldatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                                 double Twin, double Twout, std::int16_t fluido, double FSporc,
                                                 bool usaKCorr, float qw) {
    return caricaDovereAcqua(m_des, *m_rigaDes, "KdBase", refr, codModello, nPiastre, Twin, Twout, qw, fluido, FSporc,
                             usaKCorr);
}

bool clsScambiatoriPiastre::setScambiatoreWW(const QString& codModello, std::int16_t nPiastre, double FSporcPri,
                                             double FSporcSec, bool usaKCorr) {
    DatiScambiatore& r = m_sww;
    if (!caricaModello(r, *m_rigaSww, codModello, nPiastre, "Kw", usaKCorr)) return false;
    r.FSporc = FSporcPri;
    r.FSporcsec = FSporcSec;
    return true;
}

bool clsScambiatoriPiastre::setEconomizzatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                              bool usaKCorr) {
    DatiScambiatore& r = m_eco;
    if (!caricaModello(r, *m_rigaEco, codModello, nPiastre, "Ke", usaKCorr)) return false;
    m_freon->setFreon(refr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Correlations

float clsScambiatoriPiastre::getVwPiastre(float q, float h, float w) { return velocitaCanale(q, h, w); }

float clsScambiatoriPiastre::getVattacco(float q, float D) { return velocitaAttacco(q, D); }

double clsScambiatoriPiastre::getAlfaAcqua(float v) const {
    // Dittus-Boelter form fitted to the plates: Nusselt from Re^0.8 Pr^0.4 with the channel
    // geometry folded into the constant, fitted at a 5 K change of the water. The fit holds up to
    // kVelocitaRiferimento; above it the coefficient grows with the square root of the velocity.
    // The coefficient depends on the fluid and its velocity, not on how much the fluid's
    // temperature changes: scaled by the square root of that change as it once was, a typed flow
    // (whose change falls as the flow grows) gave glycol evaporators up to 3.7 % less capacity
    // for more flow between 0.24 and 0.39 m/s. So it is continuous and never falls with the
    // velocity, for every fluid, and more flow never gives less capacity. The viscosity table is
    // in Pa s and enters the fit divided by 1000.
    if (!m_fluido) return 0;
    const properties::clsFluidi& f = *m_fluido;
    const double mu = f.MU / 1000;
    const double velocita = v > kVelocitaRiferimento ? std::sqrt(double(v) / kVelocitaRiferimento) : 1.0;
    return 0.0006 * f.CP * std::pow(f.d / mu, 0.8) * std::pow(mu * f.C / f.CP, 0.4) * velocita;
}

float clsScambiatoriPiastre::calcoloK(float alfa1, float alfa2, double R1, double R2) {
    return float(1.0 / (1.0 / double(alfa1) + 1.0 / double(alfa2) + R1 + R2));
}

double clsScambiatoriPiastre::densitaTP(double T, double P) {
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    m_freon->getParametriFreon_TP(T, P, H, d, MUg, s, C, CP, MUL, CPL, CL);
    return d;
}

double clsScambiatoriPiastre::getAlfaFreonEVAP(const QString& refr, double Te, double DTSurr, double Tc, double DTSub) {
    // Base coefficient scaled with the square root of the evaporating pressure, the suction
    // vapour density against 5 K of superheat, and the density of the liquid fed to the
    // expansion against liquid at 35 degC.
    double hl, hg;
    const double P = m_freon->getPrSat(Te, hl, hg);
    const double a0 = m_evap.Kbase * std::sqrt(P / pressioneRiferimentoEvap(refr));
    const double ds = densitaTP(Te + DTSurr, P) / densitaTP(Te + 5, P);
    m_freon->getParametriFreonSat(Tc - DTSub);
    const double dl = m_freon->DL;
    m_freon->getParametriFreonSat(35);
    return ds * ds * a0 * dl / m_freon->DL;
}

double clsScambiatoriPiastre::getAlfaFreonCND(const QString& refr, double Te, double DTSurr, double Tc, double DTSub) {
    // Base coefficient scaled with the square root of the condensing (bubble) pressure, the
    // density at the subcooled outlet against 5 K of subcooling, and the suction vapour density
    // against saturated vapour at 7 degC.
    double hl, hg;
    const double P = m_freon->getPrSatLiq(Tc, hl, hg);
    const double a0 = m_cnd.Kbase * std::sqrt(P / pressioneRiferimentoCond(refr));
    const double ds = densitaTP(Tc - DTSub, P) / densitaTP(Tc - 5, P);
    m_freon->getParametriFreonSat(Te + DTSurr);
    const double dv = m_freon->DV;
    m_freon->getParametriFreonSat(7);
    return ds * ds * a0 * dv / m_freon->DV;
}

double clsScambiatoriPiastre::getAlfaFreonDES(const QString& refr, double Tc, double T) {
    // Gas-side coefficient: base coefficient scaled with the square root of the condensing
    // pressure and the gas density at T against saturated vapour at Tc.
    double hl, hg;
    const double P = m_freon->getPrSatLiq(Tc, hl, hg);
    const double a0 = m_des.Kbase * std::sqrt(P / pressioneRiferimentoCond(refr));
    const double d = densitaTP(T, P);
    m_freon->getParametriFreonSat(Tc);
    return a0 * d / m_freon->DV;
}

float clsScambiatoriPiastre::getVelFreonCanale(double T1, double T2, double dT, float q, const QString& fase,
                                               float& vIngresso, float& vUscita, double A) {
    if (fase == kLiquido) {
        m_freon->getParametriFreonSat(T1);
        const double HL1 = m_freon->HL, HV1 = m_freon->HV;
        const double vl = 1 / m_freon->DL, vv = 1 / m_freon->DV;
        m_freon->getParametriFreonSat(T2 - dT);
        const double x = (m_freon->HL - HL1) / (HV1 - HL1);
        vIngresso = float(q * (vl + x * vv) / 3600 / A);
        vUscita = float(q * vv / 3600 / A);
        return (vIngresso + vUscita) / 2;
    }
    m_freon->getParametriFreonSat(T2);
    const float v = float(q * (1 / m_freon->DV) / 3600 / A);
    vIngresso = 0;
    vUscita = v;
    return v;
}

float clsScambiatoriPiastre::margine(double pot, double cap) {
    // Without a required capacity there is no margin to show: 0, never the previous rating's.
    return cap > 0 ? float((pot - cap) / cap * 100) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Evaporator and condenser

bool clsScambiatoriPiastre::calcoloEvaporatore(const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                                               double capRichiesta) {
    return calcoloEvapCnd(false, refr, Te, DTSurr, Tc, DTSub, capRichiesta);
}

bool clsScambiatoriPiastre::calcoloCondensatore(const QString& refr, double Te, double DTSurr, double Tc, double DTSub,
                                                double capRichiesta) {
    return calcoloEvapCnd(true, refr, Te, DTSurr, Tc, DTSub, capRichiesta);
}

bool clsScambiatoriPiastre::entroFinestra(const RigaModello& riga, std::int16_t nc, double q) {
    // The window of the whole pack, as the searches on the flow use it; a hair of slack keeps a
    // flow a search found at the window's edge inside it when it is typed back.
    return q >= riga.qwmin * nc * (1 - 1e-5) && q <= riga.qwmax * nc * (1 + 1e-5);
}

bool clsScambiatoriPiastre::calcoloEvapCnd(bool cnd, const QString& refr, double Te, double DTSurr, double Tc,
                                           double DTSub, double capRichiesta) {
    DatiScambiatore& r = cnd ? m_cnd : m_evap;
    const RigaModello& riga = cnd ? *m_rigaCnd : *m_rigaEvap;
    if (!riga.trovato) {
        azzeraRisultati(r);
        return false;
    }
    // Inputs no exchanger can meet are refused before any search: the water must enter on the
    // right side of the refrigerant temperature and, with the outlet given, cool down in an
    // evaporator (heat up in a condenser) without crossing it. A typed flow must lie within the
    // pack's channel-flow window, where the correlations hold. (Written so that a temperature
    // that is no number refuses too.)
    const bool portataData = r.qw > 0;
    const double gelo = puntoCongelamento(*m_lavoro->fluido);
    bool possibile = (cnd ? r.Twin < Tc : r.Twin > Te) && r.Twin >= gelo;
    if (!portataData)
        possibile = possibile && !(r.qw < 0) && r.Twout >= gelo &&
                    (cnd ? r.Twout > r.Twin && r.Twout < Tc : r.Twout < r.Twin && r.Twout > Te);
    else
        possibile = possibile && entroFinestra(riga, r.NC, r.qw * 1000);
    if (!possibile) {
        azzeraRisultati(r);
        r.Marg = margine(0, capRichiesta);
        return false;
    }
    m_fluido = m_lavoro->fluido.get();
    properties::clsFluidi& w = *m_fluido;
    const double rif = rapportoAcquaRiferimento();
    const float kNP = fattoreNPiastre(r.NPiastre);
    double TSurr = 0;
    const float DH =
        cnd ? m_freon->get_DHCond(Te, DTSurr, Tc, DTSub, TSurr) : m_freon->get_DHEvap(Te, DTSurr, Tc, DTSub);
    const double af =
        cnd ? getAlfaFreonCND(refr, Te, DTSurr, Tc, DTSub) : getAlfaFreonEVAP(refr, Te, DTSurr, Tc, DTSub);

    double pot = 0;  // W, the plates' capacity at the last step
    float G = 0;     // W, the heat the water gives up (evaporator) or takes up (condenser)
    float q = 0;     // l/h, the balanced water flow
    float vw = 0;
    bool convergente = false;

    if (portataData) {
        // Flow given: bisection on the water outlet temperature between the refrigerant
        // temperature and the water inlet. The bracket closes far below the 0.01 K a large flow
        // would leave unbalanced (0.01 K of 30 m3/h of water is some 350 W).
        r.qw = r.qw * 1000 / r.kCorr;
        q = float(r.qw);
        vw = getVwPiastre(q / r.NC, r.Hm, r.L);
        float lo = cnd ? float(r.Twin) : float(Te);
        float hi = cnd ? float(Tc) : float(r.Twin);
        float ti = lo;
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            ti = (hi + lo) / 2;
            w.getParametriFluido(float((ti + r.Twin) / 2));
            const float dT1 = cnd ? float(Tc - r.Twin) : float(r.Twin - Te);
            const float dT2 = cnd ? float(Tc - ti) : float(ti - Te);
            const float lmtd = mediaLogaritmica(dT1, dT2);
            const double aw = getAlfaAcqua(vw);
            const float K = calcoloK(float(aw), float(af), r.FSporc, 0);
            pot = K * r.S * lmtd * kNP;
            G = float(w.getQt(q, ti, r.Twin, w.CP, w.d));
            if (std::fabs(pot - G) <= 10) {
                convergente = true;
                break;
            }
            // More capacity than the water carries: the outlet moves away from the inlet.
            const bool oltre = float(pot) >= G;
            if (cnd)
                (oltre ? lo : hi) = ti;
            else
                (oltre ? hi : lo) = ti;
            if (std::fabs(hi - lo) < 1e-4f) break;
        }
        r.Twout = ti;
    } else {
        // Outlet given: bisection on the flow within the model's flow window.
        float qmin = float(riga.qwmin * r.NC);
        float qmax = float(riga.qwmax * r.NC);
        const float dT1 = cnd ? float(Tc - r.Twin) : float(r.Twin - Te);
        const float dT2 = cnd ? float(Tc - r.Twout) : float(r.Twout - Te);
        const float lmtd = mediaLogaritmica(dT1, dT2);
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            q = (qmax + qmin) / 2;
            vw = getVwPiastre(q / r.NC, r.Hm, r.L);
            const double aw = getAlfaAcqua(vw);
            G = float(w.getQt(q, r.Twout, r.Twin, w.CP, w.d));
            const float K = calcoloK(float(aw), float(af), r.FSporc, 0);
            pot = K * r.S * lmtd * kNP;
            if (std::fabs(pot - G) <= 10) {
                convergente = true;
                break;
            }
            if (float(pot) >= G)
                qmin = q;  // the plates carry more: more water is needed
            else
                qmax = q;
            if (qmax - qmin < 0.1f) break;
        }
    }

    // A search that ended on its bracket is kept only when the plates and the water agree: one
    // that ran into the end of the flow window (the pack needs a flow outside it) or onto the
    // refrigerant temperature is rejected. A flow that the plates would cool below the fluid's
    // freezing point is refused.
    const bool valido = (convergente ? std::isfinite(pot) : bilancioChiuso(pot, G)) && r.Twout >= gelo;
    if (valido) {
        r.Pot = pot / 1000 * r.kCorr;
        r.qw = double(q) * r.kCorr;
    } else {
        r.Pot = 0;
        if (!cnd) r.qw = 0;  // the condenser keeps its working flow and reports its drop
    }
    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.qw / 1000) * correzioneViscosita(rif, w, 1);
    r.Marg = margine(r.Pot, capRichiesta);
    r.qFreon = finitoOZero(r.Pot * 860 / (DH / 4.186));
    r.vAcqua = vw;
    const double area = (r.Hm / 1000.0) * (r.L / 1000.0);
    float vi = 0, vu = 0;
    r.vFreon = finitoOZero(cnd ? getVelFreonCanale(TSurr, Tc, 3, r.qFreon / r.NC, kVapore, vi, vu, area)
                               : getVelFreonCanale(Te, Tc, 3, r.qFreon / r.NC, kLiquido, vi, vu, area));
    r.accettato = valido;
    return valido;
}

// ---------------------------------------------------------------------------------------------
// Desuperheater

bool clsScambiatoriPiastre::calcoloDesurriscaldatore(const QString& refr, double Tc, double TScarico, double Pf,
                                                     double Pa) {
    DatiScambiatore& r = m_des;
    if (!m_rigaDes->trovato) {
        azzeraRisultati(r);
        r.Tc1 = 0;
        return false;
    }
    // A rejected candidate carries no result: nothing of an earlier rating shows through.
    auto rifiuta = [&] {
        r.Pot = 0;
        r.qw = 0;
        r.dpw = 0;
        r.qFreon = 0;
        r.Tc1 = 0;
        r.vAcqua = 0;
        r.vFreon = 0;
        r.Marg = margine(0, Pa);
        r.accettato = false;
        return false;
    };
    const bool portataData = r.qw > 0;
    // The gas leaves at the condensing temperature at the lowest, and half a kelvin above the
    // fluid inlet; it must be hotter than that when it comes in, the compressor must run, the
    // fluid must heat up (not cool down) and stay below the discharge temperature, and a typed
    // flow must lie within the pack's channel-flow window.
    const double tgMin = r.Twin + 0.5 > Tc ? r.Twin + 0.5 : Tc;
    bool possibile = TScarico > tgMin && Pf + Pa > 0 && !(r.qw < 0) && r.Twin >= puntoCongelamento(*m_lavoro->fluido);
    if (portataData)
        possibile = possibile && entroFinestra(*m_rigaDes, r.NC, r.qw * 1000);
    else
        possibile = possibile && r.Twout > r.Twin && r.Twout < TScarico;
    if (!possibile) return rifiuta();

    m_fluido = m_lavoro->fluido.get();
    properties::clsFluidi& w = *m_fluido;
    const double rif = rapportoAcquaRiferimento();
    const float kNP = fattoreNPiastre(r.NPiastre);
    // Refrigerant flow of the compressor: the heat the condenser rejects (delivered capacity
    // plus absorbed power) over a condenser enthalpy difference at fixed reference conditions
    // (evaporating 2 degC, superheat 5 K, subcooling 5 K).
    double tsurrRif = 0;
    const float DHC = m_freon->get_DHCond(2, 5, Tc, 5, tsurrRif);
    const double m = (Pf + Pa) * 860 / (DHC / 4.186);  // kg/h
    const double aF = getAlfaFreonDES(refr, Tc, TScarico);
    const double area = (r.Hm / 1000.0) * (r.L / 1000.0);

    // Both ways of rating search the gas outlet temperature tg between tgMin and the discharge
    // temperature, in counterflow: the gas enters at the discharge temperature against the fluid
    // outlet and leaves at tg against the fluid inlet. The heat the gas gives up down to tg goes
    // into the fluid; with the outlet given it fixes the fluid flow, with the flow given the
    // fluid outlet. The plates' capacity K S LMTD kNP then says whether the gas can be cooled
    // further (hi := tg) or not (lo := tg). The fluid coefficient carries the same factor 0.475
    // either way, so the two ways rate the same exchanger.
    const float qData = portataData ? float(r.qw * 1000 / r.kCorr) : 0.0f;  // l/h
    if (portataData) r.qw = qData;
    double lo = tgMin, hi = TScarico;
    double tg = lo, pot = 0, twout = r.Twout;
    float Q = 0, DHDes = 0, v = 0, q = qData;
    bool convergente = false;
    for (int iterazione = 0; iterazione < 21; ++iterazione) {
        tg = (lo + hi) / 2;
        DHDes = m_freon->get_DHDes(Tc, tg, TScarico);
        Q = float(DHDes / 4.186 * m / 0.86);  // W
        if (portataData) {
            // The fluid outlet of that heat, properties at the fluid's mean temperature.
            w.getParametriFluido(float((r.Twin + twout) / 2));
            twout = r.Twin + w.getDT(Q / 1000.0, q / 1000.0, r.Twin, w.CP, w.d);
            w.getParametriFluido(float((r.Twin + twout) / 2));
            twout = r.Twin + w.getDT(Q / 1000.0, q / 1000.0, r.Twin, w.CP, w.d);
        } else {
            q = float(w.getQw(Q, r.Twin, r.Twout, w.CP, w.d));  // Q in W: l/h
        }
        v = getVwPiastre(q / r.NC, r.Hm, r.L);
        float dT1 = float(tg - r.Twin);
        const float dT2 = float(TScarico - twout);
        bool oltre = false;  // the plates carry more than the gas gives up down to tg
        if (dT2 > 0) {
            if (dT1 == dT2) dT1 -= 0.01f;  // equal end differences: keep the logarithmic mean defined
            const float lmtd = mediaLogaritmica(dT1, dT2);
            const double aW = getAlfaAcqua(v) * 0.475;
            const float K = calcoloK(float(aW), float(aF), r.FSporc, 0);
            pot = K * r.S * lmtd * kNP;
            // Within 100 W, and within 0.5 % on small capacities, so that both ways land on
            // the same outlet.
            if (std::fabs(pot - Q) <= std::min(100.0, std::max(10.0, 0.005 * Q))) {
                convergente = true;
                break;
            }
            oltre = float(pot) > Q;
        } else {
            pot = 0;  // a fluid outlet at the discharge temperature: far too much heat for the plates
        }
        (oltre ? hi : lo) = tg;
        if (std::fabs(hi - lo) < 0.01) break;
    }
    // A search that misses by less than 5000 W is kept (the plates can take more than the gas
    // gives down to tgMin), with the gas-side heat of its last step as the capacity: flow, fluid
    // and gas outlets and refrigerant flow all follow from that step.
    if (!(std::isfinite(pot) && std::isfinite(Q) && Q > 0 && (convergente || std::fabs(pot - Q) < 5000)) ||
        !(twout < TScarico))
        return rifiuta();
    const double flussoM3h = portataData ? q / 1000.0 : w.getQw(Q / 1000.0, r.Twin, r.Twout, w.CP, w.d);
    // The flow the outlet asks for is held to the channel-flow window as a typed one is: a pack
    // listed at a flow its correlations do not cover would be refused when that flow is typed.
    if (!portataData && !entroFinestra(*m_rigaDes, r.NC, flussoM3h * 1000)) return rifiuta();
    r.Pot = Q / 1000.0;
    if (portataData) r.Twout = twout;
    r.Tc1 = float(tg);

    r.dpw = perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, flussoM3h) * correzioneViscosita(rif, w, 1);
    r.Marg = margine(r.Pot, Pa);
    r.qFreon = finitoOZero(r.Pot * 860 / (DHDes / 4.186));
    float vi = 0, vu = 0;
    r.vFreon = finitoOZero(getVelFreonCanale(TScarico, Tc, 3, r.qFreon / r.NC, kVapore, vi, vu, area));
    r.vAcqua = v;
    r.qw = flussoM3h * 1000;
    r.accettato = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Water/water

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
    // The hot side must enter above the cold one, every outlet that is given must lie between
    // the two inlets (the cold side heats up, the hot one cools down), and a typed flow must lie
    // within the pack's channel-flow window. A temperature that is no number refuses too.
    {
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
        if (!possibile) {
            azzeraRisultati(r);
            r.Marg = margine(0, Cap);
            return false;
        }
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

// ---------------------------------------------------------------------------------------------
// Economizer

float clsScambiatoriPiastre::calcolodpLiquidoECO() {
    // The water law of the model applied to the liquid flow, scaled by 28.8 / 36.
    const DatiScambiatore& r = m_eco;
    const float f = float(28.8 / 36);
    const double dp = f * perditaCaricoAcqua(r.codModello, r.NPiastre, r.NC, r.ql / 1000.0);
    m_eco.dpLiquido = float(dp);
    return m_eco.dpLiquido;
}

double clsScambiatoriPiastre::getRLiquidoECO(double q, double T, double /*TSub*/, double A) {
    // Forced convection of saturated liquid at T in a channel taken as a round duct of the
    // channel's area: Nu = 0.015 Re^0.8 Pr^0.3, the velocity corrected for the plates' mixing.
    const float Dh = float(2 * std::sqrt(A / 3.142857142857143) * 1000);
    const float v = m_freon->get_velFreon(T, float(q), Dh, kLiquido);
    double hl, hg;
    const float Tf = float(T);
    const double P = m_freon->getPrSatLiq(Tf, hl, hg);
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    m_freon->getParametriFreon_TP(Tf, float(P), H, d, MUg, s, C, CP, MUL, CPL, CL);
    m_freon->getParametriFreonSat(Tf);
    const double DL = m_freon->DL;
    // The tables mark liquid values beyond the critical region with -1.
    if (CL == -1) CL = 1e-2 * 8.03;
    if (MUL == -1) MUL = 1e-4 * 1.85;
    const float vc = v / 2 + 0.9f;
    const double Pr = CPL * 1000 * MUL / CL;
    const double Re = (Dh / 1000.0) * vc * DL / MUL;
    const float Nu = float(0.015 * std::pow(Re, 0.8) * std::pow(Pr, 0.3));
    return (Dh / 1000.0) / (CL * m_eco.S * Nu);
}

double clsScambiatoriPiastre::getRVaporeECO(double q, double Te, double Tc, double A) {
    // Evaporating two-phase mixture after expanding saturated liquid from Tc to Te, with
    // properties weighted by the vapour fraction: Nu = 0.0055 Re^0.8 Pr^0.3.
    const float x = m_freon->get_Titolo(Te, Tc, 0);
    const float Dh = float(2 * std::sqrt(A / 3.142857142857143) * 1000);
    double hl, hg;
    const double P = m_freon->getPrSat(Te, hl, hg);
    m_freon->getParametriFreonSat(Te);
    const double DL = m_freon->DL, DV = m_freon->DV;
    double H, d, MUg, s, C, CP, MUL, CPL, CL;
    m_freon->getParametriFreon_TP(float(Te), float(P), H, d, MUg, s, C, CP, MUL, CPL, CL);
    const double rho = (1 - x) * DL + x * DV;
    double mu = (1 - x) * MUL + x * MUg;
    const double cp = (1 - x) * CPL + x * CP;
    double lambda = (1 - x) * CL + x * C;
    if (lambda == -1) lambda = 1e-2 * 8.03;
    if (mu == -1) mu = 1e-4 * 1.85;
    // The flow taken as all vapour, halved, and corrected for the plates' mixing.
    const float v = float(float(float(float(q / DV) / 3600) / A) / 2);
    const float vc = v / 30 + 3;
    const double Pr = cp * 1000 * mu / lambda;
    const double Re = (Dh / 1000.0) * vc * rho / mu;
    const float Nu = float(0.0055 * std::pow(Re, 0.8) * std::pow(Pr, 0.3));
    return (Dh / 1000.0) / (lambda * m_eco.S * Nu);
}

bool clsScambiatoriPiastre::calcoloEconomizzatore(double& Cap, double& qlRic, double& Te, double& TeDew, double& Pe,
                                                  double& Tc, double& TSub) {
    DatiScambiatore& r = m_eco;
    const RigaModello& riga = *m_rigaEco;
    // The evaporating side runs in NC - 1 channels: a pack needs two channels per side.
    if (!riga.trovato || r.NC < 2) {
        azzeraRisultati(r);
        return false;
    }
    // The liquid must be subcooled between Te + 2 and the condensing temperature: a condensing
    // temperature within 2 K of Te leaves no room, a given subcooled temperature at or above Tc
    // would warm the liquid (negative flows), and a typed liquid flow must be positive and lie
    // within the pack's channel-flow window.
    {
        bool possibile = Tc > Te + 2 && !(Cap < 0) && !(qlRic < 0);
        if (qlRic > 0)
            possibile = possibile && entroFinestra(riga, r.NC, qlRic);
        else
            possibile = possibile && TSub < Tc;
        if (!possibile) {
            azzeraRisultati(r);
            r.Marg = margine(0, Cap);
            return false;
        }
    }
    const float fNP = fattoreNPiastreECO(r.NPiastre);
    const float DHE = m_freon->get_DHEvap(Te, 0, Tc, 0);
    float qmin = float(riga.qwmin * r.NC);
    float qmax = float(riga.qwmax * r.NC);
    float lo = float(Te + 2), hi = float(Tc);

    // Evaporating state, from the pressure when it is given.
    double hl, hg;
    double TeMid;
    if (Pe > 0) {
        const double Tp = m_freon->getTSat(Pe, hl, hg);
        TeMid = m_freon->get_TeMid(Tp, Tc, 0);
        TeDew = m_freon->get_TeDew(TeMid, Tc, 0);
    } else {
        TeMid = Te;
        Pe = m_freon->getPrSat(TeDew, hl, hg);
    }
    r.Pe = float(Pe);
    r.TeMid = TeMid;
    r.TeDew = TeDew;
    const double A = (r.Hm / 1000.0) * (r.L / 1000.0);

    double ql = 0, mv = 0, pot = 0;
    bool valido = false;
    if (Cap > 0) {
        // One pass: the capacity fixes both flows.
        mv = Cap * 860 / (DHE / 4.186);
        const double Rv = getRVaporeECO(mv / (r.NC - 1), Te, Tc, A);
        valido = true;
        if (qlRic > 0) {
            // The subcooled temperature at which the given liquid flow gives up the capacity.
            ql = qlRic;
            const float DHt = float(Cap * 860 * 4.186 / ql);
            bool trovato = false;
            for (int passo = 0; passo < kPassiMassimi && !trovato; ++passo) {
                TSub = (lo + hi) / 2;
                const float DH = m_freon->get_DHECOLiq(Tc, TSub);
                if (std::fabs(DHt - DH) < 0.05f)
                    trovato = true;
                else if (DHt > DH)
                    hi = float(TSub);
                else
                    lo = float(TSub);
                // A target beyond what Te + 2 .. Tc can give closes the bracket unmet.
                if (std::fabs(hi - lo) < 0.005f) break;
            }
            valido = trovato;
        } else {
            if (Te + 2 > TSub) TSub = Te + 2;
            const float DH = m_freon->get_DHECOLiq(Tc, TSub);
            ql = float(Cap * 860) / (DH / 4.186);
        }
        if (valido) {
            const double Rl = getRLiquidoECO(ql / r.NC, float(Tc), TSub, A);
            pot = 1 / (Rl + Rv) * r.S * (Tc - TeMid) * fNP * r.Kbase;
            valido = std::isfinite(pot);
        }
    } else {
        // Search: on the subcooled temperature when the liquid flow is given, otherwise on the
        // liquid flow within the model's window.
        bool convergente = false;
        for (int passo = 0; passo < kPassiMassimi; ++passo) {
            if (qlRic > 0) {
                ql = qlRic;
                TSub = (lo + hi) / 2;
            } else {
                ql = (qmin + qmax) / 2;
                if (Te + 2 > TSub) TSub = Te + 2;
            }
            const float DH = m_freon->get_DHECOLiq(Tc, TSub);
            const double Rl = getRLiquidoECO(ql / r.NC, float(Tc), TSub, A);
            const float Q = float(DH / 4.186 * ql);  // kcal/h the liquid gives up
            mv = Q / (DHE / 4.186);
            const double Rv = getRVaporeECO(mv / (r.NC - 1), Te, Tc, A);
            const float Qw = float(Q / 0.86);  // W
            pot = 1 / (Rv + Rl) * r.S * (Tc - TeMid) * fNP;
            if (std::fabs(pot - Qw) <= 10) {
                convergente = true;
            } else if (float(pot) >= Qw) {
                // The plates carry more than the liquid gives up: a colder liquid outlet, or
                // more liquid.
                if (qlRic > 0)
                    hi = float(TSub);
                else
                    qmin = float(ql);
            } else {
                if (qlRic > 0)
                    lo = float(TSub);
                else
                    qmax = float(ql);
            }
            if (convergente || std::fabs(qmax - qmin) < 0.1f || std::fabs(hi - lo) < 0.005f) break;
        }
        valido = convergente && std::isfinite(pot);
    }

    if (valido) {
        r.ql = float(ql);
        calcolodpLiquidoECO();
        // The liquid line may lose at most 75 kPa.
        if (r.dpLiquido >= 75) valido = false;
    }
    r.Pot = valido ? pot / 1000 : 0.0;
    r.Marg = margine(r.Pot, Cap);
    r.qFreon = finitoOZero(mv);
    r.ql = finitoOZero(ql);
    r.Tc1 = float(TSub);
    r.accettato = valido;
    return valido;
}

// ---------------------------------------------------------------------------------------------
// List price

std::int16_t clsScambiatoriPiastre::getNPDaCodice(const QString& codice) {
    // "W-<model>-<N>-E": the text between the first hyphen from the third character on and the
    // next hyphen.
    QString parte = QStringLiteral("0");
    const int p = codice.indexOf(QLatin1Char('-'), 2);
    if (p >= 0) {
        const int q = codice.indexOf(QLatin1Char('-'), p + 1);
        if (q >= 0) parte = codice.mid(p + 1, q - p - 1);
    }
    bool ok = false;
    double n = QLocale::c().toDouble(parte.trimmed(), &ok);
    if (!ok) n = QLocale::system().toDouble(parte.trimmed(), &ok);
    if (!ok || std::fabs(n) > 32767.5) return 0;
    return arrotondaPari16(n);
}

QVariant clsScambiatoriPiastre::getPrezzo(const QString& codModello, std::int16_t nPiastre) {
    const QString codice = QStringLiteral("W-%1-%2-E").arg(codModello).arg(nPiastre);
    m_listino->seek(QStringLiteral("="), codice);
    if (!m_listino->noMatch()) return properties::numero(m_listino->value(QStringLiteral("Prezzo")));

    // Not listed: the straight line through two listed counts of the model, taken in the order
    // of their plate counts (the key order of the codes is not numeric: "W-P30-100-E" sorts
    // before "W-P30-20-E").
    auto it = m_listiniModello.find(codModello);
    if (it == m_listiniModello.end()) {
        const QString descrizione = QStringLiteral("W-") + codModello;
        std::vector<std::pair<std::int16_t, double>> righe;
        auto rs = m_dbListino.openQuery(
            QStringLiteral("SELECT CodiceProdotto, CodDescrizione, Prezzo FROM Listino WHERE CodDescrizione = ?"),
            {descrizione});
        for (; !rs->eof(); rs->moveNext()) {
            if (properties::testo(rs->value(1)) != descrizione) continue;  // the codes compare exactly
            const std::int16_t n = getNPDaCodice(properties::testo(rs->value(0)));
            if (n >= 1) righe.emplace_back(n, properties::numero(rs->value(2)));
        }
        std::stable_sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        righe.erase(
            std::unique(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
            righe.end());
        it = m_listiniModello.emplace(codModello, std::move(righe)).first;
    }
    const auto& righe = it->second;
    if (righe.size() < 2) return std::int32_t(0);
    // The nearest listed counts below and above N, or the two at the end of the list that N
    // lies beyond.
    auto sopra = std::upper_bound(righe.begin(), righe.end(), nPiastre,
                                  [](std::int16_t n, const auto& riga) { return n < riga.first; });
    size_t b = size_t(sopra - righe.begin());
    if (b == 0) b = 1;
    if (b >= righe.size()) b = righe.size() - 1;
    const size_t a = b - 1;
    const int Na = righe[a].first, Nb = righe[b].first;
    const double Pa = arrotondaPari32(righe[a].second);
    const double Pb = arrotondaPari32(righe[b].second);
    const double prezzo = double(nPiastre - Na) / double(Nb - Na) * (Pb - Pa) + Pa;
    return arrotondaPari32(prezzo);
}

}  // namespace plate
