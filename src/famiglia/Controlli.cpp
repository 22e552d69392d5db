/*
 * Windowless helpers shared by the families' input forms: number texts, range checks gathered into
 * one verdict, and message boxes built from coded keys. Database errors go to the shell's archive
 * message; any other exception shows its what() text.
 */
#include "Controlli.h"

#include "shell/Formato.h"
#include "shell/Messaggi.h"
#include "shell/NumeriDigitati.h"

#include "platform/Dao.h"

namespace famiglia {

namespace {
const QString kDueACapo = QStringLiteral("\r\n\r\n");
}

// --- numbers -----------------------------------------------------------------------------------

QString testoDecimale(float v) { return shell::testoNumero(v); }

double numeroDaTesto(const QString& testo) {
    // Box texts are read as the boxes' checks read them.
    double v = 0;
    // A text that fails the read gives 0, so here an unreadable box cannot be told apart from a
    // typed 0.
    return shell::leggiNumero(testo, &v) ? v : 0.0;
}

// Printing with 7 significant digits and reading the text back drops the float's binary tail:
// 0.1f, about 0.10000000149 as a double, prints as "0.1" and reads back as 0.1.
double arrotondaSingolo(float v) { return QString::number(double(v), 'g', 7).toDouble(); }

// --- range checks ------------------------------------------------------------------------------

bool esitoControlli(platform::AppContext& ctx, const std::vector<Precontrollo>& controlli) {
    shell::ControlloIngressi c(ctx);
    // A check whose pre-test is false never reaches the check object, so it can neither fail nor
    // add a text.
    for (const Precontrollo& p : controlli)
        if (p.condizione) c.controllaValore(p.valore, p.chiave, p.argomenti);
    return c.esito();
}

// --- messages ----------------------------------------------------------------------------------

void messaggioInformativo(platform::AppContext& ctx, const QString& chiave) {
    shell::Riquadro r;
    r.coda = kDueACapo;
    shell::mostraMessaggio(ctx, chiave, r);
}

void messaggioSemplice(platform::AppContext& ctx, const QString& chiave) { shell::mostraMessaggio(ctx, chiave); }

void messaggioControllo(platform::AppContext& ctx, const QString& chiave, int stile) {
    const QString testo = shell::controllaValore(ctx, stile, 1.0f, chiave);
    shell::mostraTesto(ctx, testo, shell::Riquadro(stile, QString::fromLatin1(kTitoloApplicazione)));
}

void mostraErrore(platform::AppContext& ctx, const std::exception& e) {
    // A missing or unreadable archive is named in the user's language; other errors in the engine's words.
    if (const auto* dao = dynamic_cast<const dao::DaoError*>(&e)) return shell::mostraErroreArchivio(ctx, *dao);
    shell::mostraTesto(ctx, QString::fromUtf8(e.what()), {platform::vbCritical, QString::fromLatin1(kTitoloApplicazione), {}, true});
}

}  // namespace famiglia
