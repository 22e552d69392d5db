// The axial-condenser engine, circuits: the circuit table of one unit and its three fills, the
// circuit buffer of the form, the circuits on the model shown.
#include "CondAssiali.h"

#include <algorithm>
#include <cmath>

namespace aircondenser {

void CondAssiali::azzeraCircuiti()
{
    // Every circuit gets PCond 0, which numeroCircuiti and the loops over the table read as the
    // end of the list.
    circuitiCA.fill(CircuitoCA{});
}

// Counts circuits up to the first whose heat is 0 or less, so a zero in the middle hides the
// circuits after it.
int CondAssiali::numeroCircuiti() const
{
    int n = 0;
    while (n < kMaxCircuiti && circuitiCA[n].PCond > 0) ++n;
    return n;
}

float CondAssiali::fattoreCircuito(float ta, float tc, float altitudine, const QString& compressore,
                                   const QString& refrigerante, QString* comp, QString* ref)
{
    *comp = compressore;
    *ref = refrigerante;
    // The names are copied first because both lookups replace them with the table's spelling; an
    // unknown name gives index -1.
    const int ic = getIndiceCompressore(*comp);
    const int ir = getIndiceRefrigerante(*ref);
    return getFattoreCorrezione(ta, tc, altitudine, ic, ir);
}

void CondAssiali::caricaCircuitoSingolo(float ta, float altitudine, const RigaCircuito& c)
{
    azzeraCircuiti();
    CircuitoCA& e = circuitiCA[0];
    e.TCond = c.tc;
    e.TSurr = c.ts;
    // A heat to reject is taken as given, in W (12.5 kW → 12500); otherwise it is derived from the
    // evaporator heat, te and tc.
    e.PCond = c.qcKW > 0 ? c.qcKW * 1000.0f : getQcDaQe(c.qeKW * 1000.0f, c.te, c.tc);
    e.KCorr = fattoreCircuito(ta, c.tc, altitudine, c.compressore, c.refrigerante, &e.Compressore, &e.Refrigerante);
}

void CondAssiali::caricaCircuitiDaGriglia(float ta, float altitudine, const std::vector<RigaCircuito>& righe)
{
    azzeraCircuiti();
    // Rows beyond the 51 the table holds are ignored, and the first row without a compressor ends
    // the list.
    for (int i = 0; i < int(righe.size()) && i < kMaxCircuiti; ++i) {
        const RigaCircuito& c = righe[i];
        if (c.compressore.isEmpty()) break;
        CircuitoCA& e = circuitiCA[i];
        e.TSurr = c.ts;
        e.TCond = c.tc;
        e.PCond = c.qcKW > 0 ? c.qcKW * 1000.0f : getQcDaQe(c.qeKW * 1000.0f, c.te, c.tc);
        e.KCorr = fattoreCircuito(ta, c.tc, altitudine, c.compressore, c.refrigerante, &e.Compressore, &e.Refrigerante);
    }
}

void CondAssiali::caricaCircuitiDaBuffer(float ta, float altitudine)
{
    azzeraCircuiti();
    // Reads a copy of the buffer; unlike the grid, a row without a compressor does not stop the
    // loop.
    const std::vector<RigaBuffer> righe = leggiBuffer();
    for (int i = 0; i < int(righe.size()) && i < kMaxCircuiti; ++i) {
        const RigaCircuito& c = righe[i].circuito;
        CircuitoCA& e = circuitiCA[i];
        e.TCond = c.tc;
        e.TSurr = c.ts;
        e.PCond = c.qcKW > 0 ? c.qcKW * 1000.0f : getQcDaQe(c.qeKW * 1000.0f, c.te, c.tc);
        e.KCorr = fattoreCircuito(ta, c.tc, altitudine, c.compressore, c.refrigerante, &e.Compressore, &e.Refrigerante);
    }
}

// --- circuit buffer ---

void CondAssiali::svuotaBuffer()
{
    m_buffer.clear();
}

namespace {

// A value as a single-precision column holds it: a value that is no number is refused, as the
// archive's column refused it.
float singolo(float v)
{
    // NaN and infinities throw dao::DaoError with the type-mismatch code.
    if (!std::isfinite(v))
        throw dao::DaoError(dao::ErrTypeMismatch, QStringLiteral("Data type conversion error: '%1' is not a number").arg(double(v)));
    return v;
}

// The circuit as the buffer keeps it: heats in W, read back in kW.
void scriviBuffer(RigaBuffer& b, const RigaCircuito& c, int tCompr)
{
    // Names are cut to 255 characters.
    b.circuito.compressore = c.compressore.left(255);
    b.circuito.refrigerante = c.refrigerante.left(255);
    b.circuito.tc = singolo(c.tc);
    b.circuito.ts = singolo(c.ts);
    // The heat is checked in W and kept in kW: 12.5 kW → 12500 W → 12.5 kW.
    b.circuito.qcKW = singolo(c.qcKW * 1000.0f) / 1000.0f;
    b.circuito.qeKW = singolo(c.qeKW * 1000.0f) / 1000.0f;
    b.circuito.te = singolo(c.te);
    b.tCompr = tCompr;
}

}  // namespace

int CondAssiali::aggiungiBuffer(const RigaCircuito& c, int tCompr)
{
    RigaBuffer b;
    // Numbers follow the last row's, not the largest. With rows 1, 2, 3 and row 3 deleted, the
    // next row gets 3 again; an empty buffer starts at 1.
    b.N = m_buffer.empty() ? 1 : m_buffer.back().N + 1;
    scriviBuffer(b, c, tCompr);
    m_buffer.push_back(b);
    return b.N;
}

namespace {

// First row numbered N, or null when there is none.
RigaBuffer* rigaBuffer(std::vector<RigaBuffer>& buffer, int N)
{
    const auto it = std::find_if(buffer.begin(), buffer.end(), [N](const RigaBuffer& r) { return r.N == N; });
    return it == buffer.end() ? nullptr : &*it;
}

}  // namespace

bool CondAssiali::modificaBuffer(int N, const RigaCircuito& c, int tCompr)
{
    RigaBuffer* b = rigaBuffer(m_buffer, N);
    if (!b) return false;
    // Written into a copy and assigned only once scriviBuffer has passed, so a value that throws
    // leaves the row unchanged.
    RigaBuffer nuova = *b;
    scriviBuffer(nuova, c, tCompr);
    *b = nuova;
    return true;
}

bool CondAssiali::eliminaBuffer(int N)
{
    RigaBuffer* b = rigaBuffer(m_buffer, N);
    if (!b) return false;
    // The row's index is its distance from the start of the vector.
    m_buffer.erase(m_buffer.begin() + (b - m_buffer.data()));
    return true;
}

std::vector<RigaBuffer> CondAssiali::leggiBuffer() const
{
    return m_buffer;
}

void CondAssiali::tieniCircuitoSingolo(const RigaCircuito& c, int tCompr)
{
    RigaBuffer riga;
    riga.N = 1;
    // Built before the buffer is replaced, so a throw leaves the buffer as it was; the one row
    // gets number 1.
    scriviBuffer(riga, c, tCompr);
    m_buffer.assign(1, riga);
}

// --- circuits on the model shown ---

float tcEffettiva(float tc, float ta, float q, float qEff)
{
    // A capacity that is not positive, NaN included, leaves the required temperature. Example: tc
    // 45, ta 35, q 10, qEff 12.5 → 35 + 10·10/12.5 = 43.
    if (!(qEff > 0)) return tc;
    return ta + (tc - ta) * q / qEff;
}

std::vector<RisultatoCircuito> risultatiCircuiti(std::span<const CircuitoCA> circuiti, float qEffKW, float qKW, float ta,
                                                 dao::Recordset& collettori, std::vector<RigaBuffer>* buffer)
{
    std::vector<RisultatoCircuito> r;
    // Stops at the first circuit with no compressor or no heat.
    for (int i = 0; i < int(circuiti.size()) && !circuiti[i].Compressore.isEmpty() && circuiti[i].PCond > 0; ++i) {
        const CircuitoCA& c = circuiti[i];
        RisultatoCircuito x;
        x.compressore = c.Compressore;
        x.refrigerante = c.Refrigerante;
        x.tc = c.TCond;
        x.qcKW = c.PCond / 1000.0f;
        // Each circuit gets the same share of the effective capacity as it has of the request: qKW
        // 20, qEffKW 25, circuit 10 → 12.5 kW. A request of 0 or less gives 0, and tcEff then
        // stays at tc.
        x.qcEffKW = qKW > 0 ? float(double(x.qcKW) * qEffKW / qKW) : 0.0f;
        x.tcEff = tcEffettiva(x.tc, ta, x.qcKW, x.qcEffKW);
        // Both connections are looked up on the effective heat in W; the outlet lookup runs only
        // when the inlet one succeeds.
        x.diametri = diametroCollettore(collettori, x.qcEffKW * 1000.0f, 0, &x.de) &&
                     diametroCollettore(collettori, x.qcEffKW * 1000.0f, 1, &x.du);
        // Buffer rows pair with circuits by position, not by number.
        if (buffer && i < int(buffer->size())) {
            // Copy first, so a value that throws leaves the row unchanged; without sizes the row
            // keeps its earlier de and du.
            RigaBuffer nuova = (*buffer)[i];
            nuova.qcEff = singolo(x.qcEffKW);
            nuova.tcEff = singolo(x.tcEff);
            if (x.diametri) {
                nuova.de = singolo(x.de);
                nuova.du = singolo(x.du);
            }
            (*buffer)[i] = nuova;
        }
        r.push_back(x);
    }
    return r;
}

}  // namespace aircondenser
