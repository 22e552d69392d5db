#pragma once
// A copy of the program folder with a context whose message boxes are scripted, and helpers to
// put offers into the copy's offers database and read them back on a connection of their own.

#include "FakeUi.h"
#include "TestSupport.h"

#include "offers/Arkoff.h"
#include "shell/Pincipale.h"

#include <QVariantMap>

#include <memory>

namespace offerstest {

class Programma {
public:
    Programma() : ctx(copia.context()), ui(std::make_shared<testsupport::FakeUi>()) {
        ctx.ui = ui;
        // The records the start-up keeps open: settings, texts, numbered messages.
        shell::apriDatabase(ctx);
    }
    ~Programma() {
        offers::chiudiDBOfferte(ctx);
        shell::chiudiDatabase(ctx);
    }

    /** A connection of its own to an archive of the copy (sees only committed data). */
    dao::Database apri(const QString& archivio = QStringLiteral("Offerte2000.mdb")) const { return ctx.openArchive(archivio); }

    /** Adds an Offerte row with the given columns on a connection of its own. */
    void aggiungiOfferta(qint32 codice, const QVariantMap& colonne = {}) const {
        dao::Database db = apri();
        auto rs = db.openTable(QStringLiteral("Offerte"));
        rs->addNew();
        rs->setValue(QStringLiteral("Codice"), codice);
        for (auto it = colonne.begin(); it != colonne.end(); ++it) rs->setValue(it.key(), it.value());
        rs->update();
    }

    /** Count of rows of `tabella` matching `where` (bound `params`), on a connection of its own. */
    int conta(const QString& tabella, const QString& where = {}, const QVariantList& params = {}) const {
        dao::Database db = apri(tabella == QLatin1String("Cliente") ? QStringLiteral("Anagrafe2000.mdb") : QStringLiteral("Offerte2000.mdb"));
        auto q = db.openQuery(QStringLiteral("select count(*) as n from \"%1\"").arg(tabella) + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where), params);
        return q->value(0).toInt();
    }

    testsupport::CopiedProgram copia;
    platform::AppContext ctx;
    std::shared_ptr<testsupport::FakeUi> ui;
};

}  // namespace offerstest
