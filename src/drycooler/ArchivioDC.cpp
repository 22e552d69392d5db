/*
 * Opens and closes the dry-cooler catalogue and answers lookups on it. apriDB_DC always closes
 * first, so reopening discards the cached models, prices and distance term. It then opens DatiTec
 * and Distanza on their keys and reads maxTwin from the first Default row. modelli() fills its
 * cache once per open catalogue, and limitiDistanza takes its range from Distanza's column names.
 * posizionaModello seeks DatiTec with successively shorter keys.
 */
#include "ArchivioDC.h"

#include "platform/AppContext.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

namespace drycooler {

void apriDB_DC(platform::AppContext& ctx, ArchivioDC& a) {
    chiudiDB_DC(a);
    a.db = ctx.openArchive(QStringLiteral("DryCoolers2000.mdb"));
    a.rsDatiTec = a.db.openTable(QStringLiteral("DatiTec"));
    a.rsDatiTec->setIndex(QStringLiteral("PrimaryKey"));
    a.rsDistanza = a.db.openTable(QStringLiteral("Distanza"));
    a.rsDistanza->setIndex(QStringLiteral("PrimaryKey"));
    auto def = a.db.openTable(QStringLiteral("Default"));
    // An empty Default table leaves maxTwin at 0 instead of a value kept from an earlier
    // catalogue.
    a.maxTwin = 0;
    if (def->recordCount() > 0) {
        def->moveFirst();
        a.maxTwin = shell::getCampoNumero(*def, QStringLiteral("maxTwin"));
    }
    def->close();
}

void chiudiDB_DC(ArchivioDC& a) {
    // Each close is guarded separately, so a failure in one still lets the others run and the
    // cache reset below happen.
    try {
        if (a.rsDatiTec) a.rsDatiTec->close();
    } catch (...) {
    }
    try {
        if (a.rsDistanza) a.rsDistanza->close();
    } catch (...) {
    }
    try {
        if (a.db.isOpen()) a.db.close();
    } catch (...) {
    }
    a.rsDatiTec.reset();
    a.rsDistanza.reset();
    // Assigning a default Database drops the handle even when close threw.
    a.db = dao::Database();
    a.modelliLetti.reset();
    a.prezzi.clear();
    a.termineDistanza.reset();
}

const std::vector<ModelloDC>& ArchivioDC::modelli() {
    if (!modelliLetti) {
        std::vector<ModelloDC> v;
        // One read transaction for the walk, not one per row read.
        const dao::ReadTransaction lettura(db);
        // Precondition: the catalogue must be open, because rsDatiTec is dereferenced without a
        // check.
        dao::Recordset& rs = *rsDatiTec;
        if (rs.recordCount() > 0)
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) v.push_back(leggiModello(rs));
        modelliLetti = std::move(v);
    }
    return *modelliLetti;
}

bool ArchivioDC::limitiDistanza(float* minima, float* massima) const {
    if (!rsDistanza || rsDistanza->fieldCount() < 2) return false;
    double lo = 0, hi = 0;
    // The distances are the field names themselves. For example, fields named after the first as
    // 1, 5, 10 give minima 1 and massima 10, and field 0 is never read as a distance.
    if (!shell::leggiNumero(rsDistanza->fieldName(1), &lo) ||
        !shell::leggiNumero(rsDistanza->fieldName(rsDistanza->fieldCount() - 1), &hi))
        return false;
    *minima = float(lo);
    *massima = float(hi);
    return true;
}

bool ArchivioDC::posizionaModello(const QString& codice) {
    if (!rsDatiTec) return false;
    // The whole text, the part before "/" (another pass count), the part before the blank of the
    // air-flow letter (which the accessory letters may follow), the catalogue key's 10 characters.
    const QStringList prove{codice, codice.section(QLatin1Char('/'), 0, 0), codice.section(QLatin1Char(' '), 0, 0),
                            codice.left(10)};
    for (const QString& k : prove) {
        rsDatiTec->seek(QStringLiteral("="), k);
        // The first candidate that matches wins and leaves DatiTec on that row. For "M100/2 H" the
        // tries are "M100/2 H", "M100", "M100/2", then "M100/2 H" again, since left(10) of an
        // 8-character text is the whole text.
        if (!rsDatiTec->noMatch()) return true;
    }
    return false;
}

}  // namespace drycooler
