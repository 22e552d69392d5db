// Recordsets: opening a table or a query, Seek, moving, fields, and writing rows.

#include "DaoInternal.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace dao {

namespace {
constexpr int ErrNoSuchTable = 3078;
}  // namespace

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Database::openTable(const QString& table) const {
    const auto& c = conn();
    const QString real = c->schema(table).real;
    // An empty real name from the schema lookup means the table is unknown to this connection.
    if (real.isEmpty()) throw DaoError(ErrNoSuchTable, QStringLiteral("The table '%1' does not exist in '%2'.").arg(table, c->path));
    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = c;
    impl->isTable = true;
    impl->table = real;
    impl->loadSchema();
    // When every key column has a type SQL can order, no rows are read now; the first window is
    // fetched later by resolve().
    if (impl->keyOrderedBySql()) {
        // Rows are read as the caller reaches them.
        impl->whole = false;
        // Apertura tells resolve() to leave an empty table at -1 rather than 0.
        impl->attesa = Recordset::Impl::Attesa::Apertura;
        // The connection version taken here is what moveFirst later compares against to notice
        // writes made since.
        impl->version = c->version();
        return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
    }
    impl->loadTable();
    auto rs = std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
    // An empty table starts at -1; a filled one starts on its first row in key order.
    rs->d->moveTo(rs->d->rows.empty() ? -1 : 0);
    return rs;
}

// This overload copies the rows of an already read recordset instead of reading the file. It does
// so only when letto is open, holds a whole table with no edit pending, shares this connection's
// write count and version, and names the same real table. In every other case it opens afresh.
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
    // For example, "select * from Orders where x=1" captures Orders and " where x=1", and the
    // query becomes SELECT rowid, * FROM Orders where x=1. If tableName finds no such table, the
    // SQL runs unchanged with no table, and addNew on the result throws.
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

void Recordset::setIndex(const QString& name) {
    d->checkOpen();
    // Only "PrimaryKey", in any case, is accepted, and only on a table recordset.
    if (!d->isTable || name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) != 0)
        throw DaoError(ErrItemNotFound, QStringLiteral("'%1' isn't an index in this table.").arg(name));
    d->indexName = name;
}

QString Recordset::index() const { return d->indexName; }

void Recordset::seek(const QString& comparison, const QVariantList& keys) {
    d->checkOpen();
    if (!d->isTable || d->indexName.isEmpty())
        throw DaoError(ErrItemNotFound, QStringLiteral("Operation is not supported for this type of object (Seek without an index)."));
    // From one value up to one per key column, taken from the first key column on. A two-column
    // key can be sought with just its first value.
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
            // Key value i is coerced to the type of key column i. A value that cannot be coerced
            // becomes a type-mismatch error.
            key.push_back(coerce(t, keys[i]));
        } catch (const DaoError&) {
            // A key of the wrong kind matches nothing.
            throw DaoError(ErrTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."));
        }
    }
    if (!d->whole) {
        // On a window, seekKeyed searches in SQL unless meglioTutta judges a whole load cheaper.
        // When seekKeyed returns false, a key could not be used in SQL, so the whole table is
        // loaded and searched below.
        if (!d->meglioTutta() && d->seekKeyed(op, key)) return;
        d->ensureWhole();
    }
    // Only the given key prefix is compared, so with one value every row sharing that first key
    // column compares equal.
    auto cmp = [&](const Impl::Row& r) {
        for (int i = 0; i < int(key.size()); ++i) {
            const int k = d->keyCols[i];
            const int c = compareValues(r.v[k], key[i], d->types[k]);
            if (c) return c;
        }
        return 0;
    };
    auto& rows = d->rows;
    // Rows are in key order. lb is the first row not below the key and ub the first row above it.
    // With keys 1,3,3,5 and a seek for 3, lb=1 and ub=3. So "=" and ">=" land on 1, ">" on 3, "<="
    // on 2 and "<" on 0.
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
    // No match leaves the position past the last row, which is EOF, with no current record.
    if (d->noMatch) {
        d->moveTo(int(rows.size()));
        d->current = false;
    } else {
        d->moveTo(int(found - rows.begin()));
    }
}

bool Recordset::noMatch() const { return d->noMatch; }
// soloSeek makes meglioTutta always answer false, so seeks keep going to SQL and never load the
// whole table.
void Recordset::seekOnly() { d->soloSeek = true; }

