#include "Dao.h"

#include <sqlcipher/sqlite3.h>

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace dao {

DaoError::DaoError(int code, const QString& message, const QString& file)
    : std::runtime_error(message.toStdString()), m_code(code), m_message(message), m_file(file) {}

namespace {

constexpr int ErrNoSuchTable = 3078;

struct TypeName {
    FieldType type;
    const char* name;
};
constexpr TypeName kTypeNames[] = {
    {FieldType::Boolean, "BOOLEAN"}, {FieldType::Byte, "BYTE"},     {FieldType::Integer, "SHORT"},
    {FieldType::Long, "LONG"},       {FieldType::Single, "SINGLE"}, {FieldType::Double, "DOUBLE"},
    {FieldType::Currency, "CURRENCY"}, {FieldType::Date, "DATETIME"}, {FieldType::Text, "TEXT"},
    {FieldType::Memo, "MEMO"},       {FieldType::Binary, "BINARY"},
};

// ---------------------------------------------------------------------------------------------
// Key derivation: the connect-string password is stretched once per run and the raw key is then
// handed to SQLCipher, which so skips its own (slow) derivation on every open.
QMutex g_keyMutex;
QHash<QString, QByteArray> g_keys;
int g_derivations = 0;

QByteArray rawKeyFor(const QString& password) {
    QMutexLocker lock(&g_keyMutex);
    auto it = g_keys.find(password);
    if (it != g_keys.end()) return it.value();
    // PBKDF2-HMAC-SHA256, 20000 rounds, 32 bytes: paid once per run, at start-up.
    const QByteArray key = pbkdf2Sha256(password.toUtf8(), QByteArrayLiteral("selezione-archivi-v1"), 20000, 32);
    ++g_derivations;
    const QByteArray pragma = "x'" + key.toHex().toUpper() + "'";
    g_keys.insert(password, pragma);
    return pragma;
}

QString passwordFrom(const QString& connect) {
    // ";pwd=secret" possibly among other ";name=value" parts; the value runs to the next ';'.
    const auto parts = connect.split(QLatin1Char(';'));
    for (const QString& p : parts) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0 && p.left(eq).trimmed().compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return {};
}

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// The error number of a failed write, by what the caller can tell the user about it.
int codiceScrittura(int rc) {
    switch (rc & 0xff) {
    case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_CANTOPEN: return ErrReadOnly;
    case SQLITE_BUSY: case SQLITE_LOCKED: return ErrLocked;
    case SQLITE_FULL: return ErrDiskFull;
    default: return ErrSql;
    }
}

// Half to even, as the platform's conversions to whole numbers do.
double roundHalfEven(double v) { return std::nearbyint(v); }

bool isTextType(FieldType t) { return t == FieldType::Text || t == FieldType::Memo; }

QDateTime parseDate(const QString& s) {
    const QString t = s.trimmed();
    for (const char* f : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy",
                          "dd-MM-yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd/MM/yy"}) {
        QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            if (QLatin1String(f) == QLatin1String("dd/MM/yy") && d.date().year() < 1930)
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

bool toNumber(const QVariant& v, double* out) {
    switch (v.metaType().id()) {
    case QMetaType::Bool: *out = v.toBool() ? -1.0 : 0.0; return true;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
    case QMetaType::SChar: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float:
        *out = v.toDouble();
        return std::isfinite(*out);
    case QMetaType::QString: case QMetaType::QByteArray: {
        bool ok = false;
        const QString s = v.toString().trimmed();
        double d = QLocale::c().toDouble(s, &ok);
        if (!ok) d = QLocale::system().toDouble(s, &ok);
        if (!ok || !std::isfinite(d)) return false;
        *out = d;
        return true;
    }
    default:
        return false;
    }
}

QVariant fromSqlite(sqlite3_stmt* st, int col, FieldType t) {
    const int kind = sqlite3_column_type(st, col);
    if (kind == SQLITE_NULL) return {};
    switch (t) {
    case FieldType::Text: case FieldType::Memo:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                 sqlite3_column_bytes(st, col));
    case FieldType::Binary:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
    case FieldType::Boolean:
        return sqlite3_column_double(st, col) != 0.0;
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long:
        if (kind == SQLITE_INTEGER) return static_cast<int>(sqlite3_column_int64(st, col));
        return static_cast<int>(roundHalfEven(sqlite3_column_double(st, col)));
    case FieldType::Single:
        return static_cast<float>(sqlite3_column_double(st, col));
    case FieldType::Double: case FieldType::Currency:
        return sqlite3_column_double(st, col);
    case FieldType::Date: {
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)));
        const QDateTime d = parseDate(s);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    }
    return {};
}

// Type of a query column that is not a table column: from the stored value.
FieldType typeOfValue(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: return FieldType::Long;
    case SQLITE_FLOAT: return FieldType::Double;
    case SQLITE_BLOB: return FieldType::Binary;
    default: return FieldType::Text;
    }
}

