// A query read forward once, row by row, keeping no row.

#include "DaoInternal.h"

namespace dao {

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

// Once fine is set, the reader never steps the statement again and just returns false. SQLITE_DONE
// ends the reading quietly; any other code also ends it and throws with sqlite's message.
bool QueryReader::next() {
    if (d->fine) return false;
    const int rc = sqlite3_step(d->s.st);
    if (rc == SQLITE_ROW) return true;
    d->fine = true;
    if (rc != SQLITE_DONE) throw d->conn->errore(rc, ErrSql, QStringLiteral("Query failed: %1").arg(sqliteMessage(d->conn->db)));
    return false;
}

bool QueryReader::isNull(int column) const { return sqlite3_column_type(d->s.st, column) == SQLITE_NULL; }

// NULL reads as 0. A float or text value goes through sqlite3_column_double and roundHalfEven, so
// 2.5 gives 2 and 3.5 gives 4.
qint64 QueryReader::integer(int column) const {
    switch (sqlite3_column_type(d->s.st, column)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_column_int64(d->s.st, column);
    default: return qint64(roundHalfEven(sqlite3_column_double(d->s.st, column)));
    }
}

// The view points into memory that sqlite holds for the current row, so it lasts only until the
// next step. A NULL column gives an empty view.
QByteArrayView QueryReader::utf8(int column) const {
    const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(d->s.st, column));
    return testo ? QByteArrayView(testo, sqlite3_column_bytes(d->s.st, column)) : QByteArrayView();
}

// Text, and any storage class not listed, falls to default and comes back as a QString decoded
// from the UTF-8 bytes.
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

}  // namespace dao
