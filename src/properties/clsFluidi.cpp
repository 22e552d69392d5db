/*
 * Loads the property points of one secondary fluid from table CoeffFluidi and keeps them in the
 * run's shared cache, keyed by canonical path and fluid code and checked against the file's
 * modification time and size. getParametriFluido interpolates between those points and writes C,
 * CP, d and MU into the public fields, so initFluido must run first. The flow, capacity and
 * temperature-difference conversions take their C and d as arguments. The list loaders open the
 * database per call, and Chiusura closes it when the scope ends.
 */
#include "clsFluidi.h"

#include "Chiusura.h"
#include "ModuliProprieta.h"
#include "Numeri.h"
#include "platform/AppContext.h"

#include <QFileInfo>

#include <cmath>

namespace properties {

// The cache pointer is copied from the context after moduli(ctx) has run, so every instance built
// on the same context shares one cache of fluid points.
clsFluidi::clsFluidi(const platform::AppContext& ctx) : m_connect(ctx.connectString()) {
    moduli(ctx);
    m_moduli = ctx.proprieta;
}

dao::Database clsFluidi::apriDB() const { return dao::Database::open(m_file, m_connect); }

void clsFluidi::initFluido(const QString& File, short codFluido) {
    m_file = File;
    const QFileInfo info(File);
    // The key is "canonical path|code", so the same file reached by two paths hits one entry.
    // canonicalFilePath is empty for a missing file, which is why the reuse test below also checks
    // exists().
    const QString chiave = info.canonicalFilePath() + QLatin1Char('|') + QString::number(codFluido);
    auto& voci = m_moduli->fluidi.voci;
    const auto trovata = voci.constFind(chiave);
    // A cached entry is reused only while the file exists with the same modification time and
    // size; otherwise the table is read again and the insert below replaces the stale entry.
    if (info.exists() && trovata != voci.constEnd() && trovata->modificato == info.lastModified() &&
        trovata->dimensione == info.size()) {
        m_punti = trovata->punti;
        return;
    }
    {
        dao::Database db = apriDB();
        Chiusura chiusura{db};
        auto rs = db.openTable(QStringLiteral("CoeffFluidi"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        caricaCoefficienti(*rs, codFluido);
    }
    // The result is cached even when the code matched no row, so an unknown code is remembered as
    // all-zero points.
    voci.insert(chiave, {info.lastModified(), info.size(), m_punti});
}

void clsFluidi::caricaCoefficienti(dao::Recordset& rs, short codFluido) {
    // Clearing first means an unknown code, or a seek with no match, leaves every point zero.
    m_punti = PuntiFluido{};
    // The fluid's first row, then its rows "F", "C", "CS", "D", "V"; the value of point n is in
    // the column named n (Null reads as 0).
    rs.seek(QStringLiteral(">="), QVariantList{codFluido});
    if (rs.noMatch()) return;
    for (; !rs.eof() && numero(rs.value(QStringLiteral("Fluido"))) == codFluido; rs.moveNext()) {
        const QString kind = testo(rs.value(QStringLiteral("S")));
        // n is bounded both by the point table's size and by the recordset's field count minus
        // two.
        for (int n = 0; n < int(m_punti.size()) && n + 2 < rs.fieldCount(); ++n) {
            // A column that is missing (index -1) leaves that point unchanged.
            const int campo = rs.fieldIndex(QString::number(n));
            if (campo >= 0) assegnaPunto(m_punti[size_t(n)], kind, float(numero(rs.value(campo))));
        }
    }
}

float clsFluidi::getParametriFluido(float T) {
    // Walk to the first point at or above T, stopping at the end of the fluid's data (a point
    // with conductivity 0) or after the last point; k is the last point below T.
    int n = 0, k = 0;
    bool trovato = false;
    for (; n < int(m_punti.size()); ++n) {
        // A point with conductivity 0 ends the data. Example: points at T 0, 10, 20 followed by a
        // zero point. T 15 gives a=1, b=2 (interpolation). T 25 breaks at n=3 with k=2 and
        // extrapolates from points 1 and 2. T -5 or T 0 is found at n=0 and returns 0.
        if (m_punti[size_t(n)].C == 0) break;
        if (T <= m_punti[size_t(n)].T) {
            trovato = true;
            break;
        }
        k = n;
    }
    int a, b;
    if (trovato && n > 0) {
        a = n - 1;
        b = n;
    } else if (!trovato && k > 0) {
        a = k - 1;  // above the data: extrapolate from the last two points
        b = k;
    } else {
        return 0;
    }
    // Two points at the same temperature give no slope, so the call returns 0 and leaves the
    // fields untouched.
    if (m_punti[size_t(a)].T == m_punti[size_t(b)].T) return 0;
    const RecordCoeffFluido r = interpolaPunti(m_punti[size_t(a)], m_punti[size_t(b)], T);
    C = r.C;
    CP = r.CS;
    d = r.D;
    MU = r.V;
    return m_punti[0].T;
}

// Resa*1000 is W; dividing by |Ti-Tu|·C·d gives m3/s, and *3600 gives m3/h. Example: 10 kW, 5 K, C
// 4186, d 1000 gives about 1.72 m3/h.
double clsFluidi::getQw(double Resa, double Ti, double Tu, double C, double d) const {
    const double den = std::abs(Ti - Tu) * C * d;
    return den != 0 ? Resa * 1000 / den * 3600 : 0.0;
}

double clsFluidi::getQt(float Qw, double Ti, double Tu, double C, double d) const {
    return std::abs(Ti - Tu) * C * d * (Qw / 3600.0) / 1000;
}

// Qw/3600 turns m3/h into m3/s; the zero guard covers both divisors.
double clsFluidi::getDT(double Qt, double Qw, double /*Ti*/, double C, double d) const {
    if (Qw == 0 || C * d == 0) return 0;
    return Qt * 1000 / (Qw / 3600) / (C * d);
}

QStringList clsFluidi::loadFluidiArchiviati(const QString& File, int linguavideo) {
    m_file = File;
    dao::Database db = apriDB();
    Chiusura chiusura{db};
    QStringList nomi;
    auto rs = db.openQuery(QStringLiteral("select Fluido from Fluidi where Lingua=? order by codice"), {linguavideo});
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) nomi << testo(rs->value(0));
    return nomi;
}

QStringList clsFluidi::refrigeranti(const QString& File, const char* tabella, int linguavideo) {
    m_file = File;
    dao::Database db = apriDB();
    Chiusura chiusura{db};
    QStringList nomi;
    // The table name is one of four constants; the language travels as a parameter.
    auto rs = db.openQuery(QStringLiteral("select * from %1 where Lingua=?").arg(QLatin1String(tabella)), {linguavideo});
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) nomi << testo(rs->value(QStringLiteral("Refrigerante")));
    return nomi;
}

QStringList clsFluidi::loadRefrigerantiEvap(const QString& File, int linguavideo) {
    return refrigeranti(File, "RefrigerantiEvap", linguavideo);
}
QStringList clsFluidi::loadRefrigerantiCond(const QString& File, int linguavideo) {
    return refrigeranti(File, "RefrigerantiCond", linguavideo);
}
QStringList clsFluidi::loadRefrigerantiDes(const QString& File, int linguavideo) {
    return refrigeranti(File, "RefrigerantiDes", linguavideo);
}
QStringList clsFluidi::loadRefrigerantiEco(const QString& File, int linguavideo) {
    return refrigeranti(File, "RefrigerantiEco", linguavideo);
}

}  // namespace properties
