#pragma once
// A small DAO-like layer over SQLCipher-encrypted SQLite files.
//
// Every archive of the program is an SQLite file keyed by the password of its connect string
// (";pwd=..."). The layer offers what the windows and the rating code expect of an Access
// database: table recordsets walked in primary-key order with Seek, query recordsets, AddNew/
// Edit/Update/Delete, Execute, fields by name (without regard to case) or position, Null, and
// field types. Values always travel as bound parameters: no text from a user or a record is ever
// spliced into SQL by this layer.
//
// Table and query recordsets hold their rows in memory. A table recordset notices writes made
// through any connection to the same file and reloads itself before the next navigation, so a
// record kept open for the whole run always shows the stored values.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace dao {

/** Column types as the catalogue and offer tables declare them. */
enum class FieldType {
    Boolean,  // yes/no, read as bool
    Byte,     // 8-bit unsigned
    Integer,  // 16-bit signed
    Long,     // 32-bit signed
    Single,   // 32-bit float
    Double,
    Currency,
    Date,     // QDateTime
    Text,     // up to 255 characters
    Memo,     // long text
    Binary,   // QByteArray (pictures, drawings)
};

/** The declared-type word of a column in the archives' schemas ("TEXT", "LONG", ...). */
QString fieldTypeName(FieldType t);
/** Parses a declared type word; returns false when the word names no type. */
bool parseFieldType(const QString& word, FieldType* out);

/** Error numbers follow the Jet numbers where callers test them. */
enum ErrorCode {
    ErrNoCurrentRecord = 3021,
    ErrItemNotFound = 3265,      // no field or table of that name
    ErrNotOpen = 3420,           // object already closed / never opened
    ErrUpdateWithoutEdit = 3020,
    ErrTypeMismatch = 13,
    ErrOverflow = 6,
    ErrFileNotFound = 3024,
    ErrNotADatabase = 3343,      // wrong password or damaged file (at the opening: the two look alike)
    ErrDamaged = 3049,           // a damaged page met after the file opened with its password
    ErrSql = 3000,
    ErrDuplicateKey = 3022,
    ErrReadOnly = 3051,          // the file (or its folder) cannot be written
    ErrLocked = 3260,            // in use: another program holds the file, or its folder takes no file locks
    ErrDiskFull = 3026,
};

class DaoError : public std::runtime_error {
public:
    DaoError(int code, const QString& message, const QString& file = {});
    int code() const { return m_code; }
    QString message() const { return m_message; }
    /** The archive concerned, when the error is about a whole file (missing, damaged, in use). */
    QString file() const { return m_file; }

private:
    int m_code;
    QString m_message;
    QString m_file;
};

struct Connection;  // private
class Recordset;
class QueryReader;

enum class OpenMode { ReadWrite, Create };

/** One open database file. Copies share the connection; close() ends this handle's use. */
class Database {
public:
    Database() = default;

    /** Opens a file with a connect string such as ";pwd=secret". Throws DaoError naming the file
     *  when it is missing (ErrFileNotFound), when the password is wrong or the file is damaged
     *  (ErrNotADatabase), and when it could not be read for the whole wait (busyWait()) because
     *  another program holds it or its folder takes no file locks (ErrLocked): a file in use is
     *  never taken for a damaged one. Any later read or write that meets the file in use throws
     *  ErrLocked naming it as well, one that meets a damaged page ErrDamaged naming it, and any
     *  other failure of the file's reads and writes names it too. */
    static Database open(const QString& path, const QString& connect, OpenMode mode = OpenMode::ReadWrite);

    bool isOpen() const;
    QString path() const;

    /** A table recordset on `table` in primary-key order (the index "PrimaryKey"). */
    std::unique_ptr<Recordset> openTable(const QString& table) const;
    /** The same, with the rows `letto` (a table recordset on the same table of the same file, on
     *  any connection) holds, when this program has written nothing to the file since it read
     *  them: a table read at start-up by two owners is read once. Otherwise reads the table. */
    std::unique_ptr<Recordset> openTable(const QString& table, const Recordset& letto) const;
    /** A query recordset; `?` placeholders take `params` in order. */
    std::unique_ptr<Recordset> openQuery(const QString& sql, const QVariantList& params = {}) const;
    /** The same query read forward once, row by row, keeping no row: for many rows read to be
     *  reduced at once (a list's numbers). */
    std::unique_ptr<QueryReader> readQuery(const QString& sql, const QVariantList& params = {}) const;
    /** Runs a statement; returns the number of rows it changed. */
    int execute(const QString& sql, const QVariantList& params = {}) const;
    /** Runs one statement once per parameter list (bulk loading); throws on the first failure
     *  with the failing list's position in `*failedAt` when given. */
    void executeMany(const QString& sql, const std::vector<QVariantList>& rows, int* failedAt = nullptr) const;

    void beginTrans() const;
    void commitTrans() const;
    void rollback() const;

    bool hasTable(const QString& table) const;
    QStringList tableNames() const;

    /** Closes this handle; closing what is closed throws ErrNotOpen. Recordsets opened from it
     *  stay usable until they are released or closed themselves. */
    void close();

private:
    friend class ReadTransaction;
    explicit Database(std::shared_ptr<Connection> c) : m_conn(std::move(c)) {}
    const std::shared_ptr<Connection>& conn() const;
    std::shared_ptr<Connection> m_conn;
};

