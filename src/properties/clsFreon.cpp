/*
 * Holds one refrigerant's saturation table and superheated T–P grid in memory and derives cycle
 * quantities from them. setFreon must come first: it reads both tables, sorted by T then P, and
 * records where each grid temperature's block of rows starts. Saturation look-ups interpolate
 * linearly between neighbouring rows and extrapolate at the ends. Grid look-ups interpolate in
 * pressure inside a block, then in temperature between blocks. getParametriFreonSat fills the
 * public Pr, DL, DV, HL, HV fields. Several cycle methods overwrite those fields as a side effect
 * (get_TeDew, get_Titolo, get_velFreonBifase, get_DHDes), so callers that read the fields must
 * read them right after their own call.
 */
#include "clsFreon.h"

#include "Chiusura.h"
#include "Numeri.h"
#include "platform/AppContext.h"

#include <algorithm>
#include <cmath>

namespace properties {

namespace {

// pi as 22/7 in the refrigerant velocities.
constexpr double kPiGreco = 22.0 / 7.0;
// Upper bound of the discharge-temperature search, degC (the grid ends at 170 degC).
constexpr double kTSurrMassima = 170.0;

// Saturation look-ups take their table values in single precision.
inline float sgl(double v) { return float(v); }

}  // namespace

// The archive is opened through the context; the destructor closes whichever database the instance
// holds.
clsFreon::clsFreon(const platform::AppContext& ctx) : m_db(ctx.openArchive(QStringLiteral("Refrigeranti2000.mdb"))) {}

clsFreon::clsFreon(dao::Database db) : m_db(std::move(db)) {}

clsFreon::~clsFreon() { chiudiDatabase(m_db); }

void clsFreon::setFreon(const QString& refr) {
    // m_nome is cleared before the queries, so if one throws, a later call with the same name
    // loads again instead of keeping empty tables.
    if (refr == m_nome) return;
    m_nome.clear();
    m_sat.clear();
    m_prop.clear();
    m_blocchi.clear();
    try {
        // The name travels as a bound parameter: a quote in it is just a character.
        // Read forward: a few thousand rows of numbers, kept here, not in the layer's rows too.
        auto rs = m_db.readQuery(
            QStringLiteral("select T, P, Pliq, VL, VG, HL, HG from TabellaSaturazione where (Freon=?) order by T, P"),
            {refr});
        while (rs->next()) {
            RecordSaturazione r;
            r.T = numero(rs->value(0));
            r.P = numero(rs->value(1));
            r.Pliq = numero(rs->value(2));
            const double vl = numero(rs->value(3));
            const double vg = numero(rs->value(4));
            // Example: VL 0.8 dm3/kg gives DL 1250 kg/m3, and VG 0.05 m3/kg gives DV 20 kg/m3. A
            // zero volume gives density 0.
            r.DL = vl != 0 ? 1000.0 / vl : 0.0;  // VL in dm3/kg
            r.DV = vg != 0 ? 1.0 / vg : 0.0;     // VG in m3/kg
            r.HL = numero(rs->value(5));
            r.HG = numero(rs->value(6));
            m_sat.push_back(r);
        }
        // The first reader is released before rs receives the second query.
        rs.reset();

        rs = m_db.readQuery(QStringLiteral("select T, P, Vsp, Hg, CPg, Cg, RMUg, Sg, CPl, Cl, RMUl from propFreon "
                                           "where (Refrigerante=?) order by T, P"),
                            {refr});
        while (rs->next()) {
            float v[11];
            for (int c = 0; c < 11; ++c) v[c] = float(numero(rs->value(c)));
            m_prop.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]});
        }
    } catch (...) {
        m_sat.clear();
        m_prop.clear();
        throw;
    }
    // Because rows are ordered by T then P, each run of equal T is one block with rising P.
    // Example: T 0, 0, 0, 10, 10 gives block starts {0, 3}.
    for (int i = 0; i < int(m_prop.size()); ++i)
        if (i == 0 || m_prop[size_t(i)].T != m_prop[size_t(i) - 1].T) m_blocchi.push_back(i);
    m_nome = refr;
}

// --- saturation table ---

