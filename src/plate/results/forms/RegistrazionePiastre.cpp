/*
 * Registers the plate family in the open-action registry: its input forms, a factory per product
 * that builds the product's result window with the caller's widget as parent and input form, and
 * three routines that re-open an archived offer. Offers stored as "PT" look up their description
 * code in the offers archive to choose among the condenser, water/water and evaporator forms,
 * while desuperheater and economizer offers each go to their one form. Every re-open reads the
 * position table posEvaporatoriPT and hands primaDiCaricare to famiglia::riapriPosizione as its
 * step for the form and the position record.
 */
#include "RegistrazionePiastre.h"

#include "DatiPiastre.h"

#include "plate/rating/forms/FormRegistrati.h"
#include "plate/rating/forms/LegamiPosizione.h"

#include "famiglia/forms/Riapertura.h"
#include "offers/TipiOfferta.h"
#include "platform/Dao.h"
#include "shell/forms/RegistroAperture.h"

namespace plate {

namespace {
// The plate forms write one position table; the three kinds stored as "PT" are told apart by the
// offer's description code (an offer without one is an evaporator).
const char* const kPosizione = "posEvaporatoriPT";

// Only "CP" and "SP" pick their own forms; any other code, the empty one included, falls to the
// evaporator form.
const char* formDelCodice(const QString& codDescr) {
    if (codDescr == QLatin1String("CP")) return shell::aperture::frmCondensatoriPiastre;
    if (codDescr == QLatin1String("SP")) return shell::aperture::frmScambiatoriPWW;
    return shell::aperture::frmEvaporatorePiastre;
}

void prima(QDialog& form, dao::Recordset& pos) { primaDiCaricare(form, pos); }

void riapriPT(platform::AppContext& ctx, const shell::RichiestaRiapertura& r) {
    QString codDescr;
    {
        // The block closes the offers archive's handle before the form re-opens; an offer number
        // with no row leaves the code empty, so the offer opens in the evaporator form.
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto rs = db.openQuery(QStringLiteral("select CodDescr from Offerte where Codice = ?"), {r.numero});
        if (!rs->eof()) codDescr = rs->value(0).toString();
    }
    famiglia::riapriPosizione(ctx, r, QString::fromLatin1(formDelCodice(codDescr)), QLatin1String(kPosizione), prima);
}

shell::RegistroAperture::Riapertura riapriNelForm(const char* form) {
    // One routine per form: the lambda keeps the form's name and passes it on at each re-open.
    return [form](platform::AppContext& ctx, const shell::RichiestaRiapertura& r) {
        famiglia::riapriPosizione(ctx, r, QString::fromLatin1(form), QLatin1String(kPosizione), prima);
    };
}

}  // namespace

void registraPiastre(shell::RegistroAperture& registro) {
    registraFormPiastre(registro);
    // One factory per product, each keeping its product by value, so the window the registry
    // builds is the one of that product.
    for (ProdottoPiastre p : prodottiPiastre())
        registro.registraForm(configurazione(p).finestra,
                              [p](platform::AppContext& ctx, QWidget* parent) -> std::unique_ptr<QDialog> {
                                  return creaDatiPiastre(ctx, p, parent);
                              });
    // Archived plate offers re-open in their input form with the stored inputs.
    registro.registraRiapertura(QString::fromLatin1(offers::riaperture::apriPT), riapriPT);
    registro.registraRiapertura(QString::fromLatin1(offers::riaperture::apriDES),
                                riapriNelForm(shell::aperture::frmDesurriscaldatorePiastre));
    registro.registraRiapertura(QString::fromLatin1(offers::riaperture::apriEP),
                                riapriNelForm(shell::aperture::frmEconomizzatorePiastre));
}

}  // namespace plate
