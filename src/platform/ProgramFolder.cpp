#include "ProgramFolder.h"

#include "Dao.h"
#include "Settings.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace platform {

namespace {

// Wraps a name in double quotes and doubles any quote inside it, e.g. ab"c becomes "ab""c", so
// archive-supplied names can stand as SQL identifiers.
QString quote(const QString& n) { return QLatin1Char('"') + QString(n).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'); }

struct Colonna {
    QString nome, tipo, predefinito;
    bool chiave = false;
};

std::vector<Colonna> colonne(const dao::Database& db, const QString& tabella) {
    std::vector<Colonna> out;
    // The name comes from the archive itself, quoted as an identifier.
    auto rs = db.openQuery(QStringLiteral("PRAGMA table_info(%1)").arg(quote(tabella)));
    for (; !rs->eof(); rs->moveNext())
        out.push_back(Colonna{rs->value(QStringLiteral("name")).toString(), rs->value(QStringLiteral("type")).toString(),
                              rs->value(QStringLiteral("dflt_value")).toString(), rs->value(QStringLiteral("pk")).toInt() > 0});
    return out;
}

// The user's own spelling of a table name, matched without regard to case (e.g. "offerte" answers
// "Offerte"); empty when no table matches, which aggiornaSchema takes as a table to create.
QString nomeReale(const QStringList& nomi, const QString& nome) {
    for (const QString& n : nomi)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return n;
    return {};
}

// Copies the bundled rows of `tabella` into the user's table; with `soloNuove` a row whose key the
// user's table already holds is left out. Returns the rows added.
int copiaRighe(const dao::Database& da, const dao::Database& a, const QString& tabellaDa, const QString& tabellaA,
               bool soloNuove) {
    auto rs = da.openQuery(QStringLiteral("SELECT * FROM %1").arg(quote(tabellaDa)));
    if (rs->eof()) return 0;
    QStringList nomi, segni;
    // The column list comes from the bundled rows, so the target table must already hold every
    // bundled column; aggiornaSchema adds the missing ones before copying.
    for (int i = 0; i < rs->fieldCount(); ++i) {
        nomi << quote(rs->fieldName(i));
        segni << QStringLiteral("?");
    }
    // With soloNuove, OR IGNORE skips a row that clashes with a key the target already holds
    // instead of failing, e.g. INSERT OR IGNORE INTO "T" ("A","B") VALUES (?,?).
    const QString sql = QStringLiteral("INSERT %1INTO %2 (%3) VALUES (%4)")
                            .arg(soloNuove ? QStringLiteral("OR IGNORE ") : QString(), quote(tabellaA),
                                 nomi.join(QLatin1Char(',')), segni.join(QLatin1Char(',')));
    int aggiunte = 0;
    for (; !rs->eof(); rs->moveNext()) {
        QVariantList valori;
        for (int i = 0; i < rs->fieldCount(); ++i) valori << rs->value(i);
        aggiunte += a.execute(sql, valori);
    }
    return aggiunte;
}

// Writes into a sibling ".part" file first, so the old destination is removed only after the whole
// copy has succeeded.
void copiaFile(const QString& da, const QString& a) {
    QDir().mkpath(QFileInfo(a).absolutePath());
    const QString tmp = a + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a part file left by an interrupted run is removed first.
    QFile::remove(tmp);
    if (!QFile::copy(da, tmp)) throw std::runtime_error(QStringLiteral("%1: cannot be written").arg(a).toStdString());
    // QFile::rename does not overwrite either, so the destination is removed just before the
    // rename.
    QFile::remove(a);
    if (!QFile::rename(tmp, a)) {
        QFile::remove(tmp);
        throw std::runtime_error(QStringLiteral("%1: cannot be replaced").arg(a).toStdString());
    }
    // The bundled modification time is set on the copy, so the size-and-time check of a later run
    // finds it unchanged; if the file cannot be opened, it keeps its own time.
    QFile f(a);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QFileInfo(da).lastModified(), QFileDevice::FileModificationTime);
}

// A folder without a settings file gives the default, empty password.
QString passwordOf(const QString& folder) {
    return Settings(QDir(folder).filePath(Settings::fileName())).text(QLatin1String(Settings::DatabasePassword));
}

}  // namespace

