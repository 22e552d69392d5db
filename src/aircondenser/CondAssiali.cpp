/*
 * Rates axial condensers against a unit's refrigerant circuits and lists the models that fit.
 * apriDB_CND must run first, since the correction, derivation, collector and model lookups all
 * read the archive tables it opens, through cursors the methods move. calcoloCondAssiali is the
 * entry point: controlliCA gathers numbered messages for bad input, and the circuits go into
 * circuitiCA, either from the grid or as one circuit that is also kept as the buffer's only row.
 * selezioneCondensatori then folds the circuits into one total heat and weighted factor, filters
 * the DatiTec models by sound, capacity window and price, and writes the survivors to the shared
 * selection. risultatiCircuiti spreads a model's effective capacity over the circuits and writes
 * it back into the circuit buffer.
 */
#include "CondAssiali.h"

#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace condassiali {

namespace {

// Line end of the check messages.
const QString kCrLf = QStringLiteral("\r\n");

// The primary-key index is set so seek looks rows up by key.
std::unique_ptr<dao::Recordset> apriIndice(const dao::Database& db, const QString& tabella)
{
    auto rs = db.openTable(tabella);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

// The first row is made current only when there is one; callers test hasCurrent.
std::unique_ptr<dao::Recordset> apriPrimaRiga(const dao::Database& db, const QString& tabella)
{
    auto rs = db.openTable(tabella);
    if (rs->recordCount() > 0) rs->moveFirst();
    return rs;
}

}  // namespace

CondAssiali::CondAssiali(platform::AppContext& ctx) : m_ctx(ctx) {}

CondAssiali::~CondAssiali()
{
    // Errors while closing are dropped, because a destructor must let nothing escape.
    try {
        if (aperto()) chiudiDB_CND();
    } catch (...) {
    }
}

void CondAssiali::apriDB_CND()
{
    // Reopening first closes whatever is open.
    if (aperto()) chiudiDB_CND();
    dao::Database db = m_ctx.openArchive(QStringLiteral("CNDAssiali2000.mdb"));
    try {
        m_c1 = apriIndice(db, QStringLiteral("C1"));
        m_c2 = apriPrimaRiga(db, QStringLiteral("C2"));
        m_c4 = apriPrimaRiga(db, QStringLiteral("C4"));
        m_c5 = apriPrimaRiga(db, QStringLiteral("C5"));
        m_c6 = apriPrimaRiga(db, QStringLiteral("C6"));
        m_datiTec = apriIndice(db, QStringLiteral("DatiTec"));
        m_refrigerante = db.openTable(QStringLiteral("Refrigerante"));
        m_collettori = apriIndice(db, QStringLiteral("Collettori"));
        auto par = apriPrimaRiga(db, QStringLiteral("parametriGenerali"));
        coeffKSurr = par->hasCurrent() ? numeroCampo(*par, QStringLiteral("KSurr")) : 0.0;
    } catch (...) {
        // On failure, every table opened so far is dropped and the database closed before the
        // error goes on, so nothing half-opened is kept.
        m_c1.reset(), m_c2.reset(), m_c4.reset(), m_c5.reset(), m_c6.reset();
        m_datiTec.reset(), m_refrigerante.reset(), m_collettori.reset();
        db.close();
        throw;
    }
    // The handle is given to the engine and the context only after every table has opened.
    m_db = db;
    m_ctx.dbCNDAssiali = db;
}

void CondAssiali::chiudiDB_CND()
{
    for (auto* rs : {&m_c1, &m_c2, &m_c4, &m_c5, &m_c6, &m_datiTec, &m_refrigerante, &m_collettori})
        rs->reset();
    m_compressori.reset();
    if (m_db.isOpen()) m_db.close();
    m_db = dao::Database();
}

dao::Recordset* CondAssiali::tabellaCompressori() const
{
    // The context's compressor table wins; otherwise Traduz2000.mdb's table is opened once and
    // cached through const_cast.
    if (m_ctx.rsCompressori) return m_ctx.rsCompressori.get();
    if (!m_compressori) {
        dao::Database traduz = m_ctx.openArchive(QStringLiteral("Traduz2000.mdb"));
        const_cast<CondAssiali*>(this)->m_compressori = traduz.openTable(QStringLiteral("Compressori"));
    }
    return m_compressori.get();
}

float CondAssiali::getFattoreCorrezione(float ta, float tc, float altitudine, int ic, int ir)
{
    // A factor of 0 means the circuit cannot be rated. This happens with air at the condensing
    // temperature (the quotient would divide by zero), an unknown compressor or refrigerant, an
    // empty C2 or C4, or an index past their columns.
    if (tc == ta || ic < 0 || ir < 0) return 0.0f;
    if (!m_c2->hasCurrent() || !m_c4->hasCurrent()) return 0.0f;
    if (ic >= m_c2->fieldCount() || ir >= m_c4->fieldCount()) return 0.0f;
    // The compressor's table position picks a column of C2's first row, and the refrigerant's
    // position one of C4's. C5 is interpolated at the air temperature and C6 at the altitude. For
    // tc 45 and ta 35 the quotient is 15 / 10 = 1.5.
    const float quoziente = 15.0f / (tc - ta);
    return quoziente * getValoreColonna(*m_c2, ic) * getValoreColonna(*m_c4, ir) * interpolaRiga(*m_c5, ta, 0) *
           interpolaRiga(*m_c6, altitudine, 0);
}

// Derives the heat to reject from the evaporator heat. It walks C1 in index order, reading column
// 0 as the condensing temperature, and finds the two rows around tc. It reads each row's ratio at
// te from column 1 on, then interpolates linearly between them. The result is 0 when C1 has fewer
// than two rows, tc lies outside it, or a ratio is 0.
float CondAssiali::getQcDaQe(float qe, float te, float tc)
{
    dao::Recordset& c1 = *m_c1;
    if (c1.recordCount() < 2) return 0.0f;
    c1.moveFirst();
    if (numeroCampo(c1, 0) > tc) return 0.0f;
    c1.moveNext();
    while (!c1.eof() && numeroCampo(c1, 0) < tc) c1.moveNext();
    if (c1.eof()) return 0.0f;
    const float tcu = numeroCampo(c1, 0);
    const float ru = interpolaRiga(c1, te, 1);
    c1.movePrevious();
    const float tcl = numeroCampo(c1, 0);
    const float rl = interpolaRiga(c1, te, 1);
    c1.moveNext();  // left on the upper row
    if (rl == 0.0f || ru == 0.0f || tcu == tcl) return 0.0f;
    // Rows at 40 and 50, tc 45, ratios 1.2 and 1.3, qe 10000 W: 10000·(1.2·5 + 1.3·5)/10 = 12500
    // W.
    return qe * (rl * (tcu - tc) + ru * (tc - tcl)) / (tcu - tcl);
}

int CondAssiali::getIndiceCompressore(QString& nome) const
{
    dao::Recordset* rs = tabellaCompressori();
    // Tipo1 for language 0, Tipo2 for language 1, and so on. Names compare trimmed and
    // upper-cased, the last matching row's position wins, and nome takes the table's spelling.
    const QString colonna = QStringLiteral("Tipo%1").arg(m_ctx.lingua + 1);
    const QString cercato = nome.trimmed().toUpper();
    int trovato = -1;
    int pos = 0;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++pos) {
        const QString t = rs->value(colonna).toString();
        if (t.trimmed().toUpper() == cercato) {
            trovato = pos;
            nome = t;
        }
    }
    return trovato;
}

