/*
 * Builds an archive from a folder of text sources: schema files that declare tables and columns,
 * and CSV files that hold their rows. parseSchema turns one schema file into table definitions,
 * mergeSchema folds several of them into one list, and buildArchive creates each table and loads
 * the CSVs named after it, all in one transaction on a ".part" file that replaces the output only
 * after everything loaded. A fault in a source is thrown as SourceError with its file and line; a
 * fault while loading rolls back and removes the ".part" file.
 */
#include "ArchiveBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace platform {

// Line format: "table <Name>" opens a table, and each following line declares one of its columns
// as "<column> <TYPE> [key] [default <value>]". Line numbers in errors count from 1.
std::vector<TableDef> parseSchema(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) throw SourceError(file, 0, QStringLiteral("cannot read the schema"));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Table names may carry a parenthesised group ("Tab2(BRINE)" of the unit-air-cooler archive).
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_()]*$"));
    // Column names are the Tags of the forms, some with accents or a hyphen ("Quantità", "CAP-Città"),
    // or point numbers ("0" to "50" of the fluid coefficient table).
    // A leading minus sign only before a digit: columns named by negative temperatures ("-10").
    static const QRegularExpression columnIdent(QStringLiteral("^(?:-(?=\\p{N}))?[\\p{L}\\p{N}_][\\p{L}\\p{N}_-]*$"));
    static const QRegularExpression quotedIdent(QStringLiteral("^[\\p{L}\\p{N}_][\\p{L}\\p{N}_() -]*$"));
    std::vector<TableDef> tables;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        // A '#' anywhere cuts the rest of the line, inside a quoted name too, so neither a name
        // nor a default can hold one.
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        // simplified collapses runs of blanks, so the words split cleanly; a blank or comment-only
        // line yields no words and is skipped.
        QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty()) continue;
        // A column name with blanks or parentheses stands in double quotes: "Portata aria".
        QString quotedName;
        // The text between the first two quotes becomes the first word and the rest splits as
        // usual: "Portata aria" <TYPE> key gives the words Portata aria, <TYPE> and key. end is -1
        // without a closing quote and 1 for an empty name "", and both fail the end < 2 test.
        if (w[0].startsWith(QLatin1Char('"'))) {
            const QString t = line.simplified();
            const int end = t.indexOf(QLatin1Char('"'), 1);
            if (end < 2) throw SourceError(file, lineNo, QStringLiteral("a quoted column name without its closing quote"));
            quotedName = t.mid(1, end - 1);
            if (!quotedIdent.match(quotedName).hasMatch())
                throw SourceError(file, lineNo, QStringLiteral("'%1' is no column name").arg(quotedName));
            w = t.mid(end + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            w.prepend(quotedName);
        }
        if (w[0] == QLatin1String("table")) {
            if (w.size() != 2 || !ident.match(w[1]).hasMatch())
                throw SourceError(file, lineNo, QStringLiteral("expected 'table <Name>'"));
            // Table names are compared without regard to case, so "Tab" after "TAB" is a
            // duplicate.
            for (const auto& t : tables)
                if (t.name.compare(w[1], Qt::CaseInsensitive) == 0)
                    throw SourceError(file, lineNo, QStringLiteral("table %1 is defined twice").arg(w[1]));
            tables.push_back(TableDef{w[1], lineNo, {}});
            continue;
        }
        if (tables.empty()) throw SourceError(file, lineNo, QStringLiteral("a column before any 'table' line"));
        // Unquoted names must match columnIdent; a quoted name has already been checked against
        // quotedIdent.
        if (w.size() < 2 || (quotedName.isEmpty() && !columnIdent.match(w[0]).hasMatch()))
            throw SourceError(file, lineNo, QStringLiteral("expected '<column> <TYPE> [key] [default <value>]'"));
        ColumnDef c;
        c.name = w[0];
        if (!dao::parseFieldType(w[1], &c.type)) throw SourceError(file, lineNo, QStringLiteral("unknown type '%1'").arg(w[1]));
        // After the type the words may come in any order: "key" marks the column, and "default"
        // takes the next word as its value, so a default cannot hold a blank. A trailing "default"
        // with no value is reported as an unknown word, and a second default overwrites the first.
        for (int k = 2; k < w.size(); ++k) {
            if (w[k] == QLatin1String("key")) {
                c.key = true;
            } else if (w[k] == QLatin1String("default") && k + 1 < w.size()) {
                c.defaultValue = w[++k];
            } else {
                throw SourceError(file, lineNo, QStringLiteral("unknown word '%1'").arg(w[k]));
            }
        }
        // Duplicate columns are caught within one table and without regard to case.
        for (const auto& other : tables.back().columns)
            if (other.name.compare(c.name, Qt::CaseInsensitive) == 0)
                throw SourceError(file, lineNo, QStringLiteral("column %1 is defined twice").arg(c.name));
        tables.back().columns.push_back(c);
    }
    // An empty table is only found once the whole file is read, and is reported at the line of its
    // "table" declaration.
    for (const auto& t : tables)
        if (t.columns.empty()) throw SourceError(file, t.line, QStringLiteral("table %1 has no columns").arg(t.name));
    return tables;
}

