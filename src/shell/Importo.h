#pragma once
// Amounts of money held in whole cents. An offer's amounts are summed and multiplied here, never in
// single precision: a single holds whole units exactly only up to 16,777,216, so a unit of 5,936
// with a transport of 1,000,000,000 summed in it gives 1,000,005,952. The archive's price columns
// stay singles; an amount is made from what a column or a box holds and goes back as a number.

#include <QString>
#include <QtGlobal>

#include <compare>

namespace platform {
struct AppContext;
}

namespace shell {

class Importo {
public:
    constexpr Importo() = default;

    /** The amount of `centesimi` cents. */
    static constexpr Importo daCentesimi(qint64 centesimi) {
        Importo i;
        i.m_centesimi = centesimi;
        return i;
    }
    /** The amount of `valore` currency units to the cent: halves away from zero on the value's
     *  15-digit decimal form, as the number patterns round (a single's 12.345 is 12.35). A value
     *  that is not finite is 0. */
    static Importo daValore(double valore);

    constexpr qint64 centesimi() const { return m_centesimi; }
    /** In currency units: the double nearest to the exact figure, which every pattern of up to two
     *  decimals shows as the figure itself. */
    double valore() const { return double(m_centesimi) / 100.0; }

    constexpr Importo operator+(Importo altro) const { return daCentesimi(m_centesimi + altro.m_centesimi); }
    constexpr Importo operator-(Importo altro) const { return daCentesimi(m_centesimi - altro.m_centesimi); }
    constexpr Importo& operator+=(Importo altro) {
        m_centesimi += altro.m_centesimi;
        return *this;
    }
    /** The amount times `fattore` (a quantity), to the cent: exact for whole quantities. */
    Importo per(double fattore) const;

    constexpr auto operator<=>(const Importo&) const = default;

private:
    qint64 m_centesimi = 0;
};

/** `listino` less a discount of `scontoPercento` %, to the cent (halves away from zero). */
Importo scontato(Importo listino, double scontoPercento);

/** The price rule on an amount: rounded to a multiple of 10^arrotondamento currency units, a half
 *  going to the even neighbour, on the amount's exact figure (Arrotondamento 0 whole units, 1 tens,
 *  -1 tenths; below -2 the cent it already is). A quotient beyond the 32-bit range throws
 *  dao::DaoError (6, overflow), as the rule on a single does. */
Importo arrotondaPrezzo(Importo prezzo, int arrotondamento);

/** The price rule of the kept settings record (its `Arrotondamento`, ctx.rsDefault) on an offer's
 *  amount (arrotondaPrezzo). Throws dao::DaoError when the settings record is not open or the
 *  quotient is beyond the 32-bit range. */
Importo prezzoArrotondato(const platform::AppContext& ctx, Importo prezzo);
/** The same, the rounded amount left in `prezzo` and returned formatted with `FormatoPrezzo`. */
QString formattaPrezzo(const platform::AppContext& ctx, Importo& prezzo);

}  // namespace shell
