#pragma once
// The condenser archive's fixture (condensers, desuperheaters, water/water exchangers): a suite's
// started program (a suite that writes to it starts a copy in its own SetUpTestSuite) with, for
// each test, the archive and the fluid tables open as the input forms keep them, and an empty
// selection list for the runs.

#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shelltube/condensatori/CondensatoriFT.h"

#include <memory>

namespace testsupport {

struct ArchivioCondensatori : ::testing::Test {
    static inline std::unique_ptr<ProgrammaAvviato> programma;
    static void SetUpTestSuite() { programma = std::make_unique<ProgrammaAvviato>(); }
    static void TearDownTestSuite() { programma.reset(); }
    ProgrammaAvviato& run = *programma;
    shelltube::condensatori::CondensatoriFT ft{run.ctx()};
    shell::clsSel sel;

    void SetUp() override {
        properties::Interpolazioni::apriFluidi(run.ctx());
        ft.apriDB_CondFT();
    }
    void TearDown() override { properties::Interpolazioni::chiudiFluidi(run.ctx()); }
};

}  // namespace testsupport
