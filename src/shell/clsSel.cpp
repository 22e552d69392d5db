/*
 * Checked storage for the selection list: every row access goes through indice, which throws
 * std::out_of_range outside 0..500 before anything is read or written.
 */
#include "clsSel.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace shell {

int clsSel::indice(int n) {
    if (n < 0 || n >= kRighe) throw std::out_of_range("Subscript out of range: selection row " + std::to_string(n));
    return n;
}

void clsSel::PutSel(const QString& serie, const QString& modello, const QString& codAUTO) {
    RigaSelezione& r = m_righe[indice(nSel)];
    r.Serie = serie;
    r.Modello = modello;
    r.CodAUTO = codAUTO;
    // nSel is raised only after the row is written, so at nSel 501 indice throws first and nSel
    // stays 501.
    ++nSel;
}

void clsSel::GetSel(int n, QString& serie, QString& modello, QString& codAUTO) const {
    const RigaSelezione& r = m_righe[indice(n)];
    serie = r.Serie;
    modello = r.Modello;
    codAUTO = r.CodAUTO;
}

void clsSel::PutSelVel(int n, float vi, float vu, float via, float vua, float vw) {
    RigaSelezione& r = m_righe[indice(n)];
    r.vi = vi;
    r.vu = vu;
    r.via = via;
    r.vua = vua;
    r.vw = vw;
}

void clsSel::getselvel(int n, float& vi, float& vu, float& via, float& vua, float& vw) const {
    const RigaSelezione& r = m_righe[indice(n)];
    vi = r.vi;
    vu = r.vu;
    via = r.via;
    vua = r.vua;
    vw = r.vw;
}

// Only the three texts are emptied; numeric fields keep their values until rewritten.
void clsSel::ClearSel() {
    nSel = 0;
    for (RigaSelezione& r : m_righe) {
        r.Serie.clear();
        r.Modello.clear();
        r.CodAUTO.clear();
    }
}

void clsSel::ordinaVettore() {
    // With nSel 0 or 1, ultima is negative and nothing moves; nSel 3 compares pairs (0,1), (0,2),
    // (1,2).
    const int ultima = nSel - 2;  // taken once, as the sort's bound
    // Whole rows are swapped, so every field follows its price; the strict ">" never swaps two
    // rows with equal prices directly.
    for (int i = 0; i <= ultima; ++i)
        for (int j = i + 1; j <= nSel - 1; ++j)
            if (m_righe[indice(i)].Listino > m_righe[indice(j)].Listino)
                std::swap(m_righe[size_t(i)], m_righe[size_t(j)]);
}

}  // namespace shell
