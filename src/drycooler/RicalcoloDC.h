#pragma once
// The recalculation of one chosen dry cooler at other conditions (fluid flow, air and fluid inlet
// temperatures, altitude, fluid): the rating of RatingDC without the acceptance tests, with the
// air outlet temperature, behind a cache that skips a rating whose inputs equal the last ones.
// Also the readers of a model text: its pass count, its fan-connection letter, and the same model
// with the other connection.

#include <QString>
#include <QtGlobal>

#include "RatingDC.h"

namespace platform {
struct AppContext;
}

namespace drycooler {

struct IngressiRicalcoloDC {
    double Qw = 0;            // fluid flow, m3/h
    double Ta = 0;            // air inlet, degC
    double Twi = 0;           // fluid inlet, degC
    double altitudine = 0;    // m
    qint16 fluido = 0;        // fluid code
    double ToutMostrata = 0;  // the fluid outlet shown last: with Twi, the mean temperature
};

/** A recalculation's outcome. `riuscito` false: the model or the conditions cannot be rated
 *  (no fluid properties at the mean temperature, no flow, the fluid not warmer than the air, a
 *  catalogue value missing); then no value is meant to be shown. */
struct RisultatoRicalcoloDC {
    bool riuscito = false;
    qint16 passi = 0;
    double v = 0;     // m/s
    double Tout = 0;  // fluid outlet, degC
    double Tau = 0;   // air outlet, degC
    double dp = 0;    // kPa
    double Q = 0;     // W
};

class RicalcoloDC {
public:
    // The inputs of the last rating (QwRic, TaRic, TifRic, AltRic, FluidoRic); FluidoRic -1 forces
    // the next rating.
    double QwRic = 0, TaRic = 0, TifRic = 0, AltRic = 0;
    qint16 FluidoRic = -1;

    /** Stores the inputs as the last rated (the window's activation). */
    void memorizza(const IngressiRicalcoloDC& in);
    /** Rates `m` with `passi` passes for `in` (ricalcoloDC). Returns false, leaving `r` alone,
     *  when the inputs equal the cache; otherwise stores them, rates and returns true. The fluid's
     *  points are loaded from the fluid database opened by the caller. */
    bool ricalcoloDC(platform::AppContext& ctx, const ModelloDC& m, qint16 passi, const IngressiRicalcoloDC& in,
                     RisultatoRicalcoloDC& r);
};

/** The passes of a model text: the number of the (at most two) digits after the first "/" of
 *  `mod`, else `serie` (also when letters of accessories follow the "/"); then a text of
 *  `lbModello` after its first "/" that is a whole number wins. */
qint16 passiRicalcolo(const QString& mod, const QString& lbModello, qint16 serie);

/** The fan-connection letter of a model text: the character just before its first "."; empty
 *  when it has no "." or begins with it. */
QString getCollegamento(const QString& codice);

/** The model text with the connection letter replaced by `lettera`; empty when the text has no
 *  "." or begins with it. */
QString getNewModello(const QString& codice, const QString& lettera);

}  // namespace drycooler
