/*
 * Starts a run of the program on the build's folder or on a writable copy, wiring a FakeUi, the
 * run's objects, the exchange factor and the open archives into one context the tests share.
 */
#include "ProgrammaAvviato.h"

#include "shell/Pincipale.h"
#include "shell/clsSel.h"
#include "shell/forms/clsUtilities.h"

namespace testsupport {

ProgrammaAvviato::ProgrammaAvviato(bool copia, int lingua, const std::function<void(platform::AppContext&)>& apriFamiglie)
    : m_ui(std::make_shared<FakeUi>()) {
    if (copia) m_copia.emplace();
    m_ctx = copia ? m_copia->context() : platform::AppContext::forProgramFolder(programDir());
    m_ctx.ui = m_ui;
    m_ctx.objSel = std::make_shared<shell::clsSel>();
    m_ctx.objUtilities = std::make_shared<shell::clsUtilities>(m_ctx);
    shell::caricaCambioValuta(m_ctx);
    shell::apriDatabase(m_ctx);
    if (apriFamiglie) apriFamiglie(m_ctx);
    // Assigned last, so the override outlasts whatever the steps above set.
    if (lingua >= 0) m_ctx.lingua = m_ctx.linguaOfferta = lingua;
}

ProgrammaAvviato::~ProgrammaAvviato() {
    // Closes the archives before the objects are released. The members go in reverse order, so the
    // copy's folder outlives the context.
    shell::chiudiDatabase(m_ctx);
    m_ctx.objSel.reset();
    m_ctx.objUtilities.reset();
}

}  // namespace testsupport