void bindValue(sqlite3* db, sqlite3_stmt* st, int i, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, i);
    } else {
        switch (v.metaType().id()) {
        case QMetaType::Bool: rc = sqlite3_bind_int(st, i, v.toBool() ? 1 : 0); break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
            rc = sqlite3_bind_int64(st, i, v.toLongLong());
            break;
        case QMetaType::Double: case QMetaType::Float: rc = sqlite3_bind_double(st, i, v.toDouble()); break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(st, i, v.toDateTime().toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QDate:
            rc = sqlite3_bind_text(st, i, v.toDate().toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
            break;
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK) throw DaoError(ErrSql, QStringLiteral("Cannot bind parameter %1: %2").arg(i).arg(sqliteMessage(db)));
}

// Three-way comparison of two stored values of one column, as the primary key orders them:
// Null first, text without regard to case.
int compareValues(const QVariant& a, const QVariant& b, FieldType t) {
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    if (isTextType(t)) return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    if (t == FieldType::Date) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (t == FieldType::Binary) {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    double x = 0, y = 0;
    toNumber(a, &x);
    toNumber(b, &y);
    return x < y ? -1 : (y < x ? 1 : 0);
}

// The same stored value: both Null, or the same type and value (text with regard to case).
bool stessoValore(const QVariant& a, const QVariant& b) {
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) return an && bn;
    return a.metaType() == b.metaType() && a == b;
}

}  // namespace

QString fieldTypeName(FieldType t) {
    for (const auto& n : kTypeNames)
        if (n.type == t) return QLatin1String(n.name);
    return QStringLiteral("TEXT");
}

bool parseFieldType(const QString& word, FieldType* out) {
    const QString w = word.trimmed().toUpper();
    for (const auto& n : kTypeNames)
        if (w == QLatin1String(n.name)) {
            *out = n.type;
            return true;
        }
    return false;
}

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int length) {
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), rounds, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw DaoError(-1, QStringLiteral("key derivation failed"));
    return out;
}

int keyDerivations() {
    QMutexLocker lock(&g_keyMutex);
    return g_derivations;
}

void forgetKeys() {
    {
        QMutexLocker lock(&g_keyMutex);
        g_keys.clear();
    }
    closeIdleConnections();
}

void preparaChiave(const QString& connect) { rawKeyFor(passwordFrom(connect)); }

void preparaCifratura() {
    // Page encryption (AES-256-CBC) and page authentication (HMAC-SHA1) of SQLCipher: the first
    // fetch of each loads the providers and builds the algorithm tables; later fetches are cheap.
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA1", nullptr));
}

QVariant coerce(FieldType t, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (isTextType(t)) {
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd-MM-yyyy"));
        QString s = v.toString();
        if (t == FieldType::Text && s.size() > 255) s.truncate(255);
        return s;
    }
    if (t == FieldType::Binary) return v.toByteArray();
    if (t == FieldType::Date) {
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
        if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        const QDateTime d = parseDate(v.toString());
        if (!d.isValid()) throw DaoError(ErrTypeMismatch, QStringLiteral("Data type conversion error: '%1' is not a date").arg(v.toString()));
        return d;
    }
    double d = 0;
    if (!toNumber(v, &d))
        throw DaoError(ErrTypeMismatch, QStringLiteral("Data type conversion error: '%1' is not a number").arg(v.toString()));
    switch (t) {
    case FieldType::Boolean: return d != 0.0;
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long: {
        const double r = roundHalfEven(d);
        const double lo = t == FieldType::Byte ? 0 : t == FieldType::Integer ? -32768.0 : -2147483648.0;
        const double hi = t == FieldType::Byte ? 255 : t == FieldType::Integer ? 32767.0 : 2147483647.0;
        if (r < lo || r > hi) throw DaoError(ErrOverflow, QStringLiteral("Overflow: %1").arg(d));
        return static_cast<int>(r);
    }
    case FieldType::Single:
        if (std::fabs(d) > std::numeric_limits<float>::max()) throw DaoError(ErrOverflow, QStringLiteral("Overflow: %1").arg(d));
        return static_cast<float>(d);
    default:
        return d;
    }
}

// =============================================================================================
namespace {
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

struct Connection {
    sqlite3* db = nullptr;
    QString path;
    bool handleOpen = true;
    std::shared_ptr<std::atomic<qint64>> writes;
    QString chiaveRiuso;  // absolute path and key: which opens may take it up again when idle

    // Statements of the table recordsets' reads, prepared once per connection: a Seek runs one.
    QHash<QString, sqlite3_stmt*> prepared;

    ~Connection() {
        for (sqlite3_stmt* st : std::as_const(prepared)) sqlite3_finalize(st);
        if (db) sqlite3_close(db);
    }

    // A kept statement with `params` bound; reset it (Reset below) when its rows are read.
    sqlite3_stmt* preparedFor(const QString& sql, const QVariantList& params) {
        sqlite3_stmt* st = prepared.value(sql);
        if (!st) {
            const QByteArray u = sql.toUtf8();
            if (sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK)
                throw DaoError(ErrSql, QStringLiteral("Syntax error or unknown name in statement: %1").arg(sqliteMessage(db)));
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

    // Ends the read of a kept statement, so it holds no lock on the file.
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() { sqlite3_reset(st); }
    };

    // Read transaction of the ReadTransaction guards: how many are alive, and whether the
    // transaction they began is still open (a write ends it).
    int letture = 0;
    bool inLettura = false;

    void fineLettura() {
        if (!inLettura) return;
        inLettura = false;
        // A read-only transaction: if COMMIT cannot end it, ROLLBACK loses nothing.
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && !sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // A number that changes whenever any connection of this process has written to the file.
    qint64 version() const { return writes->load(); }
    void wrote() { ++*writes; }

    // A prepared statement that is finalized when it leaves scope.
    struct Stmt {
        sqlite3_stmt* st = nullptr;
        ~Stmt() { if (st) sqlite3_finalize(st); }
    };

    void prepare(const QString& sql, Stmt& s, const QVariantList& params = {}) {
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db, u.constData(), int(u.size()), &s.st, nullptr) != SQLITE_OK)
            throw DaoError(ErrSql, QStringLiteral("Syntax error or unknown name in statement: %1").arg(sqliteMessage(db)));
        if (sqlite3_bind_parameter_count(s.st) != params.size())
            throw DaoError(ErrSql, QStringLiteral("Statement expects %1 parameters, %2 given")
                                       .arg(sqlite3_bind_parameter_count(s.st)).arg(params.size()));
        for (int i = 0; i < params.size(); ++i) bindValue(db, s.st, i + 1, params[i]);
    }

