#pragma once
// One calculation of the unit-air-cooler input form, without the window: the input checks and
// the run that turns the request into the coefficient, the selection and the sorted grid.
//
//     CaselleAE in = ...;                      // texts of the boxes, panel, lists
//     RichiestaAE r;
//     sel.ClearSel();
//     if (!controlliAE(ctx, in, &r)) return;   // boxes answered, nothing run
//     if (!CalcoloAeroevaporatori(ctx, modulo, sel, r, serie, modelli)) message "AENoScelta";

#include "Aeroevap.h"

#include <QString>
#include <QStringList>

namespace aircooler {

/** What the form's boxes and lists hold when its calculate button is pressed. */
struct CaselleAE {
    Pannello pannello = Pannello::Refrigerante;  // the visible fluid panel
    QString t1;                                 // room temperature box
    QString potenza;                            // required capacity box (empty: no capacity)
    QString te;                                 // temperature box of the visible panel
    QString tol;                                // tolerance list text
    QString nomeT1, nomePotenza, nomeTe;        // captions that name the boxes in messages
    int modelliInLista = 0;                     // items of the model list
    QStringList serieSelezionate;               // selected items of the series list
};

/** The request as numbers. */
struct RichiestaAE {
    Pannello pannello = Pannello::Refrigerante;
    float T1 = 0;
    float Te = 0;
    float potenza = 0;
    int tolleranza = 5;
    bool operator==(const RichiestaAE&) const = default;
};

/** The inputs of a run as the result window and the offer position use them, filled by the
 *  input form at the click from the checked boxes and carried with the run's list. */
struct IngressiAE {
    int catalogo = -1;       // position in the catalogue list, 0..7
    RichiestaAE richiesta;   // the request as the run rated it (panel included)
    QString refrigerante;    // text of the refrigerant list
    int fluido = -1;         // position of the brine list, which is its fluid code; -1: the list is empty
    QString nomeFluido;      // that fluid's name in the offer language; empty: none
    bool operator==(const IngressiAE&) const = default;
};

/** The input checks. An empty model list: the "NOModel" text with the stop icon, false. A box
 *  that holds no number (letters, a lone sign, an empty room or evaporating temperature): the
 *  "AENUM" text followed by the box's caption, stop icon, false. Then the range checks "AEDT1"
 *  (T1 - Te; "AEDT1BR" for brines), "AET1" (T1; "AET1BR", "AET1NH3" for brines and ammonia)
 *  and "AELim" & code for each selected series, in one box: errors stop, warnings may be passed
 *  over with OK (a series' warning stays beside an error). On true `out` holds the request. */
bool controlliAE(platform::AppContext& ctx, const CaselleAE& in, RichiestaAE* out);

/** The run: opens the panel's correction table, computes the coefficient and, when it is above
 *  0, selects the models `modelli` of `serie` into `sel` (sorted; texts in modulo.griglia()).
 *  Models left out for a missing price are named in one warning box "AENOPREZZO". Returns
 *  whether a model was kept; `fuoriTabella` (when given) says whether the request lay outside the
 *  correction table, which its own box has told the user. */
bool CalcoloAeroevaporatori(platform::AppContext& ctx, Aeroevap& modulo, shell::clsSel& sel, const RichiestaAE& r,
                            const QString& serie, const QStringList& modelli, bool* fuoriTabella = nullptr);

}  // namespace aircooler
