// dumpofferte <program folder> <offers archive>
// Writes every row of every table of an offers archive (the offers, the position table of every
// family, circuits, accessories, print lines and texts, the settings rows) to the standard output,
// one field per line, so that two archives written by two versions of the program compare with
// diff, field by field (the archive is opened with the key of the program folder's settings, as the
// program opens it):
//
//     # table posEvaporatoriPT (key Offerta)
//     posEvaporatoriPT[Offerta=1].Qt = 12.300000190734863
//     posEvaporatoriPT[Offerta=1].Fluido = "acqua"
//     posEvaporatoriPT[Offerta=1].TwoutDig = NULL
//
// Tables in order of name, rows in order of their key and then of their values; a table without a
// key numbers its rows within their offer ("Accessori[Offerta=3 #2]"). A number is written as
// stored: a whole number as it is, any other with 17 significant digits and always with a point or
// an exponent (the stored 5.0 reads "5.0", the stored 5 reads "5"); a text within double quotes
// (backslash, quote and control characters escaped); a binary value by its length and SHA-256.
// Left out, because they are the date or the run they were written in, not what a selection
// stored: kLasciati below.

#include "platform/Dao.h"
#include "platform/AppContext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Lasciato {
    const char* tabella;
    const char* campo;
};
// The date of the offer window, the print a print line belongs to ("<program run>/<number>"), the
// date of the last update download.
constexpr Lasciato kLasciati[] = {
    {"Offerte", "Data"}, {"tabellaDescrizioni", "Stampa"}, {"Aggiornamenti", "dataUA"}};

bool lasciato(const QString& tabella, const QString& campo) {
    for (const Lasciato& l : kLasciati)
        if (tabella.compare(QLatin1String(l.tabella), Qt::CaseInsensitive) == 0 &&
            campo.compare(QLatin1String(l.campo), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString nomeSql(const QString& nome) { return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// As "%.17g" writes it in the C locale, whatever the regional setting.
QString numero(double d) {
    char buf[40];
    const auto fine = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 17).ptr;
    QString s = QString::fromLatin1(buf, fine - buf);
    if (std::isfinite(d) && !s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

QString testo(const QString& t) {
    QString s = QStringLiteral("\"");
    for (const QChar c : t) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) s += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n')) s += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r')) s += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t')) s += QStringLiteral("\\t");
        else if (c.unicode() < 0x20) s += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else s += c;
    }
    return s + QLatin1Char('"');
}

QString valore(const QVariant& v) {
    if (!v.isValid()) return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::LongLong: return QString::number(v.toLongLong());
    case QMetaType::Double: return numero(v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return QStringLiteral("<%1 bytes sha256 %2>")
            .arg(b.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()));
    }
    default: return testo(v.toString());
    }
}

struct Colonna {
    QString nome;
    QString tipo;
    int chiave = 0;  // position in the primary key from 1, 0 outside it
};

void scriviTabella(const dao::Database& db, const QString& tabella) {
    std::vector<Colonna> colonne;
    {
        auto info = db.readQuery(QStringLiteral("PRAGMA table_info(%1)").arg(nomeSql(tabella)));
        while (info->next()) colonne.push_back({info->value(1).toString(), info->value(2).toString(), int(info->integer(5))});
    }
    std::vector<const Colonna*> chiave;
    for (int k = 1;; ++k) {
        const Colonna* c = nullptr;
        for (const Colonna& col : colonne)
            if (col.chiave == k) c = &col;
        if (!c) break;
        chiave.push_back(c);
    }
    // Without a key, rows are told apart by their offer and their place among its rows.
    const Colonna* offerta = nullptr;
    if (chiave.empty())
        for (const Colonna& col : colonne)
            if (col.nome.compare(QLatin1String("Offerta"), Qt::CaseInsensitive) == 0) offerta = &col;

    QStringList scritte, ordine, lasciate, nomiChiave;
    for (const Colonna* c : chiave) {
        ordine << nomeSql(c->nome);
        nomiChiave << c->nome;
    }
    if (offerta) ordine << nomeSql(offerta->nome);
    std::vector<const Colonna*> campi;
    for (const Colonna& col : colonne) {
        if (lasciato(tabella, col.nome)) {
            lasciate << col.nome;
            continue;
        }
        campi.push_back(&col);
        scritte << nomeSql(col.nome);
        ordine << nomeSql(col.nome);
    }
    std::printf("# table %s (key %s)%s\n", qPrintable(tabella),
                nomiChiave.isEmpty() ? (offerta ? "none: Offerta and row number" : "none: row number")
                                     : qPrintable(nomiChiave.join(QLatin1Char(','))),
                lasciate.isEmpty() ? "" : qPrintable(QStringLiteral("; left out: ") + lasciate.join(QLatin1Char(','))));
    if (campi.empty()) return;

    auto righe = db.readQuery(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                  .arg(scritte.join(QLatin1Char(',')), nomeSql(tabella), ordine.join(QLatin1Char(','))));
    QString offertaPrima;
    int numeroRiga = 0;
    int quante = 0;
    while (righe->next()) {
        ++quante;
        std::vector<QVariant> v;
        for (size_t i = 0; i < campi.size(); ++i) v.push_back(righe->value(int(i)));
        auto valoreDi = [&](const Colonna* c) {
            for (size_t i = 0; i < campi.size(); ++i)
                if (campi[i] == c) return v[i];
            return QVariant();
        };
        QString etichetta;
        if (!chiave.empty()) {
            QStringList parti;
            for (const Colonna* c : chiave) parti << c->nome + QLatin1Char('=') + valore(valoreDi(c));
            etichetta = parti.join(QLatin1Char(' '));
        } else if (offerta) {
            const QString o = valore(valoreDi(offerta));
            numeroRiga = o == offertaPrima ? numeroRiga + 1 : 1;
            offertaPrima = o;
            etichetta = QStringLiteral("%1=%2 #%3").arg(offerta->nome, o).arg(numeroRiga);
        } else {
            etichetta = QStringLiteral("#%1").arg(quante);
        }
        for (size_t i = 0; i < campi.size(); ++i)
            std::printf("%s[%s].%s = %s\n", qPrintable(tabella), qPrintable(etichetta), qPrintable(campi[i]->nome),
                        qPrintable(valore(v[i])));
    }
    std::printf("# %d rows\n", quante);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: dumpofferte <program folder> <offers archive>\n");
        return 2;
    }
    const platform::AppContext programma = platform::AppContext::forProgramFolder(args[1]);
    try {
        const dao::Database db = dao::Database::open(args[2], programma.connectString());
        for (const QString& t : db.tableNames())
            if (!t.startsWith(QLatin1String("sqlite_"))) scriviTabella(db, t);
    } catch (const dao::DaoError& e) {
        std::fprintf(stderr, "%s: error: %s\n", qPrintable(args[2]), qPrintable(e.message()));
        return 1;
    }
    return 0;
}