int CondAssiali::getIndiceRefrigerante(QString& nome) const
{
    dao::Recordset& rs = *m_refrigerante;
    int trovato = -1;
    int pos = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++pos) {
        const QString t = rs.value(QStringLiteral("Tipo")).toString();
        // Exact comparison, case included; the last match wins; -1 when none matches.
        if (t == nome) {
            trovato = pos;
            nome = t;
        }
    }
    return trovato;
}

QStringList CondAssiali::compressori(int lingua) const
{
    QStringList l;
    dao::Recordset* rs = tabellaCompressori();
    // A negative language means the context's; one entry per row, in table order.
    const QString colonna = QStringLiteral("Tipo%1").arg((lingua < 0 ? m_ctx.lingua : lingua) + 1);
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) l << rs->value(colonna).toString();
    return l;
}

// Leaves the refrigerant cursor past the last row.
QStringList CondAssiali::refrigeranti() const
{
    QStringList l;
    for (m_refrigerante->moveFirst(); !m_refrigerante->eof(); m_refrigerante->moveNext())
        l << m_refrigerante->value(QStringLiteral("Tipo")).toString();
    return l;
}

void CondAssiali::azzeraCircuiti()
{
    // PCond 0 everywhere ends the circuit list at its start.
    circuitiCA.fill(CircuitoCA{});
}

