#pragma once
// The axial-condenser family's engine: its database and rating tables for one selection, the
// correction factor of a circuit, the heat to reject from an evaporator capacity, the circuit
// table of one unit and its three fills, the input checks and the selection run over the
// catalogue with its capacity window, superheat correction, sound limit and price. One class;
// its parts sit one concept to a file: ArchivioCA.cpp (archive, compressor and refrigerant
// lists, message texts), TabelleCA.cpp (correction factor, heat from an evaporator capacity,
// connection sizes), CircuitiCA.cpp (circuit table, circuit buffer, circuits on the model
// shown), ControlliCA.cpp (input checks), SelezioneCA.cpp (the run).
//
// The run reads a plain input record (the input form fills it) and writes the candidates into
// the selection list of the run (ctx.objSel). Units: W and kW as named, degC, m, dB(A).

#include "CircuitiCA.h"
#include "ControlliCA.h"
#include "SelezioneCA.h"

#include "famiglia/Tabelle.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace aircondenser {

// The rating-table readers and the sound correction the air-side families share.
using famiglia::getCorrezioneSonora;
using famiglia::getValoreColonna;
using famiglia::interpolaRiga;
using famiglia::limitiDistanza;
using famiglia::numeroCampo;
using famiglia::numeroNome;

/** The compressor types of the translation table Compressori in table order (a type's position
 *  is its key), in `lingua` (0 to 5). */
QStringList tipiCompressore(dao::Recordset& tabella, int lingua);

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
    /** The condensing temperatures C1 rates, its first and last TC (degC); false when the table
     *  has fewer than two rows (it then rates none; the bounds are those of the rows it has). */
    bool limitiTc(float* tcMin, float* tcMax) const;
    /** Whether C1 rates `tc` (ends included). */
    bool tcInTabella(float tc) const;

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
     *  `u` is the upper margin in %. The rows go into ctx.objSel through `corsa`, the input
     *  form's run frame, which sorts and hands them on; without one the engine's own frame sorts
     *  the list by list price and gives the grid rows back in the result. */
    EsitoSelezione selezioneCondensatori(float ta, float m, float u, float altitudine, const std::array<bool, 5>& tipi,
                                         bool orizzontale, float distanza, int riverbero, float limite,
                                         famiglia::CorsaSelezione* corsa = nullptr);

    /** The whole run of the calculate button: checks, circuit fill, selection. The result's
     *  `messaggio` names the message to show when it ends without candidates; the checks' text
     *  is in `controlli`. `corsa` as for selezioneCondensatori. */
    EsitoSelezione calcoloCondAssiali(const IngressoCA& in, EsitoControlli* controlli = nullptr,
                                      famiglia::CorsaSelezione* corsa = nullptr);

    /** The text of a numbered message in the current language (empty without a row). */
    QString testoMessaggio(int numero) const;
    /** Message MsgTcFuoriTabella with the condensing temperatures C1 rates in its place-holders. */
    QString testoTcFuoriTabella() const;
    QString titoloMessaggio(int numero) const;

private:
    platform::AppContext& m_ctx;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_c1, m_c2, m_c4, m_c5, m_c6, m_datiTec, m_refrigerante, m_collettori;
    std::unique_ptr<dao::Recordset> m_compressori;  // when the run's kept record is not open
    std::vector<RigaBuffer> m_buffer;               // by N, ascending
    dao::Recordset* tabellaCompressori() const;
    /** The buffer holding the one circuit of a single-circuit run (left as it was when the
     *  circuit holds a value that is no number). */
    void tieniCircuitoSingolo(const RigaCircuito& c, int tCompr);
    /** A table of the archive on its primary key. */
    static std::unique_ptr<dao::Recordset> apriIndice(const dao::Database& db, const QString& tabella);
    float fattoreCircuito(float ta, float tc, float altitudine, const QString& compressore,
                          const QString& refrigerante, QString* comp, QString* ref);
};

}  // namespace aircondenser
