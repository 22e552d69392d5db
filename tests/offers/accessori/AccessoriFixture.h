#pragma once
// A started run on a copy of the program whose price list is a small fixture: series "E" model
// "P15" lists eight accessories, "E" "P7" eight, "C" "P15" three. The copy keeps the bundled texts
// database, so message "9" and the dialog's texts are the real ones.

#include "FakeUi.h"
#include "ProgrammaAvviato.h"
#include "TestSupport.h"

#include "platform/AppContext.h"

#include <QString>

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

/** The started run with the fixture price list, in Italian (message boxes recorded). */
class ProgrammaAccessori {
public:
    ProgrammaAccessori();
    ProgrammaAccessori(const QString& listino, const QString& associazioni, const QString& testi);
    platform::AppContext& ctx() { return m_run.ctx(); }
    testsupport::FakeUi& ui() { return m_run.ui(); }
    QString folder() const { return m_run.folder(); }
    /** Message "9" as the texts database holds it in language `lingua`. */
    QString messaggio9(int lingua = 0);

private:
    testsupport::ProgrammaAvviato m_run{true, 0};
};

}  // namespace accessoritest
