/*
 * Writes rated condenser and desuperheater models into the shared selection list and names the
 * grid columns that show them. salvaSelezioneCondFT points CurIndex at the first free row (nSel),
 * fills it through the list's setters and only then advances nSel. Each number passes through
 * comeMostrato first, so the stored value equals the shown one. colonneCondFT builds its column
 * list once, in a function-local static, and returns it by reference.
 */
#include "RigheCondFT.h"
#include "RatingInternoFT.h"

#include "shell/clsSel.h"

namespace shelltube::condensatori {

bool salvaSelezioneCondFT(CondensatoriFT& ft, shell::clsSel& sel, const QString& serie, const QString& modello,
                          float Tw2, float Q, float portata, float v, float dpw, float Mf, float prezzo,
                          float QtRichiesta) {
    // A full list returns false before CurIndex or any field is touched.
    if (sel.nSel >= shell::clsSel::kRighe) return false;
    sel.CurIndex = sel.nSel;
    sel.oModelloSTD(ft.codProdottoCorrente);
    sel.oSerie(serie);
    sel.oModello(modello);
    sel.oSiglaCompleta(serie + QLatin1Char(' ') + modello);
    // A capacity of 100 kW or more keeps no decimals, a smaller one keeps one: 123.46 is stored as
    // 123, 45.67 as 45.7.
    sel.oQt(comeMostrato(Q, Q >= 100 ? "0" : "0.0"));
    if (QtRichiesta == 0) {
        sel.oMarg(QStringLiteral("-"));
    } else {
        // The margin is the percentage of the required capacity: Q 110 against 100 gives 10.0. A
        // negative requirement gives 0.
        const float margine = QtRichiesta > 0 ? (Q - QtRichiesta) / QtRichiesta * 100.0f : 0.0f;
        sel.oMarg(shell::formatta(double(margine), QStringLiteral("0.0")));
    }
    sel.oMw(comeMostrato(portata, portata >= 100 ? "0" : "0.0"));
    sel.oTw2(comeMostrato(Tw2, "0.0"));
    sel.oDpw(comeMostrato(dpw, "0.0"));
    sel.oMf(comeMostrato(Mf, "0"));
    sel.ovw(comeMostrato(v, "0.0"));
    // The price is converted by the context's exchange factor and rounded by the price rule before
    // it is cut to whole units.
    float p = float(double(prezzo) * ft.ctx().cambio);
    shell::formattaPrezzo(ft.ctx(), p);  // rounds p by the price rule
    sel.oListino(comeMostrato(p, "#,##0"));
    // The row counts only once every field is written.
    sel.nSel += 1;
    return true;
}

const famiglia::ColonneGriglia& colonneCondFT() {
    using shell::clsSel;
    static const famiglia::ColonneGriglia colonne = {
        famiglia::colonnaTesto(&clsSel::iSiglaCompleta), famiglia::colonnaDecimale(&clsSel::iQt),
        famiglia::colonnaTesto(&clsSel::iMarg),          famiglia::colonnaDecimale(&clsSel::iTw2),
        famiglia::colonnaDecimale(&clsSel::iMw),         famiglia::colonnaDecimale(&clsSel::iDpw),
        famiglia::colonnaDecimale(&clsSel::ivw),         famiglia::colonnaDecimale(&clsSel::iMf),
        famiglia::colonnaNumero(&clsSel::iListino, "#,##0")};
    return colonne;
}

}  // namespace shelltube::condensatori