Migrazione aggiornaSchema(const QString& bundledFile, const QString& bundledPassword, const QString& userFile,
                          const QString& userPassword) {
    Migrazione m;
    dao::Database da = dao::Database::open(bundledFile, QStringLiteral(";pwd=") + bundledPassword);
    dao::Database a = dao::Database::open(userFile, QStringLiteral(";pwd=") + userPassword);
    // Taken before any table is created, so nomeReale matches only the tables the user already
    // had.
    const QStringList tabelleUtente = a.tableNames();
    // Every change below happens inside this transaction; any DaoError rolls it all back.
    a.beginTrans();
    try {
        for (const QString& t : da.tableNames()) {
            // SQLite's internal tables are maintained by SQLite itself and are never copied.
            if (t.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
            const QString suaTabella = nomeReale(tabelleUtente, t);
            // The offers and what hangs on them (positions, circuits, accessories, print texts)
            // are the user's: the bundled archive's example offers never join them.
            bool righeDiOfferte = t.compare(QLatin1String("Offerte"), Qt::CaseInsensitive) == 0;
            // Any column named Offerta marks the table as hanging on the offers.
            for (const Colonna& c : colonne(da, t))
                righeDiOfferte = righeDiOfferte || c.nome.compare(QLatin1String("Offerta"), Qt::CaseInsensitive) == 0;
            // A missing table is created from the bundled CREATE statement in sqlite_master, so it
            // gets the same keys, types and collations.
            if (suaTabella.isEmpty()) {
                auto sql = da.openQuery(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=?"), {t});
                a.execute(sql->value(0).toString());
                if (!righeDiOfferte) copiaRighe(da, a, t, t, false);
                m.tabelleAggiunte << t;
                continue;
            }
            const auto sue = colonne(a, suaTabella);
            bool conChiave = false;
            // conChiave is set by any bundled key column, whether or not the user's table lacks
            // it.
            for (const Colonna& c : colonne(da, t)) {
                conChiave = conChiave || c.chiave;
                bool presente = false;
                for (const Colonna& s : sue) presente = presente || s.nome.compare(c.nome, Qt::CaseInsensitive) == 0;
                if (presente) continue;
                // SQLite's ALTER TABLE ADD COLUMN cannot add a primary-key column, so a missing
                // key column fails the whole migration.
                if (c.chiave)
                    throw dao::DaoError(dao::ErrSql, QStringLiteral("%1: the key column %2.%3 cannot be added to stored rows")
                                                         .arg(userFile, t, c.nome));
                // E.g. a TEXT column Note with default '' becomes "Note" TEXT COLLATE NOCASE
                // DEFAULT ''; the default is already SQL text with its quotes, so it is appended
                // as it stands.
                QString def = quote(c.nome) + QLatin1Char(' ') + c.tipo;
                if (c.tipo.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0 ||
                    c.tipo.compare(QLatin1String("MEMO"), Qt::CaseInsensitive) == 0)
                    def += QStringLiteral(" COLLATE NOCASE");
                if (!c.predefinito.isEmpty()) def += QStringLiteral(" DEFAULT ") + c.predefinito;
                a.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quote(suaTabella), def));
                m.colonneAggiunte << suaTabella + QLatin1Char('.') + c.nome;
            }
            // Offer tables get only the new columns, never rows.
            if (righeDiOfferte) {
                continue;
            } else if (conChiave) {
                m.righeAggiunte += copiaRighe(da, a, t, suaTabella, true);
            } else {
                // A keyless table takes the bundled rows only while it is empty, so the settings
                // record is copied once and is not repeated on later runs.
                auto n = a.openQuery(QStringLiteral("SELECT count(*) FROM %1").arg(quote(suaTabella)));
                if (n->value(0).toInt() == 0) m.righeAggiunte += copiaRighe(da, a, t, suaTabella, false);
            }
        }
        a.commitTrans();
    } catch (const dao::DaoError& e) {
        a.rollback();
        // The user file's path is put in front of the message unless the message already names it,
        // as the key-column error does.
        throw dao::DaoError(e.code(), e.message().contains(userFile) ? e.message() : userFile + QStringLiteral(": ") + e.message());
    }
    a.close();
    da.close();
    return m;
}

