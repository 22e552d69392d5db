// One open file: its connection, statements and schema, the handles on it (Database), read
// transactions, and the idle connections kept for the next open of the same file.

#include "DaoInternal.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace dao {

namespace {

// The error number of a failed write, by what the caller can tell the user about it (a file in
// use is told by Connection::errore, with its name).
int codiceScrittura(int rc) {
    switch (rc & 0xff) {
    case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_CANTOPEN: return ErrReadOnly;
    case SQLITE_FULL: return ErrDiskFull;
    default: return ErrSql;
    }
}

std::atomic<int> attesaOccupato{kBusyWaitMs};

// One write counter per file for the whole process: every statement run through any connection
// to the file moves it on, so table recordsets on other connections know to reload. Writes of other
// programs to a shared file are seen by a query, or by a table recordset after requery().
std::shared_ptr<std::atomic<qint64>> writeCounterFor(const QString& path) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<std::atomic<qint64>>> counters;
    QMutexLocker lock(&mutex);
    const QString key = QFileInfo(path).absoluteFilePath();
    auto& c = counters[key];
    if (!c) c = std::make_shared<std::atomic<qint64>>(0);
    return c;
}

}  // namespace

void setBusyWait(int ms) { attesaOccupato = std::max(0, ms); }
int busyWait() { return attesaOccupato; }

DaoError fileInUso(const QString& path) {
    return DaoError(ErrLocked, QStringLiteral("'%1' is in use by another program, or its folder takes no file locks.").arg(path), path);
}

DaoError Connection::errore(int rc, int codice, const QString& testo) const {
    if (fileOccupato(rc)) return fileInUso(path);
    if (fileDanneggiato(rc))
        return DaoError(ErrDamaged, QStringLiteral("'%1' is damaged: %2").arg(path, QString::fromUtf8(sqlite3_errstr(rc))), path);
    return DaoError(codice, testo, path);
}

Connection::~Connection() {
    for (sqlite3_stmt* st : std::as_const(prepared)) sqlite3_finalize(st);
    if (db) sqlite3_close(db);
}

sqlite3_stmt* Connection::preparedFor(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* st = prepared.value(sql);
    if (!st) {
        const QByteArray u = sql.toUtf8();
        // Preparing reads the schema when it is not known yet: a file in use fails here too.
        if (const int rc = sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr); rc != SQLITE_OK)
            throw errore(rc, ErrSql, QStringLiteral("Syntax error or unknown name in statement: %1").arg(sqliteMessage(db)));
        prepared.insert(sql, st);
    } else {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (sqlite3_bind_parameter_count(st) != params.size())
        throw DaoError(ErrSql, QStringLiteral("Statement expects %1 parameters, %2 given")
                                   .arg(sqlite3_bind_parameter_count(st)).arg(params.size()));
    for (int i = 0; i < params.size(); ++i) bindValue(db, st, i + 1, params[i]);
    return st;
}

