/*
 * Helpers for a position's column list: finding names given more than once, and setting every
 * column into the row being edited.
 */
#include "Posizione.h"

#include <QSet>

namespace famiglia {

QStringList colonneRipetute(const ColonnePosizione& colonne) {
    QSet<QString> viste;
    QStringList ripetute;
    // Each repeated name is listed once, in the order of its second appearance.
    for (const ColonnaPosizione& c : colonne)
        if (viste.contains(c.nome) && !ripetute.contains(c.nome))
            ripetute << c.nome;
        else
            viste.insert(c.nome);
    return ripetute;
}

void impostaColonne(dao::Recordset& posizione, const ColonnePosizione& colonne) {
    for (const ColonnaPosizione& c : colonne) posizione.setValue(c.nome, c.valore);
}

}  // namespace famiglia
