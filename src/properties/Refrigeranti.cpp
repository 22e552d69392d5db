#include "Refrigeranti.h"

#include "Chiusura.h"
#include "ModuliProprieta.h"
#include "Numeri.h"
#include "platform/AppContext.h"

namespace properties::Refrigeranti {

namespace {

// One row of PropMiscele, values read in single precision.
struct Riga {
    double T = 0, HXL = 0, DV = 0, HXV = 0, HSURR = 0;
};

Riga leggi(const dao::Recordset& rs) {
    auto v = [&](const char* c) { return double(float(numero(rs.value(QLatin1String(c))))); };
    return {v("T"), v("HXL"), v("DV"), v("HXV"), v("HSURR")};
}

bool dellaMiscela(const dao::Recordset& rs, const QString& refr) {
    return !rs.eof() && !rs.bof() &&
           testo(rs.value(QStringLiteral("Refrigerante"))).compare(refr, Qt::CaseInsensitive) == 0;
}

// The rows of `refr` around the temperature x: `lo` and `hi` (the same row when x is a row's
// temperature or the refrigerant has one row). The seek finds the first row at or after x; a
// temperature below the refrigerant's first row or above its last takes the two edge rows, so the
// neighbours of another refrigerant are never mixed in. Returns false when no row carries refr.
bool righeAttorno(dao::Recordset& rs, const QString& refr, double x, Riga& lo, Riga& hi) {
    rs.seek(QStringLiteral(">="), QVariantList{refr, x});
    if (!rs.noMatch() && dellaMiscela(rs, refr)) {
        hi = leggi(rs);
        if (float(x) >= float(hi.T)) {
            lo = hi;
            return true;
        }
        rs.movePrevious();
        if (dellaMiscela(rs, refr)) {
            lo = leggi(rs);
            return true;
        }
        // Below the first row: the line through the first two rows.
        lo = hi;
        rs.seek(QStringLiteral(">="), QVariantList{refr, x});
        rs.moveNext();
        if (dellaMiscela(rs, refr)) hi = leggi(rs);
        return true;
    }
    // Above the last row: the line through the last two rows.
    rs.seek(QStringLiteral("<="), QVariantList{refr, x});
    if (rs.noMatch() || !dellaMiscela(rs, refr)) return false;
    hi = leggi(rs);
    lo = hi;
    rs.movePrevious();
    if (dellaMiscela(rs, refr)) lo = leggi(rs);
    return true;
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
    apriDB_Miscele(ctx);
    Stato& s = stato(ctx);
    // Closed at the end whatever happens: the module keeps the table open only during a call.
    struct FineChiamata {
        platform::AppContext& ctx;
        ~FineChiamata() { chiudiDB_Miscele(ctx); }
    } fine{ctx};

    dao::Recordset& rs = *s.rsPropMiscele;
    const double x = Tc - DTSub;
    Riga lo, hi;
    double hLiquido = 0;
    if (righeAttorno(rs, refr, x, lo, hi)) {
        hLiquido = retta(x, lo.T, lo.HXL, hi.T, hi.HXL);
        s.DVMiscela = retta(x, lo.T, lo.DV, hi.T, hi.DV);
    } else {
        s.DVMiscela = 0;
    }
    double hxv = 0, hsurr = 0;
    if (righeAttorno(rs, refr, T1, lo, hi)) {
        hxv = retta(T1, lo.T, lo.HXV, hi.T, hi.HXV);
        hsurr = retta(T1, lo.T, lo.HSURR, hi.T, hi.HSURR);
    }
    H2 = hxv + (hsurr - hxv) * SH / 50;
    return hLiquido;
}

double DVMiscela(platform::AppContext& ctx) { return stato(ctx).DVMiscela; }

}  // namespace properties::Refrigeranti