void Connection::fineLettura() {
    if (!inLettura) return;
    inLettura = false;
    // A read-only transaction: if COMMIT cannot end it, ROLLBACK loses nothing.
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::prepare(const QString& sql, Stmt& s, const QVariantList& params) {
    const QByteArray u = sql.toUtf8();
    if (const int rc = sqlite3_prepare_v2(db, u.constData(), int(u.size()), &s.st, nullptr); rc != SQLITE_OK)
        throw errore(rc, ErrSql, QStringLiteral("Syntax error or unknown name in statement: %1").arg(sqliteMessage(db)));
    if (sqlite3_bind_parameter_count(s.st) != params.size())
        throw DaoError(ErrSql, QStringLiteral("Statement expects %1 parameters, %2 given")
                                   .arg(sqlite3_bind_parameter_count(s.st)).arg(params.size()));
    for (int i = 0; i < params.size(); ++i) bindValue(db, s.st, i + 1, params[i]);
}

int Connection::run(const QString& sql, const QVariantList& params) {
    fineLettura();
    Stmt s;
    prepare(sql, s, params);
    const int rc = sqlite3_step(s.st);
    wrote();  // also BEGIN/COMMIT/ROLLBACK: what others may read changes then
    if (rc == SQLITE_CONSTRAINT)
        throw DaoError(ErrDuplicateKey, QStringLiteral("The changes were not successful because they would create duplicate values or break a rule: %1").arg(sqliteMessage(db)));
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw errore(rc, codiceScrittura(rc), QStringLiteral("Statement failed: %1").arg(sqliteMessage(db)));
    return sqlite3_changes(db);
}

QString Connection::tableName(const QString& wanted) {
    Stmt s;
    prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"), s, {wanted});
    const int rc = sqlite3_step(s.st);
    if (rc == SQLITE_DONE) return {};  // no such table; a file that could not be read is not that
    if (rc != SQLITE_ROW) throw errore(rc, ErrSql, QStringLiteral("Reading the tables of '%1' failed: %2").arg(path, sqliteMessage(db)));
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
}

Connection::Schema& Connection::schema(const QString& wanted) {
    if (schemaVersion != version()) {
        schemas.clear();
        schemaVersion = version();
    }
    const QString k = wanted.toLower();
    auto it = schemas.find(k);
    if (it == schemas.end()) {
        Schema sc;
        sc.real = tableName(wanted);
        if (!sc.real.isEmpty()) sc.cols = columns(sc.real);
        it = schemas.insert(k, std::move(sc));
    }
    return *it;
}

std::vector<Connection::ColumnInfo> Connection::columns(const QString& table) {
    Stmt s;
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), s);
    std::vector<ColumnInfo> cols;
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        ColumnInfo c;
        c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)));
        const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 2)));
        if (!parseFieldType(decl.section(QLatin1Char('('), 0, 0), &c.type)) c.type = FieldType::Text;
        c.pk = sqlite3_column_int(s.st, 5);
        cols.push_back(c);
    }
    if (rc != SQLITE_DONE) throw errore(rc, ErrSql, QStringLiteral("Reading the columns of %1 failed: %2").arg(table, sqliteMessage(db)));
    return cols;
}