    int run(const QString& sql, const QVariantList& params = {}) {
        fineLettura();
        Stmt s;
        prepare(sql, s, params);
        const int rc = sqlite3_step(s.st);
        wrote();  // also BEGIN/COMMIT/ROLLBACK: what others may read changes then
        if (rc == SQLITE_CONSTRAINT)
            throw DaoError(ErrDuplicateKey, QStringLiteral("The changes were not successful because they would create duplicate values or break a rule: %1").arg(sqliteMessage(db)));
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw DaoError(codiceScrittura(rc), QStringLiteral("Statement failed: %1").arg(sqliteMessage(db)));
        return sqlite3_changes(db);
    }

    struct ColumnInfo {
        QString name;
        FieldType type;
        int pk;  // position in the primary key from 1, 0 when not part of it
    };

    QString tableName(const QString& wanted) {
        Stmt s;
        prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"), s, {wanted});
        if (sqlite3_step(s.st) != SQLITE_ROW) return {};
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
    }

    // Name and columns of a table, kept until this program next writes the file (a table created
    // or altered since is read again).
    struct Schema {
        QString real;  // empty: no such table
        std::vector<ColumnInfo> cols;
        int righe = -1;  // rows counted once (-1: not yet): how a recordset chooses to read it whole
    };
    QHash<QString, Schema> schemas;
    qint64 schemaVersion = -1;

    Schema& schema(const QString& wanted) {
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

    std::vector<ColumnInfo> columns(const QString& table) {
        Stmt s;
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), s);
        std::vector<ColumnInfo> cols;
        while (sqlite3_step(s.st) == SQLITE_ROW) {
            ColumnInfo c;
            c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)));
            const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 2)));
            if (!parseFieldType(decl.section(QLatin1Char('('), 0, 0), &c.type)) c.type = FieldType::Text;
            c.pk = sqlite3_column_int(s.st, 5);
            cols.push_back(c);
        }
        return cols;
    }
};

namespace {
QString quoteIdent(const QString& n) {
    QString q = n;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
}  // namespace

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

// Once, before SQLite starts: no memory statistics, which take one process-wide lock at every
// allocation and freeing of every connection (the archives open on several threads together).
void avviaSqlite() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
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
    sqlite3_busy_timeout(c->db, 5000);
    // The first read proves the key: a wrong password or a damaged file fails here.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(c->db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    sqlite3_finalize(st);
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
        if (rc != SQLITE_DONE) throw DaoError(codiceScrittura(rc), QStringLiteral("Statement failed: %1").arg(sqliteMessage(c->db)));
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
    Connection::Stmt s;
    conn()->prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"), s);
    QStringList out;
    while (sqlite3_step(s.st) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
    return out;
}

// =============================================================================================
struct Recordset::Impl {
    struct Row {
        qint64 rowid = -1;
        std::vector<QVariant> v;
    };
    enum class Edit { None, Edit, AddNew };

    std::shared_ptr<Connection> conn;
    bool open = true;
    bool isTable = false;
    QString table;          // table written to by AddNew/Edit/Delete; empty for read-only queries
    QString indexName;
    std::vector<QString> names;
    std::vector<FieldType> types;
    std::vector<int> keyCols;  // primary-key columns in key order
    std::vector<Row> rows;     // the whole table or query; a window of it when !whole
    int pos = -1;              // current row, -1 before the first, rows.size() after the last
    bool current = false;      // a current record exists
    bool noMatch = false;
    bool afterDelete = false;  // the current record was deleted: the next move starts from pos
    qint64 version = 0;
    Edit editMode = Edit::None;
    Row buffer;
    std::vector<bool> touched;
    QString sql;
    QVariantList params;
    bool hasRowidColumn = false;  // query rewritten to carry rowid in column 0

    // A table recordset whose key the database orders as the recordset does reads its rows as the
    // caller reaches them, through the primary key's index: `rows` is then a window of rows
    // consecutive in key order (a Seek reads a few rows, a walk reads on in growing steps). It
    // reads the whole table, in key order, when a caller moves back, to the last row, or writes,
    // and when a walk goes past kFinestraMassima rows.
    enum class Attesa { No, Apertura, Primo };  // first row due, as after opening / moveFirst
    bool whole = true;
    Attesa attesa = Attesa::No;
    bool winStart = false;  // the window starts at the table's first row
    bool winEnd = false;    // no row follows the window (pos == rows.size() is then EOF)
    static constexpr int kPrimaFinestra = 8;
    static constexpr int kFinestraMassima = 256;
    // A recordset kept open and sought over and over (a catalogue table of a form) reads the whole
    // table once it has sought more than an eighth of its rows (at least kSeekPrimaDelTutto times):
    // from then on a Seek costs a binary search in memory.
    static constexpr int kSeekPrimaDelTutto = 16;
    int seekLetti = 0;
    int righeTabella = -1;