namespace {

// The identifier patterns of parseSchema admit no double quote, so wrapping a name in quotes is
// enough.
QString quote(const QString& n) { return QLatin1Char('"') + n + QLatin1Char('"'); }

// Every key column joins one composite primary key in declaration order: columns A (text, key) and
// B (default 5) give CREATE TABLE "T" ("A" <type> COLLATE NOCASE, "B" <type> DEFAULT 5, PRIMARY
// KEY ("A")).
QString createStatement(const TableDef& t) {
    QStringList parts, keys;
    for (const auto& c : t.columns) {
        QString p = quote(c.name) + QLatin1Char(' ') + dao::fieldTypeName(c.type);
        if (c.type == dao::FieldType::Text || c.type == dao::FieldType::Memo) p += QStringLiteral(" COLLATE NOCASE");
        // A default that parses as a number is written bare; any other is written as an SQL string
        // with its single quotes doubled, so it's becomes 'it''s'.
        if (!c.defaultValue.isEmpty()) {
            bool num = false;
            c.defaultValue.toDouble(&num);
            p += QStringLiteral(" DEFAULT ") + (num ? c.defaultValue : QStringLiteral("'%1'").arg(QString(c.defaultValue).replace(QLatin1Char('\''), QLatin1String("''"))));
        }
        parts << p;
        if (c.key) keys << quote(c.name);
    }
    if (!keys.isEmpty()) parts << QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QLatin1Char(',')));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quote(t.name), parts.join(QStringLiteral(", ")));
}

