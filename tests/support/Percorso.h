#pragma once
// The start of a road test from the main window: a private copy of the program folder, the
// recording user interface, a window registry holding the offer list (the test adds its family's),
// the offers' stored defaults set and no update reminder; the main window started on demand.

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <memory>

#include "FakeUi.h"
#include "TestSupport.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"

namespace testsupport {

struct Percorso {
    CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();

    /** `predefiniti`: the SET list written to the "Default" record of the offers (e.g.
     *  "Lingua = 1, Sconto = 10"). */
    explicit Percorso(const QString& predefiniti) {
        ctx.ui = ui;
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        offers::registraListaOfferte(*ctx.aperture);
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE \"Default\" SET ") + predefiniti);
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"), {QDateTime::currentDateTime()});
        db.close();
    }

    /** The main window as start-up shows it; null when start-up stopped. */
    std::unique_ptr<QWidget> avvia() {
        return shell::Main(
            ctx, shell::ZV1::principale());
    }
};

}  // namespace testsupport
