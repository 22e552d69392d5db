/*
 * Fills the forms' boxes from the property lists: each loader gets the names from clsFluidi or
 * Interpolazioni and passes them to riempi, which replaces the box's contents. codiceFluido
 * instead searches the shared fluid recordset for a name.
 */
#include "ListeProprieta.h"

#include "properties/Interpolazioni.h"

#include <QComboBox>
#include <QListWidget>

namespace properties::forms {

// After clear the box holds no items, so position 0 is chosen only when `voci` is not empty.
void riempi(QComboBox& c, const QStringList& voci) {
    c.clear();
    c.addItems(voci);
    if (c.count() > 0) c.setCurrentIndex(0);
}

void riempi(QListWidget& l, const QStringList& voci) {
    l.clear();
    l.addItems(voci);
    if (l.count() > 0) l.setCurrentRow(0);
}

void loadFluidiArchiviati(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo) {
    riempi(C, fluidi.loadFluidiArchiviati(File, linguavideo));
}
void loadRefrigerantiEvap(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo) {
    riempi(C, fluidi.loadRefrigerantiEvap(File, linguavideo));
}
void loadRefrigerantiCond(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo) {
    riempi(C, fluidi.loadRefrigerantiCond(File, linguavideo));
}
void loadRefrigerantiDes(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo) {
    riempi(C, fluidi.loadRefrigerantiDes(File, linguavideo));
}
void loadRefrigerantiEco(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo) {
    riempi(C, fluidi.loadRefrigerantiEco(File, linguavideo));
}
int codiceFluido(platform::AppContext& ctx, const QString& nome) {
    const auto& rs = Interpolazioni::stato(ctx).rsFluidi;
    // Answers -1 without scanning when the recordset is absent or closed, or the name is blank.
    if (!rs || !rs->isOpen() || nome.trimmed().isEmpty()) return -1;
    // Compares trimmed names exactly from the first row, so the first matching row wins, and the
    // recordset's cursor stays on that row or at its end.
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        if (rs->value(QStringLiteral("Fluido")).toString().trimmed() == nome.trimmed())
            return rs->value(QStringLiteral("codice")).toInt();
    return -1;
}

void caricaFluidi(platform::AppContext& ctx, QComboBox& c) { riempi(c, Interpolazioni::caricaFluidi(ctx)); }
void caricaFluidi(platform::AppContext& ctx, QListWidget& l) { riempi(l, Interpolazioni::caricaFluidi(ctx)); }

}  // namespace properties::forms
