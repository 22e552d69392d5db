#pragma once
// A started program with the condenser archive and the fluid tables open, as while an input form
// is, and the selection list the runs fill.

#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shelltube/condensatori/CondensatoriFT.h"

struct BancoCondensatori {
    testsupport::ProgrammaAvviato run;
    shelltube::condensatori::CondensatoriFT ft{run.ctx()};
    shell::clsSel sel;
    BancoCondensatori() {
        properties::Interpolazioni::apriFluidi(run.ctx());
        ft.apriDB_CondFT();
    }
};
