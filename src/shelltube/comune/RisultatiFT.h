#pragma once
// What the shell-and-tube result windows share in their configuration.

#include "famiglia/ComposizioneRisultati.h"

namespace shelltube::comune {

/** The text keys of their button strip: print "d14", copy "d13", accessories "d15", exit "d16". */
inline const famiglia::PulsantiRisultati kPulsantiFT = {QStringLiteral("d14"), QStringLiteral("d13"),
                                                        QStringLiteral("d15"), QStringLiteral("d16")};

}  // namespace shelltube::comune
