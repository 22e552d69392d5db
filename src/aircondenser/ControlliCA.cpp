// The axial-condenser engine, input checks: every failing check gathered into one text.
#include "CondAssiali.h"
#include "StatoRunCA.h"

#include "shell/Letture.h"
#include "shell/Messaggi.h"

namespace aircondenser {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

EsitoControlli CondAssiali::controlliCA(const IngressoCA& in)
{
    EsitoControlli e;
    auto numerato = [&](int numero, const QString& coda) {
        e.testo += testoMessaggio(numero) + coda + kCrLf;
        e.ultimoNumero = numero;
    };
    auto intervallo = [&](float valore) {
        if (!m_ctx.dbTesti.isOpen()) return QString();
        int stile = 1;
        return shell::controllaValore(m_ctx, stile, valore, QStringLiteral("TSurr-Tc"));
    };
    // Each circuit: heat to reject, discharge temperature, known compressor and refrigerant,
    // condensing temperature above the air's (a coil cannot reject heat into warmer air; the
    // factor 15 / (tc − ta) would turn negative or infinite) and within the rows of the
    // heat-rejection table C1, on the heat-to-reject road too: the catalogue's capacities hold
    // for those condensing temperatures only, and above them lie the critical points of R410A
    // and R404A (about 72 degC), where no vapour condenses. A circuit is named by its row, as in
    // the range text.
    auto circuito = [&](const RigaCircuito& c, const QString& riga) {
        const QString coda = riga.isEmpty() ? QString() : QStringLiteral(" ") + riga;
        const QString numeroRiga = riga.isEmpty() ? QString() : riga + QStringLiteral(". ");
        QString comp = c.compressore, ref = c.refrigerante;
        if (getIndiceCompressore(comp) < 0) numerato(MsgCompressore, coda);
        if (getIndiceRefrigerante(ref) < 0) numerato(MsgRefrigerante, coda);
        if (!(c.tc > in.tAria)) {
            e.testo += numeroRiga + testoMessaggio(MsgTcNonSopraTa) + kCrLf;
            e.ultimoNumero = MsgTcNonSopraTa;
        }
        if (!tcInTabella(c.tc)) {
            e.testo += numeroRiga + testoTcFuoriTabella() + kCrLf;
            e.ultimoNumero = MsgTcFuoriTabella;
        }
        const QString t = intervallo(c.ts - c.tc);
        if (!t.isEmpty()) e.testo += numeroRiga + t;
    };

    if (in.multiCircuito) {
        int n = 0;
        while (n < int(in.circuiti.size()) && !in.circuiti[n].compressore.isEmpty()) ++n;
        if (n > kMaxCircuiti) {
            numerato(MsgTroppiCircuiti, QString());
            n = kMaxCircuiti;
        }
        for (int i = 0; i < n; ++i) {
            const RigaCircuito& c = in.circuiti[i];
            const QString riga = QString::number(i + 1);
            if (c.qcKW == 0.0f) numerato(MsgQcMancante, QStringLiteral(" ") + riga);
            circuito(c, riga);
        }
        if (n == 0) numerato(MsgNessunCircuito, QString());
    } else {
        // The heat to reject is the one in its box, which the form fills from Qe and te as they
        // are typed. A Qe whose tc lies outside the table gives none: the tc's own message says
        // why, in place of asking for the Qe the user typed.
        const RigaCircuito& c = in.singolo;
        if (!(c.qcKW > 0) && !(c.qeKW > 0 && !tcInTabella(c.tc))) numerato(MsgNessunCircuito, QString());
        circuito(c, QString());
    }
    float dmin = 0, dmax = 0;
    const auto& distanze = statoRunCA(m_ctx).rsDistanza;
    if (!distanze || !limitiDistanza(*distanze, &dmin, &dmax) || in.distanza < dmin ||
        in.distanza > dmax)
        numerato(MsgDistanza, QString());
    // Air temperature and altitude inside the correction tables (else every factor is 0).
    if (interpolaRiga(*m_c5, in.tAria, 0) == 0.0f || interpolaRiga(*m_c6, in.altitudine, 0) == 0.0f)
        numerato(MsgFuoriTabelle, QString());
    e.ok = e.testo.isEmpty();
    return e;
}

}  // namespace aircondenser
