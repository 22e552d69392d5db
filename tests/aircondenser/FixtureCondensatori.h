#pragma once
// A started run on a copy of the program folder whose axial-condenser and price-list archives
// are small fixtures with round numbers (see FixtureCondensatori.cpp), for the engine tests.

#include "ProgrammaAvviato.h"

#include <QMap>
#include <QString>

namespace testcnd {

class ProgrammaCondensatori {
public:
    /** `modifiche`: CSV text per table that replaces the fixture's rows of that table. */
    explicit ProgrammaCondensatori(const QMap<QString, QString>& modifiche = {});
    platform::AppContext& ctx() { return m_run.ctx(); }
    testsupport::FakeUi& ui() { return m_run.ui(); }

private:
    testsupport::ProgrammaAvviato m_run{true, 1};
};

}  // namespace testcnd
