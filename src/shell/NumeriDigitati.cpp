/*
 * Checks the text of a form's input box against the bounds of its quantity and builds the refusal
 * message. leggiCasella classifies the text, messaggioCasella turns a refusing outcome into text,
 * and limiti supplies the bounds both of them use. testoRegionale rewrites a number typed with the
 * other decimal sign.
 */
#include "NumeriDigitati.h"

#include "Formato.h"
#include "Messaggi.h"

#include <cmath>

namespace shell {

// Numero falls through to the default bounds of ±1e9 below.
Limiti limiti(Grandezza g) {
    switch (g) {
    case Grandezza::Temperatura: return {-273.15, 2000.0, false};
    case Grandezza::DifferenzaTemperatura: return {0.0, 1000.0, false};
    case Grandezza::Potenza: return {0.0, 1.0e6, false};
    case Grandezza::Portata: return {0.0, 1.0e6, false};
    case Grandezza::Pressione: return {0.0, 1000.0, false};
    case Grandezza::PerditaCarico: return {0.0, 1.0e4, false};
    case Grandezza::Conteggio: return {0.0, 10000.0, true};
    case Grandezza::Percentuale: return {-100.0, 1000.0, false};
    case Grandezza::Sporcamento: return {0.0, 0.1, false};
    case Grandezza::Altitudine: return {-500.0, 9000.0, false};
    case Grandezza::Distanza: return {0.0, 100000.0, false};
    case Grandezza::LivelloSonoro: return {0.0, 200.0, false};
    case Grandezza::Pezzi: return {1.0, 1.0e6, true};
    case Grandezza::Sconto: return {0.0, 100.0, false};
    case Grandezza::Prezzo: return {0.0, 1.0e9, false};
    case Grandezza::Numero: break;
    }
    return {-1.0e9, 1.0e9, false};
}

// *out is zeroed first, so it stays 0 on every outcome except Valida.
EsitoCasella leggiCasella(const QString& testo, Grandezza g, double* out) {
    *out = 0;
    if (testo.trimmed().isEmpty()) return EsitoCasella::Vuota;
    double v = 0;
    if (!leggiNumero(testo, &v)) return EsitoCasella::NonNumero;
    const Limiti l = limiti(g);
    // The whole-number check runs before the range check. So 2.5 in a Pezzi box is NonIntero,
    // although it lies within 1 … 1e6.
    if (l.intero && v != std::floor(v)) return EsitoCasella::NonIntero;
    if (v < l.minimo || v > l.massimo) return EsitoCasella::FuoriLimiti;
    *out = v;
    return EsitoCasella::Valida;
}

QString messaggioCasella(platform::AppContext& ctx, EsitoCasella esito, const QString& nomeCasella, Grandezza g) {
    const bool fuori = esito == EsitoCasella::FuoriLimiti;
    const bool intero = esito == EsitoCasella::NonIntero;
    const QString codice = fuori ? QStringLiteral("NUMERO2") : intero ? QStringLiteral("NUMERO3") : QStringLiteral("NUMERO1");
    int stile = 1;
    QString testo;
    try {
        testo = getMessaggio(ctx, stile, codice);
    } catch (const dao::DaoError&) {
    }
    // If the code has no text, or returns that fixed reply, the built-in templates are used; a
    // DaoError from getMessaggio is swallowed so the refusal still shows.
    if (testo.isEmpty() || testo == QLatin1String("ZORV 7.11"))
        testo = fuori ? QStringLiteral("«%1»: %2 … %3") : intero ? QStringLiteral("«%1»: 1, 2, 3 …") : QStringLiteral("«%1»: ?");
    if (!fuori) return testo.arg(nomeCasella);
    const Limiti l = limiti(g);
    // Whole-number quantities format their bounds with "0"; the others use formatta's default.
    const QString formato = l.intero ? QStringLiteral("0") : QString();
    return testo.arg(nomeCasella, formatta(l.minimo, formato), formatta(l.massimo, formato));
}

QString testoRegionale(const QString& testo) {
    const QString t = testo.trimmed();
    double v = 0;
    // The text comes back as it is when it reads in the regional notation, or not at all.
    if (leggiNumeroRegionale(t, &v) || !leggiNumero(t, &v)) return t;
    // Read with the other decimal sign, which the text holds once and with no grouping.
    const QString separatore = localeRegionale().decimalPoint();
    QString regionale;
    // Every ',' and '.' becomes the regional separator: where "," is regional, "2.5" becomes
    // "2,5".
    for (const QChar c : t) regionale += c == QLatin1Char(',') || c == QLatin1Char('.') ? separatore : QString(c);
    return regionale;
}

}  // namespace shell
