#pragma once
// The axial-condenser family's engine: its database and rating tables for one selection, the
// correction factor of a circuit, the heat to reject from an evaporator capacity, the circuit
// table of one unit and its three fills, the input checks and the selection run over the
// catalogue with its capacity window, superheat correction, sound limit and price.
//
// The run reads a plain input record (the input form fills it) and writes the candidates into
// the selection list of the run (ctx.objSel). Units: W and kW as named, degC, m, dB(A).

#include "famiglia/Corsa.h"
#include "famiglia/Tabelle.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace condassiali {

// The rating-table readers and the sound correction the air-side families share.
using famiglia::getCorrezioneSonora;
using famiglia::getValoreColonna;
using famiglia::interpolaRiga;
using famiglia::limitiDistanza;
using famiglia::numeroCampo;
using famiglia::numeroNome;

/** One refrigerant circuit of the unit. */
struct CircuitoCA {
    float PCond = 0;  // heat to reject, W; 0 or less ends the circuit list
    float TCond = 0;  // condensing temperature, degC
    float TSurr = 0;  // discharge-gas temperature, degC
    float KCorr = 0;  // correction factor of the circuit
    QString Compressore;
    QString Refrigerante;
};

/** The circuit table holds 51 circuits; the selection list 501 candidates. */
constexpr int kMaxCircuiti = 51;
constexpr int kMaxCandidati = 501;

/** One circuit as the circuit grid and the circuit buffer hold it (kW, degC). */
struct RigaCircuito {
    QString compressore;
    QString refrigerante;
    float tc = 0;
    float ts = 0;
    float qcKW = 0;  // 0: derived from qeKW and te
    float qeKW = 0;
    float te = 0;
};

/** What the input form hands to the run. */
struct IngressoCA {
    float tAria = 25;
    float altitudine = 0;
    bool multiCircuito = false;
    RigaCircuito singolo;              // single-circuit input
    std::vector<RigaCircuito> circuiti;  // multi-circuit input: the grid's circuit rows
    std::array<bool, 5> tipi{true, true, true, true, false};
    float margine = 5;     // lower capacity margin, %
    float limiteSonoro = 78;  // sound pressure limit, dB(A)
    float tolleranza = 4;  // added to the limit, dB(A)
    float distanza = 10;   // listening distance, m
    bool riverbero = false;
    bool orizzontale = true;
};

/** One row of the circuit buffer: the circuits being worked on, kept in memory for the form's
 *  life (what must outlive it, an offer's circuits, is stored in CircuitiCNDAria). */
struct RigaBuffer {
    int N = 0;
    RigaCircuito circuito;  // qcKW and qeKW in kW
    int tCompr = 0;
    float qcEff = 0, tcEff = 0, de = 0, du = 0;
};

/** Numbered messages of the family (table Errore). */
enum Messaggio {
    MsgQcMancante = 5,        // a circuit without heat to reject
    MsgNessunCircuito = 6,    // no heat to reject / no circuit
    MsgNessunModello = 9,     // no type ticked, or no model qualifies
    MsgDistanza = 13,         // listening distance outside the distance table
    MsgQcNonDerivabile = 16,  // heat to reject cannot be taken from Qe and te
    MsgTcNonSopraTa = 17,     // condensing temperature not above the air temperature
    MsgCompressore = 40,      // compressor type not in the list
    MsgRefrigerante = 41,     // refrigerant not in the list
    MsgTroppiCircuiti = 42,   // more than 51 circuits
    MsgFuoriTabelle = 43,     // air temperature or altitude outside the correction tables
    MsgTroppiModelli = 44,    // more than 501 candidates
    MsgValoreNonValido = 45,  // a box holds no number (followed by the box's caption)
};

/** Result of the input checks: the gathered text and the last numbered message appended. */
struct EsitoControlli {
    bool ok = true;
    QString testo;
    int ultimoNumero = 0;  // 0 when only range texts were gathered
};

/** Result of a selection run. */
struct EsitoSelezione {
    int n = 0;          // candidates written into ctx.objSel
    int messaggio = 0;  // numbered message that ended the run without candidates (0: none)
    float Q = 0;        // total heat to reject, W
    float tcm = 0;      // condensing temperature weighted by the circuits' heat
    float tsm = 0;
    QString refrigerante;  // refrigerant of circuit 0
    famiglia::RisultatoSelezione risultato;  // the result grid's rows, cheapest first
};

/** The columns of the result grid: model, effective capacity, reserve, Lp, Lw, list price. */
const famiglia::ColonneGriglia& colonneCA();

/** One circuit on the model shown: its share of the model's effective capacity, the condensing
 *  temperature it settles at, and its connection sizes. */
struct RisultatoCircuito {
    QString compressore;
    QString refrigerante;
    float tc = 0;       // required condensing temperature, degC
    float qcKW = 0;     // required heat to reject, kW
    float qcEffKW = 0;  // effective heat rejection on the model, kW
    float tcEff = 0;    // effective condensing temperature, degC
    bool diametri = false;  // false: above every Collettori column (sizes left as they were)
    float de = 0, du = 0;   // connections, mm
};

/** The condensing temperature at which a unit of effective capacity qEff (at the required
 *  temperature difference tc − ta) rejects q: the capacity is proportional to tc − ta, so
 *  tcEff = ta + (tc − ta)·q/qEff. */