int clsFreon::cercaIndice(double x, double RecordSaturazione::*col) const {
    // Returns the first row at or above x, but at least 1, so rows i-1 and i exist. Above the last
    // row it returns n-1, extrapolating from the last two rows. Example: T column -10, 0, 10: x
    // -20 gives 1, x 5 gives 2, x 30 gives 2. Callers check for two or more rows first.
    const int n = int(m_sat.size());
    for (int i = 0; i < n; ++i)
        if (x <= m_sat[size_t(i)].*col) return i == 0 ? 1 : i;
    return n - 1;
}

int clsFreon::cercaIndiceT(double x) const { return cercaIndice(x, &RecordSaturazione::T); }
int clsFreon::cercaIndiceP(double x) const { return cercaIndice(x, &RecordSaturazione::P); }
int clsFreon::cercaIndicePliq(double x) const { return cercaIndice(x, &RecordSaturazione::Pliq); }

double clsFreon::interpolaSaturazione(double x, double RecordSaturazione::*colX, double RecordSaturazione::*colY,
                                      double& hl, double& hg) const {
    // An empty table gives zeros and a single row gives that row's values, so the two-row look-up
    // below is reached only with two or more rows.
    if (m_sat.empty()) {
        hl = hg = 0;
        return 0;
    }
    if (m_sat.size() == 1) {
        hl = m_sat[0].HL;
        hg = m_sat[0].HG;
        return m_sat[0].*colY;
    }
    const int i = cercaIndice(x, colX);
    const RecordSaturazione& a = m_sat[size_t(i) - 1];
    const RecordSaturazione& b = m_sat[size_t(i)];
    const float xa = sgl(a.*colX), xb = sgl(b.*colX);
    // Equal x values in the two rows give f = 0, which returns the lower row's values.
    const float f = xb != xa ? float((x - xa) / (xb - xa)) : 0.0f;
    // Every value in single precision except the upper row's enthalpies.
    hl = sgl(a.HL) + (b.HL - sgl(a.HL)) * f;
    hg = sgl(a.HG) + (b.HG - sgl(a.HG)) * f;
    const float ya = sgl(a.*colY), yb = sgl(b.*colY);
    return ya + (yb - ya) * f;
}

double clsFreon::getPrSat(double T, double& hl, double& hg) {
    return interpolaSaturazione(T, &RecordSaturazione::T, &RecordSaturazione::P, hl, hg);
}

double clsFreon::getPrSatLiq(double T, double& hl, double& hg) {
    return interpolaSaturazione(T, &RecordSaturazione::T, &RecordSaturazione::Pliq, hl, hg);
}

double clsFreon::getTSat(double P, double& hl, double& hg) {
    return interpolaSaturazione(P, &RecordSaturazione::P, &RecordSaturazione::T, hl, hg);
}

double clsFreon::getTSatLiq(double P, double& hl, double& hg) {
    return interpolaSaturazione(P, &RecordSaturazione::Pliq, &RecordSaturazione::T, hl, hg);
}

// With fewer than two rows the fields take the first row, or zeros when there is none.
void clsFreon::getParametriFreonSat(double T) {
    if (m_sat.size() < 2) {
        const RecordSaturazione r = m_sat.empty() ? RecordSaturazione{} : m_sat[0];
        Pr = r.P;
        DL = r.DL;
        DV = r.DV;
        HL = r.HL;
        HV = r.HG;
        return;
    }
    // The index search uses T rounded to single precision, while the fraction f uses the full T.
    const int i = cercaIndiceT(double(float(T)));
    const RecordSaturazione& a = m_sat[size_t(i) - 1];
    const RecordSaturazione& b = m_sat[size_t(i)];
    const float f = b.T != a.T ? float((T - a.T) / (b.T - a.T)) : 0.0f;
    Pr = a.P + (b.P - a.P) * f;
    DL = a.DL + (b.DL - a.DL) * f;
    DV = a.DV + (b.DV - a.DV) * f;
    HL = a.HL + (b.HL - a.HL) * f;
    HV = a.HG + (b.HG - a.HG) * f;
}

// --- superheated grid ---

