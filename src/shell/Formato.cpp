#include "Formato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Dao.h"

namespace shell {

namespace {
std::optional<QLocale>& localeDiProva() {
    static std::optional<QLocale> l;
    return l;
}

// Whole-number types a record value or a control value may carry.
bool tipoIntero(int id) {
    switch (id) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
    }
}
}  // namespace

QLocale localeRegionale() { return localeDiProva() ? *localeDiProva() : QLocale::system(); }

LocaleRegionaleDiProva::LocaleRegionaleDiProva(const QLocale& locale) : m_previous(localeDiProva()) {
    localeDiProva() = locale;
}
LocaleRegionaleDiProva::~LocaleRegionaleDiProva() { localeDiProva() = m_previous; }

namespace {

// What the reader needs of a regional setting; kept for the setting used last, so reading a grid
// of numbers does not ask the locale for its symbols cell after cell.
struct Notazione {
    QLocale locale;
    char16_t decimale = u'.';
    char16_t gruppo = 0;  // none when 0
    QString esponente;    // the exponent symbol when it is not "e" (Arabic, Persian ...), normalised
};

// Direction marks that the Arabic and Persian settings put around signs: no part of the number.
bool segnoDiDirezione(char16_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
bool spazio(char16_t c) { return c == u' ' || c == 0x00A0 || c == 0x202F || c == 0x2009 || c == 0x2007; }
bool apostrofo(char16_t c) { return c == u'\'' || c == 0x2019; }

// The text with every decimal digit as an ASCII one, direction marks dropped, the minus sign as
// "-", and, where the setting groups with a blank or an apostrophe, any blank or apostrophe as its
// separator (a user types a plain space for the narrow no-break one the program writes).
QString normalizzata(QStringView t, char16_t gruppo) {
    QString s;
    s.reserve(t.size());
    for (const QChar c : t) {
        char16_t u = c.unicode();
        if (segnoDiDirezione(u)) continue;
        if (u > 0x7f && c.isDigit()) {
            u = char16_t(u'0' + c.digitValue());
        } else if (u == 0x2212) {
            u = u'-';
        } else if (gruppo && spazio(gruppo) && spazio(u)) {
            u = gruppo;
        } else if (gruppo && apostrofo(gruppo) && apostrofo(u)) {
            u = gruppo;
        }
        s += QChar(u);
    }
    return s.trimmed();
}

Notazione notazioneDi(const QLocale& l) {
    Notazione n;
    n.locale = l;
    const QString d = l.decimalPoint(), g = l.groupSeparator();
    n.decimale = d.isEmpty() ? u'.' : d.at(0).unicode();
    n.gruppo = g.isEmpty() ? char16_t(0) : g.at(0).unicode();
    if (n.gruppo == n.decimale) n.gruppo = 0;
    const QString e = normalizzata(l.exponential(), 0);
    if (e.compare(QLatin1String("e"), Qt::CaseInsensitive) != 0) n.esponente = e;
    return n;
}

const Notazione& notazione(const QLocale& l) {
    thread_local std::optional<Notazione> n;
    if (!n || !(n->locale == l)) n = notazioneDi(l);
    return *n;
}

bool cifre(QStringView s) {
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !s.isEmpty();
}

// A whole number grouped in thousands by separator `g`: one to three digits not starting with 0,
// then groups of exactly three. No setting writes a number below a thousand grouped, so "0.750"
// is never 750: it is the other notation's 0.75.
bool aMigliaia(QStringView intera, char16_t g) {
    const qsizetype primo = intera.indexOf(QChar(g));
    if (primo < 1 || primo > 3 || intera[0] == QLatin1Char('0') || !cifre(intera.left(primo))) return false;
    for (qsizetype i = primo; i < intera.size(); i += 4)
        if (intera[i].unicode() != g || i + 4 > intera.size() || !cifre(intera.mid(i + 1, 3))) return false;
    return true;
}

// A whole part written with group separator `g`: in thousands, or grouped exactly as the setting
// itself writes that number (Indian lakhs, the Spanish grouping that starts at five digits). Gives
// the digits alone.
bool interaRaggruppata(QStringView intera, char16_t g, const QLocale& l, QString* soloCifre) {
    soloCifre->clear();
    for (const QChar c : intera)
        if (c.unicode() != g) *soloCifre += c;
    if (!cifre(*soloCifre)) return false;
    if (aMigliaia(intera, g)) return true;
    if (soloCifre->size() > 18) return false;
    return normalizzata(l.toString(soloCifre->toLongLong()), g) == intera;
}

// Reads `s` (normalised) with decimal sign `d` and, when `g` is not 0, the group separator `g` in
// the whole part; the exponent is "e" or "E".
bool leggiForma(const QString& s, char16_t d, char16_t g, const QLocale& l, double* out) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    std::string a;
    a.reserve(size_t(n) + 2);
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-')) a += '-';
        ++i;
    }
    qsizetype fine = i;
    while (fine < n && s[fine].unicode() != d && s[fine] != QLatin1Char('e') && s[fine] != QLatin1Char('E')) ++fine;
    const QStringView intera = QStringView(s).mid(i, fine - i);
    QString soloCifre;
    if (g && intera.contains(QChar(g))) {
        if (!interaRaggruppata(intera, g, l, &soloCifre)) return false;
    } else if (!intera.isEmpty()) {
        if (!cifre(intera)) return false;
        soloCifre = intera.toString();
    }
    i = fine;
    QString frazione;
    if (i < n && s[i].unicode() == d) {
        ++i;
        while (i < n && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) frazione += s[i++];
    }
    if (soloCifre.isEmpty() && frazione.isEmpty()) return false;
    a += soloCifre.isEmpty() ? std::string("0") : soloCifre.toStdString();
    if (!frazione.isEmpty()) a += '.' + frazione.toStdString();
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        a += 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) a += char(s[i++].unicode());
        const QStringView esponente = QStringView(s).mid(i);
        if (!cifre(esponente)) return false;
        a += esponente.toString().toStdString();
        i = n;
    }
    if (i != n) return false;
    double v = 0;
    const auto [fine2, errore] = std::from_chars(a.data(), a.data() + a.size(), v);
    if (errore != std::errc() || fine2 != a.data() + a.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// A whole number in thousands grouped by `g`, an optional sign before it: how "1.000" or
// "12,500,000" write a whole number.
bool migliaiaRaggruppate(QStringView s, char16_t g) {
    if (!s.isEmpty() && (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))) s = s.mid(1);
    return aMigliaia(s, g);
}

