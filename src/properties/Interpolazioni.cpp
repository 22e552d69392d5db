/*
 * Keeps the fluid database and its two indexed tables in the run's module state and answers name
 * lists, single names and interpolated properties from them. apriFluidi must run before
 * caricaFluidi and caricaCoeffFluido. caricaCoeffFluido fills the point table, which
 * interpolaFluido then reads without touching the database.
 */
#include "Interpolazioni.h"

#include "Chiusura.h"
#include "ModuliProprieta.h"
#include "Numeri.h"
#include "platform/AppContext.h"

namespace properties::Interpolazioni {

namespace {

// A missing or closed recordset becomes ErrNotOpen naming the table, instead of being
// dereferenced.
dao::Recordset& aperta(const std::unique_ptr<dao::Recordset>& rs, const char* tabella) {
    if (!rs || !rs->isOpen())
        throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("%1 is not open (apriFluidi first).").arg(QLatin1String(tabella)));
    return *rs;
}

}  // namespace

Stato& stato(platform::AppContext& ctx) { return moduli(ctx).interpolazioni; }

void apriFluidi(platform::AppContext& ctx) {
    // Closing first releases a connection opened earlier before a new one replaces it.
    chiudiFluidi(ctx);
    dao::Database db = ctx.openArchive(QStringLiteral("Fluidi2000.mdb"));
    auto coeff = db.openTable(QStringLiteral("CoeffFluidi"));
    coeff->setIndex(QStringLiteral("PrimaryKey"));
    auto fluidi = db.openTable(QStringLiteral("Fluidi"));
    fluidi->setIndex(QStringLiteral("PrimaryKey"));
    // The state is set only after both tables are open on their index, so a failure before this
    // point leaves the module closed.
    Stato& s = stato(ctx);
    s.dbFluidi = db;
    s.rsCoeffFluidi = std::move(coeff);
    s.rsFluidi = std::move(fluidi);
}

void chiudiFluidi(platform::AppContext& ctx) {
    Stato& s = stato(ctx);
    s.rsCoeffFluidi.reset();
    s.rsFluidi.reset();
    chiudiDatabase(s.dbFluidi);
}

QStringList caricaFluidi(platform::AppContext& ctx) {
    dao::Recordset& rs = aperta(stato(ctx).rsFluidi, "Fluidi");
    QStringList nomi;
    // The language's first row, then every row of that language in code order.
    rs.seek(QStringLiteral(">="), QVariantList{ctx.lingua});
    if (rs.noMatch()) return nomi;
    // The loop stops at the first row of another language, so the list holds only this language's
    // names.
    for (; !rs.eof() && float(numero(rs.value(QStringLiteral("Lingua")))) == float(ctx.lingua); rs.moveNext())
        nomi << testo(rs.value(QStringLiteral("Fluido")));
    return nomi;
}

QString nomeFluido(platform::AppContext& ctx, int lingua, int codice) {
    const auto& rs = stato(ctx).rsFluidi;
    if (!rs || !rs->isOpen()) return {};
    rs->seek(QStringLiteral("="), QVariantList{lingua, codice});
    return rs->noMatch() ? QString() : testo(rs->value(QStringLiteral("Fluido")));
}

void caricaCoeffFluido(platform::AppContext& ctx, short codice) {
    Stato& s = stato(ctx);
    dao::Recordset& rs = aperta(s.rsCoeffFluidi, "CoeffFluidi");
    // Cleared first, so no point of the fluid loaded before survives beyond the new one's last.
    s.coeffFluido = PuntiFluido{};
    rs.seek(QStringLiteral(">="), QVariantList{codice});
    if (rs.noMatch()) return;
    // Fields from the third one on map to points 0 onward, capped at the array size: with 60
    // fields, campi is 53 and fields 2 to 52 fill points 0 to 50.
    const int campi = std::min(rs.fieldCount(), 2 + int(s.coeffFluido.size()));
    // Each row of the fluid is one kind S (F, C, CS, D, V) and sets that property in every point;
    // a Null field leaves that point as it is.
    for (; !rs.eof() && numero(rs.value(QStringLiteral("Fluido"))) == codice; rs.moveNext()) {
        const QString kind = testo(rs.value(QStringLiteral("S")));
        for (int i = 2; i < campi; ++i) {
            const QVariant v = rs.value(i);
            if (v.isValid() && !v.isNull()) assegnaPunto(s.coeffFluido[size_t(i) - 2], kind, float(numero(v)));
        }
    }
}

void interpolaFluido(platform::AppContext& ctx, float T, short /*fluido*/, float& k, float& cp, float& rho, float& mu) {
    const PuntiFluido& p = stato(ctx).coeffFluido;
    size_t i = 0;
    while (i < p.size() && !(T <= p[i].T)) ++i;
    // Equal temperatures would make interpolaPunti divide by zero, so that case also returns.
    if (i == 0 || i == p.size() || p[i].T == p[i - 1].T) return;
    const RecordCoeffFluido r = interpolaPunti(p[i - 1], p[i], T);
    k = r.C;
    cp = r.CS;
    rho = r.D;
    mu = r.V;
}

}  // namespace properties::Interpolazioni
