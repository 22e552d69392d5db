#include "RigaOfferta.h"

#include "shell/Impostazioni.h"
#include "shell/Letture.h"

namespace offers {

float prezzoNetto(const platform::AppContext& ctx, float listino, float scontoPercento) {
    float netto = listino * (1.0f - scontoPercento / 100.0f);
    shell::formattaPrezzo(ctx, netto);
    return netto;
}

void scriviRigaOfferta(const platform::AppContext& ctx, dao::Recordset& o, const DatiRigaOfferta& d,
                       const std::function<void(dao::Recordset&)>& completa) {
    o.edit();
    o.setValue(QStringLiteral("Selezione"), d.selezione);
    o.setValue(QStringLiteral("Accessori"), d.accessori);
    o.setValue(QStringLiteral("Valuta"),
               ctx.rsDefault ? shell::Impostazioni(*ctx.rsDefault).valuta() : QString());
    o.setValue(QStringLiteral("CodDescr"), d.codDescr);
    o.setValue(QStringLiteral("Report"), d.fileReport);
    if (!d.prezziComeSalvati) {
        o.setValue(QStringLiteral("PrzMak"), d.totaleListino);
        float trasporto = shell::getCampoNumero(o, QStringLiteral("Trasporto"));
        shell::formattaPrezzo(ctx, trasporto);
        o.setValue(QStringLiteral("Trasporto"), trasporto);
        // The discount the row holds until the offer window's one is stored just below.
        o.setValue(QStringLiteral("PrzMak"), prezzoNetto(ctx, shell::getCampoNumero(o, QStringLiteral("PrzMak")),
                                                         shell::getCampoNumero(o, QStringLiteral("Sconto"))));
        o.setValue(QStringLiteral("TotaleNetto"), d.totaleNetto);
        o.setValue(QStringLiteral("Sconto"), d.sconto);
    }
    o.setValue(QStringLiteral("Modello"), d.modello);
    o.setValue(QStringLiteral("Lingua"), ctx.linguaOfferta);
    o.setValue(QStringLiteral("NF"), d.nf);
    if (completa) completa(o);
    o.update();
}

}  // namespace offers