/** One read transaction on a file for the guard's lifetime. In between, every read of this
 *  connection (Seek, walks, queries) sees one state of the file and takes its lock once, where each
 *  would otherwise be a transaction of its own (lock, header check, unlock): a run's many keyed
 *  look-ups. A write through the connection ends it first, so writes keep their own transactions;
 *  nested guards and a connection already in a transaction add nothing. Hold it for a run, not
 *  for a form's life: while it lasts, another program waits to write the file. */
class ReadTransaction {
public:
    explicit ReadTransaction(const Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    std::shared_ptr<Connection> m_conn;
};

/** A query's rows read forward once: next() moves to the following row, and the values of the
 *  current row are read by position. Until it is released or at its end the file stays locked
 *  for writers, as with any read under way. */
class QueryReader {
public:
    ~QueryReader();
    QueryReader(const QueryReader&) = delete;
    QueryReader& operator=(const QueryReader&) = delete;

    /** The next row (the first at the first call); false after the last. Throws DaoError when the
     *  file cannot be read. */
    bool next();
    bool isNull(int column) const;
    /** A whole number as a LONG column reads it (halves to even), 0 for Null. */
    qint64 integer(int column) const;
    /** The value as text in UTF-8, empty for Null: valid until the next call of next(). */
    QByteArrayView utf8(int column) const;
    /** The value as stored: Null an invalid QVariant, a whole number a qint64, any other number a
     *  double, a text a QString, a binary value a QByteArray. */
    QVariant value(int column) const;

private:
    friend class Database;
    struct Impl;
    explicit QueryReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

/** Comparisons Seek accepts: "=", "<", "<=", ">", ">=". */
class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // --- index and Seek (table recordsets only) ---
    /** Only the primary key exists; the name is matched without regard to case. */
    void setIndex(const QString& name);
    QString index() const;
    /** Finds a row by the leading fields of the primary key. */
    void seek(const QString& comparison, const QVariantList& keys);
    void seek(const QString& comparison, const QVariant& key) { seek(comparison, QVariantList{key}); }
    bool noMatch() const;
    /** For a recordset kept for the whole run and sought a row at a time now and then (a window's
     *  texts at each opening of a window): Seek goes on reading through the key only the rows it
     *  finds, however often it is sought, where such a recordset otherwise reads the whole table
     *  once it has been sought often; what it holds stays the rows of its last Seek. */
    void seekOnly();

    // --- navigation ---
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool eof() const;
    bool bof() const;
    bool hasCurrent() const;
    int recordCount() const;

    // --- fields ---
    int fieldCount() const;
    QString fieldName(int i) const;
    FieldType fieldType(int i) const;
    FieldType fieldType(const QString& name) const;
    /** Position of a field by name without regard to case, or -1. */
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    /** Value of the current record (or of the record being edited); Null is an invalid QVariant. */
    QVariant value(const QString& name) const;
    QVariant value(int i) const;
    /** Sets a field of the record being edited or added, converted to the column type. */
    void setValue(const QString& name, const QVariant& v);
    void setValue(int i, const QVariant& v);

    // --- writing ---
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    bool editing() const;
    /** Deletes the current record; there is no current record afterwards until a move. */
    void remove();

    /** Reads the rows again from the file, with what other programs stored since (the layer
     *  follows by itself only the writes of this program). The current record stays current. */
    void requery();

    void close();
    bool isOpen() const;

private:
    friend class Database;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

/** Converts a value to what a column of type `t` stores; throws DaoError on a mismatch. */
QVariant coerce(FieldType t, const QVariant& v);

/** How long a read or write waits for a file another program holds (or whose lock its folder
 *  refuses) before it fails with ErrLocked: the program's 5 s. */
inline constexpr int kBusyWaitMs = 5000;
/** Sets that wait, in ms, for the connections opened or taken up again from now on (tests shorten
 *  it; the program never calls it). Any thread. */
void setBusyWait(int ms);
int busyWait();

/** PBKDF2-HMAC-SHA256 (RFC 8018) of `password` with `salt` over `rounds` rounds, `length` bytes:
 *  how the archives' key is stretched from the settings' password. */
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int length);
/** Number of key derivations performed so far in this process (one per distinct password). */
int keyDerivations();
/** Forgets the keys derived so far and closes the idle connections, so the next open derives
 *  again and connects anew (what a new run pays). */
void forgetKeys();
/** Closes the connections that wait, idle, to serve a later open of their file: a connection whose
 *  handles and recordsets are all released is kept for the next open of the same file with the
 *  same password, as long as the file has not changed since. */
void closeIdleConnections();
/** Derives and keeps the key of the archives opened with `connect` (";pwd=..."), which their first
 *  open would otherwise do: a start-up can run it on a thread of its own before it opens them. An
 *  open needing the same key meanwhile waits for it instead of deriving it again. Any thread. */
void preparaChiave(const QString& connect);
/** Starts the cryptographic library the archives are read with and looks up the algorithms the
 *  archives' encryption uses, which the first open would otherwise do: a start-up can run it on a
 *  thread of its own while the key is derived. Safe to call from any thread, any number of times. */
void preparaCifratura();

}  // namespace dao
