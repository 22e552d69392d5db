#pragma once
// State of the two property modules, held by the run's context (AppContext::proprieta) so that
// each run, and each test, has its own.

#include "Interpolazioni.h"
#include "RecordCoeffFluido.h"
#include "Refrigeranti.h"

#include <QDateTime>
#include <QHash>
#include <QString>

namespace properties {

/** Fluid points already read in this run, by fluid database and code. An entry holds while the
 *  file keeps its modification time and size, so a changed database is read again. */
struct CacheFluidi {
    struct Voce {
        QDateTime modificato;
        qint64 dimensione = 0;
        PuntiFluido punti{};
    };
    QHash<QString, Voce> voci;  // canonical path + '|' + fluid code
};

struct ModuliProprieta {
    Interpolazioni::Stato interpolazioni;
    Refrigeranti::Stato refrigeranti;
    CacheFluidi fluidi;
};

/** The modules' state of the run, created on first use. */
ModuliProprieta& moduli(const platform::AppContext& ctx);

}  // namespace properties
