/*
 * Builds the record an axial-condenser run hands to its result window, then turns it into an
 * offer's position columns and circuit rows. ingressiCA copies the checked request and the run's
 * outcome into an IngressiCA, along with the engine's circuits, buffer and compressor names and
 * the distance term. The helpers read that record and a catalogue row to get the circuit count,
 * the effective condensing temperature, the sound level at distance, the installed code and the
 * drawing key. colonnePosizioneCA gathers these with the chosen row's rating into one column list.
 * scriviCircuitiCA stores the buffer on its own, replacing the offer's earlier circuit rows.
 */
#include "PosizioneCA.h"

#include "CondAssiali.h"
#include "OffertaCA.h"
#include "StatoRunCA.h"

#include "famiglia/Tabelle.h"
#include "platform/Dao.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

namespace aircondenser {

IngressiCA ingressiCA(platform::AppContext& ctx, const CondAssiali& motore, const IngressoCA& in,
                      const EsitoSelezione& esito)
{
    IngressiCA r;
    r.richiesta = in;
    r.tcRichiesta = esito.tcm;
    // esito.Q is in W, so this stores kW: 45000 W gives 45.0.
    r.potenzaRichiesta = esito.Q / 1000.0f;
    r.refrigerante = esito.refrigerante;
    for (const CircuitoCA& c : motore.circuitiCA) {
        // Circuits are taken in order up to the first one without a compressor; any filled circuit
        // after that gap is not copied.
        if (c.Compressore.isEmpty()) break;
        r.circuiti.push_back(c);
    }
    r.buffer = motore.leggiBuffer();
    // The term stays empty when start-up left no distance table, and lpDistanzaCA then falls back
    // to the catalogue's LS. The reverberant flag picks table column 1 over 0.
    if (const auto& distanze = statoRunCA(ctx).rsDistanza)
        r.termineDistanza = famiglia::termineDistanza(*distanze, in.riverbero ? 1 : 0, in.distanza);
    r.compressori = motore.compressori();
    return r;
}

int numeroCircuiti(const IngressiCA& in)
{
    return int(in.circuiti.size());
}

bool piuCircuiti(const IngressiCA& in)
{
    // A second circuit with an empty refrigerant does not count, so numeroCircuiti can return 2
    // while this still returns false.
    return in.circuiti.size() > 1 && !in.circuiti[1].Refrigerante.isEmpty();
}

float tcEffettivaCA(const IngressiCA& in, const RigaSceltaCA& riga)
{
    // The result depends on the request's weighted tc, the air temperature and the ratio of the
    // requested heat to the row's capacity.
    return tcEffettiva(in.tcRichiesta, in.richiesta.tAria, in.potenzaRichiesta, riga.potenza);
}

float lpDistanzaCA(const IngressiCA& in, const dao::Recordset& catalogo)
{
    // The catalogue level is only corrected when the run has a distance term; the correction uses
    // the model's dimensions, the distance and the installation.
    float lp = famiglia::numeroCampo(catalogo, QStringLiteral("LS"));
    if (in.termineDistanza)
        lp += famiglia::correzioneSonora(*in.termineDistanza, famiglia::ingombriModello(catalogo), in.richiesta.distanza,
                                         in.richiesta.orizzontale);
    return lp;
}

namespace {

QString suffissoInstallazione(const IngressiCA& in)
{
    // The installed code and the drawing key both end in this letter, so the model code and the
    // drawing lookup always agree on H or V.
    return in.richiesta.orizzontale ? QStringLiteral("H") : QStringLiteral("V");
}

}  // namespace

QString codiceInstallatoCA(const IngressiCA& in, const dao::Recordset& catalogo)
{
    // For example, Mod "S.50" installed horizontally gives "S.50 H".
    return catalogo.value(QStringLiteral("Mod")).toString() + QLatin1Char(' ') + suffissoInstallazione(in);
}

QString chiaveDisegnoCA(const IngressiCA& in, const dao::Recordset& catalogo)
{
    return catalogo.value(QStringLiteral("BMP")).toString() + QLatin1Char('-') + suffissoInstallazione(in);
}

famiglia::ColonnePosizione colonnePosizioneCA(const IngressiCA& in, const RigaSceltaCA& riga,
                                              const dao::Recordset& catalogo, const QString& disegno,
                                              const QString& modello)
{
    const IngressoCA& r = in.richiesta;
    const bool multi = piuCircuiti(in);
    // Stores an empty text as a null value rather than as an empty string.
    const auto testo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    // The catalogue's numeric Tipo is mapped through codiceTipoScheda to the data sheet's code,
    // while Selezione is fixed at "CA" here.
    famiglia::ColonnePosizione c{
        {QStringLiteral("Disegno"), testo(disegno)},
        {QStringLiteral("instCA"), r.orizzontale},
        {QStringLiteral("Tipo"), codiceTipoScheda(int(famiglia::numeroCampo(catalogo, QStringLiteral("Tipo"))))},
        {QStringLiteral("Selezione"), QStringLiteral("CA")},
        {QStringLiteral("Modello"), modello},
        {QStringLiteral("Mod"), codiceInstallatoCA(in, catalogo)},
        // The request (the air temperature is also the input form's box, which a re-opened offer
        // gets back: the run's number over the box's text).
        {QStringLiteral("TaCA"), r.tAria, true},
        {QStringLiteral("ALT"), r.altitudine},
        {QStringLiteral("Margine"), r.margine},
        {QStringLiteral("LSMAX"), r.limiteSonoro + r.tolleranza},
        {QStringLiteral("Dist"), r.distanza},
        {QStringLiteral("RIVERBERO"), r.riverbero ? 1 : 0},
        {QStringLiteral("INST"), r.orizzontale ? -1 : 0},
        {QStringLiteral("TCR"), in.tcRichiesta},
        {QStringLiteral("PCondCA"), in.potenzaRichiesta},
        // Over the form's refrigerant list: "-" for a unit with several circuits.
        {QStringLiteral("RefrigCA"), multi ? QStringLiteral("-") : in.refrigerante, true},
        {QStringLiteral("NCirc"), numeroCircuiti(in)},
        {QStringLiteral("PrzAcc"), 0},
        // The row's rating.
        {QStringLiteral("PCCA"), riga.potenza},
        {QStringLiteral("TCCA"), tcEffettivaCA(in, riga)},
        {QStringLiteral("Lp"), riga.lp},
        {QStringLiteral("Lw"), riga.lw},
        {QStringLiteral("LS"), lpDistanzaCA(in, catalogo)},
    };
    // The catalogue row.
    for (const char* n : {"V", "St", "Vol", "Mrpm", "MkW", "P"})
        c.emplace_back(QLatin1String(n), famiglia::numeroCampo(catalogo, QLatin1String(n)));
    // A dimension the model has none of (0 in the catalogue) is stored as none, not as 0 mm.
    for (const char* n : {"A", "B", "C", "D", "E", "F"}) {
        const float v = famiglia::numeroCampo(catalogo, QLatin1String(n));
        c.emplace_back(QLatin1String(n), v > 0 ? QVariant(v) : QVariant());
    }
    // Empty catalogue texts for MA and BMP are stored as null.
    for (const char* n : {"MA", "BMP"}) c.emplace_back(QLatin1String(n), testo(shell::getCampoTesto(catalogo, QLatin1String(n))));
    // Several circuits: each circuit has its own connections (CircuitiCNDAria), the unit "-".
    for (const char* n : {"de", "du"}) {
        // With a single circuit, a positive size is stored as text and 0 is stored as none.
        const float v = famiglia::numeroCampo(catalogo, QLatin1String(n));
        c.emplace_back(QLatin1String(n), multi ? QVariant(QStringLiteral("-"))
                                               : v > 0 ? QVariant(shell::testoNumero(v)) : QVariant());
    }
    return c;
}

namespace {

// A connection size, or none (Null) for a circuit above every collector size.
QVariant diametro(float d)
{
    return d > 0 ? QVariant(d) : QVariant();
}

}  // namespace

void scriviCircuitiCA(dao::Database& offerte, qint32 codice, const std::vector<RigaBuffer>& buffer)
{
    // Deleting first means a reused offer number keeps no rows from an earlier position.
    offerte.execute(QStringLiteral("delete from CircuitiCNDAria where Offerta=?"), {codice});
    int n = 1;
    for (const RigaBuffer& b : buffer) {
        // Heats are kept in kW in the buffer and stored in W: a qcKW of 12.5 is written as 12500.
        offerte.execute(QStringLiteral("insert into CircuitiCNDAria (Offerta, NCircuito, Compressore, Refrigerante, TCond, "
                                       "TSurr, PCond, PEvap, TEvap, TCompr, QcEff, TcEff, de, du) "
                                       "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                        {codice, n++, b.circuito.compressore, b.circuito.refrigerante, b.circuito.tc, b.circuito.ts,
                         b.circuito.qcKW * 1000.0f, b.circuito.qeKW * 1000.0f, b.circuito.te, b.tCompr, b.qcEff,
                         b.tcEff, diametro(b.de), diametro(b.du)});
    }
}

}  // namespace aircondenser
