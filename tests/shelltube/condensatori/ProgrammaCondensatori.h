#pragma once
// The started copy of the program the road tests of the condenser archive drive: a private copy
// of the program folder, the recording user interface, the condenser and desuperheater forms and
// the offer list registered, offers in English with a 5 % discount and no update reminder, the
// main window shown, the exported data sheets recorded instead of opened.

#include <QDateTime>
#include <QProcess>
#include <QtTest>

#include <memory>

#include "FakeUi.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"

namespace testsupport {

struct ProgrammaCondensatori {
    CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();
    DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra;

    ProgrammaCondensatori() {
        ctx.ui = ui;
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        offers::registraListaOfferte(*ctx.aperture);
        shelltube::registraCondensatoriFT(ctx);
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE \"Default\" SET Lingua = 1, Sconto = 5"));
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"), {QDateTime::currentDateTime()});
        db.close();
        finestra = shell::Main(
            ctx, [](platform::AppContext& c) -> std::unique_ptr<QWidget> { return std::make_unique<shell::ZV1>(c); });
    }
    /** Whether the main window is up. */
    bool avviato() const { return finestra && QTest::qWaitForWindowExposed(finestra.get()); }
    /** The text of the only exported data sheet (pdftotext); empty when there is not exactly one
     *  or it cannot be read. */
    QString testoScheda() const {
        if (documenti.aperti.size() != 1) return {};
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), documenti.aperti.first().toLocalFile(), QStringLiteral("-")});
        return pdftotext.waitForFinished(30000) ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
    }
    /** Closes the main window and the databases. */
    void chiudi() {
        finestra.reset();
        shell::chiudiDatabase(ctx);
    }
};

}  // namespace testsupport