clsFreon::ValoriTP clsFreon::valoriRiga(int k) const {
    // Density is derived from the specific volume, with 0 when Vsp is 0. The order of the fields
    // matches the ValoriTP initialisers in interpolaPressione.
    const RecordPropFreon& r = m_prop[size_t(k)];
    return {r.Hg, r.Vsp != 0 ? 1.0f / r.Vsp : 0.0f, r.RMUg, r.Sg, r.Cg, r.CPg, r.RMUl, r.CPl, r.Cl};
}

// Pressure stage inside the block (one grid temperature) number `blocco`: the first row whose P
// is at least P - 1 and the row after it. The search stays inside the block: a pressure above
// its last row is held at that row (returns false).
bool clsFreon::interpolaPressione(int blocco, double P, ValoriTP& out) const {
    const int inizio = m_blocchi[size_t(blocco)];
    const int fine = blocco + 1 < int(m_blocchi.size()) ? m_blocchi[size_t(blocco) + 1] : int(m_prop.size());
    // A one-row block has nothing to interpolate, so its own values return and count as inside.
    if (fine - inizio < 2) {
        out = valoriRiga(inizio);
        return true;
    }
    const float pMax = m_prop[size_t(fine) - 1].P;
    const bool dentro = P <= pMax;
    const double p = dentro ? P : double(pMax);
    const auto first = m_prop.begin() + inizio, last = m_prop.begin() + fine;
    // The first row with P at least p-1 starts the pair. Example: block pressures 1, 2, 3, 4: p
    // 2.2 gives rows 2–3 with f 0.2, and p 1.8 gives rows 1–2 with f 0.8. Below the first row, f
    // is negative and extrapolates.
    int k = int(std::partition_point(first, last, [&](const RecordPropFreon& r) { return r.P < p - 1; }) - m_prop.begin());
    // Keeps k+1 inside the block when p is near the block's top pressure.
    k = std::min(k, fine - 2);
    const float pk = m_prop[size_t(k)].P, pk1 = m_prop[size_t(k) + 1].P;
    const float f = pk1 != pk ? float((p - pk) / (pk1 - pk)) : 0.0f;
    const ValoriTP a = valoriRiga(k), b = valoriRiga(k + 1);
    out = {a.H + (b.H - a.H) * f,       a.d + (b.d - a.d) * f,       a.MUg + (b.MUg - a.MUg) * f,
           a.s + (b.s - a.s) * f,       a.C + (b.C - a.C) * f,       a.CP + (b.CP - a.CP) * f,
           a.MUL + (b.MUL - a.MUL) * f, a.CPL + (b.CPL - a.CPL) * f, a.CL + (b.CL - a.CL) * f};
    return dentro;
}

bool clsFreon::getParametriFreon_TP(double T, double P, double& H, double& d, double& MUg, double& s, double& C,
                                    double& CP, double& MUL, double& CPL, double& CL) {
    // An empty grid returns zeros and false.
    if (m_prop.empty()) {
        H = d = MUg = s = C = CP = MUL = CPL = CL = 0;
        return false;
    }
    // Above the last grid temperature the values are held at that temperature.
    const double tMax = m_prop.back().T;
    bool dentro = T <= tMax;
    const double t = dentro ? T : tMax;

    // Lower temperature: the first block whose T is at least t - 1.
    const auto primo = std::partition_point(m_blocchi.begin(), m_blocchi.end(),
                                            [&](int r) { return m_prop[size_t(r)].T < t - 1; });
    const int b1 = int(primo - m_blocchi.begin());
    const double t1 = m_prop[size_t(m_blocchi[size_t(b1)])].T;
    ValoriTP y;
    // The result is false when either the temperature or the pressure was held at the grid's edge.
    dentro = interpolaPressione(b1, P, y) && dentro;
    H = y.H;
    d = y.d;
    MUg = y.MUg;
    s = y.s;
    C = y.C;
    CP = y.CP;
    MUL = y.MUL;
    CPL = y.CPL;
    CL = y.CL;

    // Upper temperature: from the row after the lower block's first row, the first row whose T
    // is at least t. When that row is still in the lower block (t at or below the first grid
    // temperature) T2 = T1 and the values above stand.
    const int righeBlocco1 = (b1 + 1 < int(m_blocchi.size()) ? m_blocchi[size_t(b1) + 1] : int(m_prop.size())) -
                             m_blocchi[size_t(b1)];
    // When the lower block has two or more rows and its temperature is at or above t, the look-up
    // ends with that block's values.
    if (righeBlocco1 >= 2 && t1 >= t) return dentro;
    const auto secondo = std::partition_point(primo + 1, m_blocchi.end(),
                                              [&](int r) { return m_prop[size_t(r)].T < t; });
    // No block at or above t after the lower one keeps the lower block's values.
    if (secondo == m_blocchi.end()) return dentro;
    const int b2 = int(secondo - m_blocchi.begin());
    const double t2 = m_prop[size_t(m_blocchi[size_t(b2)])].T;
    ValoriTP y2;
    dentro = interpolaPressione(b2, P, y2) && dentro;
    if (t2 != t1) {
        // g is t's fraction of the way from t1 to t2, applied to the lower values already stored
        // in the outputs.
        const float g = float((t - t1) / (t2 - t1));
        H += (y2.H - H) * g;
        d += (y2.d - d) * g;
        MUg += (y2.MUg - MUg) * g;
        s += (y2.s - s) * g;
        C += (y2.C - C) * g;
        CP += (y2.CP - CP) * g;
        MUL += (y2.MUL - MUL) * g;
        CPL += (y2.CPL - CPL) * g;
        CL += (y2.CL - CL) * g;
    }
    return dentro;
}

