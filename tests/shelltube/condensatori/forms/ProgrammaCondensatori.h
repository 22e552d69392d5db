#pragma once
// The started copy of the program the road tests of the condenser archive drive: a private copy
// of the program folder, the recording user interface, the condenser and desuperheater forms and
// the offer list registered, offers in English with a 5 % discount and no update reminder, the
// main window shown, the exported data sheets recorded instead of opened.

#include <QProcess>
#include <QtTest>

#include <memory>

#include "Percorso.h"
#include "Pilota.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"

namespace testsupport {

struct ProgrammaCondensatori : Percorso {
    DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra;

    ProgrammaCondensatori() : Percorso(QStringLiteral("Lingua = 1, Sconto = 5")) {
        shelltube::condensatori::registraCondensatoriFT(*ctx.aperture);
        finestra = avvia();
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
