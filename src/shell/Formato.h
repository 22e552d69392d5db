#pragma once
// Numbers and dates between text and value, as the windows show and read them.
//
// Regional settings: typed numbers are read, and numbers shown, with the decimal and thousands
// separators of localeRegionale(), which is QLocale::system() (the user's regional settings).
// Tests put another locale in place for a scope with LocaleRegionaleDiProva; QLocale::setDefault
// is not used because it does not change QLocale::system().

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <optional>

namespace shell {

/** The regional settings by which numbers are read and shown. */
QLocale localeRegionale();

/** Puts `locale` in place of the system's regional settings while it lives (tests). */
class LocaleRegionaleDiProva {
public:
    explicit LocaleRegionaleDiProva(const QLocale& locale);
    ~LocaleRegionaleDiProva();
    LocaleRegionaleDiProva(const LocaleRegionaleDiProva&) = delete;
    LocaleRegionaleDiProva& operator=(const LocaleRegionaleDiProva&) = delete;

private:
    std::optional<QLocale> m_previous;
};

/** A typed or stored text as a number. First as the regional settings write it: an optional
 *  sign, digits (the setting's own digits too), its decimal sign, its group separator only in whole
 *  groups of three (or grouped as the setting itself writes the number), an optional exponent,
 *  blanks around; so "1.000" is one thousand under Italian settings and "1,000" under English
 *  ones. Only when that does not read, the other of "," and "." is taken as the decimal sign,
 *  without grouping: "2,5" is 2.5 and "39.6" is 39.6 under any setting; but a whole number grouped
 *  by that sign ("1.000", "12.500" under French settings, "1,000" under Swiss German ones) reads
 *  as a thousand as well as one, and is no number. Returns false (and 0) for anything else, the
 *  empty text and a value that is not finite included. */
bool leggiNumero(const QString& text, double* out);
/** The first reading of leggiNumero alone: the text as the regional settings write it. */
bool leggiNumeroRegionale(const QString& text, double* out);
/** A value as a number: numbers as they are, yes/no as -1/0, texts by leggiNumero. */
bool valoreNumerico(const QVariant& v, double* out);

/** A number as plain text in the regional notation, shortest form with at most `cifre`
 *  significant digits (7 for single precision, 15 for double), no thousands separators,
 *  exponent as "E+07". */
QString testoNumero(double v, int cifre = 15);
/** A single-precision number: at most 7 significant digits ("decimal text of a single"). */
inline QString testoNumero(float v) { return testoNumero(double(v), 7); }
/** A database value as text: numbers by testoNumero (7 digits for singles), dates in the regional
 *  short form (with the time when it is not midnight), yes/no as "True"/"False". Null gives "". */
QString testoValore(const QVariant& v);

/** Formats a number with a pattern: "0", "0.0", "0.00", "0.000000", "#", "#,##0", "#,##0.00" ...
 *  '0' a digit always shown, '#' a digit shown when significant, '.' the regional decimal
 *  separator, ',' between digit places the regional thousands grouping; other characters are
 *  copied (a backslash copies the next one as it is). Halves are rounded away from zero (on the
 *  value's 15-digit decimal form). "#" shows 0 as an empty text. An empty pattern gives
 *  testoNumero. */
QString formatta(double valore, const QString& pattern);
/** A number with `cifre` significant digits in the regional notation, without exponent and without
 *  trailing zeros: 0.000043 gives "0,000043", 0.0001 "0,0001", 0.0000172 "0,0000172" (Italian
 *  regional settings); whole digits are never dropped (12345 gives "12345"). */
QString formattaCifre(double valore, int cifre);
/** Formats a date: "dd-mm-yyyy", "dd/mm/yy", ... d dd day, m mm month, yy yyyy year, h hh hour,
 *  nn minutes (mm right after an hour), ss seconds; other characters are copied. */
QString formattaData(const QDateTime& data, const QString& pattern);
/** One entry for both: a date value goes to formattaData, anything numeric to formatta; Null and
 *  other texts come back as text. */
QString formatta(const QVariant& valore, const QString& pattern);

/** Conversion to a whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), checked
 *  against the 16-bit range (CInt); throws dao::DaoError(6, overflow) outside it. */
int interoArrotondato(double v);
/** The same against the 32-bit range (CLng). */
qint32 lungoArrotondato(double v);

}  // namespace shell