namespace {

// The file as the system knows it: which file, how long, last written when. An idle connection is
// taken up again only for the same file unchanged since it was left.
struct Impronta {
    quint64 dispositivo = 0, nodo = 0;
    qint64 byte = -1, scritto = 0;  // size; time of the last write, ns since the epoch
    bool operator==(const Impronta&) const = default;
};

std::optional<Impronta> improntaDi(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Impronta{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                    qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
#else
    const QFileInfo fi(path);
    if (!fi.isFile()) return std::nullopt;
    return Impronta{0, 0, fi.size(), fi.lastModified().toMSecsSinceEpoch() * 1000000};
#endif
}

// Connections whose handles and recordsets are all released wait here, idle (no transaction, no
// statement running, so no lock on the file), for the next open of the same file with the same
// key: an archive opened at every click (a price list, a catalogue) then costs neither a new
// connection nor the reading of its schema. A connection is taken up only while its file is the
// one it left (same file, size and time of the last write); the oldest are closed beyond
// kMassimo. Any thread.
class Parcheggio {
public:
    static Parcheggio& istanza() {
        // Never destroyed: at the process's end the connections are left to the system, after
        // the cryptographic library may already have been cleaned up.
        static Parcheggio* p = new Parcheggio;
        return *p;
    }

    void lascia(Connection* c) noexcept {
        std::unique_ptr<Connection> conn(c);
        try {
            if (!conn->db || conn->chiaveRiuso.isEmpty()) return;
            // What a close would drop: an unfinished transaction.
            if (!sqlite3_get_autocommit(conn->db)) sqlite3_exec(conn->db, "ROLLBACK", nullptr, nullptr, nullptr);
            const auto impronta = improntaDi(conn->path);
            if (!impronta || !sqlite3_get_autocommit(conn->db)) return;
            // A write within the clock's step after this moment would leave the time of the last
            // write as it is: only a file unwritten for a while can prove it unchanged later.
            if (QDateTime::currentMSecsSinceEpoch() - impronta->scritto / 1000000 < kQuiete) return;
            conn->letture = 0;
            conn->inLettura = false;
            conn->handleOpen = true;
            std::unique_ptr<Connection> chiudere;
            {
                QMutexLocker lock(&m_mutex);
                m_inattive.push_back({std::move(conn), *impronta});
                if (int(m_inattive.size()) > kMassimo) {
                    chiudere = std::move(m_inattive.front().conn);
                    m_inattive.erase(m_inattive.begin());
                }
            }
        } catch (...) {
            // Closed, as it would have been without the pool.
        }
    }

    std::shared_ptr<Connection> riprendi(const QString& chiave, const QString& path) {
        std::unique_ptr<Connection> trovata, vecchia;
        {
            QMutexLocker lock(&m_mutex);
            for (auto it = m_inattive.end(); it != m_inattive.begin();) {
                --it;
                if (it->conn->chiaveRiuso != chiave) continue;
                const auto ora = improntaDi(path);
                if (ora && *ora == it->impronta)
                    trovata = std::move(it->conn);
                else
                    vecchia = std::move(it->conn);  // the file changed: open it anew
                m_inattive.erase(it);
                break;
            }
        }
        if (!trovata) return {};
        sqlite3_busy_timeout(trovata->db, busyWait());
        return std::shared_ptr<Connection>(trovata.release(), [](Connection* c) { istanza().lascia(c); });
    }

    void svuota() {
        std::vector<Inattiva> chiudere;
        QMutexLocker lock(&m_mutex);
        chiudere.swap(m_inattive);
        lock.unlock();
    }

private:
    static constexpr int kMassimo = 16;
    static constexpr qint64 kQuiete = 1000;  // ms
    struct Inattiva {
        std::unique_ptr<Connection> conn;
        Impronta impronta;
    };
    QMutex m_mutex;
    std::vector<Inattiva> m_inattive;  // the oldest first
};

// Once, before SQLite starts: the cryptographic library started (avviaCrittografia); no memory
// statistics, which take one process-wide lock at every allocation and freeing of every
// connection (the archives open on several threads together).
void avviaSqlite() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        avviaCrittografia();
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_initialize();
    });
}
}  // namespace

Database Database::open(const QString& path, const QString& connect, OpenMode mode) {
    avviaSqlite();
    const QFileInfo fi(path);
    if (mode == OpenMode::ReadWrite && !fi.isFile())
        throw DaoError(ErrFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path), path);
    // SQLite takes a zero-length file for an empty database, and the first table read would then
    // fail with the engine's words; an archive of the program is never empty.
    if (mode == OpenMode::ReadWrite && fi.size() == 0)
        throw DaoError(ErrNotADatabase, QStringLiteral("'%1' is not a valid archive: the file is empty.").arg(path), path);
    const QByteArray key = rawKeyFor(passwordFrom(connect));
    const QString chiave = fi.absoluteFilePath() + QLatin1Char('\n') + QString::fromLatin1(key);
    if (mode == OpenMode::ReadWrite)
        if (auto ripresa = Parcheggio::istanza().riprendi(chiave, path)) return Database(std::move(ripresa));
    auto c = std::shared_ptr<Connection>(new Connection, [](Connection* p) { Parcheggio::istanza().lascia(p); });
    c->path = path;
    c->writes = writeCounterFor(path);
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.toUtf8().constData(), &c->db, flags, nullptr) != SQLITE_OK)
        throw DaoError(ErrFileNotFound, QStringLiteral("Could not open file '%1': %2").arg(path, c->db ? sqliteMessage(c->db) : QString()), path);
    if (sqlite3_key(c->db, key.constData(), int(key.size())) != SQLITE_OK)
        throw DaoError(ErrNotADatabase, QStringLiteral("Cannot key file '%1'.").arg(path), path);
    sqlite3_busy_timeout(c->db, busyWait());
    // The first read proves the key: a wrong password or a damaged file fails here. So does a file
    // that could not be locked for the whole wait (another program writing it, a folder that takes
    // no locks): nothing of it was read, so nothing is known against it.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(c->db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (fileOccupato(rc)) throw fileInUso(path);
    if (rc != SQLITE_ROW)
        throw DaoError(ErrNotADatabase,
                       QStringLiteral("'%1' is not a valid archive: the password is wrong or the file is damaged.").arg(path), path);
    c->chiaveRiuso = chiave;  // proved: it may serve a later open once idle
    return Database(std::move(c));
}