// Counts up to the first circuit without heat.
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
    // The names are copied because the lookups overwrite them with the table's spelling.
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
    // A given heat is taken in W (12.5 kW → 12500); otherwise it is derived from the evaporator
    // heat through C1.
    e.PCond = c.qcKW > 0 ? c.qcKW * 1000.0f : getQcDaQe(c.qeKW * 1000.0f, c.te, c.tc);
    e.KCorr = fattoreCircuito(ta, c.tc, altitudine, c.compressore, c.refrigerante, &e.Compressore, &e.Refrigerante);
}

void CondAssiali::caricaCircuitiDaGriglia(float ta, float altitudine, const std::vector<RigaCircuito>& righe)
{
    azzeraCircuiti();
    // At most 51 rows are loaded; the first row without a compressor ends the list.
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
    // Works on a copy of the buffer; every row is loaded, with or without a compressor.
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
    // NaN and infinities throw dao::DaoError.
    if (!std::isfinite(v))
        throw dao::DaoError(dao::ErrTypeMismatch, QStringLiteral("Data type conversion error: '%1' is not a number").arg(double(v)));
    return v;
}

// The circuit as the buffer keeps it: heats in W, read back in kW.
void scriviBuffer(RigaBuffer& b, const RigaCircuito& c, int tCompr)
{
    // Names are cut to 255 characters; heats are checked in W and kept in kW.
    b.circuito.compressore = c.compressore.left(255);
    b.circuito.refrigerante = c.refrigerante.left(255);
    b.circuito.tc = singolo(c.tc);
    b.circuito.ts = singolo(c.ts);
    b.circuito.qcKW = singolo(c.qcKW * 1000.0f) / 1000.0f;
    b.circuito.qeKW = singolo(c.qeKW * 1000.0f) / 1000.0f;
    b.circuito.te = singolo(c.te);
    b.tCompr = tCompr;
}

}  // namespace

int CondAssiali::aggiungiBuffer(const RigaCircuito& c, int tCompr)
{
    RigaBuffer b;
    // The next number is the last row's plus one, or 1 for an empty buffer, so a deleted last
    // number is reused.
    b.N = m_buffer.empty() ? 1 : m_buffer.back().N + 1;
    scriviBuffer(b, c, tCompr);
    m_buffer.push_back(b);
    return b.N;
}

namespace {

// First row numbered N, or null.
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
    // Copy first, so a value that throws leaves the row unchanged.
    RigaBuffer nuova = *b;
    scriviBuffer(nuova, c, tCompr);
    *b = nuova;
    return true;
}

bool CondAssiali::eliminaBuffer(int N)
{
    RigaBuffer* b = rigaBuffer(m_buffer, N);
    if (!b) return false;
    // The index comes from the row's distance to the vector's start.
    m_buffer.erase(m_buffer.begin() + (b - m_buffer.data()));
    return true;
}

std::vector<RigaBuffer> CondAssiali::leggiBuffer() const
{
    return m_buffer;
}

// --- circuits on the model shown ---

float tcEffettiva(float tc, float ta, float q, float qEff)
{
    // A capacity that is not positive keeps tc; tc 45, ta 35, q 10, qEff 12.5 → 43.
    if (!(qEff > 0)) return tc;
    return ta + (tc - ta) * q / qEff;
}

