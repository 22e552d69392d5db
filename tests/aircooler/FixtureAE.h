#pragma once
// The unit-air-cooler logic tests' started program: a run on the program folder (or on a copy of
// it, for a test that adds rows to the archives) with the catalogue module and the run's
// selection list.

#include "aircooler/Aeroevap.h"
#include "shell/clsSel.h"

#include "ProgrammaAvviato.h"

#include <gtest/gtest.h>

namespace testae {

class ProgrammaAE : public ::testing::Test {
protected:
    /** The catalogue open at once; with `copia`, a copy of the folder whose archives the test
     *  changes, and the catalogue left for the test to open after its changes. */
    explicit ProgrammaAE(bool copia = false) : run(copia) {
        if (!copia) modulo.apriDB_AE();
    }

    testsupport::ProgrammaAvviato run;
    shell::clsSel& sel = *run.ctx().objSel;
    aircooler::Aeroevap modulo{run.ctx()};
};

}  // namespace testae