// An empty unquoted cell becomes NULL. An empty quoted cell keeps an empty text, but for a number,
// date, yes/no or binary column it fails the checks below.
QVariant cellValue(const ColumnDef& c, const CsvCell& cell, const QString& sourceDir, const QString& file, int line) {
    if (cell.text.isEmpty() && !cell.quoted) return {};
    const QString s = cell.text;
    // fail always throws; it returns QVariant only so that each branch can end with return
    // fail(...).
    auto fail = [&](const QString& what) -> QVariant {
        throw SourceError(file, line, QStringLiteral("column %1: '%2' %3").arg(c.name, s, what));
    };
    using dao::FieldType;
    switch (c.type) {
    case FieldType::Text: case FieldType::Memo:
        // Only Text is limited to 255 characters; Memo takes any length.
        if (c.type == FieldType::Text && s.size() > 255) return fail(QStringLiteral("is longer than 255 characters"));
        return s;
    case FieldType::Binary: {
        // A binary cell "@img/x.bmp" stores the whole content of img/x.bmp, read relative to the
        // source folder.
        if (!s.startsWith(QLatin1Char('@'))) return fail(QStringLiteral("is not '@file'"));
        QFile f(QDir(sourceDir).filePath(s.mid(1)));
        if (!f.open(QIODevice::ReadOnly)) return fail(QStringLiteral("names no readable file"));
        return f.readAll();
    }
    case FieldType::Boolean: {
        // The word is trimmed and lower-cased first, so " Yes " and "TRUE" are accepted too.
        const QString l = s.trimmed().toLower();
        if (l == QLatin1String("true") || l == QLatin1String("1") || l == QLatin1String("-1") || l == QLatin1String("yes")) return true;
        if (l == QLatin1String("false") || l == QLatin1String("0") || l == QLatin1String("no")) return false;
        return fail(QStringLiteral("is not a yes/no value"));
    }
    case FieldType::Date: {
        // The three ISO forms are tried in turn and the first valid one wins; any other layout
        // fails.
        for (const char* fmt : {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
            const QDateTime d = QDateTime::fromString(s.trimmed(), QLatin1String(fmt));
            if (d.isValid()) return d;
        }
        return fail(QStringLiteral("is not a date (yyyy-mm-dd)"));
    }
    default: {
        bool ok = false;
        // After the number is read, dao::coerce fits it to the column's type, and a refusal from
        // coerce becomes a SourceError on this cell. "2,5" fails before that as no number.
        const double d = s.trimmed().toDouble(&ok);  // C locale: decimal point
        if (!ok) return fail(QStringLiteral("is not a number"));
        try {
            return dao::coerce(c.type, d);
        } catch (const dao::DaoError& e) {
            return fail(QStringLiteral("does not fit: %1").arg(e.message()));
        }
    }
    }
}

// The first record is the header, naming columns of the table (trimmed, without regard to case) in
// any order; each later record is one row in the header's order, and the INSERT names only the
// header's columns, so the others take their SQL default or NULL. An empty file inserts nothing.
void loadTable(const dao::Database& db, const TableDef& t, const QString& sourceDir, const QString& csvFile) {
    const auto records = readCsv(csvFile);
    if (records.empty()) return;
    std::vector<int> colOf;
    for (const auto& h : records.front().cells) {
        int found = -1;
        for (int i = 0; i < int(t.columns.size()); ++i)
            if (t.columns[i].name.compare(h.text.trimmed(), Qt::CaseInsensitive) == 0) found = i;
        if (found < 0) throw SourceError(csvFile, records.front().line, QStringLiteral("no column '%1' in table %2").arg(h.text, t.name));
        for (int prev : colOf)
            if (prev == found) throw SourceError(csvFile, records.front().line, QStringLiteral("column '%1' named twice").arg(h.text));
        colOf.push_back(found);
    }
    QStringList names, marks;
    for (int ci : colOf) {
        names << quote(t.columns[ci].name);
        marks << QStringLiteral("?");
    }
    std::vector<QVariantList> rows;
    rows.reserve(records.size());
    for (size_t r = 1; r < records.size(); ++r) {
        const auto& rec = records[r];
        // Each row must have exactly as many cells as the header.
        if (rec.cells.size() != colOf.size())
            throw SourceError(csvFile, rec.line, QStringLiteral("%1 cells where the header has %2").arg(rec.cells.size()).arg(colOf.size()));
        QVariantList vals;
        // Every row is converted before any is inserted, so a bad cell stops the file before the
        // table gets its rows.
        for (size_t k = 0; k < colOf.size(); ++k) vals << cellValue(t.columns[colOf[k]], rec.cells[k], sourceDir, csvFile, rec.line);
        rows.push_back(vals);
    }
    // The code reads failed as the index into rows of the row that broke the insert; +1 skips the
    // header, so failed = 0 reports the line of records[1], the first data row.
    int failed = 0;
    try {
        db.executeMany(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quote(t.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))), rows, &failed);
    } catch (const dao::DaoError& e) {
        throw SourceError(csvFile, records[size_t(failed) + 1].line, e.message());
    }
}

}  // namespace

