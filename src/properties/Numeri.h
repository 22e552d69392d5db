#pragma once
// Field readers of the property classes: a Null, empty or non-numeric field reads as 0 (a
// number) or as an empty text, so a gap in a table never stops a calculation.

#include <QLocale>
#include <QString>
#include <QVariant>

namespace properties {

/** A numeric field as a double: 0 for Null, an empty text or a text that is no number. */
inline double numero(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok) return d;
    const double r = QLocale::system().toDouble(v.toString().trimmed(), &ok);
    return ok ? r : 0;
}

/** A text field: an empty text for Null. */
inline QString testo(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

}  // namespace properties
