// The plate rating engine, list price: a listed pack's price, or the line through two listed
// counts of the model.
#include "MotoreInterno.h"

#include <QLocale>

#include "Correlazioni.h"

namespace plate {

std::int16_t clsScambiatoriPiastre::getNPDaCodice(const QString& codice) {
    // "W-<model>-<N>-E": the text between the first hyphen from the third character on and the
    // next hyphen.
    QString parte = QStringLiteral("0");
    const int p = codice.indexOf(QLatin1Char('-'), 2);
    if (p >= 0) {
        const int q = codice.indexOf(QLatin1Char('-'), p + 1);
        if (q >= 0) parte = codice.mid(p + 1, q - p - 1);
    }
    bool ok = false;
    double n = QLocale::c().toDouble(parte.trimmed(), &ok);
    if (!ok) n = QLocale::system().toDouble(parte.trimmed(), &ok);
    if (!ok || std::fabs(n) > 32767.5) return 0;
    return arrotondaPari16(n);
}

QVariant clsScambiatoriPiastre::getPrezzo(const QString& codModello, std::int16_t nPiastre) {
    const QString codice = QStringLiteral("W-%1-%2-E").arg(codModello).arg(nPiastre);
    m_listino->seek(QStringLiteral("="), codice);
    if (!m_listino->noMatch()) return properties::numero(m_listino->value(QStringLiteral("Prezzo")));

    // Not listed: the straight line through two listed counts of the model, taken in the order
    // of their plate counts (the key order of the codes is not numeric: "W-P30-100-E" sorts
    // before "W-P30-20-E").
    auto it = m_listiniModello.find(codModello);
    if (it == m_listiniModello.end()) {
        const QString descrizione = QStringLiteral("W-") + codModello;
        std::vector<std::pair<std::int16_t, double>> righe;
        auto rs = m_dbListino.openQuery(
            QStringLiteral("SELECT CodiceProdotto, CodDescrizione, Prezzo FROM Listino WHERE CodDescrizione = ?"),
            {descrizione});
        for (; !rs->eof(); rs->moveNext()) {
            if (properties::testo(rs->value(1)) != descrizione) continue;  // the codes compare exactly
            const std::int16_t n = getNPDaCodice(properties::testo(rs->value(0)));
            if (n >= 1) righe.emplace_back(n, properties::numero(rs->value(2)));
        }
        std::stable_sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        righe.erase(
            std::unique(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
            righe.end());
        it = m_listiniModello.emplace(codModello, std::move(righe)).first;
    }
    const auto& righe = it->second;
    if (righe.size() < 2) return std::int32_t(0);
    // The nearest listed counts below and above N, or the two at the end of the list that N
    // lies beyond.
    auto sopra = std::upper_bound(righe.begin(), righe.end(), nPiastre,
                                  [](std::int16_t n, const auto& riga) { return n < riga.first; });
    size_t b = size_t(sopra - righe.begin());
    if (b == 0) b = 1;
    if (b >= righe.size()) b = righe.size() - 1;
    const size_t a = b - 1;
    const int Na = righe[a].first, Nb = righe[b].first;
    const double Pa = arrotondaPari32(righe[a].second);
    const double Pb = arrotondaPari32(righe[b].second);
    const double prezzo = double(nPiastre - Na) / double(Nb - Na) * (Pb - Pa) + Pa;
    return arrotondaPari32(prezzo);
}

}  // namespace plate