void Recordset::moveFirst() {
    d->checkOpen();
    if (!d->whole) {
        // If the file changed since the window was read and no edit is pending, the window is
        // reread around the current row.
        if (d->editMode == Impl::Edit::None && d->conn->version() != d->version) d->refetchWindow();
        // Only a window known to start at the table's first row can simply move to 0. Otherwise
        // Primo defers reading the first window to the next resolve().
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
    // A window only reads forward, so the last row needs the whole table.
    d->ensureWhole();
    d->moveTo(int(d->rows.size()) - 1);
    if (d->rows.empty()) d->pos = 0;
}

void Recordset::moveNext() {
    d->checkOpen();
    d->resolve();
    if (!d->whole) {
        if (d->pos >= int(d->rows.size())) throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
        // Inside the window, or at the end of a window that reached the table's end, the cursor
        // just steps. Stepping from the last row gives EOF.
        if (d->pos + 1 < int(d->rows.size()) || d->winEnd) {
            d->moveTo(d->pos + 1);
            return;
        }
        // extend appends the next batch. When it returns false it has loaded the whole table
        // instead, and the code below moves there.
        if (d->extend()) {
            // min keeps the position at EOF if the batch brought no rows.
            d->moveTo(std::min(d->pos + 1, int(d->rows.size())));
            return;
        }
    }
    if (d->pos >= int(d->rows.size())) throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
    // After remove, the row at pos is already the one that followed the deleted row, so the
    // position stays.
    const int next = d->afterDelete ? d->pos : d->pos + 1;
    d->moveTo(std::min(next, int(d->rows.size())));
}

void Recordset::movePrevious() {
    d->checkOpen();
    // Moving back needs the whole table; from row 0 the position goes to -1, which is BOF.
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
    // An empty window is BOF only when it starts the table or the table itself holds no rows.
    if (!d->whole) return d->pos < 0 || (d->rows.empty() && (d->winStart || d->tableEmpty()));
    return d->rows.empty() || d->pos < 0;
}

bool Recordset::hasCurrent() const {
    // resolve needs the connection, which close releases, so it runs only while open.
    if (d->open) d->resolve();
    return d->open && d->current && !d->afterDelete;
}

int Recordset::recordCount() const {
    d->checkOpen();
    // A window counts the rows in SQL rather than loading them all.
    if (!d->whole) {
        Connection::Stmt s;
        d->conn->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdent(d->table)), s);
        if (const int rc = sqlite3_step(s.st); rc != SQLITE_ROW)
            throw d->conn->errore(rc, ErrSql, QStringLiteral("Reading table %1 failed: %2").arg(d->table, sqliteMessage(d->conn->db)));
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
    // fieldName is called for its open and bounds checks; its result is unused.
    fieldName(i);
    return d->types[i];
}

FieldType Recordset::fieldType(const QString& name) const { return d->types[d->fieldOrThrow(name)]; }
int Recordset::fieldIndex(const QString& name) const { d->checkOpen(); return d->field(name); }
QVariant Recordset::value(const QString& name) const { d->checkOpen(); return value(d->fieldOrThrow(name)); }

QVariant Recordset::value(int i) const {
    fieldName(i);
    // During AddNew or Edit the buffer is read, so a field just set reads back before update. An
    // unset AddNew field reads as a null QVariant.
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
    // The value is coerced to the column type now, so a bad value fails at the assignment. touched
    // decides which columns update writes.
    d->buffer.v[i] = coerce(d->types[i], v);
    d->touched[i] = true;
}

void Recordset::addNew() {
    d->checkOpen();
    if (d->table.isEmpty()) throw DaoError(ErrSql, QStringLiteral("Operation is not updatable on this query."));
    d->refresh();
    // The whole table is needed because update places the new row at its key position in rows.
    d->ensureWhole();
    d->editMode = Impl::Edit::AddNew;
    d->buffer = Impl::Row{};
    d->buffer.v.assign(d->names.size(), QVariant());
    d->touched.assign(d->names.size(), false);
}

void Recordset::edit() {
    d->requireWritableCurrent();
    d->editMode = Impl::Edit::Edit;
    // The buffer keeps the row's rowid, which update uses in its WHERE clause.
    d->buffer = d->rows[d->pos];
    d->touched.assign(d->names.size(), false);
}

bool Recordset::editing() const { return d->editMode != Impl::Edit::None; }

void Recordset::cancelUpdate() {
    d->checkOpen();
    if (d->editMode == Impl::Edit::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    // The buffer is dropped and rows stay unchanged.
    d->editMode = Impl::Edit::None;
}

void Recordset::update() {
    d->checkOpen();
    if (d->editMode == Impl::Edit::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList cols;
    QVariantList vals;
    // Only columns set since AddNew or Edit are written, in column order.
    for (int i = 0; i < int(d->names.size()); ++i)
        if (d->touched[i]) {
            cols << quoteIdent(d->names[i]);
            vals << d->buffer.v[i];
        }
    const auto mode = d->editMode;
    if (mode == Impl::Edit::AddNew) {
        QString sql;
        if (cols.isEmpty()) {
            // With no field set, the table's defaults fill the new row.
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
            // The current row is remembered by rowid and found again after the insert. If there
            // was no current row and the position was at EOF, it moves to the new end so it stays
            // EOF.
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
            // In a query recordset the new row is appended at the end, not placed in key order.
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
            // If the row is no longer in the file, every touched column is written, and the UPDATE
            // matches no row.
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
            // The rowid is bound last, for the WHERE placeholder.
            vals << d->buffer.rowid;
            d->conn->run(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoteIdent(d->table), sets.join(QLatin1Char(','))), vals);
        }
        d->editMode = Impl::Edit::None;
        d->rows[d->pos] = d->buffer;
        if (d->isTable) {
            const qint64 cur = d->buffer.rowid;
            // The edit may have changed the key, so the rows are re-sorted, and the position
            // follows the edited row by its rowid.
            std::stable_sort(d->rows.begin(), d->rows.end(), [this](const Impl::Row& a, const Impl::Row& b) { return d->lessKey(a, b) < 0; });
            for (int i = 0; i < int(d->rows.size()); ++i)
                if (d->rows[i].rowid == cur) d->pos = i;
            d->version = d->conn->version();
        }
    }
}

void Recordset::remove() {
    d->requireWritableCurrent();
    // The row is deleted by rowid and erased from memory, so pos now points at the row that
    // followed it.
    d->conn->run(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoteIdent(d->table)), {d->rows[d->pos].rowid});
    d->rows.erase(d->rows.begin() + d->pos);
    d->afterDelete = true;
    d->current = false;
    if (d->isTable) d->version = d->conn->version();
}

void Recordset::requery() {
    d->checkOpen();
    // Reloading would replace the rows the edit buffer came from.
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
