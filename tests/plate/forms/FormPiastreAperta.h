#pragma once
// A plate input form opened as the plate sub-menu opens it, on a started run: created from the
// run's registry of windows, every model of its list chosen, shown. Its runs hand their sorted
// lists to `consegna` instead of a result window.

#include "ProgrammaAvviato.h"
#include "famiglia/forms/FormSelezione.h"
#include "plate/rating/forms/FormRegistrati.h"
#include "shell/forms/RegistroAperture.h"

#include <QListWidget>

#include <memory>

namespace testpiastre {

inline std::unique_ptr<famiglia::FormSelezione> apriFormPiastre(testsupport::ProgrammaAvviato& programma,
                                                                const QString& nome,
                                                                famiglia::ConsegnaRisultati& consegna) {
    programma.ctx().aperture = std::make_shared<shell::RegistroAperture>();
    plate::registraFormPiastre(*programma.ctx().aperture);
    std::unique_ptr<QDialog> d = programma.ctx().aperture->creaForm(nome, programma.ctx(), nullptr);
    std::unique_ptr<famiglia::FormSelezione> form(static_cast<famiglia::FormSelezione*>(d.release()));
    form->setConsegna(&consegna);
    auto* modelli = form->findChild<QListWidget*>(QStringLiteral("lstModelli"));
    for (int i = 0; modelli && i < modelli->count(); ++i) modelli->item(i)->setSelected(true);
    form->show();
    return form;
}

}  // namespace testpiastre
