#pragma once
// What the files of the plate rating engine share and nobody else reads: the model row and fluid
// slot of the engine, and the small helpers of its ratings (reference pressures, field reading,
// viscosity correction, freezing point, closure of a search, clearing of a rejected duty).

#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>

#include "clsScambiatoriPiastre.h"
#include "properties/Numeri.h"
#include "properties/clsFluidi.h"

namespace plate {

inline const QString kR410A = QStringLiteral("R410A");
inline const QString kLiquido = QStringLiteral("Liquido");
inline const QString kVapore = QStringLiteral("Vapore");

// Reference normalising pressures (bar) of the refrigerant-side fits: the evaporating pressure
// at about 5 degC and the bubble pressure at about 40 degC of R410A and of the other
// refrigerants of the lists (R22-like pressures).
inline double pressioneRiferimentoEvap(const QString& refr) { return refr == kR410A ? 8.35 : 5.5; }
inline double pressioneRiferimentoCond(const QString& refr) { return refr == kR410A ? 24.0 : 15.5; }

// A field as a number: Null, empty or non-numeric read as 0.
inline double numero(const dao::Recordset& rs, const char* colonna) {
    return properties::numero(rs.value(QLatin1String(colonna)));
}

// Viscosity correction of a pressure-drop law fitted with water at 9.5 degC: the ratio of
// density over viscosity of the reference water to that of the fluid, to the power `esponente`.
// Without usable properties the law stands uncorrected.
inline double correzioneViscosita(double rapportoRif, const properties::clsFluidi& f, double esponente) {
    const double c = std::pow(rapportoRif / (f.d / f.MU), esponente);
    return std::isfinite(c) && c > 0 ? c : 1.0;
}

inline float finitoOZero(double v) { return std::isfinite(v) ? float(v) : 0.0f; }

// Freezing point (degC) of a loaded fluid: its property table starts there (rounded up to the
// degree). Below it the fluid is ice, or a slush no rating here describes.
inline double puntoCongelamento(const properties::clsFluidi& f) { return f.punti()[0].T; }

// Closure of a search: the plates' capacity and the heat the fluid carries agree within 10 W,
// or within 0.5 % on large capacities. An accepted rating never reports a capacity its flow and
// temperatures do not carry.
inline bool bilancioChiuso(double pot, double calore) {
    return std::isfinite(pot) && std::isfinite(calore) && std::fabs(pot - calore) <= std::max(10.0, 0.005 * std::fabs(calore));
}

// Clears the results of a duty whose model could not be loaded.
inline void azzeraRisultati(DatiScambiatore& r) {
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

}  // namespace plate
