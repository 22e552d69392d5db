#pragma once
// Fills the forms' fluid and refrigerant boxes from the property lists: each helper empties the
// box, adds the names and selects position 0 when there is one (which runs the box's
// currentIndexChanged handlers, as a choice by the user would).

#include "properties/clsFluidi.h"

class QComboBox;
class QListWidget;

namespace platform {
struct AppContext;
}

namespace properties::forms {

/** clsFluidi::loadFluidiArchiviati into `C`. */
void loadFluidiArchiviati(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo);
/** clsFluidi::loadRefrigerantiEvap (Cond, Des, Eco) into `C`. */
void loadRefrigerantiEvap(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo);
void loadRefrigerantiCond(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo);
void loadRefrigerantiDes(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo);
void loadRefrigerantiEco(clsFluidi& fluidi, const QString& File, QComboBox& C, int linguavideo);
/** The code of the fluid named `nome` in any of the six languages, which is its position in the
 *  lists filled by caricaFluidi; -1 when no language has that name (fluid tables open). Offers
 *  archived with the fluid's name are read back by it. */
int codiceFluido(platform::AppContext& ctx, const QString& nome);
/** Interpolazioni::caricaFluidi (fluids of ctx.lingua, after Interpolazioni::apriFluidi). */
void caricaFluidi(platform::AppContext& ctx, QComboBox& c);
void caricaFluidi(platform::AppContext& ctx, QListWidget& l);

/** Empties the box, adds `voci`, selects position 0 when there is one. */
void riempi(QComboBox& c, const QStringList& voci);
void riempi(QListWidget& l, const QStringList& voci);

}  // namespace properties::forms
