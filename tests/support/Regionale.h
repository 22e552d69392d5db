#pragma once
// Number texts of the expectations written as the windows write them: with the separators of the
// regional settings the test runs under (the suite runs under a point and under comma locales).

#include "shell/Formato.h"

#include <QLocale>
#include <QString>

namespace testsupport {

/** `c`, a number written with a decimal point ("0.000050", "-9.1", "1333"), in the regional
 *  notation with as many decimals and no thousands separators; any other text as it is. */
inline QString regionale(const QString& c) {
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok) return c;
    const qsizetype punto = c.indexOf(QLatin1Char('.'));
    QLocale l = shell::localeRegionale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', punto < 0 ? 0 : int(c.size() - punto - 1));
}

}  // namespace testsupport
