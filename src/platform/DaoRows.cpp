// How a recordset reads its rows: a table whole, or as a window in key order that grows as the
// caller walks on; a query whole.

#include "DaoInternal.h"

#include <QStringList>

#include <algorithm>

namespace dao {

bool Recordset::Impl::meglioTutta() {
    // No seek ever loads the whole table until kSeekPrimaDelTutto seeks have been counted, or ever
    // at all under seekOnly.
    if (soloSeek || ++seekLetti <= kSeekPrimaDelTutto) return false;
    if (righeTabella < 0) {
        // Counted once per connection until this program writes the file: a recordset opened
        // for every run would count the table at every run.
        int& contate = conn->schema(table).righe;
        if (contate < 0) {
            Connection::Stmt s;
            conn->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdent(table)), s);
            const int rc = sqlite3_step(s.st);
            if (rc != SQLITE_ROW) throw conn->errore(rc, ErrSql, QStringLiteral("Reading table %1 failed: %2").arg(table, sqliteMessage(conn->db)));
            contate = sqlite3_column_int(s.st, 0);
        }
        righeTabella = contate;
    }
    // Whole loading wins once seeks exceed an eighth of the table's rows. With 800 rows that is
    // from the 101st seek on.
    return seekLetti > righeTabella / 8;
}

void Recordset::Impl::loadSchema() {
    const auto& cols = conn->schema(table).cols;
    names.clear();
    types.clear();
    keyCols.clear();
    std::vector<std::pair<int, int>> pk;
    for (int i = 0; i < int(cols.size()); ++i) {
        names.push_back(cols[i].name);
        types.push_back(cols[i].type);
        // Each pk entry pairs the column's position within the primary key with its index, so
        // sorting orders the key by key position. For columns a (pk 2) and b (pk 1), keyCols is
        // {1,0}.
        if (cols[i].pk) pk.emplace_back(cols[i].pk, i);
    }
    std::sort(pk.begin(), pk.end());
    for (auto& p : pk) keyCols.push_back(p.second);
}

