#pragma once
// The circuits of an axial condenser: the circuit table of one unit (what the run rates), the
// circuit as the circuit grid and the circuit buffer hold it, and one circuit on the model
// shown. Units: W and kW as named, degC, mm.

#include <QString>

#include <span>
#include <vector>

namespace dao {
class Recordset;
}

namespace aircondenser {

/** One refrigerant circuit of the unit. */
struct CircuitoCA {
    float PCond = 0;  // heat to reject, W; 0 or less ends the circuit list
    float TCond = 0;  // condensing temperature, degC
    float TSurr = 0;  // discharge-gas temperature, degC
    float KCorr = 0;  // correction factor of the circuit
    QString Compressore;
    QString Refrigerante;
};

/** The circuit table holds 51 circuits. */
constexpr int kMaxCircuiti = 51;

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

/** One row of the circuit buffer: the circuits being worked on, kept in memory for the form's
 *  life (what must outlive it, an offer's circuits, is stored in CircuitiCNDAria). */
struct RigaBuffer {
    int N = 0;
    RigaCircuito circuito;  // qcKW and qeKW in kW
    int tCompr = 0;
    float qcEff = 0, tcEff = 0, de = 0, du = 0;
};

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

/** Connection diameter (key 0 inlet, 1 outlet) for a heat rejection in W from the collector table
 *  `collettori` (Collettori on its primary key): the column before the first column from position
 *  2 on whose name reaches it; false above every column. */
bool diametroCollettore(dao::Recordset& collettori, float watt, int chiave, float* diametro);

/** The circuits of a unit's circuit table (those before the first without a compressor or heat)
 *  on a model of effective capacity `qEffKW` for the request of `qKW`: each circuit's share and
 *  effective condensing temperature at air temperature `ta`, and its connections from
 *  `collettori`. With `buffer`, QcEff, TcEff, de, du of its rows (one per circuit, in order) are
 *  written; a circuit above every collector column keeps the row's connections. Throws
 *  dao::DaoError for a value that is no number. */
std::vector<RisultatoCircuito> risultatiCircuiti(std::span<const CircuitoCA> circuiti, float qEffKW, float qKW, float ta,
                                                 dao::Recordset& collettori, std::vector<RigaBuffer>* buffer);

}  // namespace aircondenser