float tcEffettiva(float tc, float ta, float q, float qEff);

class CondAssiali {
public:
    explicit CondAssiali(platform::AppContext& ctx);
    ~CondAssiali();
    CondAssiali(const CondAssiali&) = delete;
    CondAssiali& operator=(const CondAssiali&) = delete;

    /** Opens "CNDAssiali2000.mdb" of the data folder and its tables; reads KSurr. Throws
     *  dao::DaoError when the archive or a table is missing or damaged. */
    void apriDB_CND();
    void chiudiDB_CND();
    bool aperto() const { return m_db.isOpen(); }
    dao::Database& db() { return m_db; }

    /** K = 15/(tc − ta) · C2[ic] · C4[ir] · C5(ta) · C6(alt); 0 when tc equals ta or a table does
     *  not cover the point. */
    float getFattoreCorrezione(float ta, float tc, float altitudine, int ic, int ir);
    /** Qc = Qe · ratio of C1, interpolated in te and then in tc; 0 outside the table. */
    float getQcDaQe(float qe, float te, float tc);

    /** Position of a compressor type in Compressori (the names of the current language, without
     *  regard to blanks and case) and its name as listed; -1 when no row matches. */
    int getIndiceCompressore(QString& nome) const;
    /** Position of a refrigerant in Refrigerante (names as they are); -1 when none matches. */
    int getIndiceRefrigerante(QString& nome) const;
    /** The compressor types in table order (a type's position is its key), in `lingua` (0 to 5;
     *  -1: the current language). */
    QStringList compressori(int lingua = -1) const;
    QStringList refrigeranti() const;

    // --- circuit table ---
    std::array<CircuitoCA, kMaxCircuiti> circuitiCA;
    double coeffKSurr = 0;
    void azzeraCircuiti();
    /** Entry 0 from one circuit (Qc in W, or derived from Qe in W and te); the others empty. */
    void caricaCircuitoSingolo(float ta, float altitudine, const RigaCircuito& c);
    /** One entry per circuit; a circuit without a compressor name ends the list. */
    void caricaCircuitiDaGriglia(float ta, float altitudine, const std::vector<RigaCircuito>& righe);
    /** One entry per row of the circuit buffer. */
    void caricaCircuitiDaBuffer(float ta, float altitudine);
    /** Number of circuits of the unit (entries before the first one without heat). */
    int numeroCircuiti() const;

    // --- circuit buffer ---
    void svuotaBuffer();
    /** Adds a circuit at the end; returns its key N. */
    int aggiungiBuffer(const RigaCircuito& c, int tCompr);
    /** Rewrites the circuit of key N; false when there is none. */
    bool modificaBuffer(int N, const RigaCircuito& c, int tCompr);
    bool eliminaBuffer(int N);
    std::vector<RigaBuffer> leggiBuffer() const;

    /** The input checks: every failing check gathered into one text. */
    EsitoControlli controlliCA(const IngressoCA& in);

    /** The selection loop over the models of the ticked types (bound parameters), with the
     *  circuits of the table: sound limit first, then the capacity window; priced models only.
     *  `u` is the upper margin in %. The run frame (famiglia::CorsaSelezione) writes ctx.objSel,
     *  sorted by list price, and the grid rows of the result; the input form hands them on. */
    EsitoSelezione selezioneCondensatori(float ta, float m, float u, float altitudine, const std::array<bool, 5>& tipi,
                                         bool orizzontale, float distanza, int riverbero, float limite);

    /** The whole run of the calculate button: checks, circuit fill, selection. The result's
     *  `messaggio` names the message to show when it ends without candidates; the checks' text
     *  is in `controlli`. */
    EsitoSelezione calcoloCondAssiali(const IngressoCA& in, EsitoControlli* controlli = nullptr);

    /** The circuits of the table on a model of effective capacity `qEffKW` for the request of
     *  `qKW`: each circuit's share and effective condensing temperature at air temperature
     *  `ta`, and its connections; writes QcEff, TcEff, de, du into the buffer rows (one per
     *  circuit, in order) when `scriviBuffer`. */
    std::vector<RisultatoCircuito> risultatiCircuiti(float qEffKW, float qKW, float ta, bool scriviBuffer = true);
    /** Connection diameter (key 0 inlet, 1 outlet) for a heat rejection in W: the column before
     *  the first column from position 2 on whose name reaches it; false above every column. */
    bool diametroCollettore(float watt, int chiave, float* diametro);

    /** The text of a numbered message in the current language (empty without a row). */
    QString testoMessaggio(int numero) const;
    QString titoloMessaggio(int numero) const;

private:
    platform::AppContext& m_ctx;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_c1, m_c2, m_c4, m_c5, m_c6, m_datiTec, m_refrigerante, m_collettori;
    std::unique_ptr<dao::Recordset> m_compressori;  // when the run's kept record is not open
    std::vector<RigaBuffer> m_buffer;               // by N, ascending
    dao::Recordset* tabellaCompressori() const;
    float fattoreCircuito(float ta, float tc, float altitudine, const QString& compressore,
                          const QString& refrigerante, QString* comp, QString* ref);
};

}  // namespace condassiali
