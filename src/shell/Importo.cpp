#include "Importo.h"

#include "Formato.h"
#include "Impostazioni.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace shell {

namespace {

// Cents from a figure in cents: halves away from zero on its 15-digit decimal form, so that a
// binary fraction just below a half cent (1.005 is 1.00499999999999989) rounds as it is written.
qint64 centesimiArrotondati(long double centesimi) {
    if (!std::isfinite(centesimi)) return 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", centesimi);
    const long double decimale = std::strtold(buf, nullptr);
    if (std::fabs(decimale) >= 9.0e18L)
        throw dao::DaoError(dao::ErrOverflow, QStringLiteral("Overflow: %1 cents").arg(double(decimale)));
    return std::llroundl(decimale);
}

}  // namespace

Importo Importo::daValore(double valore) { return daCentesimi(centesimiArrotondati((long double)valore * 100.0L)); }

Importo Importo::per(double fattore) const {
    return daCentesimi(centesimiArrotondati((long double)m_centesimi * (long double)fattore));
}

Importo scontato(Importo listino, double scontoPercento) {
    return Importo::daCentesimi(
        centesimiArrotondati((long double)listino.centesimi() * (100.0L - (long double)scontoPercento) / 100.0L));
}

Importo arrotondaPrezzo(Importo prezzo, int arrotondamento) {
    if (arrotondamento <= -2) return prezzo;
    // The multiple, in cents: 10^(A + 2); beyond 10^18 every amount is nearer to 0 than to it.
    if (arrotondamento > 16) return Importo{};
    qint64 unita = 1;
    for (int i = 0; i < arrotondamento + 2; ++i) unita *= 10;
    const qint64 c = prezzo.centesimi();
    qint64 quoziente = c / unita;
    const qint64 resto = c % unita;
    const qint64 verso = c < 0 ? -1 : 1;
    // A half goes to the even neighbour.
    if (2 * std::abs(resto) > unita || (2 * std::abs(resto) == unita && quoziente % 2 != 0)) quoziente += verso;
    qint64 centesimi = 0;
    if (quoziente > std::numeric_limits<qint32>::max() || quoziente < std::numeric_limits<qint32>::min() ||
        __builtin_mul_overflow(quoziente, unita, &centesimi))
        throw dao::DaoError(dao::ErrOverflow, QStringLiteral("Overflow: %1").arg(prezzo.valore(), 0, 'f', 2));
    return Importo::daCentesimi(centesimi);
}

Importo prezzoArrotondato(const platform::AppContext& ctx, Importo prezzo) {
    if (!ctx.rsDefault) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The settings record is not open."));
    return arrotondaPrezzo(prezzo, Impostazioni(*ctx.rsDefault).arrotondamento());
}

QString formattaPrezzo(const platform::AppContext& ctx, Importo& prezzo) {
    prezzo = prezzoArrotondato(ctx, prezzo);
    return formatta(prezzo.valore(), Impostazioni(*ctx.rsDefault).formatoPrezzo());
}

}  // namespace shell