// The inside/outside flag is dropped here, so values held at the grid's edge come back without
// notice, as they do in densitaTP and entropiaTP.
double clsFreon::entalpiaTP(double T, double P) {
    double v[9];
    getParametriFreon_TP(T, P, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    return v[0];
}

double clsFreon::densitaTP(double T, double P) {
    double v[9];
    getParametriFreon_TP(T, P, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    return v[1];
}

double clsFreon::entropiaTP(double T, double P) {
    double v[9];
    getParametriFreon_TP(T, P, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    return v[3];
}

// --- cycle quantities ---

double clsFreon::mediaEvaporazione(double TeDew, double TcBubble, double DTSub, bool titoloSingolo) {
    double hl1 = 0, hg1 = 0, hl = 0, hg = 0;
    const double p = getPrSat(TeDew, hl1, hg1);
    const double tb = getTSatLiq(p, hl, hg);
    getPrSatLiq(TcBubble - DTSub, hl, hg);
    double x = hg1 != hl1 ? (hl - hl1) / (hg1 - hl1) : 0.0;
    if (titoloSingolo) x = float(x);
    return (TeDew + tb + (TeDew - tb) * x) / 2;
}

double clsFreon::get_TeMid(double TeDew, double TcBubble, double DTSub) {
    getParametriFreonSat(TeDew);
    return mediaEvaporazione(TeDew, TcBubble, DTSub, true);
}

// Bisects between TeMid and TeMid+10 until the mean glide temperature is within 0.005 K of TeMid.
// When it does not converge, it returns the last midpoint with the flag false. convergente may be
// null. The public fields are left at the last t tried.
float clsFreon::get_TeDew(double TeMid, double TcBubble, double DTSub, bool* convergente) {
    double inf = TeMid, sup = TeMid + 10, t = TeMid;
    for (int passo = 0; passo < kPassiBisezione; ++passo) {
        t = (inf + sup) / 2;
        getParametriFreonSat(t);
        const double m = mediaEvaporazione(t, TcBubble, DTSub, false);
        if (std::abs(TeMid - m) < 0.005) {
            if (convergente) *convergente = true;
            return float(t);
        }
        if (m > TeMid)
            sup = t;
        else
            inf = t;
    }
    if (convergente) *convergente = false;
    return float(t);
}

// The mean of the bubble temperature and the dew temperature at the bubble pressure of TcBubble.
double clsFreon::get_TcMid(double TcBubble) {
    getParametriFreonSat(TcBubble);
    double hl = 0, hg = 0;
    const double pb = getPrSatLiq(TcBubble, hl, hg);
    return (getTSat(pb, hl, hg) + TcBubble) / 2;
}

// Bisects between TcMid-10 and TcMid to a tolerance of 0.05 K. Unlike get_TeDew it leaves Pr, DL,
// DV, HL, HV untouched.
double clsFreon::get_TcBubble(double TcMid, bool* convergente) {
    double inf = TcMid - 10, sup = TcMid, t = TcMid;
    double hl = 0, hg = 0;
    for (int passo = 0; passo < kPassiBisezione; ++passo) {
        t = (inf + sup) / 2;
        const double m = (getTSat(getPrSatLiq(t, hl, hg), hl, hg) + t) / 2;
        if (std::abs(TcMid - m) < 0.05) {
            if (convergente) *convergente = true;
            return t;
        }
        if (m > TcMid)
            sup = t;
        else
            inf = t;
    }
    if (convergente) *convergente = false;
    return t;
}

// Enthalpy of the liquid entering the expansion: bubble temperature of the dew pressure of Tc,
// lowered by the subcooling.
double clsFreon::liquidoEspansione(double Tc, double DTSub) {
    double hl = 0, hg = 0;
    const double pc = getPrSat(Tc, hl, hg);
    // The bubble temperature is rounded to single precision before the subcooling is subtracted.
    const float tb = float(getTSatLiq(pc, hl, hg));
    getPrSatLiq(double(tb) - DTSub, hl, hg);
    return hl;
}

// The refrigerant outlet is vapour at Te+DTSurr on the dew pressure of Te; its enthalpy minus that
// of the liquid entering the expansion gives the evaporating effect.
float clsFreon::get_DHEvap(double Te, double DTSurr, double Tc, double DTSub) {
    double hl = 0, hg = 0;
    const double pe = getPrSat(Te, hl, hg);
    return float(entalpiaTP(Te + DTSurr, pe) - liquidoEspansione(Tc, DTSub));
}

// Float bisection on T at fixed P for the entropy s, over 21 steps or until within 0.001. A higher
// s moves the lower bound up. The last midpoint is returned even without a match.
void clsFreon::getTSurrIsentropica(double P, double s, double inferiore, double superiore, double& T) {
    float inf = float(inferiore), sup = float(superiore);
    float t = inf;
    for (int n = 0; n < 21; ++n) {
        t = float((double(sup) + double(inf)) / 2);
        const double st = entropiaTP(t, P);
        if (std::abs(s - st) < 0.001) break;
        if (s > st)
            inf = t;
        else
            sup = t;
    }
    T = t;
}

// Compression is taken as isentropic from the suction state (Te+DTSurr at Te's dew pressure) up to
// Tc's dew pressure. The discharge temperature is searched between the suction temperature and
// kTSurrMassima and comes back in TSurr.
float clsFreon::get_DHCond(double Te, double DTSurr, double Tc, double DTSub, double& TSurr) {
    double hl = 0, hg = 0;
    const double pe = getPrSat(Te, hl, hg);
    const double s1 = entropiaTP(Te + DTSurr, pe);
    const double pc = getPrSat(Tc, hl, hg);
    getTSurrIsentropica(pc, s1, Te + DTSurr, kTSurrMassima, TSurr);
    return float(entalpiaTP(TSurr, pc) - liquidoEspansione(Tc, DTSub));
}

// Same as get_DHCond but with the discharge temperature given; Te and DTSurr are not read.
float clsFreon::get_DHCond1(double /*Te*/, double /*DTSurr*/, double Tc, double DTSub, double TSurr) {
    double hl = 0, hg = 0;
    const double pc = getPrSat(Tc, hl, hg);
    return float(entalpiaTP(TSurr, pc) - liquidoEspansione(Tc, DTSub));
}

float clsFreon::get_DHDes(double Tc, double Tg, double TScarico) {
    double hg = 0;
    // Writes the liquid enthalpy at Tc into the public field HL.
    const double p = getPrSat(Tc, HL, hg);
    return float(entalpiaTP(TScarico, p) - entalpiaTP(Tg, p));
}

// Both liquid enthalpies are read from the liquid-pressure look-up at Tc and at TSub.
float clsFreon::get_DHECOLiq(double Tc, double TSub) {
    double hl1 = 0, hl2 = 0, hg = 0;
    getPrSatLiq(Tc, hl1, hg);
    getPrSatLiq(TSub, hl2, hg);
    return float(hl1 - hl2);
}

// Quality at T of liquid coming from Tc-DTSub. Example: HL 200 and HV 400 at T, with liquid at
// 250, gives 0.25. The public fields are left at Tc-DTSub.
float clsFreon::get_Titolo(double T, double Tc, double DTSub) {
    getParametriFreonSat(T);
    const double hlt = HL, hvt = HV;
    getParametriFreonSat(Tc - DTSub);
    return hvt != hlt ? float((HL - hlt) / (hvt - hlt)) : 0.0f;
}

// A zero density gives 0 rather than dividing.
void clsFreon::calcolaPortataVolumica(float qf, float d, float& q) const { q = d != 0 ? qf / d : 0.0f; }

void clsFreon::calcolaVelocita(float q, float Diam, float& v) const {
    // Diam is in mm and area in m2, using kPiGreco. Example: 20 mm gives 3.143e-4 m2, so 1 m3/h
    // (2.778e-4 m3/s) runs at about 0.88 m/s.
    const float area = float(((Diam / 1000.0) / 2) * ((Diam / 1000.0) / 2) * kPiGreco);
    v = area != 0 ? float((q / 3600.0) / area) : 0.0f;
}

float clsFreon::get_velFreon(double T, float qf, float d, const QString& fase) {
    const bool vapore = fase == QLatin1String("Vapore");
    // Any phase other than "Vapore" or "Liquido" gives 0, as does an empty saturation table.
    if ((!vapore && fase != QLatin1String("Liquido")) || m_sat.empty()) return 0;
    float rho;
    if (m_sat.size() == 1) {
        rho = sgl(vapore ? m_sat[0].DV : m_sat[0].DL);
    } else {
        const int i = cercaIndiceT(T);
        const RecordSaturazione& a = m_sat[size_t(i) - 1];
        const RecordSaturazione& b = m_sat[size_t(i)];
        const float f = b.T != a.T ? float((T - a.T) / (b.T - a.T)) : 0.0f;
        const float ya = sgl(vapore ? a.DV : a.DL), yb = sgl(vapore ? b.DV : b.DL);
        rho = ya + (yb - ya) * f;
    }
    float q = 0, v = 0;
    calcolaPortataVolumica(qf, rho, q);
    // The argument d is used here as the pipe diameter in mm; the density comes from the
    // saturation table.
    calcolaVelocita(q, d, v);
    return v;
}

float clsFreon::get_velFreonBifase(double T, double Tc, double DTSub, double qf, float Diam) {
    const float area = float(((Diam / 1000.0) / 2) * ((Diam / 1000.0) / 2) * kPiGreco);
    getParametriFreonSat(T);
    const double hlt = HL, hvt = HV, rhoL = DL, rhoV = DV;
    getParametriFreonSat(Tc - DTSub);
    const double x = hvt != hlt ? (HL - hlt) / (hvt - hlt) : 0.0;
    // This test comes after both getParametriFreonSat calls, so the public fields are at Tc-DTSub
    // even when 0 is returned.
    if (rhoL == 0 || rhoV == 0 || area == 0) return 0;
    const float qt = float((1 - x) * qf / rhoL + x * qf / rhoV);  // m3/h
    const float qv = float(x * qf / rhoV);
    const float vt = float((qt / 3600.0) / area);
    const float vv = float((qv / 3600.0) / area);
    // Velocities of the mixture and of the vapour part alone, averaged with the quality as weight.
    return float((1 - x) * vt + x * vv);
}

float clsFreon::get_dpFreonVapore(double Tc, double TSurr, float v, float L, float d, const QString& /*fase*/) {
    if (d <= 0) return 0;
    double hl = 0, hg = 0;
    const double rho = densitaTP(TSurr, getPrSat(Tc, hl, hg));
    // Head loss in metres in the Hazen–Williams form with coefficient 120, with d converted from
    // mm to m. It is multiplied by the vapour density and g, then divided by 1000 to give kPa. A
    // diameter of zero or less gives 0, and fase is not read.
    return float(6.819 * L * std::pow(v / 120.0, 1.852) * (1 / std::pow(d / 1000.0, 1.167)) * rho * 9.81 / 1000);
}

}  // namespace properties