bool CondAssiali::diametroCollettore(float watt, int chiave, float* diametro)
{
    dao::Recordset& c = *m_collettori;
    // Row 0 holds the inlet sizes and row 1 the outlet sizes; no row for the key gives false.
    c.seek(QStringLiteral("="), chiave);
    if (c.noMatch()) return false;
    for (int p = 2; p < c.fieldCount(); ++p) {
        // Columns from position 2 on are named by a heat in W. The first one at or above the heat
        // gives the size held in the column before it. With columns 2 and 3 named 5000 and 10000,
        // 7000 W reaches column 3 and reads column 2. On false, *diametro is left untouched.
        if (numeroNome(c.fieldName(p)) >= watt) {
            *diametro = numeroCampo(c, p - 1);
            return true;
        }
    }
    return false;
}

std::vector<RisultatoCircuito> CondAssiali::risultatiCircuiti(float qEffKW, float qKW, float ta, bool scrivi)
{
    std::vector<RisultatoCircuito> r;
    std::vector<RigaBuffer> buffer;
    // The buffer's numbers are read once; rows then pair with circuits by position and are found
    // again by number.
    if (scrivi) buffer = leggiBuffer();
    for (int i = 0; i < kMaxCircuiti && !circuitiCA[i].Compressore.isEmpty() && circuitiCA[i].PCond > 0; ++i) {
        const CircuitoCA& c = circuitiCA[i];
        RisultatoCircuito x;
        x.compressore = c.Compressore;
        x.refrigerante = c.Refrigerante;
        x.tc = c.TCond;
        x.qcKW = c.PCond / 1000.0f;
        // The circuit's share of the effective capacity equals its share of the request: qKW 20,
        // qEffKW 25, circuit 10 → 12.5 kW. It is 0 when the request is not positive.
        x.qcEffKW = qKW > 0 ? float(double(x.qcKW) * qEffKW / qKW) : 0.0f;
        x.tcEff = tcEffettiva(x.tc, ta, x.qcKW, x.qcEffKW);
        // The outlet lookup runs only when the inlet one succeeds.
        x.diametri = diametroCollettore(x.qcEffKW * 1000.0f, 0, &x.de) && diametroCollettore(x.qcEffKW * 1000.0f, 1, &x.du);
        if (scrivi && i < int(buffer.size())) {
            if (RigaBuffer* b = rigaBuffer(m_buffer, buffer[i].N)) {
                // Copy first, so a throw leaves the row as it was; without sizes, de and du keep
                // their values.
                RigaBuffer nuova = *b;
                nuova.qcEff = singolo(x.qcEffKW);
                nuova.tcEff = singolo(x.tcEff);
                if (x.diametri) {
                    nuova.de = singolo(x.de);
                    nuova.du = singolo(x.du);
                }
                *b = nuova;
            }
        }
        r.push_back(x);
    }
    return r;
}

// --- messages and checks ---

QString CondAssiali::testoMessaggio(int numero) const
{
    if (!m_ctx.rsErrore) return QString();
    return shell::messaggioNumerato(m_ctx, numero).testo;
}

QString CondAssiali::titoloMessaggio(int numero) const
{
    if (!m_ctx.rsErrore) return QString();
    return shell::messaggioNumerato(m_ctx, numero).titolo;
}

