#pragma once
// The database layer's own parts, shared by its files and seen by nobody else: the connection to
// one file, a recordset's rows and how they are read, and the conversions between stored values
// and Qt's. Dao.h is the layer's interface.

#include "Dao.h"

#include <sqlcipher/sqlite3.h>

#include <QHash>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace dao {

// --- keys (DaoKeys.cpp) ---------------------------------------------------------------------------
/** The raw key handed to SQLCipher for `password`, derived once per run and kept. */
QByteArray rawKeyFor(const QString& password);
/** The password of a connect string (";pwd=..."). */
QString passwordFrom(const QString& connect);

// Starts the copy of the cryptographic library linked into the program for the archives without
// reading the system's configuration file (about 0.5 ms): what that file could change there (the
// providers, a policy against SHA-1) would only keep the archives from opening. Before the first
// open; any thread, any number of times.
void avviaCrittografia();

// --- values (DaoValues.cpp) -----------------------------------------------------------------------
QString sqliteMessage(sqlite3* db);

// Whether a result code, primary or extended, says that the file could not be locked: another
// connection holds it (SQLITE_BUSY, SQLITE_LOCKED), or its folder refuses locks (ENOLCK, which
// SQLite's unix layer gives as SQLITE_BUSY as well). Either way the file is in use, not at fault.
inline bool fileOccupato(int rc) {
    const int primario = rc & 0xff;
    return primario == SQLITE_BUSY || primario == SQLITE_LOCKED;
}

// The error of a file found in use: ErrLocked, naming it.
DaoError fileInUso(const QString& path);

// Whether a result code, primary or extended, says that a page of the file is damaged: the file
// opened with its key, so a page that does not read (SQLCipher's check of the page fails, or
// SQLite finds its structure broken) is damage, not a wrong password.
inline bool fileDanneggiato(int rc) {
    const int primario = rc & 0xff;
    return primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB;
}

// Half to even, as the platform's conversions to whole numbers do.
inline double roundHalfEven(double v) { return std::nearbyint(v); }

inline bool isTextType(FieldType t) { return t == FieldType::Text || t == FieldType::Memo; }

QVariant fromSqlite(sqlite3_stmt* st, int col, FieldType t);

// Type of a query column that is not a table column: from the stored value.
FieldType typeOfValue(sqlite3_stmt* st, int col);

void bindValue(sqlite3* db, sqlite3_stmt* st, int i, const QVariant& v);

// Three-way comparison of two stored values of one column, as the primary key orders them:
// Null first, text without regard to case.
int compareValues(const QVariant& a, const QVariant& b, FieldType t);

// The same stored value: both Null, or the same type and value (text with regard to case).
bool stessoValore(const QVariant& a, const QVariant& b);

QString quoteIdent(const QString& n);

// --- the connection to one file (DaoConnection.cpp) ----------------------------------------------
struct Connection {
    sqlite3* db = nullptr;
    QString path;
    bool handleOpen = true;
    std::shared_ptr<std::atomic<qint64>> writes;
    QString chiaveRiuso;  // absolute path and key: which opens may take it up again when idle

    // Statements of the table recordsets' reads, prepared once per connection: a Seek runs one.
    QHash<QString, sqlite3_stmt*> prepared;

    ~Connection();

    // A kept statement with `params` bound; reset it (Reset below) when its rows are read.
    sqlite3_stmt* preparedFor(const QString& sql, const QVariantList& params);

    // Ends the read of a kept statement, so it holds no lock on the file.
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() { sqlite3_reset(st); }
    };

    // Read transaction of the ReadTransaction guards: how many are alive, and whether the
    // transaction they began is still open (a write ends it).
    int letture = 0;
    bool inLettura = false;

    void fineLettura();

    // A number that changes whenever any connection of this process has written to the file.
    qint64 version() const { return writes->load(); }
    void wrote() { ++*writes; }

    // A prepared statement that is finalized when it leaves scope.
    struct Stmt {
        sqlite3_stmt* st = nullptr;
        ~Stmt() { if (st) sqlite3_finalize(st); }
    };

    void prepare(const QString& sql, Stmt& s, const QVariantList& params = {});

    // The error of a statement that failed with `rc`, naming the file: in use (ErrLocked), a
    // damaged page (ErrDamaged), else `codice` with `testo`.
    DaoError errore(int rc, int codice, const QString& testo) const;

    int run(const QString& sql, const QVariantList& params = {});

    struct ColumnInfo {
        QString name;
        FieldType type;
        int pk;  // position in the primary key from 1, 0 when not part of it
    };

    QString tableName(const QString& wanted);

    // Name and columns of a table, kept until this program next writes the file (a table created
    // or altered since is read again).
    struct Schema {
        QString real;  // empty: no such table
        std::vector<ColumnInfo> cols;
        int righe = -1;  // rows counted once (-1: not yet): how a recordset chooses to read it whole
    };
    QHash<QString, Schema> schemas;
    qint64 schemaVersion = -1;

    Schema& schema(const QString& wanted);

    std::vector<ColumnInfo> columns(const QString& table);
};

// --- a recordset's rows (DaoRows.cpp; its interface in DaoRecordset.cpp) -------------------------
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
    bool soloSeek = false;  // never read whole for the Seeks' sake (seekOnly)
    int seekLetti = 0;
    int righeTabella = -1;

    bool meglioTutta();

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
    void loadSchema();

    // Whether SQLite orders the key as compareValues does: text without regard to case (NOCASE,
    // the same for ASCII text) and numbers by value. Other key types are read whole.
    bool keyOrderedBySql() const;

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

    bool windowComparable(const std::vector<Row>& w) const;

    QString keyColumn(int k) const {
        return quoteIdent(names[k]) + (isTextType(types[k]) ? QStringLiteral(" COLLATE NOCASE") : QString());
    }

    QString keyOrder(bool desc) const;

    Row readRow(sqlite3_stmt* st) const;

    // Rows of the table in key order (descending with `desc`), filtered by `where`; limit < 0: all.
    std::vector<Row> fetch(const QString& where, const QVariantList& params, bool desc, int limit) const;

    // "(k1, k2, ...) op (?, ?, ...)" over the first `n` key columns, with the rowid after them.
    QString keyCondition(int n, bool withRowid, const QString& op) const;

    void loadTable();

    // The whole table read, the position kept: the same row, EOF, or the first row due.
    void ensureWhole();

    // The first row, when it is due.
    void resolve();

    // The window grown by the rows after its last; false when the whole table was read instead.
    bool extend();

    // Seek through the index; false when the whole table must answer (a key or a row found that
    // SQLite would compare otherwise).
    bool seekKeyed(const QString& op, const std::vector<QVariant>& key);

    // Writes since the window was read (of this program, or requery): the current row read again.
    void refetchWindow();

    bool tableEmpty() const;

    void loadQuery();

    void reload();

    // Table recordsets follow writes made by any connection.
    void refresh() {
        if (isTable && editMode == Edit::None && conn->version() != version) reload();
    }

    void requireCurrent() const {
        if (!current || pos < 0 || pos >= int(rows.size()))
            throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
    }

    // Edit and Delete: a table recordset, up to date, whole, on a row that is still there.
    void requireWritableCurrent() {
        checkOpen();
        if (table.isEmpty()) throw DaoError(ErrSql, QStringLiteral("Operation is not updatable on this query."));
        refresh();
        ensureWhole();
        requireCurrent();
        if (afterDelete) throw DaoError(ErrNoCurrentRecord, QStringLiteral("Record is deleted."));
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

}  // namespace dao
