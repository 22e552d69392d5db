#pragma once
// What the input form hands to an axial-condenser run, the family's numbered messages and the
// result of the input checks. Units: kW, degC, m, dB(A), %.

#include "CircuitiCA.h"

#include <QString>

#include <array>
#include <vector>

namespace aircondenser {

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
    MsgTcFuoriTabella = 46,   // condensing temperature outside C1's rows (%1 to %2 degC)
};

/** Result of the input checks: the gathered text and the last numbered message appended. */
struct EsitoControlli {
    bool ok = true;
    QString testo;
    int ultimoNumero = 0;  // 0 when only range texts were gathered
};

}  // namespace aircondenser