QString preparata(const QString& text, const Notazione& n) {
    QString t = normalizzata(text, n.gruppo);
    if (!n.esponente.isEmpty()) t.replace(n.esponente, QStringLiteral("e"), Qt::CaseInsensitive);
    return t;
}

}  // namespace

bool leggiNumeroRegionale(const QString& text, double* out) {
    *out = 0;
    const Notazione& n = notazione(localeRegionale());
    return leggiForma(preparata(text, n), n.decimale, n.gruppo, n.locale, out);
}

bool leggiNumero(const QString& text, double* out) {
    *out = 0;
    const Notazione& n = notazione(localeRegionale());
    const QString t = preparata(text, n);
    if (leggiForma(t, n.decimale, n.gruppo, n.locale, out)) return true;
    // Not the regional notation: the other of "," and "." as the decimal sign, with no grouping.
    // A whole number grouped by that sign ("1.000", "12.500" where the setting groups with a
    // blank) reads two ways, as a thousand and as one: it is no number.
    for (const char16_t altro : {u'.', u','})
        if (altro != n.decimale && !migliaiaRaggruppate(t, altro) && leggiForma(t, altro, 0, n.locale, out)) return true;
    *out = 0;
    return false;
}

bool valoreNumerico(const QVariant& v, double* out) {
    *out = 0;
    if (!v.isValid() || v.isNull()) return false;
    if (tipoIntero(v.metaType().id())) {
        *out = v.toDouble();
        return true;
    }
    switch (v.metaType().id()) {
        case QMetaType::Bool:
            *out = v.toBool() ? -1.0 : 0.0;
            return true;
        case QMetaType::Float:
        case QMetaType::Double:
            *out = v.toDouble();
            return std::isfinite(*out);
        case QMetaType::QString:
            return leggiNumero(v.toString(), out);
        default:
            return false;
    }
}

