#include "RigaOfferta.h"

#include "CalcoliOfferta.h"
#include "shell/Impostazioni.h"
#include "shell/Letture.h"

namespace offers {

double prezzoNetto(const platform::AppContext& ctx, double listino, double scontoPercento) {
    return shell::prezzoArrotondato(ctx, listinoScontato(shell::Importo::daValore(listino), scontoPercento)).valore();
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
        const shell::Importo trasporto = shell::Importo::daValore(shell::getCampoNumero(o, QStringLiteral("Trasporto")));
        o.setValue(QStringLiteral("Trasporto"), shell::prezzoArrotondato(ctx, trasporto).valore());
        // The list total less the discount the row holds until the offer window's one is stored
        // just below, from the number itself rather than from its single-precision copy in the row.
        o.setValue(QStringLiteral("PrzMak"), prezzoNetto(ctx, d.totaleListino, shell::getCampoNumero(o, QStringLiteral("Sconto"))));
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
