#include "Refrigeranti.h"

#include "Chiusura.h"
#include "ModuliProprieta.h"
#include "Numeri.h"
#include "platform/AppContext.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace properties::Refrigeranti {

namespace {

using Riga = RigaMiscela;

Riga leggi(const dao::Recordset& rs) {
    auto v = [&](const char* c) { return double(float(numero(rs.value(QLatin1String(c))))); };
    const QVariant t = rs.value(QStringLiteral("T"));
    // A row without T comes first in key order.
    const double chiave = t.isValid() && !t.isNull() ? numero(t) : -std::numeric_limits<double>::infinity();
    return {chiave, v("T"), v("HXL"), v("DV"), v("HXV"), v("HSURR")};
}

// The rows of `refr` around the temperature x: `lo` and `hi` (the same row when x is a row's
// temperature or the refrigerant has one row). The first row at or after x (by the stored
// temperature, as the key orders) is `hi`; a temperature below the refrigerant's first row or
// above its last takes the two edge rows, so the neighbours of another refrigerant are never mixed
// in. Returns false when no row carries refr.
bool righeAttorno(const std::vector<Riga>& righe, double x, Riga& lo, Riga& hi) {
    if (!std::isfinite(x)) throw dao::DaoError(dao::ErrTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."));
    const auto n = righe.size();
    if (n == 0) return false;
    const auto dopo = std::partition_point(righe.begin(), righe.end(), [x](const Riga& r) { return r.chiaveT < x; });
    if (dopo != righe.end()) {
        hi = *dopo;
        if (float(x) >= float(hi.T)) {
            lo = hi;
        } else if (dopo != righe.begin()) {
            lo = *(dopo - 1);
        } else {
            // Below the first row: the line through the first two rows.
            lo = hi;
            if (n > 1) hi = righe[1];
        }
        return true;
    }
    // Above the last row: the line through the last two rows.
    hi = righe[n - 1];
    lo = n > 1 ? righe[n - 2] : hi;
    return true;
}

// The rows of `refr` in key order, read once per refrigerant and database file.
const std::vector<Riga>& righeMiscela(platform::AppContext& ctx, const QString& refr) {
    Stato& s = stato(ctx);
    CacheMiscele& c = s.miscele;
    const QFileInfo file(ctx.dataFile(QStringLiteral("Refrigeranti2000.mdb")));
    if (c.file != file.absoluteFilePath() || c.modificato != file.lastModified() || c.dimensione != file.size()) {
        c.righe.clear();
        c.file = file.absoluteFilePath();
        c.modificato = file.lastModified();
        c.dimensione = file.size();
    }
    const QString chiave = refr.toCaseFolded();
    auto trovata = c.righe.constFind(chiave);
    if (trovata != c.righe.constEnd()) return *trovata;

    apriDB_Miscele(ctx);
    // Closed at the end whatever happens: the module keeps the table open only while it reads.
    struct FineLettura {
        platform::AppContext& ctx;
        ~FineLettura() { chiudiDB_Miscele(ctx); }
    } fine{ctx};
    std::vector<Riga> righe;
    dao::Recordset& rs = *s.rsPropMiscele;
    rs.seek(QStringLiteral(">="), QVariantList{refr});
    for (; !rs.noMatch() && !rs.eof() &&
           testo(rs.value(QStringLiteral("Refrigerante"))).compare(refr, Qt::CaseInsensitive) == 0;
         rs.moveNext())
        righe.push_back(leggi(rs));
    return *c.righe.insert(chiave, std::move(righe));
}

double retta(double x, double xa, double ya, double xb, double yb) {
    return xb != xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : ya;
}

}  // namespace

Stato& stato(platform::AppContext& ctx) { return moduli(ctx).refrigeranti; }

void apriDB_Miscele(platform::AppContext& ctx) {
    Stato& s = stato(ctx);
    chiudiDB_Miscele(ctx);
    dao::Database db = ctx.openArchive(QStringLiteral("Refrigeranti2000.mdb"));
    auto rs = db.openTable(QStringLiteral("PropMiscele"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    s.dbMiscele = db;
    s.rsPropMiscele = std::move(rs);
}

void chiudiDB_Miscele(platform::AppContext& ctx) {
    Stato& s = stato(ctx);
    s.rsPropMiscele.reset();
    chiudiDatabase(s.dbMiscele);
}

double getEntalpieMiscela(platform::AppContext& ctx, const QString& refr, double T1, double SH, double Tc, double DTSub,
                          double& H2) {
    const std::vector<Riga>& righe = righeMiscela(ctx, refr);
    Stato& s = stato(ctx);
    const double x = Tc - DTSub;
    Riga lo, hi;
    double hLiquido = 0;
    if (righeAttorno(righe, x, lo, hi)) {
        hLiquido = retta(x, lo.T, lo.HXL, hi.T, hi.HXL);
        s.DVMiscela = retta(x, lo.T, lo.DV, hi.T, hi.DV);
    } else {
        s.DVMiscela = 0;
    }
    double hxv = 0, hsurr = 0;
    if (righeAttorno(righe, T1, lo, hi)) {
        hxv = retta(T1, lo.T, lo.HXV, hi.T, hi.HXV);
        hsurr = retta(T1, lo.T, lo.HSURR, hi.T, hi.HSURR);
    }
    H2 = hxv + (hsurr - hxv) * SH / 50;
    return hLiquido;
}

double DVMiscela(platform::AppContext& ctx) { return stato(ctx).DVMiscela; }

}  // namespace properties::Refrigeranti