bool Recordset::Impl::keyOrderedBySql() const {
    // Without a primary key, or with a key column of any type not listed, the table is always read
    // whole.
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

bool Recordset::Impl::windowComparable(const std::vector<Row>& w) const {
    // A single key value that sqlKeyValue rejects sends the caller to a whole load, since SQL
    // order could not be trusted.
    for (const Row& r : w)
        for (int k : keyCols)
            if (!sqlKeyValue(k, r.v[k])) return false;
    return true;
}

QString Recordset::Impl::keyOrder(bool desc) const {
    QStringList parts;
    for (int k : keyCols) parts << keyColumn(k) + (desc ? QStringLiteral(" DESC") : QString());
    // rowid comes last to order rows with equal keys, matching the rowid in keyCondition's
    // comparisons.
    parts << (desc ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    return parts.join(QLatin1Char(','));
}

Recordset::Impl::Row Recordset::Impl::readRow(sqlite3_stmt* st) const {
    Row r;
    // Column 0 is the rowid because fetch selects "rowid, *"; field i sits in column i+1.
    r.rowid = sqlite3_column_int64(st, 0);
    r.v.reserve(names.size());
    for (int i = 0; i < int(names.size()); ++i) r.v.push_back(fromSqlite(st, i + 1, types[i]));
    return r;
}

std::vector<Recordset::Impl::Row> Recordset::Impl::fetch(const QString& where, const QVariantList& params, bool desc,
                                                          int limit) const {
    QString q = QStringLiteral("SELECT rowid, * FROM %1").arg(quoteIdent(table));
    if (!where.isEmpty()) q += QStringLiteral(" WHERE ") + where;
    q += QStringLiteral(" ORDER BY ") + keyOrder(desc);
    // A negative limit adds no LIMIT clause and reads every row.
    if (limit >= 0) q += QStringLiteral(" LIMIT %1").arg(limit);
    sqlite3_stmt* st = conn->preparedFor(q, params);
    Connection::Reset fine{st};
    std::vector<Row> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.push_back(readRow(st));
    if (rc != SQLITE_DONE) throw conn->errore(rc, ErrSql, QStringLiteral("Reading table %1 failed: %2").arg(table, sqliteMessage(conn->db)));
    return out;
}

QString Recordset::Impl::keyCondition(int n, bool withRowid, const QString& op) const {
    QStringList cols, marks;
    for (int i = 0; i < n; ++i) {
        cols << keyColumn(keyCols[i]);
        marks << QStringLiteral("?");
    }
    if (withRowid) {
        cols << QStringLiteral("rowid");
        marks << QStringLiteral("?");
    }
    // One column gives "k1 >= ?". More give a row-value comparison, which SQLite orders column by
    // column. For example, two keys with rowid and ">" give "(k1,k2,rowid) > (?,?,?)", the rows
    // after a given row in keyOrder.
    if (cols.size() == 1) return cols[0] + QLatin1Char(' ') + op + QStringLiteral(" ?");
    return QLatin1Char('(') + cols.join(QLatin1Char(',')) + QStringLiteral(") ") + op + QStringLiteral(" (") +
           marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

void Recordset::Impl::loadTable() {
    version = conn->version();
    rows = fetch({}, {}, false, -1);
    // The index gives the key order; a text key outside ASCII may fold otherwise.
    auto less = [this](const Row& a, const Row& b) { return lessKey(a, b) < 0; };
    // Rows already in order skip the sort. The stable sort keeps equal keys in rowid order.
    if (!std::is_sorted(rows.begin(), rows.end(), less)) std::stable_sort(rows.begin(), rows.end(), less);
    whole = true;
    attesa = Attesa::No;
}

void Recordset::Impl::ensureWhole() {
    if (whole) return;
    const Attesa a = attesa;
    // Only a window already resolved and on a row can hand its position to the whole table, which
    // finds that row again by rowid.
    const bool inWindow = a == Attesa::No && pos >= 0 && pos < int(rows.size());
    const qint64 rowid = inWindow ? rows[pos].rowid : -1;
    const bool wasCurrent = current;
    loadTable();
    if (a != Attesa::No) {
        // A pending open with an empty table ends at -1. A pending moveFirst ends at 0, which is
        // BOF and EOF together.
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
    // A row no longer in the file leaves the position at EOF with no current record.
    pos = int(rows.size());
    current = false;
}

void Recordset::Impl::resolve() {
    if (whole || attesa == Attesa::No) return;
    const Attesa a = attesa;
    // The first window reads twice kPrimaFinestra rows; fewer than that means the table ended
    // within it.
    const int limit = 2 * kPrimaFinestra;
    auto w = fetch({}, {}, false, limit);
    attesa = Attesa::No;
    version = conn->version();
    const bool end = int(w.size()) < limit;
    if (!windowComparable(w)) {
        // attesa is restored so ensureWhole places the pending position as this window would have.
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

bool Recordset::Impl::extend() {
    const Row& last = rows.back();
    QVariantList p;
    for (int k : keyCols) p << last.v[k];
    p << last.rowid;
    // Past kFinestraMassima rows, or when the last row's key can't be used in SQL, the whole table
    // replaces the window.
    if (int(rows.size()) >= kFinestraMassima || !windowComparable({last})) {
        ensureWhole();
        return false;
    }
    // Each batch asks for at least three times the rows held, so the window grows fast. With 100
    // rows held, up to 300 more are read.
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

bool Recordset::Impl::seekKeyed(const QString& op, const std::vector<QVariant>& key) {
    QVariantList p;
    for (int i = 0; i < int(key.size()); ++i) {
        // A key value that SQL cannot compare makes the seek fall back to an in-memory search over
        // the whole table.
        if (!sqlKeyValue(keyCols[i], key[i])) return false;
        p << key[i];
    }
    const bool desc = op == QLatin1String("<=") || op == QLatin1String("<");
    // "=" runs as ">=", and the first row is then checked for equality. The comparison covers only
    // the given key columns.
    const QString sqlOp = op == QLatin1String("=") ? QStringLiteral(">=") : op;
    // A Seek "=" on the whole key finds one row (a price, a model): that row only; a walk
    // from it reads on as from any window.
    const bool unaRiga = desc || (op == QLatin1String("=") && key.size() == keyCols.size());
    // "<" and "<=" read descending, and only the one nearest row is needed. Their window keeps
    // winEnd false, so moveNext extends forward from that row.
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
    // The window does not start at the table's first row, so moveFirst will reread.
    winStart = false;
    noMatch = !found;
    if (!found) {
        // An empty window marked as ended, with pos 0, reads as EOF.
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

void Recordset::Impl::refetchWindow() {
    version = conn->version();
    if (attesa != Attesa::No) return;
    if (pos >= 0 && pos < int(rows.size())) {
        // Only the current row is reread by rowid, so neither end of the window is known. If that
        // row is gone, ensureWhole leaves the position at EOF.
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

bool Recordset::Impl::tableEmpty() const {
    Connection::Stmt s;
    conn->prepare(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quoteIdent(table)), s);
    const int rc = sqlite3_step(s.st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw conn->errore(rc, ErrSql, QStringLiteral("Reading table %1 failed: %2").arg(table, sqliteMessage(conn->db)));
    return rc == SQLITE_DONE;
}

void Recordset::Impl::loadQuery() {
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
    // The body runs once even when the first step returns DONE, so names and types exist for an
    // empty result.
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW || !typesKnown) {
        if (!typesKnown) {
            for (int i = first; i < n; ++i) {
                names.push_back(QString::fromUtf8(sqlite3_column_name(s.st, i)));
                FieldType t = FieldType::Text;
                const char* decl = sqlite3_column_decltype(s.st, i);
                if (decl) {
                    // Only the declared type's first word counts, so "DECIMAL(10,2)" is looked up
                    // as "DECIMAL". An unknown name falls back to Text.
                    if (!parseFieldType(QString::fromUtf8(decl).section(QLatin1Char('('), 0, 0), &t)) t = FieldType::Text;
                } else if (rc == SQLITE_ROW) {
                    // A column with no declared type, such as an expression, takes the type of the
                    // first row's value. With no rows it stays Text.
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
    if (rc != SQLITE_DONE) throw conn->errore(rc, ErrSql, QStringLiteral("Query failed: %1").arg(sqliteMessage(conn->db)));
}

void Recordset::Impl::reload() {
    if (!whole) {
        refetchWindow();
        return;
    }
    // The current row is found again by rowid after the reload. If it is gone, there is no current
    // record.
    const qint64 rowid = current && pos >= 0 && pos < int(rows.size()) ? rows[pos].rowid : -1;
    if (isTable) loadTable(); else loadQuery();
    if (rowid >= 0) {
        auto it = std::find_if(rows.begin(), rows.end(), [rowid](const Row& r) { return r.rowid == rowid; });
        if (it != rows.end()) pos = int(it - rows.begin());
        else current = false;
    } else if (pos > int(rows.size())) {
        // With no current row, a position past the shorter set is pulled back to its EOF.
        pos = int(rows.size());
    }
}

}  // namespace dao
