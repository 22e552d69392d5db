/*
 * Rates one chosen model again at new conditions, skipping the work when the inputs match the
 * cached last ones. It also reads a model text for its pass count and its connection letter, and
 * builds the same text with another letter.
 */
#include "RicalcoloDC.h"


namespace drycooler {

// ToutMostrata is not cached, so a change in the shown outlet alone does not trigger a new rating.
void RicalcoloDC::memorizza(const IngressiRicalcoloDC& in) {
    QwRic = in.Qw;
    TaRic = in.Ta;
    TifRic = in.Twi;
    AltRic = in.altitudine;
    FluidoRic = in.fluido;
}

bool RicalcoloDC::ricalcoloDC(platform::AppContext& ctx, const ModelloDC& m, qint16 passi,
                              const IngressiRicalcoloDC& in, RisultatoRicalcoloDC& r) {
    if (in.fluido == FluidoRic && in.Qw == QwRic && in.Twi == TifRic && in.Ta == TaRic && in.altitudine == AltRic)
        return false;
    memorizza(in);

    // `r` is reset before rating, so a failed rating leaves only `passi` set.
    r = RisultatoRicalcoloDC{.passi = passi};
    const ProprietaFluido f = proprietaFluidoDC(ctx, in.fluido, float((in.ToutMostrata + in.Twi) / 2));
    const CondizioniDC c = condizioniDC(f, float(in.Qw), float(in.Twi), float(in.Ta), float(in.altitudine));
    const qint16 tubi = qint16(qRound(double(m.Ranghi) * double(m.TubiR)));
    const RisultatoDC k = calcoloScambioDC(m, tubi, passi, c);
    if (!k.calcolato) return true;  // a failed recalculation: nothing to show
    r = RisultatoRicalcoloDC{
        .riuscito = true, .passi = passi, .v = k.v, .Tout = k.Tout, .Tau = k.Tau, .dp = k.dp, .Q = k.Qcalc};
    return true;
}

// Examples: "X/6RV" gives 6; "X/RV" keeps `serie`. An lbModello of "M/8" then overrides either and
// gives 8.
qint16 passiRicalcolo(const QString& mod, const QString& lbModello, qint16 serie) {
    qint16 P = serie;
    const int i = mod.indexOf(QLatin1Char('/'));
    if (i >= 0) {
        QString cifre;
        for (QChar ch : mod.mid(i + 1, 2)) {
            if (!ch.isDigit()) break;
            cifre += ch;
        }
        // a pass count only when digits follow: accessory letters ("/RV") leave the catalogue's
        if (!cifre.isEmpty()) P = qint16(cifre.toInt());
    }
    const int j = lbModello.indexOf(QLatin1Char('/'));
    if (j >= 0) {
        bool ok = false;
        const int n = lbModello.mid(j + 1).toInt(&ok);
        if (ok && n > 0 && n < 100) P = qint16(n);
    }
    return P;
}

// Example: "DC12A.4" gives "A", and getNewModello("DC12A.4", "B") gives "DC12B.4".
QString getCollegamento(const QString& codice) {
    const int i = codice.indexOf(QLatin1Char('.'));
    return i > 0 ? codice.mid(i - 1, 1) : QString();
}

QString getNewModello(const QString& codice, const QString& lettera) {
    const int i = codice.indexOf(QLatin1Char('.'));
    if (i <= 0) return {};
    return codice.left(i - 1) + lettera + codice.mid(i);
}

}  // namespace drycooler
