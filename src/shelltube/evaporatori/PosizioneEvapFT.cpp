#include "PosizioneEvapFT.h"

#include "shell/Letture.h"

namespace shelltube::evaporatori {

comune::ValoriPosizione valoriPosizioneFT(const IngressiFT& in, const shell::RigaSelezione& riga,
                                          const dao::Recordset* modello) {
    comune::ValoriPosizione v{
        {QStringLiteral("Evaporatore"), riga.SiglaCompleta},
        {QStringLiteral("Serie"), riga.Serie},
        {QStringLiteral("Modello"), riga.Modello},
        {QStringLiteral("Qt"), riga.Qt},
        // Column 3 under the column it holds.
        {in.colonnaTw2 ? QStringLiteral("twout") : QStringLiteral("qw"), riga.Tw2},
        {QStringLiteral("dpw"), riga.Dpw},
        {QStringLiteral("qf"), riga.Mf},
        {QStringLiteral("dpf"), riga.Dpf},
    };
    // The row's own baffle pitch in the words of the form's list (the choice as made, "every
    // pitch" included, stays in its key column for the re-opening).
    if (riga.Passo >= 1 && riga.Passo < in.vociSetti.size())
        v.emplace_back(QStringLiteral("DistSetti"), in.vociSetti.at(riga.Passo));
    // No required capacity typed: none stored (the data sheet leaves the line out).
    if (!in.dati.conRichiesta) v.emplace_back(QStringLiteral("QtRic"), QVariant());
    // The model's data the data sheet shows beside the duty.
    if (modello) {
        for (const char* c : {"A", "B", "C", "L", "Peso", "Vr", "Vw", "d2", "d3"})
            v.emplace_back(QString::fromLatin1(c), shell::getCampoNumero(*modello, QString::fromLatin1(c)));
        v.emplace_back(QStringLiteral("d1"), shell::getCampoTesto(*modello, QStringLiteral("d1")));
        v.emplace_back(QStringLiteral("Disegno"), shell::getCampoTesto(*modello, QStringLiteral("DisegnoEvap")));
    }
    return v;
}

}  // namespace shelltube::evaporatori
