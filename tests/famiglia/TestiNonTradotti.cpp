#include "TestiNonTradotti.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include "platform/Dao.h"

namespace testi {

namespace {

// The words each language shares with the Italian texts where its rows keep them (lower case; an
// abbreviation with its full stop): the language's own word for the thing, spelt as in Italian.
const QSet<QString>& paroleComuni(int lingua) {
    const auto insieme = [](const char* parole) {
        const QStringList l = QString::fromUtf8(parole).split(QLatin1Char(' '));
        return QSet<QString>(l.cbegin(), l.cend());
    };
    static const QSet<QString> comuni[6] = {
        {},
        // English: the Italian texts name the dry coolers and the dew and bubble points in English;
        // volume, standard (std), the scroll compressor; margin, refrigerant, effective, dimensions.
        insieme("dry cooler coolers dew bubble volume standard std scroll marg. refr. ref. eff. dim."),
        // French: volume, standard (std), the scroll compressor; marge, condensation, effectif,
        // dimensions.
        insieme("volume standard std scroll marg. cond. eff. dim."),
        // Spanish: the same words with the same meaning (media: the mean of the dew and bubble
        // points; provincia of an address), the scroll compressor; superficie, volumen, refrigerante,
        // margen, dimensiones, and std, the abbreviation of standard its technical texts use.
        insieme("refrigerante fluido peso serie cliente superficie media provincia interno intermedio multicircuito "
                "circuito scroll sup. vol. refr. ref. marg. dim. std"),
        // German: Standard (std), netto (the net weight), the scroll compressor; effektiv.
        insieme("standard std netto scroll eff."),
        // Portuguese: the same words with the same meaning (data: the date), the scroll compressor;
        // superfície, volume, refrigerante, margem, dimensões, and std as in Spanish.
        insieme("volume refrigerante fluido peso cliente data interno multicircuito circuito scroll sup. vol. refr. "
                "ref. marg. dim. std"),
    };
    static const QSet<QString> nessuna;
    return lingua >= 1 && lingua <= 5 ? comuni[lingua] : nessuna;
}

QString normale(const QString& t) { return t.simplified().toCaseFolded(); }

// The words of an Italian text: runs of three letters or more outside the units in brackets, an
// abbreviation with its full stop; not a run joined to a digit, also past a full stop (an index or
// a code: "Mw1", "Tc1", "R410A", "3x3,6", "DWD.80-3R4/4"), nor one joined by a hyphen to a code in
// capitals (a name: "EV-system"), nor a pressure drop (Dp with the side's letter: "Dpw", "dpl").
QStringList parole(const QString& testo) {
    static const QRegularExpression unita(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression parola(QStringLiteral("\\p{L}+\\.?"));
    static const QRegularExpression cadutaPressione(QStringLiteral("^[Dd]p[a-z]$"));
    QString t = testo;
    t.replace(unita, QStringLiteral(" "));
    QStringList out;
    for (auto it = parola.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString p = m.captured();
        const QString lettere = p.endsWith(QLatin1Char('.')) ? p.chopped(1) : p;
        const qsizetype inizio = m.capturedStart(), fine = inizio + lettere.size(), dopo = inizio + p.size();
        if (lettere.size() < 3 || cadutaPressione.match(lettere).hasMatch()) continue;
        const auto cifra = [&t](qsizetype i) { return i >= 0 && i < t.size() && t.at(i).isDigit(); };
        if (cifra(inizio - 1) || cifra(fine) || cifra(dopo)) continue;
        if (inizio > 1 && t.at(inizio - 1) == QLatin1Char('-') && t.at(inizio - 2).isUpper()) continue;
        out << p;
    }
    return out;
}

}  // namespace

QStringList paroleItaliane(const QString& italiano, const QString& testo, int lingua) {
    QStringList out;
    if (normale(italiano) != normale(testo)) return out;
    const QSet<QString>& comuni = paroleComuni(lingua);
    for (const QString& p : parole(italiano)) {
        const QString n = p.toCaseFolded();
        if (!comuni.contains(n) && !(n.endsWith(QLatin1Char('.')) && comuni.contains(n.chopped(1)))) out << p;
    }
    return out;
}

QStringList testiNonTradotti(const dao::Database& db, const TabellaTesti& t, int lingua) {
    QStringList out;
    const auto confronta = [&](const QString& luogo, const QString& colonna, const QString& italiano,
                               const QString& testo) {
        const QStringList a = italiano.split(QStringLiteral("\r\n")), b = testo.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (const QStringList p = paroleItaliane(a[i], b[i], lingua); !p.isEmpty())
                out << QStringLiteral("%1 %2 %3: «%4» (%5)")
                           .arg(t.tabella, luogo, colonna, b[i], p.join(QStringLiteral(", ")));
    };
    const auto testuale = [](const dao::Recordset& r, int i) {
        return r.fieldType(i) == dao::FieldType::Text || r.fieldType(i) == dao::FieldType::Memo;
    };
    auto rs = db.openQuery(QStringLiteral("SELECT * FROM %1").arg(t.tabella));
    const auto luogo = [&] {
        QStringList k;
        for (const QString& c : t.chiavi) k << rs->value(c).toString();
        return k.join(QLatin1Char(' '));
    };

    if (t.colonnaLingua.isEmpty()) {
        for (; !rs->eof(); rs->moveNext())
            for (const QString& prefisso : t.testi)
                confronta(luogo(), prefisso, rs->value(prefisso + QString::number(t.base)).toString(),
                          rs->value(prefisso + QString::number(lingua + t.base)).toString());
        return out;
    }
    QMap<QString, QHash<QString, QString>> italiani, tradotti;  // place -> column -> text
    for (; !rs->eof(); rs->moveNext()) {
        const int l = rs->value(t.colonnaLingua).toInt() - t.base;
        if (l != 0 && l != lingua) continue;
        QHash<QString, QString>& riga = (l == 0 ? italiani : tradotti)[luogo()];
        for (int i = 0; i < rs->fieldCount(); ++i) {
            const QString c = rs->fieldName(i);
            if (c == t.colonnaLingua || t.chiavi.contains(c) || !testuale(*rs, i)) continue;
            if (t.testi.isEmpty() || t.testi.contains(c)) riga.insert(c, rs->value(i).toString());
        }
    }
    for (auto r = tradotti.cbegin(); r != tradotti.cend(); ++r) {
        const QHash<QString, QString> italiano = italiani.value(r.key());
        QStringList colonne = r.value().keys();
        colonne.sort();
        for (const QString& c : colonne) confronta(r.key(), c, italiano.value(c), r.value().value(c));
    }
    return out;
}

}  // namespace testi