EsitoControlli CondAssiali::controlliCA(const IngressoCA& in)
{
    EsitoControlli e;
    // Every failed check adds its message; ultimoNumero keeps the number of the last one added.
    auto numerato = [&](int numero, const QString& coda) {
        e.testo += testoMessaggio(numero) + coda + kCrLf;
        e.ultimoNumero = numero;
    };
    auto intervallo = [&](float valore) {
        // With the text archive closed, the range check is skipped.
        if (!m_ctx.dbTesti.isOpen()) return QString();
        int stile = 1;
        return shell::controllaValore(m_ctx, stile, valore, QStringLiteral("TSurr-Tc"));
    };
    // Each circuit: heat to reject, discharge temperature, known compressor and refrigerant,
    // condensing temperature above the air's (a coil cannot reject heat into warmer air; the
    // factor 15 / (tc − ta) would turn negative or infinite). A circuit is named by its row, as
    // in the range text.
    auto circuito = [&](const RigaCircuito& c, const QString& riga) {
        const QString coda = riga.isEmpty() ? QString() : QStringLiteral(" ") + riga;
        QString comp = c.compressore, ref = c.refrigerante;
        if (getIndiceCompressore(comp) < 0) numerato(MsgCompressore, coda);
        if (getIndiceRefrigerante(ref) < 0) numerato(MsgRefrigerante, coda);
        // Written as a negation so that a NaN temperature fails too.
        if (!(c.tc > in.tAria)) {
            e.testo += (riga.isEmpty() ? QString() : riga + QStringLiteral(". ")) + testoMessaggio(MsgTcNonSopraTa) + kCrLf;
            e.ultimoNumero = MsgTcNonSopraTa;
        }
        const QString t = intervallo(c.ts - c.tc);
        // The range text is taken as it comes, without a line end added.
        if (!t.isEmpty()) e.testo += (riga.isEmpty() ? QString() : riga + QStringLiteral(". ")) + t;
    };

    if (in.multiCircuito) {
        int n = 0;
        while (n < int(in.circuiti.size()) && !in.circuiti[n].compressore.isEmpty()) ++n;
        // Rows count up to the first without a compressor; more than 51 gets one message, and only
        // the first 51 are checked.
        if (n > kMaxCircuiti) {
            numerato(MsgTroppiCircuiti, QString());
            n = kMaxCircuiti;
        }
        for (int i = 0; i < n; ++i) {
            const RigaCircuito& c = in.circuiti[i];
            const QString riga = QString::number(i + 1);
            // A grid row must give its heat to reject directly.
            if (c.qcKW == 0.0f) numerato(MsgQcMancante, QStringLiteral(" ") + riga);
            circuito(c, riga);
        }
        if (n == 0) numerato(MsgNessunCircuito, QString());
    } else {
        const RigaCircuito& c = in.singolo;
        // A single circuit passes with a positive heat to reject, or with none and an evaporator
        // heat that C1 turns into a positive one.
        const bool derivabile = c.qcKW <= 0 && c.qeKW > 0 && getQcDaQe(c.qeKW * 1000.0f, c.te, c.tc) > 0;
        if (!(c.qcKW > 0) && !derivabile) numerato(MsgNessunCircuito, QString());
        circuito(c, QString());
    }
    float dmin = 0, dmax = 0;
    // A missing distance table, unreadable limits or a distance outside them all give the same
    // message.
    if (!m_ctx.rsDistanza || !limitiDistanza(*m_ctx.rsDistanza, &dmin, &dmax) || in.distanza < dmin ||
        in.distanza > dmax)
        numerato(MsgDistanza, QString());
    // Air temperature and altitude inside the correction tables (else every factor is 0).
    if (interpolaRiga(*m_c5, in.tAria, 0) == 0.0f || interpolaRiga(*m_c6, in.altitudine, 0) == 0.0f)
        numerato(MsgFuoriTabelle, QString());
    // Passes only when no text was added.
    e.ok = e.testo.isEmpty();
    return e;
}

// --- selection ---