QStringList installaCartellaProgramma(const QString& bundledDir, const QString& programDir, const QStringList& userFiles) {
    QStringList log;
    const QDir da(bundledDir), a(programDir);
    // Each user path is cleaned before it is compared, e.g. "./Archivi//Offerte2000.mdb" becomes
    // "Archivi/Offerte2000.mdb".
    auto diUtente = [&](const QString& rel) {
        for (const QString& u : userFiles)
            if (QDir::cleanPath(u).compare(rel, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    QStringList file;
    for (QDirIterator it(da.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString rel = da.relativeFilePath(it.next());
        // Part files are left over from an interrupted copy and are never installed.
        if (!rel.endsWith(QLatin1String(".part"))) file << rel;
    }
    // The settings file first: the user's archives are keyed with the password of the user's one.
    std::stable_sort(file.begin(), file.end(), [](const QString& x, const QString& y) {
        // True only when x is the settings file and y is not, so stable_sort moves that file to
        // the front and leaves the rest in listing order.
        return x.compare(Settings::fileName(), Qt::CaseInsensitive) == 0 && y.compare(Settings::fileName(), Qt::CaseInsensitive) != 0;
    });
    // A folder filled for the first time (no settings file yet) is filled without a line a file:
    // there is nothing of the user's to report on.
    const bool primoRiempimento = !QFileInfo::exists(a.filePath(Settings::fileName()));
    for (const QString& rel : file) {
        const QString sorgente = da.filePath(rel), destinazione = a.filePath(rel);
        const QFileInfo s(sorgente), d(destinazione);
        // A user file that exists is never replaced: only an .mdb is migrated, and other user
        // files (the settings file) are left as they are.
        if (diUtente(rel)) {
            if (!d.exists()) {
                copiaFile(sorgente, destinazione);
                if (!primoRiempimento) log << QStringLiteral("created %1").arg(rel);
            } else if (rel.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) {
                Migrazione m;
                try {
                    // The program folder's settings file is already in place at this point,
                    // because it is sorted first and copied when missing.
                    m = aggiornaSchema(sorgente, passwordOf(bundledDir), destinazione, passwordOf(programDir));
                } catch (const dao::DaoError& e) {
                    throw std::runtime_error(e.message().toStdString());
                }
                if (!m.tabelleAggiunte.isEmpty()) log << QStringLiteral("%1: tables added: %2").arg(rel, m.tabelleAggiunte.join(QStringLiteral(", ")));
                if (!m.colonneAggiunte.isEmpty()) log << QStringLiteral("%1: columns added: %2").arg(rel, m.colonneAggiunte.join(QStringLiteral(", ")));
                if (m.righeAggiunte > 0) log << QStringLiteral("%1: %2 bundled rows added").arg(rel).arg(m.righeAggiunte);
            }
            continue;
        }
        // A read-only file is skipped when its size and modification time both match the bundled
        // file.
        if (d.exists() && d.size() == s.size() && d.lastModified() == s.lastModified()) continue;
        const bool cera = d.exists();
        copiaFile(sorgente, destinazione);
        if (cera) log << QStringLiteral("updated %1").arg(rel);  // a file just added is no news
    }
    return log;
}

}  // namespace platform