namespace {
// "Table.csv" and "Table.anything.csv" both load into Table.
QString tableOfCsv(const QString& csv) { return csv.section(QLatin1Char('.'), 0, 0); }

// Merges the tables of several schema files: a table named again adds its new columns.
void mergeSchema(std::vector<TableDef>& into, const std::vector<TableDef>& more, const QString& file) {
    // A table named again in a later file adds its new columns to the earlier definition; a
    // repeated column must agree in type and key flag, and its default is ignored, so the first
    // file's default stays.
    for (const auto& t : more) {
        auto it = std::find_if(into.begin(), into.end(), [&](const TableDef& x) { return x.name.compare(t.name, Qt::CaseInsensitive) == 0; });
        if (it == into.end()) {
            into.push_back(t);
            continue;
        }
        for (const auto& c : t.columns) {
            auto same = std::find_if(it->columns.begin(), it->columns.end(), [&](const ColumnDef& x) { return x.name.compare(c.name, Qt::CaseInsensitive) == 0; });
            if (same == it->columns.end()) {
                // A new key column is only accepted in the file that first defines the table; the
                // error carries the line of the later file's "table" declaration.
                if (c.key) throw SourceError(file, t.line, QStringLiteral("key column %1 added to table %2 defined elsewhere").arg(c.name, t.name));
                it->columns.push_back(c);
            } else if (same->type != c.type || same->key != c.key) {
                throw SourceError(file, t.line, QStringLiteral("column %1.%2 is declared elsewhere with another type").arg(t.name, c.name));
            }
        }
    }
}
}  // namespace

void buildArchive(const QString& sourceDir, const QString& outFile, const QString& password) {
    const QDir dir(sourceDir);
    // "schema.txt" first, then "schema.<part>.txt" in name order.
    QStringList schemas = dir.entryList({QStringLiteral("schema.*.txt")}, QDir::Files, QDir::Name);
    // schema.txt is required: parseSchema throws if it cannot be read. The pattern needs a second
    // dot, so "schema.txt" is not listed twice.
    schemas.prepend(QStringLiteral("schema.txt"));
    std::vector<TableDef> tables;
    for (const QString& sf : schemas) mergeSchema(tables, parseSchema(dir.filePath(sf)), dir.filePath(sf));
    // Every CSV must belong to a table of the schema.
    const auto csvs = dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    // Every CSV is checked against the schema before any file is written, so a stray CSV stops the
    // build early.
    for (const QString& csv : csvs) {
        const QString base = tableOfCsv(csv);
        bool known = false;
        for (const auto& t : tables) known = known || t.name.compare(base, Qt::CaseInsensitive) == 0;
        if (!known) throw SourceError(dir.filePath(csv), 1, QStringLiteral("no table %1 in the schema").arg(base));
    }
    // The output folder is created, and a leftover ".part" file is removed so that Create starts
    // from an empty file.
    QDir().mkpath(QFileInfo(outFile).absolutePath());
    const QString tmp = outFile + QStringLiteral(".part");
    QFile::remove(tmp);
    {
        dao::Database db = dao::Database::open(tmp, QStringLiteral(";pwd=") + password, dao::OpenMode::Create);
        try {
            db.beginTrans();
            db.execute(QStringLiteral("PRAGMA user_version = 1"));  // writes the header even for an empty archive
            for (const auto& t : tables) {
                db.execute(createStatement(t));
                // The CSVs of one table load in name order right after its CREATE: "Tab.a.csv"
                // before "Tab.b.csv".
                for (const QString& csv : csvs)
                    if (tableOfCsv(csv).compare(t.name, Qt::CaseInsensitive) == 0) loadTable(db, t, sourceDir, dir.filePath(csv));
            }
            db.commitTrans();
        } catch (...) {
            // Rollback, close and removal of the ".part" file come before the rethrow, so the
            // caller still gets the SourceError with its file and line.
            db.rollback();
            db.close();
            QFile::remove(tmp);
            throw;
        }
        db.close();
    }
    // QFile::rename does not overwrite an existing file, so the old archive is removed first; if
    // the rename still fails, the old archive is gone and the ".part" file is removed as well.
    QFile::remove(outFile);
    if (!QFile::rename(tmp, outFile)) {
        QFile::remove(tmp);
        throw SourceError(outFile, 0, QStringLiteral("cannot write the archive"));
    }
}

}  // namespace platform