EsitoSelezione CondAssiali::selezioneCondensatori(float ta, float m, float u, float altitudine,
                                                  const std::array<bool, 5>& tipi, bool orizzontale, float distanza,
                                                  int riverbero, float limite)
{
    (void)ta;
    (void)altitudine;
    EsitoSelezione esito;
    shell::clsSel& sel = *m_ctx.objSel;
    // Cleared first so that every early return leaves an empty selection.
    sel.nSel = 0;

    QStringList segnaposti;
    QVariantList tipiScelti;
    // One placeholder per chosen type: types 0 and 2 give IN (?,?), bound to 0 and 2.
    for (int k = 0; k < 5; ++k)
        if (tipi[k]) {
            segnaposti << QStringLiteral("?");
            tipiScelti << k;
        }
    if (tipiScelti.isEmpty()) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }

    // Circuits of the unit: total heat, heat-weighted temperatures, weighted factor.
    double Q = 0, tcQ = 0, tsQ = 0, KQ = 0;
    // Two circuits, 10000 W at 45 and 5000 W at 50: Q is 15000, and tcm is (450000 + 250000)/15000
    // ≈ 46.7.
    for (int i = 0; i < kMaxCircuiti && circuitiCA[i].PCond > 0; ++i) {
        const CircuitoCA& c = circuitiCA[i];
        Q += c.PCond;
        tcQ += double(c.PCond) * c.TCond;
        tsQ += double(c.PCond) * c.TSurr;
        KQ += double(c.KCorr) * c.PCond;
    }
    // The refrigerant reported is the first circuit's.
    esito.refrigerante = circuitiCA[0].Refrigerante;
    if (Q <= 0) {
        esito.messaggio = MsgNessunCircuito;
        return esito;
    }
    esito.Q = float(Q);
    esito.tcm = float(tcQ / Q);
    esito.tsm = float(tsQ / Q);
    if (!(KQ > 0)) {
        // A circuit with no factor (outside the tables, or unknown names) cannot be rated.
        esito.messaggio = MsgFuoriTabelle;
        return esito;
    }

    auto modelli = m_db.openQuery(
        QStringLiteral("SELECT * FROM DatiTec WHERE Tipo IN (%1)").arg(segnaposti.join(QLatin1Char(','))), tipiScelti);
    if (modelli->recordCount() == 0) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }

    dao::Database listinoDb = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    auto listino = apriIndice(listinoDb, QStringLiteral("Listino"));

    famiglia::CorsaSelezione corsa(m_ctx, sel, nullptr, colonneCA());
    // Discharge superheat above 25 K raises the rated capacity: KSurr 0.01, tsm 80 and tcm 45 give
    // 1 + 0.01·10 = 1.1.
    const double superheat = 1.0 + coeffKSurr * (esito.tsm - esito.tcm - 25.0);
    // Both ends of the window belong to it; a part in a million absorbs the rounding of the
    // percentages, so a model exactly at an end is not lost to it.
    const double tolleranza = 1e-6 * Q;
    // With m 10 and u 30 on Q 15000, models rated 13500 to 19500 W pass, each end widened by 0.015
    // W.
    const double minimo = (1.0 - m / 100.0) * Q - tolleranza;
    const double massimo = (1.0 + u / 100.0) * Q + tolleranza;
    for (modelli->moveFirst(); !modelli->eof(); modelli->moveNext()) {
        // Sound first: a model above the limit (or without a level) is passed over unpriced.
        const QVariant ls = modelli->value(QStringLiteral("LS"));
        if (!ls.isValid() || ls.isNull()) continue;
        const float lw = numeroCampo(*modelli, QStringLiteral("LS"));
        const float corr = getCorrezioneSonora(*m_ctx.rsDistanza, *modelli, riverbero, distanza, orizzontale);
        // The level is the model's LS plus the distance correction; a model above limite is
        // dropped.
        const float lp = lw + corr;
        if (limite < lp) continue;

        const float qt = numeroCampo(*modelli, QStringLiteral("QT"));
        // Catalogue capacity divided by the heat-weighted mean factor KQ/Q, times the superheat
        // term: QT 24000, mean factor 1.5 and term 1.1 give 17600 W.
        const float qeff = float(qt * Q / KQ * superheat);
        if (qeff < minimo || qeff > massimo) continue;
        // Margin over the request in percent: 16500 on 15000 → 10.
        const float ris = float((qeff - Q) / Q * 100.0);

        // Price: a model without its price row is not listed.
        QString chiave = modelli->value(QStringLiteral("codProdotto")).toString();
        // Vertical units are priced under their code with a trailing V.
        if (!orizzontale) chiave += QLatin1Char('V');
        listino->seek(QStringLiteral("="), chiave);
        if (listino->noMatch()) continue;
        const float prezzo = numeroCampo(*listino, QStringLiteral("Prezzo"));
        if (!(prezzo > 0)) continue;

        // One candidate more than the list holds: the request is too wide to list.
        if (corsa.piena()) {
            sel.nSel = 0;
            esito.messaggio = MsgTroppiModelli;
            return esito;
        }
        const QString codice = modelli->value(QStringLiteral("Mod")).toString();
        corsa.scriviRiga([&](shell::clsSel& s) {
            // The code is split at its first dot into series and model; without a dot, only the
            // full code and the standard code are set.
            const int punto = codice.indexOf(QLatin1Char('.'));
            if (punto >= 0) {
                s.oSerie(codice.left(punto));
                s.oModello(codice.mid(punto + 1));
            }
            s.oSiglaCompleta(codice);
            s.oModelloSTD(chiave);
            // Capacity in kW to one decimal: 16543 W → 16.5.
            s.oPotenza(std::round(qeff / 1000.0f * 10.0f) / 10.0f);
            s.oRis(std::round(ris * 10.0f) / 10.0f);
            s.oLp(std::round(lp));
            s.oLw(std::round(lw));
            // The list price is converted at the context's rate, formatted when the default table
            // is present, and rounded to a whole number.
            float listinoValuta = prezzo * float(m_ctx.cambio);
            if (m_ctx.rsDefault) shell::formattaPrezzo(m_ctx, listinoValuta);
            s.oListino(std::round(listinoValuta));
        });
    }
    esito.n = corsa.righe();
    if (esito.n == 0) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }
    esito.risultato = corsa.consegna();  // sorted by list price, with the grid's rows
    return esito;
}

