#pragma once
// A copy of the program whose price list is a small fixture: series "E" model "P15" carries seven
// accessories, series "E" model "P7" seven others, series "C" one. The copy keeps the bundled
// texts database, so message "9" is the real one.

#include "FakeUi.h"
#include "TestSupport.h"

#include "platform/AppContext.h"

#include <QString>

#include <memory>

namespace accessoritest {

/** The price-list schema of the bundled data (data/archivi/Listino/schema.txt). */
QString schemaListino();

/** Fixture rows. Description codes: TEC (locked, default), ISO and ISO32 (category 1, both
 *  default), ISO50 (category 1), PIEDI (category 2), FLUX (category 5 in the price list, 2 by its
 *  association), SFIATO (every series and model), MISS (no price or text row). */
extern const char* const kListino;
extern const char* const kAssociazioni;
extern const char* const kTesti;

/** Writes Archivi/Listino.mdb of `folder` from the given sources. */
void scriviListino(const QString& folder, const QString& listino, const QString& associazioni, const QString& testi);

/** The copied program with the fixture price list and a context on it (recording message boxes). */
class ProgrammaAccessori {
public:
    ProgrammaAccessori();
    ProgrammaAccessori(const QString& listino, const QString& associazioni, const QString& testi);
    platform::AppContext& ctx() { return m_ctx; }
    testsupport::FakeUi& ui() { return *m_ui; }
    QString folder() const { return m_prog.folder(); }
    /** Message "9" as the texts database holds it in language `lingua`. */
    QString messaggio9(int lingua = 0) const;

private:
    testsupport::CopiedProgram m_prog;
    platform::AppContext m_ctx;
    std::shared_ptr<testsupport::FakeUi> m_ui;
};

}  // namespace accessoritest
