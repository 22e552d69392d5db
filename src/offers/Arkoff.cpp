#include "Arkoff.h"

#include "MessaggiOfferte.h"
#include "TipiOfferta.h"

#include "shell/Impostazioni.h"
#include "shell/Messaggi.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>

namespace offers {

namespace {

// Closes a connection or recordset, ignoring every error (closing what is closed raises one).
template <typename T>
void chiudiSenzaErrori(T& x) {
    try {
        x.close();
    } catch (const dao::DaoError&) {
    }
}

// A table name of the program quoted for a statement.
QString nomeTabella(const QString& n) { return QLatin1Char('"') + QString(n).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'); }

const QString kOfferte = QStringLiteral("Offerte2000.mdb");

// Numbers of deleted offers: customers quote an offer's number, so it is never given again. An
// archive made before the table existed gets it at its first deletion.
const QString kEliminate = QStringLiteral("OfferteEliminate");

// The highest number ever given: of a stored offer or of a deleted one (0 when none).
qint64 numeroPiuAlto(const dao::Database& db) {
    qint64 alto = 0;
    for (const QString& tabella : {QStringLiteral("Offerte"), kEliminate}) {
        if (!db.hasTable(tabella)) continue;
        auto q = db.openQuery(QStringLiteral("select max(Codice) from %1").arg(nomeTabella(tabella)));
        if (!q->eof()) alto = std::max(alto, q->value(0).toLongLong());
    }
    return alto;
}

// Whether `numero` was given to an offer, stored or deleted.
bool numeroDato(const dao::Database& db, qint32 numero) {
    for (const QString& tabella : {QStringLiteral("Offerte"), kEliminate}) {
        if (!db.hasTable(tabella)) continue;
        auto q = db.openQuery(QStringLiteral("select 1 from %1 where Codice = ?").arg(nomeTabella(tabella)), {numero});
        if (!q->eof()) return true;
    }
    return false;
}

qint32 numeroSuccessivo(const dao::Database& db) {
    const qint64 codice = numeroPiuAlto(db) + 1;
    if (codice > std::numeric_limits<qint32>::max())
        throw dao::DaoError(dao::ErrOverflow, QStringLiteral("No offer number is left."));
    return qint32(codice);
}

}  // namespace

ARKOFF& arkoff(platform::AppContext& ctx) {
    if (!ctx.arkoff) ctx.arkoff = std::make_shared<ARKOFF>();
    return *ctx.arkoff;
}

bool apriDBOfferte(platform::AppContext& ctx, TabellaOfferte tabella) {
    ARKOFF& a = arkoff(ctx);
    // Pending writes of an earlier operation that was never confirmed belong to no offer.
    annullaScrittura(ctx);
    a.rsOfferte.reset();
    a.rsDescr.reset();
    // An archive of the operation that another program holds (or whose folder takes no file
    // locks) is said to be in use, naming it; nothing of the operation stays open, so nothing is
    // written until it is free. Never "damaged" or "missing": the user would replace the file.
    // The catalogues are not the operation's: a family reads its own on a connection of its own,
    // so one held by another program stops only what reads it.
    const auto inUso = [&](const dao::DaoError& e) {
        chiudiDBOfferte(ctx);
        shell::mostraErroreArchivio(ctx, e);
        return false;
    };
    try {
        a.dbAnagrafe = ctx.openArchive(QStringLiteral("Anagrafe2000.mdb"));
    } catch (const dao::DaoError& e) {
        if (e.code() == dao::ErrLocked) return inUso(e);
        // The registry is reachable only from the offer window; its pictures say it is missing.
        a.dbAnagrafe = dao::Database();
    }
    try {
        ctx.dbOfferte = ctx.openArchive(kOfferte);
        if (tabella == TabellaOfferte::Aperta) {
            a.rsOfferte = ctx.dbOfferte.openTable(QStringLiteral("Offerte"));
            a.rsOfferte->setIndex(QStringLiteral("PrimaryKey"));
        } else if (!ctx.dbOfferte.hasTable(QStringLiteral("Offerte"))) {
            throw dao::DaoError(dao::ErrItemNotFound, QStringLiteral("The table 'Offerte' does not exist."));
        }
        if (ctx.dbOfferte.hasTable(QStringLiteral("Descr"))) {
            a.rsDescr = ctx.dbOfferte.openTable(QStringLiteral("Descr"));
            a.rsDescr->setIndex(QStringLiteral("PrimaryKey"));
        }
    } catch (const dao::DaoError& e) {
        if (e.code() == dao::ErrLocked) return inUso(e);
        chiudiDBOfferte(ctx);
        mostraErrore(ctx, ErrArchivioOfferte, e, kOfferte);
        return false;
    }
    return true;
}

void chiudiDBOfferte(platform::AppContext& ctx) {
    ARKOFF& a = arkoff(ctx);
    annullaScrittura(ctx);
    chiudiSenzaErrori(a.dbAnagrafe);
    if (a.rsDescr) chiudiSenzaErrori(*a.rsDescr);
    if (a.rsOfferte) chiudiSenzaErrori(*a.rsOfferte);
    chiudiSenzaErrori(ctx.dbOfferte);
    a.rsDescr.reset();
    a.rsOfferte.reset();
}

qint32 nuovoCodiceOfferta(platform::AppContext& ctx) {
    ARKOFF& a = arkoff(ctx);
    if (!a.rsOfferte) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The offers database is not open."));
    a.codiceOfferta = numeroSuccessivo(ctx.dbOfferte);
    return a.codiceOfferta;
}

dao::Recordset& rigaOfferta(platform::AppContext& ctx) {
    ARKOFF& a = arkoff(ctx);
    if (!a.rsOfferte) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The offers database is not open."));
    dao::Recordset& rs = *a.rsOfferte;
    try {
        if (!a.scritturaAperta) {
            // The archive is a shared file: the number taken when the offer window opened may have
            // gone to an offer of another program meanwhile. The write lock is held from here to
            // the confirmation, so what is read now stays true until then.
            ctx.dbOfferte.beginTrans();
            a.scritturaAperta = true;
            a.rigaCreata = false;
            rs.requery();
        }
        if (!a.rigaCreata && numeroDato(ctx.dbOfferte, a.codiceOfferta)) {
            // Somebody else's offer, or a deleted one: never edited nor given again, the new offer
            // takes the next free number.
            a.codiceOfferta = numeroSuccessivo(ctx.dbOfferte);
        }
        rs.seek(QStringLiteral("="), a.codiceOfferta);
        if (rs.noMatch()) {
            rs.addNew();
            rs.setValue(QStringLiteral("Codice"), a.codiceOfferta);
            rs.update();
            rs.seek(QStringLiteral("="), a.codiceOfferta);
            a.rigaCreata = true;
        }
        a.numeroOfferta = a.codiceOfferta;
    } catch (const dao::DaoError&) {
        annullaScrittura(ctx);
        throw;
    }
    return rs;
}

void annullaScrittura(platform::AppContext& ctx) {
    ARKOFF& a = arkoff(ctx);
    if (!a.scritturaAperta) return;
    a.scritturaAperta = false;
    a.rigaCreata = false;
    if (a.rsOfferte && a.rsOfferte->isOpen() && a.rsOfferte->editing()) {
        try {
            a.rsOfferte->cancelUpdate();
        } catch (const dao::DaoError&) {
        }
    }
    try {
        ctx.dbOfferte.rollback();
    } catch (const dao::DaoError&) {
    }
}

bool confermaOfferta(platform::AppContext& ctx, const QString& tabellaPosizione,
                     const std::function<bool(ScritturaOfferta&)>& completa) {
    ARKOFF& a = arkoff(ctx);
    std::optional<dao::DaoError> errore;
    try {
        dao::Recordset& offerta = rigaOfferta(ctx);  // joins the writes the offer window began
        // A row under this number left behind by an offer deleted without its position belongs
        // to no offer: the new offer takes the number afresh.
        ctx.dbOfferte.execute(QStringLiteral("delete from %1 where Offerta = ?").arg(nomeTabella(tabellaPosizione)), {a.codiceOfferta});
        auto posizione = ctx.dbOfferte.openTable(tabellaPosizione);
        posizione->setIndex(QStringLiteral("PrimaryKey"));
        posizione->addNew();
        posizione->setValue(QStringLiteral("Offerta"), a.codiceOfferta);
        posizione->update();
        posizione->seek(QStringLiteral("="), a.codiceOfferta);
        offerta.seek(QStringLiteral("="), a.codiceOfferta);
        ScritturaOfferta s{ctx.dbOfferte, offerta, *posizione, a.codiceOfferta};
        if (completa && !completa(s)) {
            annullaScrittura(ctx);
            mostraErrore(ctx, ErrOffertaNonRegistrata, {});
            return false;
        }
        if (offerta.editing()) offerta.update();
        if (posizione->editing()) posizione->update();
        posizione->close();
        ctx.dbOfferte.commitTrans();
        a.scritturaAperta = false;
        a.rigaCreata = false;
        return true;
    } catch (const dao::DaoError& e) {
        errore = e;
    }
    annullaScrittura(ctx);
    mostraErrore(ctx, ErrOffertaNonRegistrata, *errore, kOfferte);
    return false;
}

QString tabellaPosizione(const QString& selezione) {
    // Selezione is compared exactly, as the offer list does; kinds told apart by their description
    // code share their position table.
    for (const TipoOfferta& t : tipiOfferta())
        if (selezione == QLatin1String(t.selezione)) return QString::fromLatin1(t.posizione);
    return {};
}

bool eliminaOfferta(platform::AppContext& ctx, qint32 codice) {
    const dao::Database& db = ctx.dbOfferte;
    if (!db.isOpen()) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The offers database is not open."));
    // A query, not the table recordset: at tens of thousands of offers reading the whole table
    // again after the deletion would cost more than the deletion itself.
    auto offerta = db.openQuery(QStringLiteral("select Selezione from Offerte where Codice = ?"), {codice});
    if (offerta->eof()) return false;
    // The tables of the offer's family: its position, then its other tables, as its kind gives them.
    QStringList tabelleFamiglia;
    if (const TipoOfferta* tipo = tipoOfferta(offerta->value(0).toString())) {
        tabelleFamiglia << QString::fromLatin1(tipo->posizione);
        for (const char* t : tipo->tabelle) tabelleFamiglia << QString::fromLatin1(t);
    }
    offerta->close();
    db.beginTrans();
    try {
        // A family whose archive tables are not installed has no rows to delete.
        auto elimina = [&](const QString& tabella, const QString& chiave) {
            if (!tabella.isEmpty() && db.hasTable(tabella))
                db.execute(QStringLiteral("delete from %1 where %2 = ?").arg(nomeTabella(tabella), chiave), {codice});
        };
        for (const QString& t : tabelleFamiglia) elimina(t, QStringLiteral("Offerta"));
        elimina(QStringLiteral("Descr"), QStringLiteral("Offerta"));  // the print texts of the offer
        elimina(QStringLiteral("tabellaDescrizioni"), QStringLiteral("Offerta"));  // its print lines
        elimina(QStringLiteral("Accessori"), QStringLiteral("Offerta"));
        elimina(QStringLiteral("Offerte"), QStringLiteral("Codice"));
        if (!db.hasTable(kEliminate)) db.execute(QStringLiteral("create table %1 (Codice LONG, PRIMARY KEY (Codice))").arg(kEliminate));
        db.execute(QStringLiteral("insert or ignore into %1 (Codice) values (?)").arg(kEliminate), {codice});
        db.commitTrans();
    } catch (const dao::DaoError&) {
        try {
            db.rollback();
        } catch (const dao::DaoError&) {
        }
        throw;
    }
    return true;
}

bool salvaCurOffer(platform::AppContext& ctx, qint32 numero) {
    try {
        dao::Database db = ctx.openArchive(kOfferte);
        shell::Impostazioni(db).scriviSeCambiati({{QStringLiteral("curOffer"), numero}});
        db.close();
        return true;
    } catch (const dao::DaoError&) {
        return false;
    }
}

QString formulaOfferta(qint32 codice) { return QStringLiteral("{Offerte.Codice}=%1").arg(codice); }

}  // namespace offers
