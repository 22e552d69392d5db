#include "PosizioneEvapFT.h"

#include "shell/Letture.h"

namespace shelltube::evaporatori {

famiglia::ColonnePosizione valoriPosizioneFT(const IngressiEvapFT& in, const shell::RigaSelezione& riga,
                                          const dao::Recordset* modello) {
    // The row's series, its outlet or flow as rated, its baffle pitch and the capacity asked are
    // the run's, over the form's boxes of those columns; the model's data are the catalogue's,
    // over the panel's labels.
    constexpr bool sopra = true;
    famiglia::ColonnePosizione v{
        {QStringLiteral("Evaporatore"), riga.SiglaCompleta},
        {QStringLiteral("Serie"), riga.Serie, sopra},
        {QStringLiteral("Modello"), riga.Modello},
        {QStringLiteral("Qt"), riga.Qt},
        // Column 3 under the column it holds.
        {in.colonnaTw2 ? QStringLiteral("twout") : QStringLiteral("qw"), riga.Tw2, sopra},
        {QStringLiteral("dpw"), riga.Dpw},
        {QStringLiteral("qf"), riga.Mf},
        {QStringLiteral("dpf"), riga.Dpf},
    };
    // The row's own baffle pitch in the words of the form's list (the choice as made, "every
    // pitch" included, stays in its key column for the re-opening).
    if (riga.Passo >= 1 && riga.Passo < in.vociSetti.size())
        v.emplace_back(QStringLiteral("DistSetti"), in.vociSetti.at(riga.Passo), sopra);
    // No required capacity typed: none stored (the data sheet leaves the line out).
    if (!in.caselle.conRichiesta) v.emplace_back(QStringLiteral("QtRic"), QVariant(), sopra);
    // The model's data the data sheet shows beside the duty.
    if (modello) {
        for (const char* c : {"A", "B", "C", "L", "Peso", "Vr", "Vw", "d2", "d3"})
            v.emplace_back(QString::fromLatin1(c), shell::getCampoNumero(*modello, QString::fromLatin1(c)), sopra);
        v.emplace_back(QStringLiteral("d1"), shell::getCampoTesto(*modello, QStringLiteral("d1")), sopra);
        v.emplace_back(QStringLiteral("Disegno"), shell::getCampoTesto(*modello, QStringLiteral("DisegnoEvap")), sopra);
    }
    return v;
}

}  // namespace shelltube::evaporatori