QString testoNumero(double v, int cifre) {
    if (!std::isfinite(v)) return QString::number(v);
    if (v == 0) return QStringLiteral("0");
    QLocale l = localeRegionale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = l.toString(v, 'g', cifre);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

QString testoValore(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (tipoIntero(v.metaType().id())) return QString::number(v.toLongLong());
    switch (v.metaType().id()) {
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Float:
            return testoNumero(v.toFloat());
        case QMetaType::Double:
            return testoNumero(v.toDouble(), 15);
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QDateTime d = v.toDateTime();
            QString s = localeRegionale().toString(d.date(), QLocale::ShortFormat);
            if (d.time() != QTime(0, 0))
                s += QLatin1Char(' ') + localeRegionale().toString(d.time(), QLocale::LongFormat);
            return s;
        }
        default:
            return v.toString();
    }
}

namespace {

struct Modello {
    QString prefisso, suffisso;
    int cifreIntere = 0;    // '0' places before the decimal point
    int decimaliMin = 0;    // '0' places after it
    int decimaliMax = 0;    // '0' and '#' places after it
    bool migliaia = false;  // ',' among the integer places
    bool numerico = false;  // the pattern has digit places at all
};

// Copies literal text, a backslash taking the next character as it is.
QString letterale(const QString& p) {
    QString out;
    for (int i = 0; i < p.size(); ++i) out += p[i] == QLatin1Char('\\') && i + 1 < p.size() ? p[++i] : p[i];
    return out;
}

Modello leggiModello(const QString& p) {
    Modello m;
    // The digit places run from the first '0'/'#' (or a '.' right before one) to the last '0'/'#'.
    int inizio = -1, fine = -1;
    for (int i = 0; i < p.size(); ++i) {
        if (p[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        const bool posto = p[i] == QLatin1Char('0') || p[i] == QLatin1Char('#');
        const bool puntoPrima = p[i] == QLatin1Char('.') && i + 1 < p.size() &&
                                (p[i + 1] == QLatin1Char('0') || p[i + 1] == QLatin1Char('#'));
        if (inizio < 0 && (posto || puntoPrima)) inizio = i;
        if (posto) fine = i;
    }
    if (fine < 0) return m;
    m.numerico = true;
    m.prefisso = letterale(p.left(inizio));
    m.suffisso = letterale(p.mid(fine + 1));
    bool dopoPunto = false;
    for (int i = inizio; i <= fine; ++i) {
        const QChar c = p[i];
        if (c == QLatin1Char('.')) {
            dopoPunto = true;
        } else if (c == QLatin1Char(',')) {
            m.migliaia = m.migliaia || !dopoPunto;
        } else if (dopoPunto && (c == QLatin1Char('0') || c == QLatin1Char('#'))) {
            ++m.decimaliMax;
            if (c == QLatin1Char('0')) m.decimaliMin = m.decimaliMax;
        } else if (c == QLatin1Char('0')) {
            ++m.cifreIntere;
        }
    }
    return m;
}

// |v| as decimal digits rounded (half away from zero) to `decimali` places, from its 15-digit form.
void cifreArrotondate(double a, int decimali, std::string* intera, std::string* frazione) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", a);
    std::string mantissa;
    const char* e = buf;
    for (; *e && *e != 'e'; ++e)
        if (*e >= '0' && *e <= '9') mantissa += *e;
    const int esponente = std::atoi(e + 1);
    const int punto = esponente + 1;  // digits before the decimal point
    std::string tutte;                // digits with the point after position `prima`
    int prima = punto;
    if (punto <= 0) {
        tutte = std::string(size_t(1 - punto), '0') + mantissa;
        prima = 1;
    } else {
        tutte = mantissa;
        if (int(tutte.size()) < punto) tutte += std::string(size_t(punto - int(tutte.size())), '0');
    }
    const int tieni = prima + decimali;
    if (int(tutte.size()) > tieni) {
        const bool su = tutte[size_t(tieni)] >= '5';
        tutte.resize(size_t(tieni));
        if (su) {
            int i = tieni - 1;
            for (; i >= 0; --i) {
                if (tutte[size_t(i)] == '9') {
                    tutte[size_t(i)] = '0';
                } else {
                    ++tutte[size_t(i)];
                    break;
                }
            }
            if (i < 0) {
                tutte.insert(tutte.begin(), '1');
                ++prima;
            }
        }
    }
    if (int(tutte.size()) < prima + decimali) tutte += std::string(size_t(prima + decimali - int(tutte.size())), '0');
    *intera = tutte.substr(0, size_t(prima));
    *frazione = tutte.substr(size_t(prima));
}

}  // namespace

QString formatta(double valore, const QString& pattern) {
    if (pattern.isEmpty() || !std::isfinite(valore)) return testoNumero(valore, 15);
    const Modello m = leggiModello(pattern);
    if (!m.numerico) return pattern;
    std::string intera, frazione;
    cifreArrotondate(std::fabs(valore), m.decimaliMax, &intera, &frazione);
    while (int(frazione.size()) > m.decimaliMin && frazione.back() == '0') frazione.pop_back();
    size_t nz = intera.find_first_not_of('0');
    intera = nz == std::string::npos ? std::string() : intera.substr(nz);
    const bool zero = intera.empty() && frazione.find_first_not_of('0') == std::string::npos;
    if (int(intera.size()) < m.cifreIntere) intera.insert(0, size_t(m.cifreIntere - int(intera.size())), '0');

    const QLocale loc = localeRegionale();
    QString parteIntera = QString::fromLatin1(intera.c_str());
    if (m.migliaia)
        for (int i = parteIntera.size() - 3; i > 0; i -= 3) parteIntera.insert(i, loc.groupSeparator());
    QString s = parteIntera;
    if (!frazione.empty()) s += loc.decimalPoint() + QString::fromLatin1(frazione.c_str());
    const bool negativo = valore < 0 && !zero;
    return (negativo ? QStringLiteral("-") : QString()) + m.prefisso + s + m.suffisso;
}

QString formattaCifre(double valore, int cifre) {
    if (!std::isfinite(valore)) return testoNumero(valore, 15);
    if (valore == 0) return QStringLiteral("0");
    const int esponente = int(std::floor(std::log10(std::fabs(valore))));
    const int decimali = std::max(0, cifre - 1 - esponente);
    return formatta(valore, decimali ? QStringLiteral("0.") + QString(decimali, QLatin1Char('#')) : QStringLiteral("0"));
}

QString formattaData(const QDateTime& data, const QString& pattern) {
    QString out;
    bool dopoOra = false;
    const QDate d = data.date();
    const QTime t = data.time();
    auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        int n = 1;
        while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
        if (c == QLatin1Char('d')) {
            out += n >= 2 ? due(d.day()) : QString::number(d.day());
        } else if (c == QLatin1Char('m')) {
            const int v = dopoOra ? t.minute() : d.month();
            out += n >= 2 ? due(v) : QString::number(v);
            dopoOra = false;
        } else if (c == QLatin1Char('y')) {
            out += n >= 4 ? QString::number(d.year()) : due(d.year() % 100);
        } else if (c == QLatin1Char('h')) {
            out += n >= 2 ? due(t.hour()) : QString::number(t.hour());
            dopoOra = true;
        } else if (c == QLatin1Char('n')) {
            out += n >= 2 ? due(t.minute()) : QString::number(t.minute());
        } else if (c == QLatin1Char('s')) {
            out += n >= 2 ? due(t.second()) : QString::number(t.second());
        } else {
            out += pattern.mid(i, n);
        }
        i += n;
    }
    return out;
}

QString formatta(const QVariant& valore, const QString& pattern) {
    if (!valore.isValid() || valore.isNull()) return {};
    const int id = valore.metaType().id();
    if (id == QMetaType::QDateTime || id == QMetaType::QDate) return formattaData(valore.toDateTime(), pattern);
    double n = 0;
    if (valoreNumerico(valore, &n)) return formatta(n, pattern);
    return valore.toString();
}

int interoArrotondato(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        throw dao::DaoError(dao::ErrOverflow, QStringLiteral("Overflow: %1").arg(v));
    return int(r);
}

qint32 lungoArrotondato(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        throw dao::DaoError(dao::ErrOverflow, QStringLiteral("Overflow: %1").arg(v));
    return qint32(r);
}

}  // namespace shell