void closeIdleConnections() { Parcheggio::istanza().svuota(); }

const std::shared_ptr<Connection>& Database::conn() const {
    if (!m_conn || !m_conn->handleOpen) throw DaoError(ErrNotOpen, QStringLiteral("Object invalid or no longer set (database closed)."));
    return m_conn;
}

bool Database::isOpen() const { return m_conn && m_conn->handleOpen; }
QString Database::path() const { return m_conn ? m_conn->path : QString(); }

void Database::close() {
    conn();
    m_conn->handleOpen = false;
    m_conn.reset();
}

int Database::execute(const QString& sql, const QVariantList& params) const { return conn()->run(sql, params); }
void Database::executeMany(const QString& sql, const std::vector<QVariantList>& rows, int* failedAt) const {
    const auto& c = conn();
    if (rows.empty()) return;
    c->fineLettura();
    Connection::Stmt s;
    c->prepare(sql, s, rows.front());
    for (size_t r = 0; r < rows.size(); ++r) {
        if (failedAt) *failedAt = int(r);
        if (r > 0) {
            sqlite3_reset(s.st);
            sqlite3_clear_bindings(s.st);
            if (rows[r].size() != sqlite3_bind_parameter_count(s.st))
                throw DaoError(ErrSql, QStringLiteral("Statement expects %1 parameters, %2 given").arg(sqlite3_bind_parameter_count(s.st)).arg(rows[r].size()));
            for (int i = 0; i < rows[r].size(); ++i) bindValue(c->db, s.st, i + 1, rows[r][i]);
        }
        const int rc = sqlite3_step(s.st);
        c->wrote();
        if (rc == SQLITE_CONSTRAINT)
            throw DaoError(ErrDuplicateKey, QStringLiteral("Duplicate key or broken rule: %1").arg(sqliteMessage(c->db)));
        if (rc != SQLITE_DONE) throw c->errore(rc, codiceScrittura(rc), QStringLiteral("Statement failed: %1").arg(sqliteMessage(c->db)));
    }
}

void Database::beginTrans() const { conn()->run(QStringLiteral("BEGIN IMMEDIATE")); }
void Database::commitTrans() const { conn()->run(QStringLiteral("COMMIT")); }
void Database::rollback() const {
    const auto& c = conn();
    if (!sqlite3_get_autocommit(c->db)) c->run(QStringLiteral("ROLLBACK"));
}

ReadTransaction::ReadTransaction(const Database& db) : m_conn(db.conn()) {
    // BEGIN takes no lock yet: the first read takes the shared lock and keeps it to the end.
    if (m_conn->letture++ == 0 && sqlite3_get_autocommit(m_conn->db) &&
        sqlite3_exec(m_conn->db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
        m_conn->inLettura = true;
}

ReadTransaction::~ReadTransaction() {
    if (--m_conn->letture == 0) m_conn->fineLettura();
}

bool Database::hasTable(const QString& table) const { return !conn()->tableName(table).isEmpty(); }

QStringList Database::tableNames() const {
    const auto& c = conn();
    Connection::Stmt s;
    c->prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"), s);
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
    if (rc != SQLITE_DONE) throw c->errore(rc, ErrSql, QStringLiteral("Reading the tables of '%1' failed: %2").arg(c->path, sqliteMessage(c->db)));
    return out;
}

}  // namespace dao
