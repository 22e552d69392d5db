#include "PosizioneCondFT.h"

namespace shelltube::condensatori {

comune::ValoriPosizione valoriPosizioneCFT(const IngressiCFT& in, const shell::RigaSelezione& riga) {
    comune::ValoriPosizione v{
        {QStringLiteral("Condensatore"), riga.SiglaCompleta},
        {QStringLiteral("Modello"), riga.SiglaCompleta.section(QLatin1Char(' '), 1, 1)},
        {QStringLiteral("Qt"), riga.Qt},
        {QStringLiteral("qw"), riga.Mw},
        {QStringLiteral("twout"), riga.Tw2},
        {QStringLiteral("dpw"), riga.Dpw},
        {QStringLiteral("qf"), riga.Mf},
        {QStringLiteral("dpf"), 0},
        {QStringLiteral("CodAllung"), in.codAllung},
    };
    // No required capacity typed: none stored (the data sheet leaves the line out).
    if (!in.conRichiesta) v.emplace_back(QStringLiteral("QtRic"), QVariant());
    return v;
}

comune::ValoriPosizione valoriPosizioneCFTWW(const IngressiCFTWW& in, const shell::RigaSelezione& riga) {
    comune::ValoriPosizione v{
        {QStringLiteral("Condensatore"), riga.SiglaCompleta},
        // The series and the catalogue model as they are (a stored blank or a model cut to its
        // digits would not select them again when the offer is re-opened).
        {QStringLiteral("Serie"), riga.Serie},
        {QStringLiteral("Modello"), riga.Modello.section(QLatin1Char(' '), 0, 0)},
        {QStringLiteral("Qt"), riga.Qn},
        {QStringLiteral("Tt2"), riga.Tt2},
        {QStringLiteral("Mt"), riga.Mt},
        {QStringLiteral("vt"), riga.vt},
        {QStringLiteral("Dpt"), riga.Dpt},
        {QStringLiteral("Tm2"), riga.Tm2},
        {QStringLiteral("Mm"), riga.Mm},
        {QStringLiteral("vm"), riga.vm},
        {QStringLiteral("Dpm"), riga.Dpm},
        {QStringLiteral("NSetti"), int(riga.Setti)},
    };
    // No required capacity typed: none stored (the data sheet leaves the line out).
    if (!in.input.conRichiesta) v.emplace_back(QStringLiteral("QtRic"), QVariant());
    return v;
}

}  // namespace shelltube::condensatori
