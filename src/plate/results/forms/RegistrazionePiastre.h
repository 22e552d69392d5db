#pragma once
// The plates in the run's open-action registry, called once at start-up: the five input forms
// under the names the plate sub-menu opens (rating/forms/FormRegistrati.h), their result windows
// under the names the forms hand their runs to ("DatiPT", "DatiCP", "DatiDesP", "DatiSP",
// "DatiEP"), and the offer list's routines that re-open an archived plate offer in its form
// ("apriPT", "apriDES", "apriEP", the names of offers/TipiOfferta.h).

namespace shell {
class RegistroAperture;
}

namespace plate {

void registraPiastre(shell::RegistroAperture& registro);

}  // namespace plate