const famiglia::ColonneGriglia& colonneCA()
{
    // Built once, on the first call: full code, capacity with one decimal, then margin, Lp, Lw and
    // list price as plain numbers.
    static const famiglia::ColonneGriglia colonne = [] {
        auto numero = [](float (shell::clsSel::*membro)() const) -> famiglia::ColonnaGriglia {
            return [membro](const shell::clsSel& s) { return shell::testoNumero((s.*membro)()); };
        };
        return famiglia::ColonneGriglia{famiglia::colonnaTesto(&shell::clsSel::iSiglaCompleta),
                                        famiglia::colonnaNumero(&shell::clsSel::iPotenza, "0.0"),
                                        numero(&shell::clsSel::iRis), numero(&shell::clsSel::iLp),
                                        numero(&shell::clsSel::iLw), numero(&shell::clsSel::iListino)};
    }();
    return colonne;
}

EsitoSelezione CondAssiali::calcoloCondAssiali(const IngressoCA& in, EsitoControlli* controlli)
{
    EsitoSelezione esito;
    // Checks run first; on failure the result stays empty and the caller learns why through
    // controlli, when it is given.
    EsitoControlli ec = controlliCA(in);
    if (controlli) *controlli = ec;
    if (!ec.ok) return esito;
    bool qualcuno = false;
    for (bool t : in.tipi) qualcuno = qualcuno || t;
    if (!qualcuno) {
        esito.messaggio = MsgNessunModello;
        return esito;
    }
    if (in.multiCircuito) {
        caricaCircuitiDaGriglia(in.tAria, in.altitudine, in.circuiti);
    } else {
        QString comp = in.singolo.compressore;
        // The compressor's table position is kept as the buffer row's tCompr.
        const int tCompr = getIndiceCompressore(comp);
        // The buffer holds the one circuit; a circuit it cannot hold leaves it as it was.
        RigaBuffer riga;
        riga.N = 1;
        scriviBuffer(riga, in.singolo, tCompr);
        m_buffer.assign(1, riga);
        caricaCircuitoSingolo(in.tAria, in.altitudine, in.singolo);
    }
    // The upper margin is fixed at 30 %, the reverberation flag becomes 1 or 0, and the sound
    // limit is raised by the tolerance.
    return selezioneCondensatori(in.tAria, in.margine, 30.0f, in.altitudine, in.tipi, in.orizzontale, in.distanza,
                                 in.riverbero ? 1 : 0, in.limiteSonoro + in.tolleranza);
}

}  // namespace condassiali
