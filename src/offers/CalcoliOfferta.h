#pragma once
// The amounts of the offer window, in single precision as the window holds them.

namespace offers {

/** Net price of one unit before the price rule: the list total less the discount in percent. */
inline float listinoScontato(float totaleListino, float sconto) {
    return (1.0f - sconto / 100.0f) * totaleListino;
}

/** Amount of an offer: net price of one unit × quantity + transport for the whole offer. */
inline float importoTotale(float totaleNetto, float quantita, float trasporto) {
    return totaleNetto * quantita + trasporto;
}

}  // namespace offers