    bool meglioTutta() {
        if (++seekLetti <= kSeekPrimaDelTutto) return false;
        if (righeTabella < 0) {
            // Counted once per connection until this program writes the file: a recordset opened
            // for every run would count the table at every run.
            int& contate = conn->schema(table).righe;
            if (contate < 0) {
                Connection::Stmt s;
                conn->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdent(table)), s);
                contate = sqlite3_step(s.st) == SQLITE_ROW ? sqlite3_column_int(s.st, 0) : 0;
            }
            righeTabella = contate;
        }
        return seekLetti > righeTabella / 8;
    }

    void checkOpen() const {
        if (!open) throw DaoError(ErrNotOpen, QStringLiteral("Object invalid or no longer set (recordset closed)."));
    }

    int lessKey(const Row& a, const Row& b) const {
        for (int k : keyCols) {
            const int c = compareValues(a.v[k], b.v[k], types[k]);
            if (c) return c;
        }
        return a.rowid < b.rowid ? -1 : (a.rowid > b.rowid ? 1 : 0);
    }

    // Column names, types and key of the table, from the connection's kept schema.
    void loadSchema() {
        const auto& cols = conn->schema(table).cols;
        names.clear();
        types.clear();
        keyCols.clear();
        std::vector<std::pair<int, int>> pk;
        for (int i = 0; i < int(cols.size()); ++i) {
            names.push_back(cols[i].name);
            types.push_back(cols[i].type);
            if (cols[i].pk) pk.emplace_back(cols[i].pk, i);
        }
        std::sort(pk.begin(), pk.end());
        for (auto& p : pk) keyCols.push_back(p.second);
    }

    // Whether SQLite orders the key as compareValues does: text without regard to case (NOCASE,
    // the same for ASCII text) and numbers by value. Other key types are read whole.
    bool keyOrderedBySql() const {
        if (keyCols.empty()) return false;
        for (int k : keyCols) {
            switch (types[k]) {
            case FieldType::Text: case FieldType::Memo: case FieldType::Byte: case FieldType::Integer:
            case FieldType::Long: case FieldType::Double: case FieldType::Currency: break;
            default: return false;
            }
        }
        return true;
    }

    static bool ascii(const QString& t) {
        for (const QChar c : t)
            if (c.unicode() >= 0x80) return false;
        return true;
    }

    // A key value SQLite compares as compareValues does (NOCASE folds ASCII letters only).
    bool sqlKeyValue(int k, const QVariant& v) const {
        if (!v.isValid() || v.isNull()) return false;
        return !isTextType(types[k]) || ascii(v.toString());
    }

    bool windowComparable(const std::vector<Row>& w) const {
        for (const Row& r : w)
            for (int k : keyCols)
                if (!sqlKeyValue(k, r.v[k])) return false;
        return true;
    }

    QString keyColumn(int k) const {
        return quoteIdent(names[k]) + (isTextType(types[k]) ? QStringLiteral(" COLLATE NOCASE") : QString());
    }

    QString keyOrder(bool desc) const {
        QStringList parts;
        for (int k : keyCols) parts << keyColumn(k) + (desc ? QStringLiteral(" DESC") : QString());
        parts << (desc ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
        return parts.join(QLatin1Char(','));
    }

    Row readRow(sqlite3_stmt* st) const {
        Row r;
        r.rowid = sqlite3_column_int64(st, 0);
        r.v.reserve(names.size());
        for (int i = 0; i < int(names.size()); ++i) r.v.push_back(fromSqlite(st, i + 1, types[i]));
        return r;
    }

    // Rows of the table in key order (descending with `desc`), filtered by `where`; limit < 0: all.
    std::vector<Row> fetch(const QString& where, const QVariantList& params, bool desc, int limit) const {
        QString q = QStringLiteral("SELECT rowid, * FROM %1").arg(quoteIdent(table));
        if (!where.isEmpty()) q += QStringLiteral(" WHERE ") + where;
        q += QStringLiteral(" ORDER BY ") + keyOrder(desc);
        if (limit >= 0) q += QStringLiteral(" LIMIT %1").arg(limit);
        sqlite3_stmt* st = conn->preparedFor(q, params);
        Connection::Reset fine{st};
        std::vector<Row> out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.push_back(readRow(st));
        if (rc != SQLITE_DONE) throw DaoError(ErrSql, QStringLiteral("Reading table %1 failed: %2").arg(table, sqliteMessage(conn->db)));
        return out;
    }

    // "(k1, k2, ...) op (?, ?, ...)" over the first `n` key columns, with the rowid after them.
    QString keyCondition(int n, bool withRowid, const QString& op) const {
        QStringList cols, marks;
        for (int i = 0; i < n; ++i) {
            cols << keyColumn(keyCols[i]);
            marks << QStringLiteral("?");
        }
        if (withRowid) {
            cols << QStringLiteral("rowid");
            marks << QStringLiteral("?");
        }
        if (cols.size() == 1) return cols[0] + QLatin1Char(' ') + op + QStringLiteral(" ?");
        return QLatin1Char('(') + cols.join(QLatin1Char(',')) + QStringLiteral(") ") + op + QStringLiteral(" (") +
               marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    void loadTable() {
        version = conn->version();
        rows = fetch({}, {}, false, -1);
        // The index gives the key order; a text key outside ASCII may fold otherwise.
        auto less = [this](const Row& a, const Row& b) { return lessKey(a, b) < 0; };
        if (!std::is_sorted(rows.begin(), rows.end(), less)) std::stable_sort(rows.begin(), rows.end(), less);
        whole = true;
        attesa = Attesa::No;
    }

    // The whole table read, the position kept: the same row, EOF, or the first row due.
    void ensureWhole() {
        if (whole) return;
        const Attesa a = attesa;
        const bool inWindow = a == Attesa::No && pos >= 0 && pos < int(rows.size());
        const qint64 rowid = inWindow ? rows[pos].rowid : -1;
        const bool wasCurrent = current;
        loadTable();
        if (a != Attesa::No) {
            moveTo(rows.empty() ? (a == Attesa::Apertura ? -1 : 0) : 0);
            if (rows.empty() && a == Attesa::Primo) pos = 0;
            return;
        }
        if (inWindow) {
            auto it = std::find_if(rows.begin(), rows.end(), [rowid](const Row& r) { return r.rowid == rowid; });
            if (it != rows.end()) {
                pos = int(it - rows.begin());
                current = wasCurrent;
                return;
            }
        }
        pos = int(rows.size());
        current = false;
    }

    // The first row, when it is due.
    void resolve() {
        if (whole || attesa == Attesa::No) return;
        const Attesa a = attesa;
        const int limit = 2 * kPrimaFinestra;
        auto w = fetch({}, {}, false, limit);
        attesa = Attesa::No;
        version = conn->version();
        const bool end = int(w.size()) < limit;
        if (!windowComparable(w)) {
            attesa = a;
            ensureWhole();
            return;
        }
        rows = std::move(w);
        winStart = true;
        winEnd = end;
        afterDelete = false;
        moveTo(rows.empty() ? (a == Attesa::Apertura ? -1 : 0) : 0);
        if (rows.empty() && a == Attesa::Primo) pos = 0;
    }

    // The window grown by the rows after its last; false when the whole table was read instead.
    bool extend() {
        const Row& last = rows.back();
        QVariantList p;
        for (int k : keyCols) p << last.v[k];
        p << last.rowid;
        if (int(rows.size()) >= kFinestraMassima || !windowComparable({last})) {
            ensureWhole();
            return false;
        }
        const int limit = std::max(2 * kPrimaFinestra, 3 * int(rows.size()));
        auto w = fetch(keyCondition(int(keyCols.size()), true, QStringLiteral(">")), p, false, limit);
        if (!windowComparable(w)) {
            ensureWhole();
            return false;
        }
        winEnd = int(w.size()) < limit;
        for (auto& r : w) rows.push_back(std::move(r));
        return true;
    }

    // Seek through the index; false when the whole table must answer (a key or a row found that
    // SQLite would compare otherwise).
    bool seekKeyed(const QString& op, const std::vector<QVariant>& key) {
        QVariantList p;
        for (int i = 0; i < int(key.size()); ++i) {
            if (!sqlKeyValue(keyCols[i], key[i])) return false;
            p << key[i];
        }
        const bool desc = op == QLatin1String("<=") || op == QLatin1String("<");
        const QString sqlOp = op == QLatin1String("=") ? QStringLiteral(">=") : op;
        // A Seek "=" on the whole key finds one row (a price, a model): that row only; a walk
        // from it reads on as from any window.
        const bool unaRiga = desc || (op == QLatin1String("=") && key.size() == keyCols.size());
        const int limit = unaRiga ? 1 : kPrimaFinestra;
        auto w = fetch(keyCondition(int(key.size()), false, sqlOp), p, desc, limit);
        if (!windowComparable(w)) return false;
        bool found = !w.empty();
        if (found && op == QLatin1String("=")) {
            for (int i = 0; i < int(key.size()) && found; ++i)
                found = compareValues(w[0].v[keyCols[i]], key[i], types[keyCols[i]]) == 0;
        }
        version = conn->version();
        attesa = Attesa::No;
        afterDelete = false;
        winStart = false;
        noMatch = !found;
        if (!found) {
            rows.clear();
            winEnd = true;
            moveTo(0);
            return true;
        }
        winEnd = !desc && int(w.size()) < limit;
        rows = std::move(w);
        moveTo(0);
        return true;
    }

    // Writes since the window was read (of this program, or requery): the current row read again.
    void refetchWindow() {
        version = conn->version();
        if (attesa != Attesa::No) return;
        if (pos >= 0 && pos < int(rows.size())) {
            auto w = fetch(QStringLiteral("rowid = ?"), {rows[pos].rowid}, false, 1);
            if (w.empty() || !windowComparable(w)) {
                ensureWhole();
                return;
            }
            rows = std::move(w);
            pos = 0;
            winStart = false;
            winEnd = false;
        } else {
            rows.clear();
            pos = 0;
            winEnd = true;
        }
    }

    bool tableEmpty() const {
        Connection::Stmt s;
        conn->prepare(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quoteIdent(table)), s);
        return sqlite3_step(s.st) != SQLITE_ROW;
    }

    void loadQuery() {
        Connection::Stmt s;
        conn->prepare(sql, s, params);
        const int n = sqlite3_column_count(s.st);
        const int first = hasRowidColumn ? 1 : 0;
        names.clear();
        types.clear();
        std::vector<Connection::ColumnInfo> tableCols;
        if (!table.isEmpty()) tableCols = conn->columns(table);
        bool typesKnown = false;
        rows.clear();
        int rc;
        while ((rc = sqlite3_step(s.st)) == SQLITE_ROW || !typesKnown) {
            if (!typesKnown) {
                for (int i = first; i < n; ++i) {
                    names.push_back(QString::fromUtf8(sqlite3_column_name(s.st, i)));
                    FieldType t = FieldType::Text;
                    const char* decl = sqlite3_column_decltype(s.st, i);
                    if (decl) {
                        if (!parseFieldType(QString::fromUtf8(decl).section(QLatin1Char('('), 0, 0), &t)) t = FieldType::Text;
                    } else if (rc == SQLITE_ROW) {
                        t = typeOfValue(s.st, i);
                    }
                    types.push_back(t);
                }
                typesKnown = true;
                if (rc != SQLITE_ROW) break;
            }
            Row r;
            r.rowid = hasRowidColumn ? sqlite3_column_int64(s.st, 0) : -1;
            for (int i = first; i < n; ++i) r.v.push_back(fromSqlite(s.st, i, types[i - first]));
            rows.push_back(std::move(r));
        }
        if (rc != SQLITE_DONE) throw DaoError(ErrSql, QStringLiteral("Query failed: %1").arg(sqliteMessage(conn->db)));
    }

    void reload() {
        if (!whole) {
            refetchWindow();
            return;
        }
        const qint64 rowid = current && pos >= 0 && pos < int(rows.size()) ? rows[pos].rowid : -1;
        if (isTable) loadTable(); else loadQuery();
        if (rowid >= 0) {
            auto it = std::find_if(rows.begin(), rows.end(), [rowid](const Row& r) { return r.rowid == rowid; });
            if (it != rows.end()) pos = int(it - rows.begin());
            else current = false;
        } else if (pos > int(rows.size())) {
            pos = int(rows.size());
        }
    }

    // Table recordsets follow writes made by any connection.
    void refresh() {
        if (isTable && editMode == Edit::None && conn->version() != version) reload();
    }

    void requireCurrent() const {
        if (!current || pos < 0 || pos >= int(rows.size()))
            throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
    }

    int field(const QString& name) const {
        for (int i = 0; i < int(names.size()); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    int fieldOrThrow(const QString& name) const {
        const int i = field(name);
        if (i < 0) throw DaoError(ErrItemNotFound, QStringLiteral("Item not found in this collection: field '%1'.").arg(name));
        return i;
    }

    void moveTo(int p) {
        afterDelete = false;
        pos = p;
        current = p >= 0 && p < int(rows.size());
    }
};

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Database::openTable(const QString& table) const {
    const auto& c = conn();
    const QString real = c->schema(table).real;
    if (real.isEmpty()) throw DaoError(ErrNoSuchTable, QStringLiteral("The table '%1' does not exist in '%2'.").arg(table, c->path));
    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = c;
    impl->isTable = true;
    impl->table = real;
    impl->loadSchema();
    if (impl->keyOrderedBySql()) {
        // Rows are read as the caller reaches them.
        impl->whole = false;
        impl->attesa = Recordset::Impl::Attesa::Apertura;
        impl->version = c->version();
        return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
    }
    impl->loadTable();
    auto rs = std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
    rs->d->moveTo(rs->d->rows.empty() ? -1 : 0);
    return rs;
}

std::unique_ptr<Recordset> Database::openTable(const QString& table, const Recordset& letto) const {
    const auto& c = conn();
    const Recordset::Impl& o = *letto.d;
    const bool stessoStato = o.open && o.isTable && o.whole && o.editMode == Recordset::Impl::Edit::None && o.conn &&
                             o.conn->writes == c->writes && o.version == c->version() &&
                             o.table == c->schema(table).real;
    if (!stessoStato) return openTable(table);
    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = c;
    impl->isTable = true;
    impl->table = o.table;
    impl->names = o.names;
    impl->types = o.types;
    impl->keyCols = o.keyCols;
    impl->rows = o.rows;
    impl->version = o.version;
    auto rs = std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
    rs->d->moveTo(rs->d->rows.empty() ? -1 : 0);
    return rs;
}

std::unique_ptr<Recordset> Database::openQuery(const QString& sql, const QVariantList& params) const {
    const auto& c = conn();
    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = c;
    impl->params = params;
    impl->sql = sql;
    // "select * from T ..." on one table can be edited: carry the rowid along.
    static const QRegularExpression single(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+\[?([A-Za-z_][A-Za-z0-9_]*)\]?(\s+(where|order)\b.*|\s*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = single.match(sql);
    if (m.hasMatch()) {
        const QString real = c->tableName(m.captured(1));
        if (!real.isEmpty()) {
            impl->table = real;
            impl->hasRowidColumn = true;
            impl->sql = QStringLiteral("SELECT rowid, * FROM %1%2").arg(quoteIdent(real), m.captured(2));
        }
    }
    impl->loadQuery();
    auto rs = std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
    rs->d->moveTo(rs->d->rows.empty() ? -1 : 0);
    return rs;
}

struct QueryReader::Impl {
    std::shared_ptr<Connection> conn;
    Connection::Stmt s;
    bool fine = false;
};

QueryReader::QueryReader(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
QueryReader::~QueryReader() = default;

std::unique_ptr<QueryReader> Database::readQuery(const QString& sql, const QVariantList& params) const {
    auto impl = std::make_unique<QueryReader::Impl>();
    impl->conn = conn();
    impl->conn->prepare(sql, impl->s, params);
    return std::unique_ptr<QueryReader>(new QueryReader(std::move(impl)));
}

bool QueryReader::next() {
    if (d->fine) return false;
    const int rc = sqlite3_step(d->s.st);
    if (rc == SQLITE_ROW) return true;
    d->fine = true;
    if (rc != SQLITE_DONE) throw DaoError(ErrSql, QStringLiteral("Query failed: %1").arg(sqliteMessage(d->conn->db)));
    return false;
}

bool QueryReader::isNull(int column) const { return sqlite3_column_type(d->s.st, column) == SQLITE_NULL; }

qint64 QueryReader::integer(int column) const {
    switch (sqlite3_column_type(d->s.st, column)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_column_int64(d->s.st, column);
    default: return qint64(roundHalfEven(sqlite3_column_double(d->s.st, column)));
    }
}

QByteArrayView QueryReader::utf8(int column) const {
    const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(d->s.st, column));
    return testo ? QByteArrayView(testo, sqlite3_column_bytes(d->s.st, column)) : QByteArrayView();
}

QVariant QueryReader::value(int column) const {
    sqlite3_stmt* st = d->s.st;
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(st, column));
    case SQLITE_FLOAT: return sqlite3_column_double(st, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, column)), sqlite3_column_bytes(st, column));
    default: return QString::fromUtf8(utf8(column));
    }
}

