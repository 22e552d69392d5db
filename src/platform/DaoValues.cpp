// Field types and values: Qt's values to and from what SQLite stores, conversion to a column's
// type, and the order the primary key gives them.

#include "DaoInternal.h"

#include <QDateTime>
#include <QLocale>

#include <limits>

namespace dao {

DaoError::DaoError(int code, const QString& message, const QString& file)
    : std::runtime_error(message.toStdString()), m_code(code), m_message(message), m_file(file) {}

namespace {

struct TypeName {
    FieldType type;
    const char* name;
};
// One table serves both directions: fieldTypeName and parseFieldType search it in order. So
// Integer is named SHORT and Date DATETIME, and a name missing here is no type.
constexpr TypeName kTypeNames[] = {
    {FieldType::Boolean, "BOOLEAN"}, {FieldType::Byte, "BYTE"},     {FieldType::Integer, "SHORT"},
    {FieldType::Long, "LONG"},       {FieldType::Single, "SINGLE"}, {FieldType::Double, "DOUBLE"},
    {FieldType::Currency, "CURRENCY"}, {FieldType::Date, "DATETIME"}, {FieldType::Text, "TEXT"},
    {FieldType::Memo, "MEMO"},       {FieldType::Binary, "BINARY"},
};

// Formats are tried in this order, and the first that reads the whole trimmed string wins; an
// invalid QDateTime is returned when none does.
QDateTime parseDate(const QString& s) {
    const QString t = s.trimmed();
    for (const char* f : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy",
                          "dd-MM-yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd/MM/yy"}) {
        QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            // Two-digit years read as 1900 to 1999, so those under 1930 move a century on:
            // 05/03/25 becomes 2025, while 05/03/45 stays 1945.
            if (QLatin1String(f) == QLatin1String("dd/MM/yy") && d.date().year() < 1930)
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

// Reads v as a double into *out, which stays untouched on false. True counts as -1, and numbers
// must be finite. Text is read with a dot first and then with the system's decimal sign, so "3,5"
// gives 3.5 where the system uses a comma. Dates and other types fail.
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

}  // namespace

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// The column's declared type, not SQLite's storage class, picks the Qt type. SQL NULL is an
// invalid QVariant whatever the type, and date text that parseDate cannot read also comes back
// null.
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
        // Any nonzero number is true, so a stored 1 (as bindValue writes it) and -1 both read back
        // as true.
        return sqlite3_column_double(st, col) != 0.0;
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long:
        if (kind == SQLITE_INTEGER) return static_cast<int>(sqlite3_column_int64(st, col));
        // An integer field that holds a REAL is rounded with roundHalfEven, not truncated.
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

// A type guessed from the storage class of the value in the current row; NULL falls under Text as
// well.
FieldType typeOfValue(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: return FieldType::Long;
    case SQLITE_FLOAT: return FieldType::Double;
    case SQLITE_BLOB: return FieldType::Binary;
    default: return FieldType::Text;
    }
}

// SQLITE_TRANSIENT makes SQLite copy each text or blob, which the temporaries built here need,
// since they end with their statement. A failure throws ErrSql with SQLite's message.
void bindValue(sqlite3* db, sqlite3_stmt* st, int i, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, i);
    } else {
        switch (v.metaType().id()) {
        // True is stored as 1, though toNumber reads a true QVariant as -1.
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
        // Any other type, QString among them, goes as its UTF-8 text.
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK) throw DaoError(ErrSql, QStringLiteral("Cannot bind parameter %1: %2").arg(i).arg(sqliteMessage(db)));
}

// Returns -1, 0 or 1. Nulls come first, and two nulls are equal. Text ignores case, and the other
// types compare as numbers, where a value toNumber cannot read counts as 0 and true counts as -1.
// So "abc" equals 0, and true sorts before false.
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

// Stricter than compareValues: two nulls are the same, but two values also need the same Qt type,
// so int 1 and double 1.0 differ.
bool stessoValore(const QVariant& a, const QVariant& b) {
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) return an && bn;
    return a.metaType() == b.metaType() && a == b;
}

// Doubles each embedded double quote and wraps the name in double quotes: my"col becomes
// "my""col".
QString quoteIdent(const QString& n) {
    QString q = n;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString fieldTypeName(FieldType t) {
    for (const auto& n : kTypeNames)
        if (n.type == t) return QLatin1String(n.name);
    return QStringLiteral("TEXT");
}

// Trimmed and case-blind, so " short " gives Integer. A name not in the table returns false and
// leaves *out untouched.
bool parseFieldType(const QString& word, FieldType* out) {
    const QString w = word.trimmed().toUpper();
    for (const auto& n : kTypeNames)
        if (w == QLatin1String(n.name)) {
            *out = n.type;
            return true;
        }
    return false;
}

// Converts v to what field type t holds. It throws ErrTypeMismatch when v cannot be read as that
// type and ErrOverflow when it is out of range; null stays null.
QVariant coerce(FieldType t, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (isTextType(t)) {
        // A date put into a text field keeps only its day, as dd-MM-yyyy.
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd-MM-yyyy"));
        QString s = v.toString();
        // Only Text is cut, to 255 characters; Memo keeps its whole length.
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
    // Nonzero is true, so "0" gives false and "-1" or "2" give true.
    case FieldType::Boolean: return d != 0.0;
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long: {
        const double r = roundHalfEven(d);
        // The range is checked after rounding. A Byte takes 0 to 255, so 300 or -1 throws; Integer
        // takes 16-bit and Long 32-bit signed values.
        const double lo = t == FieldType::Byte ? 0 : t == FieldType::Integer ? -32768.0 : -2147483648.0;
        const double hi = t == FieldType::Byte ? 255 : t == FieldType::Integer ? 32767.0 : 2147483647.0;
        if (r < lo || r > hi) throw DaoError(ErrOverflow, QStringLiteral("Overflow: %1").arg(d));
        return static_cast<int>(r);
    }
    case FieldType::Single:
        // Only magnitudes beyond float's range throw; smaller values just lose precision in the
        // cast.
        if (std::fabs(d) > std::numeric_limits<float>::max()) throw DaoError(ErrOverflow, QStringLiteral("Overflow: %1").arg(d));
        return static_cast<float>(d);
    default:
        return d;
    }
}

}  // namespace dao
