#include "PosizioneAE.h"

#include "shell/Letture.h"
#include "shell/clsSel.h"

namespace aircooler {

std::unique_ptr<dao::Recordset> rigaModelloAE(const dao::Database& catalogo, const QString& serie, const QString& modello) {
    return catalogo.openQuery(QStringLiteral("select * from AeroEvaporatori where Serie = ? and Modello = ?"), {serie, modello});
}

famiglia::ColonnePosizione colonnePosizioneAE(const IngressiAE& in, const shell::clsSel& sel,
                                              const dao::Recordset* modello) {
    const RichiestaAE& r = in.richiesta;
    famiglia::ColonnePosizione c{{QStringLiteral("Serie"), sel.iSerie()},
                                 {QStringLiteral("Modello"), sel.iModello()},
                                 {QStringLiteral("PotCalc"), sel.iQt()}};
    // An empty capacity box asks for every model: the offer then holds no required capacity and
    // no margin, and the data sheet prints neither.
    if (r.potenza > 0) {
        c.push_back({QStringLiteral("Riserva"), sel.iRis()});
    } else {
        c.push_back({QStringLiteral("PotRic"), QVariant(), true});  // over the capacity box, empty
        c.push_back({QStringLiteral("Riserva"), QVariant()});
    }
    c.push_back({QStringLiteral("Posizione"), in.catalogo});
    c.push_back({QStringLiteral("Fluido"), in.nomeFluido.isEmpty() ? QVariant() : QVariant(in.nomeFluido)});
    c.push_back({QStringLiteral("Refrigerante"),
                 r.pannello == Pannello::Ammoniaca ? QStringLiteral("NH3") : in.refrigerante});
    // The temperature of the request, for the data sheet: evaporating or brine inlet.
    c.push_back({r.pannello == Pannello::Brine ? QStringLiteral("TIngresso") : QStringLiteral("TEvap"), r.Te});
    if (modello) {
        // The model's data as offered, for the data sheet.
        for (const char* col : {"de", "du", "Volume", "Peso1", "Peso2", "Disegno"})
            c.push_back({QString::fromLatin1(col), modello->value(QString::fromLatin1(col))});
        c.push_back({QStringLiteral("PortataAria"), modello->value(QStringLiteral("Portata aria"))});
        QString superficie = shell::getCampoTesto(*modello, QStringLiteral("Superficie"));
        float sup = 0;
        try {
            sup = shell::valoreDecimale(superficie);
        } catch (const dao::DaoError&) {
            sup = 0;
        }
        c.push_back({QStringLiteral("Superficie"), sup});
        c.push_back({QStringLiteral("FrecciaAria"), sel.iFrecciaAria()});
    }
    return c;
}

}  // namespace aircooler
