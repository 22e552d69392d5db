/*
 * Fills the open-action registry: the plate input forms first, then one factory per plate product,
 * under its configured window name, that builds the product's result dialog.
 */
#include "RegistrazionePiastre.h"

#include "plate/rating/forms/FormRegistrati.h"
#include "plate/results/forms/DatiPiastre.h"

#include "shell/forms/RegistroAperture.h"

namespace plate {

void registraPiastre(shell::RegistroAperture& registro) {
    registraFormPiastre(registro);
    for (ProdottoPiastre p : prodottiPiastre())
        registro.registraForm(configurazione(p).finestra,
                              [p](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
                                  // Each factory captures p by value, so it keeps its own product
                                  // after the loop moves on.
                                  return creaDatiPiastre(ctx, p, parent);
                              });
}

}  // namespace plate
