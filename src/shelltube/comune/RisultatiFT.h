#pragma once
// What the shell-and-tube result windows share in their configuration.

#include "famiglia/ConfigurazioneRisultati.h"

namespace shelltube {

/** The text keys of their button strip: print "d14", copy "d13", accessories "d15", exit "d16". */
inline void pulsantiRisultatiFT(famiglia::ConfigurazioneRisultati& r) {
    r.chiaviPulsanti[0] = QStringLiteral("d14");
    r.chiaviPulsanti[1] = QStringLiteral("d13");
    r.chiaviPulsanti[2] = QStringLiteral("d15");
    r.chiaviPulsanti[3] = QStringLiteral("d16");
}

}  // namespace shelltube
