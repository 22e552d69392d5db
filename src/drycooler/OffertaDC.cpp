#include "OffertaDC.h"

#include "platform/AppContext.h"
#include "platform/Dao.h"
#include "properties/Interpolazioni.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

#include <cmath>

namespace drycooler {

const TipoOffertaDC& tipoOffertaDC(bool ricalcolo) {
    static const TipoOffertaDC risultato{QStringLiteral("DC"), QStringLiteral("7_DC.rpt"),
                                         QStringLiteral("STAMPA_DATIDC"), QStringLiteral("STAMPADESCR")};
    static const TipoOffertaDC ricalcolato{QStringLiteral("DCR"), QStringLiteral("7_DC_Ric.rpt"),
                                           QStringLiteral("STAMPA_DATIDC"), QStringLiteral("STAMPADESCR")};
    return ricalcolo ? ricalcolato : risultato;
}

namespace {

QString nomeFluido(platform::AppContext& ctx, qint16 fluido) {
    auto& st = properties::Interpolazioni::stato(ctx);
    if (!st.rsFluidi) return {};
    st.rsFluidi->seek(QStringLiteral("="), QVariantList{ctx.linguaOfferta, fluido});
    return st.rsFluidi->noMatch() ? QString() : shell::getCampoTesto(*st.rsFluidi, QStringLiteral("Fluido"));
}

}  // namespace

void scriviPosizioneDC(platform::AppContext& ctx, dao::Recordset& pos, const PosizioneDC& p, const dao::Recordset* modello) {
    const QString fluido = nomeFluido(ctx, p.fluido);
    pos.edit();
    pos.setValue(QStringLiteral("Disegno"), p.disegno.isEmpty() ? QVariant() : QVariant(p.disegno));
    pos.setValue(QStringLiteral("insDC"), p.orizzontale);
    // To a tenth of a kW, as the run lists the model and the windows show it.
    pos.setValue(QStringLiteral("PotCalc"), p.potCalc ? QVariant(std::round(*p.potCalc * 10.0) / 10.0) : QVariant());
    pos.setValue(QStringLiteral("DenomFluido"), fluido.isEmpty() ? QVariant() : QVariant(fluido));
    if (modello) {
        for (const char* c : {"V", "Mrpm", "MkW", "St", "Vol", "P", "A", "B", "C", "D", "E", "F"})
            pos.setValue(QLatin1String(c), shell::getCampoNumero(*modello, QLatin1String(c)));
        for (const char* c : {"MA", "De"}) {
            const QString t = shell::getCampoTesto(*modello, QLatin1String(c));
            pos.setValue(QLatin1String(c), t.isEmpty() ? QVariant() : QVariant(t));
        }
    }
    pos.update();
}

void scriviDescrDC(platform::AppContext& ctx, const dao::Database& offerte, qint32 codice) {
    offerte.execute(QStringLiteral("delete from Descr where Offerta = ?"), {codice});
    dao::Recordset* d = ctx.rsDescrizioni.get();
    if (!d) return;
    const QString prodotto = tipoOffertaDC(false).selezione;
    d->seek(QStringLiteral("="), QVariantList{ctx.linguaOfferta + 1, prodotto});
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

QString chiaveModelloDC(const QString& testo) { return testo.left(10); }

}  // namespace drycooler
