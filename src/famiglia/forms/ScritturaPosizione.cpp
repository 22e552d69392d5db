#include "ScritturaPosizione.h"

#include "shell/Letture.h"
#include "shell/forms/Traduzione.h"

#include <QSet>
#include <QtGlobal>

namespace famiglia {

namespace {

// Whether the Tag binding writes `colonna` of `posizione` at all: an existing column that is no
// 32-bit integer (offer codes and keys are the caller's).
bool scritta(const dao::Recordset& posizione, const QString& colonna) {
    return !colonna.isEmpty() && shell::esisteCampoRs(posizione, colonna) &&
           shell::codiceTipo(posizione.fieldType(colonna)) != 4;
}

// The columns a control writes: its Tag's column, its typed value's, a list's key.
QStringList colonneDi(const dao::Recordset& posizione, const shell::ControlloFotografato& c) {
    QStringList out;
    for (const QString& colonna : {c.colonna, c.digitato, c.lista ? c.chiave : QString()})
        if (scritta(posizione, colonna)) out << colonna;
    return out;
}

// The family's named columns under the archive's own spelling of their names: the database layer
// writes a named column into the column whose name matches it without regard to case ("QT" into
// Qt), while a control's Tag binds only the exact name, so two writers of one column are found only
// when both are spelt as the archive spells it. A name the row lacks is kept as given.
ColonnePosizione comeNellArchivio(const dao::Recordset& posizione, ColonnePosizione colonne) {
    for (ColonnaPosizione& c : colonne) {
        const int i = c.nome.isEmpty() ? -1 : posizione.fieldIndex(c.nome);
        if (i >= 0) c.nome = posizione.fieldName(i);
    }
    return colonne;
}

// The control without the columns of `altrui`: it writes the others alone.
void togli(shell::ControlloFotografato& c, const QSet<QString>& altrui) {
    if (altrui.contains(c.colonna)) c.colonna.clear();
    if (altrui.contains(c.digitato)) c.digitato.clear();
    if (altrui.contains(c.chiave)) c.chiave.clear();
}

}  // namespace

QStringList colonneSenzaUnoScrittore(const dao::Recordset& posizione, const shell::FotoForm& controlli,
                                     const ColonnePosizione& colonne) {
    const ColonnePosizione archivio = comeNellArchivio(posizione, colonne);
    QStringList errate = colonneRipetute(archivio);
    QSet<QString> dichiarate, nominate;
    for (const ColonnaPosizione& c : archivio) {
        nominate.insert(c.nome);
        if (c.sopraControlli) dichiarate.insert(c.nome);
    }
    for (const shell::ControlloFotografato& c : controlli.controlli)
        for (const QString& colonna : colonneDi(posizione, c))
            if (nominate.contains(colonna) && !dichiarate.contains(colonna) && !errate.contains(colonna))
                errate << colonna;
    return errate;
}

bool scriviPosizione(platform::AppContext& ctx, dao::Recordset& posizione, const shell::FotoForm& ingresso,
                     const shell::FotoForm& finestra, const ColonnePosizione& colonne, QStringList* doppie) {
    shell::FotoForm controlli = ingresso;
    controlli.controlli.insert(controlli.controlli.end(), finestra.controlli.begin(), finestra.controlli.end());
    const QStringList errate = colonneSenzaUnoScrittore(posizione, controlli, colonne);
    if (doppie) *doppie = errate;
    if (!errate.isEmpty()) {
        qWarning("offer position: columns without one writer: %s", qPrintable(errate.join(QStringLiteral(", "))));
        return false;
    }
    // The window's columns are its own; the named columns the family's.
    QSet<QString> dellaFinestra, nominate;
    for (const shell::ControlloFotografato& c : finestra.controlli)
        for (const QString& colonna : colonneDi(posizione, c)) dellaFinestra.insert(colonna);
    for (const ColonnaPosizione& c : comeNellArchivio(posizione, colonne)) nominate.insert(c.nome);
    shell::FotoForm passi;
    for (shell::ControlloFotografato c : ingresso.controlli) {
        togli(c, dellaFinestra);
        togli(c, nominate);
        passi.controlli.push_back(std::move(c));
    }
    for (shell::ControlloFotografato c : finestra.controlli) {
        togli(c, nominate);
        passi.controlli.push_back(std::move(c));
    }
    return shell::salvaFoto(ctx, posizione, passi, [&](dao::Recordset& rs) { impostaColonne(rs, colonne); });
}

}  // namespace famiglia
