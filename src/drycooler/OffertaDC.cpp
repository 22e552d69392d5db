/*
 * Holds the fixed values that tell a result offer from a recalculated one, and writes an offer's
 * Descr print texts from the shared Descrizioni table. scriviDescrDC deletes the offer's old Descr
 * rows first, so they are removed even when no source row is found.
 */
#include "OffertaDC.h"

#include "platform/AppContext.h"
#include "platform/Dao.h"
#include "shell/Letture.h"

namespace drycooler {

const TipoOffertaDC& tipoOffertaDC(bool ricalcolo) {
    static const TipoOffertaDC risultato{QStringLiteral("DC"), QStringLiteral("7_DC.rpt"),
                                         QStringLiteral("STAMPA_DATIDC"), QStringLiteral("STAMPADESCR")};
    static const TipoOffertaDC ricalcolato{QStringLiteral("DCR"), QStringLiteral("7_DC_Ric.rpt"),
                                           QStringLiteral("STAMPA_DATIDC"), QStringLiteral("STAMPADESCR")};
    return ricalcolo ? ricalcolato : risultato;
}

void scriviDescrDC(platform::AppContext& ctx, const dao::Database& offerte, qint32 codice) {
    offerte.execute(QStringLiteral("delete from Descr where Offerta = ?"), {codice});
    dao::Recordset* d = ctx.rsDescrizioni.get();
    if (!d) return;
    // Both kinds read the "DC" row of Descrizioni, so a recalculated offer gets the same texts.
    const QString prodotto = tipoOffertaDC(false).selezione;
    // The seek key is language plus product, using linguaOfferta + 1. For example, offer language
    // 2 seeks language 3 with product "DC".
    d->seek(QStringLiteral("="), QVariantList{ctx.linguaOfferta + 1, prodotto});
    // The fallback to language 1 is skipped when linguaOfferta is already 0, because it would
    // repeat the same seek.
    if (d->noMatch() && ctx.linguaOfferta != 0) d->seek(QStringLiteral("="), QVariantList{1, prodotto});
    if (d->noMatch()) return;
    auto descr = offerte.openTable(QStringLiteral("Descr"));
    descr->addNew();
    descr->setValue(QStringLiteral("Offerta"), codice);
    for (const char* c : {"T1", "T2", "T3", "D1", "D2", "D3", "D4", "D5"})
        descr->setValue(QLatin1String(c), shell::getCampoTesto(*d, QLatin1String(c)));
    descr->setValue(QStringLiteral("Int"), shell::getCampoTesto(*d, QStringLiteral("int")));
    descr->update();
    descr->close();
}

// A text shorter than 10 characters comes back whole.
QString chiaveModelloDC(const QString& testo) { return testo.left(10); }

}  // namespace drycooler
