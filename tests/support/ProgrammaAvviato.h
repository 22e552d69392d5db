#pragma once
// A run of the program as start-up leaves it, without the main window: a context with a FakeUi,
// the objects of the run, the exchange factor and the kept records open (Default, TestiVideo,
// Errore, ...). For tests of windows and families that read settings, texts and messages.

#include <functional>
#include <memory>
#include <optional>

#include "FakeUi.h"
#include "TestSupport.h"

namespace testsupport {

class ProgrammaAvviato {
public:
    /** On the build's program folder (read the archives only), or on a copy of it when
     *  `copia` is true (tests that write). `lingua` >= 0 overrides the stored language.
     *  `apriFamiglie`: the start-up steps of the families under test (what they keep open for the
     *  run, closed with the kept records). */
    explicit ProgrammaAvviato(bool copia = false, int lingua = -1,
                              const std::function<void(platform::AppContext&)>& apriFamiglie = {});
    ~ProgrammaAvviato();
    ProgrammaAvviato(const ProgrammaAvviato&) = delete;
    ProgrammaAvviato& operator=(const ProgrammaAvviato&) = delete;

    platform::AppContext& ctx() { return m_ctx; }
    FakeUi& ui() { return *m_ui; }
    /** The program folder the run works on. */
    QString folder() const { return m_ctx.programFolder; }

private:
    std::optional<CopiedProgram> m_copia;
    std::shared_ptr<FakeUi> m_ui;
    platform::AppContext m_ctx;
};

}  // namespace testsupport
