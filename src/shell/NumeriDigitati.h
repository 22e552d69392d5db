#pragma once
// Numbers typed into the input boxes of the forms, read by the one reader of typed numbers
// (leggiNumero, shell/Formato.h): as the regional settings write them first, else with the other
// of "," and "." as the decimal sign. A text that is no finite number, a fraction in a box of
// whole pieces, or a value outside what the box's quantity can physically be, is refused with a
// message naming the box in the user's language (coded messages "NUMERO1", "NUMERO3", "NUMERO2").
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

enum class EsitoCasella { Vuota, Valida, NonNumero, NonIntero, FuoriLimiti };
/** Reads a box's text as a number of quantity `g`. An empty (or blank) text is Vuota: the form
 *  decides what a box left empty means. */
EsitoCasella leggiCasella(const QString& testo, Grandezza g, double* out);

/** Whether the outcome refuses the box. */
inline bool rifiutata(EsitoCasella e) { return e != EsitoCasella::Vuota && e != EsitoCasella::Valida; }
/** The text of the refusal of box `nomeCasella` in ctx.lingua: "NUMERO1" (not a number),
 *  "NUMERO3" (not a whole number) or "NUMERO2" (outside the bounds of `g`, which it states). */
QString messaggioCasella(platform::AppContext& ctx, EsitoCasella esito, const QString& nomeCasella, Grandezza g);

/** The typed text written again in the regional notation when it was read with the other decimal
 *  sign ("2.5" becomes "2,5" where the decimal separator is ","); a text already in the regional
 *  notation, and one that is no number, comes back as it is (trimmed). */
QString testoRegionale(const QString& testo);

}  // namespace shell