void Recordset::setIndex(const QString& name) {
    d->checkOpen();
    if (!d->isTable || name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) != 0)
        throw DaoError(ErrItemNotFound, QStringLiteral("'%1' isn't an index in this table.").arg(name));
    d->indexName = name;
}

QString Recordset::index() const { return d->indexName; }

void Recordset::seek(const QString& comparison, const QVariantList& keys) {
    d->checkOpen();
    if (!d->isTable || d->indexName.isEmpty())
        throw DaoError(ErrItemNotFound, QStringLiteral("Operation is not supported for this type of object (Seek without an index)."));
    if (keys.isEmpty() || keys.size() > int(d->keyCols.size()))
        throw DaoError(ErrSql, QStringLiteral("Seek with %1 key values on an index of %2 fields.").arg(keys.size()).arg(d->keyCols.size()));
    const QString op = comparison.trimmed();
    if (op != QLatin1String("=") && op != QLatin1String(">=") && op != QLatin1String(">") && op != QLatin1String("<=") &&
        op != QLatin1String("<"))
        throw DaoError(ErrSql, QStringLiteral("Invalid Seek comparison '%1'.").arg(comparison));
    if (d->whole) d->refresh();
    std::vector<QVariant> key;
    for (int i = 0; i < keys.size(); ++i) {
        const FieldType t = d->types[d->keyCols[i]];
        try {
            key.push_back(coerce(t, keys[i]));
        } catch (const DaoError&) {
            // A key of the wrong kind matches nothing.
            throw DaoError(ErrTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."));
        }
    }
    if (!d->whole) {
        if (!d->meglioTutta() && d->seekKeyed(op, key)) return;
        d->ensureWhole();
    }
    auto cmp = [&](const Impl::Row& r) {
        for (int i = 0; i < int(key.size()); ++i) {
            const int k = d->keyCols[i];
            const int c = compareValues(r.v[k], key[i], d->types[k]);
            if (c) return c;
        }
        return 0;
    };
    auto& rows = d->rows;
    const auto lb = std::partition_point(rows.begin(), rows.end(), [&](const Impl::Row& r) { return cmp(r) < 0; });
    const auto ub = std::partition_point(lb, rows.end(), [&](const Impl::Row& r) { return cmp(r) <= 0; });
    auto found = rows.end();
    if (op == QLatin1String("=")) {
        if (lb != rows.end() && cmp(*lb) == 0) found = lb;
    } else if (op == QLatin1String(">=")) {
        found = lb;
    } else if (op == QLatin1String(">")) {
        found = ub;
    } else if (op == QLatin1String("<=")) {
        if (ub != rows.begin()) found = ub - 1;
    } else if (op == QLatin1String("<")) {
        if (lb != rows.begin()) found = lb - 1;
    } else {
        throw DaoError(ErrSql, QStringLiteral("Invalid Seek comparison '%1'.").arg(comparison));
    }
    d->noMatch = found == rows.end();
    if (d->noMatch) {
        d->moveTo(int(rows.size()));
        d->current = false;
    } else {
        d->moveTo(int(found - rows.begin()));
    }
}

bool Recordset::noMatch() const { return d->noMatch; }

void Recordset::moveFirst() {
    d->checkOpen();
    if (!d->whole) {
        if (d->editMode == Impl::Edit::None && d->conn->version() != d->version) d->refetchWindow();
        if (d->winStart && !d->rows.empty()) {
            d->moveTo(0);
        } else {
            d->attesa = Impl::Attesa::Primo;
            d->afterDelete = false;
        }
        return;
    }
    d->refresh();
    d->moveTo(d->rows.empty() ? -1 : 0);
    if (d->rows.empty()) d->pos = 0;  // BOF and EOF together on an empty set
}

void Recordset::moveLast() {
    d->checkOpen();
    d->refresh();
    d->ensureWhole();
    d->moveTo(int(d->rows.size()) - 1);
    if (d->rows.empty()) d->pos = 0;
}

void Recordset::moveNext() {
    d->checkOpen();
    d->resolve();
    if (!d->whole) {
        if (d->pos >= int(d->rows.size())) throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
        if (d->pos + 1 < int(d->rows.size()) || d->winEnd) {
            d->moveTo(d->pos + 1);
            return;
        }
        if (d->extend()) {
            d->moveTo(std::min(d->pos + 1, int(d->rows.size())));
            return;
        }
    }
    if (d->pos >= int(d->rows.size())) throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
    const int next = d->afterDelete ? d->pos : d->pos + 1;
    d->moveTo(std::min(next, int(d->rows.size())));
}

void Recordset::movePrevious() {
    d->checkOpen();
    d->ensureWhole();
    if (d->pos < 0) throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
    d->moveTo(d->pos - 1);
}

bool Recordset::eof() const {
    d->checkOpen();
    d->resolve();
    return d->rows.empty() || d->pos >= int(d->rows.size());
}

bool Recordset::bof() const {
    d->checkOpen();
    d->resolve();
    if (!d->whole) return d->pos < 0 || (d->rows.empty() && (d->winStart || d->tableEmpty()));
    return d->rows.empty() || d->pos < 0;
}

bool Recordset::hasCurrent() const {
    if (d->open) d->resolve();
    return d->open && d->current && !d->afterDelete;
}

int Recordset::recordCount() const {
    d->checkOpen();
    if (!d->whole) {
        Connection::Stmt s;
        d->conn->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdent(d->table)), s);
        if (sqlite3_step(s.st) != SQLITE_ROW)
            throw DaoError(ErrSql, QStringLiteral("Reading table %1 failed: %2").arg(d->table, sqliteMessage(d->conn->db)));
        return sqlite3_column_int(s.st, 0);
    }
    d->refresh();
    return int(d->rows.size());
}

