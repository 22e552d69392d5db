#pragma once
// Numbers typed into the input boxes of the forms, read the same whatever the regional settings:
// "," and "." are both the decimal separator (a thousands separator is not accepted), an exponent
// is allowed, blanks around are ignored. A text that is no finite number, or that lies outside
// what the box's quantity can physically be, is refused with a message naming the box in the
// user's language (coded messages "NUMERO1" and "NUMERO2").
//
// The offer window reads its quantity, discount and transport the same way.
//
// The input-form base of every family checks its boxes with this before any rating (see
// famiglia/forms/NumeriCaselle.h); a form only says which quantity a box holds where the default
// (any finite number of sensible size) is too loose.

#include <QString>

#include "platform/AppContext.h"

namespace shell {

/** What a box holds; each quantity has the bounds it can physically take. */
enum class Grandezza {
    Numero,                 // any finite number up to 1e9 in size
    Temperatura,            // °C, not below absolute zero
    DifferenzaTemperatura,  // K: superheat, subcooling, a rise or drop; never negative
    Potenza,                // kW: capacities, powers
    Portata,                // m³/h or kg/h of a fluid
    Pressione,              // bar, absolute
    PerditaCarico,          // kPa
    Conteggio,              // a whole number of pieces (plates, fans, circuits)
    Percentuale,            // %
    Sporcamento,            // fouling factor, m²K/W
    Altitudine,             // m above sea level
    Distanza,               // m
    LivelloSonoro,          // dB(A)
    Pezzi,                  // the quantity of an offer: whole pieces, at least one
    Sconto,                 // a discount, % of the list price
    Prezzo,                 // an amount of money (transport), never negative
};

struct Limiti {
    double minimo;
    double massimo;
    bool intero;
};
/** The physical bounds of a quantity (both included). */
Limiti limiti(Grandezza g);

/** A typed decimal text: an optional sign, digits with at most one "," or "." as decimal separator,
 *  an optional exponent, blanks around. False (and 0) for anything else, the empty text included,
 *  and for a value that is not finite. */
bool leggiDigitato(const QString& testo, double* out);

enum class EsitoCasella { Vuota, Valida, NonNumero, FuoriLimiti };
/** Reads a box's text as a number of quantity `g`. An empty (or blank) text is Vuota: the form
 *  decides what a box left empty means. */
EsitoCasella leggiCasella(const QString& testo, Grandezza g, double* out);

/** The text of the refusal of box `nomeCasella` in ctx.lingua: "NUMERO1" (not a number) or
 *  "NUMERO2" (outside the bounds of `g`, which it states). */
QString messaggioCasella(platform::AppContext& ctx, EsitoCasella esito, const QString& nomeCasella, Grandezza g);

/** The typed text written again in the regional notation ("2.5" becomes "2,5" where the decimal
 *  separator is ","), so that every reader of the regional settings reads what was typed. Texts
 *  that are no number come back unchanged. */
QString testoRegionale(const QString& testo);

}  // namespace shell
