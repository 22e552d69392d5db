#include "PosizioneCondFT.h"

namespace shelltube::condensatori {

// The rated numbers are the run's, over the form's boxes of the same columns (a typed outlet or
// flow, the capacity asked), which keep their typed columns beside.
constexpr bool sopra = true;

famiglia::ColonnePosizione valoriPosizioneCFT(const IngressiCFT& in, const shell::RigaSelezione& riga) {
    famiglia::ColonnePosizione v{
        {QStringLiteral("Condensatore"), riga.SiglaCompleta},
        {QStringLiteral("Modello"), riga.SiglaCompleta.section(QLatin1Char(' '), 1, 1)},
        {QStringLiteral("Qt"), riga.Qt},
        {QStringLiteral("qw"), riga.Mw, sopra},
        {QStringLiteral("twout"), riga.Tw2, sopra},
        {QStringLiteral("dpw"), riga.Dpw},
        {QStringLiteral("qf"), riga.Mf},
        {QStringLiteral("dpf"), 0},
        {QStringLiteral("CodAllung"), in.codAllung},
    };
    // No required capacity typed: none stored (the data sheet leaves the line out).
    if (!in.conRichiesta) v.emplace_back(QStringLiteral("QtRic"), QVariant(), sopra);
    return v;
}

famiglia::ColonnePosizione valoriPosizioneCFTWW(const IngressiCFTWW& in, const shell::RigaSelezione& riga) {
    famiglia::ColonnePosizione v{
        {QStringLiteral("Condensatore"), riga.SiglaCompleta},
        // The series and the catalogue model as they are (a stored blank or a model cut to its
        // digits would not select them again when the offer is re-opened).
        {QStringLiteral("Serie"), riga.Serie, sopra},
        {QStringLiteral("Modello"), riga.Modello.section(QLatin1Char(' '), 0, 0)},
        {QStringLiteral("Qt"), riga.Qn},
        {QStringLiteral("Tt2"), riga.Tt2, sopra},
        {QStringLiteral("Mt"), riga.Mt, sopra},
        {QStringLiteral("vt"), riga.vt},
        {QStringLiteral("Dpt"), riga.Dpt},
        {QStringLiteral("Tm2"), riga.Tm2, sopra},
        {QStringLiteral("Mm"), riga.Mm, sopra},
        {QStringLiteral("vm"), riga.vm},
        {QStringLiteral("Dpm"), riga.Dpm},
        {QStringLiteral("NSetti"), int(riga.Setti)},
    };
    // No required capacity typed: none stored (the data sheet leaves the line out).
    if (!in.input.conRichiesta) v.emplace_back(QStringLiteral("QtRic"), QVariant(), sopra);
    return v;
}

}  // namespace shelltube::condensatori