int Recordset::fieldCount() const { d->checkOpen(); return int(d->names.size()); }

QString Recordset::fieldName(int i) const {
    d->checkOpen();
    if (i < 0 || i >= int(d->names.size())) throw DaoError(ErrItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(i));
    return d->names[i];
}

FieldType Recordset::fieldType(int i) const {
    fieldName(i);
    return d->types[i];
}

FieldType Recordset::fieldType(const QString& name) const { return d->types[d->fieldOrThrow(name)]; }
int Recordset::fieldIndex(const QString& name) const { d->checkOpen(); return d->field(name); }
QVariant Recordset::value(const QString& name) const { d->checkOpen(); return value(d->fieldOrThrow(name)); }

QVariant Recordset::value(int i) const {
    fieldName(i);
    if (d->editMode != Impl::Edit::None) return d->buffer.v[i];
    d->refresh();
    d->resolve();
    if (d->afterDelete) throw DaoError(ErrNoCurrentRecord, QStringLiteral("Record is deleted."));
    d->requireCurrent();
    return d->rows[d->pos].v[i];
}

void Recordset::setValue(const QString& name, const QVariant& v) { d->checkOpen(); setValue(d->fieldOrThrow(name), v); }

void Recordset::setValue(int i, const QVariant& v) {
    fieldName(i);
    if (d->editMode == Impl::Edit::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    d->buffer.v[i] = coerce(d->types[i], v);
    d->touched[i] = true;
}

void Recordset::addNew() {
    d->checkOpen();
    if (d->table.isEmpty()) throw DaoError(ErrSql, QStringLiteral("Operation is not updatable on this query."));
    d->refresh();
    d->ensureWhole();
    d->editMode = Impl::Edit::AddNew;
    d->buffer = Impl::Row{};
    d->buffer.v.assign(d->names.size(), QVariant());
    d->touched.assign(d->names.size(), false);
}

void Recordset::edit() {
    d->checkOpen();
    if (d->table.isEmpty()) throw DaoError(ErrSql, QStringLiteral("Operation is not updatable on this query."));
    d->refresh();
    d->ensureWhole();
    d->requireCurrent();
    if (d->afterDelete) throw DaoError(ErrNoCurrentRecord, QStringLiteral("Record is deleted."));
    d->editMode = Impl::Edit::Edit;
    d->buffer = d->rows[d->pos];
    d->touched.assign(d->names.size(), false);
}

bool Recordset::editing() const { return d->editMode != Impl::Edit::None; }

void Recordset::cancelUpdate() {
    d->checkOpen();
    if (d->editMode == Impl::Edit::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    d->editMode = Impl::Edit::None;
}

void Recordset::update() {
    d->checkOpen();
    if (d->editMode == Impl::Edit::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList cols;
    QVariantList vals;
    for (int i = 0; i < int(d->names.size()); ++i)
        if (d->touched[i]) {
            cols << quoteIdent(d->names[i]);
            vals << d->buffer.v[i];
        }
    const auto mode = d->editMode;
    if (mode == Impl::Edit::AddNew) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(d->table));
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(d->table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        d->conn->run(sql, vals);  // on failure the record stays in AddNew, as with the platform
        const qint64 rowid = sqlite3_last_insert_rowid(d->conn->db);
        d->editMode = Impl::Edit::None;
        if (d->isTable) {
            // Insert in key order; the record current before AddNew stays current.
            Impl::Row r;
            r.rowid = rowid;
            r.v = d->buffer.v;
            const qint64 cur = d->current ? d->rows[d->pos].rowid : -1;
            auto at = std::upper_bound(d->rows.begin(), d->rows.end(), r, [this](const Impl::Row& a, const Impl::Row& b) { return d->lessKey(a, b) < 0; });
            d->rows.insert(at, std::move(r));
            if (cur >= 0) {
                for (int i = 0; i < int(d->rows.size()); ++i)
                    if (d->rows[i].rowid == cur) d->pos = i;
            } else if (d->pos >= int(d->rows.size()) - 1) {
                d->pos = int(d->rows.size());
            }
            d->version = d->conn->version();
        } else {
            Impl::Row r;
            r.rowid = rowid;
            r.v = d->buffer.v;
            d->rows.push_back(std::move(r));
        }
    } else {
        if (!cols.isEmpty() && d->isTable) {
            // Only what differs from the row as the file holds it now is written: a record saved
            // again as it stands (a form's last inputs at every click) costs a read, not a write
            // and its disk syncs.
            const auto ora = d->fetch(QStringLiteral("rowid = ?"), {d->buffer.rowid}, false, 1);
            if (ora.size() == 1) {
                cols.clear();
                vals.clear();
                for (int i = 0; i < int(d->names.size()); ++i)
                    if (d->touched[i] && !stessoValore(ora[0].v[i], d->buffer.v[i])) {
                        cols << quoteIdent(d->names[i]);
                        vals << d->buffer.v[i];
                    }
            }
        }
        if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString& c : cols) sets << c + QStringLiteral("=?");
            vals << d->buffer.rowid;
            d->conn->run(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoteIdent(d->table), sets.join(QLatin1Char(','))), vals);
        }
        d->editMode = Impl::Edit::None;
        d->rows[d->pos] = d->buffer;
        if (d->isTable) {
            const qint64 cur = d->buffer.rowid;
            std::stable_sort(d->rows.begin(), d->rows.end(), [this](const Impl::Row& a, const Impl::Row& b) { return d->lessKey(a, b) < 0; });
            for (int i = 0; i < int(d->rows.size()); ++i)
                if (d->rows[i].rowid == cur) d->pos = i;
            d->version = d->conn->version();
        }
    }
}

void Recordset::remove() {
    d->checkOpen();
    if (d->table.isEmpty()) throw DaoError(ErrSql, QStringLiteral("Operation is not updatable on this query."));
    d->refresh();
    d->ensureWhole();
    d->requireCurrent();
    if (d->afterDelete) throw DaoError(ErrNoCurrentRecord, QStringLiteral("Record is deleted."));
    d->conn->run(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoteIdent(d->table)), {d->rows[d->pos].rowid});
    d->rows.erase(d->rows.begin() + d->pos);
    d->afterDelete = true;
    d->current = false;
    if (d->isTable) d->version = d->conn->version();
}

void Recordset::requery() {
    d->checkOpen();
    if (d->editMode != Impl::Edit::None) throw DaoError(ErrSql, QStringLiteral("Requery while a record is being edited."));
    d->reload();
    d->version = d->conn->version();
}

void Recordset::close() {
    d->checkOpen();
    d->open = false;
    d->rows.clear();
    d->conn.reset();
}

bool Recordset::isOpen() const { return d->open; }

}  // namespace dao
